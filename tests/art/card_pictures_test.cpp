// The card pictures: every list and control holds its pictures at the sizes the forms lay out, the three
// card lists agree on keys and order, and the plain faces let the chosen colour through.
#include <QColor>
#include <QImage>

#include <string>
#include <vector>

#include "art/catalogue.h"
#include "art_fixture.h"
#include "review_sheet.h"

namespace {

struct CardArt : arttest::QtArt {};

struct Expect {
  const char* name;
  int first, last;  // index range; -1, -1 for a single picture
  int width, height;
};

// Sizes in pixels: the twips of the controls that show them, divided by 15.
constexpr Expect CardPictures[] = {
    {"FrmPeriod.CardDeck", 1, 33, 130, 231},     {"HockeyRXForm.ChxClrCrds", 1, 33, 130, 231},
    {"HockeyRXForm.SmPlyrCrds", 1, 33, 120, 67}, {"FormPix.ImgDosCrte", 0, 5, 130, 231},
    {"FormPix.ImgDckDosvar", 0, 5, 68, 121},     {"MenuPage2.ImgBckQuel", 0, 5, 62, 108},
    {"MenuPage2.ImgFrntQuel", 0, 1, 62, 108},    {"FormPix.ImPrd2", -1, -1, 130, 231},
    {"FormPix.ImPrd3", -1, -1, 130, 231},        {"FrmPeriod.ImgPeriod", -1, -1, 130, 231},
    {"FrmPeriod.imgBack", -1, -1, 130, 231},     {"FrmPeriod.imgPack", -1, -1, 68, 121},
    {"HockeyRXForm.imgBack", -1, -1, 130, 231},  {"HockeyRXForm.imgPack", -1, -1, 68, 121},
    {"HockeyRXForm.ImgComcrds", -1, -1, 68, 121}, {"HockeyRXForm.ImgComcrds2", -1, -1, 68, 121},
    {"HockeyRXForm.ImgScrPlyr", -1, -1, 121, 68},
};

std::vector<arttest::SheetItem> itemsOf(const Expect* begin, const Expect* end) {
  std::vector<arttest::SheetItem> items;
  for (const Expect* e = begin; e != end; ++e)
    for (int i = e->first; i <= e->last; ++i) items.push_back({e->name, i});
  return items;
}

TEST_F(CardArt, CardPicturesHaveTheSizesOfTheirControls) {
  for (const Expect& e : CardPictures)
    for (int i = e.first; i <= e.last; ++i) {
      forms::Picture p = art::picture(e.name, i);
      ASSERT_TRUE(p) << e.name << "(" << i << ")";
      EXPECT_EQ(p->width, e.width) << e.name << "(" << i << ")";
      EXPECT_EQ(p->height, e.height) << e.name << "(" << i << ")";
    }
}

TEST_F(CardArt, TheThreeCardListsShareKeysAndCarryTheirTitles) {
  struct Row {
    int index;
    const char* key;
    const char* english;
    const char* shortFrench;
  };
  // A few rows of the card table, the accented and the two-word ones among them.
  constexpr Row rows[] = {{1, "BS", "Backhand Shot", "Lancer du Revers"},
                          {2, "BRK", "Breakaway", "Echappe"},
                          {5, "DNZ", "Dump in NZ", "Rejeter en Zone Neutre"},
                          {17, "PSS", "Pass", "Passe"},
                          {25, "PRD", "Period Card", "Période"},
                          {28, "SVE", "Save", "Arrêt"},
                          {33, "WS", "Wrist Shot", "Lancer du Poignet"}};
  auto deck = art::imageList("FrmPeriod.CardDeck");
  auto plain = art::imageList("HockeyRXForm.ChxClrCrds");
  auto small = art::imageList("HockeyRXForm.SmPlyrCrds");
  ASSERT_EQ(deck.size(), 33u);
  ASSERT_EQ(plain.size(), 33u);
  ASSERT_EQ(small.size(), 33u);
  for (size_t i = 0; i < 33; ++i) {
    EXPECT_EQ(plain[i].key, deck[i].key);
    EXPECT_EQ(small[i].key, deck[i].key);
  }
  for (const Row& r : rows) {
    EXPECT_EQ(deck[r.index - 1].key, r.key);
    EXPECT_EQ(deck[r.index - 1].tag, r.english);
    EXPECT_EQ(small[r.index - 1].tag, r.shortFrench);
  }
}

TEST_F(CardArt, PlainFacesLetThePlateColourShowAndDetailedFacesAreOpaque) {
  for (int i = 1; i <= 33; ++i) {
    QImage plain = arttest::pictureImage(art::picture("HockeyRXForm.ChxClrCrds", i));
    QImage detailed = arttest::pictureImage(art::picture("FrmPeriod.CardDeck", i));
    int clear = 0, total = 0;
    for (int y = 0; y < plain.height(); y += 3)
      for (int x = 0; x < plain.width(); x += 3, ++total)
        if (qAlpha(plain.pixel(x, y)) < 100) ++clear;
    // Most of the face is see-through, the ink and frame are not.
    EXPECT_GT(clear, total * 6 / 10) << "plain face " << i;
    EXPECT_LT(clear, total * 98 / 100) << "plain face " << i;
    EXPECT_EQ(qAlpha(detailed.pixel(65, 115)), 255) << "detailed face " << i;
  }
}

TEST_F(CardArt, CardReviewSheets) {
  // The menu's sixteen card-face colours, shown under the plain faces in turn.
  static const QColor swatches[16] = {{177, 219, 253}, {255, 232, 223}, {211, 254, 254}, {228, 228, 253},
                                      {204, 237, 253}, {99, 254, 254},   {211, 232, 253}, {211, 216, 220},
                                      {233, 228, 224}, {219, 219, 219}, {238, 243, 251}, {217, 232, 255},
                                      {250, 233, 222}, {243, 244, 232}, {241, 221, 209}, {226, 233, 243}};
  auto items = itemsOf(std::begin(CardPictures), std::end(CardPictures));
  for (auto& item : items)
    if (item.name == "HockeyRXForm.ChxClrCrds") item.plate = swatches[(item.index - 1) % 16];
  EXPECT_GE(arttest::saveReviewSheets(items, "cards", 1.8, 1280, 900), 1);
}

}  // namespace
