#pragma once
// The backdrop's trophies and stars, also shown on the end-of-period screen.
#include <QColor>
#include <QImage>
#include <QSize>

namespace art::trophies {

inline constexpr QSize TrophySize{72, 96};
inline constexpr QSize StarSize{48, 48};
inline constexpr QSize SmallStarSize{40, 40};

QImage whiteTrophy();     // the tall cup of white metal
QImage aluminiumTrophy(); // the two-handled cup on its plinth
QImage star(int n);       // 1..6
QImage smallStar();       // the star the rink borrows

// A trophy standing behind a panel's rows of names, at `size`: solid, its shading recast in the ramp from
// `shadow` to `light`, so that the names written over it keep their contrast.
QImage trophyBehindText(const QImage& trophy, QSize size, const QColor& shadow, const QColor& light);

}  // namespace art::trophies
