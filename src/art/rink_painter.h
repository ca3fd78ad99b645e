#pragma once
// The rink seen from above: ice, markings, nets and boards, in the twips of the rink picture box, for
// each of the ices the menu offers.
#include <QImage>
#include <QPainterPath>

namespace art::rink {

enum class Ice {
  Luissante,  // glossy white, the default ice
  Blanche,    // plain matte white
  Glaciale,   // cold blue with frost
  Enneiger,   // dusted with snow
  Water,      // water tints
  Aged,       // scratched and snowy, by wear 1..7
  Swatch,     // no ice colour at all: the rink's back colour shows through, lines on top
};

// The whole rink picture, `width` pixels wide (533 for the rink box, 535 for the menu and the stores;
// the extra pixels widen the right boards) and 245 high, transparent past its rounded boards.
QImage paintRink(int width, Ice ice, int wear = 0);

// A part of the rink (a rectangle in twips) filling a picture of the given size.
QImage paintRinkView(QSize size, const QRectF& twips, Ice ice);

// The ice inside the boards, and the outer edge of the boards of a rink `width` twips wide, in twips.
QPainterPath icePath();
QPainterPath rinkOutline(double width);

// The lit rinks of the light show (frames 1..18) and the close view of a penalty shot.
QImage spotRink(int frame);
// Forgets what the spot-lit rinks share (the rink under the lights, what its boards and ice cover, the
// rim), kept while they are drawn one after another; the next of them draws it again.
void releaseSpotRinkAids();
QImage penaltyShotRink();

}  // namespace art::rink
