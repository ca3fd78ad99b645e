// Pictures know their size from the start and draw their pixels on first use, once per scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "forms/forms.h"
#include "forms/stand_in.h"

namespace {

using namespace forms;

class Gallery : public FormOf<Gallery> {
 public:
  Gallery() : FormOf("Gallery") { move(0, 0, 6000, 4500); }
  Image ImgShown{this, "ImgShown"};
};

Bitmap filled(int w, int h, std::uint32_t argb) {
  return Bitmap{w, h, std::vector<std::uint32_t>(static_cast<size_t>(w) * static_cast<size_t>(h), argb)};
}

TEST(LazyPictures, SizedWithoutDrawingAndDrawnOncePerScale) {
  Runtime rt;
  std::map<int, int> calls;
  Picture p = std::make_shared<PictureData>(20, 10, "probe", [&calls](int scale) {
    ++calls[scale];
    return filled(20 * scale, 10 * scale, 0xFF102030u);
  });
  auto& g = Gallery::get();
  g.ImgShown.setPicture(p);
  EXPECT_EQ(g.ImgShown.width(), 300);  // the control took the picture's size...
  EXPECT_TRUE(calls.empty());          // ...without drawing it
  EXPECT_EQ(p->pixels().size(), 200u);
  EXPECT_EQ(p->pixels().front(), 0xFF102030u);
  EXPECT_EQ(p->at(2).width, 40);
  EXPECT_EQ(p->at(2).height, 20);
  p->pixels();
  p->at(2);
  EXPECT_EQ(calls, (std::map<int, int>{{1, 1}, {2, 1}}));
  EXPECT_TRUE(p->drawnAt(1));
  EXPECT_FALSE(p->drawnAt(3));
  EXPECT_EQ(g.ImgShown.picture(), p);
}

TEST(LazyPictures, WhatADrawingAtTwiceTheScaleGives) {
  struct Case {
    const char* what;
    Bitmap drawn;
    int width, height;  // of the pixels kept
    std::uint32_t first;
  };
  const Case cases[] = {
      {"the asked size is kept", filled(8, 6, 0xFF0000FFu), 8, 6, 0xFF0000FFu},
      {"the picture's own size is kept, for the painter to enlarge", filled(4, 3, 0xFF00FF00u), 4, 3, 0xFF00FF00u},
      {"another size shows nothing rather than misplaced pixels", filled(5, 3, 0xFFFF0000u), 8, 6, 0u},
      {"a failed drawing shows nothing", Bitmap{}, 8, 6, 0u},
      {"pixels short of the size show nothing", Bitmap{8, 6, {0xFFFFFFFFu}}, 8, 6, 0u},
  };
  for (const Case& c : cases) {
    PictureData p(4, 3, "case", [&c](int) { return c.drawn; });
    const Bitmap& b = p.at(2);
    EXPECT_EQ(b.width, c.width) << c.what;
    EXPECT_EQ(b.height, c.height) << c.what;
    ASSERT_EQ(b.pixels.size(), static_cast<size_t>(c.width * c.height)) << c.what;
    EXPECT_EQ(b.pixels.front(), c.first) << c.what;
  }
}

TEST(LazyPictures, ReleasedPicturesForgetEveryScaleAndDrawAgainWhenRead) {
  std::map<int, int> calls;
  PictureData p(4, 3, "released", [&calls](int scale) {
    ++calls[scale];
    return filled(4 * scale, 3 * scale, 0xFF000000u | static_cast<std::uint32_t>(calls[scale]));
  });
  p.release();  // nothing drawn yet: nothing to give back
  EXPECT_EQ(p.generation(), 0);
  const int releasesBefore = PictureData::releases();
  EXPECT_EQ(p.pixels().front(), 0xFF000001u);
  p.at(2);
  p.release();
  EXPECT_FALSE(p.drawnAt(1));
  EXPECT_FALSE(p.drawnAt(2));
  EXPECT_EQ(p.generation(), 1);
  EXPECT_EQ(PictureData::releases(), releasesBefore + 1);
  EXPECT_EQ(p.width, 4) << "the size stays known";
  EXPECT_EQ(p.pixels().front(), 0xFF000002u) << "drawn again";
  EXPECT_EQ(calls, (std::map<int, int>{{1, 2}, {2, 1}}));

  PictureData given(filled(3, 2, 0xFF445566u));
  given.release();
  EXPECT_EQ(given.pixels(), std::vector<std::uint32_t>(6, 0xFF445566u)) << "given pixels cannot be drawn again";
  EXPECT_EQ(given.generation(), 0);
}

TEST(LazyPictures, FixedPixelsServeEveryScaleAndSolidPicturesDrawAtAny) {
  PictureData fixed(filled(3, 2, 0xFF445566u));
  EXPECT_EQ(fixed.width, 3);
  EXPECT_EQ(&fixed.at(2), &fixed.at(1));
  Picture solid = solidPicture(3, 2, 0xFF778899u);
  EXPECT_EQ(solid->at(2).pixels, std::vector<std::uint32_t>(24, 0xFF778899u));
  EXPECT_EQ(solidPicture(0, 0, 0xFFFFFFFFu)->pixels().size(), 0u);
}

}  // namespace

namespace {

using namespace forms;

class Board : public FormOf<Board> {
 public:
  Board() : FormOf("Board") { move(0, 0, 6000, 4500); }
  Image Figure{this, "Figure"};
  Shape MarkerA{this, "MarkerA"};
  Shape MarkerB{this, "MarkerB"};
  Label Other{this, "Other"};
};

bool marked(const Runtime::ScreenChanges& changes, const Control& c) {
  return std::find(changes.controls.begin(), changes.controls.end(), &c) != changes.controls.end();
}

// The figure paints its stand-in exactly while none of the markers shows, its own picture where the stand-in
// has nothing for it; a marker shown or hidden paints the figure again, another control does not.
TEST(StandIn, PaintedWhileTheMarkersHideAndAgainAtTheirEveryChange) {
  Runtime rt;
  auto& b = Board::get();
  b.show();
  const Picture own = solidPicture(4, 4, 0xFF000000u, "own"), twin = solidPicture(4, 4, 0xFFFFFFFFu, "twin");
  const Picture stranger = solidPicture(4, 4, 0xFF808080u, "stranger");
  setStandIn(b.Figure, [&](const Picture& p) { return p == own ? twin : Picture(); }, {&b.MarkerA, &b.MarkerB});
  b.Figure.setPicture(own);
  const struct {
    bool a, b, form;
    Picture seen;
  } cases[] = {{true, true, true, own},    {false, true, true, own},  {true, false, true, own},
               {false, false, true, twin}, {true, true, false, twin}};  // a marker on a hidden form shows nowhere
  for (const auto& c : cases) {
    b.MarkerA.setVisible(c.a);
    b.MarkerB.setVisible(c.b);
    b.setVisible(c.form);
    EXPECT_EQ(painted(b.Figure), c.seen) << c.a << c.b << c.form;
  }
  b.setVisible(true);
  b.MarkerA.setVisible(false);
  b.MarkerB.setVisible(false);
  b.Figure.setPicture(stranger);
  EXPECT_EQ(painted(b.Figure), stranger);

  rt.takeScreenChanges();
  b.MarkerA.setVisible(true);
  EXPECT_TRUE(marked(rt.takeScreenChanges(), b.Figure));
  b.MarkerA.move(300, 300);
  EXPECT_TRUE(marked(rt.takeScreenChanges(), b.Figure));
  b.Other.setVisible(false);
  EXPECT_FALSE(marked(rt.takeScreenChanges(), b.Figure));
}

}  // namespace
