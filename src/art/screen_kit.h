#pragma once
// Drawing helpers shared by the side screens, the backdrop and the help pages: the night-arena ground,
// metal frames, glossy plates and buttons, and the small hockey motifs (puck, stick, net, star, rink)
// that recur on them, so that every screen around the rink speaks the same visual language.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>

#include "art/paint_kit.h"
#include "art/registry.h"

namespace art::sk {

// The blend of two colours, t = 0 gives a, t = 1 gives b.
QColor mix(const QColor& a, const QColor& b, qreal t);
QColor withAlpha(QColor c, int alpha);

// A fixed scatter of values in [0, 1): the same index always lands on the same spot, so decorations
// (sparkles, scratches) are part of the drawing and not a matter of chance.
qreal scatter(unsigned index, unsigned salt = 0);

// Runs `paint` on a transparent canvas of w x h pixels, ready for antialiased drawing.
QImage paint(int w, int h, const std::function<void(QPainter&)>& paint);

// Adds one picture (index -1 when the control is not an array) with its drawing.
void add(Registry& r, const std::string& name, int index, int w, int h, std::function<QImage()> draw);

// Grounds.
void nightArena(QPainter& p, const QRectF& r, bool beams = true, unsigned salt = 0);
void iceGround(QPainter& p, const QRectF& r, unsigned salt = 0);
void sparkles(QPainter& p, const QRectF& r, int count, unsigned salt, qreal maxRadius, const QColor& c);

// Frames and plates.
void metalFrame(QPainter& p, const QRectF& r, qreal radius, qreal width, const QColor& base);
void plate(QPainter& p, const QRectF& r, qreal radius, const QColor& top, const QColor& bottom, const QColor& edge);
void glossyButton(QPainter& p, const QRectF& r, const QColor& base, qreal radius = -1);
// A title strip from `top` to `bottom`, a `line` under it and a long sheen across its upper half, as
// opaque as `sheen` at its brightest.
void titleStrip(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom, const QColor& line,
                int sheen = 38);

// Motifs.
QPainterPath starPath(const QPointF& c, qreal outer, qreal inner, int points = 5, qreal turn = -90);
void star(QPainter& p, const QPointF& c, qreal outer, const QColor& fill, qreal innerRatio = 0.45);
void sparkle(QPainter& p, const QPointF& c, qreal r, const QColor& c0);
void puck(QPainter& p, const QPointF& c, qreal rx, qreal tilt = 0.45);  // seen from three quarters
void stick(QPainter& p, const QPointF& grip, qreal angleDeg, qreal length, const QColor& shaft, const QColor& tape);
void net(QPainter& p, const QRectF& r, const QColor& frame);  // goal seen from the front
void miniRink(QPainter& p, const QRectF& r, bool nets = true, const QColor& ice = kit::Ice);
void arrow(QPainter& p, const QRectF& r, bool pointsRight, const QColor& fill);

// Text drawn with a soft shadow, for titles over pictures.
void shadowText(QPainter& p, const QRectF& r, int flags, const QString& text, const QFont& font, const QColor& fg,
                const QColor& shadow = QColor(0, 0, 0, 140));

// Colours of this family's screens.
inline const QColor Deep{10, 22, 52};
inline const QColor GoldDark{150, 104, 24};
inline const QColor GoldLight{255, 230, 150};
inline const QColor IceBlue{170, 214, 240};

}  // namespace art::sk
