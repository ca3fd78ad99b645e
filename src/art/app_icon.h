#pragma once
// The game's own icon, as the desktop shows it in its menu, its task bar and its window switcher: a card
// of the game with the rink's lines across it, the puck and a stick. The same drawing makes the PNGs the
// package installs and the icon of the running window.
#include <QImage>

namespace art {

// The icon at `px` x `px` pixels on a transparent ground. Below 32 pixels the card is drawn plain and
// bold (an outline, the red line, the puck), since the finer lines would blur into a grey square.
QImage appIcon(int px);

}  // namespace art
