#include "art/figure_painter.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace art::fig {

namespace {

constexpr double Pi = 3.14159265358979323846;

// Body proportions, in units.
constexpr double Torso = 30, Thigh = 23, Shin = 22, NeckToHead = 10, HeadRadius = 8.4;
constexpr double UpperArm = 16, Forearm = 15;

QPointF down(double degrees) {  // a unit vector at an angle from straight down, + forward
  double a = degrees * Pi / 180;
  return {std::sin(a), std::cos(a)};
}

double length(QPointF v) { return std::hypot(v.x(), v.y()); }
QPointF unit(QPointF v) {
  double l = length(v);
  return l > 1e-9 ? v / l : QPointF(0, 1);
}
QPointF perp(QPointF v) { return {-v.y(), v.x()}; }
QPointF rotate(QPointF v, double degrees) {
  double a = degrees * Pi / 180, c = std::cos(a), s = std::sin(a);
  return {v.x() * c - v.y() * s, v.x() * s + v.y() * c};
}

QColor shade(const QColor& c, double f) {  // f < 1 darker, > 1 lighter
  if (f < 1) return QColor::fromRgbF(static_cast<float>(c.redF() * f), static_cast<float>(c.greenF() * f),
                                     static_cast<float>(c.blueF() * f), c.alphaF());
  double t = f - 1;
  return QColor::fromRgbF(static_cast<float>(c.redF() + (1 - c.redF()) * t),
                          static_cast<float>(c.greenF() + (1 - c.greenF()) * t),
                          static_cast<float>(c.blueF() + (1 - c.blueF()) * t), c.alphaF());
}

// An elbow for a two-bone arm reaching from `shoulder` towards `hand`; the hand is pulled in when out of
// reach. The elbow bends down and back, the way arms hang while holding a stick.
QPointF reach(QPointF shoulder, QPointF& hand) {
  QPointF to = hand - shoulder;
  double d = length(to), maxReach = UpperArm + Forearm - 0.3;
  if (d > maxReach) {
    hand = shoulder + unit(to) * maxReach;
    d = maxReach;
  }
  d = std::max(d, 4.0);
  double cosA = (UpperArm * UpperArm + d * d - Forearm * Forearm) / (2 * UpperArm * d);
  double a = std::acos(std::clamp(cosA, -1.0, 1.0)) * 180 / Pi;
  QPointF e1 = shoulder + rotate(unit(to), a) * UpperArm;
  QPointF e2 = shoulder + rotate(unit(to), -a) * UpperArm;
  auto lowBack = [](QPointF e) { return e.y() - 0.6 * e.x(); };
  return lowBack(e1) > lowBack(e2) ? e1 : e2;
}

struct Painter {
  QPainter& p;
  double ow;  // outline width in units
  QColor line{16, 20, 30};

  QPen pen(const QColor& c, double w) const {
    QPen pn(c, w);
    pn.setCapStyle(Qt::RoundCap);
    pn.setJoinStyle(Qt::RoundJoin);
    return pn;
  }
  // A rounded limb: outline, fill and a soft highlight on its upper side.
  void capsule(QPointF a, QPointF b, double w, const QColor& fill, bool highlight = true) const {
    p.setPen(pen(line, w + 2 * ow));
    p.drawLine(a, b);
    p.setPen(pen(fill, w));
    p.drawLine(a, b);
    if (highlight && w > 3) {
      QPointF n = perp(unit(b - a));
      if (n.y() > 0) n = -n;
      QColor hl = shade(fill, 1.45);
      hl.setAlphaF(0.55);
      p.setPen(pen(hl, w * 0.28));
      p.drawLine(a + n * w * 0.22, b + n * w * 0.22);
    }
  }
  void band(QPointF a, QPointF b, double w, const QColor& c) const {  // a stripe across a limb, no outline
    p.setPen(pen(c, w));
    p.drawLine(a, b);
  }
  void disc(QPointF c, double r, const QColor& fill) const {
    p.setPen(pen(line, ow * 2));
    p.setBrush(fill);
    p.drawEllipse(c, r, r);
  }
  void shape(const QPainterPath& path, const QColor& fill) const {
    p.setPen(pen(line, ow * 2));
    p.setBrush(fill);
    p.drawPath(path);
  }
};

// One leg: thigh in the pants' colour, shin in the socks with a stripe, the boot and the blade.
void leg(const Painter& d, const Figure& f, QPointF hip, QPointF knee, QPointF ankle, double foot, double tone) {
  const Kit& k = f.kit;
  if (f.role == Role::Goalie) {
    d.capsule(hip, knee, 13, shade(k.pants, tone));
    // The pad covers the shin from above the knee down over the skate.
    QPointF dir = unit(ankle - knee);
    QPointF top = knee - dir * 5, bottom = ankle + dir * 4;
    d.capsule(top, bottom, 15, shade(k.pads, tone));
    QPointF n = perp(dir);
    d.band(top + dir * 6 + n * 5.5, top + dir * 6 - n * 5.5, 2.6, shade(k.jersey, tone));
    d.band(top + dir * 15 + n * 5.5, top + dir * 15 - n * 5.5, 2.6, shade(k.jersey, tone));
    d.p.setPen(d.pen(shade(k.pads, tone * 0.85), 0.8));
    for (double s : {-3.5, 0.0, 3.5}) d.p.drawLine(top + n * s + dir * 2, bottom + n * s - dir * 2);
  } else {
    const QColor legColour = f.role == Role::Referee ? k.pants : k.socks;
    d.capsule(hip, knee, 12, shade(k.pants, tone));
    d.capsule(knee, ankle, 9.5, shade(legColour, tone));
    if (f.role == Role::Skater) {
      QPointF dir = unit(ankle - knee), n = perp(dir);
      QPointF m = knee + dir * 9;
      d.band(m + n * 4.4, m - n * 4.4, 2.2, shade(k.trim, tone));
      d.band(m + dir * 3 + n * 4.4, m + dir * 3 - n * 4.4, 1.4, shade(k.trim2, tone));
    }
  }
  // Skate: boot, holder and blade, turned by the foot's tilt about the ankle.
  d.p.save();
  d.p.translate(ankle);
  d.p.rotate(-foot);
  const QColor boot = shade(QColor(24, 24, 30), tone);
  d.capsule(QPointF(-1.5, -1), QPointF(6.5, 3.2), 7.2, boot, false);
  d.capsule(QPointF(-3.5, 1), QPointF(-1.5, -2), 5, boot, false);
  d.p.setPen(d.pen(shade(QColor(230, 232, 236), tone), 2.2));
  d.p.drawLine(QPointF(-3.5, 5.2), QPointF(8, 5.2));
  d.p.setPen(d.pen(d.line, 1.9 + d.ow));
  d.p.drawLine(QPointF(-5.5, 7.2), QPointF(10.5, 7.2));
  d.p.setPen(d.pen(shade(QColor(205, 214, 226), tone), 1.5));
  d.p.drawLine(QPointF(-5.5, 7.2), QPointF(10.5, 7.2));
  d.p.restore();
}

void arm(const Painter& d, const Figure& f, QPointF shoulder, QPointF elbow, QPointF hand, double tone,
         bool blocker, bool catcher) {
  const Kit& k = f.kit;
  const bool ref = f.role == Role::Referee;
  const QColor sleeve = shade(ref ? QColor(250, 250, 250) : k.jersey, tone);
  d.capsule(shoulder, elbow, 8.5, sleeve);
  d.capsule(elbow, hand, 7.5, sleeve);
  QPointF ua = unit(elbow - shoulder), fa = unit(hand - elbow);
  if (ref) {
    d.band(shoulder + ua * 1.5, elbow, 2.0, shade(QColor(20, 20, 24), tone));
    d.band(elbow, hand - fa * 1.5, 2.0, shade(QColor(20, 20, 24), tone));
    if (k.armband.alpha() > 0)
      d.band(shoulder + ua * 5 + perp(ua) * 4.2, shoulder + ua * 5 - perp(ua) * 4.2, 3.0, shade(k.armband, tone));
    // Bare hands for the officials.
    d.disc(hand + fa * 1.5, 3.4, shade(k.skin, tone));
    return;
  }
  d.band(elbow - fa * 0.5 + perp(fa) * 3.6, elbow - fa * 0.5 - perp(fa) * 3.6, 2.0, shade(k.trim, tone));
  d.band(elbow + fa * 2.2 + perp(fa) * 3.6, elbow + fa * 2.2 - perp(fa) * 3.6, 1.4, shade(k.trim2, tone));
  if (blocker) {
    QTransform t;
    t.translate(hand.x(), hand.y());
    t.rotate(std::atan2(fa.y(), fa.x()) * 180 / Pi);
    QPainterPath b;
    b.addRoundedRect(QRectF(-1, -7.5, 9, 15), 2.5, 2.5);
    d.shape(t.map(b), shade(k.pads, tone));
    QPainterPath stripe;
    stripe.addRect(QRectF(1.5, -7.5, 2.6, 15));
    d.p.setPen(Qt::NoPen);
    d.p.setBrush(shade(k.jersey, tone));
    d.p.drawPath(t.map(stripe));
    return;
  }
  if (catcher) {  // the mitt: a cuff at the wrist and a wide pocket opening forward
    QTransform t;
    t.translate(hand.x(), hand.y());
    t.rotate(std::atan2(fa.y(), fa.x()) * 180 / Pi);
    QPainterPath cuff;
    cuff.addRoundedRect(QRectF(-3.5, -5, 6, 10), 1.5, 1.5);
    d.shape(t.map(cuff), shade(k.jersey, tone));
    QPainterPath mitt;
    mitt.moveTo(1, -6);
    mitt.cubicTo(8, -10, 15, -7, 15, 0);
    mitt.cubicTo(15, 7, 8, 9, 1, 6);
    mitt.closeSubpath();
    d.shape(t.map(mitt), shade(k.pads, tone));
    d.p.setPen(d.pen(shade(k.jersey, tone), 1.3));
    d.p.drawLine(t.map(QPointF(8, -6.5)), t.map(QPointF(8, 6)));
    d.p.drawLine(t.map(QPointF(8, 0)), t.map(QPointF(14, 0)));
    return;
  }
  d.capsule(hand - fa * 1.2, hand + fa * 2.6, 8.2, shade(k.gloves, tone));
  d.band(hand - fa * 0.6 + perp(fa) * 3.4, hand - fa * 0.6 - perp(fa) * 3.4, 1.3, shade(k.gloves, 1.5 * tone));
}

void stick(const Painter& d, const Figure& f, const Rig& r) {
  if (!r.stick) return;
  const bool goalie = f.role == Role::Goalie;
  d.capsule(r.knob, r.heel, goalie ? 3.4 : 3.0, f.kit.stick, false);
  d.p.setPen(d.pen(QColor(250, 250, 250), 2.6));
  d.p.drawLine(r.knob, r.knob + unit(r.heel - r.knob) * 3.2);
  if (goalie) {  // the paddle
    QPointF dir = unit(r.heel - r.knob);
    d.capsule(r.heel - dir * 17, r.heel, 5.2, f.kit.stick, false);
  }
  d.capsule(r.heel, r.bladeTip, goalie ? 4.8 : 3.8, QColor(30, 30, 34), false);
  d.p.setPen(d.pen(QColor(245, 245, 245, 150), 0.8));
  d.p.drawLine(r.heel + (r.bladeTip - r.heel) * 0.25, r.heel + (r.bladeTip - r.heel) * 0.75);
}

void headPart(const Painter& d, const Figure& f, const Rig& r) {
  const Kit& k = f.kit;
  const QPointF h = r.head, fw = r.forward, dn = -r.up;
  const double R = HeadRadius;
  if (!k.helmetOn) {
    d.disc(h, R * 0.95, k.skin);
    QPainterPath hair;
    hair.moveTo(h + fw * 2 - dn * R * 0.9);
    hair.cubicTo(h - fw * R * 1.2 - dn * R * 0.8, h - fw * R * 1.2 + dn * R * 0.3, h - fw * R * 0.6 + dn * R * 0.6);
    hair.lineTo(h - fw * 1.0 + dn * 0.5);
    hair.closeSubpath();
    d.shape(hair, k.hair);
    d.disc(h + fw * 4.2 - dn * 0.6, 0.9, QColor(30, 24, 20));
    return;
  }
  if (f.role == Role::Goalie) {  // the white mask with the team's stripe and its cage
    d.disc(h, R + 0.6, k.pads);
    d.p.setPen(d.pen(QColor(150, 156, 166), 0.9));
    for (double s = -3; s <= 3.1; s += 2.2) d.p.drawLine(h + fw * 3.0 + dn * s, h + fw * 8.6 + dn * s);
    for (double s : {4.4, 6.8}) d.p.drawLine(h + fw * s - dn * 4.5, h + fw * s + dn * 4.5);
    d.p.setPen(d.pen(shade(k.jersey, 1.0), 1.6));
    d.p.drawArc(QRectF(h.x() - R * 0.8, h.y() - R * 0.8, R * 1.6, R * 1.6), 40 * 16, 100 * 16);
    return;
  }
  // The face shows in front under the helmet.
  d.disc(h + fw * 1.8 + dn * 1.6, R * 0.88, k.skin);
  QPainterPath helmet;
  helmet.addEllipse(h, R, R * 0.96);
  QPainterPath face;
  face.addEllipse(h + fw * 5.6 + dn * 4.2, R * 0.72, R * 0.78);
  d.shape(helmet.subtracted(face), k.helmet);
  d.p.setPen(Qt::NoPen);
  QColor hl = shade(k.helmet, 1.5);
  hl.setAlphaF(0.6);
  d.p.setBrush(hl);
  d.p.drawEllipse(h - fw * 2.4 - dn * 3.2, 2.4, 1.6);
  if (k.visor) {
    d.p.setPen(d.pen(QColor(150, 190, 230, 200), 2.0));
    d.p.drawLine(h + fw * 4.0 + dn * 0.4, h + fw * 8.4 + dn * 1.2);
  }
  // The ear guard.
  d.disc(h - fw * 0.6 + dn * 1.6, 1.9, shade(k.helmet, 0.8));
}

void torso(const Painter& d, const Figure& f, const Rig& r) {
  const Kit& k = f.kit;
  const bool goalie = f.role == Role::Goalie, ref = f.role == Role::Referee;
  const QPointF u = r.up, fw = r.forward;
  // Pants first; the jersey's hem falls over them.
  d.capsule(r.hip - u * 1.5, r.hip + u * 5, goalie ? 21 : 19, k.pants);
  const double w = goalie ? 25 : 21;
  const QPointF a = r.hip + u * 7, b = r.neck - u * 1.5;
  const QColor shirt = ref ? QColor(250, 250, 250) : k.jersey;
  d.capsule(a, b, w, shirt);
  if (ref) {  // vertical stripes, clipped to the shirt
    QPainterPath body;
    QPointF n = perp(unit(b - a));
    body.moveTo(a + n * w / 2);
    body.lineTo(b + n * w / 2);
    body.lineTo(b - n * w / 2);
    body.lineTo(a - n * w / 2);
    body.closeSubpath();
    body.addEllipse(a, w / 2, w / 2);
    body.addEllipse(b, w / 2, w / 2);
    d.p.save();
    d.p.setClipPath(body.simplified(), Qt::IntersectClip);
    QPen stripe(QColor(18, 18, 22), 3.4);
    stripe.setCapStyle(Qt::FlatCap);
    d.p.setPen(stripe);
    for (double s = -w / 2 + 1.5; s <= w / 2 + 1; s += 7) d.p.drawLine(a - u * 12 + n * s, b + u * 12 + n * s);
    d.p.restore();
    return;
  }
  // Hem stripes and a crest on the chest.
  const QPointF n = perp(unit(b - a));
  QPointF hem = a + u * 3.2;
  d.band(hem + n * (w / 2 - 0.8), hem - n * (w / 2 - 0.8), 3.0, k.trim);
  d.band(hem + u * 3.0 + n * (w / 2 - 0.8), hem + u * 3.0 - n * (w / 2 - 0.8), 1.6, k.trim2);
  if (!goalie) {
    QPointF crest = r.neck - u * 9 + fw * 4;
    d.p.setPen(d.pen(k.trim, 0.9));
    d.p.setBrush(k.trim2);
    d.p.drawEllipse(crest, 3.0, 3.0);
  } else {
    d.band(r.neck - u * 6 + n * (w / 2 - 1), r.neck - u * 6 - n * (w / 2 - 1), 2.4, k.trim);
  }
  // Collar.
  d.band(r.neck + n * 4, r.neck - n * 4, 2.0, k.trim);
}

}  // namespace

double outlineUnits(double unitPx) { return std::clamp(0.55 / unitPx, 0.6, 1.6); }

Rig rig(const Figure& f) {
  const Pose& ps = f.pose;
  Rig r;
  r.hip = {0, 0};
  r.up = QPointF(std::sin(ps.lean * Pi / 180), -std::cos(ps.lean * Pi / 180));
  r.forward = QPointF(-r.up.y(), r.up.x());
  r.neck = r.hip + r.up * Torso;
  QPointF headDir = rotate(r.up, ps.head);
  r.head = r.neck + headDir * NeckToHead;
  r.shoulderNear = r.neck - r.up * 3 + r.forward * 1.5;
  r.shoulderFar = r.neck - r.up * 2 - r.forward * 2;
  r.hipNear = r.hip + QPointF(1, 1);
  r.hipFar = r.hip + QPointF(-1.5, -0.5);
  r.kneeNear = r.hipNear + down(ps.nearThigh) * Thigh;
  r.ankleNear = r.kneeNear + down(ps.nearShin) * Shin;
  r.kneeFar = r.hipFar + down(ps.farThigh) * Thigh;
  r.ankleFar = r.kneeFar + down(ps.farShin) * Shin;
  // Put the lowest blade on the ice.
  auto bladeLow = [](QPointF ankle, double foot) {
    double lowest = -1e9;
    for (double x : {-5.5, 10.5}) lowest = std::max(lowest, ankle.y() + rotate(QPointF(x, 7.2), -foot).y());
    return lowest;
  };
  double ground = std::max(bladeLow(r.ankleNear, ps.nearFoot), bladeLow(r.ankleFar, ps.farFoot));
  QPointF shift(0, -ground + ps.bodyDrop);
  for (QPointF* pt : {&r.hip, &r.neck, &r.head, &r.shoulderNear, &r.shoulderFar, &r.hipNear, &r.hipFar,
                      &r.kneeNear, &r.kneeFar, &r.ankleNear, &r.ankleFar})
    *pt += shift;
  // Stick and hands. With `farFree` the near hand alone holds the stick, at `grip`.
  r.stick = !ps.noStick;
  const double armReach = UpperArm + Forearm - 0.3;
  QPointF top = r.neck + ps.grip;
  const QPointF holderShoulder = ps.farFree ? r.shoulderNear : r.shoulderFar;
  if (r.stick && length(top - holderShoulder) > armReach)  // the stick comes to the hand
    top = holderShoulder + unit(top - holderShoulder) * armReach;
  double angle = ps.stick;
  if (ps.stickOnIce) angle = std::acos(std::clamp((-top.y() - 1.8) / ps.stickLength, -1.0, 1.0)) * 180 / Pi;
  const QPointF dir = down(angle);
  if (r.stick) {
    if (ps.farFree) {
      r.handNear = top;
      r.handFar = r.neck + ps.farHand;
    } else {
      r.handFar = top;
      // The bottom hand slides up the shaft until it can reach it.
      double gap = ps.gripGap;
      while (gap > 0 && length(top + dir * gap - r.shoulderNear) > armReach) gap -= 0.5;
      r.handNear = ps.nearFree ? r.neck + ps.nearHand : top + dir * gap;
    }
    r.knob = top - dir * ps.knobGap;
    r.heel = top + dir * ps.stickLength;
    double shaftAngle = std::atan2(dir.y(), dir.x()) * 180 / Pi;
    double bladeAngle = (ps.stickOnIce ? 0 : shaftAngle - 35) + ps.bladeTwist;
    r.bladeTip = r.heel + QPointF(std::cos(bladeAngle * Pi / 180), std::sin(bladeAngle * Pi / 180)) *
                              (f.role == Role::Goalie ? 14.0 : 12.0);
  } else {
    r.handFar = r.neck + ps.farHand;
    r.handNear = r.neck + ps.nearHand;
  }
  QPointF hf = r.handFar, hn = r.handNear;
  r.elbowFar = reach(r.shoulderFar, hf);
  r.elbowNear = reach(r.shoulderNear, hn);
  r.handFar = hf;
  r.handNear = hn;
  return r;
}

QRectF bounds(const Figure& f) {
  Rig r = rig(f);
  QRectF b(r.head - QPointF(HeadRadius, HeadRadius), QSizeF(2 * HeadRadius, 2 * HeadRadius));
  for (QPointF pt : {r.hip, r.neck, r.handNear, r.handFar, r.elbowNear, r.elbowFar, r.kneeNear, r.kneeFar,
                     r.ankleNear + QPointF(11, 7), r.ankleFar + QPointF(11, 7), r.ankleNear + QPointF(-6, 7),
                     r.ankleFar + QPointF(-6, 7)})
    b = b.united(QRectF(pt - QPointF(5, 5), QSizeF(10, 10)));
  if (r.stick) {
    for (QPointF pt : {r.knob, r.heel, r.bladeTip}) b = b.united(QRectF(pt - QPointF(3, 3), QSizeF(6, 6)));
  }
  return b;
}

void paintFigure(QPainter& p, const Figure& f) {
  const Rig r = rig(f);
  const double unitPx = std::abs(p.transform().m11()) > 0 ? std::abs(p.transform().m11()) : 1.0;
  Painter d{p, outlineUnits(unitPx)};
  const bool goalie = f.role == Role::Goalie;
  // Shadow on the ice.
  {
    double x0 = std::min({r.ankleNear.x(), r.ankleFar.x()}) - 7, x1 = std::max({r.ankleNear.x(), r.ankleFar.x()}) + 12;
    QRadialGradient g(QPointF((x0 + x1) / 2, 0), (x1 - x0) / 2 + 4);
    g.setColorAt(0, QColor(0, 10, 30, 90));
    g.setColorAt(1, QColor(0, 10, 30, 0));
    p.save();
    p.translate((x0 + x1) / 2, 0.5);
    p.scale(1, 0.16);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), (x1 - x0) / 2 + 4, (x1 - x0) / 2 + 4);
    p.restore();
  }
  const double far = 0.78;
  arm(d, f, r.shoulderFar, r.elbowFar, r.handFar, far, false, goalie);
  leg(d, f, r.hipFar, r.kneeFar, r.ankleFar, f.pose.farFoot, far);
  torso(d, f, r);
  leg(d, f, r.hipNear, r.kneeNear, r.ankleNear, f.pose.nearFoot, 1.0);
  stick(d, f, r);
  if (!goalie && !f.pose.farFree && r.stick) {  // the top hand grips the stick in front of the body
    QPointF fa = unit(r.handFar - r.elbowFar);
    d.capsule(r.handFar - fa * 1.2, r.handFar + fa * 2.6, 8.2, shade(f.kit.gloves, 0.9));
  }
  headPart(d, f, r);
  if (f.role != Role::Referee) d.disc(r.shoulderNear + r.up * 0.5, 6.6, f.kit.jersey);
  arm(d, f, r.shoulderNear, r.elbowNear, r.handNear, 1.0, goalie, false);
}

void placeFigure(QPainter& p, const Figure& f, QPointF ground, double unitPx, bool faceLeft) {
  p.save();
  p.translate(ground);
  p.scale(faceLeft ? -unitPx : unitPx, unitPx);
  paintFigure(p, f);
  p.restore();
}

void paintPuck(QPainter& p, QPointF c, QPointF from, bool streak) {
  if (streak) {
    // A short streak reads as speed; a long one would read as a line on the ice.
    QPointF back = from - c;
    double len = length(back);
    if (len > 16) from = c + back * (16 / len);
    QLinearGradient g(from, c);
    g.setColorAt(0, QColor(40, 50, 70, 0));
    g.setColorAt(1, QColor(40, 50, 70, 150));
    QPen pn(QBrush(g), 4.2);
    pn.setCapStyle(Qt::RoundCap);
    p.setPen(pn);
    p.drawLine(from, c);
  }
  p.setPen(QPen(QColor(255, 255, 255, 160), 1.2));
  p.setBrush(QColor(18, 18, 22));
  p.drawEllipse(c, 4.4, 2.7);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(130, 136, 148));
  p.drawEllipse(c + QPointF(-1.0, -0.9), 2.0, 0.8);
}

void paintSpeedLines(QPainter& p, const Rig& r, int count) {
  QPointF base = r.hip - r.forward * 14;
  for (int i = 0; i < count; ++i) {
    QPointF a = base + QPointF(-2.0 * i, -14.0 + 13.0 * i);
    QLinearGradient g(a - QPointF(16, 0), a);
    g.setColorAt(0, QColor(255, 255, 255, 0));
    g.setColorAt(1, QColor(170, 205, 240, 220));
    QPen pn(QBrush(g), 2.2);
    pn.setCapStyle(Qt::RoundCap);
    p.setPen(pn);
    p.drawLine(a - QPointF(16 - 3.0 * i, 0), a);
  }
}

void paintSpray(QPainter& p, QPointF at, double size) {
  p.setPen(Qt::NoPen);
  const QPointF dots[] = {{0, 0}, {-3, -2.5}, {-6, -1}, {-4.5, -5}, {-8.5, -3.5}, {-2, -6.5}, {-7, -7}};
  for (int i = 0; i < 7; ++i) {
    p.setBrush(QColor(240, 248, 255, 230 - i * 20));
    p.drawEllipse(at + dots[i] * size / 8, size / 8 * (2.2 - i * 0.18), size / 8 * (1.8 - i * 0.15));
  }
}

QImage toGrey(const QImage& colour) {
  QImage out = colour.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      QRgb c = row[x];
      double l = 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c);
      // A touch more contrast so the twin still reads on the ice.
      l = std::clamp((l - 128) * 1.12 + 128, 0.0, 255.0);
      int v = static_cast<int>(l + 0.5);
      row[x] = qRgba(v, v, v, qAlpha(c));
    }
  }
  return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

Kit gameKit() { return Kit{}; }

Kit teamKit(const QColor& jersey, bool dark) {
  Kit k;
  const bool light = jersey.lightnessF() > 0.62;
  k.jersey = dark ? jersey : QColor(246, 247, 250);
  k.trim = dark ? (light ? QColor(30, 30, 40) : QColor(255, 255, 255)) : jersey;
  k.trim2 = dark ? shade(jersey, 0.55) : shade(jersey, 0.7);
  k.socks = k.jersey;
  k.pants = dark ? shade(jersey, 0.35) : shade(jersey, 0.4);
  k.gloves = shade(jersey, 0.45);
  k.helmet = dark ? shade(jersey, 0.6) : QColor(246, 247, 250);
  return k;
}

Kit refereeKit(int look) {
  Kit k;
  k.pants = QColor(16, 16, 20);
  k.socks = k.pants;
  k.helmet = QColor(22, 22, 26);
  k.visor = false;
  static const QColor skins[] = {{236, 188, 150}, {198, 140, 100}, {244, 204, 172}, {150, 100, 70}, {226, 176, 136}};
  k.skin = skins[look % 5];
  if (look == 0 || look == 2) k.armband = QColor(255, 120, 20);
  if (look == 3) k.visor = true;
  if (look == 4) {
    k.helmetOn = false;
    k.hair = QColor(120, 120, 125);
  }
  return k;
}

}  // namespace art::fig
