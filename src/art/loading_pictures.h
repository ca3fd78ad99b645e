#pragma once
// The twenty pictures shown on the backdrop while a match loads (FormPix.Imgprogress). They are light
// drawings on a transparent ground: the count-down's coloured bar fills in behind them from the left over
// its dark frame. Each picture carries the frame's gold rim, which lies over the bar's edges, so the bar
// fills the frame and never shows outside it.
#include <QImage>
#include <QPainter>

namespace art {

inline constexpr int LoadingPictureCount = 20;
inline constexpr int LoadingPictureSide = 200;

QImage loadingPicture(int n);  // n = 1..20

// The count-down frame's gold rim, square outside and rounded inside, over a picture of LoadingPictureSide.
void countDownRim(QPainter& p);

}  // namespace art
