#pragma once
// The painters of the buttons and effects: glossy buttons with their glow frames, the pause panel's
// stripes, close boxes, lights, the menu's waving nets, the hand cursor, the logo, the penalty signs,
// the goal light, the table-hockey mallets, the hand backgrounds and the rink's count-down clock. Each
// paints at the picture's own size in pixels.
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QSizeF>

namespace art::buttons {

// A glossy button. `glow` 0 is a button at rest; 0..1 lights a halo of `halo` round it, and `sweep`
// (0..1, or negative for none) places the shine that runs across it.
struct ButtonLook {
  QColor face;
  QColor rim;
  QColor halo;
  double glow = 0;
  double sweep = -1;
  bool pressed = false;
  bool sunRays = false;  // the sun glow's rays, turned by `sweep`
};
void paintButton(QPainter& p, QSizeF size, const ButtonLook& look);

// One of the pause panel's stripes, its scanning light at `phase` 0..1.
void paintPauseStripe(QPainter& p, QSizeF size, double phase);

// A close box: `hot` under the pointer. `onRed` for the red title strips, else for the grey ones.
void paintCloseBox(QPainter& p, QSizeF size, bool hot, bool onRed);

void paintRoundButton(QPainter& p, QSizeF size, const QColor& colour);
void paintValidLight(QPainter& p, QSizeF size, bool bright);
// A playable card's light: a green glow all along the card's edge, fading inwards, clear in the middle so
// that the card reads through it, with the light itself lit in the top right corner; dimmed, the off
// phase of its blink while the cursor rests on a card.
void paintCardGlow(QPainter& p, QSizeF size, bool bright = true);

// The goal net with its crease, seen from above, at sun frame 0..4; `rightEnd` puts the net at the
// right-hand end, its mouth to the left.
void paintSunNet(QPainter& p, QSizeF size, int frame, bool rightEnd);

// The hand cursor, frame 0..5.
void paintHandCursor(QPainter& p, QSizeF size, int frame);

// The pause columns on either side of the logo; `lit` when the pointer is on them.
void paintPauseColumn(QPainter& p, QSizeF size, bool lit, bool left);

void paintLogo(QPainter& p, QSizeF size);

enum class Foul { CrossCheck, Elbow, Hook, Interference, Roughing, Trip };
void paintPenaltySign(QPainter& p, QSizeF size, Foul foul);
// The font the sign's name is written in at that size.
QFont penaltySignFont(QSizeF size, Foul foul);

// The goal lamp: frame 0 at rest, 1..6 its turning light.
void paintGoalLight(QPainter& p, QSizeF size, int frame);

void paintMallet(QPainter& p, QSizeF size, const QColor& colour);
void paintHandBackground(QPainter& p, QSizeF size, const QColor& team);
// The player's own side on the two-sided board against the computer: a gold light along the edge of the
// hand's frame, clear inside so that the cards read through it, and the gold-rimmed plate of the team's
// name.
void paintOwnHandRim(QPainter& p, QSizeF size);
void paintOwnNamePlate(QPainter& p, QSizeF size);
void paintCountDownClock(QPainter& p, QSizeF size);

}  // namespace art::buttons
