// The play poses: every play has a picture of its own, the nets stand as tall as they should beside the
// skaters, and a play's picture shows its puck and the puck's way only where it carries the puck, in the rim
// the rink's markers wear, its skater keeping his place and size either way.
#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "art/carrying_poses.h"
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

// The colours of the rink's puck markers: their design rim before the first card, the sides' yellow and
// silver, and the blink's light grey.
const forms::Color DesignRim = forms::rgb(art::rink::PuckRim.red, art::rink::PuckRim.green, art::rink::PuckRim.blue);
constexpr forms::Color Yellow = forms::colors::Yellow, Silver = 0xC0C0C0, LightGrey = 0xE0E0E0;
const double RinkPuck = art::rink::PuckSize / art::rink::TwipsPerPixel;  // the puck's width in a pose's pixels

struct Rgba {
  int r, g, b, a;
};

Rgba at(const forms::Bitmap& b, int x, int y) {
  const std::uint32_t v = b.pixels[static_cast<size_t>(y * b.width + x)];
  const int a = static_cast<int>(v >> 24);
  const auto channel = [a](std::uint32_t c) { return a == 0 ? 0 : static_cast<int>(c & 0xFF) * 255 / a; };
  return {channel(v >> 16), channel(v >> 8), channel(v), a};
}

bool near(const Rgba& c, forms::Color want, int slack) {
  return std::abs(c.r - forms::redOf(want)) <= slack && std::abs(c.g - forms::greenOf(want)) <= slack &&
         std::abs(c.b - forms::blueOf(want)) <= slack;
}

// The figure's height as drawn, from the top of its dark outline (a helmet, or a stick raised over it) to
// its skates; the puck's own dark disc, round `puck`, left out.
int FigureHeight(const forms::Bitmap& b, const std::optional<rinktest::Spot>& puck) {
  int top = b.height, bottom = -1;
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x) {
      const Rgba c = at(b, x, y);
      if (c.a < 200 || c.r > 30 || c.g > 30 || c.b > 30) continue;
      if (puck && std::hypot(x - puck->x, y - puck->y) <= RinkPuck / 2 + 1) continue;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  return bottom - top + 1;
}

// How much of a play's picture without its puck stays as it was in its picture carrying it, away from the
// puck: the puck and its trail lie over a few of its pixels; a skater moved or scaled changes most of them.
double Kept(const forms::Bitmap& without, const forms::Bitmap& carrying, const std::optional<rinktest::Spot>& puck) {
  int drawn = 0, kept = 0;
  for (int y = 0; y < without.height; ++y)
    for (int x = 0; x < without.width; ++x) {
      if (puck && std::hypot(x - puck->x, y - puck->y) <= RinkPuck / 2 + 1) continue;
      const std::uint32_t a = without.pixels[static_cast<size_t>(y * without.width + x)];
      const std::uint32_t b = carrying.pixels[static_cast<size_t>(y * carrying.width + x)];
      if ((a >> 24) < 128) continue;
      ++drawn;
      bool same = true;
      for (int shift : {0, 8, 16, 24}) same &= std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) <= 24;
      kept += same;
    }
  return drawn ? static_cast<double>(kept) / drawn : 1.0;
}

// Whether `c` is `ink` laid over an icon's tile of ice at a share from `least` to `most`: a rink line
// fades away from the viewer.
bool Laid(const Rgba& c, forms::Color ink, double least, double most) {
  constexpr int ice[3] = {226, 236, 248};
  const int mark[3] = {forms::redOf(ink), forms::greenOf(ink), forms::blueOf(ink)}, seen[3] = {c.r, c.g, c.b};
  double along = 0, length = 0;
  for (int i = 0; i < 3; ++i) {
    along += (seen[i] - ice[i]) * (mark[i] - ice[i]);
    length += (mark[i] - ice[i]) * (mark[i] - ice[i]);
  }
  const double share = along / length;
  bool on = share >= least && share <= most;
  for (int i = 0; i < 3; ++i) on &= std::abs(seen[i] - (ice[i] + share * (mark[i] - ice[i]))) <= 12;
  return on;
}

// The pixels of the largest patch of touching pixels (diagonals too) that `in` holds.
template <typename In>
int LargestPatch(const forms::Bitmap& b, In&& in) {
  std::vector<char> seen(b.pixels.size(), 0);
  const auto holds = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < b.width && y < b.height && !seen[static_cast<size_t>(y * b.width + x)] &&
           at(b, x, y).a >= 200 && in(at(b, x, y));
  };
  int largest = 0;
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x) {
      if (!holds(x, y)) continue;
      std::vector<std::pair<int, int>> open{{x, y}};
      seen[static_cast<size_t>(y * b.width + x)] = 1;
      int size = 0;
      while (!open.empty()) {
        const auto [px, py] = open.back();
        open.pop_back();
        ++size;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            if (holds(px + dx, py + dy)) {
              seen[static_cast<size_t>((py + dy) * b.width + px + dx)] = 1;
              open.push_back({px + dx, py + dy});
            }
      }
      largest = std::max(largest, size);
    }
  return largest;
}

// The side of the largest square of a puck's own black in a picture, blacker than a boot or a blade.
int WidestBlack(const forms::Bitmap& b) {
  std::vector<int> side(static_cast<size_t>((b.width + 1) * (b.height + 1)), 0);
  const auto cell = [&](int x, int y) -> int& { return side[static_cast<size_t>((y + 1) * (b.width + 1) + x + 1)]; };
  int widest = 0;
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x) {
      const Rgba c = at(b, x, y);
      if (c.a < 250 || std::max({c.r, c.g, c.b}) > 26) continue;
      cell(x, y) = 1 + std::min({cell(x - 1, y), cell(x, y - 1), cell(x - 1, y - 1)});
      widest = std::max(widest, cell(x, y));
    }
  return widest;
}

// The figures' heights as the colour pictures without the puck drew them before the rink's own puck came
// into the pictures: both pictures of a play keep them.
constexpr std::array<std::pair<int, int>, 59> HeightBefore{{
    {0, 48},  {1, 36},  {2, 36},  {3, 54},  {4, 54},  {5, 48},  {6, 48},  {7, 53},  {8, 53},  {9, 36},
    {10, 36}, {11, 40}, {12, 53}, {13, 53}, {14, 52}, {15, 34}, {16, 34}, {17, 38}, {18, 49}, {19, 49},
    {20, 50}, {21, 50}, {22, 47}, {23, 43}, {24, 45}, {25, 45}, {26, 39}, {27, 39}, {28, 48}, {29, 47},
    {31, 39}, {32, 33}, {33, 33}, {34, 40}, {35, 40}, {36, 53}, {37, 53}, {38, 50}, {39, 54}, {40, 52},
    {41, 52}, {42, 48}, {43, 48}, {44, 33}, {45, 33}, {46, 37}, {47, 37}, {48, 32}, {50, 55}, {51, 55},
    {53, 53}, {54, 53}, {56, 43}, {57, 48}, {58, 51}, {59, 48}, {60, 47}, {61, 43}, {62, 43},
}};

// Every play picture, in colour and in black and white, without its puck and carrying it in each rim the
// rink's markers wear, counted from its drawn pixels: one puck exactly where the play has one, wearing the
// rim asked; the black-and-white twin grey everywhere but its puck, which keeps the rink's ink; the skater
// where and as large as the picture without the puck has him, and as large as he was before the rink's
// puck came into the pictures; no lone dash of a trail at the screen's density or at twice it.
TEST_F(PosePictures, EveryPictureWithAndWithoutItsPuck) {
  const struct Version {
    const char* name;
    bool grey, carrying;
    forms::Color rim;
  } versions[] = {
      {"colour", false, false, DesignRim},          {"black and white", true, false, DesignRim},
      {"colour, carrying", false, true, DesignRim}, {"black and white, carrying", true, true, DesignRim},
      {"colour, yellow rim", false, true, Yellow},  {"colour, silver rim", false, true, Silver},
      {"black and white, yellow rim", true, true, Yellow}, {"black and white, light grey rim", true, true, LightGrey},
  };
  for (const auto& [n, height] : HeightBefore) {
    const forms::Picture colour = art::picture("FrmPeriod.ImgHRA", n);
    // 53 and 54 of the black-and-white list are the line-up's skaters: the scorers have no twin.
    const forms::Picture grey = n == 53 || n == 54 ? nullptr : art::picture("FrmPeriod.ImgHRABL", n);
    ASSERT_TRUE(colour) << n;
    for (const Version& v : versions) {
      const std::string what = std::to_string(n) + ", " + v.name;
      const forms::Picture without = v.grey ? grey : colour;
      const forms::Picture picture = v.carrying ? art::CarryingPose(n, v.grey, v.rim) : without;
      EXPECT_EQ(!picture, v.grey && (n == 53 || n == 54)) << what;
      if (!picture) continue;
      const forms::Bitmap& pixels = picture->at(1);
      const auto pucks = rinktest::PucksIn(pixels, {0, 0, 1.0 * pixels.width, 1.0 * pixels.height}, RinkPuck);
      EXPECT_EQ(pucks.size(), v.carrying && rinktest::PlaysWithThePuck.count(n) ? 1u : 0u) << what;
      std::optional<rinktest::Spot> puck;
      if (pucks.size() == 1) puck = pucks.front();
      if (puck) {
        // Its rim a pixel wide, counted at twice the density where it lies pure.
        const forms::Bitmap& fine = picture->at(2);
        int rim = 0;
        for (int y = 2 * puck->y - 16; y <= 2 * puck->y + 16; ++y)
          for (int x = 2 * puck->x - 16; x <= 2 * puck->x + 16; ++x)
            rim += x >= 0 && y >= 0 && x < fine.width && y < fine.height && at(fine, x, y).a >= 200 &&
                   near(at(fine, x, y), v.rim, 16);
        EXPECT_GE(rim, 30) << what << ": " << rim << " pixels of the rim asked";
      }
      if (v.grey) {
        int coloured = 0;
        for (int y = 0; y < pixels.height; ++y)
          for (int x = 0; x < pixels.width; ++x) {
            const Rgba c = at(pixels, x, y);
            if (c.a == 0 || (puck && std::hypot(x - puck->x, y - puck->y) <= RinkPuck / 2 + 1.5)) continue;
            coloured += std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 2;
          }
        EXPECT_EQ(coloured, 0) << what << ": pixels in colour away from the puck";
      }
      if (v.carrying) {
        const double kept = Kept(without->at(1), pixels, puck);
        EXPECT_GE(kept, 0.8) << what << ": the skater moved or changed size";
      } else if (!v.grey) {
        EXPECT_NEAR(FigureHeight(pixels, puck), height, 1) << what;
      }
      EXPECT_EQ(rinktest::LoneDashes(pixels, 1), 0) << what << " at 1x";
      EXPECT_EQ(rinktest::LoneDashes(picture->at(2), 2), 0) << what << " at 2x";
    }
  }
}

// The marks that tell a play without the puck's way: the stray pass's red wobbly arrow in every picture
// and in its Next Options icon; the post's dashed trail where the puck springs off it, carrying it, and
// gone with the puck where a marker shows it, its net and spark staying. An icon is a picture of its play,
// not of the rink: the marks that tell it show whole beside its puck at the screen's density and at twice
// it, the offside's red cross, the icing's red line, the pass's dashed arrow ahead of the puck, the two-line
// pass's blue line, the slap's spark at the blade; and its puck is the small one seen from the side, about
// 5 px by 3 at the rink's scale, never the rink's wide disc, whose black would hold a square a third as
// wide as the disc.
TEST_F(PosePictures, ThePlaysKeepTheirMarksAndTheIconsTheirPucks) {
  const auto count = [](const forms::Bitmap& b, auto&& in) {
    int n = 0;
    for (int y = 0; y < b.height; ++y)
      for (int x = 0; x < b.width; ++x) n += at(b, x, y).a >= 200 && in(at(b, x, y));
    return n;
  };
  const auto wobble = [](const Rgba& c) { return near(c, forms::rgb(214, 40, 40), 6); };
  const auto trail = [](const Rgba& c) { return near(c, forms::rgb(70, 80, 100), 6); };
  const auto spark = [](const Rgba& c) { return near(c, forms::rgb(255, 214, 60), 30); };
  const auto post = [](const Rgba& c) { return near(c, forms::rgb(222, 34, 44), 30); };
  // An icon's mark, in its own ink: the fewest pixels that show it at 1x and at 2x, about half of it drawn
  // whole, in one patch, or over the whole icon for the dashes of an arrow.
  const struct Mark {
    const char* what;
    bool (*ink)(const Rgba&);
    bool dashed;
    int least1x, least2x;
  } cross{"the offside's red cross", [](const Rgba& c) { return near(c, forms::rgb(214, 30, 36), 30); }, false, 8, 40},
      redLine{"the icing's red line", [](const Rgba& c) { return Laid(c, forms::rgb(200, 32, 44), 0.45, 1); }, false, 5, 25},
      blueLine{"the blue line", [](const Rgba& c) { return Laid(c, forms::rgb(30, 84, 180), 0.45, 0.85); }, false, 3, 20},
      arrow{"the pass's arrow", [](const Rgba& c) { return near(c, forms::rgb(40, 52, 78), 12); }, true, 7, 25},
      slapSpark{"the spark at the blade", [](const Rgba& c) { return near(c, forms::rgb(134, 131, 105), 20); }, false, 3, 20};
  // The wobble and the post counted at twice the density, where their inks lie pure: the post's red is
  // close to the wobble's.
  const struct {
    const char* name;
    int number;
    bool wobble;
    bool trail;  // the dashed trail off the post, and the post's net and spark
    const Mark* mark = nullptr;
  } rows[] = {
      {"FrmPeriod.ImgHRA", 17, true, false},       {"FrmPeriod.ImgHRAPuck", 17, true, false},
      {"HockeyRXForm.ImgNxtOppz", 17, true, false}, {"FrmPeriod.ImgHRA", 12, false, false},
      {"FrmPeriod.ImgHRA", 13, false, false},      {"FrmPeriod.ImgHRAPuck", 12, false, true},
      {"FrmPeriod.ImgHRAPuck", 13, false, true},   {"HockeyRXForm.ImgNxtOppz", 12, false, true},
      {"HockeyRXForm.ImgNxtOppz", 13, false, true},
      {"HockeyRXForm.ImgNxtOppz", 22, false, false, &cross},
      {"HockeyRXForm.ImgNxtOppz", 14, false, false, &redLine},
      {"HockeyRXForm.ImgNxtOppz", 58, false, false, &redLine},
      {"HockeyRXForm.ImgNxtOppz", 26, false, false, &arrow},
      {"HockeyRXForm.ImgNxtOppz", 27, false, false, &arrow},
      {"HockeyRXForm.ImgNxtOppz", 42, false, false, &blueLine},
      {"HockeyRXForm.ImgNxtOppz", 43, false, false, &blueLine},
      {"HockeyRXForm.ImgNxtOppz", 61, false, false, &slapSpark},
      {"HockeyRXForm.ImgNxtOppz", 62, false, false, &slapSpark},
  };
  for (const auto& row : rows) {
    const std::string what = std::string(row.name) + "(" + std::to_string(row.number) + ")";
    if (const Mark* mark = row.mark) {
      for (int scale : {1, 2}) {
        const forms::Bitmap& pixels = art::picture(row.name, row.number)->at(scale);
        const int seen = mark->dashed ? count(pixels, mark->ink) : LargestPatch(pixels, mark->ink);
        EXPECT_GE(seen, scale == 1 ? mark->least1x : mark->least2x) << what << " at " << scale << "x: " << mark->what;
      }
      continue;
    }
    const forms::Bitmap& pixels = art::picture(row.name, row.number)->at(2);
    if (row.wobble) {
      EXPECT_GE(count(pixels, wobble), 40) << what << ": the stray pass's arrow";
    }
    if (row.trail) {
      EXPECT_GE(count(pixels, trail), 25) << what << ": the trail off the post";
    } else {
      EXPECT_EQ(count(pixels, trail), 0) << what << ": a trail with no puck";
    }
    if (row.number != 17) {
      EXPECT_GE(count(pixels, spark), 15) << what << ": the spark at the post";
      EXPECT_GE(count(pixels, post), 100) << what << ": the post";
    }
  }
  // The icon's tile holds the skater at a little over three quarters of the pose's size.
  const double iconScale = (57.0 - 4 * 57.0 / 18) / 57.0;
  for (int n : poseNumbers())
    for (int scale : {1, 2}) {
      const int widest = WidestBlack(art::picture("HockeyRXForm.ImgNxtOppz", n)->at(scale));
      EXPECT_LT(widest, RinkPuck * iconScale * scale / 3) << "HockeyRXForm.ImgNxtOppz(" << n << ") at " << scale << "x";
    }
}

// A net stands about two thirds as tall as a skater standing beside it.
TEST_F(PosePictures, NetsAreTwoThirdsOfASkater) {
  const QRectF skater = art::fig::bounds({art::fig::Role::Skater, art::fig::gameKit(), art::pose::upright()});
  EXPECT_NEAR(art::scene::NetHeight / -skater.top(), 2.0 / 3.0, 0.06);
}

}  // namespace
