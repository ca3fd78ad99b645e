#include <functional>
#include <map>
#include <string>

#include "art/registry.h"
#include "art/paint_kit.h"
#include "art/rink_painter.h"

namespace art {

namespace {

constexpr int RinkBoxWidth = 533;  // the rink picture box, 7995 twips
constexpr int StoreWidth = 535;    // the menu rink and the picture stores, 8025 twips
constexpr int RinkHeight = 245;    // 3675 twips

// The default ice is shown by the menu, the end-of-period library and the white-ice store alike: one
// drawing serves them all at each density a window asks (after a resize the menu wants it finer).
QImage defaultIce() {
  static std::map<int, QImage> drawn;
  auto [at, fresh] = drawn.try_emplace(kit::canvasScale());
  if (fresh) at->second = rink::paintRink(StoreWidth, rink::Ice::Luissante);
  return at->second;
}

void add(Registry& r, std::string name, int index, std::string tag, QSize size, std::function<QImage()> draw) {
  r.pictures.push_back({std::move(name), index, "", std::move(tag), size, std::move(draw)});
}

}  // namespace

void addRinkPictures(Registry& r) {
  using rink::Ice;
  const QSize store(StoreWidth, RinkHeight);
  add(r, "HockeyRXForm.PicBxPUCK", -1, "LUISSANTE", {RinkBoxWidth, RinkHeight},
      [] { return rink::paintRink(RinkBoxWidth, Ice::Luissante); });
  add(r, "MenuPage2.Image1", -1, "LUISSANTE", store, defaultIce);
  add(r, "FrmPeriod.ImgIce", -1, "LUISSANTE", store, defaultIce);

  struct White {
    int index;
    const char* name;
    Ice ice;
  };
  static constexpr White whites[] = {{1, "BLANCHE", Ice::Blanche},
                                     {2, "LUISSANTE", Ice::Luissante},
                                     {3, "GLACIALE", Ice::Glaciale},
                                     {4, "ENNEIGER", Ice::Enneiger}};
  for (const White& w : whites) {
    if (w.ice == Ice::Luissante) {
      add(r, "RinkArcEnCiel.ImgMatWht", w.index, w.name, store, defaultIce);
    } else {
      add(r, "RinkArcEnCiel.ImgMatWht", w.index, w.name, store, [ice = w.ice] { return rink::paintRink(StoreWidth, ice); });
    }
  }
  add(r, "RinkArcEnCiel.ImgEauGlce", -1, "TEINTS D'EAU", store, [] { return rink::paintRink(StoreWidth, Ice::Water); });
  add(r, "RinkArcEnCiel.ImgCHXGlce", -1, "FAITES VOTRE CHOIX", store,
      [] { return rink::paintRink(StoreWidth, Ice::Swatch); });
  for (int wear = 1; wear <= 7; ++wear)
    add(r, "RinkFormAGE.ImgGlce", wear, "VIEILLISSANTE", store,
        [wear] { return rink::paintRink(StoreWidth, Ice::Aged, wear); });
  // Item 0 of the spot store is empty: a frame 0 shows no overlay at all.
  for (int frame = 1; frame <= 18; ++frame) {
    add(r, "RinkSPOTSetYLW.ImgSpotsRnk", frame, "", store, [frame] { return rink::spotRink(frame); });
    r.pictures.back().release = rink::releaseSpotRinkAids;
  }
  // The penalty shot's close view stands where the rink shows it (4120, 2380 on the rink form) down to the
  // "LANCER DE PÉNALITÉ" banner below it (4840), centred on the rink: 3750 x 2460 twips.
  add(r, "HockeyRXForm.ImgRnkZNZ", -1, "", {250, 164}, [] { return rink::penaltyShotRink(); });
}

}  // namespace art
