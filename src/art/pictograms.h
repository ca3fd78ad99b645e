#pragma once
// The pictures of the cards: each kind of play seen from the side boards, with the same skaters as the
// rink's poses, the puck's path, the nets and the officials. Drawn in a 100 x 100 box, scaled to wherever
// a card needs it.
#include <QColor>
#include <QPainter>
#include <QRectF>

#include "art/card_kinds.h"

namespace art::cards {

// The colours of one rendering: in full colour on the detailed faces, or in one ink on the plain faces
// (whose paper is the colour the player chose, so everything but the ink stays transparent).
struct Ink {
  bool plain = false;
  QColor ice, iceEdge;         // the patch of ice (transparent when plain)
  QColor blueLine, redLine;    // rink markings
  QColor crease;               // goal crease
  QColor ours, theirs;         // jerseys: the side playing the card, and the other side
  QColor outline;              // around skaters, nets and badges
  QColor puck;
  QColor arrow, arrowAlt;      // the play, and a second path (a missed or intended one)
  QColor net, mesh;
  QColor spark;                // impacts, goal lights
  QColor accent;               // the colour of the kind of play
};

Ink colourInk(Family f);
Ink plainInk();

// Draws the pictogram of a kind (CardIndex 1..33) into `box`, keeping its square proportions. When
// `withIce` the arena behind the play is drawn first.
void drawPictogram(QPainter& p, int cardIndex, const QRectF& box, const Ink& ink, bool withIce = true);

// The play's main figure alone at the rink's scale, filling `box` (the small cards).
void drawPictogramFigure(QPainter& p, int cardIndex, const QRectF& box, const Ink& ink);

}  // namespace art::cards
