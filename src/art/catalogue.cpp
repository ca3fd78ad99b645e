#include <QPainter>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <memory>
#include <string_view>
#include <utility>

#include "art/paint_kit.h"
#include "art/registry.h"

namespace art {

namespace {

std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// Pictures by name and index, looked up by a view of the name: the board asks for pictures at every tick
// of its animations, and a lookup builds no string.
struct ByNameAndIndex {
  using is_transparent = void;
  using View = std::pair<std::string_view, int>;
  static View view(const std::pair<std::string, int>& key) { return {key.first, key.second}; }
  static View view(const View& key) { return key; }
  template <class A, class B>
  bool operator()(const A& a, const B& b) const {
    return view(a) < view(b);
  }
};

struct Index {
  std::map<std::pair<std::string, int>, const PictureDef*, ByNameAndIndex> defs;
  std::map<std::string, std::vector<const PictureDef*>> lists;
  std::map<std::string, const SoundDef*> sounds;  // by capitals
  std::map<std::string, const TuneDef*> tunes;    // by capitals
  std::vector<std::string> soundNames, tuneNames;
  std::map<const PictureDef*, forms::Picture> pictures;  // one handle per definition, drawn when first painted
  std::map<const void*, Bytes> made;
};

Index& index() {
  static Index* idx = [] {
    auto* i = new Index;
    const Registry& r = registry();
    for (const auto& p : r.pictures) {
      i->defs[{p.name, p.index}] = &p;
      i->lists[p.name].push_back(&p);
    }
    for (auto& [name, items] : i->lists)
      std::stable_sort(items.begin(), items.end(), [](auto* a, auto* b) { return a->index < b->index; });
    for (const auto& s : r.sounds) {
      i->sounds[upper(s.name)] = &s;
      i->soundNames.push_back(s.name);
    }
    for (const auto& t : r.tunes) {
      i->tunes[upper(t.name)] = &t;
      i->tuneNames.push_back(t.name);
    }
    return i;
  }();
  return *idx;
}

int scaleInEffect = 1;
int drawnCount = 0;

// Drawings that measure their canvas in device pixels, and so lose what lies along their right and
// bottom edges when drawn finer: drawn at their own size, then enlarged.
constexpr std::string_view OwnSizeOnly[] = {
    "HockeyRXForm.ImgRnkZNZ",  // the penalty shot's frame and shade span img.width() x img.height()
    "Form3.ImgSilver",         // worked out pixel by pixel at its own size
    "Form3.PicSilver",
};

bool drawsFiner(const PictureDef& def) {
  return std::find(std::begin(OwnSizeOnly), std::end(OwnSizeOnly), def.name) == std::end(OwnSizeOnly);
}

// The definition's drawing at `scale` device pixels to each picture pixel, exactly size x scale. A
// drawing that comes out at another size (its own size, for those that cannot draw finer) is resized
// smoothly, so that the picture never changes size or place from one screen to another.
QImage drawAt(const PictureDef& def, int scale) {
  ++drawnCount;
  QImage img;
  {
    CanvasScale at(drawsFiner(def) ? scale : 1);
    if (def.draw) img = def.draw();
  }
  const QSize want = def.size * scale;
  if (img.isNull() || want.isEmpty()) {
    img = QImage(want, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
  }
  if (img.size() != want) img = img.scaled(want, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return img;
}

// The handle that draws `def` on first use at each scale; `keep` holds a definition the registry does not.
forms::Picture handleOf(const PictureDef* def, std::string name, std::shared_ptr<const PictureDef> keep = {}) {
  return std::make_shared<forms::PictureData>(
      def->size.width(), def->size.height(), std::move(name),
      [def, keep = std::move(keep)](int scale) { return toBitmap(drawAt(*def, scale)); });
}

forms::Picture pictureOf(const PictureDef* def) {
  auto& pictures = index().pictures;
  auto it = pictures.find(def);
  if (it != pictures.end()) return it->second;
  forms::Picture p = handleOf(def, indexedName(def->name, def->index));
  pictures.emplace(def, p);
  return p;
}

}  // namespace

const Registry& registry() {
  static const Registry* r = [] {
    auto* reg = new Registry;
    addCardPictures(*reg);
    addButtonPictures(*reg);
    addRinkPictures(*reg);
    addFigurePictures(*reg);
    addBackdropPictures(*reg);
    addScreenPictures(*reg);
    addHelpPages(*reg);
    addSounds(*reg);
    addTunes(*reg);
    return reg;
  }();
  return *r;
}

std::string indexedName(const std::string& name, int index) {
  if (index < 0) return name;
  return name + '(' + std::to_string(index) + ')';
}

CanvasScale::CanvasScale(int scale) : previous_(scaleInEffect) { scaleInEffect = std::clamp(scale, 1, 4); }
CanvasScale::~CanvasScale() { scaleInEffect = previous_; }

int kit::canvasScale() { return scaleInEffect; }

forms::Picture drawnOnUse(PictureDef def, std::string name) {
  auto kept = std::make_shared<const PictureDef>(std::move(def));
  return handleOf(kept.get(), std::move(name), kept);
}

forms::Bitmap toBitmap(const QImage& image) {
  QImage img = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  forms::Bitmap b{img.width(), img.height(), {}};
  b.pixels.resize(static_cast<size_t>(img.width()) * static_cast<size_t>(img.height()));
  for (int y = 0; y < img.height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(img.constScanLine(y));
    std::copy(row, row + img.width(), b.pixels.begin() + static_cast<long>(y) * img.width());
  }
  return b;
}

forms::Picture toPicture(const QImage& image, const std::string& name) {
  return std::make_shared<forms::PictureData>(toBitmap(image), name);
}

int picturesDrawn() { return drawnCount; }

forms::Picture picture(std::string_view name, int idx) {
  auto& i = index();
  auto it = i.defs.find(ByNameAndIndex::View{name, idx});
  if (it == i.defs.end()) return nullptr;
  return pictureOf(it->second);
}

void releasePictures(std::string_view name) {
  auto& i = index();
  auto it = i.lists.find(std::string(name));
  if (it == i.lists.end()) return;
  for (const PictureDef* def : it->second) {
    if (auto drawn = i.pictures.find(def); drawn != i.pictures.end()) drawn->second->release();
    if (def->release) def->release();
  }
}

std::vector<ListItem> imageList(std::string_view name) {
  std::vector<ListItem> out;
  auto& i = index();
  auto it = i.lists.find(std::string(name));
  if (it == i.lists.end()) return out;
  for (const PictureDef* def : it->second) out.push_back({pictureOf(def), def->key, def->tag});
  return out;
}

const Bytes* sound(std::string_view name) {
  auto& i = index();
  auto it = i.sounds.find(upper(name));
  if (it == i.sounds.end()) return nullptr;
  auto made = i.made.find(it->second);
  if (made == i.made.end()) made = i.made.emplace(it->second, it->second->make()).first;
  return &made->second;
}

const Bytes* tune(std::string_view name) {
  auto& i = index();
  auto it = i.tunes.find(upper(name));
  if (it == i.tunes.end()) return nullptr;
  auto made = i.made.find(it->second);
  if (made == i.made.end()) made = i.made.emplace(it->second, it->second->make()).first;
  return &made->second;
}

int tuneLengthMs(std::string_view name) {
  auto& i = index();
  auto it = i.tunes.find(upper(name));
  return it == i.tunes.end() ? 0 : it->second->lengthMs;
}

const std::vector<std::string>& soundNames() { return index().soundNames; }
const std::vector<std::string>& tuneNames() { return index().tuneNames; }

}  // namespace art
