#include "art/rink_painter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "art/paint_kit.h"
#include "art/rink_geometry.h"
#include "art/rink_marks.h"
#include "art/scatter.h"

namespace art::rink {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr int HeightPx = 245;

// Both ends are drawn once, the right one as the mirror image of the left about the rink's middle.
constexpr double MirrorX = (GoalLineLeftX + GoalLineRightX) / 2;

QColor alpha(QColor c, double a) {
  c.setAlphaF(std::clamp(a, 0.0, 1.0));
  return c;
}

QColor mix(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// How an ice looks before its own marks: its colours top and bottom, how much grain, cloud and gloss it
// has, and how thick the greyish haze that washes a worn ice's paint.
struct Look {
  QColor top, bottom;
  double grain, cloud, gloss, reflections, haze = 0;
};

Look lookOf(Ice ice, int wear) {
  switch (ice) {
    case Ice::Luissante: return {{234, 244, 251}, {212, 231, 245}, 0.05, 0.07, 0.34, 0.40};
    case Ice::Blanche: return {{251, 252, 252}, {236, 240, 242}, 0.05, 0.04, 0.10, 0.10};
    case Ice::Glaciale: return {{212, 232, 247}, {184, 212, 236}, 0.06, 0.11, 0.26, 0.22};
    case Ice::Enneiger: return {{245, 248, 250}, {226, 234, 241}, 0.10, 0.07, 0.10, 0.06};
    case Ice::Water: return {{196, 232, 246}, {160, 210, 234}, 0.04, 0.12, 0.30, 0.30};
    case Ice::Aged: {
      double t = (wear - 1) / 6.0;
      return {mix({228, 239, 247}, {212, 217, 221}, t), mix({210, 227, 239}, {192, 199, 205}, t),
              0.06 + 0.015 * wear, 0.08 + 0.01 * wear, 0.24 - 0.025 * wear, 0.24 - 0.025 * wear, 9.0 * wear / 255};
    }
    case Ice::Swatch: return {{0, 0, 0, 0}, {0, 0, 0, 0}, 0.05, 0.06, 0.26, 0.26};
  }
  return {};
}

// Noise fields of one picture size, computed once: fine grain, cloudy patches and thin veins.
struct Fields {
  int w = 0, h = 0;
  std::vector<float> grain, cloud, vein;
};

// The rink box is the stores' picture less its last two columns: it shares their patterns.
constexpr QSize StoreSize{535, 245}, BoxSize{533, 245};

const Fields& fieldsFor(int w, int h) {
  for (int ratio = 1; ratio <= 4; ++ratio)
    if (QSize(w, h) == BoxSize * ratio) return fieldsFor(StoreSize.width() * ratio, StoreSize.height() * ratio);
  static std::map<std::pair<int, int>, Fields> cache;
  auto it = cache.find({w, h});
  if (it != cache.end()) return it->second;
  Fields f;
  f.w = w;
  f.h = h;
  auto n = static_cast<size_t>(w) * static_cast<size_t>(h);
  f.grain.resize(n);
  f.cloud.resize(n);
  f.vein.resize(n);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
      f.grain[i] = static_cast<float>(scatter::at(x, y, 11) * 0.7 + scatter::smooth(x / 3.0, y / 3.0, 12) * 0.3);
      f.cloud[i] = static_cast<float>(scatter::smooth(x / 46.0, y / 31.0, 13) * 0.6 +
                                      scatter::smooth(x / 15.0, y / 12.0, 14) * 0.4);
      double warp = scatter::smooth(x / 25.0, y / 25.0, 15) * 3.0;
      double v = 1.0 - std::abs(2.0 * scatter::smooth(x / 13.0 + warp, y / 10.0, 16) - 1.0);
      f.vein[i] = static_cast<float>(std::pow(v, 7.0));
    }
  }
  return cache.emplace(std::make_pair(w, h), std::move(f)).first->second;
}

// A layer of one picture size that is filled afresh for each drawing, every pixel of it: made for that
// drawing and given back after it, so that no drawing keeps it.
QImage freshLayer(int w, int h) { return QImage(w, h, QImage::Format_ARGB32_Premultiplied); }

// Grain and cloud as a translucent layer: lighter and darker specks over whatever lies below, so the
// swatch ice (whose colour is only the back colour) gets the same texture as the painted ices; a worn
// ice's haze lies under the specks.
QImage textureLayer(int w, int h, const Look& look) {
  const Fields& f = fieldsFor(w, h);
  QImage layer = freshLayer(w, h);
  // Each field lies within 0.5 of its middle: weights adding up to at most 2 keep every speck's strength
  // within 0..1.
  const double weights = std::max(1.0, look.grain + look.cloud);
  const auto gw = static_cast<float>(2 * look.grain / weights), cw = static_cast<float>(2 * look.cloud / weights);
  const auto haze = static_cast<float>(look.haze);
  const float hazeRed = 235 * haze, hazeGreen = 238 * haze, hazeBlue = 240 * haze;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(layer.scanLine(y));
    const float* grain = f.grain.data() + static_cast<size_t>(y) * static_cast<size_t>(f.w);
    const float* cloud = f.cloud.data() + static_cast<size_t>(y) * static_cast<size_t>(f.w);
    for (int x = 0; x < w; ++x) {
      const float d = gw * (grain[x] - 0.5f) + cw * (cloud[x] - 0.5f);
      const float a = std::fabs(d);
      // Lighter specks are white; darker ones a cool dark blue rather than grey, which keeps the shadows
      // icy. (Worked out without a branch, so that the loop runs on whole vectors of pixels.)
      const float light = 0.5f + std::copysign(0.5f, d);
      const float under = 1 - a;
      const float r = 255 * a * light + 20 * a * (1 - light) + hazeRed * under;
      const float g = 255 * a * light + 50 * a * (1 - light) + hazeGreen * under;
      const float b = 255 * a * light + 90 * a * (1 - light) + hazeBlue * under;
      const float alpha = 255 * a + 255 * haze * under;
      auto byte = [](float v) { return static_cast<std::uint32_t>(static_cast<int>(v + 0.5f)); };
      row[x] = byte(alpha) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b);
    }
  }
  return layer;
}

// The bright veins of light that play through standing water.
QImage veinLayer(int w, int h) {
  const Fields& f = fieldsFor(w, h);
  QImage layer = freshLayer(w, h);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(layer.scanLine(y));
    for (int x = 0; x < w; ++x) {
      size_t i = static_cast<size_t>(y) * static_cast<size_t>(f.w) + static_cast<size_t>(x);
      auto av = static_cast<std::uint32_t>(std::clamp(f.vein[i] * 0.32f, 0.0f, 1.0f) * 255.0f + 0.5f);
      row[x] = (av << 24) | (av << 16) | (av << 8) | av;
    }
  }
  return layer;
}

// Draws a layer of the picture's size over it, whatever the painter's transform.
void overlay(QPainter& p, const QImage& layer, double opacity = 1.0) {
  p.save();
  p.resetTransform();
  p.setOpacity(opacity);
  p.drawImage(0, 0, layer);
  p.restore();
}

QPen pen(const QColor& c, double width, Qt::PenCapStyle cap = Qt::FlatCap) {
  QPen p(c, width);
  p.setCapStyle(cap);
  p.setJoinStyle(Qt::RoundJoin);
  return p;
}

// Paint sinks a little into the ice: a soft wide underlay, then the crisp line.
void paintedLine(QPainter& p, QPointF a, QPointF b, const QColor& c, double width) {
  p.setPen(pen(alpha(c, 0.22), width * 1.9));
  p.drawLine(a, b);
  p.setPen(pen(c, width));
  p.drawLine(a, b);
}

void paintedCircle(QPainter& p, QPointF centre, double r, const QColor& c, double width) {
  p.setBrush(Qt::NoBrush);
  p.setPen(pen(alpha(c, 0.2), width * 2));
  p.drawEllipse(centre, r, r);
  p.setPen(pen(c, width));
  p.drawEllipse(centre, r, r);
}

void dot(QPainter& p, QPointF c, double r, const QColor& colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(alpha(colour, 0.25));
  p.drawEllipse(c, r * 1.35, r * 1.35);
  p.setBrush(colour);
  p.drawEllipse(c, r, r);
}

// One end's markings (the left one; the right is its mirror): goal line, crease, trapezoid.
void endMarkings(QPainter& p) {
  const QColor red = kit::RinkRed;
  paintedLine(p, {GoalLineLeftX, 0}, {GoalLineLeftX, BoxHeight}, red, GoalLineWidth);
  // The trapezoid behind the net where the goalie may play the puck.
  const double mid = (GoalMouthTop + GoalMouthBottom) / 2;
  paintedLine(p, {GoalLineLeftX, mid - 560}, {0, mid - 720}, red, GoalLineWidth * 0.8);
  paintedLine(p, {GoalLineLeftX, mid + 560}, {0, mid + 720}, red, GoalLineWidth * 0.8);
  // The crease.
  QPainterPath crease;
  crease.moveTo(GoalLineLeftX, mid - CreaseRadius);
  crease.arcTo(QRectF(GoalLineLeftX - CreaseRadius, mid - CreaseRadius, 2 * CreaseRadius, 2 * CreaseRadius), 90,
               -180);
  crease.closeSubpath();
  QRadialGradient fill(QPointF(GoalLineLeftX, mid), CreaseRadius);
  fill.setColorAt(0, QColor(150, 205, 245, 190));
  fill.setColorAt(1, QColor(95, 165, 230, 200));
  p.setPen(pen(red, GoalLineWidth));
  p.setBrush(fill);
  p.drawPath(crease);
  p.setPen(pen(red, GoalLineWidth * 0.8));
  const double notch = CreaseRadius * 0.62;
  p.drawLine(QPointF(GoalLineLeftX + notch, mid - CreaseRadius * 0.78),
             QPointF(GoalLineLeftX + notch, mid - CreaseRadius * 0.58));
  p.drawLine(QPointF(GoalLineLeftX + notch, mid + CreaseRadius * 0.78),
             QPointF(GoalLineLeftX + notch, mid + CreaseRadius * 0.58));
}

// An end-zone face-off circle with its hash marks and the marks around its dot.
void endZoneCircle(QPainter& p, Point c) {
  const QColor red = kit::RinkRed;
  const QPointF centre(c.x, c.y);
  const double r = EndZoneCircleRadius;
  paintedCircle(p, centre, r, red, CircleLineWidth);
  p.setPen(pen(red, CircleLineWidth));
  for (double side : {-1.0, 1.0}) {
    for (double dx : {-95.0, 95.0}) {
      double y0 = c.y + side * std::sqrt(r * r - dx * dx);
      p.drawLine(QPointF(c.x + dx, y0), QPointF(c.x + dx, y0 + side * 110));
    }
  }
  // The L marks where the centres set their skates.
  p.setPen(pen(red, CircleLineWidth * 0.8));
  for (double sx : {-1.0, 1.0}) {
    for (double sy : {-1.0, 1.0}) {
      QPointF corner(c.x + sx * 75, c.y + sy * 50);
      p.drawLine(corner, corner + QPointF(sx * 150, 0));
      p.drawLine(corner, corner + QPointF(0, sy * 95));
    }
  }
  dot(p, centre, 72, red);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 120));
  p.drawEllipse(centre, 26, 26);
}

// The centre-ice emblem: crossed sticks over a puck inside a ring, faint under the ice.
void centreEmblem(QPainter& p) {
  const QPointF c(CentreSpot.x, CentreSpot.y);
  p.save();
  p.setOpacity(0.32);
  p.setPen(pen(kit::Navy, 26));
  p.setBrush(QColor(255, 255, 255, 90));
  p.drawEllipse(c, 470, 470);
  p.setPen(pen(kit::Gold, 18));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, 420, 420);
  for (double s : {-1.0, 1.0}) {
    p.save();
    p.translate(c);
    p.rotate(s * 38);
    p.setPen(pen(kit::Navy, 46, Qt::RoundCap));
    p.drawLine(QPointF(0, -330), QPointF(0, 250));
    p.setPen(pen(kit::Navy, 58, Qt::RoundCap));
    p.drawLine(QPointF(0, 250), QPointF(s * 110, 300));
    p.restore();
  }
  p.setPen(Qt::NoPen);
  p.setBrush(kit::Ink);
  p.drawEllipse(c + QPointF(0, 40), 120, 72);
  p.setBrush(kit::Gold);
  for (double a : {-150.0, -90.0, -30.0}) {
    QPointF s = c + QPointF(std::cos(a * Pi / 180) * 300, std::sin(a * Pi / 180) * 300);
    p.drawEllipse(s, 34, 34);
  }
  p.restore();
}

void markings(QPainter& p) {
  const QColor red = kit::RinkRed, blue = kit::RinkBlue;
  endMarkings(p);
  p.save();
  p.translate(2 * MirrorX, 0);
  p.scale(-1, 1);
  endMarkings(p);
  p.restore();
  for (const Point& s : EndZoneSpots) endZoneCircle(p, s);
  // Blue lines.
  for (double x : {BlueLineLeftX, BlueLineRightX}) paintedLine(p, {x, 0}, {x, BoxHeight}, blue, BlueLineWidth);
  // Centre ice: emblem, circle, the red line with its white ticks, the dot.
  centreEmblem(p);
  paintedCircle(p, {CentreSpot.x, CentreSpot.y}, CentreCircleRadius, blue, CircleLineWidth);
  paintedLine(p, {CentreLineX, 0}, {CentreLineX, BoxHeight}, red, RedLineWidth);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 150));
  for (double y = 150; y < BoxHeight; y += 300)
    p.drawRect(QRectF(CentreLineX - RedLineWidth * 0.18, y, RedLineWidth * 0.36, 120));
  dot(p, {CentreSpot.x, CentreSpot.y}, 52, blue);
  for (const Point& s : NeutralZoneSpots) dot(p, {s.x, s.y}, 58, red);
  // The referee's crease against the bottom boards.
  p.setBrush(Qt::NoBrush);
  p.setPen(pen(red, CircleLineWidth));
  const double rr = RefereeCreaseRadius;
  p.drawArc(QRectF(CentreLineX - rr, IceBottom - rr, 2 * rr, 2 * rr), 0, 180 * 16);
}

// Skate cuts of a used ice: sweeping curves, more of them and whiter as the ice wears; the fresh ones
// white, the old ones grey.
void scratches(Marks& fresh, Marks& old, int wear, std::uint64_t seed) {
  scatter::Sequence s(seed);
  const int count = 30 + 70 * wear;
  for (int i = 0; i < count; ++i) {
    QPointF a(s.between(IceLeft, IceRight), s.between(IceTop, IceBottom));
    double angle = s.between(0, 2 * Pi), len = s.between(250, 1400), bend = s.between(-0.9, 0.9);
    QPointF dir(std::cos(angle), std::sin(angle) * 0.7);
    QPointF b = a + dir * len;
    QPointF ctrl = (a + b) / 2 + QPointF(-dir.y(), dir.x()) * len * bend * 0.5;
    bool isFresh = s.next() < 0.55;
    double opacity = (isFresh ? s.between(60, 150) : s.between(30, 70)) / 255;
    (isFresh ? fresh : old).curve(a, ctrl, b, s.between(6, 16), opacity);
  }
}

// Loose snow: soft heaps where skaters stop (in front of the nets, along the boards, in the corners)
// and scattered flakes.
void snow(Marks& white, double amount, std::uint64_t seed) {
  scatter::Sequence s(seed);
  auto heap = [&](QPointF c, double r, double a) { white.disc(c, r, r, std::min(1.0, a), true); };
  const double mid = (GoalMouthTop + GoalMouthBottom) / 2;
  for (double x : {GoalLineLeftX + 520, GoalLineRightX - 520}) {
    for (int i = 0; i < 5; ++i)
      heap({x + s.between(-260, 260), mid + s.between(-520, 520)}, s.between(140, 300), amount * 0.5);
  }
  for (int i = 0; i < static_cast<int>(40 * amount); ++i) {
    double x = s.next() < 0.5 ? s.between(IceLeft, IceLeft + 900) : s.between(IceRight - 900, IceRight);
    double y = s.next() < 0.5 ? s.between(IceTop, IceTop + 700) : s.between(IceBottom - 700, IceBottom);
    heap({x, y}, s.between(120, 320), amount * 0.45);
  }
  for (int i = 0; i < static_cast<int>(700 * amount); ++i) {
    QPointF c(s.between(IceLeft, IceRight), s.between(IceTop, IceBottom));
    double r = s.between(8, 26);
    white.disc(c, r, r * 0.8, s.between(90, 220) / 255, false);
  }
}

// Frost cracks that grow in from the boards.
void frost(Marks& white, std::uint64_t seed) {
  scatter::Sequence s(seed);
  for (int i = 0; i < 70; ++i) {
    QPointF at;
    double heading;
    double edge = s.next();
    if (edge < 0.35) {
      at = {s.between(IceLeft, IceRight), IceTop};
      heading = Pi / 2;
    } else if (edge < 0.7) {
      at = {s.between(IceLeft, IceRight), IceBottom};
      heading = -Pi / 2;
    } else if (edge < 0.85) {
      at = {IceLeft, s.between(IceTop, IceBottom)};
      heading = 0;
    } else {
      at = {IceRight, s.between(IceTop, IceBottom)};
      heading = Pi;
    }
    int segments = static_cast<int>(s.between(4, 11));
    QPainterPath crack(at);
    for (int k = 0; k < segments; ++k) {
      heading += s.between(-0.7, 0.7);
      QPointF next = at + QPointF(std::cos(heading), std::sin(heading)) * s.between(70, 190);
      if (s.next() < 0.3) {
        double h2 = heading + (s.next() < 0.5 ? -1 : 1) * s.between(0.5, 1.1);
        crack.moveTo(at);
        crack.lineTo(at + QPointF(std::cos(h2), std::sin(h2)) * s.between(60, 150));
        crack.moveTo(at);
      }
      crack.lineTo(next);
      at = next;
    }
    const double opacity = s.between(90, 190) / 255;
    white.stroke(crack, s.between(5, 11), opacity);
  }
}

// Water standing on the ice: ripple rings and a teal tint in patches.
void water(QPainter& p, std::uint64_t seed) {
  scatter::Sequence s(seed);
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 14; ++i) {
    QPointF c(s.between(IceLeft + 300, IceRight - 300), s.between(IceTop + 300, IceBottom - 300));
    double r = s.between(80, 200);
    for (int k = 0; k < 4; ++k) {
      p.setPen(pen(QColor(255, 255, 255, 110 - 22 * k), 9));
      p.drawEllipse(c, r * (1 + k * 0.75) * 1.4, r * (1 + k * 0.75));
    }
  }
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 9; ++i) {
    QPointF c(s.between(IceLeft, IceRight), s.between(IceTop, IceBottom));
    const double r = s.between(500, 1100);
    QRadialGradient g(c, r);
    g.setColorAt(0, QColor(40, 160, 175, 60));
    g.setColorAt(1, QColor(40, 160, 175, 0));
    p.setBrush(g);
    // The tint fades out at its radius: only its square is painted.
    p.drawRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
  }
}

// A broad sheen across the ice, at full strength (each ice shows it as much as its gloss says).
void sheen(QPainter& p) {
  p.setPen(Qt::NoPen);
  QLinearGradient band(QPointF(1800, 0), QPointF(3800, 3600));
  band.setColorAt(0.0, QColor(255, 255, 255, 0));
  band.setColorAt(0.45, QColor(255, 255, 255, 170));
  band.setColorAt(0.55, QColor(255, 255, 255, 140));
  band.setColorAt(1.0, QColor(255, 255, 255, 0));
  p.setBrush(band);
  p.drawRect(QRectF(0, 0, BoxWidth, BoxHeight));
  QLinearGradient band2(QPointF(5200, 0), QPointF(6600, 3600));
  band2.setColorAt(0.0, QColor(255, 255, 255, 0));
  band2.setColorAt(0.5, QColor(255, 255, 255, 90));
  band2.setColorAt(1.0, QColor(255, 255, 255, 0));
  p.setBrush(band2);
  p.drawRect(QRectF(0, 0, BoxWidth, BoxHeight));
}

// The arena's lights mirrored in the ice, at full strength.
void lights(QPainter& p) {
  p.setPen(Qt::NoPen);
  for (double x : {700.0, 2000.0, 3300.0, 4700.0, 6000.0, 7300.0}) {
    for (double y : {520.0, 3080.0}) {
      QRadialGradient g(QPointF(x, y), 260);
      g.setColorAt(0, QColor(255, 255, 255, 230));
      g.setColorAt(0.4, QColor(255, 255, 255, 90));
      g.setColorAt(1, QColor(255, 255, 255, 0));
      p.setBrush(g);
      p.save();
      p.translate(x, y);
      p.scale(0.75, 1.35);
      p.translate(-x, -y);
      p.drawEllipse(QPointF(x, y), 260, 260);
      p.restore();
    }
  }
}

// The boards' shade on the ice next to them.
void boardShadow(QPainter& p) {
  p.setBrush(Qt::NoBrush);
  for (int k = 0; k < 5; ++k) {
    p.setPen(pen(QColor(10, 30, 60, 16), 40.0 + 55.0 * k));
    p.drawPath(icePath());
  }
}

void netShape(QPainterPath& net) {
  const double front = GoalLineLeftX, back = GoalLineLeftX - NetDepth;
  const double top = GoalMouthTop, bottom = GoalMouthBottom, mid = (top + bottom) / 2;
  net.moveTo(front, top);
  net.cubicTo(front - NetDepth * 0.55, top, back, top + 120, back, mid);
  net.cubicTo(back, bottom - 120, front - NetDepth * 0.55, bottom, front, bottom);
}

// The left net from above: its shadow, the mesh, the red frame and posts.
void net(QPainter& p) {
  QPainterPath frame;
  netShape(frame);
  QPainterPath inside = frame;
  inside.closeSubpath();
  p.setPen(Qt::NoPen);
  for (int k = 0; k < 3; ++k) {
    p.setBrush(QColor(5, 15, 35, 40));
    p.drawPath(inside.translated(-30.0 - 25 * k, 50.0 + 20 * k));
  }
  p.setBrush(QColor(248, 250, 252, 215));
  p.drawPath(inside);
  p.save();
  p.setClipPath(inside, Qt::IntersectClip);
  p.setPen(pen(QColor(70, 82, 100, 150), 7));
  const double x0 = GoalLineLeftX - NetDepth - 100, x1 = GoalLineLeftX + 100;
  for (double t = -1200; t < 1200; t += 58) {
    p.drawLine(QPointF(x0, GoalMouthTop + t), QPointF(x1, GoalMouthTop + t + (x1 - x0)));
    p.drawLine(QPointF(x0, GoalMouthBottom - t), QPointF(x1, GoalMouthBottom - t - (x1 - x0)));
  }
  p.restore();
  p.setBrush(Qt::NoBrush);
  p.setPen(pen(QColor(120, 10, 20), 52, Qt::RoundCap));
  p.drawPath(frame);
  p.setPen(pen(kit::RinkRed, 38, Qt::RoundCap));
  p.drawPath(frame);
  p.setPen(pen(QColor(255, 190, 190, 170), 10, Qt::RoundCap));
  p.drawPath(frame.translated(6, -8));
  // The crossbar over the goal line and the posts.
  p.setPen(pen(QColor(120, 10, 20), 48, Qt::RoundCap));
  p.drawLine(QPointF(GoalLineLeftX, GoalMouthTop), QPointF(GoalLineLeftX, GoalMouthBottom));
  p.setPen(pen(kit::RinkRed, 34, Qt::RoundCap));
  p.drawLine(QPointF(GoalLineLeftX, GoalMouthTop), QPointF(GoalLineLeftX, GoalMouthBottom));
  p.setPen(pen(QColor(255, 215, 215, 200), 9, Qt::RoundCap));
  p.drawLine(QPointF(GoalLineLeftX - 6, GoalMouthTop + 30), QPointF(GoalLineLeftX - 6, GoalMouthBottom - 30));
}

// The boards round the ice, with the yellow kick plate at their foot and, on the bottom boards, the
// doors of the penalty boxes either side of the timekeeper.
void boards(QPainter& p, double width) {
  const QPainterPath outer = rinkOutline(width);
  QPainterPath ring = outer.subtracted(icePath());
  QLinearGradient g(QPointF(0, 0), QPointF(0, BoxHeight));
  g.setColorAt(0, QColor(246, 248, 252));
  g.setColorAt(0.5, QColor(226, 232, 240));
  g.setColorAt(1, QColor(196, 204, 216));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(ring);
  // Penalty boxes and timekeeper.
  p.save();
  p.setClipPath(ring);
  const double y = IceBottom;
  p.setBrush(QColor(40, 62, 98));
  p.drawRect(QRectF(CentreLineX - 1150, y, 700, BoxHeight - y));
  p.drawRect(QRectF(CentreLineX + 450, y, 700, BoxHeight - y));
  p.setBrush(QColor(20, 30, 52));
  p.drawRect(QRectF(CentreLineX - 300, y, 600, BoxHeight - y));
  p.setBrush(QColor(160, 200, 240, 120));
  for (double x : {CentreLineX - 1150, CentreLineX + 450}) {
    p.drawRect(QRectF(x + 40, y + 12, 300, 22));
    p.drawRect(QRectF(x + 380, y + 12, 280, 22));
  }
  // Players' benches along the top boards.
  p.setBrush(QColor(70, 96, 140, 150));
  p.drawRect(QRectF(CentreLineX - 2300, 0, 1500, IceTop));
  p.drawRect(QRectF(CentreLineX + 800, 0, 1500, IceTop));
  p.restore();
  p.setBrush(Qt::NoBrush);
  p.setPen(pen(QColor(236, 190, 40), 14));
  p.drawPath(icePath());
  p.setPen(pen(QColor(14, 22, 40), 18));
  p.drawPath(outer);
}

// The parts every ice shares, drawn once for each picture size: the painted lines, the sheen and the
// lights mirrored in the ice, the snow banked along the boards of the snowy, worn and frosty ices, the
// shape of the ice that the marks keep to, and the boards with the nets and their shade.
struct Layers {
  QImage markings, sheen, lights, boardSnow, iceMask, foreground;
};

// Snow banked against the boards, whitest at their foot.
void bankedSnow(QPainter& p) {
  p.setBrush(Qt::NoBrush);
  for (int k = 0; k < 4; ++k) {
    p.setPen(pen(QColor(255, 255, 255, 60 / (k + 1)), 90.0 + 110.0 * k));
    p.drawPath(icePath());
  }
}

// The layers of a picture of `size` device pixels holding `ratio` of them to each of its own pixels: drawn
// at the picture's own density, and laid on it pixel for pixel.
const Layers& layersFor(QSize size, int ratio, const QTransform& view, double boardsWidth) {
  static std::map<std::tuple<int, int, int>, Layers> cache;
  auto it = cache.find({size.width(), size.height(), ratio});
  if (it != cache.end()) return it->second;
  auto layer = [&](const std::function<void(QPainter&)>& paint, bool onIce) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(ratio);
    img.fill(Qt::transparent);
    QPainter p(&img);
    kit::prepare(p);
    p.setTransform(view);
    if (onIce) p.setClipPath(icePath());
    paint(p);
    return img;
  };
  Layers l;
  if (size == BoxSize * ratio) {
    // The stores' own layers, shared: laid over the narrower box they lose only their last columns.
    const Layers& store = layersFor(StoreSize * ratio, ratio, view, StoreSize.width() * TwipsPerPixel);
    l.markings = store.markings;
    l.sheen = store.sheen;
    l.lights = store.lights;
    l.boardSnow = store.boardSnow;
    l.iceMask = store.iceMask;
  } else {
    l.markings = layer(markings, true);
    l.sheen = layer(sheen, true);
    l.lights = layer(lights, true);
    l.boardSnow = layer(bankedSnow, true);
    l.iceMask = layer([](QPainter& p) { p.fillPath(icePath(), Qt::white); }, false);
  }
  l.foreground = layer(
      [boardsWidth](QPainter& p) {
        p.save();
        p.setClipPath(icePath());
        boardShadow(p);
        p.restore();
        net(p);
        p.save();
        p.translate(2 * MirrorX, 0);
        p.scale(-1, 1);
        net(p);
        p.restore();
        boards(p, boardsWidth);
      },
      false);
  return cache.emplace(std::make_tuple(size.width(), size.height(), ratio), std::move(l)).first->second;
}

// A whole rink leaves the corners past its rounded boards transparent, so that whatever it stands on
// shows there (the rink form's black, the menu's arena); a close view fills its frame with the dark arena.
enum class Outside { Clear, Arena };

void renderRink(QImage& img, const QTransform& view, double boardsWidth, Ice ice, int wear, Outside outside) {
  const Look look = lookOf(ice, std::clamp(wear, 1, 7));
  const Layers& layers = layersFor(img.size(), static_cast<int>(img.devicePixelRatio()), view, boardsWidth);
  QPainter p(&img);
  kit::prepare(p);
  if (outside == Outside::Arena) {
    QLinearGradient arena(QPointF(0, 0), QPointF(0, img.height()));
    arena.setColorAt(0, kit::Navy);
    arena.setColorAt(1, kit::Night);
    p.fillRect(img.rect(), arena);
  }

  p.setTransform(view);
  const QRectF all(-BoxWidth, -BoxHeight, 3 * BoxWidth, 3 * BoxHeight);
  const QPainterPath surface = icePath();
  p.save();
  p.setClipPath(surface);
  if (ice == Ice::Swatch) {
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillRect(all, Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  } else {
    QLinearGradient base(QPointF(0, IceTop), QPointF(0, IceBottom));
    base.setColorAt(0, look.top);
    base.setColorAt(1, look.bottom);
    p.fillRect(all, base);
  }
  if (ice == Ice::Water) {  // the water lies over the paint but the lines show through it
    water(p, 903);
    overlay(p, veinLayer(img.width(), img.height()));
  }
  p.restore();
  overlay(p, layers.markings);
  p.save();
  p.setClipPath(surface);
  overlay(p, textureLayer(img.width(), img.height(), look));
  p.restore();
  if (ice == Ice::Aged || ice == Ice::Enneiger || ice == Ice::Glaciale) {
    const double banked = ice == Ice::Aged ? 0.12 * wear : ice == Ice::Enneiger ? 1.0 : 0.8;
    overlay(p, layers.boardSnow, banked);
    p.end();
    Marks white(img.size(), view), grey(img.size(), view);
    switch (ice) {
      case Ice::Aged:
        scratches(white, grey, wear, 700 + static_cast<std::uint64_t>(wear));
        snow(white, banked, 800 + static_cast<std::uint64_t>(wear));
        break;
      case Ice::Enneiger: snow(white, banked, 901); break;
      default: frost(white, 902); break;
    }
    grey.lay(img, layers.iceMask, QColor(150, 165, 180));
    white.lay(img, layers.iceMask, Qt::white);
    p.begin(&img);
    kit::prepare(p);
    p.setTransform(view);
  }
  overlay(p, layers.sheen, look.gloss);
  overlay(p, layers.lights, look.reflections);
  overlay(p, layers.foreground);
}

}  // namespace

QPainterPath icePath() {
  QPainterPath path;
  path.addRoundedRect(QRectF(IceLeft, IceTop, IceRight - IceLeft, IceBottom - IceTop), CornerRadius, CornerRadius);
  return path;
}

QPainterPath rinkOutline(double width) {
  const double r = CornerRadius + IceLeft;
  QPainterPath outer;
  outer.addRoundedRect(QRectF(0, 0, width, BoxHeight), r, r);
  return outer;
}

QImage paintRink(int width, Ice ice, int wear) {
  QImage img = kit::canvas(QSize(width, HeightPx));
  renderRink(img, QTransform::fromScale(1 / TwipsPerPixel, 1 / TwipsPerPixel), width * TwipsPerPixel, ice, wear,
             Outside::Clear);
  return img;
}

QImage paintRinkView(QSize size, const QRectF& twips, Ice ice) {
  QImage img = kit::canvas(size);
  const double s = size.width() / twips.width();
  renderRink(img, QTransform().scale(s, s).translate(-twips.left(), -twips.top()), BoxWidth, ice, 1, Outside::Arena);
  return img;
}

}  // namespace art::rink
