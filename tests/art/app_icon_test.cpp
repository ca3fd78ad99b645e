// The game's icon as the package installs it: a PNG at each size of the icon theme, square, its corners
// transparent, and a picture on it; at 16 pixels still the white card, the red line and the dark puck.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>

#include <algorithm>
#include <set>
#include <vector>

#include "art/app_icon.h"

namespace {

QString iconFile(int size) {
  return QStringLiteral("%1/%2x%2/apps/%3.png").arg(QStringLiteral(RDX_ICON_FOLDER)).arg(size).arg(QStringLiteral(RDX_APP_ID));
}

TEST(AppIcon, EachSizeIsASquarePictureOnATransparentGround) {
  for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
    SCOPED_TRACE(size);
    const QImage icon(iconFile(size));
    ASSERT_FALSE(icon.isNull()) << "no PNG at " << iconFile(size).toStdString();
    EXPECT_EQ(icon.size(), QSize(size, size));
    EXPECT_TRUE(icon.hasAlphaChannel());
    const int last = size - 1;
    for (QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
      EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << corner.x() << "," << corner.y();
    int opaque = 0;
    std::set<QRgb> colours;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        if (qAlpha(icon.pixel(x, y)) == 255) {
          ++opaque;
          colours.insert(icon.pixel(x, y));
        }
    EXPECT_GT(opaque, size * size / 3) << "the picture fills the icon";
    EXPECT_GE(colours.size(), 4u) << "a picture, not a blot";
    EXPECT_EQ(icon.convertToFormat(QImage::Format_ARGB32), art::appIcon(size).convertToFormat(QImage::Format_ARGB32))
        << "the installed icon is the game's drawing";
  }
}

// At 16 pixels the card, the red line and the puck each hold whole pixels of their own. The puck is found as
// itself: a patch of dark pixels lying on the card, the card all round it; the navy rim is as dark, but its
// patches meet the transparent ground.
TEST(AppIcon, TheSmallestStillShowsCardLineAndPuck) {
  const QImage icon = QImage(iconFile(16)).convertToFormat(QImage::Format_ARGB32);
  ASSERT_FALSE(icon.isNull());
  const auto colour = [&icon](int x, int y) { return QColor::fromRgba(icon.pixel(x, y)); };
  const auto onTheCard = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < 16 && y < 16 && colour(x, y).alpha() >= 200;
  };
  const auto dark = [&](int x, int y) { return onTheCard(x, y) && colour(x, y).lightness() < 80; };
  int paper = 0, red = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const QColor c = colour(x, y);
      if (c.alpha() < 255) continue;
      if (c.lightness() > 220) ++paper;
      else if (c.red() > 150 && c.green() < 80 && c.blue() < 80) ++red;
    }
  EXPECT_GE(paper, 40) << "the card's face";
  EXPECT_GE(red, 4) << "the red line beside the puck";

  // Each patch of dark pixels, corner to corner joined: its size, and whether the ground touches it. The rim's
  // patches together, the largest on the card alone.
  std::vector<bool> seen(16 * 16, false);
  int rim = 0, puck = 0;
  for (int y0 = 0; y0 < 16; ++y0)
    for (int x0 = 0; x0 < 16; ++x0) {
      if (seen[y0 * 16 + x0] || !dark(x0, y0)) continue;
      int size = 0;
      bool onTheGround = false;
      std::vector<QPoint> open{{x0, y0}};
      seen[y0 * 16 + x0] = true;
      while (!open.empty()) {
        const QPoint p = open.back();
        open.pop_back();
        ++size;
        for (int y = p.y() - 1; y <= p.y() + 1; ++y)
          for (int x = p.x() - 1; x <= p.x() + 1; ++x) {
            if (!onTheCard(x, y)) onTheGround = true;
            if (!dark(x, y) || seen[y * 16 + x]) continue;
            seen[y * 16 + x] = true;
            open.push_back({x, y});
          }
      }
      if (onTheGround) rim += size;
      else puck = std::max(puck, size);
    }
  EXPECT_GE(rim, 20) << "the navy rim round the card";
  EXPECT_GE(puck, 12) << "the puck, dark on the card";
}

}  // namespace
