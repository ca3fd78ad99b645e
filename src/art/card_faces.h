#pragma once
// The card pictures: detailed and plain faces, the small sideways pictures of the played piles, the
// Period card's other pictures, the six backs and their packs. Each painter draws at the design size of
// its picture; art::draw::render scales it to the size a control needs.
#include <QColor>
#include <QPainter>
#include <QSizeF>

namespace art::cards {

inline constexpr QSizeF FaceSize{130, 231};
inline constexpr QSizeF SmallSize{120, 67};
inline constexpr QSizeF PackSize{68, 121};
inline constexpr int BackStyles = 6;

void paintDetailedFace(QPainter& p, int cardIndex);
// Transparent wherever the colour plate under the picture should show.
void paintPlainFace(QPainter& p, int cardIndex);
void paintSmallCard(QPainter& p, int cardIndex);
// The Period card's two other pictures (2 and 3).
void paintPeriodVariant(QPainter& p, int variant);

// Backs in the order of the menu's styles: IceAge, Mirror, PShot, Recover, Scores, REF (rainbow).
void paintBack(QPainter& p, int style);
// The pack: the back on top of a few cards, at PackSize.
void paintPack(QPainter& p, int style);
// Side 1's played pile before its first card: an empty place lying sideways.
void paintEmptyPile(QPainter& p);

}  // namespace art::cards
