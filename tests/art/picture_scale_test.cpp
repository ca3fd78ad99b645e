// The catalogue hands out pictures without drawing them, draws each on first use, and draws it finer for
// a screen of a higher density: sharp, and the same picture as at its own size.
#include <QImage>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "art/catalogue.h"
#include "art/registry.h"
#include "art_fixture.h"

namespace {

struct PictureScale : arttest::QtArt {};

std::string label(const art::PictureDef& d) { return art::indexedName(d.name, d.index); }

QImage imageOf(const forms::Bitmap& b) {
  return QImage(reinterpret_cast<const uchar*>(b.pixels.data()), b.width, b.height, b.width * 4,
                QImage::Format_ARGB32_Premultiplied)
      .copy();
}

// The largest difference of any channel between two pictures of one size.
int largestDifference(const QImage& a, const QImage& b) {
  int most = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto* ra = reinterpret_cast<const std::uint32_t*>(a.constScanLine(y));
    const auto* rb = reinterpret_cast<const std::uint32_t*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x)
      for (int shift = 0; shift < 32; shift += 8)
        most = std::max(most, std::abs(static_cast<int>((ra[x] >> shift) & 0xFF) - static_cast<int>((rb[x] >> shift) & 0xFF)));
  }
  return most;
}

// How many steps from one pixel to the next are steep: sharp edges and fine lines make many, an enlarged
// picture (whose edges are spread over two pixels) few.
int steepSteps(const QImage& img) {
  int steps = 0;
  for (int y = 0; y < img.height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(img.constScanLine(y));
    for (int x = 1; x < img.width(); ++x) {
      int step = 0;
      for (int shift = 0; shift < 32; shift += 8)
        step = std::max(step, std::abs(static_cast<int>((row[x] >> shift) & 0xFF) - static_cast<int>((row[x - 1] >> shift) & 0xFF)));
      steps += step > 80;
    }
  }
  return steps;
}

QImage shrunk(const QImage& img, QSize size) { return img.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation); }

TEST_F(PictureScale, HandingOutPicturesDrawsNothingUntilTheirPixelsAreRead) {
  const int before = art::picturesDrawn();
  forms::Picture face = art::picture("HockeyRXForm.ChxClrCrds", 9);
  ASSERT_TRUE(face);
  EXPECT_EQ(art::picture("HockeyRXForm.ChxClrCrds", 9), face) << "one handle per picture";
  auto list = art::imageList("HockeyRXForm.ChxClrCrds");
  ASSERT_EQ(list.size(), 33u);
  EXPECT_EQ(list[8].picture, face);
  EXPECT_EQ(face->width, 130);
  EXPECT_EQ(face->height, 231);
  EXPECT_EQ(art::picturesDrawn(), before);

  const bool drawnAlready = face->drawnAt(1);
  EXPECT_EQ(face->pixels().size(), 130u * 231u);
  face->pixels();
  EXPECT_EQ(art::picturesDrawn(), before + (drawnAlready ? 0 : 1)) << "drawn once";
}

TEST_F(PictureScale, EveryPictureTwiceAsFineIsTheSamePicture) {
  // Drawn at two device pixels to a picture pixel and brought back to its own size, each picture matches
  // its drawing at its own size but for the finer antialiasing and text: seen at a quarter of the size,
  // where the finer edges blur away, no part differs much (the figures' thinnest trims, left out at their
  // own size, come back when drawn finer). A drawing that measured its canvas in device pixels would lose
  // or double what lies along its right and bottom edges.
  for (const auto& def : art::registry().pictures) {
    forms::Picture pic = art::picture(def.name, def.index);
    ASSERT_TRUE(pic) << label(def);
    const forms::Bitmap& one = pic->at(1);
    const forms::Bitmap& two = pic->at(2);
    ASSERT_EQ(one.width, def.size.width()) << label(def);
    ASSERT_EQ(one.height, def.size.height()) << label(def);
    ASSERT_EQ(two.width, 2 * def.size.width()) << label(def);
    ASSERT_EQ(two.height, 2 * def.size.height()) << label(def);
    const QSize quarter((def.size.width() + 3) / 4, (def.size.height() + 3) / 4);
    EXPECT_LT(largestDifference(shrunk(imageOf(one), quarter), shrunk(imageOf(two), quarter)), 130) << label(def);
  }
}

TEST_F(PictureScale, CanvasesAreFinerWhileTheCatalogueDrawsFiner) {
  // Cards, rinks, skaters, buttons, screens: drawn finer rather than enlarged, they show more detail.
  struct Sample {
    const char* name;
    int index;
  };
  const Sample samples[] = {{"FrmPeriod.CardDeck", 17},     {"HockeyRXForm.PicBxPUCK", -1}, {"FrmPeriod.ImgHRA", 1},
                            {"HockeyRXForm.ImgValide", 8}, {"FrmPeriod.ImgBtnRed", -1},    {"FrmHlpRDXI.Image12", -1}};
  for (const Sample& s : samples) {
    const art::PictureDef* def = nullptr;
    for (const auto& d : art::registry().pictures)
      if (d.name == s.name && d.index == s.index) def = &d;
    ASSERT_TRUE(def) << s.name;
    QImage one = def->draw();
    QImage two;
    {
      art::CanvasScale finer(2);
      two = def->draw();
    }
    EXPECT_EQ(one.devicePixelRatio(), 1.0) << label(*def);
    ASSERT_EQ(two.size(), def->size * 2) << label(*def);
    EXPECT_EQ(two.devicePixelRatio(), 2.0) << label(*def);
    const QImage enlarged = one.scaled(def->size * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int drawn = steepSteps(two.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    EXPECT_GT(drawn, 2 * steepSteps(enlarged)) << label(*def) << " looks enlarged";
  }
}

}  // namespace

namespace {

TEST_F(PictureScale, TheSpotLitRinkIsTheWholeRinkAtEveryDensity) {
  // The spot-lit rinks share their rink, boards and rim between frames: what is kept for one density must
  // never serve another, whichever the window asks for first.
  const art::PictureDef* def = nullptr;
  for (const auto& d : art::registry().pictures)
    if (d.name == "RinkSPOTSetYLW.ImgSpotsRnk" && d.index == 18) def = &d;
  ASSERT_TRUE(def);
  QImage two, one, twoAgain;
  {
    art::CanvasScale finer(2);
    two = def->draw();
  }
  one = def->draw();
  {
    art::CanvasScale finer(2);
    twoAgain = def->draw();
  }
  ASSERT_EQ(one.size(), def->size);
  ASSERT_EQ(two.size(), def->size * 2);
  ASSERT_EQ(twoAgain.size(), def->size * 2);
  const QSize quarter((def->size.width() + 3) / 4, (def->size.height() + 3) / 4);
  auto quartered = [&quarter](const QImage& img) {
    QImage argb = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    argb.setDevicePixelRatio(1);
    return shrunk(argb, quarter);
  };
  EXPECT_LT(largestDifference(quartered(one), quartered(two)), 130)
      << "the lights and the dark cover the whole rink when drawn finer";
}

}  // namespace
