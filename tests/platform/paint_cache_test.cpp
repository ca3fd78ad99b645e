// The painter keeps the images it made within a number of images and of bytes, pushing out the ones least
// recently painted, and forgets those made from pictures that are gone.
#include <gtest/gtest.h>

#include <functional>

#include "platform/qt/paint_cache.h"

namespace {

using Cache = platform::qt::PaintCache<int, std::hash<int>>;

// 10 x 10 pixels of four bytes: 400 bytes an image.
QImage image(int shade) {
  QImage img(10, 10, QImage::Format_RGB32);
  img.fill(QColor(shade, shade, shade));
  return img;
}

TEST(PaintCache, PushesOutTheImagesLeastRecentlyPaintedToStayWithinItsBytes) {
  Cache cache(100, 1200);  // three images
  for (int key : {1, 2, 3}) cache.add(key, image(key));
  ASSERT_TRUE(cache.find(1)) << "1 painted again: 2 is now the oldest";
  cache.add(4, image(4));
  EXPECT_FALSE(cache.find(2));
  EXPECT_EQ(cache.size(), 3u);
  EXPECT_EQ(cache.bytes(), 1200);
  cache.add(5, image(5));
  EXPECT_FALSE(cache.find(3));
  for (int key : {1, 4, 5}) {
    ASSERT_TRUE(cache.find(key)) << key;
    EXPECT_EQ(cache.find(key)->pixelColor(0, 0).red(), key) << key;
  }
  // Made again under a key it holds, an image takes the old one's place and bytes.
  cache.add(5, image(50));
  EXPECT_EQ(cache.size(), 3u);
  EXPECT_EQ(cache.bytes(), 1200);
  EXPECT_EQ(cache.find(5)->pixelColor(0, 0).red(), 50);
}

TEST(PaintCache, StaysWithinItsNumberOfImagesAndKeepsAnImageLargerThanItsBytesAlone) {
  Cache few(2, 1 << 20);
  for (int key : {1, 2, 3}) few.add(key, image(key));
  EXPECT_EQ(few.size(), 2u);
  EXPECT_FALSE(few.find(1));

  Cache small(100, 500);
  small.add(1, image(1));
  QImage large(20, 20, QImage::Format_RGB32);
  large.fill(Qt::black);
  const QImage* kept = &small.add(2, large);
  EXPECT_EQ(kept, small.find(2)) << "painted now, pushed out by the next";
  EXPECT_FALSE(small.find(1));
  small.add(3, image(3));
  EXPECT_FALSE(small.find(2));
  EXPECT_EQ(small.bytes(), 400);
}

TEST(PaintCache, ForgetsTheImagesOfPicturesThatAreGone) {
  Cache cache(100, 1 << 20);
  for (int key = 1; key <= 6; ++key) cache.add(key, image(key));
  cache.forget([](int key) { return key % 2 == 0; });
  EXPECT_EQ(cache.size(), 3u);
  EXPECT_EQ(cache.bytes(), 1200);
  for (int key = 1; key <= 6; ++key) EXPECT_EQ(cache.find(key) != nullptr, key % 2 == 1) << key;
}

}  // namespace
