#pragma once
// The twenty pictures shown on the backdrop while a match loads (FormPix.Imgprogress). They are light
// drawings on a transparent ground: the count-down's coloured bar fills in behind them from the left
// and its dark frame shows around them.
#include <QImage>

namespace art {

inline constexpr int LoadingPictureCount = 20;
inline constexpr int LoadingPictureSide = 200;

QImage loadingPicture(int n);  // n = 1..20

}  // namespace art
