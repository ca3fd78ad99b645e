// The play poses: every play has a picture of its own, the nets stand as tall as they should beside the
// skaters, and a play's picture shows its puck and the puck's way only where it carries the puck.
#include <QImage>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "art/catalogue.h"
#include "art/figure_painter.h"
#include "art/play_scene.h"
#include "art/poses.h"
#include "art/skater_poses.h"
#include "art_fixture.h"
#include "art/rink_geometry.h"
#include "forms/types.h"
#include "rink/puck_count.h"
#include "review_sheet.h"

namespace {

struct PosePictures : arttest::QtArt {};

std::vector<int> poseNumbers() {
  std::vector<int> out;
  for (const auto& info : art::poses::colourPoses()) out.push_back(info.number);
  return out;
}

// The part of a picture that is drawn, as a set of pixels.
std::vector<bool> silhouette(const QImage& img, bool mirrored) {
  const QImage m = mirrored ? img.mirrored(true, false) : img;
  std::vector<bool> out(static_cast<size_t>(m.width() * m.height()));
  for (int y = 0; y < m.height(); ++y)
    for (int x = 0; x < m.width(); ++x) out[static_cast<size_t>(y * m.width() + x)] = qAlpha(m.pixel(x, y)) > 128;
  return out;
}

// How much two silhouettes differ: 0 the same, 1 nothing in common.
double difference(const std::vector<bool>& a, const std::vector<bool>& b) {
  int both = 0, either = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    both += a[i] && b[i];
    either += a[i] || b[i];
  }
  return either ? 1.0 - static_cast<double>(both) / either : 0.0;
}

// Every play has its own picture: two poses may only look alike when they are the same play seen from
// the other end (the same tag, mirrored). Poses that differ only by a prop overlap by three quarters
// or more; the plays' own stances keep every other pair under two thirds.
TEST_F(PosePictures, NoTwoPlaysShareAPose) {
  // The pairs the pose list gives one play at each end.
  const std::set<std::pair<int, int>> twins = {
      {1, 2},   {3, 4},   {5, 6},   {7, 8},   {9, 10},  {12, 13}, {15, 16}, {18, 19}, {20, 21}, {24, 25},
      {26, 27}, {32, 33}, {34, 35}, {36, 37}, {38, 39}, {40, 41}, {42, 43}, {44, 45}, {46, 47}, {50, 51},
      {0, 57},  {14, 58}, {23, 56}, {59, 60}, {61, 62}, {53, 54}};
  const std::vector<int> numbers = poseNumbers();
  std::vector<std::vector<bool>> plain, mirrored;
  for (int n : numbers) {
    QImage img = arttest::pictureImage(art::picture("FrmPeriod.ImgHRA", n)).convertToFormat(QImage::Format_ARGB32);
    plain.push_back(silhouette(img, false));
    mirrored.push_back(silhouette(img, true));
  }
  for (size_t i = 0; i < numbers.size(); ++i)
    for (size_t j = i + 1; j < numbers.size(); ++j) {
      if (numbers[i] == 49 || numbers[j] == 49) continue;  // the blank icon
      if (twins.count({numbers[i], numbers[j]})) continue;
      const double d = std::min(difference(plain[i], plain[j]), difference(plain[i], mirrored[j]));
      EXPECT_GT(d, 0.33) << "poses " << numbers[i] << " and " << numbers[j] << " look alike";
    }
}

// Counted from each picture's pixels: the rink's plays, in colour and in black and white, show no puck, nor
// a lone mark of a trail that led to one; carrying the puck they show one, as wide as the rink's, where the
// play has one; so does each row's icon of the Next Options, drawn smaller on its tile.
TEST_F(PosePictures, APlayShowsItsPuckAndTrailOnlyWhereItCarriesThePuck) {
  const double rinkPuck = art::rink::PuckSize / art::rink::TwipsPerPixel;
  struct Family {
    const char* name;
    bool carrying;
    double across;  // the puck's width in the picture's pixels
    bool colour;    // the trail's ink is told apart from the stars and lines in colour only
    int scale;      // counted as drawn at this density: the icon's small puck at twice its own
  };
  // The icon's tile holds the skater at a little over three quarters of the pose's size.
  const double iconScale = (57.0 - 4 * 57.0 / 18) / 57.0;
  const Family families[] = {{"FrmPeriod.ImgHRA", false, rinkPuck, true, 1},
                             {"FrmPeriod.ImgHRABL", false, rinkPuck, false, 1},
                             {"FrmPeriod.ImgHRAPuck", true, rinkPuck, true, 1},
                             {"FrmPeriod.ImgHRABLPuck", true, rinkPuck, false, 1},
                             {"HockeyRXForm.ImgNxtOppz", true, rinkPuck * iconScale, false, 2}};
  for (const Family& family : families)
    for (int n : poseNumbers()) {
      const forms::Picture picture = art::picture(family.name, n);
      if (!picture) continue;  // no black-and-white twin of the scorers waving their sticks
      const forms::Bitmap pixels = rinktest::PixelsOf(picture, family.scale);
      const bool shown = family.carrying && rinktest::PlaysWithThePuck.count(n);
      const auto pucks = rinktest::PucksIn(pixels, {0, 0, 1.0 * pixels.width, 1.0 * pixels.height},
                                           family.across * family.scale);
      EXPECT_EQ(pucks.size(), shown ? 1u : 0u) << family.name << "(" << n << "), " << pucks.size() << " pucks";
      // At the screen's density and at twice it, where a finer trail still leaves its marks.
      if (!shown && family.colour) {
        for (int scale : {1, 2})
          EXPECT_EQ(rinktest::LoneDashes(rinktest::PixelsOf(picture, scale)), 0)
              << family.name << "(" << n << ") at " << scale << "x";
      }
    }
}

// A net stands about two thirds as tall as a skater standing beside it.
TEST_F(PosePictures, NetsAreTwoThirdsOfASkater) {
  const QRectF skater = art::fig::bounds({art::fig::Role::Skater, art::fig::gameKit(), art::pose::upright()});
  EXPECT_NEAR(art::scene::NetHeight / -skater.top(), 2.0 / 3.0, 0.06);
}

}  // namespace
