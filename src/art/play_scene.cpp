/*
 * Paints a hockey scene of posed skaters (actors) and props into a box on a QPainter. placement()
 * fits the scene: bounds() unites each actor's transformed figure bounds with propBounds() of each
 * prop, and from that box, the Placement's unit limits and the first actor it picks a scale, a
 * centre x and a ground line. paintFitted() then moves pucks and their trails inside the visible
 * room with settled(), and paints in layers: props marked `under`, actors from far to near, the
 * other props, and the rink puck last. The factory functions build Prop values; Speed and Bench
 * props keep an actor index in `size`, which must address s.actors.
 */
#include "art/play_scene.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace art::scene {

namespace {

constexpr double Pi = 3.14159265358979323846;

QPen roundPen(const QColor& c, double w) {
  QPen p(c, w);
  p.setCapStyle(Qt::RoundCap);
  p.setJoinStyle(Qt::RoundJoin);
  return p;
}

// A rectangle centred on c with half-sizes rx and ry: around({10, 5}, 3, 2) spans x 7..13 and y
// 3..7.
QRectF around(QPointF c, double rx, double ry) { return {c.x() - rx, c.y() - ry, 2 * rx, 2 * ry}; }

// Figures are drawn in their own units facing right; this moves them to `at`, scales them and
// mirrors x when they face left.
QTransform actorTransform(const Actor& a) {
  QTransform t;
  t.translate(a.at.x(), a.at.y());
  t.scale(a.faceLeft ? -a.scale : a.scale, a.scale);
  return t;
}

// The side of a net: red post and crossbar in front, white mesh sloping to the back of its base.
void paintNet(QPainter& p, const Prop& pr, const Style& st) {
  // Each width below is the larger of a fixed scene width and a value divided by this factor, so
  // which one wins depends on the painter's current transform.
  const double px = fig::unitOf(p);
  const double H = NetHeight, D = NetDepth;
  p.save();
  p.translate(pr.at);
  // The net is drawn from its mouth with the ground at y 0 and up as negative y; flipping mirrors
  // it so its back runs to the left.
  if (pr.flip) p.scale(-1, 1);
  QPainterPath mesh;
  mesh.moveTo(0, 0);
  mesh.lineTo(0, -H);
  mesh.lineTo(D * 0.32, -H);
  mesh.cubicTo(D * 0.78, -H, D, -H * 0.52, D, 0);
  mesh.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(st.plain ? QColor(255, 255, 255, 90) : QColor(246, 250, 255, 175));
  p.drawPath(mesh);
  p.save();
  // The clip keeps the slanted threads inside the mesh outline; the inner save/restore drops it
  // again before the frame is drawn.
  p.setClipPath(mesh, Qt::IntersectClip);
  // The mesh's diamonds, wider apart on a small picture so they do not turn to grey.
  const double screen = fig::detailOf(p);
  const double step = std::max(7.0, 3.2 / screen);
  QColor thread = st.plain ? st.ink : QColor(110, 122, 146);
  thread.setAlpha(st.plain ? 110 : 150);
  p.setPen(QPen(thread, std::max(0.8, 0.55 / screen)));
  // Running t from -H to D + H lets threads that each lean H sideways still reach every corner of
  // the mesh.
  for (double t = -H; t < D + H; t += step) {
    p.drawLine(QPointF(t, 0), QPointF(t - H, -H));
    p.drawLine(QPointF(t - H, 0), QPointF(t, -H));
  }
  p.restore();
  const double ow = std::max(1.0, 0.8 / px);
  p.setBrush(Qt::NoBrush);
  // The back frame and the base.
  QPainterPath back;
  back.moveTo(D * 0.32, -H);
  back.cubicTo(D * 0.78, -H, D, -H * 0.52, D, 0);
  p.setPen(roundPen(st.plain ? st.ink : QColor(200, 206, 216), std::max(2.4, 1.1 / px)));
  p.drawPath(back);
  p.drawLine(QPointF(0, 0), QPointF(D, 0));
  // Post and crossbar.
  const double w = std::max(4.4, 1.8 / px);
  QPainterPath frame;
  frame.moveTo(0, 0);
  frame.lineTo(0, -H);
  frame.lineTo(D * 0.34, -H);
  // The frame is stroked twice, dark at w + 2 * ow and then red at w, leaving an outline ow wide
  // on each side of the post and crossbar.
  p.setPen(roundPen(st.plain ? st.ink : QColor(96, 8, 16), w + 2 * ow));
  p.drawPath(frame);
  p.setPen(roundPen(st.plain ? QColor(255, 255, 255) : QColor(222, 34, 44), w));
  p.drawPath(frame);
  p.restore();
}

void star(QPainter& p, const Style& st, QPointF c, double r, QColor fill, int points = 8) {
  const double px = fig::unitOf(p);
  QPolygonF poly;
  // Vertices alternate between the full radius and 0.45 of it, Pi / points apart; the offset of
  // -Pi / 2 puts the first tip straight up. Five points give ten vertices 36 degrees apart.
  for (int i = 0; i < points * 2; ++i) {
    double rr = i % 2 ? r * 0.45 : r;
    double a = Pi * i / points - Pi / 2;
    poly << c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
  }
  p.setPen(roundPen(st.plain ? st.ink : fill.darker(190), std::max(1.0, 0.8 / px)));
  p.setBrush(st.plain ? QColor(255, 255, 255) : fill);
  p.drawPolygon(poly);
}

// A path with its head: the halo keeps it readable where it crosses figures and lines.
void arrowPath(QPainter& p, const Style& st, const QPainterPath& path, QColor c, Stroke stroke, bool head) {
  if (st.plain) c = st.ink;
  const double px = fig::unitOf(p);
  const double width = std::max(3.2, 1.5 / px);
  const double headLen = head ? width * 3.4 : 0;
  const double total = path.length();
  // The shaft stops 0.6 of a head length short of the end so its round cap stays under the head.
  // With width 3.2 the head is 10.88 long; a path no longer than that gets a full shaft.
  const double stopAt = head && total > headLen ? path.percentAtLength(total - headLen * 0.6) : 1.0;
  QPainterPath shaft;
  const int steps = 40;
  shaft.moveTo(path.pointAtPercent(0));
  // A painter path cannot be cut at a percentage, so the shaft is rebuilt from 40 straight steps
  // sampled up to stopAt.
  for (int i = 1; i <= steps; ++i) shaft.lineTo(path.pointAtPercent(stopAt * i / steps));
  p.setBrush(Qt::NoBrush);
  if (!st.plain) {
    p.setPen(roundPen(QColor(255, 255, 255, 160), width + std::max(2.0, 1.2 / px)));
    p.drawPath(shaft);
  }
  QPen pen = roundPen(c, width);
  // Dash patterns count in pen widths; 0.1-long dashes with round caps show as dots.
  if (stroke == Stroke::Dashed) pen.setDashPattern({2.2, 1.8});
  if (stroke == Stroke::Dotted) pen.setDashPattern({0.1, 2.0});
  p.setPen(pen);
  p.drawPath(shaft);
  if (!head) return;
  const QPointF tip = path.pointAtPercent(1.0);
  // The head points along the chord from one head length back to the tip, so on a bent path it
  // follows the last stretch of the curve.
  const QPointF back = path.pointAtPercent(total > headLen ? path.percentAtLength(total - headLen) : 0.0);
  const double ang = std::atan2(tip.y() - back.y(), tip.x() - back.x());
  const QPointF dir(std::cos(ang), std::sin(ang)), n(-dir.y(), dir.x());
  QPolygonF tri;
  // A notched head: the tip, two barbs one head length back and 0.55 of it to either side, and a
  // notch 0.7 of a head length back.
  tri << tip << tip - dir * headLen + n * headLen * 0.55 << tip - dir * headLen * 0.7
      << tip - dir * headLen - n * headLen * 0.55;
  if (!st.plain) {
    p.setPen(roundPen(QColor(255, 255, 255, 160), std::max(1.6, 1.0 / px)));
    p.drawPolygon(tri);
  }
  p.setPen(roundPen(c, 0.6));
  p.setBrush(c);
  p.drawPolygon(tri);
}

// A rink line across the ice, seen from the side boards: a band running away from the viewer.
void paintIceLine(QPainter& p, const Prop& pr, const Style& st) {
  // `from` carries the band's near and far y, not a point.
  const double x = pr.at.x(), nearY = pr.from.x(), farY = pr.from.y();
  const double slant = 0.45;
  QPainterPath band;
  // The band is 12 wide at near y and 8 at far y and leans 0.45 per unit of y: at x 50, near y 10
  // and far y -20, the near edge spans 39.5..51.5 and the far edge 55..63.
  band.moveTo(x - 6 - nearY * slant, nearY);
  band.lineTo(x + 6 - nearY * slant, nearY);
  band.lineTo(x + 4 - farY * slant, farY);
  band.lineTo(x - 4 - farY * slant, farY);
  band.closeSubpath();
  QLinearGradient g(0, nearY, 0, farY);
  QColor c = st.plain ? st.ink : pr.colour;
  // It fades from alpha 200 at the near edge to 40 at the far one (70 to 20 in one ink).
  c.setAlpha(st.plain ? 70 : 200);
  g.setColorAt(0, c);
  c.setAlpha(st.plain ? 20 : 40);
  g.setColorAt(1, c);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(band);
}

void paintFloorRing(QPainter& p, const Prop& pr, const Style& st) {
  QPainterPath ring;
  const QRectF r = around(pr.at, pr.from.x(), pr.from.y());
  // Round the back of the net from the near side, ending in front of its mouth.
  ring.arcMoveTo(r, 200);
  // Qt counts degrees counter-clockwise from three o'clock, so the ring starts at 200 on the lower
  // left, sweeps 300 degrees clockwise over the top, right and bottom, and ends at 260, leaving a
  // 60-degree gap.
  ring.arcTo(r, 200, -300);
  arrowPath(p, st, ring, pr.colour, Stroke::Dashed, pr.head);
}

void paintBench(QPainter& p, const fig::Rig& r, const QTransform& t, const Style& st) {
  const QPointF hip = t.map(r.hip);
  p.setPen(QPen(st.plain ? st.ink : QColor(20, 30, 50), std::max(0.8, 0.7 / fig::unitOf(p))));
  p.setBrush(st.plain ? QColor(255, 255, 255, 60) : QColor(150, 200, 240, 90));
  // A back panel 64 by 44 above the hip, then a seat 46 by 6 just below it.
  p.drawRoundedRect(QRectF(hip.x() - 30, hip.y() - 56, 64, 44), 3, 3);
  p.setBrush(st.plain ? QColor(255, 255, 255, 200) : QColor(96, 68, 44));
  p.drawRoundedRect(QRectF(hip.x() - 24, hip.y() + 4, 46, 6), 1.5, 1.5);
  // Legs start 10 below the hip with height -hip.y - 10, so they end at y 0, the ground: a hip at
  // y -30 gives legs from -20 with height 20.
  p.drawRect(QRectF(hip.x() - 19, hip.y() + 10, 4, -hip.y() - 10));
  p.drawRect(QRectF(hip.x() + 15, hip.y() + 10, 4, -hip.y() - 10));
}

void paintGoalLight(QPainter& p, QPointF at, double size, const Style& st) {
  const double px = fig::unitOf(p);
  p.save();
  p.translate(at);
  // Scaling by size lets the lamp be drawn in fixed units; pen widths are divided by size so they
  // do not grow with it.
  p.scale(size, size);
  at = QPointF(0, 0);
  if (st.plain) {
    p.setPen(roundPen(st.ink, std::max(1.4, 1.0 / px / size)));
    for (int i = 0; i < 8; ++i) {
      // One ink: eight rays over angles Pi..2Pi, the upper half since y grows downward, each from
      // radius 11 to 17.
      const double a = Pi * (1 + i / 7.0);
      p.drawLine(QPointF(std::cos(a), std::sin(a)) * 11, QPointF(std::cos(a), std::sin(a)) * 17);
    }
  } else {
    QRadialGradient g(at, 22);
    g.setColorAt(0, QColor(255, 70, 40, 220));
    g.setColorAt(1, QColor(255, 60, 40, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(at, 22, 22);
  }
  p.setPen(QPen(st.plain ? st.ink : QColor(60, 10, 10), std::max(1.0, 0.8 / px / size)));
  QRadialGradient dome(at + QPointF(-2, -2), 8);
  dome.setColorAt(0, QColor(255, 230, 210));
  dome.setColorAt(0.5, QColor(255, 60, 40));
  dome.setColorAt(1, QColor(170, 10, 16));
  p.setBrush(st.plain ? QBrush(QColor(255, 255, 255)) : QBrush(dome));
  QPainterPath lamp;
  lamp.moveTo(at + QPointF(-7, 4));
  // The dome runs clockwise from the left point over the top to the right; the path then drops to
  // y 4, where the 16 by 4 base sits.
  lamp.arcTo(QRectF(at.x() - 7, at.y() - 7, 14, 14), 180, -180);
  lamp.lineTo(at + QPointF(7, 4));
  lamp.closeSubpath();
  p.drawPath(lamp);
  p.setBrush(st.plain ? st.ink : QColor(60, 62, 74));
  p.drawRect(QRectF(at.x() - 8, at.y() + 4, 16, 4));
  p.restore();
}

// `boxPerUnit`: the placement's pixels of the picture to a scene unit.
void paintProp(QPainter& p, const Prop& pr, const Scene& s, double boxPerUnit) {
  const double px = fig::unitOf(p);
  const Style& st = s.style;
  switch (pr.kind) {
    case Prop::Puck:
      // With a rink puck size set, the puck is rinkPuck pixels of the picture whatever the scale:
      // rinkPuck 12 at boxPerUnit 2 becomes 6 units.
      if (st.rinkPuck > 0) fig::paintPuck(p, pr.at, pr.from, pr.streak, st.rinkPuck / boxPerUnit, st.puckRim);
      else fig::paintPuck(p, pr.at, pr.from, pr.streak);
      break;
    case Prop::Net: paintNet(p, pr, st); break;
    case Prop::Spark: star(p, st, pr.at, pr.size, pr.colour); break;
    case Prop::Path: {
      QPainterPath way(pr.at);
      way.quadTo(pr.from, pr.to);
      arrowPath(p, st, way, pr.colour, pr.stroke, pr.head);
      break;
    }
    case Prop::Wobble: {
      QPainterPath way(pr.at);
      const QPointF d = pr.to - pr.at;
      // Unit normal to the line; max(1.0, ...) avoids dividing by zero when both ends coincide,
      // and leaves n shorter than 1 for lines under a unit long.
      const QPointF n = QPointF(-d.y(), d.x()) / std::max(1.0, std::hypot(d.x(), d.y()));
      for (int i = 1; i <= 32; ++i) {
        double t = i / 32.0;
        // One and a half sine waves, 5 units deep at the start and narrowing to 3 at the end; the
        // path is always red and dashed with a head, whatever pr.colour holds.
        way.lineTo(pr.at + d * t + n * std::sin(t * 3 * Pi) * 5 * (1 - t * 0.4));
      }
      arrowPath(p, st, way, QColor(214, 40, 40), Stroke::Dashed, true);
      break;
    }
    case Prop::Spray: fig::paintSpray(p, pr.at, pr.size); break;
    case Prop::Speed: {
      // `size` holds the index of the actor these speed lines belong to, so it must be a valid
      // index into s.actors.
      const Actor& a = s.actors[static_cast<size_t>(pr.size)];
      p.save();
      p.setTransform(actorTransform(a), true);
      fig::paintSpeedLines(p, fig::rig(a.figure), 3, st.plain ? st.ink : QColor(150, 190, 235));
      p.restore();
      break;
    }
    case Prop::IceLine: paintIceLine(p, pr, st); break;
    case Prop::FloorRing: paintFloorRing(p, pr, st); break;
    case Prop::Bench: {
      const Actor& a = s.actors[static_cast<size_t>(pr.size)];
      paintBench(p, fig::rig(a.figure), actorTransform(a), st);
      break;
    }
    case Prop::GoalLight: paintGoalLight(p, pr.at, pr.size, st); break;
    case Prop::Stars:
      star(p, st, pr.at + QPointF(-pr.size * 1.6, 0), pr.size, QColor(255, 214, 60), 5);
      star(p, st, pr.at + QPointF(pr.size * 1.3, -pr.size * 1.2), pr.size * 0.8, QColor(255, 214, 60), 5);
      star(p, st, pr.at + QPointF(pr.size * 0.2, pr.size * 1.3), pr.size * 0.6, QColor(255, 214, 60), 5);
      break;
    case Prop::Cross: {
      const double w = std::max(5.0, 1.8 / px), r = pr.size;
      const QColor mark = st.plain ? st.ink : QColor(214, 30, 36);
      // A wider white pass under the mark gives it a halo; in one ink that halo's alpha is 0, so
      // only the mark shows.
      for (const QColor& c : {QColor(255, 255, 255, st.plain ? 0 : 200), mark}) {
        p.setPen(roundPen(c, c == mark ? w : w + std::max(2.0, 1.2 / px)));
        p.drawLine(pr.at + QPointF(-r, -r), pr.at + QPointF(r, r));
        p.drawLine(pr.at + QPointF(-r, r), pr.at + QPointF(r, -r));
      }
      break;
    }
  }
}

// `perUnit`: the fewest pixels a scene unit may take, for what keeps its size in pixels.
QRectF propBounds(const Prop& pr, const Scene& s, double perUnit) {
  switch (pr.kind) {
    case Prop::Puck: {
      // A rink puck keeps a fixed pixel size, so its extent in units is largest at the smallest
      // scale, perUnit: rinkPuck 12 at perUnit 2 gives half-size 3.
      const double r = s.style.rinkPuck / 2 / perUnit;
      const QRectF puck = s.style.rinkPuck > 0 ? around(pr.at, r, r) : around(pr.at, 6, 4);
      return pr.streak ? puck.united(around(pr.from, 2, 2)) : puck;
    }
    case Prop::Net:
      // A cropped net counts only 18 units round its mouth, so a fit need not hold the whole net.
      if (pr.crop) return pr.flip ? QRectF(pr.at.x() - 14, -NetHeight - 3, 18, NetHeight + 5)
                                  : QRectF(pr.at.x() - 4, -NetHeight - 3, 18, NetHeight + 5);
      return pr.flip ? QRectF(pr.at.x() - NetDepth - 2, -NetHeight - 3, NetDepth + 5, NetHeight + 5)
                     : QRectF(pr.at.x() - 3, -NetHeight - 3, NetDepth + 5, NetHeight + 5);
    case Prop::Spark: return around(pr.at, pr.size, pr.size);
    case Prop::Path:
    case Prop::Wobble: return around(pr.at, 3, 3).united(around(pr.from, 1, 1)).united(around(pr.to, 5, 5));
    case Prop::Spray: return QRectF(pr.at + QPointF(-10, -8) * pr.size / 8, QSizeF(12, 10) * pr.size / 8);
    case Prop::Speed: {
      const Actor& a = s.actors[static_cast<size_t>(pr.size)];
      const fig::Rig r = fig::rig(a.figure);
      const QPointF base = r.hip - r.forward * 16;
      return actorTransform(a).mapRect(QRectF(base.x() - 22, base.y() - 18, 22, 34));
    }
    // An ice line returns an empty rect, which bounds() skips, so it never widens the fit.
    case Prop::IceLine: return {};
    case Prop::FloorRing: return around(pr.at, pr.from.x() + 4, pr.from.y() + 4);
    case Prop::Bench: {
      const Actor& a = s.actors[static_cast<size_t>(pr.size)];
      const QPointF hip = actorTransform(a).map(fig::rig(a.figure).hip);
      // Its height of -hip.y + 57 runs from the top of the back panel down to y 0.
      return {hip.x() - 31, hip.y() - 57, 66, -hip.y() + 57};
    }
    case Prop::GoalLight: return around(pr.at, 12 * pr.size, 12 * pr.size);
    case Prop::Stars: return around(pr.at, pr.size * 2.8, pr.size * 2.6);
    case Prop::Cross: return around(pr.at, pr.size + 3, pr.size + 3);
  }
  return {};
}

// The box that holds everything a fit must keep in view, in scene units.
QRectF bounds(const Scene& s, const Placement& place) {
  // Sizes fixed in pixels are measured at minUnit when one is given, the smallest scale
  // placement() may use, so they are never undercounted.
  const double perUnit = place.minUnit > 0 ? place.minUnit : place.unit;
  QRectF all;
  for (const Actor& a : s.actors) all = all.united(actorTransform(a).mapRect(fig::bounds(a.figure)));
  for (const Prop& pr : s.props) {
    QRectF b = propBounds(pr, s, perUnit);
    if (!b.isNull()) all = all.united(b);
  }
  return all;
}

// The painter's transform for a scene placed as `place`.
QTransform placement(const Scene& s, const Placement& place) {
  const QRectF all = bounds(s, place);
  const double margin = 1.0;
  const double roomW = place.box.width() - 2 * margin, roomH = place.box.height() - 2 * margin;
  // The scale is the placement's unit unless the bounds need less to fit inside a 1-unit margin,
  // but never below minUnit, so a scene may then overflow the box.
  double u = std::min({place.unit, roomW / all.width(), roomH / all.height()});
  u = std::max(u, place.minUnit);
  // Keep the main figure in view when the scene is wider than the picture.
  QRectF main = all;
  if (!s.actors.empty()) main = actorTransform(s.actors.front()).mapRect(fig::bounds(s.actors.front().figure));
  const double half = roomW / u / 2;
  // The centre x is clamped so the first actor stays in view: with roomW 98 and u 2, half is 24.5,
  // and a first actor spanning 10..30 holds mid within 5.5..34.5.
  const double mid = std::clamp((all.left() + all.right()) / 2, main.right() - half, main.left() + half);
  // Scene y 0 maps to the higher of the requested ground line and the line that keeps the lowest
  // bound a margin above the box's bottom.
  const double groundY =
      std::min(place.box.bottom() - place.groundFromBottom, place.box.bottom() - margin - all.bottom() * u);
  QTransform t;
  t.translate(place.box.center().x(), groundY);
  t.scale(place.mirror ? -u : u, u);
  t.translate(-mid, 0);
  return t;
}

QPointF inside(QPointF at, const QRectF& room, double margin) {
  // The max keeps each upper limit at least the lower one when the room is narrower than twice the
  // margin, so std::clamp gets ordered limits and the point lands at the left or top margin.
  return {std::clamp(at.x(), room.left() + margin, std::max(room.left() + margin, room.right() - margin)),
          std::clamp(at.y(), room.top() + margin, std::max(room.top() + margin, room.bottom() - margin))};
}

// The props where a picture of `room` (in scene units, `boxPerUnit` of its pixels to a unit) shows them.
// The rink's puck is wide for a figure's picture: where the play sends it past the edge it stops whole
// inside, on its way, and the end of its trail that meets it goes along. No trail is left for the edge to
// cut into a stray dash: its ends and bend stay inside with room for its halo, and a curve stays within
// those three points.
std::vector<Prop> settled(const Scene& s, double boxPerUnit, const QRectF& room) {
  std::vector<Prop> props = s.props;
  // Without a rink puck size the props are returned unchanged.
  if (s.style.rinkPuck <= 0) return props;
  // A trail meets its puck within a few units, at either end; a stick's sweep ends a puck's width away.
  constexpr double Meets = 12;
  const double halo = 2 / boxPerUnit;
  for (Prop& puck : props) {
    if (puck.kind != Prop::Puck) continue;
    const QPointF was = puck.at;
    // The puck stays whole inside, its half-size from the edge, and its streak's tail moves by the
    // same offset.
    puck.at = inside(was, room, s.style.rinkPuck / 2 / boxPerUnit);
    const QPointF moved = puck.at - was;
    puck.from += moved;
    for (Prop& trail : props) {
      if (trail.kind != Prop::Path) continue;
      // Trail ends are matched against the puck's position before it moved, so each trail meeting
      // it shifts by exactly the puck's offset.
      for (QPointF* end : {&trail.at, &trail.to})
        if (std::hypot(end->x() - was.x(), end->y() - was.y()) <= Meets) *end += moved;
    }
  }
  // Then every trail's start, bend and end are kept 2 pixels inside the room.
  for (Prop& trail : props)
    if (trail.kind == Prop::Path)
      for (QPointF* point : {&trail.at, &trail.from, &trail.to}) *point = inside(*point, room, halo);
  return props;
}

}  // namespace

Prop puck(QPointF at) { return {Prop::Puck, at}; }
Prop flyingPuck(QPointF at, QPointF from) {
  // Prop fields initialise in order kind, at, from, to.
  Prop p{Prop::Puck, at, from};
  p.streak = true;
  return p;
}
Prop net(double mouthX, bool crop, bool flip) {
  Prop p{Prop::Net, {mouthX, 0}};
  p.crop = crop;
  p.flip = flip;
  // A net made here is drawn under the figures; netInFront leaves `under` false, so its net is
  // painted over them.
  p.under = true;
  return p;
}
Prop netInFront(double mouthX, bool flip) {
  Prop p{Prop::Net, {mouthX, 0}};
  p.flip = flip;
  return p;
}
Prop spark(QPointF at, double radius, QColor colour) {
  Prop p{Prop::Spark, at};
  p.size = radius;
  p.colour = colour;
  return p;
}
Prop path(QPointF from, QPointF bend, QPointF to, Stroke stroke, bool head, QColor colour) {
  Prop p{Prop::Path, from, bend, to};
  p.stroke = stroke;
  p.head = head;
  p.colour = colour;
  return p;
}
Prop wobble(QPointF from, QPointF to) { return {Prop::Wobble, from, {}, to}; }
Prop spray(QPointF at, double size) {
  Prop p{Prop::Spray, at};
  p.size = size;
  return p;
}
Prop speed(int actor) {
  Prop p{Prop::Speed};
  // The actor index rides in `size`; paintProp and propBounds read it back as an index into
  // s.actors.
  p.size = actor;
  p.under = true;
  return p;
}
Prop iceLine(double x, QColor colour, double nearY, double farY) {
  // nearY and farY ride in `from`.
  Prop p{Prop::IceLine, {x, 0}, {nearY, farY}};
  p.colour = colour;
  p.under = true;
  return p;
}
Prop floorRing(QPointF centre, QPointF radii, QColor colour) {
  Prop p{Prop::FloorRing, centre, radii};
  p.colour = colour;
  p.under = true;
  return p;
}
Prop bench(int actor) {
  Prop p{Prop::Bench};
  p.size = actor;
  p.under = true;
  return p;
}
Prop goalLight(QPointF at, double size) {
  Prop p{Prop::GoalLight, at};
  p.size = size;
  p.under = true;
  return p;
}
Prop stars(QPointF at, double size) {
  Prop p{Prop::Stars, at};
  p.size = size;
  return p;
}
Prop cross(QPointF at, double size) {
  Prop p{Prop::Cross, at};
  p.size = size;
  return p;
}

// A scene framed by its own bounds.
void paint(QPainter& p, const Scene& s, const Placement& place) { paintFitted(p, s, s, place); }

void paintFitted(QPainter& p, const Scene& s, const Scene& fit, const Placement& place) {
  // The transform comes from `fit` while `s` is drawn, so a scene can be framed by another scene's
  // bounds.
  const QTransform t = placement(fit, place);
  // Mirroring only negates m11, so m22 holds the scale u.
  const double boxPerUnit = std::abs(t.m22());
  // The room is the box mapped back into scene units.
  const std::vector<Prop> props = settled(s, boxPerUnit, t.inverted().mapRect(place.box));
  p.save();
  p.setTransform(t, true);
  for (const Prop& pr : props)
    if (pr.under) paintProp(p, pr, s, boxPerUnit);
  // Further figures first.
  std::vector<const Actor*> order;
  for (const Actor& a : s.actors) order.push_back(&a);
  // Smaller at.y counts as further; stable_sort keeps the scene's order among actors at equal y.
  std::stable_sort(order.begin(), order.end(), [](const Actor* a, const Actor* b) { return a->at.y() < b->at.y(); });
  for (const Actor* a : order) {
    p.save();
    p.setTransform(actorTransform(*a), true);
    fig::paintFigure(p, a->figure);
    p.restore();
  }
  // The rink's puck lies over the marks round it: the one thing a player reads first.
  const auto last = [&s](const Prop& pr) { return s.style.rinkPuck > 0 && pr.kind == Prop::Puck; };
  for (const Prop& pr : props)
    if (!pr.under && !last(pr)) paintProp(p, pr, s, boxPerUnit);
  for (const Prop& pr : props)
    if (!pr.under && last(pr)) paintProp(p, pr, s, boxPerUnit);
  p.restore();
}

}  // namespace art::scene
