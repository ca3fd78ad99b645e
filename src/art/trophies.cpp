/*
 * Paints the backdrop's trophy and star images with QPainter on canvases from kit::canvas. Small
 * helpers supply a horizontal metal gradient, a dark outline pen, a four-point glint, a ten-point
 * star path, a faceted bevelled star and a fading halo. Each image is drawn back to front, so
 * later shapes cover earlier ones. trophyBehindText scales a finished trophy into a new canvas and
 * recolours each pixel along a shadow-to-light ramp by its lightness, keeping its alpha.
 */
#include "art/trophies.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

#include "art/paint_kit.h"

namespace art::trophies {

namespace {

constexpr double Pi = 3.14159265358979323846;

// Polished metal: dark at the edges, a bright streak left of the middle.
QLinearGradient metal(double left, double right, const QColor& dark, const QColor& mid, const QColor& bright) {
  // The gradient varies only along x, so any shape filled between left and right gets vertical
  // bands. Stops are fractions of that width, and outside it Qt pads with the end colours.
  QLinearGradient g(QPointF(left, 0), QPointF(right, 0));
  g.setColorAt(0.0, dark);
  g.setColorAt(0.22, mid);
  g.setColorAt(0.36, bright);
  g.setColorAt(0.5, mid);
  g.setColorAt(0.82, dark);
  g.setColorAt(1.0, dark.darker(130));
  return g;
}

// Round joins stop sharp path corners from spiking outward.
QPen outline(double w = 1.0) {
  QPen p(QColor(40, 46, 58), w);
  p.setJoinStyle(Qt::RoundJoin);
  return p;
}

// A white disc fading to clear at radius r, crossed by two thin lines reaching 0.9·r each side.
// The pen and brush are left changed afterwards.
void glint(QPainter& p, QPointF c, double r) {
  p.setPen(Qt::NoPen);
  QRadialGradient g(c, r);
  g.setColorAt(0, QColor(255, 255, 255, 240));
  g.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(g);
  p.drawEllipse(c, r, r);
  p.setPen(QPen(QColor(255, 255, 255, 220), 0.8));
  p.drawLine(c - QPointF(r * 0.9, 0), c + QPointF(r * 0.9, 0));
  p.drawLine(c - QPointF(0, r * 0.9), c + QPointF(0, r * 0.9));
}

QPainterPath starPath(QPointF c, double outer, double inner, double rotation = 0) {
  QPainterPath s;
  for (int i = 0; i < 10; ++i) {
    // Ten vertices 36° apart alternate between the outer and inner radius. The first is an outer
    // point straight up (−π/2), plus rotation.
    double a = -Pi / 2 + rotation + i * Pi / 5, r = i % 2 ? inner : outer;
    QPointF pt = c + QPointF(std::cos(a) * r, std::sin(a) * r);
    if (i == 0) s.moveTo(pt);
    else s.lineTo(pt);
  }
  s.closeSubpath();
  return s;
}

// A bevelled star: ten facets, lit from the top left.
void bevelStar(QPainter& p, QPointF c, double outer, const QColor& light, const QColor& dark, double rotation = 0) {
  // The inner radius is fixed at 0.45 of the outer one.
  const double inner = outer * 0.45;
  QPointF pts[10];
  for (int i = 0; i < 10; ++i) {
    double a = -Pi / 2 + rotation + i * Pi / 5, r = i % 2 ? inner : outer;
    pts[i] = c + QPointF(std::cos(a) * r, std::sin(a) * r);
  }
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 10; ++i) {
    // Each facet is the triangle from the centre to two neighbouring vertices.
    QPointF a = pts[i], b = pts[(i + 1) % 10];
    QPointF mid = (a + b) / 2 - c;
    // Facets whose middle faces up-left catch the light.
    double lit = (-mid.x() * 0.6 - mid.y() * 0.8) / std::hypot(mid.x(), mid.y());
    // lit is the cosine between the facet's outward direction and the unit light vector (−0.6,
    // −0.8). t maps it to 0..1: a facet pointing straight up gives lit 0.8 and t 0.9.
    double t = (lit + 1) / 2;
    QColor col = QColor::fromRgbF(static_cast<float>(dark.redF() + (light.redF() - dark.redF()) * t),
                                  static_cast<float>(dark.greenF() + (light.greenF() - dark.greenF()) * t),
                                  static_cast<float>(dark.blueF() + (light.blueF() - dark.blueF()) * t));
    QPainterPath tri;
    tri.moveTo(c);
    tri.lineTo(a);
    tri.lineTo(b);
    tri.closeSubpath();
    p.setBrush(col);
    p.drawPath(tri);
    // Stroking each facet in its own colour with a thin pen covers the hairline seams that
    // anti-aliasing leaves between neighbouring triangles.
    p.setPen(QPen(col, 0.6));
    p.drawPath(tri);
    p.setPen(Qt::NoPen);
  }
  p.setBrush(Qt::NoBrush);
  // The outline width grows with the star (outer 22 gives 1) but never drops below 0.8.
  p.setPen(QPen(dark.darker(170), std::max(0.8, outer / 22)));
  p.drawPath(starPath(c, outer, inner, rotation));
}

// Alpha goes from 150 at the centre to 60 halfway and 0 at the rim; the alpha of the given colour
// is ignored.
void halo(QPainter& p, QPointF c, double r, const QColor& colour) {
  QRadialGradient g(c, r);
  QColor a = colour;
  a.setAlpha(150);
  g.setColorAt(0, a);
  a.setAlpha(60);
  g.setColorAt(0.5, a);
  a.setAlpha(0);
  g.setColorAt(1, a);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, r, r);
}

}  // namespace

QImage whiteTrophy() {
  QImage img = kit::canvas(TrophySize);
  QPainter p(&img);
  kit::prepare(p);
  const QColor dark(150, 160, 176), mid(222, 228, 236), bright(255, 255, 255);
  // cx is the horizontal middle of the 72-wide canvas.
  const double cx = 36;
  // Tiered barrel, widest at the bottom.
  const double tiers[][3] = {{90, 94, 30}, {78, 90, 27}, {66, 78, 24}, {56, 66, 20}};
  for (const auto& t : tiers) {
    QRectF r(cx - t[2], t[0], 2 * t[2], t[1] - t[0]);
    p.setPen(outline());
    p.setBrush(metal(r.left(), r.right(), dark, mid, bright));
    p.drawRoundedRect(r, 2, 2);
    p.setPen(QPen(QColor(150, 160, 176, 180), 0.6));
    // Engraved lines every 3 px, inset 3 px from the tier's sides.
    for (double y = r.top() + 3; y < r.bottom() - 1; y += 3) p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
  }
  // The collar and the neck up to the bowl.
  QPainterPath neck;
  neck.moveTo(cx - 15, 56);
  neck.cubicTo(cx - 9, 46, cx - 7, 40, cx - 8, 33);
  neck.lineTo(cx + 8, 33);
  neck.cubicTo(cx + 7, 40, cx + 9, 46, cx + 15, 56);
  neck.closeSubpath();
  p.setPen(outline());
  p.setBrush(metal(cx - 15, cx + 15, dark, mid, bright));
  p.drawPath(neck);
  p.drawRoundedRect(QRectF(cx - 12, 30, 24, 5), 2, 2);
  // The bowl.
  QPainterPath bowl;
  bowl.moveTo(cx - 24, 8);
  bowl.cubicTo(cx - 23, 22, cx - 14, 30, cx, 30);
  bowl.cubicTo(cx + 14, 30, cx + 23, 22, cx + 24, 8);
  bowl.closeSubpath();
  p.setBrush(metal(cx - 24, cx + 24, dark, mid, bright));
  p.drawPath(bowl);
  p.setBrush(QColor(120, 130, 146));
  // A dark rim ellipse with a lighter one inside reads as the bowl's open top.
  p.drawEllipse(QPointF(cx, 8), 24, 4);
  p.setBrush(QColor(176, 186, 200));
  p.drawEllipse(QPointF(cx, 8.5), 20, 2.8);
  // A gold band and plaque.
  p.setPen(outline(0.6));
  p.setBrush(QColor(232, 190, 70));
  p.drawRect(QRectF(cx - 22, 80.5, 44, 3));
  p.drawRoundedRect(QRectF(cx - 8, 70, 16, 6), 1, 1);
  glint(p, QPointF(cx - 12, 16), 4.5);
  glint(p, QPointF(cx - 18, 84), 3);
  return img;
}

QImage aluminiumTrophy() {
  QImage img = kit::canvas(TrophySize);
  QPainter p(&img);
  kit::prepare(p);
  const QColor dark(118, 132, 150), mid(190, 202, 216), bright(240, 246, 252);
  const double cx = 36;
  // Plinth: dark wood with a plate.
  QLinearGradient wood(QPointF(0, 78), QPointF(0, 95));
  wood.setColorAt(0, QColor(96, 58, 34));
  wood.setColorAt(1, QColor(54, 30, 18));
  p.setPen(outline());
  p.setBrush(wood);
  p.drawRoundedRect(QRectF(cx - 24, 80, 48, 14), 2, 2);
  p.drawRoundedRect(QRectF(cx - 19, 74, 38, 7), 1.5, 1.5);
  p.setBrush(QColor(226, 190, 90));
  p.setPen(outline(0.6));
  p.drawRect(QRectF(cx - 12, 84, 24, 6));
  // Stem and foot.
  p.setPen(outline());
  p.setBrush(metal(cx - 14, cx + 14, dark, mid, bright));
  QPainterPath foot;
  foot.moveTo(cx - 14, 74);
  foot.cubicTo(cx - 10, 68, cx - 4, 66, cx - 4, 58);
  foot.lineTo(cx + 4, 58);
  foot.cubicTo(cx + 4, 66, cx + 10, 68, cx + 14, 74);
  foot.closeSubpath();
  p.drawPath(foot);
  p.drawEllipse(QPointF(cx, 58), 6, 2.5);
  // Handles behind the cup.
  p.setBrush(Qt::NoBrush);
  // The handles are drawn before the cup so the cup covers their inner ends. Each handle is
  // stroked three times: a wide dark outline, the metal body, then a thin highlight shifted up and
  // towards the middle.
  for (double s : {-1.0, 1.0}) {
    QPainterPath h;
    h.moveTo(cx + s * 19, 18);
    h.cubicTo(cx + s * 34, 16, cx + s * 34, 40, cx + s * 14, 44);
    p.setPen(QPen(QColor(40, 46, 58), 6.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(h);
    p.setPen(QPen(mid, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(h);
    p.setPen(QPen(bright, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(h.translated(-s * 0.6, -0.8));
  }
  // The cup.
  QPainterPath cup;
  cup.moveTo(cx - 21, 10);
  cup.cubicTo(cx - 21, 38, cx - 12, 54, cx, 56);
  cup.cubicTo(cx + 12, 54, cx + 21, 38, cx + 21, 10);
  cup.closeSubpath();
  p.setPen(outline());
  p.setBrush(metal(cx - 21, cx + 21, dark, mid, bright));
  p.drawPath(cup);
  p.setBrush(QColor(96, 108, 126));
  p.drawEllipse(QPointF(cx, 10), 21, 3.6);
  // A star on the cup.
  bevelStar(p, QPointF(cx, 32), 9, QColor(255, 236, 140), QColor(196, 140, 30));
  glint(p, QPointF(cx - 12, 20), 4);
  return img;
}

QImage star(int n) {
  // Any n outside 1 to 5, 6 included, falls to the shooting star.
  QImage img = kit::canvas(StarSize);
  QPainter p(&img);
  kit::prepare(p);
  const QPointF c(24, 25);
  switch (n) {
    case 1:  // gold
      halo(p, c, 23, QColor(255, 210, 80));
      bevelStar(p, c, 20, QColor(255, 240, 150), QColor(200, 130, 20));
      glint(p, c + QPointF(-7, -9), 3.5);
      break;
    case 2:  // silver
      halo(p, c, 23, QColor(220, 230, 245));
      bevelStar(p, c, 20, QColor(255, 255, 255), QColor(130, 142, 160));
      glint(p, c + QPointF(-7, -9), 3.5);
      break;
    case 3:  // blue light
      halo(p, c, 24, QColor(80, 160, 255));
      bevelStar(p, c, 18, QColor(230, 244, 255), QColor(40, 110, 220));
      glint(p, c, 5);
      break;
    case 4:  // red with a white rim
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::white);
      // A larger plain white star under a smaller bevelled one leaves a white rim.
      p.drawPath(starPath(c, 22, 10));
      bevelStar(p, c, 18.5, QColor(255, 120, 110), QColor(170, 20, 30));
      break;
    case 5: {  // a badge
      QRadialGradient g(c + QPointF(-5, -6), 24);
      g.setColorAt(0, QColor(40, 80, 160));
      g.setColorAt(1, kit::Navy);
      p.setPen(QPen(QColor(232, 186, 64), 2.6));
      p.setBrush(g);
      p.drawEllipse(c, 21, 21);
      p.setPen(QPen(QColor(255, 230, 140, 160), 1));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(c, 17.5, 17.5);
      bevelStar(p, c, 14, QColor(255, 240, 150), QColor(200, 130, 20));
      break;
    }
    default: {  // a shooting star
      for (int i = 0; i < 3; ++i) {
        // Three tails of narrowing width, each fading from clear at its lower-left start to bright
        // where it meets the star.
        QLinearGradient tail(QPointF(2, 44 - i * 6), QPointF(24, 24));
        tail.setColorAt(0, QColor(255, 200, 80, 0));
        tail.setColorAt(1, QColor(255, 220, 120, 220));
        p.setPen(QPen(QBrush(tail), 3.0 - i * 0.7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(2 + i * 4, 46 - i * 8), QPointF(26, 26));
      }
      // The star is offset up and right, rotated 0.2 radians, at the head of the tails.
      bevelStar(p, QPointF(28, 21), 16, QColor(255, 244, 170), QColor(214, 144, 20), 0.2);
      glint(p, QPointF(23, 15), 3);
      break;
    }
  }
  return img;
}

QImage smallStar() {
  QImage img = kit::canvas(SmallStarSize);
  QPainter p(&img);
  kit::prepare(p);
  const QPointF c(20, 21);
  // The halo is painted first so the star covers its middle.
  halo(p, c, 20, QColor(255, 200, 60));
  bevelStar(p, c, 17, QColor(255, 246, 170), QColor(214, 136, 16));
  glint(p, c + QPointF(-6, -7), 3);
  // A second, free-standing glint in the upper right corner.
  glint(p, QPointF(34, 6), 2.5);
  return img;
}

QImage trophyBehindText(const QImage& trophy, QSize size, const QColor& shadow, const QColor& light) {
  QImage out = kit::canvas(size);
  {
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The trophy is scaled to fit inside size with its aspect ratio kept, then centred. The
    // painter's block closes before the pixels are edited directly.
    QSize scaled = trophy.size().scaled(size, Qt::KeepAspectRatio);
    const QPoint at((size.width() - scaled.width()) / 2, (size.height() - scaled.height()) / 2);
    p.drawImage(QRect(at, scaled), trophy);
  }
  // Each pixel keeps its coverage and takes the ramp's colour at its own lightness.
  for (int y = 0; y < out.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      const int a = qAlpha(row[x]);
      if (a == 0) continue;
      // t is the unpremultiplied pixel's grey from 0 to 1. Fully transparent pixels are skipped
      // above.
      const double t = qGray(qUnpremultiply(row[x])) / 255.0;
      // The colour is blended along the ramp, then multiplied by a/255, so it is stored
      // premultiplied with the same alpha. Grey 128 with shadow red 20 and light red 220 gives red
      // about 120 before alpha.
      auto at = [t, a](int from, int to) { return static_cast<int>((from + (to - from) * t) * a / 255.0 + 0.5); };
      row[x] = qRgba(at(shadow.red(), light.red()), at(shadow.green(), light.green()),
                     at(shadow.blue(), light.blue()), a);
    }
  }
  return out;
}

}  // namespace art::trophies
