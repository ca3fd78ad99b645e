#pragma once
// The names printed on the cards: one size for every card of a size, set in a fixed box and broken
// between words, so that the names line up from card to card.
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace art::cards {

struct TitleBox {
  QFont font;
  QRectF box;    // in the card's own coordinates
  int maxLines;
};

TitleBox faceTitle();   // the detailed and the plain faces
TitleBox smallTitle();  // the small pictures of the played piles

// The lines of `text` at `font` in `width`: words are never cut, and a hyphenated word is broken after
// its hyphen only when it is wider than the line on its own.
QStringList titleLines(const QString& text, const QFont& font, double width);

// The lines centred in the box, with a soft shadow under them when `shadow` is given.
void paintTitle(QPainter& p, const QString& text, const TitleBox& title, const QColor& colour,
                const QColor& shadow = Qt::transparent);

}  // namespace art::cards
