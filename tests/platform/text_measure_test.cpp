/*
 * Renders labels sized to their captions and checks that each box ends where its ink ends. It
 * covers a one-line auto-sized label in several fonts, with and without a border, and a
 * word-wrapped label that keeps its width and grows taller. Each test hides Sign's other label and
 * shows the form. It then snapshots at device ratios 1 and 2 and compares the dark-pixel box from
 * inkOf with the label's rectangle scaled by the ratio.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "forms/forms.h"
#include "support/render.h"

namespace {

using namespace forms;

class Sign : public FormOf<Sign> {
 public:
  Sign() : FormOf("Sign") {
    // Sizes are twips at 15 a pixel: the form is 600 x 200 pixels and Wrapped is 130 pixels wide,
    // the width the wrap test expects kept.
    move(0, 0, 600 * 15, 200 * 15);
    setBackColor(colors::White);
    for (Label* l : {&Line, &Wrapped}) {
      l->setBackColor(rgb(255, 255, 200));
      l->setForeColor(colors::Black);
    }
    Line.move(10 * 15, 10 * 15);
    Wrapped.move(10 * 15, 60 * 15, 130 * 15, 15 * 15);
    Wrapped.setWordWrap(true);
  }
  Label Line{this, "Line"};
  Label Wrapped{this, "Wrapped"};
};

// The box around the dark pixels of a region, in device pixels.
struct Ink {
  // right at -1, with left and top beyond any bitmap's size, marks a box with no ink yet; any()
  // stays false until a dark pixel is seen.
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  bool any() const { return right >= 0; }
};
Ink inkOf(const Bitmap& shot) {
  Ink ink;
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) {
      Color c = review::colorAt(shot, x, y);
      // A pixel is ink when its three channels sum to 384 or less; the label fill rgb(255, 255,
      // 200) sums to 710 and is skipped.
      if (redOf(c) + greenOf(c) + blueOf(c) > 384) continue;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
    }
  return ink;
}

// border is the style given to setBorderStyle, also taken as that many pixels off each side of the
// label.
struct Case {
  const char* caption;
  Font font;
  int border;
};

// An auto-sized label is as wide as its text, no wider and not so narrow that its last word falls to a
// second line (which would be cut off): the ink ends right at the label's right edge, on its one line.
TEST(TextMeasure, AutoSizedLabelFitsItsCaptionExactly) {
  Runtime rt;
  review::useRealText();
  const Case cases[] = {
      {"Mise au jeu", Font{}, 0},
      {"Période de prolongation — à vous !", Font{"Arial", 12, true, false, false}, 0},
      {"Lancer frappé", Font{"Times New Roman", 14, false, true, false}, 1},
      {"Tir de pénalité", Font{"Courier New", 10, false, false, false}, 0},
  };
  Sign& f = Sign::get();
  f.show();
  f.Wrapped.setVisible(false);
  for (const Case& c : cases) {
    f.Line.setAutoSize(false);
    f.Line.setFont(c.font);
    f.Line.setBorderStyle(c.border);
    f.Line.setCaption(c.caption);
    f.Line.setAutoSize(true);
    for (double ratio : {1.0, 2.0}) {
      RectF r = f.Line.rectInForm();
      Bitmap shot = review::snapshot(f, "autosize", ratio);
      Ink ink = inkOf(shot);
      ASSERT_TRUE(ink.any()) << c.caption;
      // This is the right edge inside the border, in device pixels. A label at x 10, 120 wide with
      // border 1, at ratio 2 gives (10 + 120 - 2) * 2 = 256, so the ink's last column must fall in
      // [250, 258).
      const double right = (r.x + r.width - c.border * 2) * ratio;
      EXPECT_GE(ink.right, right - 3 * ratio) << c.caption << " at ratio " << ratio << ": label wider than its text";
      EXPECT_LT(ink.right, right + ratio) << c.caption << " at ratio " << ratio;
      EXPECT_LT(ink.bottom, (r.y + r.height) * ratio) << c.caption << " at ratio " << ratio << ": text taller than the label";
      EXPECT_GT(ink.bottom, (r.y + r.height / 2) * ratio) << c.caption << " at ratio " << ratio;
    }
  }
}

TEST(TextMeasure, WordWrappedLabelGrowsToItsLastLine) {
  Runtime rt;
  review::useRealText();
  Sign& f = Sign::get();
  f.show();
  f.Line.setVisible(false);
  f.Wrapped.setAutoSize(true);
  f.Wrapped.setCaption("Le gardien arrête la rondelle et la passe à son défenseur, qui dégage.");
  RectF r = f.Wrapped.rectInForm();
  EXPECT_NEAR(r.width, 130, 1e-9) << "a word-wrapped label keeps its width";
  const double line = rt.textMeasurer().measure(f.Wrapped.font(), "Lg", 0).height;
  EXPECT_GE(r.height, 3 * line - 1e-6) << "several lines";
  for (double ratio : {1.0, 2.0}) {
    Ink ink = inkOf(review::snapshot(f, "autosize-wrapped", ratio));
    ASSERT_TRUE(ink.any());
    EXPECT_LT(ink.bottom, (r.y + r.height) * ratio) << "ratio " << ratio;
    // The ink must end inside the label's last line band; a label one line taller than its text
    // would leave the ink above it.
    EXPECT_GT(ink.bottom, (r.y + r.height - line) * ratio) << "ratio " << ratio << ": the label is taller than its text";
    EXPECT_LT(ink.right, (r.x + r.width) * ratio);
  }
}

}  // namespace
