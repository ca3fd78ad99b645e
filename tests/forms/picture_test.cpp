// Pictures know their size from the start and draw their pixels on first use, once per scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include "forms/forms.h"
#include "forms/stand_in.h"

namespace {

using namespace forms;

// A 6000 by 4500 form holding one Image control, used to see what size the control takes from a
// picture.
class Gallery : public FormOf<Gallery> {
 public:
  Gallery() : FormOf("Gallery") { move(0, 0, 6000, 4500); }
  Image ImgShown{this, "ImgShown"};
};

// Builds a w by h bitmap of one colour; the casts make the pixel count a size_t product, so
// filled(20, 10, c) holds 200 pixels.
Bitmap filled(int w, int h, std::uint32_t argb) {
  return Bitmap{w, h, std::vector<std::uint32_t>(static_cast<size_t>(w) * static_cast<size_t>(h), argb)};
}

TEST(LazyPictures, SizedWithoutDrawingAndDrawnOncePerScale) {
  Runtime rt;
  std::map<int, int> calls;
  // The picture's size is given as 20 by 10 up front. The drawer counts its calls per scale and
  // returns a bitmap scale times that size, so scale 2 gives 40 by 20.
  Picture p = std::make_shared<PictureData>(20, 10, "probe", [&calls](int scale) {
    ++calls[scale];
    return filled(20 * scale, 10 * scale, 0xFF102030u);
  });
  auto& g = Gallery::get();
  g.ImgShown.setPicture(p);
  // 300 is 15 times the picture's 20 pixels.
  EXPECT_EQ(g.ImgShown.width(), 300);  // the control took the picture's size...
  EXPECT_TRUE(calls.empty());          // ...without drawing it
  // pixels() is the first read and draws at scale 1: 20 times 10 gives 200 pixels.
  EXPECT_EQ(p->pixels().size(), 200u);
  EXPECT_EQ(p->pixels().front(), 0xFF102030u);
  // at(2) draws a second bitmap, twice the size each way.
  EXPECT_EQ(p->at(2).width, 40);
  EXPECT_EQ(p->at(2).height, 20);
  // Reading both scales again must not call the drawer: each scale is drawn at most once while it
  // is kept.
  p->pixels();
  p->at(2);
  EXPECT_EQ(calls, (std::map<int, int>{{1, 1}, {2, 1}}));
  // drawnAt reports only the scales drawn so far; scale 3 was never asked for.
  EXPECT_TRUE(p->drawnAt(1));
  EXPECT_FALSE(p->drawnAt(3));
  // The control hands back the same shared picture it was given.
  EXPECT_EQ(g.ImgShown.picture(), p);
}

TEST(LazyPictures, WhatADrawingAtTwiceTheScaleGives) {
  struct Case {
    const char* what;
    Bitmap drawn;
    int width, height;  // of the pixels kept
    std::uint32_t first;
  };
  // Every case draws a 4 by 3 picture at scale 2. A result of the asked 8 by 6, or of the
  // picture's own 4 by 3, is kept as drawn. Any other size, an empty Bitmap, or fewer pixels than
  // width times height yields an 8 by 6 bitmap whose pixels are 0.
  const Case cases[] = {
      {"the asked size is kept", filled(8, 6, 0xFF0000FFu), 8, 6, 0xFF0000FFu},
      {"the picture's own size is kept, for the painter to enlarge", filled(4, 3, 0xFF00FF00u), 4, 3, 0xFF00FF00u},
      {"another size shows nothing rather than misplaced pixels", filled(5, 3, 0xFFFF0000u), 8, 6, 0u},
      {"a failed drawing shows nothing", Bitmap{}, 8, 6, 0u},
      {"pixels short of the size show nothing", Bitmap{8, 6, {0xFFFFFFFFu}}, 8, 6, 0u},
  };
  for (const Case& c : cases) {
    // The drawer ignores the scale and returns the case's bitmap.
    PictureData p(4, 3, "case", [&c](int) { return c.drawn; });
    const Bitmap& b = p.at(2);
    EXPECT_EQ(b.width, c.width) << c.what;
    EXPECT_EQ(b.height, c.height) << c.what;
    // ASSERT rather than EXPECT, so front() is never reached on an empty vector.
    ASSERT_EQ(b.pixels.size(), static_cast<size_t>(c.width * c.height)) << c.what;
    EXPECT_EQ(b.pixels.front(), c.first) << c.what;
  }
}

TEST(LazyPictures, ReleasedPicturesForgetEveryScaleAndDrawAgainWhenRead) {
  std::map<int, int> calls;
  // The low bits of each colour hold how many times that scale has been drawn, so a pixel tells a
  // first drawing from a second.
  PictureData p(4, 3, "released", [&calls](int scale) {
    ++calls[scale];
    return filled(4 * scale, 3 * scale, 0xFF000000u | static_cast<std::uint32_t>(calls[scale]));
  });
  p.release();  // nothing drawn yet: nothing to give back
  // A release that found nothing drawn does not count as a generation.
  EXPECT_EQ(p.generation(), 0);
  // releases() is shared by all PictureData objects, so only its change across this test is
  // checked.
  const int releasesBefore = PictureData::releases();
  // This is the first call at scale 1, so the low bits read 1.
  EXPECT_EQ(p.pixels().front(), 0xFF000001u);
  p.at(2);
  // One release drops both kept scales and adds one generation and one to releases(), not one per
  // scale.
  p.release();
  EXPECT_FALSE(p.drawnAt(1));
  EXPECT_FALSE(p.drawnAt(2));
  EXPECT_EQ(p.generation(), 1);
  EXPECT_EQ(PictureData::releases(), releasesBefore + 1);
  EXPECT_EQ(p.width, 4) << "the size stays known";
  // Scale 1 is drawn anew on this read, and its count of 2 shows in the pixel.
  EXPECT_EQ(p.pixels().front(), 0xFF000002u) << "drawn again";
  // Scale 2 was not read after the release, so it stays at one drawing.
  EXPECT_EQ(calls, (std::map<int, int>{{1, 2}, {2, 1}}));

  // A picture built from a Bitmap keeps its pixels through release, and its generation stays 0.
  PictureData given(filled(3, 2, 0xFF445566u));
  given.release();
  EXPECT_EQ(given.pixels(), std::vector<std::uint32_t>(6, 0xFF445566u)) << "given pixels cannot be drawn again";
  EXPECT_EQ(given.generation(), 0);
}

TEST(LazyPictures, FixedPixelsServeEveryScaleAndSolidPicturesDrawAtAny) {
  // A picture built from pixels takes its size from them.
  PictureData fixed(filled(3, 2, 0xFF445566u));
  EXPECT_EQ(fixed.width, 3);
  // at(2) hands back the very object at(1) does, so no larger copy is made.
  EXPECT_EQ(&fixed.at(2), &fixed.at(1));
  Picture solid = solidPicture(3, 2, 0xFF778899u);
  // A solid picture draws at any scale: 3 by 2 at scale 2 is 6 by 4, which is 24 pixels of the
  // colour.
  EXPECT_EQ(solid->at(2).pixels, std::vector<std::uint32_t>(24, 0xFF778899u));
  // A zero-sized solid picture yields no pixels.
  EXPECT_EQ(solidPicture(0, 0, 0xFFFFFFFFu)->pixels().size(), 0u);
}

}  // namespace

namespace {

using namespace forms;

// A form with an Image, a PictureBox holding two Shapes, and a Label outside the PictureBox.
class Board : public FormOf<Board> {
 public:
  Board() : FormOf("Board") { move(0, 0, 6000, 4500); }
  Image Figure{this, "Figure"};
  PictureBox Ice{this, "Ice"};
  Shape MarkerA{&Ice, "MarkerA"};
  Shape MarkerB{&Ice, "MarkerB"};
  Label Other{this, "Other"};
};

// Tells whether control c, compared by address, is among the controls a screen change lists.
bool marked(const Runtime::ScreenChanges& changes, const Control& c) {
  return std::find(changes.controls.begin(), changes.controls.end(), &c) != changes.controls.end();
}

// A figure whose stand-in answers its twin while neither marker shows: it paints what the answer is now,
// its own picture where the answer has nothing; every change of a marker, or of the ice that holds them,
// paints the figure again, another control's does not.
TEST(StandIn, PaintedAsItsAnswerSaysAndAgainAtEveryChangeOfWhatTheAnswerReads) {
  Runtime rt;
  auto& b = Board::get();
  b.show();
  // Three solid pictures of one size, told apart by colour and name.
  const Picture own = solidPicture(4, 4, 0xFF000000u, "own"), twin = solidPicture(4, 4, 0xFFFFFFFFu, "twin");
  const Picture stranger = solidPicture(4, 4, 0xFF808080u, "stranger");
  setStandIn(
      b.Figure,
      [&](const Picture& p) { return p == own && !b.MarkerA.shown() && !b.MarkerB.shown() ? twin : Picture(); },
      {&b.MarkerA, &b.MarkerB});
  b.Figure.setPicture(own);
  // shown() holds only where the marker, its ice and the form are all visible. So the twin appears
  // when each marker is hidden, either directly or through its ice or its form.
  const struct {
    bool a, b, ice, form;
    Picture seen;
  } cases[] = {{true, true, true, true, own},   {false, true, true, true, own}, {true, false, true, true, own},
               {false, false, true, true, twin},
               {true, true, false, true, twin},   // markers on hidden ice show nowhere
               {true, true, true, false, twin}};  // nor on a hidden form
  // Each case sets all four visibilities, so no case depends on the one before it.
  for (const auto& c : cases) {
    b.MarkerA.setVisible(c.a);
    b.MarkerB.setVisible(c.b);
    b.Ice.setVisible(c.ice);
    b.setVisible(c.form);
    EXPECT_EQ(painted(b.Figure), c.seen) << c.a << c.b << c.ice << c.form;
  }
  // With everything shown but the markers, the answer would be the twin, but only for own.
  // Stranger gets an empty Picture and is painted as itself.
  b.setVisible(true);
  b.Ice.setVisible(true);
  b.MarkerA.setVisible(false);
  b.MarkerB.setVisible(false);
  b.Figure.setPicture(stranger);
  EXPECT_EQ(painted(b.Figure), stranger);

  // What changes: a marker shown, moved, the ice hidden and shown again; another control.
  const struct {
    const char* change;
    std::function<void()> make;
    bool paintsTheFigure;
  } changes[] = {{"marker shown", [&] { b.MarkerA.setVisible(true); }, true},
                 {"marker moved", [&] { b.MarkerA.move(300, 300); }, true},
                 {"ice hidden", [&] { b.Ice.setVisible(false); }, true},
                 {"ice shown", [&] { b.Ice.setVisible(true); }, true},
                 {"another control", [&] { b.Other.setVisible(false); }, false}};
  for (const auto& c : changes) {
    // Taking the changes first empties them, so the next take holds only what this change caused.
    rt.takeScreenChanges();
    c.make();
    EXPECT_EQ(marked(rt.takeScreenChanges(), b.Figure), c.paintsTheFigure) << c.change;
  }
}

}  // namespace
