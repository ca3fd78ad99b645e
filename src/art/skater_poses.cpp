#include "art/skater_poses.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>

#include "art/figure_painter.h"
#include "art/paint_kit.h"
#include "art/poses.h"

namespace art::poses {

namespace {

constexpr double Pi = 3.14159265358979323846;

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

// A net seen from the side: red frame, white mesh; its mouth faces the skater at `mouth` (body units).
void sideNet(QPainter& p, QPointF mouth, double scale = 1.0) {
  const double h = 24 * scale, d = 22 * scale;
  QPainterPath mesh;
  mesh.moveTo(mouth);
  mesh.lineTo(mouth + QPointF(0, -h));
  mesh.cubicTo(mouth + QPointF(d * 0.7, -h), mouth + QPointF(d, -h * 0.4), mouth + QPointF(d, 0));
  mesh.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 252, 255, 200));
  p.drawPath(mesh);
  p.save();
  p.setClipPath(mesh);
  p.setPen(QPen(QColor(120, 130, 150, 170), 0.7));
  for (double t = -h; t < d + h; t += 3.2) {
    p.drawLine(mouth + QPointF(t, 0), mouth + QPointF(t - h, -h));
    p.drawLine(mouth + QPointF(t - h, 0), mouth + QPointF(t, -h));
  }
  p.restore();
  p.setBrush(Qt::NoBrush);
  p.setPen(roundPen(QColor(110, 10, 20), 3.6 * scale));
  p.drawLine(mouth, mouth + QPointF(0, -h));
  p.drawLine(mouth + QPointF(0, -h), mouth + QPointF(d * 0.55, -h));
  p.setPen(roundPen(kit::RinkRed, 2.4 * scale));
  p.drawLine(mouth, mouth + QPointF(0, -h));
  p.drawLine(mouth + QPointF(0, -h), mouth + QPointF(d * 0.55, -h));
  p.setPen(roundPen(QColor(140, 20, 30), 1.6 * scale));
  p.drawLine(mouth, mouth + QPointF(d, 0));
}

void star(QPainter& p, QPointF c, double r, const QColor& fill) {
  QPainterPath s;
  for (int i = 0; i < 10; ++i) {
    double a = -Pi / 2 + i * Pi / 5, rr = i % 2 ? r * 0.45 : r;
    QPointF pt = c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
    if (i == 0) s.moveTo(pt);
    else s.lineTo(pt);
  }
  s.closeSubpath();
  p.setPen(QPen(QColor(120, 70, 0), 0.8));
  p.setBrush(fill);
  p.drawPath(s);
}

// A band of a line painted on the ice under the skates, seen at a slant.
void iceLine(QPainter& p, double x, const QColor& c) {
  QPainterPath band;
  band.moveTo(x - 5, 3);
  band.lineTo(x + 3, 3);
  band.lineTo(x + 12, -5);
  band.lineTo(x + 4, -5);
  band.closeSubpath();
  QColor fill = c;
  fill.setAlpha(170);
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(band);
}

void dashedArc(QPainter& p, QPointF a, QPointF ctrl, QPointF b) {
  QPainterPath path(a);
  path.quadTo(ctrl, b);
  QPen pn(QColor(60, 70, 90, 170), 1.4);
  pn.setDashPattern({2.0, 2.2});
  pn.setCapStyle(Qt::RoundCap);
  p.setPen(pn);
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
}

// The no-go sign beside a punished side's name: a red ring barred across a skate.
QImage noGoSign() {
  QImage img = kit::canvas(PoseSize);
  QPainter p(&img);
  kit::prepare(p);
  const QPointF c(28.5, 28.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  p.drawEllipse(c + QPointF(1.2, 1.6), 25, 25);
  p.setBrush(QColor(255, 255, 255));
  p.drawEllipse(c, 24.5, 24.5);
  p.save();
  p.translate(c);
  p.scale(0.95, 0.95);
  fig::Pose skate = pose::stride(0);
  fig::Figure f{fig::Role::Skater, fig::gameKit(), skate};
  f.kit.jersey = QColor(90, 96, 110);
  f.kit.socks = f.kit.jersey;
  f.kit.helmet = QColor(200, 204, 212);
  fig::placeFigure(p, f, QPointF(-2, 19), 0.36, false);
  p.restore();
  QRadialGradient ring(c, 25);
  ring.setColorAt(0.7, QColor(230, 40, 40));
  ring.setColorAt(1.0, QColor(170, 10, 20));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QBrush(ring), 5.5));
  p.drawEllipse(c, 22, 22);
  p.setPen(roundPen(QColor(215, 30, 36), 5.5));
  p.drawLine(c + QPointF(-15.5, -15.5), c + QPointF(15.5, 15.5));
  return img;
}

// A prop of a play picture, in the figure's units (facing right).
struct Prop {
  enum Kind { Puck, Net, Spark, Arc, Wander, Spray, Speed, IceLine, Bench, GoalLight } kind;
  QPointF at;          // a puck's or spark's centre, a net's mouth on the ice, an arc's start
  QPointF from{};      // where a flying puck comes from; an arc's bend
  QPointF to{};        // an arc's or a wandering pass's end
  double size = 1;     // a net's scale, a spark's radius, a spray's size
  QColor colour{};
  bool streak = false;
  bool under = false;  // drawn before the figure
};

struct Scene {
  fig::Figure figure;
  std::vector<Prop> props;
};

Prop puckOnIce(double x) { return {Prop::Puck, {x, -2.2}}; }
Prop flyingPuck(QPointF at, QPointF from) { return {Prop::Puck, at, from, {}, 1, {}, true}; }
Prop net(double mouthX, double scale, bool under = false) {
  return {Prop::Net, {mouthX, 0}, {}, {}, scale, {}, false, under};
}
Prop arc(QPointF a, QPointF bend, QPointF b) { return {Prop::Arc, a, bend, b}; }
Prop spark(QPointF c, double r, QColor colour) { return {Prop::Spark, c, {}, {}, r, colour}; }
Prop spray(QPointF at, double size) { return {Prop::Spray, at, {}, {}, size}; }
Prop speed() { return {Prop::Speed, {}, {}, {}, 1, {}, false, true}; }
Prop iceLine(double x, QColor c) { return {Prop::IceLine, {x, 0}, {}, {}, 1, c, false, true}; }

Scene sceneOf(Act act, bool left) {
  fig::Kit kit = fig::gameKit();
  auto skater = [&](fig::Pose pz) { return fig::Figure{fig::Role::Skater, kit, pz}; };
  Scene s{skater(pose::ready()), {}};
  switch (act) {
    case Act::Backhand: s.figure.pose = pose::backhand(); break;
    case Act::Breakaway: s.figure.pose = pose::sprint(); break;
    case Act::Checked: s.figure.pose = pose::brace(); break;
    case Act::Deflect: s.figure.pose = pose::ready(); break;
    case Act::DumpNeutral:
    case Act::DumpDeep:
    case Act::Icing: s.figure.pose = pose::sweep(); break;
    case Act::FaceOff: s.figure.pose = pose::faceOff(); break;
    case Act::Post:
    case Act::MissNet:
    case Act::OutOfRink: s.figure.pose = pose::followThrough(); break;
    case Act::Intercept: s.figure.pose = pose::lunge(); break;
    case Act::MissPass:
    case Act::Pass: s.figure.pose = pose::passFinish(); break;
    case Act::NeutralSkate: s.figure.pose = pose::carry(0); break;
    case Act::Offside: s.figure.pose = pose::glideLookBack(); break;
    case Act::ZoneEntry: s.figure.pose = pose::carry(2); break;
    case Act::HighStick: s.figure.pose = pose::highStick(); break;
    case Act::PenaltyBox: s.figure.pose = pose::sitting(); break;
    case Act::PenaltyShot: s.figure.pose = pose::carry(1); break;
    case Act::Recover: s.figure.pose = pose::scoop(); break;
    case Act::Rebound:
    case Act::SlapImpact: s.figure.pose = pose::slapImpact(); break;
    case Act::Save: s.figure = pose::goalieGlove(kit); break;
    case Act::Scores: s.figure.pose = pose::followThrough(); break;
    case Act::WristShot: s.figure.pose = pose::wristRelease(); break;
    case Act::SlapWindup: s.figure.pose = pose::slapWindup(); break;
    case Act::TwoLinePass: s.figure.pose = pose::ready(); break;
    case Act::WrapAround: s.figure.pose = pose::carry(0); break;
    case Act::WristReady: s.figure.pose = pose::carry(3); break;
    case Act::Celebrate: s.figure.pose = pose::celebrate(left); break;
    case Act::Checker: s.figure.pose = pose::shoulderCheck(); break;
    case Act::NoGo:
    case Act::Blank: break;
  }
  const fig::Rig r = fig::rig(s.figure);
  const QPointF blade = r.bladeTip;
  const double bx = blade.x();
  auto& p = s.props;
  switch (act) {
    case Act::Backhand: p.push_back(flyingPuck(blade + QPointF(14, -12), blade + QPointF(0, -2))); break;
    case Act::Breakaway:
    case Act::NeutralSkate:
    case Act::PenaltyShot:
      p.push_back(speed());
      p.push_back(puckOnIce(bx + 3));
      break;
    case Act::Checked:
    case Act::Recover:
    case Act::WristReady: p.push_back(puckOnIce(bx)); break;
    case Act::Deflect:
      p.push_back(net(bx + 1, 0.75));
      p.push_back(arc(blade + QPointF(-16, -20), blade + QPointF(-6, -8), blade + QPointF(0, -2)));
      p.push_back(flyingPuck(QPointF(bx + 9, -8), blade + QPointF(-2, -2)));
      break;
    case Act::DumpNeutral:
      p.push_back(arc({bx, -2}, {bx + 12, -34}, {bx + 24, -16}));
      p.push_back({Prop::Puck, {bx + 24, -16}});
      break;
    case Act::DumpDeep:
      p.push_back(arc({bx, -2}, {bx + 16, -24}, {bx + 30, -6}));
      p.push_back({Prop::Puck, {bx + 30, -6}});
      break;
    case Act::Icing:
      p.push_back(flyingPuck({bx + 26, -2.2}, {bx + 2, -2.2}));
      p.push_back(spray(r.ankleNear + QPointF(10, 6), 7));
      break;
    case Act::FaceOff:
      p.push_back({Prop::Puck, {bx, -20}});
      p.push_back(arc({bx, -32}, {bx, -28}, {bx, -24}));
      break;
    case Act::Post:
      p.push_back(net(bx + 3, 0.75));
      p.push_back(spark({bx + 3, -12}, 5, QColor(255, 230, 70)));
      p.push_back(flyingPuck({bx - 3, -16}, blade + QPointF(-8, 0)));
      break;
    case Act::MissNet:
      p.push_back(net(bx + 2, 0.75));
      p.push_back(flyingPuck({bx + 8, -32}, blade));
      break;
    case Act::OutOfRink:
      p.push_back(arc(blade, blade + QPointF(6, -26), blade + QPointF(14, -46)));
      p.push_back({Prop::Puck, blade + QPointF(14, -46)});
      break;
    case Act::Intercept: p.push_back(flyingPuck({bx + 3, -2.2}, {bx + 22, -2.2})); break;
    case Act::MissPass:
      p.push_back({Prop::Wander, {bx, -2}, {}, {bx + 22, -14}});
      p.push_back({Prop::Puck, {bx + 22, -14}});
      break;
    case Act::Pass: p.push_back(flyingPuck({bx + 22, -2.2}, {bx + 1, -2.2})); break;
    case Act::Offside:
      p.push_back(iceLine(r.ankleNear.x() + 8, kit::RinkBlue));
      p.push_back(puckOnIce(r.ankleFar.x() - 16));
      break;
    case Act::ZoneEntry:
      p.push_back(iceLine(r.ankleFar.x() - 8, kit::RinkBlue));
      p.push_back(puckOnIce(bx + 3));
      break;
    case Act::HighStick: p.push_back(spark(blade, 6, QColor(255, 150, 40))); break;
    case Act::PenaltyBox: p.push_back({Prop::Bench, r.hip, {}, {}, 1, {}, false, true}); break;
    case Act::Rebound:
      p.push_back(net(bx + 4, 0.75));
      p.push_back(arc({bx + 3, -9}, {bx + 1, -20}, blade + QPointF(-2, -5)));
      p.push_back({Prop::Puck, blade + QPointF(-2, -4)});
      break;
    case Act::Save:
      p.push_back(net(r.ankleFar.x() - 12, 1.15, true));
      p.push_back({Prop::Puck, r.handFar + QPointF(5, -1)});
      break;
    case Act::Scores:
      p.push_back(net(r.ankleNear.x() + 22, 0.85));
      p.push_back(flyingPuck({r.ankleNear.x() + 32, -8}, {r.ankleNear.x() + 8, -3}));
      p.push_back({Prop::GoalLight, {r.ankleNear.x() + 30, -29}});
      break;
    case Act::SlapWindup: p.push_back(puckOnIce(r.ankleNear.x() + 16)); break;
    case Act::TwoLinePass:
      p.push_back(iceLine(r.ankleFar.x() - 30, kit::RinkBlue));
      p.push_back(iceLine(r.ankleFar.x() - 16, kit::RinkRed));
      p.push_back(flyingPuck({bx - 2, -2.2}, {r.ankleFar.x() - 40, -2.2}));
      break;
    case Act::WrapAround:
      // Out from behind the net and round its post.
      p.push_back(net(r.ankleFar.x() - 20, 0.75, true));
      p.push_back(spray(r.ankleFar + QPointF(-4, 6), 9));
      p.push_back(puckOnIce(bx + 2));
      break;
    case Act::WristShot: p.push_back(flyingPuck(blade + QPointF(18, -14), blade)); break;
    case Act::Checker:
      p.push_back(speed());
      p.push_back(spray(r.ankleNear + QPointF(10, 6), 6));
      break;
    case Act::SlapImpact:
      p.push_back(flyingPuck({bx + 26, -5}, {bx + 2, -2}));
      p.push_back(spark({bx, -3}, 4, QColor(255, 250, 200)));
      break;
    case Act::Celebrate:
      p.push_back(spark(r.head + QPointF(-14, -8), 3.2, kit::Gold));
      p.push_back(spark(r.head + QPointF(16, -2), 2.6, kit::Gold));
      break;
    case Act::NoGo:
    case Act::Blank: break;
  }
  return s;
}

QRectF around(QPointF c, double rx, double ry) { return {c.x() - rx, c.y() - ry, 2 * rx, 2 * ry}; }

QRectF propBounds(const Prop& pr, const fig::Rig& r) {
  switch (pr.kind) {
    case Prop::Puck: return pr.streak ? around(pr.at, 4, 3).united(around(pr.from, 2, 2)) : around(pr.at, 4, 3);
    case Prop::Net: return {pr.at.x(), pr.at.y() - 24 * pr.size, 22 * pr.size, 24 * pr.size};
    case Prop::Spark: return around(pr.at, pr.size, pr.size);
    case Prop::Arc:
    case Prop::Wander: return around(pr.at, 1, 1).united(around(pr.from, 1, 1)).united(around(pr.to, 1, 1));
    case Prop::Spray: return QRectF(pr.at + QPointF(-10, -8) * pr.size / 8, QSizeF(12, 10) * pr.size / 8);
    case Prop::Speed: {
      QPointF base = r.hip - r.forward * 14;
      return QRectF(base.x() - 18, base.y() - 15, 18, 30);
    }
    case Prop::IceLine: return {pr.at.x() - 5, -5, 17, 8};
    case Prop::Bench: return {-24, -64, 64, 64};
    case Prop::GoalLight: return around(pr.at, 6, 6);
  }
  return {};
}

void paintProp(QPainter& p, const Prop& pr, const fig::Rig& r) {
  switch (pr.kind) {
    case Prop::Puck: fig::paintPuck(p, pr.at, pr.from, pr.streak); break;
    case Prop::Net: sideNet(p, pr.at, pr.size); break;
    case Prop::Spark: star(p, pr.at, pr.size, pr.colour); break;
    case Prop::Arc: dashedArc(p, pr.at, pr.from, pr.to); break;
    case Prop::Wander: {
      QPainterPath wander(pr.at);
      QPointF d = pr.to - pr.at;
      wander.cubicTo(pr.at + QPointF(d.x() * 0.5, 0), pr.at + QPointF(d.x() * 0.6, d.y()), pr.to);
      QPen pn(QColor(220, 40, 40, 230), 2.0);
      pn.setDashPattern({1.6, 1.4});
      p.setPen(pn);
      p.setBrush(Qt::NoBrush);
      p.drawPath(wander);
      break;
    }
    case Prop::Spray: fig::paintSpray(p, pr.at, pr.size); break;
    case Prop::Speed: fig::paintSpeedLines(p, r, 3); break;
    case Prop::IceLine: iceLine(p, pr.at.x(), pr.colour); break;
    case Prop::Bench: {
      // The bench and the glass of the box behind it.
      p.setPen(QPen(QColor(20, 30, 50), 0.8));
      p.setBrush(QColor(150, 200, 240, 90));
      p.drawRoundedRect(QRectF(-22, -62, 60, 42), 3, 3);
      p.setBrush(QColor(84, 60, 40));
      p.drawRoundedRect(QRectF(-20, r.hip.y() + 3, 40, 5), 1.5, 1.5);
      p.drawRect(QRectF(-16, r.hip.y() + 8, 3, -r.hip.y() - 8));
      p.drawRect(QRectF(14, r.hip.y() + 8, 3, -r.hip.y() - 8));
      break;
    }
    case Prop::GoalLight: {
      QRadialGradient g(pr.at, 8);
      g.setColorAt(0, QColor(255, 60, 40, 230));
      g.setColorAt(1, QColor(255, 60, 40, 0));
      p.setPen(Qt::NoPen);
      p.setBrush(g);
      p.drawEllipse(pr.at, 8, 8);
      p.setBrush(QColor(255, 110, 80));
      p.drawEllipse(pr.at, 2.6, 2.6);
      break;
    }
  }
}

// A scene in a picture of `size`: the figure's feet near the bottom at a scale common to all the poses
// (smaller only when the scene would not fit otherwise, and never much smaller), the scene centred with
// the figure always inside.
QImage render(const Scene& s, bool left, QSize size, double unitPx) {
  QImage img = kit::canvas(size);
  QPainter p(&img);
  kit::prepare(p);
  const fig::Rig r = fig::rig(s.figure);
  const QRectF body = fig::bounds(s.figure);
  QRectF all = body;
  for (const Prop& pr : s.props) all = all.united(propBounds(pr, r));
  const double margin = 1.5;
  const double roomW = size.width() - 2 * margin, roomH = size.height() - 2 * margin;
  double u = std::min({unitPx, roomH / all.height(), roomW / all.width()});
  u = std::min(std::max(u, unitPx * 0.84), std::min(roomW / body.width(), roomH / body.height()));
  const double half = roomW / u / 2;
  const double mid = std::clamp((all.left() + all.right()) / 2, body.right() - half, body.left() + half);
  const double groundY = std::min(size.height() - margin - all.bottom() * u, size.height() - 2.5);
  const double groundX = left ? size.width() / 2.0 + mid * u : size.width() / 2.0 - mid * u;
  p.translate(groundX, groundY);
  p.scale(left ? -u : u, u);
  for (const Prop& pr : s.props)
    if (pr.under) paintProp(p, pr, r);
  fig::paintFigure(p, s.figure);
  for (const Prop& pr : s.props)
    if (!pr.under) paintProp(p, pr, r);
  return img;
}

QImage drawPose(const Entry& e) {
  if (e.act == Act::Blank) return kit::canvas(PoseSize);
  if (e.act == Act::NoGo) return noGoSign();
  // 53 and 54 wave the stick from one side to the other while facing the same way.
  const bool left = e.act == Act::Celebrate ? false : e.left;
  return render(sceneOf(e.act, e.left), left, PoseSize, 0.5);
}

// The line-up's skating skaters: visitors in white, the home side in dark jerseys, in black and white.
QImage lineUpSkater(int number) {
  const bool home = number >= 54;
  fig::Kit kit = fig::teamKit(QColor(60, 60, 70), home);
  Scene s{{fig::Role::Skater, kit, pose::shortStride(number % 2 == 0 ? 0 : 2)}, {}};
  // 52 and 55 skate rightwards, 53 and 54 leftwards.
  const bool left = number == 53 || number == 54;
  return fig::toGrey(render(s, left, LineUpSize, 0.54));
}

}  // namespace

std::span<const PoseInfo> colourPoses() { return infos(); }

QImage colourPose(int number) {
  const Entry* e = find(number);
  return e ? drawPose(*e) : QImage();
}

QImage greyPose(int number) {
  if (number >= 52 && number <= 55) return lineUpSkater(number);
  QImage colour = colourPose(number);
  return colour.isNull() ? colour : fig::toGrey(colour);
}

}  // namespace art::poses
