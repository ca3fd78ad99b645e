#include "platform/qt/painter.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <vector>

#include "forms/runtime.h"
#include "forms/stand_in.h"
#include "platform/qt/control_geometry.h"
#include "platform/qt/paint_cache.h"
#include "platform/qt/painter_parts.h"
#include "platform/qt/qt_convert.h"

namespace platform::qt {

using namespace forms;

QFont PaintContext::font(const Font& f) const { return toQFont(f, deviceDpi); }

void paintSunkenBorder(QPainter& p, const QRectF& r) {
  const QColor shadow(128, 128, 128), dark(64, 64, 64), light(212, 208, 200), highlight(255, 255, 255);
  QRectF o = r;
  p.fillRect(QRectF(o.left(), o.top(), o.width(), 1), shadow);
  p.fillRect(QRectF(o.left(), o.top(), 1, o.height()), shadow);
  p.fillRect(QRectF(o.left(), o.bottom() - 1, o.width(), 1), highlight);
  p.fillRect(QRectF(o.right() - 1, o.top(), 1, o.height()), highlight);
  QRectF i = r.adjusted(1, 1, -1, -1);
  p.fillRect(QRectF(i.left(), i.top(), i.width() - 1, 1), dark);
  p.fillRect(QRectF(i.left(), i.top(), 1, i.height() - 1), dark);
  p.fillRect(QRectF(i.left(), i.bottom() - 1, i.width(), 1), light);
  p.fillRect(QRectF(i.right() - 1, i.top(), 1, i.height()), light);
}

void paintRaisedBorder(QPainter& p, const QRectF& r) {
  const QColor shadow(128, 128, 128), dark(64, 64, 64), light(212, 208, 200), highlight(255, 255, 255);
  p.fillRect(QRectF(r.left(), r.top(), r.width(), 1), light);
  p.fillRect(QRectF(r.left(), r.top(), 1, r.height()), light);
  p.fillRect(QRectF(r.left(), r.bottom() - 1, r.width(), 1), dark);
  p.fillRect(QRectF(r.right() - 1, r.top(), 1, r.height()), dark);
  QRectF i = r.adjusted(1, 1, -1, -1);
  p.fillRect(QRectF(i.left(), i.top(), i.width() - 1, 1), highlight);
  p.fillRect(QRectF(i.left(), i.top(), 1, i.height() - 1), highlight);
  p.fillRect(QRectF(i.left(), i.bottom() - 1, i.width(), 1), shadow);
  p.fillRect(QRectF(i.right() - 1, i.top(), 1, i.height()), shadow);
}

namespace {

// Bounds of each cache of images made for painting.
constexpr std::size_t CachedImages = 512;
constexpr qsizetype CachedBytes = 64 << 20;

// The device's own pixel ratio: what stays of the painter's transform once its world transform is reset.
double deviceRatio(const QPainter& p) { return p.device() ? p.device()->devicePixelRatio() : 1.0; }

// An image made for the device pixels it covers (its pixel ratio the device's), with its corner at the
// device pixel `corner`: copied as it is, through the world transform set aside. Drawn through a scaling
// transform, Qt would resample it on every frame, and blend it pixel by pixel, though each of its pixels
// falls on one of the device's.
void drawDeviceImage(QPainter& p, const QPointF& corner, const QImage& image) {
  const QTransform world = p.worldTransform();
  const double ratio = deviceRatio(p);
  // Filtering on, Qt takes no shortcut for images even where nothing is scaled.
  const bool smooth = p.testRenderHint(QPainter::SmoothPixmapTransform);
  if (smooth) p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.resetTransform();
  if (image.devicePixelRatio() == ratio) p.drawImage(corner / ratio, image);
  else p.drawImage(QRectF(corner / ratio, QSizeF(image.size()) / ratio), image);
  p.setWorldTransform(world);
  if (smooth) p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// Pictures resampled once to the device pixels they cover: drawn smaller than they are, or at a scale that
// is not a whole number of device pixels (a window scaled 2.4 times shows pictures drawn three times as
// fine). A board shows the same cards at the same sizes frame after frame, and filtering them on every
// frame would cost more than the rest of the frame (at twice the density, or in a large window, most of all).
struct ResampledKey {
  qint64 image;
  QRect src;
  QSize size;
  bool operator==(const ResampledKey&) const = default;
};

struct ResampledKeyHash {
  size_t operator()(const ResampledKey& k) const {
    return qHashMulti(0, k.image, k.src.x(), k.src.y(), k.src.width(), k.src.height(), k.size.width(), k.size.height());
  }
};

PaintCache<ResampledKey, ResampledKeyHash>& resampledCache() {
  static PaintCache<ResampledKey, ResampledKeyHash> cache(CachedImages, CachedBytes);
  return cache;
}

bool opaque(const QImage& image) {
  if (!image.hasAlphaChannel()) return true;
  if (image.format() != QImage::Format_ARGB32_Premultiplied && image.format() != QImage::Format_ARGB32) return false;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    if (!std::all_of(row, row + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; })) return false;
  }
  return true;
}

// Draws the part `pixels` of the image resampled to the device pixels `dest` covers, its corner on a whole
// device pixel; false when the painter turns or mirrors, or the part does not fall on whole pixels, and the
// picture must be filtered as it is drawn.
bool drawResampled(QPainter& p, const QImage& image, const QRectF& dest, const QRectF& pixels) {
  const QTransform t = p.combinedTransform();
  if (t.type() > QTransform::TxScale || t.m11() <= 0 || t.m22() <= 0) return false;
  const QRect src = pixels.toRect();
  if (QRectF(src) != pixels || !image.rect().contains(src)) return false;
  // The combined transform takes in the device's pixel ratio.
  const QRectF device = t.mapRect(dest);
  const QPointF corner(std::round(device.x()), std::round(device.y()));
  const QSize size(qRound(device.right() - corner.x()), qRound(device.bottom() - corner.y()));
  if (size.width() <= 0 || size.height() <= 0) return false;
  auto& cache = resampledCache();
  const ResampledKey key{image.cacheKey(), src, size};
  const QImage* look = cache.find(key);
  if (!look) {
    QImage part = src == image.rect() ? image : image.copy(src);
    QImage resampled = part.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // An opaque picture (the rink, a card face) is then copied as it is, not blended pixel by pixel.
    if (opaque(resampled)) resampled = std::move(resampled).convertToFormat(QImage::Format_RGB32);
    resampled.setDevicePixelRatio(deviceRatio(p));
    look = &cache.add(key, std::move(resampled));
  }
  drawDeviceImage(p, corner, *look);
  return true;
}

// A picture at its own size with its corner at `at`: resampled once at a fractional scale, as drawPicture does.
void drawWholePicture(QPainter& p, const QImage& image, const QPointF& at) {
  if (p.testRenderHint(QPainter::SmoothPixmapTransform) &&
      drawResampled(p, image, QRectF(at, pictureSize(image)), QRectF(image.rect())))
    return;
  p.drawImage(at, image);
}

// How dark the veil under a panel that asks the player first is: the board behind stays readable.
constexpr int VeilAlpha = 120;

// A run of controls shares one clip: the client area of their container, cut by every container above.
struct Walk {
  PaintContext& c;
  QRectF clip;
};

void paintChildren(Walk& w, const Container& container);

void setClip(QPainter& p, const QRectF& clip) { p.setClipRect(clip, Qt::ReplaceClip); }

// Greyed text of a disabled caption: etched, a white copy under a grey one.
void drawCaption(QPainter& p, const QRectF& r, int flags, const QString& text, const QColor& color, bool enabled) {
  if (enabled) {
    p.setPen(color);
    p.drawText(r, flags, text);
    return;
  }
  p.setPen(QColor(255, 255, 255));
  p.drawText(r.translated(1, 1), flags, text);
  p.setPen(toQColor(colors::GrayText));
  p.drawText(r, flags, text);
}

// The classic toolkit wraps blanks at the start of a caption as text: blanks that leave no room on their
// line for the first word push it to the next line. Qt lets such blanks hang past the edge instead.
QString wrapLeadingBlanks(const QString& text, const QFontMetricsF& metrics, double width) {
  qsizetype blanks = 0;
  while (blanks < text.size() && text[blanks] == QLatin1Char(' ')) ++blanks;
  if (blanks == 0 || blanks == text.size()) return text;
  qsizetype end = blanks;
  while (end < text.size() && text[end] != QLatin1Char(' ') && text[end] != QLatin1Char('\n')) ++end;
  if (metrics.horizontalAdvance(text.left(end)) <= width) return text;
  return text.left(blanks) + QLatin1Char('\n') + text.mid(blanks);
}

// A label looks disabled when it or a frame or box holding it is: a form that only refuses input for a
// while (the backdrop, a screen handing over) paints its captions as they are.
bool drawnEnabled(const Label& l) {
  for (const Control* c = &l; c && c->kind() != ControlKind::Form; c = c->container())
    if (!c->enabled()) return false;
  return true;
}

// A label's caption as it is laid out in the label's rectangle `r`.
struct LabelText {
  QRectF rect;
  int flags = 0;
  QString caption;
};

LabelText labelText(const Label& l, const QRectF& r) {
  LabelText t{r, 0, {}};
  if (l.borderStyle() != 0) t.rect = r.adjusted(SunkenBorder, SunkenBorder, -SunkenBorder, -SunkenBorder);
  // A caption wraps within the label, except when the label grows sideways to fit it.
  const bool wrap = l.wordWrap() || !l.autoSize();
  t.flags = captionFlags(l.alignment(), wrap);
  t.caption = captionText(l.caption());
  if (wrap) t.caption = wrapLeadingBlanks(t.caption, modelMetrics(l.font()), t.rect.width());
  // Centred on its plate only while it fits: a taller caption keeps its first line in sight.
  if (l.verticalCenter() && modelTextBounds(l.font(), t.rect, t.flags, t.caption).height() <= t.rect.height())
    t.flags = (t.flags & ~Qt::AlignTop) | Qt::AlignVCenter;
  return t;
}

void paintLabel(Walk& w, const Label& l, const QRectF& r) {
  QPainter& p = w.c.p;
  if (!l.transparent()) p.fillRect(r, toQColor(l.backColor()));
  if (l.borderStyle() != 0) paintSunkenBorder(p, r);
  if (l.caption().empty() || !w.c.writes) return;
  const LabelText text = labelText(l, r);
  if (text.rect.isEmpty()) return;
  p.setFont(w.c.font(l.font()));
  drawCaption(p, text.rect, text.flags, text.caption, toQColor(l.foreColor()), drawnEnabled(l));
}

void paintImage(Walk& w, const Image& img, const QRectF& r) {
  QPainter& p = w.c.p;
  QRectF inner = r;
  if (img.borderStyle() != 0) inner = r.adjusted(SunkenBorder, SunkenBorder, -SunkenBorder, -SunkenBorder);
  QImage picture = imageOf(painted(img), w.c.pictureScale);
  if (!picture.isNull() && !inner.isEmpty()) {
    const QSizeF size = pictureSize(picture);
    if (img.stretch()) {
      drawPicture(p, picture, inner, QRectF(QPointF(0, 0), size));
    } else if (size.width() <= inner.width() && size.height() <= inner.height()) {
      drawWholePicture(p, picture, inner.topLeft());
    } else {
      setClip(p, inner.intersected(w.clip));
      drawWholePicture(p, picture, inner.topLeft());
      setClip(p, w.clip);
    }
  }
  if (img.borderStyle() != 0) paintSunkenBorder(p, r);
}

Qt::PenStyle penStyleOf(LineStyle s, int width) {
  if (s == LineStyle::Transparent) return Qt::NoPen;
  // Wide pens draw solid whatever their style, as the classic toolkit's did.
  if (width > 1) return Qt::SolidLine;
  switch (s) {
    case LineStyle::Transparent: return Qt::NoPen;
    case LineStyle::Dash: return Qt::DashLine;
    case LineStyle::Dot: return Qt::DotLine;
    case LineStyle::DashDot: return Qt::DashDotLine;
    case LineStyle::DashDotDot: return Qt::DashDotDotLine;
    case LineStyle::Solid:
    case LineStyle::InsideSolid: return Qt::SolidLine;
  }
  return Qt::SolidLine;
}

Qt::BrushStyle brushStyleOf(FillStyle s) {
  switch (s) {
    case FillStyle::Solid: return Qt::SolidPattern;
    case FillStyle::Transparent: return Qt::NoBrush;
    case FillStyle::Horizontal: return Qt::HorPattern;
    case FillStyle::Vertical: return Qt::VerPattern;
    case FillStyle::UpwardDiagonal: return Qt::BDiagPattern;
    case FillStyle::DownwardDiagonal: return Qt::FDiagPattern;
    case FillStyle::Cross: return Qt::CrossPattern;
    case FillStyle::DiagonalCross: return Qt::DiagCrossPattern;
  }
  return Qt::NoBrush;
}

void drawShape(QPainter& p, const Shape& s, const QRectF& r) {
  QRectF g = r;
  const ShapeKind kind = s.shape();
  if (kind == ShapeKind::Square || kind == ShapeKind::Circle || kind == ShapeKind::RoundedSquare) {
    double side = std::min(r.width(), r.height());
    g = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
  }
  const bool bordered = s.borderStyle() != LineStyle::Transparent;
  const double pen = bordered ? s.borderWidth() : 0;
  // The border lies inside the shape's bounds: its centre line runs half a pen inside.
  QRectF path = g.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
  if (path.width() < 0 || path.height() < 0) path = QRectF(g.center(), QSizeF(0, 0));
  QPainterPath outline;
  const bool round = kind == ShapeKind::Oval || kind == ShapeKind::Circle;
  const bool rounded = kind == ShapeKind::RoundedRectangle || kind == ShapeKind::RoundedSquare;
  if (round) {
    outline.addEllipse(path);
  } else if (rounded) {
    double radius = std::min(g.width(), g.height()) / 6;
    outline.addRoundedRect(path, radius, radius);
  } else {
    outline.addRect(path);
  }
  p.setRenderHint(QPainter::Antialiasing, round || rounded);
  // Square shapes fill to the outer edge under the border; round ones fill within the border's centre line.
  QPainterPath area = (round || rounded || !bordered) ? outline : QPainterPath();
  if (area.isEmpty()) area.addRect(g);
  if (s.opaque()) p.fillPath(area, toQColor(s.backColor()));
  if (s.fillStyle() != FillStyle::Transparent) {
    QBrush brush(toQColor(s.fillColor()), brushStyleOf(s.fillStyle()));
    p.setBrushOrigin(0, 0);
    p.fillPath(area, brush);
  }
  if (bordered) {
    QPen stroke(toQColor(s.borderColor()), pen, penStyleOf(s.borderStyle(), s.borderWidth()), Qt::SquareCap,
                Qt::MiterJoin);
    p.strokePath(outline, stroke);
  }
  p.setRenderHint(QPainter::Antialiasing, false);
}

// Shapes drawn once for each look, size and place within a device pixel, then copied: at twice the density
// a stroked oval costs Qt tens of microseconds, its copy one. Hatched fills line up with the form's corner,
// not the shape's, and are drawn in place.
struct ShapeKey {
  ShapeKind kind;
  bool opaque;
  Color back;
  FillStyle fill;
  Color fillColor;
  LineStyle border;
  int borderWidth;
  Color borderColor;
  int scale64;               // device pixels per logical pixel, in 64ths
  int width64, height64;     // the shape's size in device pixels, in 64ths
  int offsetX64, offsetY64;  // where it starts within its first device pixel, in 64ths
  bool operator==(const ShapeKey&) const = default;
};

struct ShapeKeyHash {
  size_t operator()(const ShapeKey& k) const {
    return qHashMulti(0, static_cast<int>(k.kind), k.opaque, k.back, static_cast<int>(k.fill), k.fillColor,
                      static_cast<int>(k.border), k.borderWidth, k.borderColor, k.scale64, k.width64, k.height64,
                      k.offsetX64, k.offsetY64);
  }
};

void paintShape(Walk& w, const Shape& s, const QRectF& r) {
  QPainter& p = w.c.p;
  const QTransform t = p.combinedTransform();
  const bool hatched = s.fillStyle() != FillStyle::Solid && s.fillStyle() != FillStyle::Transparent;
  if (hatched || t.type() > QTransform::TxScale || t.m11() != t.m22() || t.m11() <= 0) {
    drawShape(p, s, r);
    return;
  }
  const double scale = t.m11();
  const QRectF device = t.mapRect(r);
  const QPointF corner(std::floor(device.x()), std::floor(device.y()));
  auto in64 = [](double v) { return static_cast<int>(std::lround(v * 64)); };
  const ShapeKey key{s.shape(),       s.opaque(),      s.backColor(),          s.fillStyle(),
                     s.fillColor(),   s.borderStyle(), s.borderWidth(),        s.borderColor(),
                     in64(scale),     in64(device.width()), in64(device.height()), in64(device.x() - corner.x()),
                     in64(device.y() - corner.y())};
  static PaintCache<ShapeKey, ShapeKeyHash> cache(CachedImages, CachedBytes);
  const QImage* look = cache.find(key);
  if (!look) {
    const QPointF offset(key.offsetX64 / 64.0, key.offsetY64 / 64.0);
    const QSizeF size(key.width64 / 64.0, key.height64 / 64.0);
    QImage image(static_cast<int>(std::ceil(offset.x() + size.width())),
                 static_cast<int>(std::ceil(offset.y() + size.height())), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Scaled by the painter, not by the image's pixel ratio: Qt's painter takes a ratio below one as one, and
    // where the window shows the board on fewer device pixels than its own the shape would be drawn at the
    // board's size, cut by the image's right and bottom edges (a circle round at its top-left only).
    QPainter q(&image);
    q.scale(scale, scale);
    drawShape(q, s, QRectF(offset / scale, size / scale));
    q.end();
    image.setDevicePixelRatio(deviceRatio(p));
    look = &cache.add(key, std::move(image));
  }
  drawDeviceImage(p, corner, *look);
}

QPointF linePoint(const Container& c, double x, double y) {
  RectF client = c.clientRectInForm();
  return {client.x + (x - c.scaleLeft()) * c.pixelsPerUnitX(), client.y + (y - c.scaleTop()) * c.pixelsPerUnitY()};
}

void paintLine(Walk& w, const Line& l) {
  if (l.borderStyle() == LineStyle::Transparent || !l.container()) return;
  QPainter& p = w.c.p;
  QPointF a = linePoint(*l.container(), l.x1(), l.y1());
  QPointF b = linePoint(*l.container(), l.x2(), l.y2());
  const int width = l.borderWidth();
  const bool straight = std::abs(a.x() - b.x()) < 0.5 || std::abs(a.y() - b.y()) < 0.5;
  if (straight) {
    // A line along a pixel row or column stays crisp: odd pens run through the pixel centres. It covers
    // the pixels from its first point up to its last one, which it leaves out, as the classic toolkit did.
    const double centre = width % 2 == 1 ? 0.5 : 0.0;
    const double left = std::min(a.x(), b.x()), right = std::max(a.x(), b.x());
    const double top = std::min(a.y(), b.y()), bottom = std::max(a.y(), b.y());
    if (bottom - top < 0.5) {
      a = {left, top + centre};
      b = {right, top + centre};
    } else {
      a = {left + centre, top};
      b = {left + centre, bottom};
    }
  }
  QPen pen(toQColor(l.borderColor()), width, penStyleOf(l.borderStyle(), width),
           straight || width == 1 ? Qt::FlatCap : Qt::RoundCap);
  p.setPen(pen);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.drawLine(a, b);
  p.setRenderHint(QPainter::Antialiasing, false);
}

void paintPictureBox(Walk& w, const PictureBox& box, const QRectF& r) {
  QPainter& p = w.c.p;
  p.fillRect(r, toQColor(box.backColor()));
  if (box.borderStyle() != 0) paintSunkenBorder(p, r);
  QRectF client = toQRectF(box.clientRectInForm());
  Walk inner{w.c, client.intersected(w.clip)};
  if (inner.clip.isEmpty()) return;
  setClip(p, inner.clip);
  if (QImage picture = imageOf(box.picture(), w.c.pictureScale); !picture.isNull())
    drawWholePicture(p, picture, client.topLeft());
  const double sx = box.pixelsPerUnitX(), sy = box.pixelsPerUnitY();
  for (const DrawOp& op : box.drawing()) {
    QRectF dest(client.x() + (op.dest.x - box.scaleLeft()) * sx, client.y() + (op.dest.y - box.scaleTop()) * sy,
                op.dest.width * sx, op.dest.height * sy);
    if (op.fill) {
      p.fillRect(dest, toQColor(*op.fill));
      continue;
    }
    QImage picture = imageOf(op.picture, w.c.pictureScale);
    if (picture.isNull()) continue;
    QRectF src = op.src ? toQRectF(*op.src) : QRectF(QPointF(0, 0), pictureSize(picture));
    drawPicture(p, picture, dest, src);
  }
  paintChildren(inner, box);
  setClip(p, w.clip);
}

constexpr double FrameCaptionDrop = 2;

void paintFrame(Walk& w, const Frame& f, const QRectF& r) {
  QPainter& p = w.c.p;
  p.fillRect(r, toQColor(f.backColor()));
  if (f.borderStyle() != 0) {
    QFont font = w.c.font(f.font());
    QFontMetricsF metrics = modelMetrics(f.font());
    QString caption = captionText(f.caption());
    // The etched border runs through the middle of the caption, which sits on it near the left, a little
    // below the frame's top so that the accent of a capital stays whole.
    double top = std::floor(r.top() + FrameCaptionDrop + metrics.height() / 2);
    QRectF box(r.left(), top, r.width(), r.bottom() - top);
    const QColor shadow(128, 128, 128), highlight(255, 255, 255);
    p.setPen(Qt::NoPen);
    auto rectLines = [&p](const QRectF& b, const QColor& c) {
      p.fillRect(QRectF(b.left(), b.top(), b.width(), 1), c);
      p.fillRect(QRectF(b.left(), b.bottom() - 1, b.width(), 1), c);
      p.fillRect(QRectF(b.left(), b.top(), 1, b.height()), c);
      p.fillRect(QRectF(b.right() - 1, b.top(), 1, b.height()), c);
    };
    rectLines(box.adjusted(1, 1, 0, 0), highlight);
    rectLines(box.adjusted(0, 0, -1, -1), shadow);
    if (!caption.isEmpty()) {
      const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextHideMnemonic;
      const double captionTop = r.top() + FrameCaptionDrop;
      QRectF text = metrics.boundingRect(QRectF(r.left() + 8, captionTop, r.width() - 16, metrics.height()), flags, caption);
      p.fillRect(text.adjusted(-2, 0, 2, 0).intersected(r), toQColor(f.backColor()));
      p.setFont(font);
      if (w.c.writes)
        drawCaption(p, QRectF(r.left() + 8, captionTop, r.width() - 16, metrics.height() + 2), flags, caption,
                    toQColor(f.foreColor()), f.usable());
    }
  }
  Walk inner{w.c, toQRectF(f.clientRectInForm()).intersected(w.clip)};
  if (inner.clip.isEmpty()) return;
  setClip(p, inner.clip);
  paintChildren(inner, f);
  setClip(p, w.clip);
}

void paintControl(Walk& w, const Control& control) {
  if (control.kind() == ControlKind::Line) {
    paintLine(w, static_cast<const Line&>(control));
    return;
  }
  QRectF r = toQRectF(control.rectInForm());
  if (r.isEmpty() || !r.intersects(w.clip)) return;
  PaintContext& c = w.c;
  switch (control.kind()) {
    case ControlKind::Label: paintLabel(w, static_cast<const Label&>(control), r); break;
    case ControlKind::Image: paintImage(w, static_cast<const Image&>(control), r); break;
    case ControlKind::Shape: paintShape(w, static_cast<const Shape&>(control), r); break;
    case ControlKind::PictureBox: paintPictureBox(w, static_cast<const PictureBox&>(control), r); break;
    case ControlKind::Frame: paintFrame(w, static_cast<const Frame&>(control), r); break;
    case ControlKind::CommandButton: paintCommandButton(c, static_cast<const CommandButton&>(control), r); break;
    case ControlKind::OptionButton: paintOptionButton(c, static_cast<const OptionButton&>(control), r); break;
    case ControlKind::CheckBox: paintCheckBox(c, static_cast<const CheckBox&>(control), r); break;
    case ControlKind::TextBox: paintTextBox(c, static_cast<const TextBox&>(control), r); break;
    case ControlKind::ComboBox: paintComboBox(c, static_cast<const ComboBox&>(control), r); break;
    case ControlKind::ListBox: paintListBox(c, static_cast<const ListBox&>(control), r); break;
    case ControlKind::ScrollBar: paintScrollBar(c, static_cast<const ScrollBar&>(control), r); break;
    case ControlKind::ProgressBar: paintProgressBar(c, static_cast<const ProgressBar&>(control), r); break;
    case ControlKind::StatusBar: paintStatusBar(c, static_cast<const StatusBar&>(control), r); break;
    default: break;
  }
}

// The veil drawn under a panel or form that is up and asks the player first: the whole screen behind it
// dimmed, as far as this frame paints it.
void paintVeil(PaintContext& c) {
  QPainter& p = c.p;
  p.save();
  p.resetTransform();
  p.setClipRect(c.veil, Qt::ReplaceClip);
  p.fillRect(c.veil, QColor(0, 0, 0, VeilAlpha));
  p.restore();
}

// A panel that is up stands over its siblings, the veil between them.
void paintChildren(Walk& w, const Container& container) {
  std::vector<const Control*> up;
  for (const Control* child : container.paintingOrder()) {
    if (!child->visible()) continue;
    if (child->dimsBehind()) up.push_back(child);
    else paintControl(w, *child);
  }
  for (const Control* panel : up) {
    paintVeil(w.c);
    paintControl(w, *panel);
  }
}

PaintContext contextFor(QPainter& p) {
  PaintContext c{p, p.device() ? static_cast<double>(p.device()->logicalDpiY()) : ModelDpi};
  // Device pixels to each logical one: the device's pixel ratio times the scale the screen is shown at
  // (the combined transform takes in both).
  const QTransform t = p.combinedTransform();
  const double ratio = t.type() <= QTransform::TxScale ? std::max(std::abs(t.m11()), std::abs(t.m22()))
                                                       : (p.device() ? p.device()->devicePixelRatio() : 1.0);
  c.pictureScale = pictureScaleOf(ratio);
  // At a fractional ratio every picture is resampled onto the device's pixels: filtered, so that rows
  // and columns are not dropped unevenly.
  if (std::abs(ratio - std::round(ratio)) > 0.01) p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  if (hasRuntime()) {
    c.focused = runtime().focused();
    c.pressed = runtime().captured();
  }
  if (p.device()) c.veil = QRectF(0, 0, p.device()->width(), p.device()->height());
  // A frame that paints a part of the device again dims only that part: the rest is dimmed already.
  // The clip's own edges, which lie on whole device pixels, not on the window's.
  if (p.hasClipping()) c.veil &= p.worldTransform().mapRect(p.clipBoundingRect());
  return c;
}

void paintFormWith(PaintContext& c, const Form& form) {
  QPainter& p = c.p;
  QRectF r(0, 0, form.widthPx(), form.heightPx());
  QRectF clip = p.hasClipping() ? p.clipBoundingRect().intersected(r) : r;
  if (clip.isEmpty()) return;
  setClip(p, clip);
  p.fillRect(r, toQColor(form.backColor()));
  if (QImage picture = imageOf(form.picture(), c.pictureScale); !picture.isNull())
    drawWholePicture(p, picture, QPointF(0, 0));
  Walk w{c, clip};
  paintChildren(w, form);
}

}  // namespace

void forgetResampled(const std::vector<qint64>& images) {
  if (images.empty()) return;
  resampledCache().forget(
      [&images](const ResampledKey& key) { return std::find(images.begin(), images.end(), key.image) != images.end(); });
}

void drawPicture(QPainter& p, const QImage& image, const QRectF& dest, const QRectF& src) {
  // The source is in the picture's own pixels; the image may hold several device pixels to each.
  const double r = image.devicePixelRatio();
  const QRectF pixels(src.x() * r, src.y() * r, src.width() * r, src.height() * r);
  const bool shrunk = dest.width() < src.width() - 0.01 || dest.height() < src.height() - 0.01;
  // At a fractional scale the painter filters every picture (see contextFor).
  const bool filtered = p.testRenderHint(QPainter::SmoothPixmapTransform);
  if (!shrunk && !filtered) {
    p.drawImage(dest, image, pixels);
    return;
  }
  if (drawResampled(p, image, dest, pixels)) return;
  if (!filtered) p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  p.drawImage(dest, image, pixels);
  if (!filtered) p.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

namespace {

// Room around a control for what its painting may leave beside its rectangle: an etched caption's white
// copy, a shape or a picture whose corner is rounded to a device pixel.
constexpr double PaintedMargin = 2;

// The caption of an option button or a check box.
const std::string& indicatorCaption(const Control& control) {
  return control.kind() == ControlKind::OptionButton ? static_cast<const OptionButton&>(control).caption()
                                                     : static_cast<const CheckBox&>(control).caption();
}

// Where a control's caption may run past its rectangle `r`.
QRectF captionArea(const Control& control, const QRectF& r) {
  switch (control.kind()) {
    case ControlKind::Label: {
      const auto& l = static_cast<const Label&>(control);
      if (l.caption().empty()) return {};
      const LabelText text = labelText(l, r);
      return modelTextBounds(l.font(), text.rect, text.flags, text.caption);
    }
    case ControlKind::CommandButton: {
      const auto& b = static_cast<const CommandButton&>(control);
      const QRectF text =
          modelTextBounds(b.font(), r, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextHideMnemonic, captionText(b.caption()));
      return text.united(text.translated(1, 1));  // a pressed button's caption moves down and right
    }
    case ControlKind::OptionButton:
    case ControlKind::CheckBox: {
      // The caption sits on one line right of the mark.
      const QFontMetricsF metrics = modelMetrics(static_cast<const TextControl&>(control).font());
      const double width = r.height() + metrics.horizontalAdvance(captionText(indicatorCaption(control)));
      return {r.left(), r.center().y() - metrics.height(), width, 2 * metrics.height()};
    }
    default: return {};
  }
}

}  // namespace

namespace {

// A caption as the painter writes it: its text in a font, laid out in a room by the flags.
struct Written {
  Font font;
  QRectF room;
  int flags = 0;
  QString text;
};

bool blank(const QString& text) { return text.trimmed().isEmpty(); }

std::optional<Written> writtenCaption(const Control& control) {
  const QRectF r = toQRectF(control.rectInForm());
  if (r.isEmpty()) return {};
  switch (control.kind()) {
    case ControlKind::Label: {
      const auto& l = static_cast<const Label&>(control);
      const LabelText text = labelText(l, r);
      return Written{l.font(), text.rect, text.flags, text.caption};
    }
    case ControlKind::CommandButton: {
      const auto& b = static_cast<const CommandButton&>(control);
      const QRectF content = b.graphical() ? r.adjusted(3, 3, -3, -3) : r.adjusted(2, 2, -2, -2);
      const QString caption = captionText(b.caption());
      if (!b.graphical() || !b.picture())
        return Written{b.font(), content, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextHideMnemonic, caption};
      // Under its picture on one line, or a word to a line over it when one line is too wide.
      const QFontMetricsF metrics = modelMetrics(b.font());
      if (metrics.horizontalAdvance(caption.trimmed()) > content.width())
        return Written{b.font(), content, Qt::AlignCenter | Qt::TextHideMnemonic, caption.simplified().replace(' ', '\n')};
      const QRectF line(content.left(), content.bottom() - metrics.height(), content.width(), metrics.height());
      return Written{b.font(), line, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextHideMnemonic, caption};
    }
    case ControlKind::OptionButton:
    case ControlKind::CheckBox: {
      const auto& b = static_cast<const TextControl&>(control);
      return Written{b.font(), indicatorCaptionRoom(b, r), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextHideMnemonic,
                     captionText(indicatorCaption(control))};
    }
    case ControlKind::Frame: {
      const auto& f = static_cast<const Frame&>(control);
      if (f.borderStyle() == 0) return {};
      const double height = modelMetrics(f.font()).height();
      return Written{f.font(), QRectF(r.left() + 8, r.top() + FrameCaptionDrop, r.width() - 16, height),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextHideMnemonic, captionText(f.caption())};
    }
    default: return {};
  }
}

}  // namespace

std::vector<QRectF> captionBoxes(const Control& control) {
  const std::optional<Written> w = writtenCaption(control);
  if (!w || blank(w->text) || w->room.isEmpty()) return {};
  // Each paragraph wraps on its own within the room, the next one under it.
  const int alone = (w->flags & ~(Qt::AlignVCenter | Qt::AlignBottom)) | Qt::AlignTop;
  double top = modelTextBounds(w->font, w->room, w->flags, w->text).top();
  std::vector<QRectF> boxes;
  for (const QString& paragraph : w->text.split(QLatin1Char('\n'))) {
    const QRectF box = modelTextBounds(w->font, w->room, alone, paragraph.isEmpty() ? QStringLiteral(" ") : paragraph);
    if (!blank(paragraph)) boxes.emplace_back(box.left(), top, box.width(), box.height());
    top += box.height();
  }
  return boxes;
}

QRectF paintedArea(const Control& control) {
  const Form* form = control.form();
  if (!form || !form->loaded() || !control.shown()) return {};
  QRectF area;
  if (control.kind() == ControlKind::Line) {
    const auto& l = static_cast<const Line&>(control);
    if (l.borderStyle() == LineStyle::Transparent || !l.container()) return {};
    const double pen = l.borderWidth();
    area = QRectF(linePoint(*l.container(), l.x1(), l.y1()), linePoint(*l.container(), l.x2(), l.y2()))
               .normalized()
               .adjusted(-pen, -pen, pen, pen);
  } else {
    area = toQRectF(control.rectInForm());
    if (area.isEmpty()) return {};
    area |= captionArea(control, area);
  }
  area.adjust(-PaintedMargin, -PaintedMargin, PaintedMargin, PaintedMargin);
  // Children are painted within their container's client area, and a form's controls within the form.
  for (const Container* c = control.container(); c && !area.isEmpty(); c = c->container())
    area &= c->kind() == ControlKind::Form ? QRectF(0, 0, c->widthPx(), c->heightPx()) : toQRectF(c->clientRectInForm());
  if (area.isEmpty()) return {};
  const RectF place = form->rectOnScreen();
  return area.translated(place.x, place.y);
}

void paintForm(QPainter& painter, const Form& form, bool writes) {
  painter.save();
  PaintContext c = contextFor(painter);
  c.writes = writes;
  paintFormWith(c, form);
  painter.restore();
}

void paintScreen(QPainter& painter, const QSizeF& size, bool writes) {
  painter.save();
  const QRectF screen(QPointF(0, 0), size);
  // The part of the screen this frame paints: all of it, or what the painter's clip leaves.
  const QRectF part = painter.hasClipping() ? painter.clipBoundingRect() & screen : screen;
  const std::vector<Form*> forms = hasRuntime() ? runtime().paintOrder() : std::vector<Form*>{};
  // A form fills its whole rectangle with its colour: the screen's black shows only where no form lies over
  // all of the part painted (a pixel's margin kept for the scale's rounding).
  const bool underAForm = std::any_of(forms.begin(), forms.end(), [&](const Form* f) {
    return toQRectF(f->rectOnScreen()).adjusted(1, 1, -1, -1).contains(part);
  });
  if (!underAForm) painter.fillRect(screen, Qt::black);
  if (!part.isEmpty()) {
    PaintContext c = contextFor(painter);
    c.writes = writes;
    for (const Form* form : forms) {
      if (form->dimsBehind()) paintVeil(c);
      RectF r = form->rectOnScreen();
      painter.save();
      painter.setClipRect(part, Qt::ReplaceClip);
      painter.translate(r.x, r.y);
      paintFormWith(c, *form);
      painter.restore();
    }
  }
  painter.restore();
}

void paintWindow(QPainter& painter, const QRegion& region, const ScreenView& view) {
  // Each part on its own, unless there are many: the forms are walked once a part.
  constexpr qsizetype MaxParts = 8;
  std::vector<QRect> parts(region.begin(), region.end());
  if (std::ssize(parts) > MaxParts) parts = {region.boundingRect()};
  QSizeF screen;
  if (hasRuntime()) screen = QSizeF(runtime().screen().widthPx(), runtime().screen().heightPx());
  // The screen paints every pixel it lies over: the bars beside it are black (a pixel's margin kept).
  const QRectF inner = view.toWindow(QRectF(QPointF(0, 0), screen)).adjusted(1, 1, -1, -1);
  const double ratio = deviceRatio(painter);
  painter.save();
  for (const QRect& part : parts) {
    // Clipped on the device pixels the part covers. On a desktop scaled by a fraction a window pixel's
    // edge may halve a device pixel; the clips cut from the part (the screen's, each form's, each frame's)
    // would each round that pixel in or out on its own, and a form's ground painted there without the
    // controls over it stays on the screen until something paints it again.
    const QRectF clip = deviceClipOf(part, ratio);
    painter.setClipRect(clip);
    if (!inner.contains(clip)) painter.fillRect(clip, Qt::black);
    if (screen.isEmpty()) continue;
    painter.save();
    painter.translate(view.offset);
    painter.scale(view.scale, view.scale);
    paintScreen(painter, screen);
    painter.restore();
  }
  painter.restore();
}

}  // namespace platform::qt
