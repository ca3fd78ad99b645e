/*
 * Paints the card backs, a new pack and the empty discard pile, all in the card face's own pixel
 * space. paintBack draws the white card, clips to the rounded Design area, fills it with the
 * pattern chosen by `style`, strokes the area's edge and then lays the medallion on top, so the
 * medallion is never covered by a pattern. The patterns place their facets, crystals and the like
 * with scatter, so every render of a back is identical. paintPack draws stacked edges and then
 * scales paintBack down onto them.
 */
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "art/card_faces.h"
#include "art/draw_util.h"
#include "art/paint_kit.h"
#include "art/pictogram_parts.h"
#include "art/pictograms.h"

namespace art::cards {

using draw::withAlpha;

namespace {

constexpr double Pi = 3.14159265358979323846;
// The patterned area inside the card's white border, 6 px in from each side; Centre is its middle,
// 6 + 118/2 = 65 and 6 + 219/2 = 115.5.
const QRectF Design(6, 6, 118, 219);
const QPointF Centre(65, 115.5);

// A fixed scatter for the patterns: the same back every time, with no random source involved.
double scatter(int i, int salt) {
  std::uint32_t h = static_cast<std::uint32_t>(i) * 2654435761u ^ static_cast<std::uint32_t>(salt) * 40503u;
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  return (h % 10000) / 10000.0;
}

struct BackLook {
  QColor rim;      // the medallion's ring
  QColor word;     // the game's name in the medallion
  bool whistle;    // the referee's back shows a whistle instead of the puck
};

void iceAge(QPainter& p) {
  QLinearGradient g(0, 6, 60, 225);
  g.setColorAt(0, QColor(214, 238, 252));
  g.setColorAt(0.55, QColor(120, 180, 226));
  g.setColorAt(1, QColor(44, 104, 172));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRect(Design);
  // Frost facets over a jittered grid.
  const int cols = 5, rows = 9;
  QPointF pts[rows + 1][cols + 1];
  for (int r = 0; r <= rows; ++r)
    for (int c = 0; c <= cols; ++c) {
      bool edge = r == 0 || r == rows || c == 0 || c == cols;
      double jx = edge ? 0 : (scatter(r * 11 + c, 1) - 0.5) * 14;
      double jy = edge ? 0 : (scatter(r * 11 + c, 2) - 0.5) * 14;
      pts[r][c] = QPointF(6 + c * 118.0 / cols + jx, 6 + r * 219.0 / rows + jy);
    }
  p.setPen(QPen(QColor(255, 255, 255, 60), 0.6));
  // Each cell splits along its top-right to bottom-left diagonal into two triangles, each with its
  // own faint alpha keyed on the cell number n.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      int n = r * cols + c;
      QPolygonF a{pts[r][c], pts[r][c + 1], pts[r + 1][c]};
      QPolygonF b{pts[r][c + 1], pts[r + 1][c + 1], pts[r + 1][c]};
      p.setBrush(QColor(255, 255, 255, static_cast<int>(15 + 60 * scatter(n, 3))));
      p.drawPolygon(a);
      p.setBrush(QColor(255, 255, 255, static_cast<int>(10 + 40 * scatter(n, 4))));
      p.drawPolygon(b);
    }
  // Snow crystals.
  for (int i = 0; i < 7; ++i) {
    QPointF c(14 + scatter(i, 5) * 102, 14 + scatter(i, 6) * 203);
    double r = 4 + scatter(i, 7) * 5;
    p.setPen(QPen(QColor(255, 255, 255, 170), 0.8, Qt::SolidLine, Qt::RoundCap));
    for (int a = 0; a < 6; ++a) {
      double ang = a * Pi / 3;
      QPointF tip = c + QPointF(std::cos(ang) * r, std::sin(ang) * r);
      p.drawLine(c, tip);
      QPointF mid = c + (tip - c) * 0.6;
      p.drawLine(mid, mid + QPointF(std::cos(ang + 0.7) * r * 0.3, std::sin(ang + 0.7) * r * 0.3));
      p.drawLine(mid, mid + QPointF(std::cos(ang - 0.7) * r * 0.3, std::sin(ang - 0.7) * r * 0.3));
    }
  }
}

void mirror(QPainter& p) {
  QLinearGradient g(0, 6, 0, 225);
  g.setColorAt(0, QColor(20, 40, 92));
  g.setColorAt(0.5, QColor(34, 62, 130));
  g.setColorAt(1, QColor(20, 40, 92));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRect(Design);
  p.setPen(QPen(QColor(196, 204, 214, 110), 0.8));
  for (double d = -240; d < 240; d += 13) {
    p.drawLine(QPointF(6 + d, 6), QPointF(6 + d + 219, 225));
    p.drawLine(QPointF(124 - d, 6), QPointF(124 - d - 219, 225));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(226, 232, 240, 150));
  // The starting x shifts by (y - 6) / 2 mod 13, which alternates between 0 and 6.5 from row to
  // row, so the dots lie on a staggered lattice.
  for (double y = 6; y <= 225; y += 13)
    for (double x = 6 + std::fmod((y - 6) / 2, 13); x <= 124; x += 13) p.drawEllipse(QPointF(x, y), 0.9, 0.9);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(210, 218, 230), 1.2));
  p.drawRoundedRect(Design.adjusted(5, 5, -5, -5), 4, 4);
  p.setPen(QPen(QColor(210, 218, 230), 0.6));
  p.drawRoundedRect(Design.adjusted(8, 8, -8, -8), 3, 3);
}

void penaltyShotBack(QPainter& p) {
  QRadialGradient g(QPointF(65, 130), 150);
  g.setColorAt(0, QColor(150, 24, 34));
  g.setColorAt(1, QColor(24, 6, 10));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRect(Design);
  // Rink markings in the dark.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 40), 1.2));
  p.drawEllipse(QPointF(65, 40), 30, 30);
  p.drawEllipse(QPointF(65, 191), 30, 30);
  p.drawLine(QPointF(6, 115.5), QPointF(124, 115.5));
  // The spotlight from the roof.
  QPainterPath cone;
  cone.moveTo(58, 6);
  cone.lineTo(72, 6);
  cone.lineTo(112, 200);
  cone.lineTo(18, 200);
  cone.closeSubpath();
  QLinearGradient light(0, 6, 0, 200);
  light.setColorAt(0, QColor(255, 250, 220, 130));
  light.setColorAt(1, QColor(255, 250, 220, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(light);
  p.drawPath(cone);
}

void recoverBack(QPainter& p) {
  QLinearGradient g(0, 6, 0, 225);
  g.setColorAt(0, QColor(40, 150, 90));
  g.setColorAt(1, QColor(12, 70, 46));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRect(Design);
  // 11 rows of 6 circular arrows, odd rows shifted by half the 22 px spacing. Each arc starts at
  // 40 degrees and sweeps 270 (Qt counts in sixteenths of a degree), and the head sits on the
  // arc's start point; its y is negated because screen y points down.
  for (int row = 0; row < 11; ++row)
    for (int col = 0; col < 6; ++col) {
      QPointF c(6 + col * 22 + (row % 2 ? 11 : 0), 12 + row * 21);
      p.setPen(QPen(QColor(200, 255, 220, 70), 1.4, Qt::SolidLine, Qt::RoundCap));
      p.setBrush(Qt::NoBrush);
      p.drawArc(QRectF(c.x() - 6, c.y() - 6, 12, 12), 40 * 16, 270 * 16);
      QPointF tip = c + QPointF(std::cos(40 * Pi / 180) * 6, -std::sin(40 * Pi / 180) * 6);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(200, 255, 220, 70));
      p.drawPolygon(QPolygonF{tip + QPointF(-3.2, -1.4), tip + QPointF(2.4, -2.6), tip + QPointF(0.6, 3.0)});
      p.drawEllipse(c, 1.6, 1.6);
    }
}

void scoresBack(QPainter& p) {
  QLinearGradient g(0, 6, 0, 225);
  g.setColorAt(0, QColor(196, 28, 40));
  g.setColorAt(1, QColor(92, 8, 18));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRect(Design);
  p.setBrush(QColor(255, 255, 255, 18));
  // Parallelograms 8 px wide, each slanting 120 px right over the height; starting at i = -12
  // makes sure the lower left corner is covered as well.
  for (int i = -12; i < 20; ++i) {
    QPolygonF stripe{QPointF(6 + i * 16, 6), QPointF(14 + i * 16, 6), QPointF(14 + i * 16 + 120, 225),
                     QPointF(6 + i * 16 + 120, 225)};
    p.drawPolygon(stripe);
  }
  // Bulbs round the edge, like a scoreboard's.
  auto bulb = [&](QPointF c) {
    QRadialGradient b(c, 3.2);
    b.setColorAt(0, QColor(255, 250, 210));
    b.setColorAt(0.5, QColor(255, 200, 60));
    b.setColorAt(1, QColor(255, 160, 30, 0));
    p.setBrush(b);
    p.drawEllipse(c, 3.2, 3.2);
  };
  // The side columns start at 24.5, below the top row of bulbs, so that no corner gets two bulbs
  // on top of each other.
  for (double x = 14; x <= 117; x += 10.3) {
    bulb(QPointF(x, 14));
    bulb(QPointF(x, 217));
  }
  for (double y = 24.5; y <= 207; y += 10.1) {
    bulb(QPointF(14, y));
    bulb(QPointF(116, y));
  }
}

void rainbowBack(QPainter& p) {
  static const QColor bands[] = {{226, 52, 52}, {242, 140, 36}, {246, 210, 46}, {64, 176, 84},
                                 {40, 130, 210}, {74, 64, 170}, {150, 70, 176}};
  p.setPen(Qt::NoPen);
  // 14 columns, each 118 / 14 ≈ 8.43 px wide, run through the seven colours twice; each is drawn
  // 0.3 px wider so that no hairline shows between neighbours.
  const double w = 118.0 / 14;
  for (int i = 0; i < 14; ++i) {
    QLinearGradient g(0, 6, 0, 225);
    QColor c = bands[i % 7];
    g.setColorAt(0, c.lighter(115));
    g.setColorAt(1, c.darker(120));
    p.setBrush(g);
    p.drawRect(QRectF(6 + i * w, 6, w + 0.3, 219));
  }
  // The referee's black pinstripes between the colours.
  p.setBrush(QColor(16, 16, 20));
  // Pinstripes cover the 13 inner boundaries, each 1.8 px wide and centred on its seam.
  for (int i = 1; i < 14; ++i) p.drawRect(QRectF(6 + i * w - 0.9, 6, 1.8, 219));
}

void medallion(QPainter& p, const BackLook& look) {
  // A 66 x 88 oval centred on Centre, with its shadow offset by (1.5, 2) and drawn first.
  QRectF oval(Centre.x() - 33, Centre.y() - 44, 66, 88);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  p.drawEllipse(oval.translated(1.5, 2));
  QRadialGradient g(Centre - QPointF(8, 14), 70);
  g.setColorAt(0, QColor(255, 255, 255));
  g.setColorAt(1, QColor(222, 228, 238));
  p.setBrush(g);
  p.setPen(QPen(look.rim, 3.0));
  p.drawEllipse(oval);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kit::Gold, 1.0));
  p.drawEllipse(oval.adjusted(4, 4, -4, -4));

  Ink ink = colourInk(Family::Attack);
  p.save();
  // The emblem is drawn in a 100-unit box scaled to 60 px. The puck's centre (50, 50) lands at (65
  // - 30 + 30, 115.5 - 38 + 30) = (65, 107.5), 8 px above Centre, which leaves room for the name
  // underneath.
  p.translate(Centre.x() - 30, Centre.y() - 38);
  p.scale(0.6, 0.6);
  if (look.whistle) {
    parts::whistle(p, ink, QPointF(44, 52), 3.0, false);
  } else {
    // Crossed sticks behind the puck.
    parts::stick(p, ink, QPointF(18, 12), QPointF(78, 80), -1, 2.2);
    parts::stick(p, ink, QPointF(82, 12), QPointF(22, 80), 1, 2.2);
    p.setPen(QPen(QColor(60, 60, 66), 1.2));
    p.setBrush(QColor(24, 24, 28));
    p.drawEllipse(QPointF(50, 50), 19, 19);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 124, 132), 1.6));
    p.drawEllipse(QPointF(50, 50), 15.5, 15.5);
    QFont r = kit::serif(26, true);
    p.setFont(r);
    p.setPen(kit::Gold);
    p.drawText(QRectF(30, 30, 40, 40), Qt::AlignCenter, QStringLiteral("R"));
  }
  p.restore();
  QFont f = kit::sans(8, true);
  draw::spacedText(p, QStringLiteral("RONDELIX"), QRectF(Centre.x() - 30, Centre.y() + 20, 60, 12), f, look.word, 0.4);
}

}  // namespace

void paintBack(QPainter& p, int style) {
  // One look per pattern, in the same order as the switch below; only the last look sets the
  // whistle. It belongs with rainbowBack, the referee's pinstriped back.
  static const BackLook looks[BackStyles] = {
      {QColor(70, 140, 200), QColor(30, 80, 140), false}, {QColor(150, 160, 176), QColor(24, 44, 96), false},
      {QColor(170, 26, 36), QColor(120, 16, 26), false},  {QColor(30, 130, 76), QColor(16, 86, 50), false},
      {kit::Gold, QColor(150, 16, 28), false},            {QColor(20, 20, 24), QColor(20, 20, 24), true}};
  const QRectF outer(0.5, 0.5, 129, 230);
  p.setPen(QPen(QColor(40, 44, 60), 1.0));
  p.setBrush(QColor(250, 250, 252));
  p.drawRoundedRect(outer, 9, 9);
  QPainterPath area;
  area.addRoundedRect(Design, 6, 6);
  // Saving the painter around the clip lets the area's edge and the medallion draw outside it
  // after the restore.
  p.save();
  p.setClipPath(area);
  switch (style) {
    case 0: iceAge(p); break;
    case 1: mirror(p); break;
    case 2: penaltyShotBack(p); break;
    case 3: recoverBack(p); break;
    case 4: scoresBack(p); break;
    default: rainbowBack(p); break;
  }
  p.restore();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0, 0, 0, 70), 1.0));
  p.drawPath(area);
  // Clamping keeps an out-of-range style on a real entry of `looks`.
  medallion(p, looks[std::clamp(style, 0, BackStyles - 1)]);
}

// A new pack: the back on top of a few edges. The rink's " CARTES NEUVES" brings its own dark plate across
// it, so that the pack shows whole while the label is hidden.
void paintPack(QPainter& p, int style) {
  // The card is 62 x 110. The shadow is drawn first, then three edge layers from the furthest,
  // offset (5.4, 8.1), to the nearest, offset (1.8, 2.7), in alternating shades so that each edge
  // reads. The back is drawn last, at the origin, covering the nearest layer.
  const QSizeF card(62, 110);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawRoundedRect(QRectF(QPointF(5.5, 9.5), card), 5, 5);
  for (int layer = 3; layer >= 1; --layer) {
    QRectF r(QPointF(layer * 1.8, layer * 2.7), card);
    p.setPen(QPen(QColor(120, 124, 136), 0.8));
    p.setBrush(layer % 2 ? QColor(244, 244, 248) : QColor(226, 228, 236));
    p.drawRoundedRect(r, 4.5, 4.5);
  }
  p.save();
  // This scales the full-size back down to the pack's card, so paintBack keeps working in face
  // coordinates.
  p.scale(card.width() / FaceSize.width(), card.height() / FaceSize.height());
  paintBack(p, style);
  p.restore();
}

void paintEmptyPile(QPainter& p) {
  // The dashed outline of the pile, two outlined card shapes at its left, and the label fitted
  // into the box to their right.
  p.setPen(QPen(QColor(170, 190, 222, 190), 1.4, Qt::DashLine, Qt::RoundCap));
  p.setBrush(QColor(30, 40, 70, 120));
  p.drawRoundedRect(QRectF(2, 2, 117, 64), 7, 7);
  p.setPen(QPen(QColor(170, 190, 222, 120), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(10, 12, 30, 44), 4, 4);
  p.drawRoundedRect(QRectF(14, 9, 30, 44), 4, 4);
  draw::fittedText(p, QStringLiteral("Cartes jouées"), QRectF(48, 10, 66, 48), QStringLiteral("Liberation Sans"), true,
                   12, 8, QColor(200, 214, 236));
}

}  // namespace art::cards
