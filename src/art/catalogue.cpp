#include <QPainter>

#include <cctype>
#include <map>
#include <memory>
#include <utility>

#include "art/registry.h"

namespace art {

namespace {

std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

struct Index {
  std::map<std::pair<std::string, int>, const PictureDef*> pictures;
  std::map<std::string, std::vector<const PictureDef*>> lists;
  std::map<std::string, const SoundDef*> sounds;  // by capitals
  std::map<std::string, const TuneDef*> tunes;    // by capitals
  std::vector<std::string> soundNames, tuneNames;
  std::map<const PictureDef*, forms::Picture> drawn;
  std::map<const void*, Bytes> made;
};

Index& index() {
  static Index* idx = [] {
    auto* i = new Index;
    const Registry& r = registry();
    for (const auto& p : r.pictures) {
      i->pictures[{p.name, p.index}] = &p;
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

forms::Picture drawnPicture(const PictureDef* def) {
  auto& drawn = index().drawn;
  auto it = drawn.find(def);
  if (it != drawn.end()) return it->second;
  QImage img = def->draw ? def->draw() : QImage();
  if (img.isNull()) {
    img = QImage(def->size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
  }
  std::string name = def->name + (def->index >= 0 ? "(" + std::to_string(def->index) + ")" : "");
  forms::Picture p = toPicture(img, name);
  drawn.emplace(def, p);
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

forms::Picture toPicture(const QImage& image, const std::string& name) {
  QImage img = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  auto data = std::make_shared<forms::PictureData>();
  data->width = img.width();
  data->height = img.height();
  data->name = name;
  data->pixels.resize(static_cast<size_t>(img.width()) * static_cast<size_t>(img.height()));
  for (int y = 0; y < img.height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(img.constScanLine(y));
    std::copy(row, row + img.width(), data->pixels.begin() + static_cast<long>(y) * img.width());
  }
  return data;
}

forms::Picture picture(std::string_view name, int idx) {
  auto& i = index();
  auto it = i.pictures.find({std::string(name), idx});
  if (it == i.pictures.end()) return nullptr;
  return drawnPicture(it->second);
}

std::vector<ListItem> imageList(std::string_view name) {
  std::vector<ListItem> out;
  auto& i = index();
  auto it = i.lists.find(std::string(name));
  if (it == i.lists.end()) return out;
  for (const PictureDef* def : it->second) out.push_back({drawnPicture(def), def->key, def->tag});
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
