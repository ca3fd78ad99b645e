/*
 * Draws the small shared pieces of the card pictures in the coordinates of a 100 × 100 box. Each
 * piece reads an Ink, whose plain flag switches between a one-ink line drawing and full colour.
 * Pieces drawn around a point (the net and the whistle) work inside a Local, which turns and
 * scales the painter and puts back all of its state when it goes out of scope. penaltyTag writes
 * its label through text.
 */
#include "art/pictogram_parts.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

#include "art/paint_kit.h"

namespace art::cards::parts {

namespace {

constexpr double Pi = 3.14159265358979323846;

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
  // Saves the painter when built and restores it when destroyed, so it must be held in a named
  // variable for the whole drawing. Copying is deleted so that the restore runs exactly once.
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

// The panel behind a picture, from 1 to 99 with corners of 13. In plain ink only its outline is
// drawn, and the inside stays transparent.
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

void net(QPainter& p, const Ink& k, Pt mouth, double angle, double s, double bulge) {
  Local l(p, mouth, angle, s);
  // In the local frame the mouth is the segment x = 0 from y = -9 to 9, and the back bulges out to
  // x = 9 + bulge.
  QPainterPath body;
  body.moveTo(0, -9);
  body.cubicTo(7 + bulge, -9, 9 + bulge, -5, 9 + bulge, 0);
  body.cubicTo(9 + bulge, 5, 7 + bulge, 9, 0, 9);
  body.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(k.plain ? alpha(Qt::white, 90) : k.mesh);
  p.drawPath(body);
  p.save();
  p.setClipPath(body, Qt::IntersectClip);
  p.setPen(roundPen(k.plain ? alpha(k.outline, 110) : QColor(150, 160, 175), 0.45));
  // The mesh lines run past the body (to 11 + bulge and ±10); the clip set just above trims them
  // to its shape.
  for (double x = 1.5; x < 11 + bulge; x += 2.2) p.drawLine(Pt(x, -10), Pt(x, 10));
  for (double y = -8; y < 9; y += 2.2) p.drawLine(Pt(0, y), Pt(11 + bulge, y));
  p.restore();
  // Same curves as the body, but left open, so no bar is drawn across the mouth; the two posts are
  // added as dots at its ends.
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
  // The blade is set square to the shaft, 4.2 s to the chosen side and 1.2 s further along it. For
  // example, a shaft pointing straight down (ang 90°) with bladeSide 1 gives side 180°, so the toe
  // lands at heel + (-4.2 s, 1.2 s).
  double side = ang + bladeSide * Pi / 2.0;
  Pt toe = heel + Pt(std::cos(side) * 4.2 * s + std::cos(ang) * 1.2 * s, std::sin(side) * 4.2 * s + std::sin(ang) * 1.2 * s);
  p.setPen(roundPen(k.plain ? k.outline : QColor(30, 30, 36), 2.5 * s));
  p.drawLine(heel, toe);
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
  // The body and the mouthpiece are united into one path so that they share a single outline.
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
      // Three arcs, of radius 4, 6.6 and 9.2, about a point just past the mouthpiece. Each spans
      // -40° to 40°, given in Qt's sixteenths of a degree.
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
  // A size of 7.6 becomes a 76 pixel font. The rectangle below is also made ten times larger, so
  // that centring happens in the same units before the 0.1 scale brings everything back.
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
  // The gradient fades to the same colour at zero alpha, so the edge melts away instead of
  // darkening.
  g.setColorAt(1, alpha(colour, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, r, r);
}

}  // namespace art::cards::parts
