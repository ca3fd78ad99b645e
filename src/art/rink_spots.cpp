#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>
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

QImage glossyRink() {
  static const QImage img = paintRink(SpotWidthPx, Ice::Luissante);
  return img;
}

// A round light filling whatever shape it paints, centred on it.
QRadialGradient spotGradient() {
  QRadialGradient g(QPointF(0, 0), 1.0);
  g.setCoordinateMode(QGradient::ObjectMode);
  g.setCenter(0.5, 0.5);
  g.setFocalPoint(0.5, 0.5);
  g.setRadius(0.5);
  return g;
}

void spotShape(QPainter& p, const Spot& s, QRadialGradient& g) {
  p.save();
  p.translate(s.x, s.y);
  p.scale(1.3, 1.0);
  p.setBrush(g);
  p.drawEllipse(QPointF(0, 0), s.r, s.r);
  p.restore();
}

}  // namespace

QImage spotRink(int frame) {
  QImage img = glossyRink().copy();
  const std::vector<Spot> spots = spotsOf(frame);
  const QColor tint = tintOf(frame);
  const QTransform twips = QTransform::fromScale(1 / TwipsPerPixel, 1 / TwipsPerPixel);

  // The arena goes dark except where a spot falls.
  QImage dark(img.size(), QImage::Format_ARGB32_Premultiplied);
  dark.fill(QColor(3, 8, 24, 210));
  {
    QPainter p(&dark);
    kit::prepare(p);
    p.setTransform(twips);
    p.setPen(Qt::NoPen);
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    for (const Spot& s : spots) {
      QRadialGradient g = spotGradient();
      g.setColorAt(0, QColor(0, 0, 0, 255));
      g.setColorAt(0.78, QColor(0, 0, 0, 255));
      g.setColorAt(0.9, QColor(0, 0, 0, 150));
      g.setColorAt(1, QColor(0, 0, 0, 0));
      spotShape(p, s, g);
    }
  }
  QPainter p(&img);
  kit::prepare(p);
  p.drawImage(0, 0, dark);
  p.setTransform(twips);
  p.setPen(Qt::NoPen);
  p.setCompositionMode(QPainter::CompositionMode_Screen);
  for (const Spot& s : spots) {
    QRadialGradient g = spotGradient();
    QColor c = tint;
    c.setAlpha(70);
    g.setColorAt(0, c);
    c.setAlpha(35);
    g.setColorAt(0.7, c);
    c.setAlpha(150);
    g.setColorAt(0.86, c);
    c.setAlpha(0);
    g.setColorAt(1, c);
    spotShape(p, s, g);
  }
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  // The yellow rim along the boards.
  QPainterPath rim;
  const double w = SpotWidthPx * TwipsPerPixel;
  rim.addRoundedRect(QRectF(22, 22, w - 44, BoxHeight - 44), CornerRadius + 20, CornerRadius + 20);
  p.setBrush(Qt::NoBrush);
  const int glow[] = {30, 55, 90};
  const double widths[] = {190, 120, 70};
  for (int i = 0; i < 3; ++i) {
    p.setPen(QPen(QColor(255, 214, 40, glow[i]), widths[i]));
    p.drawPath(rim);
  }
  p.setPen(QPen(QColor(255, 226, 80), 28));
  p.drawPath(rim);
  return img;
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
