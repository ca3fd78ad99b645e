#pragma once
// The backdrop's trophies and stars, also shown on the end-of-period screen.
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

}  // namespace art::trophies
