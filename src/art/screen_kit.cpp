/*
 * Implements the shared drawing helpers: small colour utilities, a repeatable pseudo-random
 * `scatter`, and painting routines that draw into a caller's QPainter within the given rectangle
 * or around the given centre. `paint` runs a drawing callback on a fresh canvas, and `add` files
 * that callback in a Registry so the picture is drawn later, not when registered. The motifs build
 * on one another: `star` and `sparkle` share `starPath`, `sparkles` uses `sparkle`, and
 * `nightArena` uses `sparkles`. Every decoration's randomness comes from `scatter` with per-call
 * salts, so the same arguments always produce the same picture.
 */
#include "art/screen_kit.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace art::sk {

QColor mix(const QColor& a, const QColor& b, qreal t) {
  // Out-of-range t is clamped to an endpoint. Each channel, alpha included, is blended linearly,
  // so mix(black, white, 0.5) is a half grey with alpha midway between the two.
  t = std::clamp(t, 0.0, 1.0);
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                          static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor withAlpha(QColor c, int alpha) {
  c.setAlpha(alpha);
  return c;
}

qreal scatter(unsigned index, unsigned salt) {
  // Multiplication binds tighter than ^, so this xors index*2654435761 with
  // (salt+0x9e3779b9)*40503; unsigned overflow wraps mod 2^32, which keeps the hash fully defined.
  // The shift/multiply rounds below spread every input bit over the whole word.
  unsigned h = index * 2654435761u ^ (salt + 0x9e3779b9u) * 40503u;
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  h *= 3266489917u;
  h ^= h >> 16;
  // Only the low 24 bits are kept and divided by 2^24, so the result lies in [0, 1) and never
  // reaches 1; e.g. 0x800000 gives 0.5.
  return static_cast<qreal>(h & 0xffffff) / static_cast<qreal>(0x1000000);
}

QImage paint(int w, int h, const std::function<void(QPainter&)>& paintIt) {
  QImage img = kit::canvas(QSize(w, h));
  QPainter p(&img);
  kit::prepare(p);
  paintIt(p);
  // Ended explicitly so the painter has finished with img before the image is handed back.
  p.end();
  return img;
}

void add(Registry& r, const std::string& name, int index, int w, int h, std::function<QImage()> draw) {
  PictureDef d;
  d.name = name;
  d.index = index;
  d.size = QSize(w, h);
  d.draw = std::move(draw);
  // The draw function is stored, not called; pictures are appended in call order and a repeated
  // name is not checked.
  r.pictures.push_back(std::move(d));
}

void sparkles(QPainter& p, const QRectF& r, int count, unsigned salt, qreal maxRadius, const QColor& c) {
  // Each sparkle takes four scatter streams (salt, +7, +13, +21) for x, y, size and alpha, so they
  // vary independently yet repeat. Size is in [0.35, 1). Above 0.8 a full glowing sparkle is
  // drawn; otherwise a plain dot of radius 0.35*size*maxRadius, e.g. maxRadius 4 and size 0.5 give
  // 0.7. The dot branch leaves the caller's painter with no pen and the dot's brush.
  for (int i = 0; i < count; ++i) {
    QPointF at(r.left() + scatter(static_cast<unsigned>(i), salt) * r.width(),
               r.top() + scatter(static_cast<unsigned>(i), salt + 7) * r.height());
    qreal size = 0.35 + 0.65 * scatter(static_cast<unsigned>(i), salt + 13);
    QColor cc = c;
    // Alpha becomes 40% to 100% of c's own alpha.
    cc.setAlphaF(c.alphaF() * (0.4 + 0.6 * scatter(static_cast<unsigned>(i), salt + 21)));
    if (size > 0.8)
      sparkle(p, at, maxRadius * size, cc);
    else {
      p.setPen(Qt::NoPen);
      p.setBrush(cc);
      p.drawEllipse(at, maxRadius * size * 0.35, maxRadius * size * 0.35);
    }
  }
}

void nightArena(QPainter& p, const QRectF& r, bool beams, unsigned salt) {
  p.save();
  // The glow centre sits at 35% of the height, and a radius of 0.8 times the larger side carries
  // the gradient to the Night colour near the corners.
  QRadialGradient g(r.center().x(), r.top() + r.height() * 0.35, std::max(r.width(), r.height()) * 0.8);
  g.setColorAt(0.0, QColor(30, 58, 110));
  g.setColorAt(0.55, kit::Navy);
  g.setColorAt(1.0, kit::Night);
  p.fillRect(r, g);
  if (beams) {
    // Arena spotlights falling from the roof, soft and wide, crossing in the middle of the ice.
    const qreal xs[] = {0.18, 0.5, 0.82};
    for (int i = 0; i < 3; ++i) {
      QPointF top(r.left() + r.width() * xs[i], r.top() - r.height() * 0.05);
      qreal spread = r.width() * (0.16 + 0.05 * scatter(static_cast<unsigned>(i), salt));
      qreal lean = (0.5 - xs[i]) * r.width() * 0.5;
      QPainterPath cone;
      cone.moveTo(top.x() - 3, top.y());
      cone.lineTo(top.x() + 3, top.y());
      cone.lineTo(top.x() + lean + spread, r.bottom());
      cone.lineTo(top.x() + lean - spread, r.bottom());
      cone.closeSubpath();
      QLinearGradient lg(top, QPointF(top.x() + lean, r.bottom()));
      lg.setColorAt(0, QColor(210, 230, 255, 70));
      lg.setColorAt(1, QColor(210, 230, 255, 0));
      p.setPen(Qt::NoPen);
      p.setBrush(lg);
      p.drawPath(cone);
    }
  }
  // Sparkles fill only the upper 55%, one per 2500 square pixels plus 6: a 325x325 ground gets
  // 42+6 = 48, with a maximum radius of 325/90 ≈ 3.6 (never below 2). salt+3 keeps them apart from
  // the beam spreads.
  sparkles(p, QRectF(r.left(), r.top(), r.width(), r.height() * 0.55),
           static_cast<int>(r.width() * r.height() / 2500) + 6, salt + 3, std::max(2.0, r.width() / 90.0),
           QColor(255, 255, 255, 170));
  p.restore();
}

void iceGround(QPainter& p, const QRectF& r, unsigned salt) {
  p.save();
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0, QColor(248, 252, 255));
  g.setColorAt(0.6, kit::Ice);
  g.setColorAt(1, kit::IceShadow);
  p.fillRect(r, g);
  // Skate marks: long faint arcs, as on a sheet of ice after a few shifts.
  p.setBrush(Qt::NoBrush);
  // One mark per 1800 square pixels plus 4. Marks are not clipped and may run past r's right edge.
  int marks = static_cast<int>(r.width() * r.height() / 1800) + 4;
  for (int i = 0; i < marks; ++i) {
    qreal x = r.left() + scatter(static_cast<unsigned>(i), salt + 31) * r.width();
    qreal y = r.top() + scatter(static_cast<unsigned>(i), salt + 37) * r.height();
    // Length is 8% to 28% of the width and bend up to ±25% of the length; the end sits at 0.3 of
    // the bend, so each arc is lopsided.
    qreal len = r.width() * (0.08 + 0.2 * scatter(static_cast<unsigned>(i), salt + 41));
    qreal bend = (scatter(static_cast<unsigned>(i), salt + 43) - 0.5) * len * 0.5;
    QPainterPath arc(QPointF(x, y));
    arc.quadTo(QPointF(x + len / 2, y + bend), QPointF(x + len, y + bend * 0.3));
    p.setPen(QPen(QColor(170, 196, 220, 60), 0.8));
    p.drawPath(arc);
  }
  p.restore();
}

void metalFrame(QPainter& p, const QRectF& r, qreal radius, qreal width, const QColor& base) {
  p.save();
  // A stroke is centred on its path, so insetting by half the width keeps the band inside r.
  QRectF outer = r.adjusted(width / 2, width / 2, -width / 2, -width / 2);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, base.lighter(160));
  g.setColorAt(0.45, base);
  // The sharp step between 0.45 and 0.55 gives the band a metallic crease across its middle.
  g.setColorAt(0.55, base.darker(130));
  g.setColorAt(1, base.lighter(115));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QBrush(g), width));
  p.drawRoundedRect(outer, radius, radius);
  p.setPen(QPen(withAlpha(base.lighter(190), 200), std::max(0.8, width / 5)));
  // A light hairline on the outer edge: the rectangle grows back to r and the radius by width/2,
  // keeping the corners concentric with the band; a dark hairline on the inner edge follows, its
  // radius clamped at zero.
  p.drawRoundedRect(outer.adjusted(-width / 2 + 0.5, -width / 2 + 0.5, width / 2 - 0.5, width / 2 - 0.5),
                    radius + width / 2, radius + width / 2);
  p.setPen(QPen(withAlpha(base.darker(250), 170), std::max(0.8, width / 6)));
  p.drawRoundedRect(outer.adjusted(width / 2, width / 2, -width / 2, -width / 2), std::max(0.0, radius - width / 2),
                    std::max(0.0, radius - width / 2));
  p.restore();
}

void plate(QPainter& p, const QRectF& r, qreal radius, const QColor& top, const QColor& bottom, const QColor& edge) {
  p.save();
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.setPen(QPen(edge, 1.2));
  p.setBrush(g);
  // The 0.6 inset keeps the 1.2-pixel edge inside r.
  p.drawRoundedRect(r.adjusted(0.6, 0.6, -0.6, -0.6), radius, radius);
  // A glassy sheen over the upper half.
  QRectF sheen = r.adjusted(2, 2, -2, -r.height() * 0.5);
  QLinearGradient sg(sheen.topLeft(), sheen.bottomLeft());
  sg.setColorAt(0, QColor(255, 255, 255, 90));
  sg.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(sg);
  p.drawRoundedRect(sheen, std::max(0.0, radius - 2), std::max(0.0, radius - 2));
  p.restore();
}

void glossyButton(QPainter& p, const QRectF& r, const QColor& base, qreal radius) {
  // A negative radius selects 32% of the height, e.g. 12.48 for a 39-pixel button.
  if (radius < 0) radius = r.height() * 0.32;
  p.save();
  // The extra bottom pixel leaves room for the drop shadow, which is offset 1.5 pixels down.
  QRectF body = r.adjusted(1, 1, -1, -2);
  // Drop shadow.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawRoundedRect(body.translated(0, 1.5), radius, radius);
  QLinearGradient g(body.topLeft(), body.bottomLeft());
  g.setColorAt(0, base.lighter(135));
  g.setColorAt(0.5, base);
  g.setColorAt(1, base.darker(135));
  p.setPen(QPen(base.darker(170), 1));
  p.setBrush(g);
  p.drawRoundedRect(body, radius, radius);
  // The highlight covers the upper 48% of the body, inset 2 pixels at the sides.
  QRectF hi = body.adjusted(2, 1.5, -2, -body.height() * 0.52);
  QLinearGradient hg(hi.topLeft(), hi.bottomLeft());
  hg.setColorAt(0, QColor(255, 255, 255, 170));
  hg.setColorAt(1, QColor(255, 255, 255, 25));
  p.setPen(Qt::NoPen);
  p.setBrush(hg);
  p.drawRoundedRect(hi, std::max(0.0, radius - 2), std::max(0.0, radius - 2));
  p.restore();
}

void titleStrip(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom, const QColor& line,
                int sheen) {
  p.save();
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  // A middle stop at 0.6 of the way makes the strip darken faster than a straight blend in its
  // upper half.
  g.setColorAt(0.5, mix(top, bottom, 0.6));
  g.setColorAt(1, bottom);
  p.fillRect(r, g);
  p.fillRect(QRectF(r.left(), r.top(), r.width(), 1), QColor(255, 255, 255, 60));
  p.fillRect(QRectF(r.left(), r.bottom() - 1.5, r.width(), 1.5), line);
  // A long sheen that runs across the strip, brightest at one third.
  QLinearGradient s(r.topLeft(), r.topRight());
  s.setColorAt(0, QColor(255, 255, 255, 0));
  s.setColorAt(0.33, QColor(255, 255, 255, sheen));
  s.setColorAt(0.7, QColor(255, 255, 255, 0));
  p.fillRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.5), s);
  p.restore();
}

QPainterPath starPath(const QPointF& c, qreal outer, qreal inner, int points, qreal turn) {
  QPainterPath path;
  for (int i = 0; i < points * 2; ++i) {
    // There are 2*points vertices, 180/points degrees apart, alternating outer and inner radii;
    // with y pointing down, turn -90 puts the first tip straight up. Five points give ten vertices
    // 36° apart.
    qreal a = (turn + 180.0 * i / points) * M_PI / 180.0;
    qreal rad = (i % 2 == 0) ? outer : inner;
    QPointF pt(c.x() + rad * std::cos(a), c.y() + rad * std::sin(a));
    if (i == 0)
      path.moveTo(pt);
    else
      path.lineTo(pt);
  }
  path.closeSubpath();
  return path;
}

void star(QPainter& p, const QPointF& c, qreal outer, const QColor& fill, qreal innerRatio) {
  p.save();
  QPainterPath s = starPath(c, outer, outer * innerRatio);
  // The gradient centre is moved up and left so the star looks lit from the upper left.
  QRadialGradient g(c.x() - outer * 0.25, c.y() - outer * 0.3, outer * 1.2);
  g.setColorAt(0, fill.lighter(150));
  g.setColorAt(0.6, fill);
  g.setColorAt(1, fill.darker(140));
  p.setPen(QPen(fill.darker(170), std::max(0.6, outer / 14)));
  p.setBrush(g);
  p.drawPath(s);
  p.restore();
}

void sparkle(QPainter& p, const QPointF& c, qreal r, const QColor& c0) {
  p.save();
  QRadialGradient g(c, r);
  g.setColorAt(0, c0);
  // The glow keeps half the alpha at a quarter of the radius and fades to nothing at the rim; the
  // solid four-point cross is drawn over it.
  g.setColorAt(0.25, withAlpha(c0, c0.alpha() / 2));
  g.setColorAt(1, withAlpha(c0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, r, r);
  QPainterPath cross = starPath(c, r, r * 0.12, 4, 0);
  p.setBrush(c0);
  p.drawPath(cross);
  p.restore();
}

void puck(QPainter& p, const QPointF& c, qreal rx, qreal tilt) {
  p.save();
  qreal ry = rx * tilt;
  qreal depth = rx * 0.38;
  // Top and bottom faces are shifted by half the depth each way, so the whole puck, side included,
  // is centred on c.
  QRectF topFace(c.x() - rx, c.y() - ry - depth / 2, 2 * rx, 2 * ry);
  QRectF bottomFace = topFace.translated(0, depth);
  QPainterPath side;
  side.moveTo(topFace.left(), topFace.center().y());
  // The side band runs along the lower half of the bottom ellipse, up the right edge, then back
  // along the lower half of the top ellipse; the top face is drawn over it afterwards.
  side.arcTo(bottomFace, 180, 180);
  side.lineTo(topFace.right(), topFace.center().y());
  side.arcTo(topFace, 0, -180);
  side.closeSubpath();
  QLinearGradient sg(topFace.topLeft(), topFace.topRight());
  sg.setColorAt(0, QColor(40, 40, 46));
  sg.setColorAt(0.35, QColor(78, 80, 90));
  sg.setColorAt(1, QColor(16, 16, 20));
  p.setPen(Qt::NoPen);
  p.setBrush(sg);
  p.drawPath(side);
  QRadialGradient tg(topFace.center().x() - rx * 0.3, topFace.center().y() - ry * 0.4, rx);
  tg.setColorAt(0, QColor(70, 72, 82));
  tg.setColorAt(1, QColor(22, 22, 26));
  p.setBrush(tg);
  p.setPen(QPen(QColor(110, 112, 124), std::max(0.5, rx / 20)));
  p.drawEllipse(topFace);
  p.restore();
}

void stick(QPainter& p, const QPointF& grip, qreal angleDeg, qreal length, const QColor& shaft, const QColor& tape) {
  p.save();
  p.translate(grip);
  // The stick is drawn in its own frame: grip at the origin, shaft along +x, rotated clockwise on
  // screen by angleDeg.
  p.rotate(angleDeg);
  // w is the shaft thickness, 5.5% of the length; the blade bends toward +y from 80% of the
  // length.
  qreal w = length * 0.055;
  // The shaft runs along +x; the blade turns down at the end.
  QPainterPath body;
  body.moveTo(0, -w / 2);
  body.lineTo(length * 0.82, -w / 2);
  body.quadTo(length * 0.86, -w / 2, length * 0.88, w * 0.2);
  body.lineTo(length, w * 1.6);
  body.quadTo(length + w * 0.6, w * 2.6, length - w * 0.4, w * 2.7);
  body.lineTo(length * 0.8, w * 1.0);
  body.lineTo(length * 0.8, w / 2);
  body.lineTo(0, w / 2);
  body.closeSubpath();
  QLinearGradient g(0, -w / 2, 0, w / 2);
  g.setColorAt(0, shaft.lighter(140));
  g.setColorAt(1, shaft.darker(130));
  p.setPen(QPen(shaft.darker(180), std::max(0.5, w / 6)));
  p.setBrush(g);
  p.drawPath(body);
  p.setPen(Qt::NoPen);
  p.setBrush(tape);
  p.drawRect(QRectF(0, -w / 2, length * 0.1, w));
  QPainterPath bladeTape;
  bladeTape.moveTo(length * 0.9, w * 0.6);
  bladeTape.lineTo(length * 0.98, w * 1.75);
  bladeTape.lineTo(length * 0.93, w * 2.1);
  bladeTape.lineTo(length * 0.85, w * 1.0);
  bladeTape.closeSubpath();
  p.drawPath(bladeTape);
  p.restore();
}

void net(QPainter& p, const QRectF& r, const QColor& frame) {
  p.save();
  // Posts are 6% of the width, never below 1.5. The mesh has no bottom inset, so the net stays
  // open at the bottom.
  qreal post = std::max(1.5, r.width() * 0.06);
  QRectF mesh = r.adjusted(post, post, -post, 0);
  p.setPen(QPen(QColor(255, 255, 255, 150), std::max(0.5, r.width() / 120)));
  int cols = 9, rows = 6;
  for (int i = 1; i < cols; ++i) {
    qreal x = mesh.left() + mesh.width() * i / cols;
    // Strands move toward the centre at their foot by 15% of their distance from it, suggesting
    // depth.
    p.drawLine(QPointF(x, mesh.top()), QPointF(x + (x - mesh.center().x()) * -0.15, mesh.bottom()));
  }
  for (int j = 1; j <= rows; ++j) {
    // Rows are spaced height/6.5, so the last row sits at 6/6.5 of the height, above the bottom.
    qreal y = mesh.top() + mesh.height() * j / (rows + 0.5);
    p.drawLine(QPointF(mesh.left(), y), QPointF(mesh.right(), y));
  }
  QPainterPath frameP;
  frameP.moveTo(r.left() + post / 2, r.bottom());
  frameP.lineTo(r.left() + post / 2, r.top() + post / 2);
  frameP.lineTo(r.right() - post / 2, r.top() + post / 2);
  frameP.lineTo(r.right() - post / 2, r.bottom());
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(frame, post, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(frameP);
  p.setPen(QPen(frame.lighter(150), post / 3));
  p.drawLine(QPointF(r.left() + post / 2, r.top() + post * 0.4), QPointF(r.right() - post / 2, r.top() + post * 0.4));
  p.restore();
}

void miniRink(QPainter& p, const QRectF& r, bool nets, const QColor& ice) {
  p.save();
  qreal radius = r.height() * 0.28;
  qreal line = std::max(0.8, r.width() / 180);
  p.setPen(QPen(QColor(40, 60, 90), line * 1.6));
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, ice.lighter(104));
  g.setColorAt(1, ice.darker(106));
  p.setBrush(g);
  p.drawRoundedRect(r, radius, radius);
  // The clip keeps the lines inside the rectangle and is lifted by the final restore.
  p.setClipRect(r);
  auto vline = [&](qreal fx, const QColor& c, qreal w) {
    p.setPen(QPen(c, w));
    p.drawLine(QPointF(r.left() + r.width() * fx, r.top()), QPointF(r.left() + r.width() * fx, r.bottom()));
  };
  // Goal lines are at 7% and 93%, blue lines at 35.5% and 64.5%, and the centre red line at 50%,
  // the last three drawn 2.2 times thicker.
  vline(0.07, kit::RinkRed, line);
  vline(0.93, kit::RinkRed, line);
  vline(0.355, kit::RinkBlue, line * 2.2);
  vline(0.645, kit::RinkBlue, line * 2.2);
  vline(0.5, kit::RinkRed, line * 2.2);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kit::RinkBlue, line));
  qreal cr = r.height() * 0.16;
  p.drawEllipse(r.center(), cr, cr);
  p.setPen(QPen(kit::RinkRed, line));
  for (qreal fx : {0.19, 0.81})
    for (qreal fy : {0.3, 0.7}) p.drawEllipse(QPointF(r.left() + r.width() * fx, r.top() + r.height() * fy), cr, cr);
  p.setPen(Qt::NoPen);
  p.setBrush(kit::RinkRed);
  for (qreal fx : {0.4, 0.6})
    for (qreal fy : {0.3, 0.7})
      p.drawEllipse(QPointF(r.left() + r.width() * fx, r.top() + r.height() * fy), line * 1.6, line * 1.6);
  if (nets) {
    for (qreal fx : {0.07, 0.93}) {
      qreal x = r.left() + r.width() * fx;
      QRectF crease(x - r.height() * 0.08, r.center().y() - r.height() * 0.08, r.height() * 0.16, r.height() * 0.16);
      p.setBrush(QColor(120, 170, 230, 150));
      // Pie angles are in sixteenths of a degree; a 180° sweep from -90 opens the left crease
      // toward the centre, and one from 90 opens the right crease the same way.
      p.drawPie(crease, fx < 0.5 ? -90 * 16 : 90 * 16, 180 * 16);
      qreal nw = r.height() * 0.045;
      // Each net sits outside its goal line, on the side away from the centre.
      QRectF n(fx < 0.5 ? x - nw : x, r.center().y() - r.height() * 0.06, nw, r.height() * 0.12);
      p.setBrush(QColor(200, 40, 50, 200));
      p.drawRect(n);
    }
  }
  p.restore();
}

void arrow(QPainter& p, const QRectF& r, bool pointsRight, const QColor& fill) {
  p.save();
  QPainterPath a;
  qreal cy = r.center().y();
  // The shaft is 34% of the height and the head takes the far half of the width; the two branches
  // mirror each other.
  qreal shaftH = r.height() * 0.34;
  if (pointsRight) {
    a.moveTo(r.left(), cy - shaftH / 2);
    a.lineTo(r.left() + r.width() * 0.5, cy - shaftH / 2);
    a.lineTo(r.left() + r.width() * 0.5, r.top());
    a.lineTo(r.right(), cy);
    a.lineTo(r.left() + r.width() * 0.5, r.bottom());
    a.lineTo(r.left() + r.width() * 0.5, cy + shaftH / 2);
    a.lineTo(r.left(), cy + shaftH / 2);
  } else {
    a.moveTo(r.right(), cy - shaftH / 2);
    a.lineTo(r.right() - r.width() * 0.5, cy - shaftH / 2);
    a.lineTo(r.right() - r.width() * 0.5, r.top());
    a.lineTo(r.left(), cy);
    a.lineTo(r.right() - r.width() * 0.5, r.bottom());
    a.lineTo(r.right() - r.width() * 0.5, cy + shaftH / 2);
    a.lineTo(r.right(), cy + shaftH / 2);
  }
  a.closeSubpath();
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, fill.lighter(140));
  g.setColorAt(1, fill.darker(120));
  p.setPen(QPen(fill.darker(180), std::max(0.8, r.height() / 16), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(g);
  p.drawPath(a);
  p.restore();
}

void shadowText(QPainter& p, const QRectF& r, int flags, const QString& text, const QFont& font, const QColor& fg,
                const QColor& shadow) {
  p.save();
  p.setFont(font);
  p.setPen(shadow);
  // The shadow is drawn first, one pixel down and right, so the foreground text covers it.
  p.drawText(r.translated(1, 1), flags, text);
  p.setPen(fg);
  p.drawText(r, flags, text);
  p.restore();
}

}  // namespace art::sk
