// The game's icon as the package installs it: a PNG at each size of the icon theme, square, its corners
// transparent, and a picture on it; at 16 pixels still the white card, the red line and the dark puck.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>

#include <set>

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

// At 16 pixels the card, the red line and the puck each hold whole pixels of their own.
TEST(AppIcon, TheSmallestStillShowsCardLineAndPuck) {
  const QImage icon = QImage(iconFile(16)).convertToFormat(QImage::Format_ARGB32);
  ASSERT_FALSE(icon.isNull());
  int paper = 0, red = 0, dark = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const QColor c = QColor::fromRgba(icon.pixel(x, y));
      if (c.alpha() < 255) continue;
      if (c.lightness() > 220) ++paper;
      else if (c.red() > 150 && c.green() < 80 && c.blue() < 80) ++red;
      else if (c.lightness() < 50) ++dark;
    }
  EXPECT_GE(paper, 40) << "the card's face";
  EXPECT_GE(red, 4) << "the red line beside the puck";
  EXPECT_GE(dark, 20) << "the rim and the puck";
}

}  // namespace
