// The pucks a player reads in a picture (how, in puck_count.h).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "art/rink_geometry.h"
#include "rink/puck_count.h"

namespace rinktest {

namespace {

constexpr double Pi = 3.14159265358979;

double distance(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

// A puck's ink is near black beside the picture's white: a skater's gloves, pants or skates are a shade
// lighter. In a black-and-white picture every dark part of a skater is as black as a puck in colour: there
// the puck is the blackest black.
constexpr double InkShare = 0.085, GreyInkShare = 0.025;
// And of no colour to speak of, from its darkest channel to its lightest: a navy banner's is no puck's.
constexpr std::uint32_t NeutralInk = 12;
// The ice's light, or a rim's, beside the picture's white: a skater's sock or blade is lighter than his
// boot, but far from it.
constexpr double IceLight = 0.6;
// The widest light rim a puck wears, in pixels at the rink's scale: a puck lying over another covers it to
// its rim's outer edge.
constexpr double RimAcross = 3;

// What the count reads of a picture: the light of each pixel of the area as the eye takes it, 0 black to
// 255 white, a see-through pixel showing the ice under it. Past the area nothing is read, nor under what
// covers it: a marker stops at the rink's edge, and the board beyond it is no ice, nor a card shown over it.
class Sight {
 public:
  static constexpr float Unseen = -1;

  Sight(const forms::Bitmap& picture, const forms::RectF& area, const std::vector<forms::RectF>& covers)
      : left_(std::max(0, static_cast<int>(std::ceil(area.x - 0.5)))),
        top_(std::max(0, static_cast<int>(std::ceil(area.y - 0.5)))),
        right_(std::max(left_, std::min(picture.width, static_cast<int>(std::ceil(area.x + area.width - 0.5))))),
        bottom_(std::max(top_, std::min(picture.height, static_cast<int>(std::ceil(area.y + area.height - 0.5))))) {
    const int w = right_ - left_, h = bottom_ - top_;
    light_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    grey_.resize(light_.size());
    neutral_.resize(light_.size());
    // Premultiplied: what is not covered shows the ice, whose light is this.
    constexpr float Ice = 0.299f * 236 + 0.587f * 242 + 0.114f * 247;
    std::array<long, 256> lights{};
    for (int y = 0; y < h; ++y) {
      const std::uint32_t* from = picture.pixels.data() + static_cast<std::ptrdiff_t>(top_ + y) * picture.width + left_;
      const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
      for (int x = 0; x < w; ++x) {
        const std::uint32_t p = from[x], a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        const float light = 0.299f * static_cast<float>(r) + 0.587f * static_cast<float>(g) + 0.114f * static_cast<float>(b) +
                            static_cast<float>(255 - a) / 255.0f * Ice;
        light_[row + static_cast<std::size_t>(x)] = light;
        grey_[row + static_cast<std::size_t>(x)] = a == 0xFF && r == g && g == b;
        neutral_[row + static_cast<std::size_t>(x)] = std::max({r, g, b}) - std::min({r, g, b}) <= NeutralInk;
        ++lights[static_cast<std::size_t>(std::clamp(static_cast<int>(light), 0, 255))];
      }
    }
    for (const forms::RectF& cover : covers)
      for (int y = std::max(top_, static_cast<int>(std::ceil(cover.y - 0.5))); y < bottom_ && y + 0.5 < cover.y + cover.height; ++y)
        for (int x = std::max(left_, static_cast<int>(std::ceil(cover.x - 0.5))); x < right_ && x + 0.5 < cover.x + cover.width; ++x) {
          float& light = light_[index(x, y)];
          if (light < 0) continue;
          --lights[static_cast<std::size_t>(std::clamp(static_cast<int>(light), 0, 255))];
          light = Unseen;
        }
    // The white of the read part, a few specks aside.
    long read = 0;
    for (const long n : lights) read += n;
    const long whiteFrom = read * 98 / 100;
    long below = 0;
    for (std::size_t v = 0; v < lights.size() && below <= whiteFrom; ++v) {
      below += lights[v];
      white_ = static_cast<float>(v);
    }
  }

  // Reads nothing within `r` of (x, y) any more: a puck found there lies over what is under it.
  void hide(double x, double y, double r) {
    for (int py = std::max(top_, static_cast<int>(std::floor(y - r))); py < bottom_ && py <= y + r; ++py)
      for (int px = std::max(left_, static_cast<int>(std::floor(x - r))); px < right_ && px <= x + r; ++px)
        if (distance(px + 0.5 - x, py + 0.5 - y) <= r) light_[index(px, py)] = Unseen;
  }

  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return right_ - left_; }
  int height() const { return bottom_ - top_; }
  float white() const { return white_; }
  bool seen(int x, int y) const { return x >= left_ && y >= top_ && x < right_ && y < bottom_ && light_[index(x, y)] >= 0; }
  float at(int x, int y) const { return seen(x, y) ? light_[index(x, y)] : Unseen; }
  // Drawn in plain grey: a black-and-white picture's.
  bool grey(int x, int y) const { return seen(x, y) && grey_[index(x, y)]; }
  bool neutral(int x, int y) const { return seen(x, y) && neutral_[index(x, y)]; }
  // Between pixel middles, blended as the eye blends them; unseen where any of the four is.
  float between(double x, double y) const {
    const double fx = x - 0.5 - left_, fy = y - 0.5 - top_;
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy)), w = width();
    if (x0 < 0 || y0 < 0 || x0 + 1 >= w || y0 + 1 >= height()) return Unseen;
    const float* row = light_.data() + static_cast<std::ptrdiff_t>(y0) * w + x0;
    if (std::min({row[0], row[1], row[w], row[w + 1]}) < 0) return Unseen;
    const auto tx = static_cast<float>(fx - x0), ty = static_cast<float>(fy - y0);
    return (row[0] * (1 - tx) + row[1] * tx) * (1 - ty) + (row[w] * (1 - tx) + row[w + 1] * tx) * ty;
  }

 private:
  std::size_t index(int x, int y) const { return static_cast<std::size_t>((y - top_) * width() + (x - left_)); }

  int left_, top_, right_, bottom_;
  std::vector<float> light_;
  std::vector<char> grey_, neutral_;
  float white_ = 255;
};

// How deep each marked pixel lies in its mark: its distance to the nearest unmarked pixel in thirds of a
// pixel (a 3-4 chamfer, two passes), 0 on unmarked ones; past the read part counts as unmarked.
std::vector<int> depths(const std::vector<char>& marked, int w, int h) {
  constexpr int Side = 3, Corner = 4;
  std::vector<int> d(marked.size());
  const auto at = [&](int x, int y) { return x < 0 || y < 0 || x >= w || y >= h ? 0 : d[static_cast<std::size_t>(y * w + x)]; };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (marked[static_cast<std::size_t>(y * w + x)])
        d[static_cast<std::size_t>(y * w + x)] =
            std::min({at(x - 1, y) + Side, at(x, y - 1) + Side, at(x - 1, y - 1) + Corner, at(x + 1, y - 1) + Corner});
  for (int y = h - 1; y >= 0; --y)
    for (int x = w - 1; x >= 0; --x) {
      int& here = d[static_cast<std::size_t>(y * w + x)];
      if (here == 0) continue;
      here = std::min({here, at(x + 1, y) + Side, at(x, y + 1) + Side, at(x + 1, y + 1) + Corner, at(x - 1, y + 1) + Corner});
    }
  return d;
}

// The sizes a puck reads at, in the picture's pixels, as the radius of its dark disc: from the older
// pictures' side-view puck (5 px by 3 at the rink's scale, its dark middle a few pixels) and the markers'
// smallest frames to half again the rink's puck.
struct Sizes {
  explicit Sizes(double across) : scale(across / (art::rink::PuckSize / art::rink::TwipsPerPixel)) {}
  double scale;  // 1 at the rink's scale
  double smallest = 0.6 * scale, largest = 10.5 * scale;
  // Below `tiny` a puck reads only whole and alone on the open ice, below `small` whole or touching a stick,
  // never partly covered: a blade's end, a skate's heel or a helmet's crown is as big.
  double tiny = 3 * scale, small = 3.8 * scale;
};

// The looks out from a point inside a mark: 24 ways round the compass.
constexpr int Rays = 24;
struct Way {
  double x, y;
};
const std::array<Way, Rays>& ways() {
  static const std::array<Way, Rays> all = [] {
    std::array<Way, Rays> out{};
    for (std::size_t k = 0; k < out.size(); ++k)
      out[k] = {std::cos(2 * Pi * static_cast<double>(k) / Rays), std::sin(2 * Pi * static_cast<double>(k) / Rays)};
    return out;
  }();
  return all;
}

// The inks a look tells apart, from the darkest of the mark it starts in.
struct Inks {
  explicit Inks(double ink) : dark(ink + std::max(14.0, 0.6 * ink)), clear(std::max(2.2 * ink + 8, ink + 22.0)) {}
  double dark;   // the mark's own ink, up to this light
  double clear;  // clearly lighter from this light on
};

// How a look from inside a mark ends.
enum class Reach {
  Edge,     // at a clear edge: lighter ground, a rim, or something light lying over the mark
  Joined,   // still dark past a puck's width: the mark goes on into something else dark
  Between,  // in a half-dark ink that is neither the mark's nor clearly lighter: a sleeve, dimmed ice
  Unseen,   // at the end of what is read
};

struct Look {
  Reach reach = Reach::Joined;
  double x = 0, y = 0;  // where the edge is
  double beyond = 0;    // the lightest just past it
  double open = 0;      // how far past it the light goes on, three pixels at the most
};
using Looks = std::array<Look, Rays>;

Looks lookAround(const Sight& sight, double sx, double sy, const Inks& inks, const Sizes& sizes) {
  const double middle = (inks.dark + inks.clear) / 2;
  Looks looks{};
  for (std::size_t k = 0; k < looks.size(); ++k) {
    const Way& way = ways()[k];
    Look& look = looks[k];
    double last = sight.between(sx, sy);
    double lightFrom = -1;  // where the ink gave way, while it has not come back
    for (double t = 0.5; t <= sizes.largest + 3; t += 0.5) {
      const double v = sight.between(sx + way.x * t, sy + way.y * t);
      if (v < 0) {
        look.reach = Reach::Unseen;
        break;
      }
      if (v >= inks.clear) {
        // Where the light passes half-way, between this step and the one before.
        double at = t - 0.5;
        if (last < middle) at = t - 0.5 * (v - middle) / (v - last);
        double beyond = v, open = 0;
        for (double past = t + 0.5; past <= t + 3 * sizes.scale + 0.01; past += 0.5) {
          const double p = sight.between(sx + way.x * past, sy + way.y * past);
          if (p >= 0 && p < inks.clear) break;
          open = past - t;
          if (past <= t + 1.5 * sizes.scale + 0.01) beyond = std::max(beyond, p);
        }
        look = {Reach::Edge, sx + way.x * at, sy + way.y * at, beyond, open};
        break;
      }
      if (v <= inks.dark) lightFrom = -1;
      else if (lightFrom < 0) lightFrom = t;
      else if (t - lightFrom > 2 * sizes.scale) {
        look.reach = Reach::Between;
        break;
      }
      last = v;
    }
  }
  return looks;
}

struct Circle {
  double x = 0, y = 0, r = 0;
};

// The circle nearest to some edges (the algebraic fit: x² + y² + Dx + Ey + F = 0 by least squares).
std::optional<Circle> fitCircle(const std::vector<const Look*>& edges) {
  if (edges.size() < 3) return std::nullopt;
  const auto n = static_cast<double>(edges.size());
  double mx = 0, my = 0;
  for (const Look* e : edges) mx += e->x, my += e->y;
  mx /= n, my /= n;
  double suu = 0, svv = 0, suv = 0, suuu = 0, svvv = 0, suvv = 0, svuu = 0;
  for (const Look* e : edges) {
    const double u = e->x - mx, v = e->y - my;
    suu += u * u, svv += v * v, suv += u * v;
    suuu += u * u * u, svvv += v * v * v, suvv += u * v * v, svuu += v * u * u;
  }
  const double det = suu * svv - suv * suv;
  if (std::abs(det) < 1e-9) return std::nullopt;
  const double bu = (suuu + suvv) / 2, bv = (svvv + svuu) / 2;
  const double uc = (bu * svv - bv * suv) / det, vc = (bv * suu - bu * suv) / det;
  return Circle{mx + uc, my + vc, std::sqrt(uc * uc + vc * vc + (suu + svv) / n)};
}

// An edge on the circle, with light past it. A dot of a few pixels reads as round though a pixel longer one
// way than the other.
bool onCircle(const Circle& c, const Look& e, const Sizes& sizes) {
  const double slack = c.r < sizes.tiny ? 0.9 * sizes.scale : std::max(0.5 * sizes.scale, 0.06 * c.r);
  return e.reach == Reach::Edge && e.open >= sizes.scale - 0.01 && std::abs(distance(e.x - c.x, e.y - c.y) - c.r) <= slack;
}

// The mark goes on past the circle that way: a look that ends well outside it, or never.
bool pastCircle(const Circle& c, const Look& e, const Sizes& sizes) {
  if (e.reach == Reach::Joined) return true;
  return e.reach == Reach::Edge && distance(e.x - c.x, e.y - c.y) > c.r + std::max(0.9 * sizes.scale, 0.12 * c.r);
}

// The circle the edges follow best: fitted to each run of edges half the way round, then to the edges on the
// best of them; the best holds the most edges and the fewest ways where the mark goes on past it (the
// narrower part of a mark holds more edges on a smaller circle, none of them round).
std::optional<Circle> circleOf(const Looks& looks, int need, const Sizes& sizes) {
  std::optional<Circle> best;
  int bestScore = 0;
  for (int start = 0; start < Rays; start += 2) {
    std::vector<const Look*> run;
    for (int k = start; k < start + need; ++k) {
      const Look& look = looks[static_cast<std::size_t>(k % Rays)];
      if (look.reach == Reach::Edge) run.push_back(&look);
    }
    if (static_cast<int>(run.size()) < need - 2) continue;
    const std::optional<Circle> c = fitCircle(run);
    if (!c) continue;
    int score = 0;
    for (const Look& e : looks) score += onCircle(*c, e, sizes) ? 1 : pastCircle(*c, e, sizes) ? -1 : 0;
    if (!best || score > bestScore) best = c, bestScore = score;
  }
  if (!best) return std::nullopt;
  std::vector<const Look*> on;
  for (const Look& e : looks)
    if (onCircle(*best, e, sizes)) on.push_back(&e);
  return fitCircle(on);
}

// The ways round a circle that show its edge, and the ones that do not.
struct Round {
  int on = 0;       // ways on the circle
  int longest = 0;  // the longest run of ways off it
  int runEnd = 0;   // the way that run ends at
  int joined = 0, unseen = 0;
  int off() const { return Rays - on; }
};
Round roundOf(const Circle& c, const Looks& looks, const Sizes& sizes) {
  Round round;
  for (int k = 0, run = 0; k < 2 * Rays; ++k) {
    const Look& look = looks[static_cast<std::size_t>(k % Rays)];
    const bool on = onCircle(c, look, sizes);
    if (k < Rays) round.on += on, round.joined += look.reach == Reach::Joined, round.unseen += look.reach == Reach::Unseen;
    run = on ? 0 : std::min(run + 1, Rays);
    if (run > round.longest) round.longest = run, round.runEnd = k % Rays;
  }
  return round;
}

// A small puck's edge meets the ice's own light, or its light rim's, all round where it shows (a stick it
// touches goes on past it): a boot of a puck's size meets its sock over it and its blade's holder under
// it, a glove its sleeve, lighter than the boot but far from the ice.
bool meetsTheIce(const Sight& sight, const Circle& c, const Looks& looks, const Sizes& sizes) {
  return std::none_of(looks.begin(), looks.end(), [&](const Look& e) {
    return onCircle(c, e, sizes) && e.beyond < IceLight * sight.white();
  });
}

// A puck too small to show its roundness stands alone on the open ice: light all round it for three
// pixels, the ice's own light for most of a pixel further. Touching a skater it would read as a part of
// him, and on him as a whistle or a button.
bool standsAlone(const Sight& sight, const Circle& c, const Inks& inks, const Sizes& sizes) {
  const double to = c.r + 4.5 * sizes.scale;
  int ring = 0, ice = 0;
  for (int y = static_cast<int>(std::floor(c.y - to)); y <= static_cast<int>(std::ceil(c.y + to)); ++y)
    for (int x = static_cast<int>(std::floor(c.x - to)); x <= static_cast<int>(std::ceil(c.x + to)); ++x) {
      const double d = distance(x + 0.5 - c.x, y + 0.5 - c.y);
      const float v = sight.at(x, y);
      if (v < 0 || d < c.r + sizes.scale || d > to) continue;
      if (d <= c.r + 3.5 * sizes.scale && v < inks.clear) return false;
      if (d < c.r + 1.5 * sizes.scale) continue;
      ++ring;
      ice += v >= 0.7 * sight.white();
    }
  return ice * 4 >= ring * 3;
}

// The ink inside the circle, solid but where a cover comes in (the run of ways off the circle, and a little
// round): a shine or a hole tells a helmet or a ring. Its light (the middle one, or the darkest where the
// puck is too small for an inside of its own), and whether it is all plain grey; none where it is not solid.
// The pixels its middle lies in or between are inside however small it is: the smallest speck, its middle
// where four pixels meet, holds no pixel's middle within the inner part of its circle.
struct Fill {
  double light = 0;
  bool grey = true;
};
std::optional<Fill> solidInside(const Sight& sight, const Circle& c, const Round& round, const Inks& inks) {
  const double coverFrom = 2 * Pi * (round.runEnd - round.longest + 0.5) / Rays, cover = 2 * Pi * round.longest / Rays;
  const double margin = Pi / 9, to = 0.8 * c.r, reach = std::max(to, 0.5);
  std::vector<float> inside;
  Fill fill;
  for (int y = static_cast<int>(std::floor(c.y - reach)); y <= static_cast<int>(std::ceil(c.y + reach)); ++y)
    for (int x = static_cast<int>(std::floor(c.x - reach)); x <= static_cast<int>(std::ceil(c.x + reach)); ++x) {
      const double dx = x + 0.5 - c.x, dy = y + 0.5 - c.y;
      const bool underTheMiddle = std::abs(dx) <= 0.5 && std::abs(dy) <= 0.5;
      if (dx * dx + dy * dy > to * to && !underTheMiddle) continue;
      double from = std::remainder(std::atan2(dy, dx) - coverFrom, 2 * Pi);
      if (from < 0) from += 2 * Pi;
      if (round.longest > 0 && (from < cover + margin || from > 2 * Pi - margin) && dx * dx + dy * dy > 1) continue;
      const float v = sight.at(x, y);
      if (v < 0) continue;
      if (v >= inks.clear) return std::nullopt;
      inside.push_back(v);
      fill.grey = fill.grey && sight.grey(x, y);
    }
  if (inside.empty()) return std::nullopt;
  std::sort(inside.begin(), inside.end());
  fill.light = inside.size() < 9 ? inside.front() : inside[inside.size() / 2];
  return fill;
}

// Near black beside the picture's white, on lighter ground past its edge.
bool puckInk(const Circle& c, const Looks& looks, const Fill& fill, const Sight& sight, const Sizes& sizes) {
  std::vector<double> beyond;
  for (const Look& e : looks)
    if (onCircle(c, e, sizes)) beyond.push_back(e.beyond);
  std::sort(beyond.begin(), beyond.end());
  const double ground = beyond[beyond.size() / 2];
  return fill.light <= (fill.grey ? GreyInkShare : InkShare) * sight.white() && ground >= 3.5 * fill.light + 10;
}

// Whether the mark is no bigger than a puck, nor drawn as a skater's parts are.
bool noMoreThanAPuck(const Sight& sight, const Circle& c, const Looks& looks, double fill, const Inks& inks,
                     const Sizes& sizes) {
  // A puck is no darker at its edge than inside it; a skater's pants or boots have a darker outline.
  double edgeInk = 255;
  // What lies over a puck is something else, in another ink; where its own ink goes on past its edge the
  // mark is bigger than a puck: trousers, a skater's pants, a blade in its shadow.
  int goesOn = 0;
  // And what lies over it in a light ink is thin, a blade's steel or another puck's rim, its ink showing on
  // past it: where the light holds out to its edge, the mark is another shape, a boot over its steel or a
  // helmet over a face.
  int flat = 0;
  for (std::size_t k = 0; k < looks.size(); ++k) {
    const Look& look = looks[k];
    const Way& way = ways()[k];
    const auto lightAt = [&](double t) { return sight.between(c.x + way.x * t, c.y + way.y * t); };
    if (onCircle(c, look, sizes)) {
      for (double t = std::max(0.5, c.r - 1.5 * sizes.scale); t <= c.r + 0.51 * sizes.scale; t += 0.5)
        if (const double v = lightAt(t); v >= 0) edgeInk = std::min(edgeInk, v);
      continue;
    }
    std::vector<double> past;
    for (double t = 0; t <= c.r + 3.5 * sizes.scale; t += 0.5) {
      const double v = lightAt(t);
      if (v < 0 || v > inks.dark) break;
      if (t >= c.r + sizes.scale) past.push_back(v);
    }
    if (past.size() >= 3) {
      std::sort(past.begin(), past.end());
      goesOn += std::abs(past[past.size() / 2] - fill) <= std::max(3.0, 0.25 * fill);
    }
    const double edge = distance(look.x - c.x, look.y - c.y);
    if (look.reach != Reach::Edge || edge >= c.r) continue;
    // A light rim's blend with the ink round it makes it look thicker than it is: its far side may fall a
    // pixel past the circle.
    bool inkAgain = false;
    for (double t = edge + 0.5; t <= c.r + sizes.scale && !inkAgain; t += 0.5)
      inkAgain = lightAt(t) >= 0 && lightAt(t) <= inks.dark;
    flat += !inkAgain;
  }
  return edgeInk >= fill - std::max(3.0, 0.2 * fill) && goesOn <= 2 && flat <= 2;
}

// Looks out from (sx, sy), the middle of a near-black mark, and reads whether the mark is a puck: the circle
// its edge follows, or nothing.
std::optional<Circle> puckFrom(const Sight& sight, double sx, double sy, const Sizes& sizes) {
  const int px = static_cast<int>(sx), py = static_cast<int>(sy);
  float ink = 255;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (const float v = sight.at(px + dx, py + dy); v >= 0) ink = std::min(ink, v);
  if (ink > (sight.grey(px, py) ? GreyInkShare : InkShare) * sight.white() || !sight.neutral(px, py)) return std::nullopt;
  const Inks inks(ink);
  const int need = Rays / 2;
  const Looks fromSeed = lookAround(sight, sx, sy, inks, sizes);
  const auto reaching = [&](Reach reach) {
    return std::count_if(fromSeed.begin(), fromSeed.end(), [reach](const Look& e) { return e.reach == reach; });
  };
  if (reaching(Reach::Edge) < need || reaching(Reach::Between) > 3) return std::nullopt;
  const std::optional<Circle> first = circleOf(fromSeed, need, sizes);
  if (!first || first->r < sizes.smallest || first->r > sizes.largest || sight.between(first->x, first->y) < 0)
    return std::nullopt;
  // The seed of a small mark is its middle: a tiny one not round from there is none.
  if (first->r < sizes.tiny &&
      std::count_if(fromSeed.begin(), fromSeed.end(), [&](const Look& e) { return onCircle(*first, e, sizes); }) < Rays - 4)
    return std::nullopt;
  // Everything else is read from the puck's middle, looked for again from where it seems to be, and the
  // looks that judge the circle are the ones from its own middle: a circle fitted to looks from elsewhere
  // (from a middle off the mark, whose looks all end where they start) fits anything.
  Circle c = *first;
  Looks looks{};
  bool still = false;
  for (int again = 0; again < 3 && !still; ++again) {
    looks = lookAround(sight, c.x, c.y, inks, sizes);
    const std::optional<Circle> fitted = circleOf(looks, need, sizes);
    if (!fitted || sight.between(fitted->x, fitted->y) < 0) return std::nullopt;
    still = distance(fitted->x - c.x, fitted->y - c.y) < 0.5 * sizes.scale;
    c = *fitted;
  }
  if (!still) looks = lookAround(sight, c.x, c.y, inks, sizes);
  // A puck's middle is its ink.
  if (sight.between(c.x, c.y) >= inks.clear) return std::nullopt;
  const Round round = roundOf(c, looks, sizes);
  // Round half the way where it is seen, more or less; a puck's size.
  if (c.r < sizes.smallest || c.r > sizes.largest || round.on + round.unseen / 2 < need) return std::nullopt;
  if (c.r < sizes.tiny && (round.on < Rays - 2 || !standsAlone(sight, c, inks, sizes))) return std::nullopt;
  if (c.r < sizes.small && !meetsTheIce(sight, c, looks, sizes)) return std::nullopt;
  // A small puck shows whole, or touches a stick; a larger one may lie partly under something: the ways off
  // its circle make one run, round 160 degrees of it at most (200 where the end of what is read cuts it),
  // and two strays at the most.
  const int widest = round.unseen * 2 >= round.off() ? Rays * 200 / 360 : Rays * 160 / 360;
  if (round.off() - round.longest > 2 || (c.r < sizes.small && round.off() > 2) || round.longest > widest || round.joined > 3)
    return std::nullopt;
  const std::optional<Fill> fill = solidInside(sight, c, round, inks);
  if (!fill || !puckInk(c, looks, *fill, sight, sizes) || !noMoreThanAPuck(sight, c, looks, fill->light, inks, sizes))
    return std::nullopt;
  return c;
}

}  // namespace

std::vector<Spot> PucksIn(const forms::Bitmap& picture, const forms::RectF& area, double across) {
  return PucksIn(picture, area, across, {});
}

namespace {

// The pucks read from the middles of the near-black marks (one to a mark's ridge: the deepest pixel, the
// first of a level run) that lie in none of `found`.
std::vector<Circle> pucksFromSeeds(const Sight& sight, const Sizes& sizes, const std::vector<Circle>& found) {
  const int w = sight.width(), h = sight.height();
  std::vector<char> marked(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      marked[static_cast<std::size_t>(y * w + x)] = sight.seen(x + sight.left(), y + sight.top()) &&
                                                     sight.at(x + sight.left(), y + sight.top()) <= InkShare * sight.white();
  const std::vector<int> depth = depths(marked, w, h);
  const auto depthAt = [&](int x, int y) {
    return x < 0 || y < 0 || x >= w || y >= h ? 0 : depth[static_cast<std::size_t>(y * w + x)];
  };
  std::vector<Circle> out;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int d = depth[static_cast<std::size_t>(y * w + x)];
      if (d == 0 || d > (sizes.largest + 1) * 3) continue;
      if (depthAt(x - 1, y - 1) >= d || depthAt(x, y - 1) >= d || depthAt(x + 1, y - 1) >= d || depthAt(x - 1, y) >= d ||
          depthAt(x + 1, y) > d || depthAt(x - 1, y + 1) > d || depthAt(x, y + 1) > d || depthAt(x + 1, y + 1) > d)
        continue;
      const double sx = x + sight.left() + 0.5, sy = y + sight.top() + 0.5;
      const auto inside = [&](const Circle& f) { return distance(f.x - sx, f.y - sy) < f.r; };
      if (std::any_of(found.begin(), found.end(), inside) || std::any_of(out.begin(), out.end(), inside)) continue;
      if (const std::optional<Circle> puck = puckFrom(sight, sx, sy, sizes)) out.push_back(*puck);
    }
  return out;
}

}  // namespace

std::vector<Spot> PucksIn(const forms::Bitmap& picture, const forms::RectF& area, double across,
                          const std::vector<forms::RectF>& covers) {
  Sight sight(picture, area, covers);
  const Sizes sizes(across);
  std::vector<Circle> found = pucksFromSeeds(sight, sizes, {});
  // A puck lying over another covers part of it, its light rim included, as a skate or a board's edge may:
  // read again with the pucks found taken away, the one under shows round where it is seen.
  if (!found.empty()) {
    for (const Circle& f : found) sight.hide(f.x, f.y, f.r + RimAcross * sizes.scale);
    const std::vector<Circle> under = pucksFromSeeds(sight, sizes, found);
    found.insert(found.end(), under.begin(), under.end());
  }
  // One puck read from two seeds is one; two discs overlapping are two, their middles well apart.
  std::vector<Spot> out;
  std::vector<Circle> kept;
  for (const Circle& f : found) {
    const auto same = [&f](const Circle& k) { return distance(k.x - f.x, k.y - f.y) < 0.6 * std::max(k.r, f.r); };
    if (std::any_of(kept.begin(), kept.end(), same)) continue;
    kept.push_back(f);
    out.push_back({static_cast<int>(std::floor(f.x)), static_cast<int>(std::floor(f.y))});
  }
  return out;
}

}  // namespace rinktest
