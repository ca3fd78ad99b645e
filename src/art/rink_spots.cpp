#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

#include "art/figure_painter.h"
#include "art/paint_kit.h"
#include "art/poses.h"
#include "art/rink_geometry.h"
#include "art/rink_painter.h"

namespace art::rink {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr int SpotWidthPx = 535;

struct Spot {
  double x, y, r;  // twips
};

// The light show steps through these frames in short runs (a run of 5..10 sweeps one spot from end to
// end, 12..17 turns a pair about centre ice), so each run reads as one moving light.
std::vector<Spot> spotsOf(int frame) {
  const double cy = CentreSpot.y;
  if (frame >= 5 && frame <= 10) return {{800 + (frame - 5) * 1280.0, cy, 1150}};
  if (frame >= 12 && frame <= 17) {
    double a = (frame - 12) * Pi / 6;
    double dx = 2500 * std::cos(a), dy = 1150 * std::sin(a);
    return {{CentreSpot.x + dx, cy + dy, 900}, {CentreSpot.x - dx, cy - dy, 900}};
  }
  switch (frame) {
    case 1: return {{CentreSpot.x, cy, 1400}};
    case 2: return {{900, cy, 1000}, {7100, cy, 1000}};
    case 3: return {{1200, cy, 880}, {CentreSpot.x, cy, 880}, {6800, cy, 880}};
    case 4: {
      std::vector<Spot> s;
      for (const Point& p : EndZoneSpots) s.push_back({p.x, p.y, 760});
      return s;
    }
    case 11: return {{BlueLineLeftX, cy, 950}, {BlueLineRightX, cy, 950}};
    case 18: {
      std::vector<Spot> s{{CentreSpot.x, cy, 1100}};
      for (int i = 0; i < 8; ++i) {
        double a = i * Pi / 4;
        s.push_back({CentreSpot.x + 3150 * std::cos(a), cy + 1300 * std::sin(a), 650});
      }
      return s;
    }
    default: return {};
  }
}

QColor tintOf(int frame) {
  if (frame >= 12 && frame <= 17) return {190, 220, 255};
  if (frame == 18) return {255, 210, 120};
  if (frame == 11 || frame == 4) return {210, 235, 255};
  return {255, 238, 190};
}

// The spot pictures are drawn at each density the window asks for; what they share is kept once per density.
enum class Kept { Glossy, Cover, Rim };
template <class T>
struct KeptPerScale {
  std::mutex guard;
  std::array<std::optional<T>, 5> byScale;
  void release() {
    const std::lock_guard lock(guard);
    byScale.fill(std::nullopt);
  }
};
template <Kept What, class T>
KeptPerScale<T>& keptOf() {
  static KeptPerScale<T> kept;
  return kept;
}
template <Kept What, class T, class Make>
const T& perScale(Make make) {
  const int scale = std::clamp(kit::canvasScale(), 1, 4);
  auto& kept = keptOf<What, T>();
  const std::lock_guard lock(kept.guard);
  auto& slot = kept.byScale[static_cast<size_t>(scale)];
  if (!slot) slot.emplace(make(scale));
  return *slot;
}

QImage glossyRink() {
  return perScale<Kept::Glossy, QImage>([](int) { return paintRink(SpotWidthPx, Ice::Luissante); });
}

// How much of each pixel of the lit rink the boards' outline and the ice cover, 0..255.
struct Coverage {
  QImage outline, ice;
};

const Coverage& coverage() {
  return perScale<Kept::Cover, Coverage>([](int scale) {
    auto paint = [scale](const QPainterPath& path) {
      QImage img(glossyRink().size(), QImage::Format_Alpha8);
      img.setDevicePixelRatio(scale);
      img.fill(0);
      QPainter p(&img);
      kit::prepare(p);
      p.setTransform(QTransform::fromScale(1 / TwipsPerPixel, 1 / TwipsPerPixel));
      p.fillPath(path, Qt::black);
      return img;
    };
    return Coverage{paint(rinkOutline(SpotWidthPx * TwipsPerPixel)), paint(icePath())};
  });
}

// A gradient across a spot: its value at each distance 0..1 from the centre, between listed stops.
struct Stop {
  double at, value;
};

template <size_t N>
double along(const Stop (&stops)[N], double t) {
  if (t <= stops[0].at) return stops[0].value;
  for (size_t i = 1; i < N; ++i)
    if (t <= stops[i].at)
      return stops[i - 1].value +
             (stops[i].value - stops[i - 1].value) * (t - stops[i - 1].at) / (stops[i].at - stops[i - 1].at);
  return 0;
}

// How far the spot opens the dark, and how strongly its light tints the ice.
constexpr Stop Opening[] = {{0, 1}, {0.78, 1}, {0.9, 150 / 255.0}, {1, 0}};
constexpr Stop Light[] = {{0, 70 / 255.0}, {0.7, 35 / 255.0}, {0.86, 150 / 255.0}, {1, 0}};

// Visits the device pixels a spot covers, with the distance 0..1 of each from its centre (the spot is an
// ellipse 1.3 times as wide as it is high).
template <typename F>
void eachPixelOf(const Spot& s, QSize size, int scale, F&& f) {
  const double perTwip = scale / TwipsPerPixel;
  const double cx = s.x * perTwip, cy = s.y * perTwip;
  const double rx = 1.3 * s.r * perTwip, ry = s.r * perTwip;
  const int x0 = std::max(0, static_cast<int>(cx - rx));
  const int x1 = std::min(size.width() - 1, static_cast<int>(cx + rx) + 1);
  const int y0 = std::max(0, static_cast<int>(cy - ry));
  const int y1 = std::min(size.height() - 1, static_cast<int>(cy + ry) + 1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      const double t = std::sqrt(dx * dx + dy * dy);
      if (t < 1) f(x, y, t);
    }
}

// The yellow rim every lit rink shows along its boards, with its glow.
const QImage& rimGlow() {
  return perScale<Kept::Rim, QImage>([](int scale) {
    QImage rimImg = kit::canvas(glossyRink().size() / scale);
    QPainter p(&rimImg);
    kit::prepare(p);
    p.setTransform(QTransform::fromScale(1 / TwipsPerPixel, 1 / TwipsPerPixel));
    QPainterPath rim;
    const double across = SpotWidthPx * TwipsPerPixel;
    rim.addRoundedRect(QRectF(22, 22, across - 44, BoxHeight - 44), CornerRadius + 20, CornerRadius + 20);
    p.setBrush(Qt::NoBrush);
    const int glow[] = {30, 55, 90};
    const double widths[] = {190, 120, 70};
    for (int i = 0; i < 3; ++i) {
      p.setPen(QPen(QColor(255, 214, 40, glow[i]), widths[i]));
      p.drawPath(rim);
    }
    p.setPen(QPen(QColor(255, 226, 80), 28));
    p.drawPath(rim);
    return rimImg;
  });
}

std::uint32_t channel(float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

}  // namespace

// The arena goes dark except where a spot falls on the ice: the boards stay in the dark, the corners past
// them stay transparent, and the lights never spill over the boards. The dark and the lights are worked
// out pixel by pixel, the lit rink being the glossy rink under them.
QImage spotRink(int frame) {
  QImage img = glossyRink().copy();
  const QSize size = img.size();
  const int w = size.width();
  auto* pixels = reinterpret_cast<QRgb*>(img.bits());
  const int scale = static_cast<int>(img.devicePixelRatio());
  const std::vector<Spot> spots = spotsOf(frame);
  const Coverage& cover = coverage();
  auto ice = [&](int x, int y) { return cover.ice.constScanLine(y)[x] * (1.0f / 255); };

  // The dark over the whole rink, opened by each spot on the ice.
  std::vector<float> dark(static_cast<size_t>(w) * static_cast<size_t>(size.height()));
  constexpr float Darkness = 210 / 255.0f;
  for (int y = 0; y < size.height(); ++y) {
    const std::uint8_t* outline = cover.outline.constScanLine(y);
    for (int x = 0; x < w; ++x) dark[static_cast<size_t>(y * w + x)] = Darkness * outline[x] * (1.0f / 255);
  }
  for (const Spot& s : spots)
    eachPixelOf(s, size, scale, [&](int x, int y, double t) {
      dark[static_cast<size_t>(y * w + x)] *= 1 - static_cast<float>(along(Opening, t)) * ice(x, y);
    });
  constexpr float NightRed = 3, NightGreen = 8, NightBlue = 24;
  for (size_t i = 0; i < dark.size(); ++i) {
    const float d = dark[i];
    if (d <= 0) continue;
    const QRgb p = pixels[i];
    pixels[i] = (channel(255 * d + static_cast<float>(qAlpha(p)) * (1 - d)) << 24) |
                (channel(NightRed * d + static_cast<float>(qRed(p)) * (1 - d)) << 16) |
                (channel(NightGreen * d + static_cast<float>(qGreen(p)) * (1 - d)) << 8) |
                channel(NightBlue * d + static_cast<float>(qBlue(p)) * (1 - d));
  }
  // Each spot's light, screened over the ice.
  const QColor tint = tintOf(frame);
  const float red = static_cast<float>(tint.red()), green = static_cast<float>(tint.green()),
              blue = static_cast<float>(tint.blue());
  for (const Spot& s : spots)
    eachPixelOf(s, size, scale, [&](int x, int y, double t) {
      const float a = static_cast<float>(along(Light, t)) * ice(x, y);
      if (a <= 0) return;
      QRgb& p = pixels[y * w + x];
      auto screen = [a](float source, int dest) {
        return channel(source * a + static_cast<float>(dest) - source * a * static_cast<float>(dest) / 255);
      };
      p = (screen(255, qAlpha(p)) << 24) | (screen(red, qRed(p)) << 16) | (screen(green, qGreen(p)) << 8) |
          screen(blue, qBlue(p));
    });

  // The yellow rim along the boards, its glow kept on them: laid only where the rink is.
  QPainter p(&img);
  p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
  p.drawImage(0, 0, rimGlow());
  return img;
}

void releaseSpotRinkAids() {
  keptOf<Kept::Glossy, QImage>().release();
  keptOf<Kept::Cover, Coverage>().release();
  keptOf<Kept::Rim, QImage>().release();
}

QImage penaltyShotRink() {
  // The right end close up, from past the blue line to the end boards, the crease in the middle.
  const QRectF view(4700, 719, 3295, 3295 * 164.0 / 250.0);
  QImage img = paintRinkView(QSize(250, 164), view, Ice::Luissante);
  QPainter p(&img);
  kit::prepare(p);
  const double s = 250.0 / view.width();
  auto px = [&](double x, double y) { return QPointF((x - view.left()) * s, (y - view.top()) * s); };
  // Lights down except on the goal.
  QRadialGradient g(px(7050, 1800), 150);
  g.setColorAt(0, QColor(0, 0, 0, 0));
  g.setColorAt(0.45, QColor(0, 0, 0, 20));
  g.setColorAt(1, QColor(2, 8, 24, 150));
  p.fillRect(img.rect(), g);
  // The goalie waits in the crease.
  fig::placeFigure(p, pose::goalieReady(fig::gameKit()), px(7170, 2010), 0.5, true);
  // A thin frame.
  p.setPen(QPen(QColor(255, 214, 40, 200), 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.75, 0.75, img.width() - 1.5, img.height() - 1.5));
  return img;
}

}  // namespace art::rink
