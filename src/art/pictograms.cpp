#include "art/pictograms.h"

#include <algorithm>

#include "art/paint_kit.h"
#include "art/pictogram_parts.h"

namespace art::cards {

using namespace parts;

namespace {

QColor alpha(QColor c, int a) {
  c.setAlpha(a);
  return c;
}

// Where a lobbed puck comes down: a few short marks on the ice.
void landing(QPainter& p, const Ink& k, Pt at) {
  p.setPen(QPen(k.arrowAlt, 1.0, Qt::SolidLine, Qt::RoundCap));
  for (int i = -1; i <= 1; ++i) p.drawLine(at + Pt(i * 3.2, 4.2), at + Pt(i * 4.4, 6.4));
}

// The net of the right end with its crease and goal line, where most plays end.
void rightGoal(QPainter& p, const Ink& k, double gx = 86, double cy = 50, double s = 1.0) {
  goalLine(p, k, gx);
  crease(p, k, Pt(gx, cy), 0, s);
  net(p, k, Pt(gx, cy), 0, s);
}

void backhandShot(QPainter& p, const Ink& k) {
  rightGoal(p, k);
  goalie(p, k, Pt(80, 50), 180, k.theirs);
  skater(p, k, Pt(32, 64), -15, k.ours, -1, 40);
  // The blade sweeps round from the backhand side.
  p.setBrush(Qt::NoBrush);
  arrow(p, curve(Pt(36, 80), Pt(50, 82), Pt(50, 68)), k.arrowAlt, 1.4, Stroke::Solid, 0.7);
  puck(p, k, Pt(46, 60));
  arrow(p, curve(Pt(49, 58), Pt(66, 30), Pt(82, 42)), k.arrow, 2.6);
}

void breakaway(QPainter& p, const Ink& k) {
  blueLine(p, k, 30);
  rightGoal(p, k);
  goalie(p, k, Pt(80, 50), 180, k.theirs);
  skater(p, k, Pt(12, 74), -10, k.theirs, 1, 25, 0.85);
  speedLines(p, k.arrow, Pt(34, 52), 0, 3, 14);
  arrow(p, wavy(Pt(42, 52), Pt(70, 50), 1.8, 2.5), k.arrow, 2.2);
  skater(p, k, Pt(38, 52), 0, k.ours, 1, 20);
  puck(p, k, Pt(52, 54));
}

void check(QPainter& p, const Ink& k) {
  speedLines(p, k.arrow, Pt(30, 56), -15, 3, 14);
  skater(p, k, Pt(60, 42), 35, k.theirs, 1, 20);
  skater(p, k, Pt(42, 52), -15, k.ours, 1, 60);
  star(p, k, Pt(52, 45), 7);
  arrow(p, line(Pt(60, 34), Pt(72, 24)), k.arrowAlt, 1.6, Stroke::Solid, 0.7);
  puck(p, k, Pt(70, 66));
}

void deflection(QPainter& p, const Ink& k) {
  rightGoal(p, k);
  glow(p, Pt(90, 50), 16, alpha(k.spark, k.plain ? 0 : 150));
  net(p, k, Pt(86, 50));
  skater(p, k, Pt(18, 78), -35, k.ours, 1, 15);
  skater(p, k, Pt(62, 30), 90, k.ours, 1, 10);
  arrow(p, line(Pt(26, 72), Pt(62, 45)), k.arrowAlt, 2.0, Stroke::Solid, 0.8);
  star(p, k, Pt(64, 45), 4.5, 6);
  arrow(p, line(Pt(67, 46), Pt(85, 51)), k.arrow, 2.6);
  puck(p, k, Pt(84, 51), 2.2);
}

void dumpNeutral(QPainter& p, const Ink& k) {
  blueLine(p, k, 24);
  redLine(p, k, 54);
  blueLine(p, k, 84);
  faceoffCircle(p, k, Pt(54, 50), 13);
  skater(p, k, Pt(12, 72), -30, k.ours, 1, 30);
  arrow(p, curve(Pt(18, 64), Pt(36, 6), Pt(66, 34)), k.arrow, 2.4, Stroke::Dashed);
  landing(p, k, Pt(69, 38));
  puck(p, k, Pt(69, 38), 2.4);
}

void dumpOffensive(QPainter& p, const Ink& k) {
  blueLine(p, k, 34);
  goalLine(p, k, 86);
  crease(p, k, Pt(86, 56), 0);
  net(p, k, Pt(86, 56));
  faceoffCircle(p, k, Pt(66, 26), 10);
  skater(p, k, Pt(16, 74), -35, k.ours, 1, 30);
  arrow(p, curve(Pt(22, 66), Pt(48, 2), Pt(84, 14)), k.arrow, 2.4, Stroke::Dashed);
  landing(p, k, Pt(88, 16));
  puck(p, k, Pt(88, 16), 2.4);
  skater(p, k, Pt(58, 74), -40, k.theirs, 1, 25, 0.85);
}

void faceOff(QPainter& p, const Ink& k) {
  faceoffCircle(p, k, Pt(50, 56), 30, false);
  p.setPen(Qt::NoPen);
  p.setBrush(k.redLine);
  p.drawEllipse(Pt(50, 56), 3, 3);
  skater(p, k, Pt(30, 56), 0, k.ours, 1, 35);
  skater(p, k, Pt(70, 56), 180, k.theirs, 1, 35);
  arrow(p, line(Pt(50, 14), Pt(50, 46)), k.arrowAlt, 1.5, Stroke::Dotted, 0.8);
  puck(p, k, Pt(50, 14), 2.8);
  whistle(p, k, Pt(18, 18), 0.9, true);
}

void hitPost(QPainter& p, const Ink& k) {
  goalLine(p, k, 80);
  crease(p, k, Pt(80, 54), 0, 1.5);
  net(p, k, Pt(80, 54), 0, 1.5);
  skater(p, k, Pt(18, 70), -20, k.ours, 1, 30);
  arrow(p, line(Pt(26, 64), Pt(76, 42)), k.arrow, 2.6);
  star(p, k, Pt(80, 40), 7.5, 10);
  arrow(p, curve(Pt(77, 37), Pt(70, 22), Pt(56, 16)), k.arrowAlt, 1.8, Stroke::Dashed, 0.8);
  puck(p, k, Pt(54, 16), 2.4);
}

void icing(QPainter& p, const Ink& k) {
  redLine(p, k, 42);
  goalLine(p, k, 88);
  net(p, k, Pt(88, 30), 0, 0.8);
  skater(p, k, Pt(14, 62), -10, k.ours, 1, 30);
  arrow(p, line(Pt(22, 62), Pt(94, 74)), k.arrow, 2.4, Stroke::Dashed);
  puck(p, k, Pt(94, 74), 2.4);
  whistle(p, k, Pt(22, 22), 1.15, true);
}

void intercept(QPainter& p, const Ink& k) {
  skater(p, k, Pt(16, 70), -40, k.theirs, 1, 25);
  skater(p, k, Pt(84, 28), 140, k.theirs, 1, 25);
  // Their pass, cut short: dashed up to the stick, dotted where it would have gone.
  QPen cut(k.arrowAlt, 2.0, Qt::SolidLine, Qt::RoundCap);
  cut.setDashPattern({2.4, 1.7});
  p.setPen(cut);
  p.drawLine(Pt(24, 62), Pt(48, 47));
  p.setPen(QPen(k.arrowAlt, 1.4, Qt::DotLine, Qt::RoundCap));
  p.drawLine(Pt(58, 42), Pt(76, 33));
  skater(p, k, Pt(56, 58), -100, k.ours, 1, 20);
  star(p, k, Pt(52, 45), 5, 6);
  puck(p, k, Pt(52, 45), 2.4);
  arrow(p, curve(Pt(50, 50), Pt(36, 70), Pt(44, 86)), k.arrow, 2.2);
}

void missNet(QPainter& p, const Ink& k) {
  rightGoal(p, k, 84, 56);
  goalie(p, k, Pt(78, 56), 180, k.theirs);
  skater(p, k, Pt(22, 66), -15, k.ours, 1, 35);
  puck(p, k, Pt(34, 60));
  arrow(p, curve(Pt(36, 58), Pt(66, 36), Pt(94, 26)), k.arrow, 2.6);
  cross(p, k.plain ? k.outline : kit::RinkRed, Pt(86, 14), 4, 2.2);
}

void missPass(QPainter& p, const Ink& k) {
  skater(p, k, Pt(18, 68), -25, k.ours, 1, 25);
  skater(p, k, Pt(78, 28), 150, k.ours, 1, 25);
  arrow(p, line(Pt(26, 62), Pt(70, 33)), k.arrowAlt, 1.4, Stroke::Dotted);
  puck(p, k, Pt(28, 62));
  arrow(p, curve(Pt(30, 62), Pt(60, 54), Pt(88, 84)), k.arrow, 2.4, Stroke::Dashed);
  text(p, k.outline, QRectF(80, 8, 16, 16), QStringLiteral("?"), 13);
}

void neutralZone(QPainter& p, const Ink& k) {
  blueLine(p, k, 28);
  redLine(p, k, 66);
  faceoffCircle(p, k, Pt(66, 50), 16);
  arrow(p, wavy(Pt(14, 66), Pt(64, 42), 2.0, 3), k.arrow, 2.2);
  skater(p, k, Pt(12, 68), -25, k.ours, 1, 20);
  puck(p, k, Pt(20, 70), 2.3);
  skater(p, k, Pt(88, 80), 200, k.theirs, 1, 25, 0.85);
}

void offensiveZone(QPainter& p, const Ink& k) {
  blueLine(p, k, 34);
  rightGoal(p, k, 88, 50, 0.9);
  faceoffCircle(p, k, Pt(68, 24), 10);
  faceoffCircle(p, k, Pt(68, 76), 10);
  arrow(p, wavy(Pt(14, 56), Pt(62, 46), 2.0, 3), k.arrow, 2.2);
  skater(p, k, Pt(12, 58), -10, k.ours, 1, 20);
  puck(p, k, Pt(21, 60), 2.3);
  goalie(p, k, Pt(83, 50), 180, k.theirs, 0.9);
}

void offSide(QPainter& p, const Ink& k) {
  blueLine(p, k, 50);
  skater(p, k, Pt(66, 36), -10, k.ours, 1, 25);
  p.setPen(QPen(k.plain ? k.outline : kit::RinkRed, 1.4, Qt::DashLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(Pt(66, 36), 11, 11);
  skater(p, k, Pt(18, 72), -20, k.ours, 1, 25);
  puck(p, k, Pt(30, 68));
  arrow(p, line(Pt(32, 66), Pt(62, 44)), k.arrowAlt, 1.8, Stroke::Dashed);
  whistle(p, k, Pt(20, 20), 1.0, true);
  cross(p, k.plain ? k.outline : kit::RinkRed, Pt(80, 74), 5, 2.6);
}

void outOfRink(QPainter& p, const Ink& k) {
  boardsTop(p, k, 30);
  skater(p, k, Pt(26, 76), -40, k.ours, 1, 30);
  arrow(p, curve(Pt(36, 66), Pt(52, 40), Pt(66, 14)), k.arrow, 2.4);
  puck(p, k, Pt(70, 10), 2.6);
  star(p, k, Pt(56, 31), 4.5, 6);
}

void pass(QPainter& p, const Ink& k) {
  skater(p, k, Pt(20, 68), -20, k.ours, 1, 30);
  skater(p, k, Pt(78, 32), 160, k.ours, -1, 30);
  puck(p, k, Pt(30, 64));
  arrow(p, line(Pt(33, 62), Pt(70, 39)), k.arrow, 2.6, Stroke::Dashed);
  skater(p, k, Pt(60, 76), -120, k.theirs, 1, 25, 0.85);
}

void penaltyShot(QPainter& p, const Ink& k) {
  if (!k.plain) glow(p, Pt(50, 50), 40, QColor(255, 250, 200, 160));
  rightGoal(p, k);
  faceoffCircle(p, k, Pt(16, 50), 8);
  goalie(p, k, Pt(80, 50), 180, k.theirs);
  arrow(p, wavy(Pt(26, 50), Pt(66, 50), 2.0, 2.5), k.arrow, 2.2);
  skater(p, k, Pt(24, 50), 0, k.ours, 1, 20);
  puck(p, k, Pt(34, 53));
  whistle(p, k, Pt(18, 16), 0.9, true);
}

// The six penalties: the foul itself, the whistle, and the two minutes it costs. The foul is drawn
// closer than the plays, as it happens between two players.
struct PenaltyFrame {
  QPainter& p;
  PenaltyFrame(QPainter& painter, const Ink& k) : p(painter) {
    whistle(p, k, Pt(16, 16), 1.0, true);
    penaltyTag(p, k, Pt(78, 88));
    p.save();
    p.translate(50, 52);
    p.scale(1.3, 1.3);
    p.translate(-50, -52);
  }
  ~PenaltyFrame() { p.restore(); }
  PenaltyFrame(const PenaltyFrame&) = delete;
  PenaltyFrame& operator=(const PenaltyFrame&) = delete;
};

void crossChecking(QPainter& p, const Ink& k) {
  PenaltyFrame frame(p, k);
  skater(p, k, Pt(64, 50), 20, k.theirs, 1, 20);
  {
    p.save();
    p.translate(44, 54);
    p.rotate(-10);
    // Both hands on the shaft, the stick across the other's back.
    QColor shaft = k.plain ? k.outline : QColor(92, 64, 40);
    p.setPen(QPen(shaft, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(Pt(8, -13), Pt(8, 13));
    p.restore();
  }
  skater(p, k, Pt(40, 54), -10, k.ours, 1, -80);
  star(p, k, Pt(56, 50), 6);
  speedLines(p, k.arrow, Pt(28, 56), -10, 3, 12);
}

void elbowing(QPainter& p, const Ink& k) {
  PenaltyFrame frame(p, k);
  skater(p, k, Pt(64, 48), 10, k.theirs, 1, 20);
  QColor arm = k.plain ? k.outline : k.ours.darker(120);
  p.setPen(QPen(arm, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  QPainterPath a(Pt(44, 50));
  a.lineTo(Pt(50, 40));
  a.lineTo(Pt(58, 44));
  p.drawPath(a);
  skater(p, k, Pt(42, 54), -20, k.ours, 1, 30);
  star(p, k, Pt(60, 43), 6);
}

void hooking(QPainter& p, const Ink& k) {
  PenaltyFrame frame(p, k);
  skater(p, k, Pt(64, 44), 0, k.theirs, 1, 20);
  speedLines(p, k.arrowAlt, Pt(78, 44), 180, 3, 8);
  QColor shaft = k.plain ? k.outline : QColor(92, 64, 40);
  p.setPen(QPen(shaft, 1.6, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawLine(Pt(36, 60), Pt(64, 52));
  p.setPen(QPen(k.plain ? k.outline : QColor(30, 30, 36), 2.6, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(58, 40, 12, 12), -100 * 16, 190 * 16);
  skater(p, k, Pt(32, 62), -15, k.ours, 1, 0);
  puck(p, k, Pt(80, 60), 2.4);
}

void interference(QPainter& p, const Ink& k) {
  PenaltyFrame frame(p, k);
  skater(p, k, Pt(64, 50), 180, k.theirs, 1, 20);
  skater(p, k, Pt(50, 52), 0, k.ours, 1, 40);
  star(p, k, Pt(57, 50), 5, 6);
  p.setPen(QPen(k.arrowAlt, 1.2, Qt::DashLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(Pt(22, 74), 7, 7);
  puck(p, k, Pt(22, 74), 2.4);
  cross(p, k.plain ? k.outline : kit::RinkRed, Pt(22, 74), 8.5, 1.6);
}

void roughing(QPainter& p, const Ink& k) {
  PenaltyFrame frame(p, k);
  // Gloves dropped on the ice.
  p.setPen(QPen(k.outline, 0.8));
  p.setBrush(k.plain ? alpha(Qt::white, 200) : k.ours.lighter(130));
  p.drawRoundedRect(QRectF(26, 70, 6, 4), 1.2, 1.2);
  p.setBrush(k.plain ? alpha(Qt::white, 200) : k.theirs.lighter(130));
  p.drawRoundedRect(QRectF(68, 72, 6, 4), 1.2, 1.2);
  skater(p, k, Pt(40, 50), 0, k.ours, 1, 120);
  skater(p, k, Pt(60, 50), 180, k.theirs, 1, 120);
  star(p, k, Pt(50, 40), 5, 6);
  star(p, k, Pt(50, 58), 4, 6);
  star(p, k, Pt(58, 36), 3.2, 6);
}

void tripping(QPainter& p, const Ink& k) {
  PenaltyFrame frame(p, k);
  skater(p, k, Pt(64, 50), 70, k.theirs, 1, 20);
  p.setPen(QPen(k.arrowAlt, 1.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(60, 30, 16, 16), 20 * 16, 120 * 16);
  p.drawArc(QRectF(64, 34, 12, 10), 30 * 16, 100 * 16);
  skater(p, k, Pt(34, 56), -5, k.ours, 1, -5);
  star(p, k, Pt(60, 56), 4.5, 6);
}

void period(QPainter& p, const Ink& k) {
  // The arena clock run down to nothing, and the horn.
  QPointF c(50, 46);
  if (!k.plain) glow(p, c, 40, alpha(k.accent.lighter(150), 150));
  p.setPen(QPen(k.outline, 1.4));
  p.setBrush(k.plain ? alpha(Qt::white, 200) : QColor(250, 250, 252));
  p.drawEllipse(c, 27, 27);
  p.setBrush(k.plain ? alpha(Qt::white, 200) : QColor(226, 228, 236));
  p.drawRoundedRect(QRectF(45, 13, 10, 6), 1.5, 1.5);
  p.setPen(QPen(k.outline, 1.0));
  for (int i = 0; i < 12; ++i) {
    p.save();
    p.translate(c);
    p.rotate(i * 30);
    p.drawLine(Pt(0, -24), Pt(0, i % 3 == 0 ? -20 : -22));
    p.restore();
  }
  p.setPen(QPen(k.plain ? k.outline : k.accent, 2.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c, c + Pt(0, -19));
  p.setBrush(k.outline);
  p.setPen(Qt::NoPen);
  p.drawEllipse(c, 2.2, 2.2);
  QRectF board(24, 76, 52, 16);
  p.setPen(QPen(k.outline, 1.0));
  p.setBrush(k.plain ? alpha(Qt::white, 200) : QColor(24, 22, 30));
  p.drawRoundedRect(board, 3, 3);
  text(p, k.plain ? k.outline : QColor(255, 176, 40), board, QStringLiteral("00:00"), 11);
}

void rebound(QPainter& p, const Ink& k) {
  rightGoal(p, k);
  goalie(p, k, Pt(80, 50), 180, k.theirs);
  skater(p, k, Pt(18, 40), 10, k.ours, 1, 30);
  arrow(p, line(Pt(26, 42), Pt(73, 50)), k.arrowAlt, 2.2);
  star(p, k, Pt(75, 52), 4, 6);
  arrow(p, curve(Pt(74, 55), Pt(66, 70), Pt(52, 76)), k.arrow, 2.4, Stroke::Dashed);
  puck(p, k, Pt(49, 77), 2.4);
  skater(p, k, Pt(38, 80), -10, k.ours, 1, 25, 0.9);
}

void recover(QPainter& p, const Ink& k) {
  p.setPen(QPen(k.arrow, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(44, 36, 28, 28), 30 * 16, 260 * 16);
  arrow(p, curve(Pt(64.5, 37.5), Pt(68, 40), Pt(70, 44)), k.arrow, 2.2, Stroke::Solid, 0.9);
  puck(p, k, Pt(58, 50), 2.8);
  skater(p, k, Pt(34, 56), -20, k.ours, 1, 10);
  skater(p, k, Pt(80, 76), 200, k.theirs, 1, 30, 0.85);
  speedLines(p, k.arrowAlt, Pt(24, 58), -20, 3, 10);
}

void save(QPainter& p, const Ink& k) {
  goalLine(p, k, 84);
  crease(p, k, Pt(84, 52), 0, 1.8);
  net(p, k, Pt(84, 52), 0, 1.3);
  arrow(p, line(Pt(10, 30), Pt(58, 38)), k.arrowAlt, 2.4);
  goalie(p, k, Pt(70, 52), 180, k.ours, 1.9);
  star(p, k, Pt(63, 36), 5.5, 8);
  puck(p, k, Pt(63, 36), 2.4);
}

void scores(QPainter& p, const Ink& k) {
  goalLine(p, k, 74);
  crease(p, k, Pt(74, 58), 0, 1.6);
  glow(p, Pt(84, 58), 26, alpha(k.spark, k.plain ? 0 : 170));
  net(p, k, Pt(74, 58), 0, 1.6, 2.5);
  puck(p, k, Pt(86, 56), 2.6);
  skater(p, k, Pt(22, 76), -20, k.ours, 1, 30);
  arrow(p, curve(Pt(30, 72), Pt(56, 64), Pt(83, 57)), k.arrow, 2.6);
  text(p, k.plain ? k.outline : k.accent, QRectF(6, 8, 56, 24), QStringLiteral("BUT !"), 15);
  star(p, k, Pt(74, 24), 5, 8);
  star(p, k, Pt(90, 34), 3.5, 8);
}

void slapShot(QPainter& p, const Ink& k) {
  rightGoal(p, k);
  goalie(p, k, Pt(80, 50), 180, k.theirs);
  // The stick raised far back, and the arc of the swing.
  p.setPen(QPen(k.arrowAlt, 1.4, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(8, 44, 36, 36), 100 * 16, 120 * 16);
  skater(p, k, Pt(28, 64), -10, k.ours, 1, 150);
  star(p, k, Pt(40, 58), 5, 8);
  puck(p, k, Pt(40, 58), 2.4);
  arrow(p, line(Pt(44, 57), Pt(78, 46)), k.arrow, 3.6);
  speedLines(p, k.arrow, Pt(48, 64), -18, 2, 10);
}

void twoLinePass(QPainter& p, const Ink& k) {
  blueLine(p, k, 30);
  redLine(p, k, 58);
  skater(p, k, Pt(14, 74), -30, k.ours, 1, 25);
  skater(p, k, Pt(86, 26), 160, k.ours, -1, 25);
  puck(p, k, Pt(22, 68));
  arrow(p, line(Pt(25, 66), Pt(78, 31)), k.arrow, 2.4, Stroke::Dashed);
  whistle(p, k, Pt(78, 78), 1.1, true);
  text(p, k.plain ? k.outline : kit::Ink, QRectF(20, 4, 20, 12), QStringLiteral("1"), 9);
  text(p, k.plain ? k.outline : kit::Ink, QRectF(48, 4, 20, 12), QStringLiteral("2"), 9);
}

void wrapAround(QPainter& p, const Ink& k) {
  goalLine(p, k, 66);
  crease(p, k, Pt(66, 50), 0, 1.2);
  net(p, k, Pt(66, 50), 0, 1.2);
  goalie(p, k, Pt(60, 48), 180, k.theirs, 1.0);
  QPainterPath around(Pt(52, 16));
  around.cubicTo(Pt(92, 10), Pt(96, 84), Pt(74, 72));
  around.quadTo(Pt(68, 68), Pt(64, 60));
  arrow(p, around, k.arrow, 2.4);
  skater(p, k, Pt(44, 18), 0, k.ours, 1, 25);
  puck(p, k, Pt(62, 59), 2.3);
}

void wristShot(QPainter& p, const Ink& k) {
  rightGoal(p, k);
  goalie(p, k, Pt(80, 52), 180, k.theirs);
  skater(p, k, Pt(36, 64), -20, k.ours, 1, 5);
  p.setPen(QPen(k.arrowAlt, 1.4, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(40, 50, 14, 14), 100 * 16, 100 * 16);
  puck(p, k, Pt(50, 54), 2.4);
  arrow(p, curve(Pt(53, 52), Pt(70, 38), Pt(84, 43)), k.arrow, 2.4);
}

using Scene = void (*)(QPainter&, const Ink&);
constexpr Scene Scenes[KindCount] = {
    backhandShot, breakaway,     check,        deflection, dumpNeutral,   dumpOffensive, faceOff,
    hitPost,      icing,         intercept,    missNet,    missPass,      neutralZone,   offensiveZone,
    offSide,      outOfRink,     pass,         penaltyShot, crossChecking, elbowing,     hooking,
    interference, roughing,      tripping,     period,     rebound,       recover,       save,
    scores,       slapShot,      twoLinePass,  wrapAround, wristShot};

}  // namespace

Ink colourInk(Family f) {
  Ink k;
  k.ice = kit::Ice;
  k.iceEdge = QColor(160, 180, 204);
  k.blueLine = QColor(kit::RinkBlue.red(), kit::RinkBlue.green(), kit::RinkBlue.blue(), 150);
  k.redLine = QColor(kit::RinkRed.red(), kit::RinkRed.green(), kit::RinkRed.blue(), 170);
  k.crease = QColor(120, 180, 236, 150);
  k.ours = QColor(28, 78, 170);
  k.theirs = QColor(206, 46, 52);
  k.outline = QColor(20, 24, 34);
  k.puck = QColor(18, 18, 20);
  k.arrow = familyColor(f).darker(f == Family::Penalty ? 135 : 115);
  k.arrowAlt = QColor(90, 100, 120);
  k.net = kit::RinkRed;
  k.mesh = QColor(255, 255, 255, 235);
  k.spark = QColor(255, 214, 60);
  k.accent = familyColor(f);
  return k;
}

Ink plainInk() {
  Ink k;
  k.plain = true;
  QColor ink(22, 30, 56);
  k.ice = Qt::transparent;
  k.iceEdge = alpha(ink, 90);
  k.blueLine = alpha(ink, 70);
  k.redLine = alpha(ink, 120);
  k.crease = alpha(ink, 30);
  k.ours = ink;
  k.theirs = QColor(255, 255, 255, 235);
  k.outline = ink;
  k.puck = ink;
  k.arrow = ink;
  k.arrowAlt = alpha(ink, 140);
  k.net = ink;
  k.mesh = Qt::transparent;
  k.spark = Qt::white;
  k.accent = ink;
  return k;
}

void drawPictogram(QPainter& p, int cardIndex, const QRectF& box, const Ink& ink, bool withIce) {
  double side = std::min(box.width(), box.height());
  p.save();
  p.translate(box.center().x() - side / 2, box.center().y() - side / 2);
  p.scale(side / 100.0, side / 100.0);
  if (withIce) ice(p, ink);
  p.save();
  QPainterPath clip;
  clip.addRoundedRect(QRectF(1, 1, 98, 98), 13, 13);
  p.setClipPath(clip, Qt::IntersectClip);
  Scenes[std::clamp(cardIndex, 1, KindCount) - 1](p, ink);
  p.restore();
  p.restore();
}

}  // namespace art::cards
