#include "art/pictogram_parts.h"

#include <QLinearGradient>
#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>

#include "art/paint_kit.h"

namespace art::cards::parts {

namespace {

constexpr double Pi = 3.14159265358979323846;
// Skaters and goalies are drawn a little larger than the rink around them, so that they read on a card.
constexpr double TokenScale = 1.35;

QPen roundPen(const QColor& c, double w, Qt::PenStyle style = Qt::SolidLine) {
  QPen pen(c, w, style, Qt::RoundCap, Qt::RoundJoin);
  return pen;
}

QColor alpha(QColor c, int a) {
  c.setAlpha(a);
  return c;
}

// Draws in a local frame turned by `angle` degrees around `c` and scaled by `s`.
struct Local {
  QPainter& p;
  Local(QPainter& painter, Pt c, double angle, double s) : p(painter) {
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.scale(s, s);
  }
  ~Local() { p.restore(); }
  Local(const Local&) = delete;
  Local& operator=(const Local&) = delete;
};

}  // namespace

void ice(QPainter& p, const Ink& k) {
  QRectF r(1, 1, 98, 98);
  if (!k.plain) {
    QLinearGradient g(0, 0, 30, 100);
    g.setColorAt(0, k.ice.lighter(104));
    g.setColorAt(1, k.ice.darker(106));
    p.setBrush(g);
  } else {
    p.setBrush(Qt::NoBrush);
  }
  p.setPen(roundPen(k.iceEdge, 1.6));
  p.drawRoundedRect(r, 13, 13);
}

void blueLine(QPainter& p, const Ink& k, double x) {
  p.setPen(Qt::NoPen);
  p.setBrush(k.blueLine);
  p.drawRect(QRectF(x - 2, 2, 4, 96));
}

void redLine(QPainter& p, const Ink& k, double x) {
  p.setPen(Qt::NoPen);
  p.setBrush(k.redLine);
  p.drawRect(QRectF(x - 1.6, 2, 3.2, 96));
  if (!k.plain) {
    p.setPen(roundPen(alpha(Qt::white, 170), 0.8, Qt::DashLine));
    p.drawLine(Pt(x, 4), Pt(x, 96));
  }
}

void goalLine(QPainter& p, const Ink& k, double x) {
  p.setPen(roundPen(k.redLine, 1.0));
  p.drawLine(Pt(x, 5), Pt(x, 95));
}

void faceoffCircle(QPainter& p, const Ink& k, Pt c, double r, bool withDot) {
  p.setBrush(Qt::NoBrush);
  p.setPen(roundPen(k.redLine, 1.2));
  p.drawEllipse(c, r, r);
  if (withDot) {
    p.setPen(Qt::NoPen);
    p.setBrush(k.redLine);
    p.drawEllipse(c, 2.2, 2.2);
  }
}

void crease(QPainter& p, const Ink& k, Pt mouth, double angle, double s) {
  Local l(p, mouth, angle, s);
  QPainterPath half;
  half.moveTo(0, -10);
  half.arcTo(QRectF(-10, -10, 20, 20), 90, 180);
  half.closeSubpath();
  p.setBrush(k.crease);
  p.setPen(roundPen(k.redLine, 0.8));
  p.drawPath(half);
}

void boardsTop(QPainter& p, const Ink& k, double y) {
  p.save();
  p.setClipRect(QRectF(1, 1, 98, y - 1));
  p.setPen(Qt::NoPen);
  if (!k.plain) {
    QLinearGradient g(0, 0, 0, y);
    g.setColorAt(0, QColor(40, 46, 64));
    g.setColorAt(1, QColor(70, 78, 100));
    p.setBrush(g);
  } else {
    p.setBrush(alpha(k.outline, 40));
  }
  p.drawRoundedRect(QRectF(1, 1, 98, 98), 13, 13);
  // A few heads in the crowd.
  p.setBrush(k.plain ? alpha(k.outline, 90) : QColor(150, 160, 186));
  for (int i = 0; i < 9; ++i) p.drawEllipse(Pt(10 + i * 10.5, y - 6 - (i % 2) * 3), 2.2, 2.2);
  p.restore();
  p.setPen(roundPen(k.plain ? k.outline : QColor(250, 250, 252), 2.6));
  p.drawLine(Pt(2, y), Pt(98, y));
  p.setPen(roundPen(k.plain ? alpha(k.outline, 120) : QColor(255, 200, 40), 1.0));
  p.drawLine(Pt(2, y + 2), Pt(98, y + 2));
}

void net(QPainter& p, const Ink& k, Pt mouth, double angle, double s, double bulge) {
  Local l(p, mouth, angle, s);
  QPainterPath body;
  body.moveTo(0, -9);
  body.cubicTo(7 + bulge, -9, 9 + bulge, -5, 9 + bulge, 0);
  body.cubicTo(9 + bulge, 5, 7 + bulge, 9, 0, 9);
  body.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(k.plain ? alpha(Qt::white, 90) : k.mesh);
  p.drawPath(body);
  p.save();
  p.setClipPath(body);
  p.setPen(roundPen(k.plain ? alpha(k.outline, 110) : QColor(150, 160, 175), 0.45));
  for (double x = 1.5; x < 11 + bulge; x += 2.2) p.drawLine(Pt(x, -10), Pt(x, 10));
  for (double y = -8; y < 9; y += 2.2) p.drawLine(Pt(0, y), Pt(11 + bulge, y));
  p.restore();
  QPainterPath frame;
  frame.moveTo(0, -9);
  frame.cubicTo(7 + bulge, -9, 9 + bulge, -5, 9 + bulge, 0);
  frame.cubicTo(9 + bulge, 5, 7 + bulge, 9, 0, 9);
  p.setBrush(Qt::NoBrush);
  p.setPen(roundPen(k.net, 2.2));
  p.drawPath(frame);
  p.setPen(Qt::NoPen);
  p.setBrush(k.net);
  p.drawEllipse(Pt(0, -9), 1.6, 1.6);
  p.drawEllipse(Pt(0, 9), 1.6, 1.6);
}

void stick(QPainter& p, const Ink& k, Pt hands, Pt heel, int bladeSide, double s) {
  QColor shaft = k.plain ? k.outline : QColor(92, 64, 40);
  p.setPen(roundPen(shaft, 1.5 * s));
  p.drawLine(hands, heel);
  double ang = std::atan2(heel.y() - hands.y(), heel.x() - hands.x());
  double side = ang + bladeSide * Pi / 2.0;
  Pt toe = heel + Pt(std::cos(side) * 4.2 * s + std::cos(ang) * 1.2 * s, std::sin(side) * 4.2 * s + std::sin(ang) * 1.2 * s);
  p.setPen(roundPen(k.plain ? k.outline : QColor(30, 30, 36), 2.5 * s));
  p.drawLine(heel, toe);
}

void skater(QPainter& p, const Ink& k, Pt c, double angle, const QColor& jersey, int stickSide, double stickAngle,
            double s) {
  s *= TokenScale;
  if (!k.plain) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawEllipse(c + Pt(1.0 * s, 1.6 * s), 5.2 * s, 6.4 * s);
  }
  {
    Local l(p, c, angle, s);
    double a = stickAngle * stickSide * Pi / 180.0;
    Pt hands(1.5, stickSide * 4.2);
    Pt heel = hands + Pt(std::cos(a) * 11, std::sin(a) * 11);
    stick(p, k, hands, heel, -stickSide);
    p.setPen(roundPen(k.outline, 0.9));
    p.setBrush(jersey);
    p.drawEllipse(Pt(0, 0), 3.9, 6.2);
    // The stripe across the back of the jersey.
    p.save();
    QPainterPath body;
    body.addEllipse(Pt(0, 0), 3.9, 6.2);
    p.setClipPath(body, Qt::IntersectClip);
    p.setPen(roundPen(k.plain ? alpha(Qt::white, 200) : alpha(Qt::white, 150), 1.1));
    p.drawLine(Pt(-1.9, -7), Pt(-1.9, 7));
    p.restore();
    // Gloves on the shaft.
    p.setPen(roundPen(k.outline, 0.6));
    p.setBrush(k.plain ? k.outline : QColor(40, 40, 46));
    p.drawEllipse(hands, 1.4, 1.4);
    p.drawEllipse(hands + (heel - hands) * 0.35, 1.3, 1.3);
    QColor helmet = k.plain ? jersey : jersey.darker(150);
    p.setBrush(helmet);
    p.setPen(roundPen(k.plain ? k.outline : alpha(Qt::white, 200), 0.8));
    p.drawEllipse(Pt(0.7, 0), 2.9, 2.9);
  }
}

void goalie(QPainter& p, const Ink& k, Pt c, double angle, const QColor& jersey, double s) {
  s *= TokenScale;
  if (!k.plain) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawEllipse(c + Pt(1.2 * s, 1.8 * s), 6.5 * s, 9.5 * s);
  }
  Local l(p, c, angle, s);
  QColor pad = k.plain ? alpha(Qt::white, 200) : QColor(246, 244, 236);
  p.setPen(roundPen(k.outline, 0.9));
  p.setBrush(pad);
  p.drawRoundedRect(QRectF(2.2, -7.5, 4.2, 6.6), 1.6, 1.6);
  p.drawRoundedRect(QRectF(2.2, 0.9, 4.2, 6.6), 1.6, 1.6);
  p.setBrush(jersey);
  p.drawEllipse(Pt(-0.5, 0), 4.6, 8.0);
  // Catching glove on one side, blocker on the other.
  p.setBrush(k.plain ? jersey : jersey.darker(130));
  p.drawEllipse(Pt(2.0, -9.2), 2.9, 2.9);
  p.setBrush(pad);
  p.drawRoundedRect(QRectF(0.4, 7.0, 3.6, 4.2), 0.8, 0.8);
  p.setBrush(k.plain ? alpha(Qt::white, 220) : QColor(236, 238, 242));
  p.drawEllipse(Pt(0.2, 0), 3.1, 3.1);
  p.setPen(roundPen(k.outline, 0.5));
  p.drawLine(Pt(1.6, -2), Pt(1.6, 2));
  p.drawLine(Pt(2.6, -1.4), Pt(2.6, 1.4));
}

void puck(QPainter& p, const Ink& k, Pt c, double r) {
  p.setPen(k.plain ? roundPen(k.outline, 0.6) : roundPen(QColor(0, 0, 0), 0.5));
  p.setBrush(k.puck);
  p.drawEllipse(c, r, r);
  if (!k.plain) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawEllipse(c + Pt(-r * 0.3, -r * 0.35), r * 0.45, r * 0.3);
  }
}

QPainterPath line(Pt a, Pt b) {
  QPainterPath path(a);
  path.lineTo(b);
  return path;
}

QPainterPath curve(Pt a, Pt ctrl, Pt b) {
  QPainterPath path(a);
  path.quadTo(ctrl, b);
  return path;
}

QPainterPath wavy(Pt a, Pt b, double amplitude, double waves) {
  QPainterPath path(a);
  Pt d = b - a;
  double len = std::hypot(d.x(), d.y());
  Pt n(-d.y() / len, d.x() / len);
  const int steps = 48;
  for (int i = 1; i <= steps; ++i) {
    double t = static_cast<double>(i) / steps;
    // The wiggle fades out before the head so that the arrow points straight.
    double fade = t < 0.85 ? 1.0 : (1.0 - t) / 0.15;
    double off = amplitude * std::sin(t * waves * 2 * Pi) * fade;
    path.lineTo(a + d * t + n * off);
  }
  return path;
}

void arrow(QPainter& p, const QPainterPath& path, const QColor& c, double width, Stroke stroke, double head) {
  QPen pen = roundPen(c, width);
  if (stroke == Stroke::Dashed) pen.setDashPattern({2.4, 1.7});
  if (stroke == Stroke::Dotted) pen.setDashPattern({0.1, 1.9});
  double headLen = (4.2 + width * 1.3) * head;
  // Stop the line short of the tip so the round cap does not poke out of the head.
  double total = path.length();
  double stopAt = total > headLen ? path.percentAtLength(total - headLen * 0.6) : 1.0;
  QPainterPath shaft;
  const int steps = 40;
  shaft.moveTo(path.pointAtPercent(0));
  for (int i = 1; i <= steps; ++i) shaft.lineTo(path.pointAtPercent(stopAt * i / steps));
  p.setBrush(Qt::NoBrush);
  // A light halo keeps the play readable where it crosses lines, nets and players.
  QPen halo = roundPen(QColor(255, 255, 255, 150), width + 1.6);
  p.setPen(halo);
  p.drawPath(shaft);
  p.setPen(pen);
  p.drawPath(shaft);
  Pt tip = path.pointAtPercent(1.0);
  Pt back = path.pointAtPercent(total > headLen ? path.percentAtLength(total - headLen) : 0.0);
  double ang = std::atan2(tip.y() - back.y(), tip.x() - back.x());
  double half = headLen * 0.55;
  QPolygonF tri;
  tri << tip << tip - Pt(std::cos(ang) * headLen, std::sin(ang) * headLen) + Pt(-std::sin(ang) * half, std::cos(ang) * half)
      << tip - Pt(std::cos(ang) * headLen * 0.72, std::sin(ang) * headLen * 0.72)
      << tip - Pt(std::cos(ang) * headLen, std::sin(ang) * headLen) - Pt(-std::sin(ang) * half, std::cos(ang) * half);
  p.setPen(roundPen(QColor(255, 255, 255, 150), 1.4));
  p.setBrush(Qt::NoBrush);
  p.drawPolygon(tri);
  p.setPen(roundPen(c, 0.6));
  p.setBrush(c);
  p.drawPolygon(tri);
}

void speedLines(QPainter& p, const QColor& c, Pt behind, double angle, int count, double length) {
  double a = angle * Pi / 180.0;
  Pt back(-std::cos(a), -std::sin(a));
  Pt side(-std::sin(a), std::cos(a));
  for (int i = 0; i < count; ++i) {
    double off = (i - (count - 1) / 2.0) * 3.6;
    double len = length * (i % 2 ? 0.7 : 1.0);
    Pt start = behind + side * off;
    p.setPen(roundPen(alpha(c, 170), 1.1));
    p.drawLine(start, start + back * len);
  }
}

void star(QPainter& p, const Ink& k, Pt c, double r, int points) {
  QPolygonF poly;
  for (int i = 0; i < points * 2; ++i) {
    double rr = i % 2 ? r * 0.45 : r;
    double a = Pi * i / points - Pi / 2;
    poly << c + Pt(std::cos(a) * rr, std::sin(a) * rr);
  }
  p.setPen(roundPen(k.plain ? k.outline : QColor(214, 90, 20), 0.8));
  p.setBrush(k.plain ? alpha(Qt::white, 220) : k.spark);
  p.drawPolygon(poly);
}

void cross(QPainter& p, const QColor& c, Pt centre, double r, double width) {
  p.setPen(roundPen(c, width));
  p.drawLine(centre + Pt(-r, -r), centre + Pt(r, r));
  p.drawLine(centre + Pt(-r, r), centre + Pt(r, -r));
}

void whistle(QPainter& p, const Ink& k, Pt c, double s, bool blowing) {
  Local l(p, c, 0, s);
  QColor metal = k.plain ? alpha(Qt::white, 210) : QColor(214, 220, 230);
  p.setPen(roundPen(k.outline, 0.9));
  QLinearGradient g(0, -5, 0, 5);
  g.setColorAt(0, metal.lighter(112));
  g.setColorAt(1, metal.darker(118));
  p.setBrush(k.plain ? QBrush(metal) : QBrush(g));
  QPainterPath body;
  body.addEllipse(Pt(0, 0), 5.2, 5.2);
  QPainterPath mouth;
  mouth.addRoundedRect(QRectF(-1, -5.2, 10.5, 4.2), 1.2, 1.2);
  p.drawPath(body.united(mouth));
  p.setBrush(k.outline);
  p.drawEllipse(Pt(-0.6, 0.6), 1.6, 1.6);
  p.setBrush(Qt::NoBrush);
  p.setPen(roundPen(k.plain ? k.outline : QColor(232, 186, 64), 0.9));
  p.drawEllipse(Pt(-6.3, 2.6), 1.8, 1.8);
  if (blowing) {
    p.setPen(roundPen(k.plain ? k.outline : k.accent, 1.0));
    for (int i = 0; i < 3; ++i) {
      double r = 4 + i * 2.6;
      p.drawArc(QRectF(9.5 - r, -3.2 - r, 2 * r, 2 * r), -40 * 16, 80 * 16);
    }
  }
}

void penaltyTag(QPainter& p, const Ink& k, Pt c) {
  QRectF r(c.x() - 12, c.y() - 5.5, 24, 11);
  p.setPen(roundPen(k.outline, 0.9));
  p.setBrush(k.plain ? alpha(Qt::white, 200) : k.accent);
  p.drawRoundedRect(r, 3, 3);
  text(p, k.plain ? k.outline : QColor(Qt::white), r, QStringLiteral("2:00"), 7.6);
}

void text(QPainter& p, const QColor& c, const QRectF& r, const QString& s, double px, bool bold) {
  QFont f = kit::sans(10, bold);
  f.setPixelSize(static_cast<int>(std::lround(px * 10)));
  p.save();
  // Fonts are asked for at ten times the size and scaled back, so that small text keeps its shape.
  p.translate(r.topLeft());
  p.scale(0.1, 0.1);
  p.setFont(f);
  p.setPen(c);
  p.drawText(QRectF(0, 0, r.width() * 10, r.height() * 10), Qt::AlignCenter, s);
  p.restore();
}

void glow(QPainter& p, Pt c, double r, const QColor& colour) {
  QRadialGradient g(c, r);
  g.setColorAt(0, colour);
  g.setColorAt(1, alpha(colour, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, r, r);
}

}  // namespace art::cards::parts
