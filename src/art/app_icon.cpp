#include "art/app_icon.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "art/paint_kit.h"
#include "art/screen_kit.h"

namespace art {

namespace {

// The larger icons are drawn in a 100 x 100 box, scaled to the icon's size.
constexpr double Box = 100;

// The small icon, drawn on the pixel grid so that its edges stay sharp: an upright card with a navy rim, the
// rink's red centre line across it and one big puck.
void paintPlain(QPainter& p, int px) {
  const int rim = px < 20 ? 1 : 2;
  const int top = px / 16, side = px * 3 / 16;
  const QRect card(side, top, px - 2 * side, px - 2 * top);
  p.setPen(Qt::NoPen);
  p.setBrush(kit::Navy);
  p.drawRoundedRect(card, rim + 0.5, rim + 0.5);
  p.setBrush(kit::Paper);
  p.drawRect(card.adjusted(rim, rim, -rim, -rim));
  const int band = 2 * std::max(1, px / 12);  // even, so that it sits on whole pixels
  p.setBrush(kit::RinkRed);
  p.drawRect(QRectF(card.left() + rim, (px - band) / 2, card.width() - 2 * rim, band));
  p.setBrush(kit::Ink);
  const double r = px * 0.18;
  p.drawEllipse(QPointF(px / 2.0, px / 2.0), r, r);
}

struct CardLook {
  bool fine;          // goal lines, the centre circle and the gold rim: only where they are a pixel wide
  double lineWidth;   // the blue lines and the red centre line
};

// The card's face: the ice, the rink's lines and, on the larger icons, the game's gold rim as the card
// backs wear it.
void paintCard(QPainter& p, const QRectF& card, const CardLook& look) {
  const double radius = card.width() * 0.12;
  p.setPen(QPen(kit::Navy, look.fine ? 3.2 : 5));
  QLinearGradient ice(card.topLeft(), card.bottomRight());
  ice.setColorAt(0, kit::Ice.lighter(104));
  ice.setColorAt(1, kit::IceShadow);
  p.setBrush(ice);
  p.drawRoundedRect(card, radius, radius);
  const QRectF inner = look.fine ? card.adjusted(5, 5, -5, -5) : card.adjusted(2.5, 2.5, -2.5, -2.5);
  if (look.fine) {
    p.setPen(QPen(kit::Gold, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(inner, radius * 0.6, radius * 0.6);
  }
  p.save();
  p.setClipRect(inner.adjusted(1.2, 1.2, -1.2, -1.2));
  const auto across = [&](double fy, const QColor& colour, double width) {
    const double y = inner.top() + inner.height() * fy;
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(inner.left(), y), QPointF(inner.right(), y));
  };
  across(0.32, kit::RinkBlue, look.lineWidth);
  across(0.68, kit::RinkBlue, look.lineWidth);
  across(0.5, kit::RinkRed, look.lineWidth);
  if (look.fine) {
    across(0.1, kit::RinkRed, 1.6);
    across(0.9, kit::RinkRed, 1.6);
    p.setPen(QPen(kit::RinkBlue, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(inner.center(), inner.width() * 0.24, inner.width() * 0.24);
  }
  p.restore();
}

// The middle sizes: the card upright with its three broad lines, the stick and the puck.
void paintMiddle(QPainter& p) {
  paintCard(p, QRectF(18, 6, 60, 86), {false, 8});
  sk::stick(p, QPointF(22, 14), 50, 80, QColor(214, 168, 96), kit::Paper);
  sk::puck(p, QPointF(67, 79), 21, 0.5);
}

// The large icons: the card leaning, a stick laid across it and the puck in front, seen from three quarters.
void paintFull(QPainter& p) {
  p.save();
  p.translate(46, 48);
  p.rotate(-9);
  paintCard(p, QRectF(-29, -42, 58, 84), {true, 4.2});
  p.restore();
  sk::stick(p, QPointF(20, 12), 49, 86, QColor(214, 168, 96), kit::Paper);
  sk::puck(p, QPointF(64, 79), 18, 0.5);
}

}  // namespace

QImage appIcon(int px) {
  QImage img(px, px, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  kit::prepare(p);
  if (px < 32) {
    paintPlain(p, px);
    return img;
  }
  p.scale(px / Box, px / Box);
  if (px < 64) paintMiddle(p);
  else paintFull(p);
  return img;
}

}  // namespace art
