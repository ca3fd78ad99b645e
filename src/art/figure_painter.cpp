#include "art/figure_painter.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>

#include "art/rink_geometry.h"

namespace art::fig {

namespace {

constexpr double Pi = 3.14159265358979323846;

// Body proportions, in units: a slightly large head, so that helmet and face read on a small figure.
constexpr double Torso = 28, Thigh = 22, Shin = 22, NeckToHead = 11, HeadRadius = 10;
constexpr double UpperArm = 16, Forearm = 15;
// The blade under the ankle, in the skate's own frame.
constexpr double BladeY = 7.2, BladeBack = -5.5, BladeFront = 10.5;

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
QPointF reach(QPointF shoulder, QPointF& hand, bool out = false) {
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
  return (lowBack(e1) > lowBack(e2)) != out ? e1 : e2;
}

// The pen and the level of detail of one figure at one scale. Widths keep their size in the picture's
// own pixels whatever the screen; details show as soon as the screen's pixels can hold them, so a
// picture drawn for a sharp screen gets its trims and straps.
struct Painter {
  QPainter& p;
  double px;      // the picture's pixels per unit
  double detail;  // the screen's pixels per unit
  double ow;      // outline width in units
  QColor line;

  // Trims and small parts are drawn only where they are at least a screen pixel wide.
  bool shows(double widthUnits) const { return widthUnits * detail >= 0.95; }
  // A band never thinner than `minPx` of the picture's pixels.
  double atLeast(double widthUnits, double minPx) const { return std::max(widthUnits, minPx / px); }
  bool fine() const { return detail >= 0.8; }

  QPen pen(const QColor& c, double w, Qt::PenCapStyle cap = Qt::RoundCap) const {
    QPen pn(c, w);
    pn.setCapStyle(cap);
    pn.setJoinStyle(Qt::RoundJoin);
    return pn;
  }
  // A rounded limb: outline and flat fill, with a soft light along its upper side on large figures.
  void capsule(QPointF a, QPointF b, double w, const QColor& fill) const {
    p.setPen(pen(line, w + 2 * ow));
    p.drawLine(a, b);
    p.setPen(pen(fill, w));
    p.drawLine(a, b);
    if (fine() && w > 5) {
      QPointF n = perp(unit(b - a));
      if (n.y() > 0) n = -n;
      QColor hl = shade(fill, 1.35);
      hl.setAlphaF(0.45f);
      p.setPen(pen(hl, w * 0.26));
      p.drawLine(a + n * w * 0.2, b + n * w * 0.2);
    }
  }
  // A stripe across a limb, no outline.
  void band(QPointF a, QPointF b, double w, const QColor& c) const {
    p.setPen(pen(c, w, Qt::FlatCap));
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

void skate(const Painter& d, const Kit& k, QPointF ankle, double foot, double tone) {
  d.p.save();
  d.p.translate(ankle);
  d.p.rotate(-foot);
  const QColor boot = shade(k.boots, tone);
  d.capsule(QPointF(-1.5, -0.5), QPointF(6.5, 3.0), 7.6, boot);
  d.capsule(QPointF(-3.2, 1.2), QPointF(-1.2, -2.5), 5.4, boot);
  // The blade: a bright line under a dark holder.
  d.p.setPen(d.pen(d.line, d.atLeast(2.0, 1.0) + d.ow));
  d.p.drawLine(QPointF(BladeBack, BladeY), QPointF(BladeFront, BladeY));
  d.p.setPen(d.pen(shade(k.steel, tone), d.atLeast(1.6, 0.8)));
  d.p.drawLine(QPointF(BladeBack, BladeY), QPointF(BladeFront, BladeY));
  if (d.fine()) {
    d.p.setPen(d.pen(shade(k.boots, tone * 1.6), 1.0));
    d.p.drawLine(QPointF(-3, 5.0), QPointF(8, 5.0));
  }
  d.p.restore();
}

// One leg: thigh in the pants' colour, shin in the socks with a stripe, the skate.
void leg(const Painter& d, const Figure& f, QPointF hip, QPointF knee, QPointF ankle, double foot, double tone) {
  const Kit& k = f.kit;
  if (f.role == Role::Goalie) {
    d.capsule(hip, knee, 14, shade(k.pants, tone));
    // The pad covers the shin from above the knee down over the skate.
    QPointF dir = unit(ankle - knee), n = perp(dir);
    QPointF top = knee - dir * 6, bottom = ankle + dir * 4;
    d.capsule(top, bottom, 16, shade(k.pads, tone));
    const double w = d.atLeast(3.0, 1.2);
    d.band(top + dir * 7 + n * 6.5, top + dir * 7 - n * 6.5, w, shade(k.jersey, tone));
    d.band(top + dir * 18 + n * 6.5, top + dir * 18 - n * 6.5, w, shade(k.jersey, tone));
    if (d.fine()) {
      d.p.setPen(d.pen(shade(k.pads, tone * 0.82), 0.9));
      for (double s : {-4.0, 4.0}) d.p.drawLine(top + n * s + dir * 3, bottom + n * s - dir * 3);
    }
  } else {
    const bool ref = f.role == Role::Referee;
    d.capsule(hip, knee, 13, shade(k.pants, tone));
    d.capsule(knee, ankle, 10.5, shade(ref ? k.pants : k.socks, tone));
    if (!ref) {
      QPointF dir = unit(ankle - knee), n = perp(dir);
      const double w = d.atLeast(3.2, 1.2);
      if (d.shows(w)) {
        QPointF m = knee + dir * 9;
        d.band(m + n * 4.9, m - n * 4.9, w, shade(k.trim, tone));
        if (d.shows(1.6) && d.fine()) d.band(m + dir * 3.2 + n * 4.9, m + dir * 3.2 - n * 4.9, 1.6, shade(k.trim2, tone));
      }
    }
  }
  skate(d, k, ankle, foot, tone);
}

void arm(const Painter& d, const Figure& f, QPointF shoulder, QPointF elbow, QPointF hand, double tone,
         bool blocker, bool catcher) {
  const Kit& k = f.kit;
  const bool ref = f.role == Role::Referee;
  const QColor sleeve = shade(k.jersey, tone);
  d.capsule(shoulder, elbow, 9.5, sleeve);
  d.capsule(elbow, hand, 8.5, sleeve);
  QPointF ua = unit(elbow - shoulder), fa = unit(hand - elbow);
  if (ref) {
    // One clean black stripe down the sleeve, an orange band above the elbow for the referee.
    const double w = d.atLeast(3.2, 1.1);
    d.band(shoulder + ua * 2.5, elbow, w, shade(k.trim, tone));
    d.band(elbow, hand - fa * 2.0, w, shade(k.trim, tone));
    if (k.armband.alpha() > 0)
      d.band(shoulder + ua * 9 + perp(ua) * 4.7, shoulder + ua * 9 - perp(ua) * 4.7, d.atLeast(3.4, 1.2),
             shade(k.armband, tone));
    d.disc(hand + fa * 1.8, 3.8, shade(k.skin, tone));
    return;
  }
  const double w = d.atLeast(2.6, 1.1);
  if (d.shows(w)) d.band(elbow - fa * 0.5 + perp(fa) * 4.2, elbow - fa * 0.5 - perp(fa) * 4.2, w, shade(k.trim, tone));
  if (blocker) {
    QTransform t;
    t.translate(hand.x(), hand.y());
    t.rotate(std::atan2(fa.y(), fa.x()) * 180 / Pi);
    QPainterPath b;
    b.addRoundedRect(QRectF(-1, -8, 10, 16), 2.5, 2.5);
    d.shape(t.map(b), shade(k.pads, tone));
    QPainterPath stripe;
    stripe.addRect(QRectF(2, -8, d.atLeast(3.0, 1.2), 16));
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
    cuff.addRoundedRect(QRectF(-3.5, -5.5, 6.5, 11), 1.5, 1.5);
    d.shape(t.map(cuff), shade(k.jersey, tone));
    QPainterPath mitt;
    mitt.moveTo(1, -6.5);
    mitt.cubicTo(9, -11, 17, -8, 17, 0);
    mitt.cubicTo(17, 8, 9, 10, 1, 6.5);
    mitt.closeSubpath();
    d.shape(t.map(mitt), shade(k.pads, tone));
    d.p.setPen(d.pen(shade(k.jersey, tone), d.atLeast(1.4, 0.8)));
    d.p.drawLine(t.map(QPointF(9, -7)), t.map(QPointF(9, 6.5)));
    return;
  }
  d.capsule(hand - fa * 1.4, hand + fa * 2.8, 9.4, shade(k.gloves, tone));
}

// The shaft, bowed by `stickFlex`, and its blade.
void stick(const Painter& d, const Figure& f, const Rig& r) {
  if (!r.stick) return;
  const bool goalie = f.role == Role::Goalie;
  const Kit& k = f.kit;
  const QPointF dir = unit(r.heel - r.knob);
  QPainterPath shaft(r.knob);
  shaft.quadTo((r.knob + r.heel) / 2 + perp(dir) * -f.pose.stickFlex * 2, r.heel);
  const double w = d.atLeast(goalie ? 3.6 : 3.2, 1.2);
  d.p.setBrush(Qt::NoBrush);
  d.p.setPen(d.pen(d.line, w + 2 * d.ow));
  d.p.drawPath(shaft);
  d.p.setPen(d.pen(k.stick, w));
  d.p.drawPath(shaft);
  if (d.shows(2.0)) {
    d.p.setPen(d.pen(k.tape, w * 0.9));
    d.p.drawLine(r.knob, r.knob + dir * 3.2);
  }
  if (goalie) d.capsule(r.heel - dir * 17, r.heel, 5.6, k.stick);  // the paddle
  d.capsule(r.heel, r.bladeTip, d.atLeast(goalie ? 5.0 : 4.2, 1.5), k.blade);
}

void headPart(const Painter& d, const Figure& f, const Rig& r) {
  const Kit& k = f.kit;
  const QPointF h = r.head, fw = r.forward, dn = -r.up;
  const double R = HeadRadius;
  const double eyeR = d.atLeast(1.15, 0.75);
  if (!k.helmetOn) {
    d.disc(h, R * 0.95, k.skin);
    QPainterPath hair;
    hair.moveTo(h + fw * R * 0.35 - dn * R * 0.9);
    hair.cubicTo(h - fw * R * 1.25 - dn * R * 0.9, h - fw * R * 1.25 + dn * R * 0.4, h - fw * R * 0.55 + dn * R * 0.7);
    hair.lineTo(h - fw * R * 0.1 + dn * R * 0.05);
    hair.closeSubpath();
    d.shape(hair, k.hair);
    d.p.setPen(Qt::NoPen);
    d.p.setBrush(k.line);
    d.p.drawEllipse(h + fw * R * 0.55 - dn * R * 0.05, eyeR, eyeR);
    return;
  }
  if (f.role == Role::Goalie) {  // the white mask with the team's stripe and its cage
    d.disc(h, R + 0.6, k.pads);
    d.p.setPen(d.pen(QColor(120, 126, 138), d.atLeast(1.0, 0.7)));
    const int bars = d.fine() ? 4 : 2;
    for (int i = 0; i < bars; ++i) {
      double s = -3.5 + 7.0 * i / std::max(1, bars - 1);
      d.p.drawLine(h + fw * R * 0.3 + dn * s, h + fw * R * 1.02 + dn * s);
    }
    d.p.drawLine(h + fw * R * 0.7 - dn * R * 0.5, h + fw * R * 0.7 + dn * R * 0.6);
    d.p.setPen(d.pen(k.jersey, d.atLeast(2.2, 1.1)));
    d.p.setBrush(Qt::NoBrush);
    d.p.drawArc(QRectF(h.x() - R * 0.72, h.y() - R * 0.72, R * 1.44, R * 1.44), 50 * 16, 90 * 16);
    return;
  }
  // The head in skin, and the helmet as a cap over its top and back, down over the ear: the whole
  // face shows, from the brim to the chin.
  const QPointF up = r.up;
  auto onHead = [&](double f, double u, double scale) { return h + (fw * f + up * u) * R * scale; };
  d.disc(h, R * 0.94, k.skin);
  QPainterPath cap;
  const double from = 16, to = 204;
  for (double a = from; a <= to + 0.1; a += 8) {
    const double rad = a * Pi / 180;
    const QPointF pt = onHead(std::cos(rad), std::sin(rad), 1.04);
    if (a == from) cap.moveTo(pt);
    else cap.lineTo(pt);
  }
  cap.lineTo(onHead(-0.12, -0.2, 1.0));
  cap.lineTo(onHead(0.36, 0.2, 1.0));
  cap.lineTo(onHead(0.99, 0.27, 1.0));
  cap.closeSubpath();
  d.shape(cap, k.helmet);
  d.p.setPen(Qt::NoPen);
  d.p.setBrush(k.line);
  d.p.drawEllipse(onHead(0.56, -0.02, 1.0), eyeR, eyeR);
  // A shine on the shell tells a helmet from hair, a dark one above all.
  if (d.shows(R * 0.25)) {
    QColor hl = shade(k.helmet, 1.6);
    hl.setAlphaF(0.55f);
    d.p.setBrush(hl);
    d.p.drawEllipse(onHead(-0.2, 0.62, 1.0), R * 0.3, R * 0.18);
  }
  if (d.fine()) {
    // The chin strap.
    d.p.setPen(d.pen(shade(k.helmet, 0.6), 0.9));
    d.p.setBrush(Qt::NoBrush);
    d.p.drawLine(onHead(-0.1, -0.22, 1.0), onHead(0.4, -0.9, 1.0));
  }
  if (k.visor && d.shows(1.6)) {
    d.p.setPen(d.pen(QColor(170, 210, 245, 210), d.atLeast(1.8, 1.0)));
    d.p.drawLine(onHead(0.99, 0.27, 1.0), onHead(1.1, -0.22, 1.0));
  }
}

void torso(const Painter& d, const Figure& f, const Rig& r) {
  const Kit& k = f.kit;
  const bool goalie = f.role == Role::Goalie, ref = f.role == Role::Referee;
  const QPointF u = r.up, fw = r.forward;
  // Pants first; the jersey's hem falls over them.
  d.capsule(r.hip - u * 2, r.hip + u * 5, goalie ? 22 : 20, k.pants);
  const double w = goalie ? 26 : 22;
  const QPointF a = r.hip + u * 7, b = r.neck - u * 1.5;
  const QPointF n = perp(unit(b - a));
  d.capsule(a, b, w, k.jersey);
  if (ref) {
    // Black stripes as wide as the white between them, so they stay clean at any size.
    QPainterPath axis(a);
    axis.lineTo(b);
    QPainterPathStroker shirt;
    shirt.setWidth(w);
    shirt.setCapStyle(Qt::RoundCap);
    const QPainterPath body = shirt.createStroke(axis);
    d.p.save();
    d.p.setClipPath(body, Qt::IntersectClip);
    const int bands = d.fine() ? 7 : 5;
    const double bw = w / bands;
    for (int i = 1; i < bands; i += 2) {
      double s = -w / 2 + bw * (i + 0.5);
      d.band(a - u * 14 + n * s, b + u * 14 + n * s, bw, k.trim);
    }
    d.p.restore();
    return;
  }
  // A hem stripe and, on large figures, a second trim and a crest.
  const QPointF hem = a + u * 3.4;
  const double sw = d.atLeast(3.6, 1.3);
  d.band(hem + n * (w / 2 - 0.6), hem - n * (w / 2 - 0.6), sw, k.trim);
  if (d.fine()) {
    d.band(hem + u * 3.4 + n * (w / 2 - 0.6), hem + u * 3.4 - n * (w / 2 - 0.6), 1.8, k.trim2);
    if (!goalie) {
      d.p.setPen(d.pen(k.trim, 0.9));
      d.p.setBrush(k.trim2);
      d.p.drawEllipse(r.neck - u * 9 + fw * 5, 3.2, 3.2);
    }
  }
  if (goalie) d.band(r.neck - u * 7 + n * (w / 2 - 1), r.neck - u * 7 - n * (w / 2 - 1), sw, k.trim);
  if (d.shows(2.2)) d.band(r.neck + n * 4.5, r.neck - n * 4.5, 2.2, k.trim);
}

void shadow(QPainter& p, const Rig& r) {
  double x0 = std::min(r.ankleNear.x(), r.ankleFar.x()) - 7, x1 = std::max(r.ankleNear.x(), r.ankleFar.x()) + 12;
  const double rad = (x1 - x0) / 2 + 4;
  QRadialGradient g(QPointF(0, 0), rad);
  g.setColorAt(0, QColor(0, 10, 30, 80));
  g.setColorAt(1, QColor(0, 10, 30, 0));
  p.save();
  p.translate((x0 + x1) / 2, 0.5);
  p.scale(1, 0.16);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(QPointF(0, 0), rad, rad);
  p.restore();
}

}  // namespace

double outlineUnits(double unitPx) {
  // About a pixel, a little more on a large figure.
  const double outlinePx = std::clamp(0.55 + 0.4 * unitPx, 0.75, 1.5);
  return outlinePx / std::max(unitPx, 0.05);
}

double detailOf(const QPainter& p) {
  const QTransform t = p.deviceTransform();
  const double s = std::sqrt(std::abs(t.m11() * t.m22() - t.m12() * t.m21()));
  return s > 0 ? s : unitOf(p);
}

double unitOf(const QPainter& p) {
  const QTransform& t = p.transform();
  const double s = std::sqrt(std::abs(t.m11() * t.m22() - t.m12() * t.m21()));
  return s > 0 ? s : 1.0;
}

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
    for (double x : {BladeBack, BladeFront}) lowest = std::max(lowest, ankle.y() + rotate(QPointF(x, BladeY), -foot).y());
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
  r.elbowNear = reach(r.shoulderNear, hn, ps.nearElbowOut);
  r.handFar = hf;
  r.handNear = hn;
  return r;
}

QRectF bounds(const Figure& f) {
  const Rig r = rig(f);
  const bool goalie = f.role == Role::Goalie;
  QRectF b;
  auto take = [&b](QPointF c, double half) { b = b.united(QRectF(c - QPointF(half, half), QSizeF(2 * half, 2 * half))); };
  // Each part with the half-width it is drawn at, outline included.
  take(r.head, HeadRadius + 1.5);
  take(r.hip + r.up * 7, goalie ? 14 : 12);
  take(r.neck - r.up * 1.5, goalie ? 14 : 12);
  take(r.hip - r.up * 2, 11.5);
  for (QPointF pt : {r.shoulderNear, r.shoulderFar, r.elbowNear, r.elbowFar}) take(pt, 6);
  for (QPointF pt : {r.handNear, r.handFar}) take(pt, goalie ? 18 : 7);
  for (QPointF pt : {r.kneeNear, r.kneeFar}) take(pt, goalie ? 10 : 8);
  for (QPointF ankle : {r.ankleNear, r.ankleFar}) {
    take(ankle, goalie ? 10 : 6);
    b = b.united(QRectF(ankle + QPointF(BladeBack - 1.5, -4), QSizeF(BladeFront - BladeBack + 3, BladeY + 5.5)));
  }
  if (r.stick) {
    for (QPointF pt : {r.knob, r.heel, r.bladeTip}) take(pt, 3.5);
  }
  return b;
}

void paintFigure(QPainter& p, const Figure& f) {
  const Rig r = rig(f);
  const double px = unitOf(p);
  Painter d{p, px, detailOf(p), outlineUnits(px), f.kit.line};
  const bool goalie = f.role == Role::Goalie;
  shadow(p, r);
  const double far = 0.8;
  arm(d, f, r.shoulderFar, r.elbowFar, r.handFar, far, false, goalie);
  leg(d, f, r.hipFar, r.kneeFar, r.ankleFar, f.pose.farFoot, far);
  torso(d, f, r);
  leg(d, f, r.hipNear, r.kneeNear, r.ankleNear, f.pose.nearFoot, 1.0);
  stick(d, f, r);
  if (!goalie && !f.pose.farFree && r.stick) {  // the top hand grips the stick in front of the body
    QPointF fa = unit(r.handFar - r.elbowFar);
    d.capsule(r.handFar - fa * 1.4, r.handFar + fa * 2.8, 9.4, shade(f.kit.gloves, 0.9));
  }
  headPart(d, f, r);
  d.disc(r.shoulderNear + r.up * 0.5, 7.2, f.kit.jersey);
  arm(d, f, r.shoulderNear, r.elbowNear, r.handNear, 1.0, goalie, false);
}

void placeFigure(QPainter& p, const Figure& f, QPointF ground, double unitPx, bool faceLeft) {
  p.save();
  p.translate(ground);
  p.scale(faceLeft ? -unitPx : unitPx, unitPx);
  paintFigure(p, f);
  p.restore();
}

void paintPuck(QPainter& p, QPointF c, QPointF from, bool streak, double across, QColor rim) {
  const double px = unitOf(p);
  if (streak) {
    // A short streak reads as speed; a long one would read as a line on the ice.
    QPointF back = from - c;
    double len = length(back);
    if (len > 22) from = c + back * (22 / len);
    QLinearGradient g(from, c);
    g.setColorAt(0, QColor(40, 50, 70, 0));
    g.setColorAt(1, QColor(40, 50, 70, 150));
    QPen pn(QBrush(g), std::max(4.6, 2.0 / px));
    pn.setCapStyle(Qt::RoundCap);
    p.setPen(pn);
    p.drawLine(from, c);
  }
  if (across > 0) {
    // The rink's own puck: its rim is one pixel wide and lies inside the disc, as a marker's border does.
    const double rimWidth = 1 / px, r = (across - rimWidth) / 2;
    if (!rim.isValid()) rim = QColor(rink::PuckRim.red, rink::PuckRim.green, rink::PuckRim.blue);
    p.setPen(QPen(rim, rimWidth));
    p.setBrush(QColor(rink::PuckFill.red, rink::PuckFill.green, rink::PuckFill.blue));
    p.drawEllipse(c, r, r);
    return;
  }
  // Never smaller than a few pixels, so the puck is always seen.
  const double rx = std::max(4.8, 2.6 / px), ry = rx * 0.62;
  p.setPen(QPen(QColor(255, 255, 255, 170), std::max(1.2, 0.7 / px)));
  p.setBrush(QColor(18, 18, 22));
  p.drawEllipse(c, rx, ry);
  if (px * rx >= 3) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(130, 136, 148));
    p.drawEllipse(c + QPointF(-rx * 0.2, -ry * 0.35), rx * 0.45, ry * 0.3);
  }
}

void paintSpeedLines(QPainter& p, const Rig& r, int count, QColor colour) {
  const double px = unitOf(p);
  QPointF base = r.hip - r.forward * 16;
  for (int i = 0; i < count; ++i) {
    QPointF a = base + QPointF(-2.0 * i, -16.0 + 14.0 * i);
    QLinearGradient g(a - QPointF(18, 0), a);
    QColor clear = colour;
    clear.setAlpha(0);
    colour.setAlpha(230);
    g.setColorAt(0, clear);
    g.setColorAt(1, colour);
    QPen pn(QBrush(g), std::max(2.4, 1.2 / px));
    pn.setCapStyle(Qt::RoundCap);
    p.setPen(pn);
    p.drawLine(a - QPointF(18 - 3.0 * i, 0), a);
  }
}

void paintSpray(QPainter& p, QPointF at, double size) {
  p.setPen(Qt::NoPen);
  const QPointF dots[] = {{0, 0}, {-3, -2.5}, {-6, -1}, {-4.5, -5}, {-8.5, -3.5}, {-2, -6.5}, {-7, -7}};
  for (int i = 0; i < 7; ++i) {
    p.setBrush(QColor(236, 246, 255, 235 - i * 20));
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

QImage toLitGrey(const QImage& colour) {
  QImage out = toGrey(colour).convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      const int v = 120 + qRed(row[x]) * 135 / 255;
      row[x] = qRgba(v, v, v, qAlpha(row[x]));
    }
  }
  return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

Kit gameKit() { return Kit{}; }

Kit rivalKit() {
  Kit k;
  k.jersey = QColor(204, 40, 48);
  k.socks = k.jersey;
  k.trim = QColor(255, 255, 255);
  k.trim2 = QColor(24, 24, 30);
  k.pants = QColor(40, 20, 24);
  k.gloves = QColor(120, 20, 28);
  k.helmet = QColor(150, 24, 32);
  k.visor = false;
  return k;
}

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
  k.jersey = QColor(250, 250, 250);
  k.trim = QColor(18, 18, 22);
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

Kit inkKit(const QColor& ink, bool filled) {
  const QColor white(255, 255, 255, 235);
  QColor soft = ink;
  soft.setAlpha(150);
  Kit k;
  k.line = ink;
  k.jersey = filled ? ink : white;
  k.socks = k.jersey;
  k.trim = filled ? white : ink;
  k.trim2 = filled ? white : soft;
  k.pants = filled ? ink : soft;
  k.helmet = filled ? ink : white;
  k.gloves = filled ? ink : soft;
  k.skin = white;
  k.stick = filled ? ink : white;
  k.blade = ink;
  k.tape = white;
  k.pads = white;
  k.boots = ink;
  k.steel = white;
  k.visor = false;
  return k;
}

}  // namespace art::fig
