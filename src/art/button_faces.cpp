#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

#include "art/button_art.h"
#include "art/draw_util.h"
#include "art/paint_kit.h"

namespace art::buttons {

using draw::mix;
using draw::withAlpha;

namespace {
constexpr double Pi = 3.14159265358979323846;

// A deep plate carries a white caption: its gloss and shine stay faint and the glow lights only its halo,
// so that the caption keeps its contrast in every frame. A light plate carries a dark caption and may
// shine freely.
bool deepPlate(const QColor& face) { return face.lightnessF() < 0.5; }
}  // namespace

void paintButton(QPainter& p, QSizeF size, const ButtonLook& look) {
  // The body leaves a margin for the halo, so that resting and glowing frames line up.
  const double m = std::max(2.5, std::min(size.width(), size.height()) * 0.08);
  QRectF body(m, m, size.width() - 2 * m, size.height() - 2 * m);
  const double radius = body.height() * 0.42;
  QPainterPath shape;
  shape.addRoundedRect(body, radius, radius);

  if (look.glow > 0) {
    for (int i = 3; i >= 1; --i) {
      double grow = m * i / 3.0;
      p.setPen(Qt::NoPen);
      p.setBrush(withAlpha(look.halo, static_cast<int>(look.glow * 120 / i)));
      p.drawRoundedRect(body.adjusted(-grow, -grow, grow, grow), radius + grow, radius + grow);
    }
  }
  if (look.sunRays) {
    p.save();
    p.setClipRect(QRectF(0, 0, size.width(), size.height()));
    QPointF c = body.center();
    double reach = std::hypot(size.width(), size.height());
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 16; ++i) {
      double a = (i * 22.5 + look.sweep * 45) * Pi / 180;
      QPainterPath ray;
      ray.moveTo(c);
      ray.lineTo(c + QPointF(std::cos(a - 0.09) * reach, std::sin(a - 0.09) * reach));
      ray.lineTo(c + QPointF(std::cos(a + 0.09) * reach, std::sin(a + 0.09) * reach));
      ray.closeSubpath();
      p.setBrush(withAlpha(look.halo, static_cast<int>(60 + 80 * look.glow)));
      p.drawPath(ray);
    }
    p.restore();
  }

  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 50));
  p.drawRoundedRect(body.translated(0, 1.0), radius, radius);

  const bool deep = deepPlate(look.face);
  const double shine = deep ? 0.25 : 1.0;
  QColor face = look.glow > 0 && !deep ? mix(look.face, Qt::white, 0.25 * look.glow) : look.face;
  QColor rim = look.glow > 0 && deep ? mix(look.rim, look.halo, 0.75 * look.glow) : look.rim;
  QLinearGradient g(0, body.top(), 0, body.bottom());
  if (look.pressed) {
    g.setColorAt(0, face.darker(112));
    g.setColorAt(1, face.lighter(104));
  } else {
    g.setColorAt(0, face.lighter(108));
    g.setColorAt(0.55, face);
    g.setColorAt(1, face.darker(116));
  }
  p.setBrush(g);
  p.setPen(QPen(rim, 1.2));
  p.drawPath(shape);

  p.save();
  p.setClipPath(shape);
  // The gloss over the upper half.
  if (!look.pressed) {
    QRectF gloss(body.left() + 2, body.top() + 1.2, body.width() - 4, body.height() * 0.45);
    QLinearGradient gl(0, gloss.top(), 0, gloss.bottom());
    gl.setColorAt(0, QColor(255, 255, 255, static_cast<int>(190 * shine)));
    gl.setColorAt(1, QColor(255, 255, 255, static_cast<int>(30 * shine)));
    p.setPen(Qt::NoPen);
    p.setBrush(gl);
    p.drawRoundedRect(gloss, gloss.height() * 0.5, gloss.height() * 0.5);
  }
  if (look.sweep >= 0 && !look.sunRays) {
    double x = body.left() + look.sweep * body.width();
    QLinearGradient sh(x - 10, 0, x + 10, 0);
    sh.setColorAt(0, QColor(255, 255, 255, 0));
    sh.setColorAt(0.5, QColor(255, 255, 255, static_cast<int>(200 * shine)));
    sh.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(sh);
    p.setPen(Qt::NoPen);
    QPolygonF band{QPointF(x - 8, body.bottom()), QPointF(x + 2, body.top()), QPointF(x + 10, body.top()),
                   QPointF(x, body.bottom())};
    p.drawPolygon(band);
  }
  p.restore();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(withAlpha(Qt::white, 120), 0.8));
  p.drawRoundedRect(body.adjusted(1.2, 1.2, -1.2, -1.2), radius - 1.2, radius - 1.2);
}

// The pause panel writes its answers across the stripes in navy: the stripes are a light coral the navy
// reads on at the body-text ratio, each column of one colour from top to bottom and without a rim, so that
// the five stripes, laid over one another, make one ground with no seam through the words; the light that
// scans along them is a soft upright band, the same on every stripe. The answer under the pointer turns
// white on a plate of its own (see LightPauseAnswer).
void paintPauseStripe(QPainter& p, QSizeF size, double phase) {
  const QRectF r(0, 0, size.width(), size.height());
  p.fillRect(r, QColor(246, 160, 150));
  const double x = phase * size.width(), reach = size.width() * 0.22;
  QLinearGradient light(x - reach, 0, x + reach, 0);
  light.setColorAt(0, QColor(255, 214, 196, 0));
  light.setColorAt(0.5, QColor(255, 214, 196, 90));
  light.setColorAt(1, QColor(255, 214, 196, 0));
  p.fillRect(r, light);
}

void paintCloseBox(QPainter& p, QSizeF size, bool hot, bool onRed) {
  QRectF r(0.5, 0.5, size.width() - 1, size.height() - 1);
  QColor face = onRed ? (hot ? QColor(255, 214, 80) : QColor(150, 14, 22)) : (hot ? QColor(220, 40, 44) : QColor(96, 98, 108));
  QColor border = onRed ? QColor(255, 230, 220) : (hot ? QColor(255, 200, 190) : QColor(170, 172, 182));
  QColor cross = onRed && hot ? QColor(120, 10, 16) : QColor(255, 255, 255);
  QLinearGradient g(0, 0, 0, size.height());
  g.setColorAt(0, face.lighter(125));
  g.setColorAt(1, face.darker(110));
  p.setBrush(g);
  p.setPen(QPen(border, 1.0));
  p.drawRoundedRect(r, 2.5, 2.5);
  double inset = size.width() * 0.3;
  p.setPen(QPen(cross, std::max(1.4, size.width() * 0.15), Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(inset, inset), QPointF(size.width() - inset, size.height() - inset));
  p.drawLine(QPointF(inset, size.height() - inset), QPointF(size.width() - inset, inset));
}

void paintRoundButton(QPainter& p, QSizeF size, const QColor& colour) {
  QPointF c(size.width() / 2, size.height() / 2);
  double r = std::min(size.width(), size.height()) / 2 - 0.7;
  QRadialGradient g(c - QPointF(r * 0.35, r * 0.4), r * 1.5);
  g.setColorAt(0, colour.lighter(160));
  g.setColorAt(0.45, colour);
  g.setColorAt(1, colour.darker(170));
  p.setBrush(g);
  p.setPen(QPen(colour.darker(230), 1.0));
  p.drawEllipse(c, r, r);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 150));
  p.drawEllipse(c - QPointF(r * 0.25, r * 0.42), r * 0.45, r * 0.25);
}

void paintValidLight(QPainter& p, QSizeF size, bool bright) {
  QPointF c(size.width() / 2, size.height() / 2);
  double r = std::min(size.width(), size.height()) / 2;
  QColor on = bright ? QColor(120, 255, 90) : QColor(40, 150, 50);
  if (bright) {
    QRadialGradient halo(c, r);
    halo.setColorAt(0.5, withAlpha(on, 160));
    halo.setColorAt(1, withAlpha(on, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(c, r, r);
  }
  double core = r * 0.62;
  QRadialGradient g(c - QPointF(core * 0.3, core * 0.35), core * 1.4);
  g.setColorAt(0, bright ? QColor(240, 255, 230) : on.lighter(140));
  g.setColorAt(0.5, on);
  g.setColorAt(1, on.darker(180));
  p.setBrush(g);
  p.setPen(QPen(QColor(20, 60, 20), 0.8));
  p.drawEllipse(c, core, core);
}

void paintCardGlow(QPainter& p, QSizeF size, bool bright) {
  const QColor on = bright ? QColor(120, 255, 90) : QColor(40, 150, 50);
  p.setBrush(Qt::NoBrush);
  // Rings from the edge inwards, each fainter than the one outside it.
  constexpr int Rings = 9;
  for (int i = 0; i < Rings; ++i) {
    const double inset = 1 + i * 1.0;
    const int alpha = i < 3 ? 255 : 230 - (i - 3) * 36;
    p.setPen(QPen(i < 3 ? on.lighter(100 + i * 15) : withAlpha(on, alpha), 1.6));
    p.drawRoundedRect(QRectF(inset, inset, size.width() - 2 * inset, size.height() - 2 * inset), 6, 6);
  }
  p.setPen(QPen(QColor(20, 90, 20), 1));
  p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 6, 6);
  const double lamp = 16;
  p.save();
  p.translate(size.width() - lamp - 4, 4);
  paintValidLight(p, QSizeF(lamp, lamp), bright);
  p.restore();
}

void paintPauseColumn(QPainter& p, QSizeF size, bool lit, bool left) {
  QRectF r(0.5, 0.5, size.width() - 1, size.height() - 1);
  // The light comes from the logo between the two columns.
  QLinearGradient g(left ? size.width() : 0, 0, left ? 0 : size.width(), 0);
  if (lit) {
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(206, 220, 238));
  } else {
    g.setColorAt(0, QColor(40, 54, 92));
    g.setColorAt(1, QColor(14, 22, 48));
  }
  p.setBrush(g);
  p.setPen(QPen(lit ? QColor(120, 150, 200) : QColor(90, 110, 160), 1.0));
  p.drawRoundedRect(r, 4, 4);
  QColor ink = lit ? QColor(200, 24, 36) : QColor(210, 222, 244);
  // The pause sign, then the word written down the column.
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  double cx = size.width() / 2;
  p.drawRoundedRect(QRectF(cx - 3.4, 6, 2.4, 9), 0.8, 0.8);
  p.drawRoundedRect(QRectF(cx + 1.0, 6, 2.4, 9), 0.8, 0.8);
  QFont f = kit::sans(10, true);
  p.setFont(f);
  p.setPen(ink);
  const QString word = QStringLiteral("PAUSE");
  double y = 24;
  for (QChar ch : word) {
    p.drawText(QRectF(0, y, size.width(), 14), Qt::AlignCenter, QString(ch));
    y += 14;
  }
  p.setBrush(ink);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(cx, size.height() - 8), 1.6, 1.6);
}

}  // namespace art::buttons
