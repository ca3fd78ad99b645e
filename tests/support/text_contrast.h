#pragma once
// The shown texts of a review picture are read for how they stand out from what stands behind them: the
// ink of each caption, as painted, against the ground around its letters, as painted with no words on it
// (a picture behind a word counts), by the accessibility rules' ratios (see contrast.h): 4.5:1 for small
// words, 3:1 for large ones (18 pt, or 14 pt bold, at the picture's scale).
#include <string>
#include <vector>

#include "forms/forms.h"

namespace layout {

// How a caption reads: its ink's ratio against the mean light of its ground, and what it wants.
struct InkReading {
  const forms::Control* control;
  forms::RectF box;   // its words, form pixels
  double ratio;
  double wanted;
};

// The readings of a form's shown texts. `shown` and `ground` are the same picture with and without its
// words, the form's client area at (`atX`, `atY`) in them.
std::vector<InkReading> inkReadings(const forms::Form& form, const forms::Bitmap& shown, const forms::Bitmap& ground,
                                    double atX = 0, double atY = 0);

// The captions that read short of what they want, each a line naming it, its box and its ratio; those the
// game lets stand so are left out (see the list in text_contrast.cpp).
std::vector<std::string> contrastFaults(const forms::Form& form, const forms::Bitmap& shown,
                                        const forms::Bitmap& ground, double atX = 0, double atY = 0);

}  // namespace layout
