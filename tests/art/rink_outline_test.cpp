// A whole rink ends at its rounded boards: past them its picture is transparent, so the screen it stands
// on shows in the corners, and the light show's spots light the ice without spilling over the boards.
#include <QImage>
#include <QPainterPath>

#include <cstdlib>
#include <string>
#include <vector>

#include "art/catalogue.h"
#include "art/registry.h"
#include "art/rink_geometry.h"
#include "art/rink_painter.h"
#include "art_fixture.h"
#include "review_sheet.h"

namespace {

namespace geo = art::rink;

struct RinkOutline : arttest::QtArt {};

QImage picture(const std::string& name, int index = -1) {
  return arttest::pictureImage(art::picture(name, index)).convertToFormat(QImage::Format_ARGB32);
}

struct Rink {
  std::string name;
  int index;
};

std::vector<Rink> wholeRinks() {
  std::vector<Rink> rinks{{"HockeyRXForm.PicBxPUCK", -1}, {"MenuPage2.Image1", -1}, {"FrmPeriod.ImgIce", -1},
                          {"RinkArcEnCiel.ImgEauGlce", -1}, {"RinkArcEnCiel.ImgCHXGlce", -1}};
  for (int i = 1; i <= 4; ++i) rinks.push_back({"RinkArcEnCiel.ImgMatWht", i});
  for (int i = 1; i <= 7; ++i) rinks.push_back({"RinkFormAGE.ImgGlce", i});
  for (int i = 1; i <= 18; ++i) rinks.push_back({"RinkSPOTSetYLW.ImgSpotsRnk", i});
  return rinks;
}

// The three pictures that share the default ice come drawn at the density asked, whichever was drawn first:
// not a coarser drawing enlarged.
TEST_F(RinkOutline, TheSharedDefaultIceComesAtEveryDensity) {
  auto drawnAt = [](int scale) {
    art::CanvasScale in(scale);
    return art::toBitmap(geo::paintRink(535, geo::Ice::Luissante)).pixels;
  };
  struct Case {
    const char* name;
    int index;
    int scale;
  };
  for (const Case& c : {Case{"FrmPeriod.ImgIce", -1, 1}, Case{"MenuPage2.Image1", -1, 2},
                        Case{"RinkArcEnCiel.ImgMatWht", 2, 1}, Case{"FrmPeriod.ImgIce", -1, 3}}) {
    const forms::Bitmap& b = art::picture(c.name, c.index)->at(c.scale);
    EXPECT_EQ(b.width, 535 * c.scale) << c.name << " at " << c.scale;
    EXPECT_TRUE(b.pixels == drawnAt(c.scale)) << c.name << " at " << c.scale;
  }
}

TEST_F(RinkOutline, PastTheBoardsTheRinkIsTransparent) {
  for (const Rink& r : wholeRinks()) {
    QImage img = picture(r.name, r.index);
    const int w = img.width(), h = img.height();
    const std::string what = r.name + "(" + std::to_string(r.index) + ")";
    // The four corners and a point well inside each corner's curve.
    for (QPoint p : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1), QPoint(6, 6),
                     QPoint(w - 7, h - 7)})
      EXPECT_EQ(qAlpha(img.pixel(p)), 0) << what << " at " << p.x() << ", " << p.y();
    // The boards themselves are solid.
    for (QPoint p : {QPoint(w / 2, 0), QPoint(0, h / 2), QPoint(w - 1, h / 2)})
      EXPECT_EQ(qAlpha(img.pixel(p)), 255) << what << " at " << p.x() << ", " << p.y();
  }
}

// The boards of a lit rink look the same wherever the spots fall: a spot by the boards (both ends, the
// end zones, the neutral zone's top and bottom) leaves them as dark as the centre spot of frame 1 does.
TEST_F(RinkOutline, SpotsLightOnlyTheIce) {
  const QImage alone = picture("RinkSPOTSetYLW.ImgSpotsRnk", 1);
  const QPainterPath outline = geo::rinkOutline(alone.width() * geo::TwipsPerPixel);
  const QPainterPath ice = geo::icePath();
  // Pixels wholly on the boards: their four corners inside the outline and outside the ice.
  std::vector<QPoint> boards;
  for (int y = 0; y < alone.height(); ++y)
    for (int x = 0; x < alone.width(); ++x) {
      bool onBoards = true;
      for (double dx : {0.0, 1.0})
        for (double dy : {0.0, 1.0}) {
          QPointF t((x + dx) * geo::TwipsPerPixel, (y + dy) * geo::TwipsPerPixel);
          if (!outline.contains(t) || ice.contains(t)) onBoards = false;
        }
      if (onBoards) boards.emplace_back(x, y);
    }
  ASSERT_GT(boards.size(), 500u);
  for (int frame = 2; frame <= 18; ++frame) {
    QImage lit = picture("RinkSPOTSetYLW.ImgSpotsRnk", frame);
    int brighter = 0;
    for (QPoint p : boards) {
      QRgb a = alone.pixel(p), b = lit.pixel(p);
      if (qRed(b) + qGreen(b) + qBlue(b) > qRed(a) + qGreen(a) + qBlue(a) + 12) ++brighter;
    }
    EXPECT_EQ(brighter, 0) << "frame " << frame << " lights the boards";
  }
}

}  // namespace
