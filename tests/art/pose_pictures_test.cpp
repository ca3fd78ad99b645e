// The play poses: every play has a picture of its own, and the nets stand as tall as they should
// beside the skaters.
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

// A net stands about two thirds as tall as a skater standing beside it.
TEST_F(PosePictures, NetsAreTwoThirdsOfASkater) {
  const QRectF skater = art::fig::bounds({art::fig::Role::Skater, art::fig::gameKit(), art::pose::upright()});
  EXPECT_NEAR(art::scene::NetHeight / -skater.top(), 2.0 / 3.0, 0.06);
}

}  // namespace
