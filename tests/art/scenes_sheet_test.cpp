// The rinks and the people of the game: every picture exists at the size its control gives, the rink's
// lines stand where the match puts its pucks and rings, and contact sheets go to the review folder.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdlib>
#include <map>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "art/carrying_poses.h"
#include "art/catalogue.h"
#include "art/rink_geometry.h"
#include "platform/qt/qt_platform.h"

namespace {

namespace fs = std::filesystem;
namespace geo = art::rink;

// Wraps the picture's pixel buffer in a QImage view whose stride is width * 4 bytes, one 32-bit
// premultiplied ARGB value per pixel. The view does not own the buffer, so copy() makes an image
// that keeps its own pixels once the picture goes away. A missing picture gives a null QImage,
// which the rink test checks with isNull().
QImage image(const forms::Picture& p) {
  if (!p) return {};
  QImage view(reinterpret_cast<const uchar*>(p->pixels().data()), p->width, p->height, p->width * 4,
              QImage::Format_ARGB32_Premultiplied);
  return view.copy();
}

// Index -1 asks for a single control rather than one entry of an indexed family, as the Family
// table writes {-1}.
QImage picture(const std::string& name, int index = -1) { return image(art::picture(name, index)); }

// Uses RDX_TEST_OUTPUT when it is set and not empty, else the fixed /tmp folder. The folder and
// its parents are created on every call, so writeSheet can save straight into it.
fs::path reviewDir() {
  const char* env = std::getenv("RDX_TEST_OUTPUT");
  fs::path dir = env && *env ? fs::path(env) : fs::path("/tmp/rondelix-review");
  fs::create_directories(dir);
  return dir;
}

// Makes sure a GUI application exists before each test, because the tests build fonts and paint
// with QPainter.
struct Scenes : ::testing::Test {
  void SetUp() override { platform::qt::ensureGuiApplication(); }
};

// One control name, the indices to check and the size in pixels that every one of them must have.
struct Family {
  std::string name;
  std::vector<int> indices;  // {-1} for a single control
  int width, height;
};

// Both ends are included and any number in skip is left out; e.g. range(0, 5, {2}) gives 0, 1, 3,
// 4, 5. When from > to the result is empty.
std::vector<int> range(int from, int to, std::set<int> skip = {}) {
  std::vector<int> out;
  for (int i = from; i <= to; ++i)
    if (!skip.count(i)) out.push_back(i);
  return out;
}

// standBy is 1..6 then 11..46, 42 numbers with 7..10 left out. greyPoses is 0..62 without 30 and
// 52..55, 58 numbers. ImgHRABL is listed twice because its poses 52..55 have a 33 x 58 size, while
// its other poses are 57 x 57.
std::vector<Family> families() {
  std::vector<int> standBy = range(1, 6);
  for (int i : range(11, 46)) standBy.push_back(i);
  std::vector<int> greyPoses = range(0, 62, {30, 52, 53, 54, 55});
  return {
      {"HockeyRXForm.PicBxPUCK", {-1}, 533, 245},
      {"MenuPage2.Image1", {-1}, 535, 245},
      {"FrmPeriod.ImgIce", {-1}, 535, 245},
      {"RinkArcEnCiel.ImgMatWht", range(1, 4), 535, 245},
      {"RinkArcEnCiel.ImgEauGlce", {-1}, 535, 245},
      {"RinkArcEnCiel.ImgCHXGlce", {-1}, 535, 245},
      {"RinkFormAGE.ImgGlce", range(1, 7), 535, 245},
      {"RinkSPOTSetYLW.ImgSpotsRnk", range(1, 18), 535, 245},
      {"HockeyRXForm.ImgRnkZNZ", {-1}, 250, 164},
      {"FrmPeriod.ImgHRA", range(0, 62, {30, 52, 55}), 57, 57},
      {"FrmPeriod.ImgHRABL", greyPoses, 57, 57},
      {"FrmPeriod.ImgHRABL", range(52, 55), 33, 58},
      {"FormPix.ImgStandBy", standBy, 33, 58},
      {"FrmPeriod.ImgBWCteams", range(1, 4), 33, 58},
      {"FormPix.ImgZRef", range(1, 40), 31, 95},
      {"FrmPeriod.ImgREFwho", range(34, 41), 31, 95},
      {"FormPix.ImgRefPix", range(1, 20), 57, 57},
      {"FrmPeriod.ImgRefLookR", {-1}, 57, 57},
      {"FrmPeriod.ImgRefLookL", {-1}, 57, 57},
      {"Form3.ImgWplyrs", range(0, 17), 120, 160},
      {"Form3.ImgTrophyWht", {-1}, 72, 96},
      {"Form3.ImgTrophyAlum", {-1}, 72, 96},
      {"Form3.ImgStar1", {-1}, 48, 48},
      {"Form3.ImgStar2", {-1}, 48, 48},
      {"Form3.ImgStar3", {-1}, 48, 48},
      {"Form3.ImgStar4", {-1}, 48, 48},
      {"Form3.ImgStar5", {-1}, 48, 48},
      {"Form3.ImgStar6", {-1}, 48, 48},
      {"Form3.ImgStr40", {-1}, 40, 40},
  };
}

// ASSERT_TRUE ends the test at the first missing picture, so the size checks never read through a
// null picture.
TEST_F(Scenes, EveryPictureHasItsControlsSize) {
  for (const Family& f : families()) {
    for (int i : f.indices) {
      forms::Picture p = art::picture(f.name, i);
      ASSERT_TRUE(p) << f.name << "(" << i << ") is missing";
      EXPECT_EQ(p->width, f.width) << f.name << "(" << i << ")";
      EXPECT_EQ(p->height, f.height) << f.name << "(" << i << ")";
    }
  }
  // Only the 42 team pictures of the seven colour blocks exist, and the spot store has no item 0.
  for (int i : {0, 7, 8, 9, 10, 47}) EXPECT_FALSE(art::picture("FormPix.ImgStandBy", i)) << i;
  EXPECT_FALSE(art::picture("RinkSPOTSetYLW.ImgSpotsRnk", 0));
  // Poses 30 and 52 must be absent, matching the gaps that families() leaves in ImgHRA.
  EXPECT_FALSE(art::picture("FrmPeriod.ImgHRA", 30));
  EXPECT_FALSE(art::picture("FrmPeriod.ImgHRA", 52));
}

TEST_F(Scenes, PosePicturesCarryTheirFrenchCaptions) {
  struct Case {
    int number;
    const char* tag;
  };
  const Case cases[] = {{0, "Lancer du Revers"},  {2, "Échappé"},         {4, "Mise en Échec"},
                        {6, "Dévier et Comptes"}, {11, "Mise au Jeu"},    {13, "Frappe le Poteau"},
                        {14, "Dégagement"},       {17, "Passe Mal Dirigée"}, {22, "Hors-Jeu"},
                        {27, "PASSE"},            {29, "Pénalité"},       {31, "Lancer de Punition"},
                        {33, "Reprends Possession"}, {36, "ARRÊT"},       {39, "COMPTES"},
                        {43, "Passe de 2 Zones"}, {45, "Tour du Filet"},  {48, ""},
                        {49, ""},                 {51, "Lancer du Poignet"}, {54, "COMPTES"},
                        {56, "Hors Patinoire"},   {58, "Dégagement"},     {60, "CHECK"},
                        {61, "Lancer Frappé"}};
  // Numbers 0..62 less the three gaps 30, 52 and 55 leave 60 entries, so the list must hold
  // exactly 60 items.
  auto list = art::imageList("FrmPeriod.ImgHRA");
  ASSERT_EQ(list.size(), 60u);
  std::map<int, std::string> tags;
  int n = 0;
  for (const auto& item : list) {
    // Rebuilds each pose number from the list position by stepping over the gaps. Positions 0..29
    // are poses 0..29, position 30 is pose 31, position 51 is pose 53 and position 53 is pose 56,
    // so the 60th item lands on pose 62.
    if (n == 30 || n == 52 || n == 55) ++n;
    tags[n++] = item.tag;
  }
  // Poses 48 and 49 are expected to carry empty captions.
  for (const Case& c : cases) EXPECT_EQ(tags[c.number], c.tag) << c.number;
}

// The blank icon is empty; every other pose and twin shows something, the twins without colour.
TEST_F(Scenes, PosesAreDrawnAndTwinsAreGrey) {
  // Counts the pixels covered more than half, that is alpha above 128.
  auto opaque = [](const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) > 128;
    return n;
  };
  // Pose 49 is the blank icon, so not one of its pixels may count as opaque.
  EXPECT_EQ(opaque(picture("FrmPeriod.ImgHRA", 49)), 0);
  // Every other pose, and its grey twin, must cover more than 150 of its 57 x 57 = 3249 pixels.
  for (int n : range(0, 62, {30, 49, 52, 55})) {
    EXPECT_GT(opaque(picture("FrmPeriod.ImgHRA", n)), 150) << n;
    // Converted to straight ARGB32 so that the channels compared below are plain colour values.
    QImage grey = picture("FrmPeriod.ImgHRABL", n).convertToFormat(QImage::Format_ARGB32);
    EXPECT_GT(opaque(grey), 150) << n;
    // A twin counts as coloured if any pixel with alpha above zero has channels that differ. Fully
    // clear pixels are ignored, and the outer loop stops at the first coloured pixel found.
    bool coloured = false;
    for (int y = 0; y < grey.height() && !coloured; ++y)
      for (int x = 0; x < grey.width(); ++x) {
        QRgb c = grey.pixel(x, y);
        if (qAlpha(c) > 0 && (qRed(c) != qGreen(c) || qGreen(c) != qBlue(c))) coloured = true;
      }
    EXPECT_FALSE(coloured) << n;
  }
}

// Colour classes for sampling the rink.
bool isRed(QRgb c) { return qRed(c) > 150 && qRed(c) > qGreen(c) + 70 && qRed(c) > qBlue(c) + 60; }
// Blue must be strong and clearly above both red and green. The margin over red (60) is larger
// than the margin over green (30).
bool isBlue(QRgb c) { return qBlue(c) > 130 && qBlue(c) > qRed(c) + 60 && qBlue(c) > qGreen(c) + 30; }
// Ice must be fully opaque as well as pale, so a transparent corner or the see-through swatch ice
// never passes as ice.
bool isIce(QRgb c) { return qAlpha(c) == 255 && qRed(c) > 170 && qGreen(c) > 190 && qBlue(c) > 200; }

// Turns a point in twips into a pixel by dividing by TwipsPerPixel and truncating, which for
// positive coordinates picks the pixel that contains the point.
QRgb at(const QImage& img, double xTwips, double yTwips) {
  return img.pixel(static_cast<int>(xTwips / geo::TwipsPerPixel), static_cast<int>(yTwips / geo::TwipsPerPixel));
}

// The lines are where the match's coordinates put them, on the rink box and on every stored ice.
TEST_F(Scenes, RinkLinesStandWhereTheMatchPlacesThings) {
  // A point in rink twips and the colour class that the pixel under it must belong to.
  struct Sample {
    const char* what;
    double x, y;
    bool (*test)(QRgb);
  };
  // For the circle's top the sample lies 500 twips right of the centre spot, on a circle of radius
  // 787.5: y = centre − sqrt(787.5² − 500²) ≈ centre − 608.4. The dots are sampled 20 or 40 twips
  // off their spot's coordinates so that the point falls inside the dot.
  const Sample samples[] = {
      {"left goal line, above the net", geo::GoalLineLeftX, 800, isRed},
      {"right goal line, below the net", geo::GoalLineRightX, 2800, isRed},
      {"centre line", geo::CentreLineX, 400, isRed},
      {"left blue line", geo::BlueLineLeftX, 2400, isBlue},
      {"right blue line", geo::BlueLineRightX, 3300, isBlue},
      {"centre circle's top", geo::CentreSpot.x + 500, geo::CentreSpot.y - std::sqrt(787.5 * 787.5 - 500 * 500), isBlue},
      {"centre dot", geo::CentreSpot.x + 20, geo::CentreSpot.y + 20, isBlue},
      {"end-zone dot, left top", geo::EndZoneSpots[0].x + 40, geo::EndZoneSpots[0].y + 40, isRed},
      {"end-zone dot, right bottom", geo::EndZoneSpots[3].x + 40, geo::EndZoneSpots[3].y + 40, isRed},
      {"end-zone circle, left", geo::EndZoneSpots[1].x - geo::EndZoneCircleRadius, geo::EndZoneSpots[1].y, isRed},
      {"neutral dot, top left", geo::NeutralZoneSpots[0].x, geo::NeutralZoneSpots[0].y, isRed},
      {"neutral dot, bottom right", geo::NeutralZoneSpots[3].x, geo::NeutralZoneSpots[3].y, isRed},
      {"left post", geo::GoalLineLeftX, geo::GoalMouthTop, isRed},
      {"right post", geo::GoalLineRightX, geo::GoalMouthBottom, isRed},
      {"open ice in the left zone", 2200, 1840, isIce},
      {"open ice in the neutral zone", 3500, 1300, isIce},
  };
  // The stored rinks to sample, given as a control name and an index, with -1 for a single
  // control.
  const std::pair<const char*, int> rinks[] = {{"HockeyRXForm.PicBxPUCK", -1}, {"RinkArcEnCiel.ImgMatWht", 1},
                                               {"RinkArcEnCiel.ImgMatWht", 3}, {"RinkArcEnCiel.ImgEauGlce", -1},
                                               {"RinkFormAGE.ImgGlce", 1},     {"MenuPage2.Image1", -1}};
  for (const auto& [name, index] : rinks) {
    QImage img = picture(name, index);
    ASSERT_FALSE(img.isNull()) << name;
    for (const Sample& s : samples) {
      // Only the open-ice samples are skipped for ImgEauGlce. Its lines, dots and posts must still
      // stand in the same places.
      if (s.test == isIce && std::string(name) == "RinkArcEnCiel.ImgEauGlce") continue;
      QRgb c = at(img, s.x, s.y);
      // The failing pixel is printed in hex, so the message shows its ARGB value.
      EXPECT_TRUE(s.test(c)) << name << "(" << index << "): " << s.what << " is " << std::hex << c;
    }
  }
}

// The coloured ice is the rink's back colour showing through: the ice lets it through, the lines and
// boards do not.
TEST_F(Scenes, SwatchIceLetsTheBackColourThrough) {
  // The swatch ice has alpha below 70 at two open-ice points, so the back colour dominates there.
  // The centre line, the blue line and the top boards are fully opaque.
  QImage img = picture("RinkArcEnCiel.ImgCHXGlce");
  EXPECT_LT(qAlpha(at(img, 2200, 1840)), 70);
  EXPECT_LT(qAlpha(at(img, 5500, 2600)), 70);
  EXPECT_EQ(qAlpha(at(img, geo::CentreLineX, 400)), 255);
  EXPECT_EQ(qAlpha(at(img, geo::BlueLineLeftX, 2400)), 255);
  // Pixel 266 lies near the middle of the 535-wide top row, on the boards.
  EXPECT_EQ(qAlpha(img.pixel(266, 0)), 255);  // the top boards
  EXPECT_TRUE(isRed(at(img, geo::GoalLineLeftX, 800)));
}

// ---- contact sheets ------------------------------------------------------------------------------

struct Tile {
  // A sheet entry: the caption written under it, the image, and the factor its size is multiplied
  // by when drawn.
  std::string label;
  QImage img;
  double scale;
};

// Works in two passes. The first pass places every tile and finds the page height; the second pass
// paints. Each cell is at least 70 pixels wide so that its label fits.
void writeSheet(const std::string& file, const std::string& title, const std::vector<Tile>& tiles, int pageWidth) {
  const int pad = 10, labelH = 16, titleH = 30;
  std::vector<QRect> places;
  int x = pad, y = titleH + pad, rowH = 0;
  for (const Tile& t : tiles) {
    int w = static_cast<int>(t.img.width() * t.scale), h = static_cast<int>(t.img.height() * t.scale);
    int cellW = std::max(w, 70);
    // A row wraps only when x > pad. A tile wider than the page then still goes on a row of its
    // own instead of wrapping before every tile.
    if (x + cellW + pad > pageWidth && x > pad) {
      x = pad;
      // The row advance adds labelH because each label hangs below its row's tallest picture.
      y += rowH + labelH + pad;
      rowH = 0;
    }
    places.emplace_back(x, y, w, h);
    x += cellW + pad;
    rowH = std::max(rowH, h);
  }
  // The page height is known only after the layout pass: the last row's top, its height and one
  // more label and pad.
  QImage page(pageWidth, y + rowH + labelH + pad, QImage::Format_ARGB32_Premultiplied);
  page.fill(QColor(52, 58, 70));
  QPainter p(&page);
  // Smoothing is off, so pictures drawn at x2 show their pixels as sharp blocks.
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  QFont f("DejaVu Sans Condensed");
  f.setPixelSize(18);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(240, 240, 240));
  p.drawText(QRect(pad, 4, pageWidth, titleH), Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(title));
  f.setPixelSize(11);
  f.setBold(false);
  p.setFont(f);
  for (size_t i = 0; i < tiles.size(); ++i) {
    // The clamps with min keep the last squares inside r. QRect::right() and bottom() are the last
    // pixel inside, hence the + 1.
    const QRect& r = places[i];
    // A checkerboard shows where a picture is transparent.
    for (int cy = r.top(); cy < r.bottom(); cy += 8)
      for (int cx = r.left(); cx < r.right(); cx += 8)
        p.fillRect(QRect(cx, cy, std::min(8, r.right() - cx + 1), std::min(8, r.bottom() - cy + 1)),
                   ((cx - r.left()) / 8 + (cy - r.top()) / 8) % 2 ? QColor(150, 156, 166) : QColor(120, 126, 136));
    // Drawing into r scales the image to its scaled size w x h.
    p.drawImage(r, tiles[i].img);
    p.setPen(QColor(230, 230, 230));
    // The label box is at least 76 pixels wide, so a short caption under a narrow picture is not
    // cut off.
    p.drawText(QRect(r.left(), r.bottom() + 2, std::max(r.width(), 70) + 6, labelH), Qt::AlignLeft,
               QString::fromStdString(tiles[i].label));
  }
  p.end();
  page.save(QString::fromStdString((reviewDir() / file).string()));
}

// Drops everything up to the first dot. With no dot, find gives npos and npos + 1 wraps to 0, so
// the whole name is kept. E.g. ("FrmPeriod.ImgHRA", 5) gives "ImgHRA(5)".
std::string label(const std::string& name, int index) {
  auto dot = name.find('.');
  std::string shortName = name.substr(dot + 1);
  return index < 0 ? shortName : shortName + "(" + std::to_string(index) + ")";
}

// A missing picture gives a null image, which writeSheet lays out as an empty 70-pixel cell with
// its label.
std::vector<Tile> tilesOf(const std::string& name, const std::vector<int>& indices, double scale) {
  std::vector<Tile> out;
  for (int i : indices) out.push_back({label(name, i), picture(name, i), scale});
  return out;
}

// The rink with the places the match uses drawn over it, to check that they meet the lines.
QImage debugRink() {
  // Enlarged to three times the 533 x 245 picture, smoothed, so the marks drawn over it have room.
  QImage img = picture("HockeyRXForm.PicBxPUCK").scaled(533 * 3, 245 * 3, Qt::IgnoreAspectRatio,
                                                           Qt::SmoothTransformation);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // 3/15 maps 15 twips onto each pixel of the x3 image, so every coordinate below is given in rink
  // twips.
  p.scale(3.0 / 15, 3.0 / 15);
  // Draws an unfilled circle of diameter size whose bounding box starts at (l, t), with a 20-twip
  // pen.
  auto ring = [&](double l, double t, double size, QColor c) {
    p.setPen(QPen(c, 20));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(l, t, size, size));
  };
  // Face-off highlight rings as the set-up places them.
  ring(3200, 1020, 1575, Qt::yellow);
  ring(3210, 1050, 1575, QColor(255, 255, 0, 120));
  ring(2685, 60, 1335, Qt::yellow);
  ring(2680, 1960, 1335, Qt::yellow);
  ring(3960, 60, 1335, Qt::yellow);
  ring(3960, 1960, 1335, Qt::yellow);
  // The circling light's rings (their ranges) and the end-zone trail discs.
  const double lights[4][4] = {{870, 1990, 360, 1510}, {870, 1980, 2080, 3230}, {5930, 7050, 340, 1510},
                               {5930, 7050, 2110, 3280}};
  p.setPen(QPen(QColor(255, 0, 255), 16));
  for (const auto& l : lights) p.drawEllipse(QRectF(l[0] + 45 - 0, l[2] + 45, l[1] - l[0], l[3] - l[2]));
  p.setPen(QPen(QColor(0, 200, 0), 14));
  const double trailLeft[13] = {6400, 6380, 6320, 6260, 6220, 6180, 6120, 6060, 6000, 5940, 5880, 5800, 5740};
  const double trailTop[13] = {1090, 1060, 1000, 940, 880, 820, 760, 680, 600, 500, 400, 340, 260};
  const double sizes[13] = {195, 255, 360, 480, 540, 660, 780, 900, 1020, 1140, 1275, 1395, 1515};
  // Stepping by 3 draws discs 0, 3, 6, 9 and 12. Each is drawn at four places: as given, 1910
  // twips lower, 5000 twips to the left, and both.
  for (int i = 0; i < 13; i += 3)
    for (auto [dx, dy] : {std::pair{0.0, 0.0}, {0.0, 1910.0}, {-5000.0, 0.0}, {-5000.0, 1910.0}})
      p.drawEllipse(QRectF(trailLeft[i] + dx, trailTop[i] + dy, sizes[i], sizes[i]));
  // Goal lines and mouths, centre line, table-hockey boards.
  p.setPen(QPen(Qt::cyan, 20));
  p.drawLine(QPointF(610, 1440), QPointF(610, 2160));
  p.drawLine(QPointF(7380, 1440), QPointF(7380, 2160));
  p.drawLine(QPointF(3990, 120), QPointF(3990, 3540));
  // The outer rectangle is 7800 + 195 by 3400 + 195 twips.
  p.drawRect(QRectF(0, 0, 7800 + 195, 3400 + 195));
  // Puck rest markers of the face-offs and the net pictures.
  p.setPen(QPen(QColor(255, 120, 0), 14));
  const double pucks[9][2] = {{3900, 1800}, {3240, 1200}, {3240, 3120}, {4560, 1200}, {4560, 3120},
                              {1400, 1090}, {1440, 3000}, {6400, 1090}, {6360, 2880}};
  // Each marker is a 195-twip disc whose top-left corner is the stored point.
  for (const auto& pk : pucks) p.drawEllipse(QRectF(pk[0], pk[1], 195, 195));
  p.drawRect(QRectF(400, 1490, 645, 690));
  p.drawRect(QRectF(6960, 1490, 645, 690));
  // Line-up skaters.
  p.setPen(QPen(QColor(80, 160, 255), 12));
  const double lineUp[6][2] = {{6320, 480}, {6320, 2280}, {1200, 480}, {1200, 2280}, {4080, 1400}, {3420, 1400}};
  for (const auto& s : lineUp) p.drawRect(QRectF(s[0], s[1], 495, 870));
  // Offside crossings.
  p.setPen(QPen(Qt::white, 10, Qt::DashLine));
  p.drawLine(QPointF(3000, 0), QPointF(3000, 3675));
  p.drawLine(QPointF(4995, 0), QPointF(4995, 3675));
  return img;
}

// The rink sheet takes the families of height 245 or 164 and leaves the 18 spot frames to their
// own sheet.
TEST_F(Scenes, ContactSheets) {
  std::vector<Tile> rinks;
  for (const Family& f : families()) {
    if (f.height != 245 && f.height != 164) continue;
    if (f.name == "RinkSPOTSetYLW.ImgSpotsRnk") continue;
    for (const Tile& t : tilesOf(f.name, f.indices, 1.0)) rinks.push_back(t);
  }
  // The swatch ice as the rink shows it, over two of the menu's colours (swatch 6 and "Nite Hockey").
  for (QRgb swatch : {qRgb(204, 241, 255), qRgb(192, 192, 192)}) {
    // The swatch ice is painted over a filled colour with the default source-over mode, so the
    // colour shows wherever the ice is clear.
    QImage over(535, 245, QImage::Format_ARGB32_Premultiplied);
    over.fill(swatch);
    QPainter p(&over);
    p.drawImage(0, 0, picture("RinkArcEnCiel.ImgCHXGlce"));
    p.end();
    rinks.push_back({"ImgCHXGlce over a colour", over, 1.0});
  }
  writeSheet("scenes_rinks.png", "Patinoires et glaces", rinks, 1700);
  writeSheet("scenes_spots.png", "RinkSPOTSetYLW.ImgSpotsRnk (1..18)",
             tilesOf("RinkSPOTSetYLW.ImgSpotsRnk", range(1, 18), 1.0), 1700);
  writeSheet("scenes_poses.png", "FrmPeriod.ImgHRA (x2)", tilesOf("FrmPeriod.ImgHRA", range(0, 62, {30, 52, 55}), 2.0),
             1700);
  // Only pose 30 is skipped here, so the sheet also shows poses 52..55, whose twins are 33 x 58.
  writeSheet("scenes_poses_bw.png", "FrmPeriod.ImgHRABL (x2)", tilesOf("FrmPeriod.ImgHRABL", range(0, 62, {30}), 2.0),
             1700);
  writeSheet("scenes_poses_puck.png", "FrmPeriod.ImgHRAPuck (x2)",
             tilesOf("FrmPeriod.ImgHRAPuck", range(0, 62, {30, 52, 55}), 2.0), 1700);
  // The carried puck in the rims the cards give the rink's markers, yellow and silver, and in the blink's
  // light grey on the black-and-white twin.
  std::vector<Tile> rims;
  const struct {
    forms::Color rim;
    bool grey;
    const char* tag;
  } looks[] = {{forms::colors::Yellow, false, "Yellow"}, {0xC0C0C0, false, "Silver"}, {0xE0E0E0, true, "LightGrey BL"}};
  for (const auto& look : looks)
    for (int n : range(0, 62, {3, 4, 17, 28, 29, 30, 38, 39, 48, 49, 52, 53, 54, 55, 59, 60}))
      rims.push_back({std::to_string(n) + " " + look.tag, image(art::CarryingPose(n, look.grey, look.rim)), 2.0});
  writeSheet("scenes_poses_puck_rims.png", "art::CarryingPose (x2)", rims, 1700);
  writeSheet("scenes_option_icons.png", "HockeyRXForm.ImgNxtOppz (x2)",
             tilesOf("HockeyRXForm.ImgNxtOppz", range(0, 62, {30, 52, 55}), 2.0), 1700);
  writeSheet("scenes_poses_1x.png", "FrmPeriod.ImgHRA (x1)", tilesOf("FrmPeriod.ImgHRA", range(0, 62, {30, 52, 55}), 1.0),
             1100);
  std::vector<int> standBy = range(1, 6);
  for (int i : range(11, 46)) standBy.push_back(i);
  std::vector<Tile> teams = tilesOf("FormPix.ImgStandBy", standBy, 2.0);
  for (const Tile& t : tilesOf("FrmPeriod.ImgBWCteams", range(1, 4), 2.0)) teams.push_back(t);
  writeSheet("scenes_teams.png", "FormPix.ImgStandBy, FrmPeriod.ImgBWCteams (x2)", teams, 1700);
  std::vector<Tile> refs = tilesOf("FormPix.ImgZRef", range(1, 40), 2.0);
  for (const Tile& t : tilesOf("FormPix.ImgRefPix", range(1, 20), 2.0)) refs.push_back(t);
  writeSheet("scenes_referees.png", "FormPix.ImgZRef, FormPix.ImgRefPix (x2)", refs, 1700);
  std::vector<Tile> backdrop = tilesOf("Form3.ImgWplyrs", range(0, 17), 1.0);
  for (const char* n : {"Form3.ImgTrophyWht", "Form3.ImgTrophyAlum", "Form3.ImgStar1", "Form3.ImgStar2",
                        "Form3.ImgStar3", "Form3.ImgStar4", "Form3.ImgStar5", "Form3.ImgStar6", "Form3.ImgStr40"})
    backdrop.push_back({label(n, -1), picture(n), 1.0});
  writeSheet("scenes_backdrop.png", "Form3: joueurs, trophées, étoiles", backdrop, 1700);
  // The x3 debug rink is 1599 pixels wide, so a 1640 page holds it with both 10-pixel pads.
  writeSheet("scenes_rink_debug.png", "Rink with the match's places (x3)", {{"PicBxPUCK", debugRink(), 1.0}}, 1640);
  // Only the first sheet's file is checked. The other sheets are for a person to look at.
  EXPECT_TRUE(fs::exists(reviewDir() / "scenes_rinks.png"));
}

}  // namespace
