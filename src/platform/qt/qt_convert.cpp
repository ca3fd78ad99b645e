#include "platform/qt/qt_convert.h"

#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/qt/painter_parts.h"

namespace platform::qt {

QColor toQColor(forms::Color c) {
  forms::Color r = forms::resolveColor(c);
  return QColor(forms::redOf(r), forms::greenOf(r), forms::blueOf(r));
}

namespace {

struct FontKey {
  forms::Font font;
  double dpi;
  bool operator==(const FontKey&) const = default;
};

size_t fontHash(const forms::Font& f) {
  return std::hash<std::string>()(f.name) * 1000003u ^ std::hash<double>()(f.size) * 31u ^
         (size_t(f.bold) | size_t(f.italic) << 1 | size_t(f.underline) << 2);
}

struct FontKeyHash {
  size_t operator()(const FontKey& k) const { return fontHash(k.font) * 1000003u ^ std::hash<double>()(k.dpi); }
};

// The answer kept in `memory` for `key`, made by `make` the first time. A board at rest asks the same few
// questions frame after frame; a full memory is simply started afresh.
template <class Map, class Make>
const typename Map::mapped_type& remember(Map& memory, std::size_t capacity, typename Map::key_type key, Make make) {
  if (auto it = memory.find(key); it != memory.end()) return it->second;
  if (memory.size() >= capacity) memory.clear();
  return memory.emplace(std::move(key), make()).first->second;
}

QFont makeQFont(const forms::Font& font, double deviceDpi) {
  QFont q(QString::fromStdString(forms::fontFamilyFor(font.name)));
  // Qt turns points into pixels at the device's dpi; the model's points are meant at 96 dpi.
  q.setPointSizeF(std::max(1.0, font.size) * ModelDpi / deviceDpi);
  q.setBold(font.bold);
  q.setItalic(font.italic);
  q.setUnderline(font.underline);
  // Unhinted advances are the same at every pixel ratio, so a caption breaks alike on every screen.
  q.setHintingPreference(QFont::PreferVerticalHinting);
  q.setStyleStrategy(QFont::PreferAntialias);
  return q;
}

}  // namespace

// A board at rest measures and paints its captions many times a second, in the few fonts of the game: each
// is made once.
QFont toQFont(const forms::Font& font, double deviceDpi) {
  static std::unordered_map<FontKey, QFont, FontKeyHash> made;
  return remember(made, 256, FontKey{font, deviceDpi}, [&] { return makeQFont(font, deviceDpi); });
}

QString captionText(std::string_view caption) {
  QString text = toQString(caption);
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

int captionFlags(forms::Alignment alignment, bool wrap) {
  int flags = Qt::AlignTop | Qt::TextHideMnemonic;
  switch (alignment) {
    case forms::Alignment::Left: flags |= Qt::AlignLeft; break;
    case forms::Alignment::Right: flags |= Qt::AlignRight; break;
    case forms::Alignment::Center: flags |= Qt::AlignHCenter; break;
  }
  if (wrap) flags |= Qt::TextWordWrap;
  return flags;
}

void setModelDpi(QImage& image) {
  const int dotsPerMeter = qRound(ModelDpi / 0.0254);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
}

QFontMetricsF modelMetrics(const forms::Font& font) {
  static const QImage device = [] {
    QImage d(1, 1, QImage::Format_ARGB32_Premultiplied);
    setModelDpi(d);
    return d;
  }();
  static std::unordered_map<FontKey, QFontMetricsF, FontKeyHash> made;
  return remember(made, 256, FontKey{font, ModelDpi}, [&] { return QFontMetricsF(toQFont(font), &device); });
}

namespace {

struct TextBoundsKey {
  forms::Font font;
  QRectF rect;
  int flags;
  QString text;
  bool operator==(const TextBoundsKey&) const = default;
};

struct TextBoundsHash {
  size_t operator()(const TextBoundsKey& k) const {
    size_t h = qHash(k.text);
    for (size_t part : {fontHash(k.font), std::hash<double>()(k.rect.x()), std::hash<double>()(k.rect.y()),
                        std::hash<double>()(k.rect.width()), std::hash<double>()(k.rect.height()), size_t(k.flags)})
      h = h * 1000003u ^ part;
    return h;
  }
};

}  // namespace

QRectF modelTextBounds(const forms::Font& font, const QRectF& rect, int flags, const QString& text) {
  // Few captions show at once.
  static std::unordered_map<TextBoundsKey, QRectF, TextBoundsHash> measured;
  return remember(measured, 1024, TextBoundsKey{font, rect, flags, text},
                  [&] { return modelMetrics(font).boundingRect(rect, flags, text); });
}

namespace {

struct CachedImage {
  std::weak_ptr<const forms::PictureData> owner;
  int generation = 0;  // the owner's, when its pixels were wrapped
  QImage image;        // the owner's pixels, not a copy of them
};

bool gone(const CachedImage& cached) {
  const auto owner = cached.owner.lock();
  return !owner || owner->generation() != cached.generation;
}

// Keyed by address and scale (pictures are aligned far beyond the four scales, which take the low bits);
// the weak owner tells a live picture from a new one that took a dead one's address.
std::unordered_map<std::uintptr_t, CachedImage>& imageCache() {
  static std::unordered_map<std::uintptr_t, CachedImage> cache;
  return cache;
}

// Forgets the images of pictures that died or gave back their pixels, with the copies the painter resampled
// from them, and hands the freed memory back to the system: a show's pictures are large, and a board at rest
// keeps only what it shows.
void dropGoneImages(bool trim) {
  auto& cache = imageCache();
  std::vector<qint64> dropped;
  for (auto it = cache.begin(); it != cache.end();) {
    if (gone(it->second)) {
      dropped.push_back(it->second.image.cacheKey());
      it = cache.erase(it);
    } else {
      ++it;
    }
  }
  forgetResampled(dropped);
#ifdef __GLIBC__
  if (trim && !dropped.empty()) malloc_trim(0);
#else
  (void)trim;
#endif
}

}  // namespace

int pictureScaleOf(double devicePixelRatio) {
  return std::clamp(static_cast<int>(std::ceil(devicePixelRatio - 0.01)), 1, MaxPictureScale);
}

QImage imageOf(const forms::Picture& picture, int scale) {
  if (!picture || picture->width <= 0 || picture->height <= 0) return {};
  static int releasesSeen = 0;
  if (forms::PictureData::releases() != releasesSeen) {
    releasesSeen = forms::PictureData::releases();
    dropGoneImages(true);
  }
  scale = std::clamp(scale, 1, MaxPictureScale);
  const auto key = reinterpret_cast<std::uintptr_t>(picture.get()) | static_cast<std::uintptr_t>(scale - 1);
  auto& cache = imageCache();
  auto it = cache.find(key);
  // The caller holds the picture: a live owner at its address is that picture.
  if (it != cache.end() && !it->second.owner.expired() && it->second.generation == picture->generation())
    return it->second.image;
  const forms::Bitmap& bitmap = picture->at(scale);
  const auto pixels = static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height);
  if (bitmap.width <= 0 || bitmap.height <= 0 || bitmap.pixels.size() < pixels) return {};
  static size_t sweepAt = 256;
  if (cache.size() >= sweepAt) {
    dropGoneImages(false);
    sweepAt = std::max<size_t>(256, cache.size() * 2);
  }
  // The model's pixels are premultiplied 0xAARRGGBB words, which is Qt's own layout for this format; a
  // picture without a see-through pixel says so, and is copied rather than blended onto the screen.
  const bool opaque = std::all_of(bitmap.pixels.begin(), bitmap.pixels.end(), [](std::uint32_t px) { return px >> 24 == 0xFF; });
  QImage image(reinterpret_cast<const uchar*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
               static_cast<qsizetype>(bitmap.width) * 4,
               opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
  // A picture drawn finer says so, and paints at its own size in logical pixels.
  if (bitmap.width == picture->width * scale && bitmap.height == picture->height * scale)
    image.setDevicePixelRatio(scale);
  cache[key] = CachedImage{picture, picture->generation(), image};
  return image;
}

QStyle* controlStyle() {
  static QPointer<QStyle> style;
  if (!style) {
    style = QStyleFactory::create("Fusion");
    if (style) style->setParent(qApp);
    else style = QApplication::style();
  }
  return style;
}

}  // namespace platform::qt
