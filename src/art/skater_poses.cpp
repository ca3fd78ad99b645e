#include "art/skater_poses.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "art/figure_painter.h"
#include "art/paint_kit.h"
#include "art/play_scene.h"
#include "art/poses.h"
#include "art/rink_geometry.h"

namespace art::poses {

namespace {

// What each play picture shows.
enum class Act {
  Backhand, Breakaway, Checked, Deflect, DumpNeutral, DumpDeep, FaceOff, Post, Icing, Intercept, MissPass,
  MissNet, NeutralSkate, Offside, OutOfRink, ZoneEntry, Pass, HighStick, PenaltyBox, PenaltyShot, Recover,
  Rebound, Save, Scores, SlapWindup, TwoLinePass, WrapAround, WristShot, WristReady, NoGo, Blank, Celebrate,
  Checker, SlapImpact,
};

struct Entry {
  PoseInfo info;
  Act act;
  bool left;  // faces left, towards the left end
};

// The pose numbers the rules give each play: a play at the left end faces left, one at the right end
// faces right; the checker of 59 skates leftwards into skater 3, the one of 60 rightwards into 4.
constexpr std::array<Entry, 60> Table{{
    {{0, "BSLeft", "Lancer du Revers"}, Act::Backhand, true},
    {{1, "BRKLeft", "Échappé"}, Act::Breakaway, true},
    {{2, "BRKRight", "Échappé"}, Act::Breakaway, false},
    {{3, "CHKLeft", "Mise en Échec"}, Act::Checked, false},
    {{4, "CHKRight", "Mise en Échec"}, Act::Checked, true},
    {{5, "DSRight", "Dévier et Comptes"}, Act::Deflect, false},
    {{6, "DSLeft", "Dévier et Comptes"}, Act::Deflect, true},
    {{7, "DNZLeft", "Rejeter en Zone Neutre"}, Act::DumpNeutral, false},
    {{8, "DNZRight", "Rejeter en Zone Neutre"}, Act::DumpNeutral, true},
    {{9, "DOZLeft", "Rejeter en Zone Offensive"}, Act::DumpDeep, true},
    {{10, "DOZRight", "Rejeter en Zone Offensive"}, Act::DumpDeep, false},
    {{11, "FO", "Mise au Jeu"}, Act::FaceOff, false},
    {{12, "HPLeft", "Frappe le Poteau"}, Act::Post, true},
    {{13, "HPRight", "Frappe le Poteau"}, Act::Post, false},
    {{14, "ICGLeft", "Dégagement"}, Act::Icing, false},
    {{15, "ITCPRight", "Interception"}, Act::Intercept, false},
    {{16, "ITCPLeft", "Interception"}, Act::Intercept, true},
    {{17, "MP", "Passe Mal Dirigée"}, Act::MissPass, false},
    {{18, "MNLeft", "Rater le Filet"}, Act::MissNet, true},
    {{19, "MNRight", "Rater le Filet"}, Act::MissNet, false},
    {{20, "NZLeft", "Zone-Neutre"}, Act::NeutralSkate, false},
    {{21, "NZRight", "Zone-Neutre"}, Act::NeutralSkate, true},
    {{22, "OS", "Hors-Jeu"}, Act::Offside, true},
    {{23, "OORLeft", "Hors Patinoire"}, Act::OutOfRink, true},
    {{24, "OZRight", "Zone-Offensive"}, Act::ZoneEntry, false},
    {{25, "OZLeft", "Zone-Offensive"}, Act::ZoneEntry, true},
    {{26, "PSSLeft", "PASSE"}, Act::Pass, true},
    {{27, "PSSRight", "PASSE"}, Act::Pass, false},
    {{28, "PTY", "Pénalité"}, Act::HighStick, false},
    {{29, "PTYBox", "Pénalité"}, Act::PenaltyBox, false},
    {{31, "PSHOT", "Lancer de Punition"}, Act::PenaltyShot, false},
    {{32, "RCVRRight", "Reprends Possession"}, Act::Recover, false},
    {{33, "RCVRLeft", "Reprends Possession"}, Act::Recover, true},
    {{34, "RBDRight", "Retour de Lancer"}, Act::Rebound, false},
    {{35, "RBDLeft", "Retour de Lancer"}, Act::Rebound, true},
    {{36, "SVELeft", "ARRÊT"}, Act::Save, false},
    {{37, "SVERight", "ARRÊT"}, Act::Save, true},
    {{38, "SCRSRight", "COMPTES"}, Act::Scores, false},
    {{39, "SCRSLeft", "COMPTES"}, Act::Scores, true},
    {{40, "SLPLeft", "Lancer Frappé"}, Act::SlapWindup, true},
    {{41, "SLPRight", "Lancer Frappé"}, Act::SlapWindup, false},
    {{42, "TLPRight", "Passe de 2 Zones"}, Act::TwoLinePass, false},
    {{43, "TLPLeft", "Passe de 2 Zones"}, Act::TwoLinePass, true},
    {{44, "WARight", "Tour du Filet"}, Act::WrapAround, false},
    {{45, "WALeft", "Tour du Filet"}, Act::WrapAround, true},
    {{46, "WSRight", "Lancer du Poignet"}, Act::WristShot, false},
    {{47, "WSLeft", "Lancer du Poignet"}, Act::WristShot, true},
    {{48, "PTYnoGo", ""}, Act::NoGo, false},
    {{49, "PTYnoGoRed", ""}, Act::Blank, false},
    {{50, "WSLeftZone", "Lancer du Poignet"}, Act::WristReady, true},
    {{51, "WSRightZone", "Lancer du Poignet"}, Act::WristReady, false},
    {{53, "SCRSStickLeft", "COMPTES"}, Act::Celebrate, true},
    {{54, "SCRSStickRight", "COMPTES"}, Act::Celebrate, false},
    {{56, "OORRight", "Hors Patinoire"}, Act::OutOfRink, false},
    {{57, "BSRight", "Lancer du Revers"}, Act::Backhand, false},
    {{58, "ICGRight", "Dégagement"}, Act::Icing, true},
    {{59, "CHECKLeft", "CHECK"}, Act::Checker, true},
    {{60, "CHECKRight", "CHECK"}, Act::Checker, false},
    {{61, "SLPRightZone", "Lancer Frappé"}, Act::SlapImpact, false},
    {{62, "SLPLeftZone", "Lancer Frappé"}, Act::SlapImpact, true},
}};

const std::array<PoseInfo, 60>& infos() {
  static const std::array<PoseInfo, 60> list = [] {
    std::array<PoseInfo, 60> out{};
    for (size_t i = 0; i < Table.size(); ++i) out[i] = Table[i].info;
    return out;
  }();
  return list;
}

const Entry* find(int number) {
  for (const Entry& e : Table)
    if (e.info.number == number) return &e;
  return nullptr;
}

QPen roundPen(const QColor& c, double w) {
  QPen p(c, w);
  p.setCapStyle(Qt::RoundCap);
  p.setJoinStyle(Qt::RoundJoin);
  return p;
}

// The no-go sign beside a punished side's name: a red ring barred across a skater.
void paintNoGoSign(QPainter& p) {
  const QPointF c(28.5, 28.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  p.drawEllipse(c + QPointF(1.2, 1.6), 25, 25);
  p.setBrush(QColor(255, 255, 255));
  p.drawEllipse(c, 24.5, 24.5);
  fig::Figure f{fig::Role::Skater, fig::gameKit(), pose::stride(0)};
  f.kit.jersey = QColor(90, 96, 110);
  f.kit.socks = f.kit.jersey;
  f.kit.helmet = QColor(200, 204, 212);
  fig::placeFigure(p, f, c + QPointF(-2, 19), 0.34, false);
  QRadialGradient ring(c, 25);
  ring.setColorAt(0.7, QColor(230, 40, 40));
  ring.setColorAt(1.0, QColor(170, 10, 20));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QBrush(ring), 5.5));
  p.drawEllipse(c, 22, 22);
  p.setPen(roundPen(QColor(215, 30, 36), 5.5));
  p.drawLine(c + QPointF(-15.5, -15.5), c + QPointF(15.5, 15.5));
}

using scene::Scene;

const QColor Grey(70, 80, 100);

Scene sceneOf(Act act, bool stickLeft) {
  const fig::Kit kit = fig::gameKit();
  Scene s;
  auto skater = [&](fig::Pose pz) { s.actors.push_back({{fig::Role::Skater, kit, pz}, {0, 0}}); };
  switch (act) {
    case Act::Backhand: skater(pose::backhand()); break;
    case Act::Breakaway: skater(pose::sprint()); break;
    case Act::Checked: skater(pose::knockedBack()); break;
    case Act::Deflect: skater(pose::tip()); break;
    case Act::DumpNeutral: skater(pose::lob()); break;
    case Act::DumpDeep: skater(pose::clearing()); break;
    case Act::Icing: skater(pose::oneHanded()); break;
    case Act::FaceOff: skater(pose::faceOff()); break;
    case Act::Post: skater(pose::followThrough()); break;
    case Act::MissNet: skater(pose::highStick()); break;
    case Act::OutOfRink: skater(pose::lookUp()); break;
    case Act::Intercept: skater(pose::pokeCheck()); break;
    case Act::MissPass: skater(pose::offBalance()); break;
    case Act::Pass: skater(pose::passFinish()); break;
    case Act::NeutralSkate: skater(pose::headUpCarry()); break;
    case Act::Offside: skater(pose::glideLookBack()); break;
    case Act::ZoneEntry: skater(pose::carry(1)); break;
    case Act::HighStick: skater(pose::highStick()); break;
    case Act::PenaltyBox: skater(pose::sitting()); break;
    case Act::PenaltyShot: skater(pose::deke()); break;
    case Act::Recover: skater(pose::scoop()); break;
    case Act::Rebound: skater(pose::ready()); break;
    case Act::SlapImpact: skater(pose::slapImpact()); break;
    case Act::Save: s.actors.push_back({pose::goalieGlove(kit), {0, 0}}); break;
    case Act::Scores: skater(pose::stickOverhead()); break;
    case Act::WristShot: skater(pose::wristRelease()); break;
    case Act::SlapWindup: skater(pose::slapWindup()); break;
    case Act::TwoLinePass: skater(pose::ready()); break;
    case Act::WrapAround: skater(pose::wrapTurn()); break;
    case Act::WristReady: skater(pose::wristLoad()); break;
    case Act::Celebrate: skater(pose::celebrate(stickLeft)); break;
    case Act::Checker: skater(pose::shoulderCheck()); break;
    case Act::NoGo:
    case Act::Blank: return s;
  }
  const fig::Rig r = fig::rig(s.actors.front().figure);
  const QPointF blade = r.bladeTip;
  const double bx = blade.x();
  const double front = std::max(r.ankleNear.x(), r.ankleFar.x()) + 11;
  auto& p = s.props;
  switch (act) {
    case Act::Backhand:
      p.push_back(scene::path(blade + QPointF(-22, 22), blade + QPointF(8, 26), blade + QPointF(6, 2),
                              scene::Stroke::Solid, true, Grey));
      p.push_back(scene::flyingPuck(blade + QPointF(26, -26), blade + QPointF(4, -2)));
      break;
    case Act::Breakaway:
      p.push_back(scene::speed(0));
      p.push_back(scene::puck({bx + 4, -3}));
      break;
    case Act::Checked:
      p.push_back(scene::spark(r.neck + r.forward * 14 + QPointF(4, 2), 9));
      p.push_back(scene::stars(r.head + QPointF(-6, -20), 4.5));
      break;
    case Act::Deflect:
      p.push_back(scene::net(bx + 10, true));
      p.push_back(scene::spark(blade, 6));
      p.push_back(scene::flyingPuck({bx + 22, -22}, blade));
      break;
    case Act::DumpNeutral:
      p.push_back(scene::iceLine(bx + 34, kit::RinkBlue));
      p.push_back(scene::path(blade, {bx + 26, -150}, {bx + 54, -36}));
      p.push_back(scene::puck({bx + 56, -32}));
      break;
    case Act::DumpDeep:
      p.push_back(scene::path({bx, -3}, {bx + 52, -2}, {bx + 58, -44}));
      p.push_back(scene::puck({bx + 58, -48}));
      p.push_back(scene::spray(r.ankleNear + QPointF(12, 6), 9));
      break;
    case Act::Icing:
      p.push_back(scene::iceLine(bx + 20, kit::RinkRed));
      p.push_back(scene::flyingPuck({bx + 48, -3}, {bx + 2, -3}));
      p.push_back(scene::spray(r.ankleNear + QPointF(12, 6), 8));
      break;
    case Act::FaceOff:
      p.push_back(scene::path({bx, -64}, {bx, -40}, {bx, -14}, scene::Stroke::Dotted, true, Grey));
      p.push_back(scene::puck({bx, -68}));
      break;
    case Act::Post:
      p.push_back(scene::net(front + 14, true));
      p.push_back(scene::spark({front + 14, -46}, 11));
      p.push_back(scene::path({front + 10, -48}, {front - 6, -80}, {front - 26, -72}, scene::Stroke::Dashed,
                              true, Grey));
      // Off the post, where its trail leads.
      p.push_back(scene::puck({front - 29, -71}));
      break;
    case Act::MissNet:
      p.push_back(scene::net(front + 18, true));
      p.push_back(scene::path(blade + QPointF(4, 0), {front + 14, -118}, {front + 48, -94}));
      p.push_back(scene::puck({front + 50, -92}));
      break;
    case Act::OutOfRink:
      p.push_back(scene::path({front, -4}, {front + 26, -30}, {front + 16, -124}, scene::Stroke::Dashed));
      p.push_back(scene::puck({front + 15, -128}));
      break;
    case Act::Intercept:
      p.push_back(scene::flyingPuck(blade + QPointF(6, -3), blade + QPointF(46, -3)));
      p.push_back(scene::spark(blade + QPointF(10, -4), 6));
      break;
    case Act::MissPass:
      p.push_back(scene::wobble(blade + QPointF(4, -2), blade + QPointF(40, -56)));
      break;
    case Act::Pass:
      p.push_back(scene::flyingPuck({bx + 30, -3}, {bx + 2, -3}));
      p.push_back(scene::path({bx + 36, -3}, {bx + 48, -3}, {bx + 60, -3}, scene::Stroke::Dashed));
      break;
    case Act::NeutralSkate:
      p.push_back(scene::iceLine(r.ankleFar.x() + 4, kit::RinkRed));
      p.push_back(scene::puck({bx + 4, -3}));
      break;
    case Act::Offside:
      p.push_back(scene::iceLine(r.ankleNear.x() - 4, kit::RinkBlue));
      p.push_back(scene::puck({r.ankleFar.x() - 24, -3}));
      p.push_back(scene::cross({r.ankleFar.x() - 24, -20}, 6));
      break;
    case Act::ZoneEntry:
      p.push_back(scene::iceLine(r.ankleFar.x() + 6, kit::RinkBlue));
      p.push_back(scene::speed(0));
      p.push_back(scene::puck({bx + 4, -3}));
      break;
    case Act::HighStick: p.push_back(scene::spark(blade, 10, QColor(255, 150, 40))); break;
    case Act::PenaltyBox: p.push_back(scene::bench(0)); break;
    case Act::PenaltyShot:
      p.push_back(scene::puck({bx + 3, -3}));
      p.push_back(scene::path({bx + 10, -3}, {bx + 30, -30}, {bx + 52, -4}, scene::Stroke::Dotted, true, Grey));
      break;
    case Act::Recover:
      p.push_back(scene::puck({bx + 2, -3}));
      p.push_back(scene::path({bx + 34, -36}, {bx + 30, -6}, {bx + 10, -6}, scene::Stroke::Solid, true, Grey));
      break;
    case Act::Rebound:
      p.push_back(scene::net(bx + 40, true));
      p.push_back(scene::spark({bx + 38, -8}, 7));
      p.push_back(scene::path({bx + 34, -10}, {bx + 22, -40}, blade + QPointF(4, -6), scene::Stroke::Dashed));
      p.push_back(scene::puck(blade + QPointF(4, -3)));
      break;
    case Act::Save: {
      p.push_back(scene::net(r.ankleFar.x() - 6, true, true));
      p.push_back(scene::puck(r.handFar + QPointF(8, -1)));
      break;
    }
    // The scorer is shown by the rink's own net and then skates a loop away from it: a net or a puck of
    // the picture's own would stand on the ice as a second one.
    case Act::Scores: p.push_back(scene::stars(r.head + QPointF(-18, -12), 5)); break;
    case Act::SlapWindup:
      p.push_back(scene::path(r.bladeTip + QPointF(-4, 10), {r.ankleNear.x() - 30, 4},
                              {r.ankleNear.x() + 14, -4}, scene::Stroke::Dotted, true, Grey));
      p.push_back(scene::puck({r.ankleNear.x() + 22, -3}));
      break;
    case Act::TwoLinePass:
      p.push_back(scene::iceLine(r.ankleFar.x() - 54, kit::RinkBlue));
      p.push_back(scene::iceLine(r.ankleFar.x() - 26, kit::RinkRed));
      p.push_back(scene::flyingPuck({bx - 2, -3}, {r.ankleFar.x() - 70, -3}));
      break;
    case Act::WrapAround:
      p.push_back(scene::floorRing({bx - 26, -6}, {40, 9}, QColor(40, 52, 78)));
      p.push_back(scene::net(bx - 4, false, true));
      p.push_back(scene::puck({bx + 4, -3}));
      break;
    case Act::WristShot:
      p.push_back(scene::path(blade + QPointF(-18, 2), blade + QPointF(-2, 6), blade + QPointF(4, -4),
                              scene::Stroke::Solid, false, Grey));
      p.push_back(scene::flyingPuck(blade + QPointF(34, -26), blade + QPointF(4, -4)));
      break;
    case Act::WristReady:
      p.push_back(scene::puck(blade + QPointF(-2, -3)));
      p.push_back(scene::path(blade + QPointF(10, -6), blade + QPointF(40, -8), blade + QPointF(56, -40),
                              scene::Stroke::Dotted, true, Grey));
      break;
    case Act::Celebrate: p.push_back(scene::stars(r.head + QPointF(stickLeft ? 14 : -14, -26), 5)); break;
    case Act::Checker:
      p.push_back(scene::speed(0));
      p.push_back(scene::spray(r.ankleNear + QPointF(12, 6), 8));
      break;
    case Act::SlapImpact:
      p.push_back(scene::spray(blade + QPointF(0, 4), 10));
      p.push_back(scene::spark(blade + QPointF(2, -2), 7, QColor(255, 250, 200)));
      p.push_back(scene::flyingPuck({bx + 40, -10}, {bx + 4, -4}));
      break;
    case Act::NoGo:
    case Act::Blank: break;
  }
  return s;
}

// Every pose at the same scale: a skater's feet near the bottom, about fifty pixels tall, smaller only
// where a net or a flying puck would not fit otherwise.
scene::Placement poseBox(QSizeF size, bool left) {
  scene::Placement place;
  place.box = QRectF(QPointF(0, 0), size);
  place.unit = 0.5;
  place.minUnit = 0.4;
  place.groundFromBottom = 2.5;
  place.mirror = left;
  return place;
}

// Where a play's pictures stand: the play with its marks but not its puck, one fit for both pictures, so
// that the skater keeps his size and place whether his picture carries the puck or not. The rink's puck is
// wide for such a picture; where it would leave the box, the puck gives way, not the skater.
Scene stageOf(const Entry& e) {
  Scene s = sceneOf(e.act, e.left);
  std::erase_if(s.props, [](const scene::Prop& pr) { return pr.kind == scene::Prop::Puck; });
  return s;
}

bool holdsAPuck(const Scene& s) {
  return std::any_of(s.props.begin(), s.props.end(), [](const scene::Prop& pr) { return pr.kind == scene::Prop::Puck; });
}

// A play's picture for the rink. While one of the rink's puck markers stands on the ice (at the skater's
// stick, in flight or at rest where the play leaves it) it is the puck, and the picture leaves its own out,
// with the puck's way: a trail that leads to no puck reads as a stray mark on the ice. Where the rink shows
// none, the picture carries the rink's own puck, a disc as wide as its markers and in their rim, so that
// the player reads the one puck at its size wherever it is. The stray pass's wobble is no puck's way but
// what tells the play, and it stays.
Scene rinkScene(const Entry& e, bool carrying, QColor rim) {
  Scene s = sceneOf(e.act, e.left);
  s.style.rinkPuck = rink::PuckSize / rink::TwipsPerPixel;
  s.style.puckRim = rim;
  if (carrying) return s;
  std::erase_if(s.props, [](const scene::Prop& pr) {
    return pr.kind == scene::Prop::Puck || pr.kind == scene::Prop::Path;
  });
  return s;
}

// The play's puck alone, where its pictures put it, without its streak: the black-and-white picture's
// marks stay grey.
Scene puckOf(const Entry& e, QColor rim) {
  Scene s = rinkScene(e, true, rim);
  s.actors.clear();
  std::erase_if(s.props, [](const scene::Prop& pr) { return pr.kind != scene::Prop::Puck; });
  for (scene::Prop& pr : s.props) pr.streak = false;
  return s;
}

// Paints `s` where `fit` stands in the pose's box.
void paintEntry(QPainter& p, const Entry& e, const Scene& s, const Scene& fit) {
  if (e.act == Act::Blank) return;
  if (e.act == Act::NoGo) {
    paintNoGoSign(p);
    return;
  }
  // 53 and 54 wave the stick from one side to the other while facing the same way.
  const bool left = e.act == Act::Celebrate ? false : e.left;
  scene::paintFitted(p, s, fit, poseBox(QSizeF(PoseSize), left));
}

// The line-up's skating skaters: visitors in white, the home side in dark jerseys, in black and white.
void paintLineUp(QPainter& p, int number) {
  const bool home = number >= 54;
  Scene s;
  s.actors.push_back({{fig::Role::Skater, fig::teamKit(QColor(60, 60, 70), home),
                       pose::shortStride(number % 2 == 0 ? 0 : 2)},
                      {0, 0}});
  // 52 and 55 skate rightwards, 53 and 54 leftwards.
  scene::Placement place = poseBox(QSizeF(LineUpSize), number == 53 || number == 54);
  place.unit = 0.54;
  place.minUnit = 0;
  scene::paint(p, s, place);
}

QImage drawn(QSize size, const std::function<void(QPainter&)>& paint) {
  QImage img = kit::canvas(size);
  QPainter p(&img);
  kit::prepare(p);
  paint(p);
  return img;
}

}  // namespace

std::span<const PoseInfo> colourPoses() { return infos(); }

bool carriesAPuck(int number) {
  const Entry* e = find(number);
  return e && holdsAPuck(sceneOf(e->act, e->left));
}

void paintColourPose(QPainter& p, int number, bool carrying, QColor rim) {
  if (const Entry* e = find(number)) paintEntry(p, *e, rinkScene(*e, carrying, rim), stageOf(*e));
}

// An icon is a picture of the play, not of the rink: its puck is the small one seen from the side, with its
// streak, and the play fits its tile with that puck in it. On so small a tile the rink's wide disc would
// cover or crowd out the marks that tell the play: the offside's cross, the icing's line, the pass's arrow.
void paintOptionPose(QPainter& p, int number) {
  if (const Entry* e = find(number)) {
    const Scene play = sceneOf(e->act, e->left);
    paintEntry(p, *e, play, play);
  }
}

QImage colourPose(int number, bool carrying, QColor rim) {
  return find(number) ? drawn(PoseSize, [=](QPainter& p) { paintColourPose(p, number, carrying, rim); }) : QImage();
}

QImage greyPose(int number, bool carrying, QColor rim) {
  // The line-up twins are the flash of a hand's playable cards on the black board: lit pale, whatever the
  // team's colour, so that even a dark red team's flash stands out from the black.
  if (number >= 52 && number <= 55)
    return fig::toLitGrey(drawn(LineUpSize, [number](QPainter& p) { paintLineUp(p, number); }));
  const Entry* e = find(number);
  if (!e) return QImage();
  QImage grey = fig::toGrey(colourPose(number, carrying, rim));
  // The puck a grey skater carries is still the rink's, in its own ink and the rim it wears on the rink.
  if (carrying && carriesAPuck(number)) {
    QPainter p(&grey);
    kit::prepare(p);
    paintEntry(p, *e, puckOf(*e, rim), stageOf(*e));
  }
  return grey;
}

}  // namespace art::poses
