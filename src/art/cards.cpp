#include <string>

#include "art/card_faces.h"
#include "art/card_kinds.h"
#include "art/draw_util.h"
#include "art/registry.h"

namespace art {

namespace {

using cards::BackStyles;
using cards::FaceSize;
using cards::PackSize;

constexpr QSize Face{130, 231};
constexpr QSize Small{120, 67};
constexpr QSize Pack{68, 121};      // 1020 x 1815 twips
constexpr QSize Preview{62, 108};   // the menu's preview ImgDosWht, 930 x 1620 twips
constexpr QSize Lying{121, 68};     // 1815 x 1020 twips
constexpr int PassCard = 17;        // the face the menu shows as its example
// The menu's card-face colour until the player picks a swatch (224, 225, 233).
const QColor DefaultFaceColour(224, 225, 233);

void add(Registry& r, std::string name, int index, QSize size, std::function<QImage()> draw, std::string key = {},
         std::string tag = {}) {
  r.pictures.push_back({std::move(name), index, std::move(key), std::move(tag), size, std::move(draw)});
}

QImage face(int cardIndex, QSize size) {
  return draw::render(size, FaceSize, [cardIndex](QPainter& p) { cards::paintDetailedFace(p, cardIndex); });
}

QImage back(int style, QSize size) {
  return draw::render(size, FaceSize, [style](QPainter& p) { cards::paintBack(p, style); });
}

QImage pack(int style, QSize size) {
  return draw::render(size, PackSize, [style](QPainter& p) { cards::paintPack(p, style); });
}

QImage periodVariant(int variant) {
  return draw::render(Face, FaceSize, [variant](QPainter& p) { cards::paintPeriodVariant(p, variant); });
}

}  // namespace

void addCardPictures(Registry& r) {
  for (int i = 1; i <= cards::KindCount; ++i) {
    const cards::Kind& k = cards::kind(i);
    add(r, "FrmPeriod.CardDeck", i, Face, [i] { return face(i, Face); }, k.key, k.english);
    add(
        r, "HockeyRXForm.ChxClrCrds", i, Face,
        [i] { return draw::render(Face, FaceSize, [i](QPainter& p) { cards::paintPlainFace(p, i); }); }, k.key,
        k.french);
    add(
        r, "HockeyRXForm.SmPlyrCrds", i, Small,
        [i] { return draw::render(Small, cards::SmallSize, [i](QPainter& p) { cards::paintSmallCard(p, i); }); },
        k.key, k.shortFrench);
  }

  for (int s = 0; s < BackStyles; ++s) {
    add(r, "FormPix.ImgDosCrte", s, Face, [s] { return back(s, Face); });
    add(r, "FormPix.ImgDckDosvar", s, Pack, [s] { return pack(s, Pack); });
    add(r, "MenuPage2.ImgBckQuel", s, Preview, [s] { return back(s, Preview); });
  }
  add(r, "MenuPage2.ImgFrntQuel", 0, Preview, [] { return face(PassCard, Preview); });
  add(r, "MenuPage2.ImgFrntQuel", 1, Preview, [] {
    return draw::render(Preview, FaceSize, [](QPainter& p) {
      // The plain face over the colour the menu starts with, as the plate will show it.
      p.fillRect(QRectF(0, 0, FaceSize.width(), FaceSize.height()), DefaultFaceColour);
      cards::paintPlainFace(p, PassCard);
    });
  });

  add(r, "FormPix.ImPrd2", -1, Face, [] { return periodVariant(2); });
  add(r, "FormPix.ImPrd3", -1, Face, [] { return periodVariant(3); });

  // What the picture library and the rink hold before the first match sets them: the first back, its
  // pack and the Period card.
  add(r, "FrmPeriod.imgBack", -1, Face, [] { return back(0, Face); });
  add(r, "FrmPeriod.imgPack", -1, Pack, [] { return pack(0, Pack); });
  add(r, "FrmPeriod.ImgPeriod", -1, Face, [] { return periodVariant(2); });
  add(r, "HockeyRXForm.imgBack", -1, Face, [] { return back(0, Face); });
  add(r, "HockeyRXForm.imgPack", -1, Pack, [] { return pack(0, Pack); });
  add(r, "HockeyRXForm.ImgComcrds", -1, Pack, [] { return back(0, Pack); });
  add(r, "HockeyRXForm.ImgComcrds2", -1, Pack, [] { return back(0, Pack); });
  add(r, "HockeyRXForm.ImgScrPlyr", -1, Lying,
      [] { return draw::render(Lying, QSizeF(121, 68), [](QPainter& p) { cards::paintEmptyPile(p); }); });
}

}  // namespace art
