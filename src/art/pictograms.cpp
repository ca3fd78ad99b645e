/*
 * Draws each card's pictogram, a play seen from the side boards, in a 100 × 100 box, either in
 * full colour or in a single ink. drawPictogram fits that box into the target, clips it to a
 * rounded square and paints the arena. sceneOf then runs the card's builder from Plays: the
 * builder fills a Cast with actors and props, placed from one another's rigs, and scene::paint
 * draws the result. Penalty cards add the whistle and the 2:00 tag; the period card has no scene
 * and is drawn by period. colourInk and plainInk make the two Ink sets that every drawing reads.
 */
#include "art/pictograms.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

#include "art/figure_painter.h"
#include "art/paint_kit.h"
#include "art/pictogram_parts.h"
#include "art/play_scene.h"
#include "art/poses.h"

namespace art::cards {

namespace {

using parts::Pt;
using scene::Stroke;

QColor alpha(QColor c, int a) {
  c.setAlpha(a);
  return c;
}

// The panel is a slice of the arena seen from the side boards: the crowd and the glass above, the
// boards, and the ice the players stand on. In the 100 x 100 box.
constexpr double BoardsTop = 38, BoardsBottom = 50, Ground = 88;
// Scene units to box units: a standing skater about sixty tall.
constexpr double PanelUnit = 0.6;

// Where y = 0 of a scene lies in the box, and how far the ice runs in front of and behind it.
constexpr double IceNear = (100 - Ground) / PanelUnit + 4, IceFar = -(Ground - BoardsBottom) / PanelUnit;

// Paints from the top down: crowd, glass, boards, then ice, with the bands fixed by BoardsTop,
// BoardsBottom and the box's bottom. The plain ink keeps only lines: the foot of the boards, the
// top of the glass and four glass posts at x 16, 40, 64 and 88.
void arena(QPainter& p, const Ink& k) {
  if (k.plain) {
    // One ink: the line of the boards, and the glass above it.
    p.setPen(QPen(alpha(k.outline, 120), 1.0));
    p.drawLine(Pt(2, BoardsBottom), Pt(98, BoardsBottom));
    p.setPen(QPen(alpha(k.outline, 60), 0.8));
    p.drawLine(Pt(2, BoardsTop), Pt(98, BoardsTop));
    for (double x = 16; x < 98; x += 24) p.drawLine(Pt(x, BoardsTop), Pt(x, 12));
    return;
  }
  QLinearGradient crowd(0, 0, 0, BoardsTop);
  crowd.setColorAt(0, QColor(22, 26, 44));
  crowd.setColorAt(1, QColor(52, 60, 88));
  p.setPen(Qt::NoPen);
  p.setBrush(crowd);
  p.drawRect(QRectF(0, 0, 100, BoardsTop));
  // The crowd: rows of heads in muted shirts, the same on every card.
  static const QColor shirts[] = {{120, 60, 70}, {70, 90, 140}, {150, 140, 110}, {80, 110, 90}, {140, 90, 60}};
  for (int row = 0; row < 4; ++row)
    for (int i = 0; i < 14; ++i) {
      const double x = 3 + i * 7.2 + (row % 2) * 3.6, y = 8 + row * 7.5;
      // The pick depends only on row and seat, so every card shows the same crowd. Odd rows shift
      // by half a seat (3.6) so that the heads are staggered.
      const int pick = (i * 7 + row * 3) % 5;
      p.setBrush(alpha(shirts[pick], 150));
      p.drawRoundedRect(QRectF(x - 2.6, y, 5.2, 4.5), 1.5, 1.5);
      p.setBrush(QColor(200, 170, 150, 140));
      p.drawEllipse(Pt(x, y - 1.2), 1.6, 1.6);
    }
  // The glass, with a sheen.
  p.setBrush(QColor(200, 225, 255, 40));
  p.drawRect(QRectF(0, 14, 100, BoardsTop - 14));
  p.setBrush(QColor(255, 255, 255, 40));
  QPainterPath sheen;
  sheen.moveTo(18, 14);
  sheen.lineTo(30, 14);
  sheen.lineTo(20, BoardsTop);
  sheen.lineTo(8, BoardsTop);
  sheen.closeSubpath();
  p.drawPath(sheen);
  p.setPen(QPen(QColor(220, 230, 240, 120), 0.6));
  for (double x = 25; x < 100; x += 25) p.drawLine(Pt(x, 14), Pt(x, BoardsTop));
  // The boards: white, a red cap, a yellow kick plate.
  p.setPen(Qt::NoPen);
  QLinearGradient boards(0, BoardsTop, 0, BoardsBottom);
  boards.setColorAt(0, QColor(252, 252, 253));
  boards.setColorAt(1, QColor(226, 230, 236));
  p.setBrush(boards);
  p.drawRect(QRectF(0, BoardsTop, 100, BoardsBottom - BoardsTop));
  p.setBrush(QColor(200, 40, 48));
  // The red cap runs from 36.6 to 38.4, straddling the top of the boards.
  p.drawRect(QRectF(0, BoardsTop - 1.4, 100, 1.8));
  p.setBrush(QColor(240, 200, 60));
  p.drawRect(QRectF(0, BoardsBottom - 2.2, 100, 2.2));
  // The ice.
  QLinearGradient ice(0, BoardsBottom, 0, 100);
  ice.setColorAt(0, QColor(206, 220, 234));
  ice.setColorAt(0.25, QColor(232, 241, 250));
  ice.setColorAt(1, QColor(244, 249, 253));
  p.setBrush(ice);
  p.drawRect(QRectF(0, BoardsBottom, 100, 100 - BoardsBottom));
  p.setBrush(QColor(255, 255, 255, 70));
  p.drawRect(QRectF(0, BoardsBottom + 1, 100, 3));
}

// A lit spot on the ice (the penalty shot's stage).
void spotlight(QPainter& p) {
  QRadialGradient g(Pt(50, 70), 44);
  g.setColorAt(0, QColor(255, 250, 220, 170));
  g.setColorAt(1, QColor(255, 250, 220, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  // The ellipse is wider (52) than the gradient's radius (44), so its left and right ends have
  // already faded out before the edge.
  p.drawEllipse(Pt(50, 70), 52, 30);
}

// A scene being cast: our side in blue, the other side in red, the officials in stripes.
struct Cast {
  // Each add returns the actor's index in s.actors, which builders pass to at and blade. k is held
  // by reference, so a Cast must not outlive its Ink; only a copy of s leaves sceneOf.
  scene::Scene s;
  const Ink& k;
  fig::Kit ours, theirs;
  QColor play, other;  // the play's path, and a second one

  explicit Cast(const Ink& ink) : k(ink) {
    s.style.plain = ink.plain;
    s.style.ink = ink.outline;
    // In one ink the two sides differ only by inkKit's flag: true for ours, false for theirs.
    ours = ink.plain ? fig::inkKit(ink.outline, true) : fig::gameKit();
    theirs = ink.plain ? fig::inkKit(ink.outline, false) : fig::rivalKit();
    play = ink.arrow;
    other = ink.arrowAlt;
  }
  int add(const fig::Figure& f, QPointF at, bool left = false, double scale = 1) {
    s.actors.push_back({f, at, left, scale});
    return static_cast<int>(s.actors.size()) - 1;
  }
  int us(fig::Pose pose, QPointF at, bool left = false, double scale = 1) {
    return add({fig::Role::Skater, ours, pose}, at, left, scale);
  }
  int them(fig::Pose pose, QPointF at, bool left = false, double scale = 1) {
    return add({fig::Role::Skater, theirs, pose}, at, left, scale);
  }
  int official(fig::Pose pose, QPointF at, bool left = false, double scale = 1) {
    fig::Kit kit = k.plain ? fig::inkKit(k.outline, false) : fig::refereeKit(0);
    // The official's trim also takes the ink, so the whole figure stays in one colour.
    if (k.plain) kit.trim = k.outline;
    return add({fig::Role::Referee, kit, pose}, at, left, scale);
  }
  // A point of an actor's rig, in scene units.
  QPointF at(int actor, QPointF fig::Rig::*joint) const {
    const scene::Actor& a = s.actors[static_cast<size_t>(actor)];
    // Mirrors the rig point for a figure facing left, scales it with the actor and adds the
    // actor's place. For example, a point (10, -40) on an actor at (176, 0) facing left at scale 1
    // comes out at (166, -40).
    const QPointF pt = fig::rig(a.figure).*joint;
    return a.at + QPointF(a.faceLeft ? -pt.x() : pt.x(), pt.y()) * a.scale;
  }
  QPointF blade(int actor) const { return at(actor, &fig::Rig::bladeTip); }
  void add(scene::Prop p) { s.props.push_back(p); }
  // The line runs from IceNear = (100 - 88) / 0.6 + 4 = 24 scene units in front of y = 0 to IceFar
  // = -(88 - 50) / 0.6 ≈ -63.3 behind it, at the foot of the boards.
  void line(double x, QColor c) { add(scene::iceLine(x, c, IceNear, IceFar)); }
};

// ---- shots -------------------------------------------------------------------------------------

void backhandShot(Cast& c) {
  const int shooter = c.us(pose::backhand(), {0, 0});
  c.add(scene::net(86));
  const QPointF b = c.blade(shooter);
  // The curl: the blade sweeps round from behind and lifts the puck.
  c.add(scene::path(b + Pt(-34, 30), b + Pt(16, 38), b + Pt(12, 2), Stroke::Solid, true, c.play));
  c.add(scene::flyingPuck(Pt(94, -52), b + Pt(16, -8)));
}

void deflection(Cast& c) {
  const int tipper = c.us(pose::tip(), {0, 0});
  c.us(pose::wristRelease(), {-96, -26}, false, 0.72);
  c.add(scene::net(26));
  const QPointF b = c.blade(tipper);
  c.add(scene::path(Pt(-60, -20), Pt(-20, -30), b + Pt(-4, 0), Stroke::Dashed, false, c.other));
  c.add(scene::spark(b, 9));
  c.add(scene::flyingPuck(Pt(44, -26), b + Pt(6, 0)));
}

void hitPost(Cast& c) {
  c.us(pose::followThrough(), {0, 0});
  c.add(scene::net(64));
  c.add(scene::path(Pt(30, -8), Pt(48, -30), Pt(60, -44), Stroke::Dashed, false, c.other));
  c.add(scene::spark(Pt(64, -46), 15));
  c.add(scene::path(Pt(58, -52), Pt(46, -84), Pt(30, -76), Stroke::Solid, true, c.play));
  c.add(scene::puck(Pt(26, -74)));
}

void missNet(Cast& c) {
  const int shooter = c.us(pose::wristRelease(), {0, 0});
  // Wide of the post and over the back of the net.
  c.add(scene::net(100));
  const QPointF b = c.blade(shooter);
  c.add(scene::path(b + Pt(6, -4), Pt(104, -124), Pt(170, -64), Stroke::Dashed, true, c.play));
  c.add(scene::puck(Pt(172, -60)));
  c.add(scene::cross(Pt(100, -86), 8));
}

void rebound(Cast& c) {
  const int shooter = c.us(pose::slapImpact(), {0, 0});
  c.add(scene::net(140));
  c.add(pose::goaliePadKick(c.theirs), {128, 0}, true);
  const QPointF b = c.blade(shooter);
  c.add(scene::path(b + Pt(8, -4), Pt(80, -10), Pt(98, -10), Stroke::Dashed, false, c.other));
  c.add(scene::spark(Pt(100, -10), 9));
  c.add(scene::path(Pt(96, -16), Pt(80, -70), Pt(56, -26), Stroke::Solid, true, c.play));
  c.add(scene::puck(Pt(54, -22)));
}

void scores(Cast& c) {
  c.us(pose::celebrate(false), {0, 0});
  c.add(scene::net(40));
  c.add(scene::goalLight(Pt(78, -96), 1.5));
  c.add(scene::puck(Pt(74, -20)));
  c.add(scene::path(Pt(20, -6), Pt(44, -18), Pt(70, -20), Stroke::Dashed, false, c.other));
}

void slapShot(Cast& c) {
  const int shooter = c.us(pose::slapWindup(), {0, 0});
  c.add(scene::net(92, true));
  // Reads actors[0] directly, which is the shooter only because it is the first actor this builder
  // adds.
  const fig::Rig r = fig::rig(c.s.actors[0].figure);
  // The puck lies 24 units ahead of the near ankle, just above the ice at y = -3.
  const QPointF b = c.blade(shooter), puck(r.ankleNear.x() + 24, -3);
  // The wind-up: the blade's way down to the puck, and the power behind it.
  c.add(scene::path(b + Pt(-6, 6), Pt(-70, -10), puck + Pt(-8, 0), Stroke::Dotted, true, c.play));
  c.add(scene::puck(puck));
  c.add(scene::spray(Pt(r.ankleNear.x() + 8, 2), 9));
}

void wrapAround(Cast& c) {
  // Out from behind the net, the puck on the blade, round the post to the mouth.
  c.us(pose::wrapTurn(), {-22, -14}, false, 0.9);
  c.add(scene::netInFront(34, true));
  c.add(scene::floorRing(Pt(8, -8), Pt(46, 12), c.play));
  c.add(scene::puck(Pt(44, -3)));
}

void wristShot(Cast& c) {
  const int shooter = c.us(pose::wristRelease(), {0, 0});
  c.add(scene::net(118, true));
  const QPointF b = c.blade(shooter);
  // The flick: the blade rolling over, the puck snapping off it.
  c.add(scene::path(b + Pt(-30, 2), b + Pt(-8, 8), b + Pt(2, -2), Stroke::Solid, false, c.other));
  c.add(scene::path(b + Pt(-26, -8), b + Pt(-8, -4), b + Pt(-2, -10), Stroke::Solid, false, c.other));
  c.add(scene::flyingPuck(Pt(124, -54), b + Pt(10, -8)));
}

void penaltyShot(Cast& c) {
  const int shooter = c.us(pose::deke(), {0, 0});
  c.add(scene::net(134));
  c.add(pose::goalieReady(c.theirs), {122, 0}, true);
  const QPointF b = c.blade(shooter);
  c.add(scene::puck(b + Pt(4, -3)));
  c.add(scene::path(b + Pt(12, -4), Pt(50, -36), Pt(70, -4), Stroke::Dotted, true, c.play));
}

// ---- attack ------------------------------------------------------------------------------------

void breakaway(Cast& c) {
  const int runner = c.us(pose::sprint(), {0, 0});
  c.them(pose::stride(1), {-96, -20}, false, 0.78);
  c.add(scene::speed(runner));
  c.add(scene::puck(c.blade(runner) + Pt(6, -3)));
  c.add(scene::path(Pt(54, -6), Pt(80, -6), Pt(104, -6), Stroke::Dashed, true, c.play));
}

void dumpNeutral(Cast& c) {
  const int dumper = c.us(pose::lob(), {0, 0});
  c.line(46, c.k.blueLine);
  c.line(104, c.k.redLine);
  const QPointF b = c.blade(dumper);
  c.add(scene::path(b, Pt(70, -190), Pt(132, -10), Stroke::Dashed, true, c.play));
  c.add(scene::puck(Pt(134, -4)));
}

void dumpOffensive(Cast& c) {
  const int dumper = c.us(pose::clearing(), {0, 0});
  c.line(58, c.k.blueLine);
  c.them(pose::defence(), {120, -24}, true, 0.78);
  const QPointF b = c.blade(dumper);
  // Along the ice, past the defence and round the end boards.
  c.add(scene::path(b + Pt(4, -3), Pt(170, 4), Pt(150, -40), Stroke::Dashed, true, c.play));
}

void neutralZone(Cast& c) {
  const int carrier = c.us(pose::headUpCarry(), {0, 0});
  c.add(scene::floorRing(Pt(10, -10), Pt(64, 11), c.k.blueLine));
  // Changes the last prop, so this must follow the floorRing call directly.
  c.s.props.back().head = false;
  c.line(-6, c.k.redLine);
  c.them(pose::defence(), {96, -18}, true, 0.82);
  c.add(scene::puck(c.blade(carrier) + Pt(4, -3)));
}

void offensiveZone(Cast& c) {
  const int carrier = c.us(pose::carry(1), {0, 0});
  c.line(-14, c.k.blueLine);
  c.add(scene::net(140));
  c.add(pose::goalieReady(c.theirs), {130, 0}, true, 0.95);
  c.add(scene::speed(carrier));
  c.add(scene::puck(c.blade(carrier) + Pt(4, -3)));
}

void pass(Cast& c) {
  const int passer = c.us(pose::passFinish(), {0, 0});
  const int taker = c.us(pose::upright(), {176, 0}, true);
  // Flat along the ice, blade to blade.
  const double from = c.blade(passer).x() + 8, to = c.blade(taker).x() - 8;
  c.add(scene::path(Pt(from, -3), Pt((from + to) / 2, -3), Pt(to, -3), Stroke::Dashed, true, c.play));
  c.add(scene::flyingPuck(Pt((from + to) / 2, -3), Pt(from, -3)));
}

// ---- defence -----------------------------------------------------------------------------------

void check(Cast& c) {
  c.us(pose::shoulderCheck(), {0, 0});
  const int hit = c.them(pose::knockedBack(), {52, 0}, true);
  c.add(scene::spark(Pt(36, -70), 12));
  c.add(scene::stars(c.at(hit, &fig::Rig::head) + Pt(6, -18), 5));
  c.add(scene::puck(Pt(78, -3)));
}

void intercept(Cast& c) {
  const int cutter = c.us(pose::pokeCheck(), {0, 0}, true);
  const int passer = c.them(pose::passFinish(), {-84, -16}, false, 0.8);
  c.them(pose::ready(), {96, -16}, true, 0.8);
  const QPointF b = c.blade(cutter);
  // The intercepted pass runs from the passer's blade, through the midpoint of the two blades, to
  // just behind the cutter's blade.
  c.add(scene::path(c.blade(passer) + Pt(6, -3), (c.blade(passer) + b) / 2, b + Pt(-6, -2), Stroke::Dashed, false,
                    c.other));
  c.add(scene::spark(b + Pt(-2, -3), 8));
  c.add(scene::puck(b + Pt(-2, -3)));
  c.add(scene::path(b + Pt(10, 2), Pt(50, 8), Pt(20, 16), Stroke::Solid, true, c.play));
}

void missPass(Cast& c) {
  const int passer = c.them(pose::offBalance(), {0, 0});
  c.them(pose::ready(), {130, 0}, true);
  c.add(scene::wobble(c.blade(passer) + Pt(4, -2), Pt(176, -50)));
}

void recover(Cast& c) {
  const int grabber = c.us(pose::scoop(), {0, 0});
  c.them(pose::lunge(), {-92, -20}, false, 0.78);
  const QPointF b = c.blade(grabber);
  c.add(scene::puck(b + Pt(2, -3)));
  c.add(scene::floorRing(b + Pt(-6, -4), Pt(26, 9), c.play));
}

void save(Cast& c) {
  // Here the goalie wears our kit and is added whole from goalieGlove, so the catch belongs to our
  // side.
  const int keeper = c.add(pose::goalieGlove(c.ours), {0, 0});
  c.add(scene::net(-12, false, true));
  const QPointF glove = c.at(keeper, &fig::Rig::handFar);
  c.add(scene::path(Pt(110, -20), Pt(60, -50), glove + Pt(10, 0), Stroke::Dashed, false, c.other));
  c.add(scene::spark(glove + Pt(8, -2), 11));
  c.add(scene::puck(glove + Pt(8, -1)));
}

// ---- stoppages ---------------------------------------------------------------------------------

void faceOff(Cast& c) {
  c.us(pose::faceOff(), {-58, 0});
  c.them(pose::faceOff(), {58, 0}, true);
  const int ref = c.official(pose::officialDrop(), {-14, -30}, false, 0.8);
  const QPointF hand = c.at(ref, &fig::Rig::handNear);
  // The drop runs from just below the official's near hand straight down to the ice at y = -6.
  c.add(scene::path(hand + Pt(0, 8), hand + Pt(0, 20), Pt(hand.x(), -6), Stroke::Dotted, true, c.other));
  c.add(scene::puck(hand + Pt(0, 4)));
}

void icing(Cast& c) {
  const int shooter = c.us(pose::oneHanded(), {0, 0});
  c.line(56, c.k.redLine);
  c.line(150, c.k.redLine);
  c.official(pose::officialSignal(1), {110, -26}, true, 0.78);
  c.add(scene::flyingPuck(Pt(170, -3), Pt(140, -3)));
  c.add(scene::path(c.blade(shooter) + Pt(4, -3), Pt(100, -3), Pt(160, -3), Stroke::Dashed, false, c.play));
}

void offSide(Cast& c) {
  const int early = c.us(pose::glideLookBack(), {30, 0});
  c.line(0, c.k.blueLine);
  const int carrier = c.us(pose::headUpCarry(), {-96, -18}, false, 0.8);
  c.official(pose::officialSignal(1), {78, -28}, true, 0.76);
  c.add(scene::puck(c.blade(carrier) + Pt(4, -3)));
  c.add(scene::cross(c.at(early, &fig::Rig::ankleNear) + Pt(4, 10), 7));
}

void outOfRink(Cast& c) {
  const int shooter = c.us(pose::lookUp(), {0, 0});
  const QPointF b = c.blade(shooter);
  c.add(scene::path(b + Pt(6, -3), Pt(70, -40), Pt(64, -138), Stroke::Dashed, true, c.play));
  c.add(scene::puck(Pt(62, -142)));
}

void twoLinePass(Cast& c) {
  // A long pass from deep in the zone, over the blue line and the red one: the linesman's arm goes up.
  const int passer = c.us(pose::clearing(), {0, 0});
  c.line(56, c.k.blueLine);
  c.line(104, c.k.redLine);
  c.us(pose::glideLookBack(), {176, 0}, false, 1.0);
  c.official(pose::officialSignal(1), {84, -30}, false, 0.72);
  c.add(scene::path(c.blade(passer) + Pt(6, -3), Pt(120, -3), Pt(176, -3), Stroke::Dashed, true, c.play));
  c.add(scene::flyingPuck(Pt(150, -3), Pt(124, -3)));
}

// ---- penalties ---------------------------------------------------------------------------------

void crossChecking(Cast& c) {
  c.us(pose::crossCheck(), {0, 0});
  c.them(pose::lunge(), {48, 0});
  c.add(scene::spark(Pt(44, -62), 11));
}

void elbowing(Cast& c) {
  const int hitter = c.us(pose::elbow(), {0, 0});
  c.them(pose::knockedBack(), {46, 0}, true);
  c.add(scene::spark(c.at(hitter, &fig::Rig::elbowNear) + Pt(8, -4), 11));
}

void hooking(Cast& c) {
  const int hooker = c.us(pose::hook(), {0, 0});
  const int carrier = c.them(pose::carry(2), {48, 0});
  c.add(scene::speed(carrier));
  c.add(scene::spark(c.blade(hooker), 8));
  c.add(scene::puck(c.blade(carrier) + Pt(4, -3)));
}

void interference(Cast& c) {
  const int blocked = c.them(pose::sprint(), {0, 0});
  c.us(pose::brace(), {44, 0}, true);
  c.add(scene::spark(Pt(30, -62), 9));
  c.add(scene::path(c.blade(blocked) + Pt(20, -6), Pt(90, -12), Pt(112, -6), Stroke::Dotted, true, c.other));
  c.add(scene::puck(Pt(118, -3)));
}

void roughing(Cast& c) {
  c.us(pose::grapple(), {0, 0});
  c.them(pose::grapple(), {34, 0}, true);
  c.add(scene::stars(Pt(18, -112), 6));
  c.add(scene::spark(Pt(26, -86), 8));
}

void tripping(Cast& c) {
  const int tripper = c.us(pose::trip(), {0, 0});
  c.them(pose::falling(), {52, 0});
  c.add(scene::spark(c.blade(tripper) + Pt(0, -4), 8));
}

using Build = void (*)(Cast&);
struct Play {
  Build build;
  bool whistle;  // a penalty: the whistle and the two minutes in the corners
};

// Indexed by card number minus one, so the entries must keep the cards' order: card 18 is
// penaltyShot, and card 25, the period, has no builder. Both draw functions send PeriodCard to
// period before reaching sceneOf, so the null entry is never called. The whistle flag is set only
// for cards 19 to 24.
constexpr Play Plays[KindCount] = {
    {backhandShot, false}, {breakaway, false},     {check, false},      {deflection, false},
    {dumpNeutral, false},  {dumpOffensive, false}, {faceOff, false},    {hitPost, false},
    {icing, false},        {intercept, false},     {missNet, false},    {missPass, false},
    {neutralZone, false},  {offensiveZone, false}, {offSide, false},    {outOfRink, false},
    {pass, false},         {penaltyShot, false},   {crossChecking, true}, {elbowing, true},
    {hooking, true},       {interference, true},   {roughing, true},    {tripping, true},
    {nullptr, false},      {rebound, false},       {recover, false},    {save, false},
    {scores, false},       {slapShot, false},      {twoLinePass, false}, {wrapAround, false},
    {wristShot, false}};

// Must stay the position of the null entry in Plays.
constexpr int PeriodCard = 25;
constexpr int PenaltyShotCard = 18;

// Twelve ticks, with every third one (at 12, 3, 6 and 9 o'clock) twice as long. The single hand
// points straight up at twelve, and the board below reads 00:00. In colour, a glow in a lighter
// accent sits behind the face; in plain ink, the face is filled with translucent white.
void period(QPainter& p, const Ink& k) {
  using namespace parts;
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

scene::Scene sceneOf(int cardIndex, const Ink& ink) {
  Cast c(ink);
  // cardIndex must lie in 1..KindCount and must not be PeriodCard; both callers clamp it and
  // handle the period card first.
  Plays[cardIndex - 1].build(c);
  return c.s;
}

void panelRim(QPainter& p, const Ink& k) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(k.iceEdge, 1.6));
  p.drawRoundedRect(QRectF(1, 1, 98, 98), 13, 13);
}

}  // namespace

// The full-colour ink. The rink colours are fixed, and only the arrow and the accent come from the
// family. The arrow is the family colour through darker(115), or darker(135) for penalties; the
// rink's blue and red lines are made translucent at alpha 150 and 170.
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

// A single ink at various alphas. The ice and the mesh are transparent, so the card shows through.
// Their side is near-white, so rival figures read as light shapes outlined in the ink.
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
  // Out-of-range indices fall to the nearest card: 0 draws card 1.
  cardIndex = std::clamp(cardIndex, 1, KindCount);
  // Fits the 100-unit box as the largest centred square. A 200 × 150 target gives side 150, moved
  // 25 to the right and scaled by 1.5.
  const double side = std::min(box.width(), box.height());
  p.save();
  p.translate(box.center().x() - side / 2, box.center().y() - side / 2);
  p.scale(side / 100.0, side / 100.0);
  QPainterPath clip;
  clip.addRoundedRect(QRectF(1, 1, 98, 98), 13, 13);
  // This inner save scopes the clip, so the rim drawn after its restore is not clipped. The rim's
  // stroke lies on the clip's edge and would otherwise lose its outer half.
  p.save();
  p.setClipPath(clip, Qt::IntersectClip);
  if (cardIndex == PeriodCard) {
    // The period card gets the plain ice panel, not the arena, and only in colour.
    if (withIce && !ink.plain) parts::ice(p, ink);
    period(p, ink);
  } else {
    if (withIce) arena(p, ink);
    if (cardIndex == PenaltyShotCard && !ink.plain) spotlight(p);
    scene::Placement place;
    place.box = QRectF(2, 2, 96, 98);
    place.unit = PanelUnit;
    // Setting this to 100 - Ground puts the scene's y = 0 at y 88, the line where arena begins the
    // ice in front of the boards.
    place.groundFromBottom = 100 - Ground;
    scene::paint(p, sceneOf(cardIndex, ink), place);
    if (Plays[cardIndex - 1].whistle) {
      // The whistle goes at the top left and the 2:00 tag at the top right, over the crowd.
      parts::whistle(p, ink, Pt(15, 13), 0.9, true);
      parts::penaltyTag(p, ink, Pt(82, 11));
    }
  }
  p.restore();
  if (withIce) panelRim(p, ink);
  p.restore();
}

// Unlike drawPictogram, this uses the box as given, clips it with small corners and paints no
// arena. Scenes are placed at unit 0.5 with minUnit 0.44 and the ground 3 units above the box's
// bottom; only the period card is fitted into a centred 100-unit square.
void drawPictogramFigure(QPainter& p, int cardIndex, const QRectF& box, const Ink& ink) {
  cardIndex = std::clamp(cardIndex, 1, KindCount);
  p.save();
  QPainterPath clip;
  clip.addRoundedRect(box, 4, 4);
  p.setClipPath(clip, Qt::IntersectClip);
  if (cardIndex == PeriodCard) {
    const double side = std::min(box.width(), box.height());
    p.translate(box.center().x() - side / 2, box.center().y() - side / 2);
    p.scale(side / 100.0, side / 100.0);
    period(p, ink);
  } else {
    // The play's first figure, at the rink's scale, with what lies close to it.
    scene::Placement place;
    place.box = box;
    place.unit = 0.5;
    place.minUnit = 0.44;
    place.groundFromBottom = 3;
    scene::paint(p, sceneOf(cardIndex, ink), place);
  }
  p.restore();
}

}  // namespace art::cards
