/*
 * Paints the board's effect pictures and decorations into a painter the caller provides, each in
 * the given size; some scale a fixed design grid of their own to that size, and the animated ones
 * take a frame number that moves them on. The penalty sign lays itself out through three small
 * helpers that penaltySignFont also uses, so the font measured for a foul is the one the sign is
 * drawn with. Transform, pen and brush changes stay on the painter; save and restore surround only
 * clips and the sun behind the net.
 */
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

#include "art/button_art.h"
#include "art/card_kinds.h"
#include "art/draw_util.h"
#include "art/paint_kit.h"
#include "art/pictogram_parts.h"
#include "art/pictograms.h"

namespace art::buttons {

using draw::withAlpha;

namespace {

constexpr double Pi = 3.14159265358979323846;

// A rounded rectangle as a path, for clipping to the same outline that drawRoundedRect paints.
QPainterPath roundRect(const QRectF& r, double radius) {
  QPainterPath path;
  path.addRoundedRect(r, radius, radius);
  return path;
}

void starShape(QPainter& p, QPointF c, double r, const QColor& fill) {
  QPolygonF poly;
  // Ten points alternating between r and 0.45 r, 36 degrees apart and starting straight up at
  // minus a quarter turn, make a five-pointed star.
  for (int i = 0; i < 10; ++i) {
    double rr = i % 2 ? r * 0.45 : r;
    double a = Pi * i / 5 - Pi / 2;
    poly << c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
  }
  p.setPen(QPen(fill.darker(160), 0.6));
  p.setBrush(fill);
  p.drawPolygon(poly);
}

// The infraction's name beside the badge. The long single words are cut where French cuts them, so that
// every name stands on the sign as large as its longest line allows.
const char* const SignNames[] = {"DOUBLE ÉCHEC", "COUP DE COUDE", "ACCRO- CHAGE", "OBSTRUC- TION", "RUDESSE",
                                 "TRÉBU- CHER"};
// The sign's text size range, shared with penaltySignFont so that it measures the same font the
// sign draws.
constexpr int SignTextMaxPx = 16, SignTextMinPx = 8;

// The picture covers the penalty box and a little more above and left of it: badge and name keep inside the
// box's border, the badge taking a good quarter of that room and the name the rest.
QRectF signInside(QSizeF size) {
  // For a 100 x 40 picture this is the rectangle from (7.5, 4), 89 wide and 32.8 high.
  return QRectF(size.width() * 0.075, size.height() * 0.1, size.width() * 0.89, size.height() * 0.82);
}

double badgeSide(QSizeF size) {
  const QRectF inside = signInside(size);
  // The badge is square: the lesser of the inside height and 27% of its width, 24.03 in the 100 x
  // 40 example.
  return std::min(inside.height(), inside.width() * 0.27);
}

QRectF signTextBox(QSizeF size) {
  const QRectF inside = signInside(size);
  const double d = badgeSide(size);
  // The name starts 1 pixel right of the badge and takes the rest: 32.53 from the left and 63.97
  // wide in the example.
  return QRectF(inside.left() + d + 1, inside.top(), inside.width() - d - 1, inside.height());
}

}  // namespace

void paintSunNet(QPainter& p, QSizeF size, int frame, bool rightEnd) {
  // For the left end the whole drawing is mirrored about the picture's centre line, so one drawing
  // serves both ends.
  if (!rightEnd) {
    p.translate(size.width(), 0);
    p.scale(-1, 1);
  }
  const double w = size.width(), h = size.height();
  const double goalX = w * 28.0 / 43.0;
  const QPointF mouth(goalX, h / 2);
  // The mesh sways on an eight-frame sine: 0 at frame 0, 1 at frame 2, back near 0 at frame 4.
  double wave = std::sin(frame * Pi / 4.0);
  // The sun behind the net: rays that turn a little with each frame.
  p.save();
  p.setPen(Qt::NoPen);
  QRadialGradient sun(mouth + QPointF(4, 0), w * 0.55);
  sun.setColorAt(0, QColor(255, 236, 140, 170 + frame * 12));
  sun.setColorAt(1, QColor(255, 180, 60, 0));
  p.setBrush(sun);
  p.drawEllipse(mouth + QPointF(4, 0), w * 0.55, w * 0.55);
  for (int i = 0; i < 12; ++i) {
    // Rays stand 30 degrees apart and turn 7.5 degrees a frame, so after four frames each ray
    // reaches its neighbour's place.
    double a = (i * 30 + frame * 7.5) * Pi / 180;
    QPainterPath ray;
    QPointF c = mouth + QPointF(4, 0);
    ray.moveTo(c + QPointF(std::cos(a) * 8, std::sin(a) * 8));
    ray.lineTo(c + QPointF(std::cos(a - 0.12) * w * 0.62, std::sin(a - 0.12) * w * 0.62));
    ray.lineTo(c + QPointF(std::cos(a + 0.12) * w * 0.62, std::sin(a + 0.12) * w * 0.62));
    ray.closeSubpath();
    p.setBrush(QColor(255, 200, 70, i % 2 ? 70 : 120));
    p.drawPath(ray);
  }
  p.restore();
  // Crease and goal line.
  p.setPen(QPen(kit::RinkRed, 1.0));
  p.setBrush(QColor(120, 180, 236, 190));
  QPainterPath crease;
  crease.moveTo(goalX, h / 2 - 12);
  // Sweeping 180 degrees counter-clockwise from the top of the goal line makes the crease a half
  // disc of radius 12 on the line's left.
  crease.arcTo(QRectF(goalX - 12, h / 2 - 12, 24, 24), 90, 180);
  crease.closeSubpath();
  p.drawPath(crease);
  p.drawLine(QPointF(goalX, 1), QPointF(goalX, h - 1));
  cards::Ink ink = cards::colourInk(cards::Family::Shot);
  // As large as the picture lets the net's back and its waving mesh be.
  double scale = std::min((h / 2 - 5) / 9.0, (w - goalX - 1.5) / 10.6);
  cards::parts::net(p, ink, mouth, 0, scale, wave * 1.6);
}

void paintHandCursor(QPainter& p, QSizeF size, int frame) {
  // Drawn on a 32 x 32 grid stretched to the picture's size.
  p.scale(size.width() / 32.0, size.height() / 32.0);
  // Frames 2 and 3 press the hand one unit down, for the tap.
  const double tap = (frame == 2 || frame == 3) ? 1.0 : 0.0;
  // The ring where the finger points, widening from frame to frame.
  double ring = 1.5 + frame * 1.4;
  // The ring widens 1.4 and fades 30 alpha a frame (radius 5.7, alpha 165 at frame 3), and is
  // drawn before the tap's shift so it stays put.
  p.setPen(QPen(QColor(255, 190, 0, 255 - frame * 30), 1.8));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(10.2, 2.8), ring, ring * 0.8);

  p.translate(0, tap);
  QPainterPath hand;
  hand.addRoundedRect(QRectF(8, 2, 4.6, 15), 2.3, 2.3);       // index finger
  hand.addRoundedRect(QRectF(12.2, 9, 4.4, 9), 2.2, 2.2);     // middle
  hand.addRoundedRect(QRectF(16.2, 10, 4.3, 9), 2.1, 2.1);    // ring
  hand.addRoundedRect(QRectF(20.1, 12, 3.8, 8), 1.9, 1.9);    // little finger
  hand.addRoundedRect(QRectF(7, 13, 16.8, 12.5), 4, 4);       // palm
  QPainterPath thumb;
  thumb.addRoundedRect(QRectF(-3.2, -2.1, 8.4, 4.2), 2.1, 2.1);
  QTransform t;
  t.translate(6.6, 16.2);
  t.rotate(-35);
  // The turned thumb is joined to the hand and simplified into one outline, so the pen draws no
  // seams where the parts overlap.
  hand = hand.united(t.map(thumb)).simplified();
  p.setPen(QPen(QColor(20, 28, 54), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QLinearGradient g(0, 2, 0, 26);
  g.setColorAt(0, QColor(255, 255, 255));
  g.setColorAt(1, QColor(214, 226, 242));
  p.setBrush(g);
  p.drawPath(hand);
  p.setPen(QPen(QColor(120, 134, 170), 0.7));
  p.drawLine(QPointF(12.4, 12), QPointF(12.4, 17));
  p.drawLine(QPointF(16.4, 12.5), QPointF(16.4, 18));
  p.drawLine(QPointF(20.2, 14), QPointF(20.2, 19));
  // The cuff, in the home team's blue.
  p.setPen(QPen(QColor(20, 28, 54), 1.0));
  p.setBrush(QColor(36, 96, 200));
  p.drawRoundedRect(QRectF(8.5, 25, 14.5, 5), 1.5, 1.5);
  p.setPen(QPen(QColor(255, 255, 255, 200), 0.8));
  p.drawLine(QPointF(9.5, 27.5), QPointF(22, 27.5));
}

void paintLogo(QPainter& p, QSizeF size) {
  // Drawn on a 148 x 103 grid stretched to the picture's size.
  p.scale(size.width() / 148.0, size.height() / 103.0);
  cards::Ink ink = cards::colourInk(cards::Family::Attack);
  // Crossed sticks behind the badge.
  cards::parts::stick(p, ink, QPointF(14, 8), QPointF(126, 90), -1, 2.4);
  cards::parts::stick(p, ink, QPointF(134, 8), QPointF(22, 90), 1, 2.4);
  const QPointF c(74, 50);
  QRectF badge(c.x() - 60, c.y() - 33, 120, 66);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 90));
  // The shadow is the badge offset down and right, painted first so the badge covers most of it.
  p.drawEllipse(badge.translated(1.5, 2.5));
  QLinearGradient g(0, badge.top(), 0, badge.bottom());
  g.setColorAt(0, QColor(40, 84, 170));
  g.setColorAt(1, QColor(10, 22, 56));
  p.setBrush(g);
  p.setPen(QPen(kit::Silver, 3.0));
  p.drawEllipse(badge);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kit::Gold, 1.0));
  p.drawEllipse(badge.adjusted(5, 5, -5, -5));
  // A rink's centre line and circle, faint inside the badge.
  p.setPen(QPen(QColor(255, 255, 255, 40), 1.0));
  p.drawEllipse(c, 22, 22);
  p.drawLine(QPointF(c.x(), badge.top() + 6), QPointF(c.x(), badge.bottom() - 6));

  // The middle star stands higher (y 23, below 25) and so is drawn larger, 4.4 against 3.4.
  for (QPointF s : {QPointF(58, 27), QPointF(74, 23), QPointF(90, 27)}) starShape(p, s, s.y() < 25 ? 4.4 : 3.4, kit::Gold);

  QFont f = kit::sans(33, true);
  f.setItalic(true);
  f.setLetterSpacing(QFont::AbsoluteSpacing, -0.5);
  QPainterPath word;
  word.addText(0, 0, f, QStringLiteral("Rondelix"));
  QRectF wr = word.boundingRect();
  // The text path is centred through its bounding rectangle's centre, 6 units below the badge's
  // middle.
  word.translate(c.x() - wr.center().x(), c.y() + 6 - wr.center().y());
  // The wide dark stroke goes down first and the fill is drawn over it without a pen, so only the
  // stroke's outer half shows.
  p.setPen(QPen(QColor(8, 16, 40), 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(word);
  QLinearGradient tg(0, c.y() - 10, 0, c.y() + 18);
  tg.setColorAt(0, QColor(255, 255, 255));
  tg.setColorAt(1, QColor(180, 214, 244));
  p.setPen(Qt::NoPen);
  p.setBrush(tg);
  p.drawPath(word);

  QPainterPath ribbon;
  ribbon.moveTo(40, 72);
  ribbon.lineTo(108, 72);
  ribbon.lineTo(112, 79);
  ribbon.lineTo(108, 86);
  ribbon.lineTo(40, 86);
  ribbon.lineTo(36, 79);
  ribbon.closeSubpath();
  p.setBrush(kit::RinkRed);
  p.setPen(QPen(QColor(120, 10, 20), 1.0));
  p.drawPath(ribbon);
  draw::spacedText(p, QStringLiteral("HOCKEY"), QRectF(40, 72, 68, 14), kit::sans(9, true), Qt::white, 2.2);
}

QFont penaltySignFont(QSizeF size, Foul foul) {
  // The foul is used as an index into SignNames, so that array keeps the order of the Foul values.
  const QString name = QString::fromUtf8(SignNames[static_cast<int>(foul)]);
  // Same family, box and size range as the text of paintPenaltySign, so the result is the font the
  // sign uses.
  return draw::fitFont(kit::condensed(SignTextMaxPx).family(), true, name, signTextBox(size), SignTextMaxPx,
                       SignTextMinPx);
}

void paintPenaltySign(QPainter& p, QSizeF size, Foul foul) {
  const double d = badgeSide(size);
  const QRectF inside = signInside(size);
  // The badge is centred vertically against the left of the inside area; r leaves 1.5 for its
  // outline.
  const QPointF c(inside.left() + d / 2, inside.center().y());
  const double r = d / 2 - 1.5;
  // The referee's signal, in a round badge.
  QRadialGradient bg(c - QPointF(r * 0.3, r * 0.3), r * 1.4);
  bg.setColorAt(0, QColor(255, 236, 190));
  bg.setColorAt(1, QColor(236, 150, 30));
  p.setBrush(bg);
  p.setPen(QPen(QColor(150, 80, 10), 1.2));
  p.drawEllipse(c, r, r);
  p.save();
  QPainterPath clip;
  // The figure is clipped 0.6 inside the badge's circle so it never covers the outline.
  clip.addEllipse(c, r - 0.6, r - 0.6);
  p.setClipPath(clip);
  // The referee is drawn on a 40-unit grid at 95% of the badge, grid point (20, 25.3) landing on
  // its centre; with d = 24, s is 0.57.
  const double s = d / 40.0 * 0.95;
  p.translate(c.x() - 20 * s, c.y() - 25.3 * s);
  p.scale(s, s);
  // Shirt in stripes.
  QPainterPath shirt;
  shirt.moveTo(8, 42);
  shirt.cubicTo(8, 28, 12, 24, 20, 24);
  shirt.cubicTo(28, 24, 32, 28, 32, 42);
  shirt.closeSubpath();
  p.setPen(QPen(QColor(20, 20, 24), 0.8));
  p.setBrush(Qt::white);
  p.drawPath(shirt);
  p.save();
  p.setClipPath(shirt, Qt::IntersectClip);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 20, 24));
  // Dark stripes 2.2 wide every 4.4 units, clipped to the shirt so they follow its outline.
  for (double x = 9; x < 32; x += 4.4) p.drawRect(QRectF(x, 22, 2.2, 22));
  p.restore();
  p.setBrush(QColor(238, 196, 160));
  p.drawEllipse(QPointF(20, 17), 5.2, 5.8);
  p.setBrush(QColor(30, 30, 34));
  p.drawChord(QRectF(14.8, 11, 10.4, 9), 0, 180 * 16);
  QPen arm(QColor(20, 20, 24), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  QColor fist(238, 196, 160);
  // Each arm is a polyline from the shoulder whose last point carries the fist; the list must hold
  // at least one point.
  auto drawArm = [&](std::initializer_list<QPointF> pts) {
    QPainterPath a;
    auto it = pts.begin();
    a.moveTo(*it);
    for (++it; it != pts.end(); ++it) a.lineTo(*it);
    // Outlined in white, so that the arm stands out from the striped shirt.
    p.setPen(QPen(Qt::white, 5.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(a);
    p.setPen(arm);
    p.setBrush(Qt::NoBrush);
    p.drawPath(a);
    p.setPen(QPen(QColor(20, 20, 24), 0.6));
    p.setBrush(fist);
    p.drawEllipse(*(pts.end() - 1), 2.1, 2.1);
  };
  // Each foul sets its own pair of arm poses; some add a stick or a red mark of their own.
  switch (foul) {
    case Foul::CrossCheck:
      drawArm({{11, 28}, {9, 34}, {13, 31}});
      drawArm({{29, 28}, {31, 34}, {27, 31}});
      p.setPen(QPen(QColor(92, 64, 40), 1.8, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(8, 31), QPointF(32, 31));
      break;
    case Foul::Elbow:
      drawArm({{11, 28}, {6, 22}, {12, 17}});
      drawArm({{29, 28}, {22, 31}, {8, 24}});
      break;
    case Foul::Hook:
      drawArm({{11, 28}, {12, 36}, {19, 34}});
      drawArm({{29, 28}, {30, 36}, {23, 34}});
      p.setPen(QPen(QColor(180, 30, 30), 1.2, Qt::SolidLine, Qt::RoundCap));
      p.setBrush(Qt::NoBrush);
      p.drawArc(QRectF(14, 30, 12, 10), 200 * 16, 140 * 16);
      break;
    case Foul::Interference:
      drawArm({{11, 28}, {17, 34}, {26, 27}});
      drawArm({{29, 28}, {23, 34}, {14, 27}});
      break;
    case Foul::Roughing:
      drawArm({{11, 28}, {2, 26}, {-3, 26}});
      drawArm({{29, 28}, {31, 36}, {30, 40}});
      break;
    case Foul::Trip:
      drawArm({{11, 28}, {10, 36}, {12, 41}});
      drawArm({{29, 28}, {30, 36}, {29, 40}});
      p.setPen(QPen(QColor(180, 30, 30), 1.2, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(4, 40), QPointF(16, 40));
      break;
  }
  // Restored before the name so the text is drawn at the picture's own scale and outside the
  // badge's clip.
  p.restore();
  draw::fittedText(p, QString::fromUtf8(SignNames[static_cast<int>(foul)]), signTextBox(size),
                   kit::condensed(SignTextMaxPx).family(), true, SignTextMaxPx, SignTextMinPx, QColor(170, 20, 30),
                   QColor(255, 255, 255, 200));
}

void paintGoalLight(QPainter& p, QSizeF size, int frame) {
  // Drawn on a 66 x 88 grid; frame 0 is the light off and every later frame is lit.
  p.scale(size.width() / 66.0, size.height() / 88.0);
  const bool lit = frame > 0;
  const QPointF c(33, 40);
  // The beam of the turning mirror: seen from the front it sweeps from side to side.
  const double turn = (frame - 1) * 60.0 * Pi / 180;
  const double beamX = std::cos(turn);
  const bool facing = std::sin(turn) > -0.2;
  if (lit) {
    cards::parts::glow(p, c, 34, QColor(255, 60, 40, 190));
    QPointF from(c.x() + beamX * 6, c.y());
    double spread = facing ? 26 : 14;
    QPainterPath beam;
    beam.moveTo(from);
    beam.lineTo(QPointF(from.x() + beamX * 40 - spread, -4));
    beam.lineTo(QPointF(from.x() + beamX * 40 + spread, -4));
    beam.closeSubpath();
    QLinearGradient bg(from, QPointF(from.x() + beamX * 40, -4));
    bg.setColorAt(0, QColor(255, 236, 220, facing ? 240 : 150));
    bg.setColorAt(1, QColor(255, 80, 50, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawPath(beam);
  }
  // The dome.
  QPainterPath dome;
  dome.moveTo(17, 58);
  dome.lineTo(17, 40);
  // From the left side the arc sweeps clockwise over the top to the right side of a 32 x 36 oval.
  dome.arcTo(QRectF(17, 22, 32, 36), 180, -180);
  dome.lineTo(49, 58);
  dome.closeSubpath();
  QRadialGradient dg(QPointF(28, 34), 26);
  if (lit) {
    dg.setColorAt(0, QColor(255, 240, 230));
    dg.setColorAt(0.35, QColor(255, 70, 50));
    dg.setColorAt(1, QColor(170, 10, 16));
  } else {
    dg.setColorAt(0, QColor(220, 120, 120));
    dg.setColorAt(0.4, QColor(140, 30, 36));
    dg.setColorAt(1, QColor(70, 10, 14));
  }
  p.setPen(QPen(QColor(40, 8, 10), 1.0));
  p.setBrush(dg);
  p.drawPath(dome);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, lit ? 170 : 90));
  p.drawEllipse(QPointF(26, 33), 3.5, 6);
  if (lit) {
    p.save();
    p.setClipPath(dome);
    // The hot spot follows the beam, 10 units from the centre towards it, clipped to the dome.
    QPointF hot(c.x() + beamX * 10, 44);
    QRadialGradient mirror(hot, facing ? 12 : 8);
    mirror.setColorAt(0, QColor(255, 255, 240, facing ? 255 : 170));
    mirror.setColorAt(1, QColor(255, 120, 90, 0));
    p.setBrush(mirror);
    p.drawEllipse(hot, 12, 14);
    p.restore();
  }
  // The base and its plate.
  QLinearGradient base(0, 58, 0, 82);
  base.setColorAt(0, QColor(120, 124, 136));
  base.setColorAt(1, QColor(46, 48, 58));
  p.setBrush(base);
  p.setPen(QPen(QColor(20, 20, 26), 1.0));
  p.drawRoundedRect(QRectF(12, 58, 42, 10), 2, 2);
  p.drawRoundedRect(QRectF(8, 68, 50, 14), 3, 3);
  draw::spacedText(p, QStringLiteral("BUT"), QRectF(8, 68, 50, 14), kit::sans(10, true),
                   lit ? QColor(255, 214, 80) : QColor(170, 170, 180), 2.0);
}

void paintMallet(QPainter& p, QSizeF size, const QColor& colour) {
  QPointF c(size.width() / 2, size.height() / 2);
  double r = std::min(size.width(), size.height()) / 2 - 1.5;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawEllipse(c + QPointF(1.0, 1.5), r, r);
  QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.5);
  g.setColorAt(0, colour.lighter(150));
  g.setColorAt(0.6, colour);
  g.setColorAt(1, colour.darker(170));
  p.setBrush(g);
  p.setPen(QPen(colour.darker(220), 1.0));
  p.drawEllipse(c, r, r);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(withAlpha(Qt::white, 120), 1.0));
  p.drawEllipse(c, r * 0.72, r * 0.72);
  QRadialGradient knob(c - QPointF(r * 0.12, r * 0.15), r * 0.55);
  knob.setColorAt(0, colour.lighter(180));
  knob.setColorAt(1, colour.darker(130));
  p.setBrush(knob);
  p.setPen(QPen(colour.darker(220), 0.8));
  p.drawEllipse(c, r * 0.42, r * 0.42);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 160));
  p.drawEllipse(c - QPointF(r * 0.15, r * 0.2), r * 0.16, r * 0.1);
}

void paintHandBackground(QPainter& p, QSizeF size, const QColor& team) {
  // Inset by half a pixel; the clip below uses the same rectangle and radius, so the faint centre
  // circle and line stop at the rounded corners.
  QRectF r(0.5, 0.5, size.width() - 1, size.height() - 1);
  QLinearGradient g(0, 0, 0, size.height());
  g.setColorAt(0, team.darker(170));
  g.setColorAt(0.5, team.darker(240));
  g.setColorAt(1, team.darker(300));
  p.setBrush(g);
  p.setPen(QPen(team.lighter(130), 1.2));
  p.drawRoundedRect(r, 8, 8);
  p.save();
  p.setClipPath(roundRect(r, 8));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 28), 2.0));
  p.drawEllipse(QPointF(size.width() / 2, size.height() / 2), size.width() * 0.36, size.width() * 0.36);
  p.drawLine(QPointF(0, size.height() / 2), QPointF(size.width(), size.height() / 2));
  p.restore();
  // Three team-mates' helmets waiting on the bench.
  for (int i = 0; i < 3; ++i) {
    QPointF h(size.width() / 2 + (i - 1) * 22, 34);
    p.setPen(QPen(QColor(10, 10, 16), 1.0));
    p.setBrush(team);
    p.drawEllipse(h, 8, 8);
    p.setBrush(QColor(255, 255, 255, 60));
    p.setPen(Qt::NoPen);
    p.drawEllipse(h - QPointF(2.5, 3), 3, 2);
  }
  draw::spacedText(p, QStringLiteral("ÉQUIPIERS"), QRectF(0, size.height() - 40, size.width(), 20), kit::sans(11, true),
                   QColor(255, 255, 255, 200), 1.6);
}

void paintOwnHandRim(QPainter& p, QSizeF size) {
  const QColor gold = kit::Gold;
  p.setBrush(Qt::NoBrush);
  // A gold line a little inside the edge, with its light fading inwards and a darker line outside it.
  constexpr int Rings = 7;
  // Drawn from the innermost ring outwards so the solid gold line (i = 0, inset 3) lands on top;
  // the others fade from 130 alpha at inset 4.2 to 30 at 10.2.
  for (int i = Rings - 1; i >= 0; --i) {
    const double inset = 3 + i * 1.2;
    const int alpha = i == 0 ? 255 : 150 - i * 20;
    p.setPen(QPen(i == 0 ? gold.lighter(115) : withAlpha(gold, alpha), i == 0 ? 2.2 : 1.4));
    p.drawRoundedRect(QRectF(inset, inset, size.width() - 2 * inset, size.height() - 2 * inset), 10, 10);
  }
  p.setPen(QPen(gold.darker(190), 1.2));
  // The darker line sits 1.2 in, outside the gold one, with a radius 1 larger to stay concentric.
  p.drawRoundedRect(QRectF(1.2, 1.2, size.width() - 2.4, size.height() - 2.4), 11, 11);
}

void paintOwnNamePlate(QPainter& p, QSizeF size) {
  const QRectF r(0.75, 0.75, size.width() - 1.5, size.height() - 1.5);
  const double radius = r.height() * 0.4;
  QLinearGradient g(0, 0, 0, size.height());
  g.setColorAt(0, QColor(34, 58, 112));
  g.setColorAt(1, QColor(10, 20, 48));
  p.setBrush(g);
  p.setPen(QPen(kit::Gold, 1.5));
  p.drawRoundedRect(r, radius, radius);
  p.setPen(QPen(withAlpha(kit::Gold, 90), 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(r.adjusted(2, 2, -2, -2), radius - 2, radius - 2);
}

void paintCountDownClock(QPainter& p, QSizeF size) {
  // The face sits 1.5 below the middle, leaving the top for the small crown drawn from y 0.5 to
  // 4.5.
  QPointF c(size.width() / 2, size.height() / 2 + 1.5);
  double r = std::min(size.width(), size.height()) / 2 - 3;
  p.setPen(QPen(QColor(20, 30, 60), 1.0));
  p.setBrush(QColor(90, 110, 150));
  p.drawRoundedRect(QRectF(c.x() - 2.5, 0.5, 5, 4), 1, 1);
  QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.5);
  g.setColorAt(0, QColor(255, 255, 255));
  g.setColorAt(1, QColor(214, 224, 240));
  p.setBrush(g);
  p.setPen(QPen(QColor(30, 84, 180), 2.2));
  p.drawEllipse(c, r, r);
  p.setPen(QPen(QColor(30, 40, 70), 1.0));
  // Twelve ticks, one every 30 degrees, from 82% to 95% of the radius.
  for (int i = 0; i < 12; ++i) {
    double a = i * Pi / 6;
    p.drawLine(c + QPointF(std::cos(a) * r * 0.82, std::sin(a) * r * 0.82), c + QPointF(std::cos(a) * r * 0.95, std::sin(a) * r * 0.95));
  }
}

}  // namespace art::buttons
