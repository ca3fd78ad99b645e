#pragma once
// Every picture a test draws for review is also read for its texts: no two shown texts run into each other
// and none runs out of the form, the frame or the box that clips it, out of its own label (which cuts its
// caption at its edges), or off the screen. A text counts when the painter writes it (blank captions do not)
// and it is in sight: not cut away whole by what clips it, nor covered whole by a box or frame painted over
// it. Its box is measured as the painter lays it out.
#include <cstddef>
#include <string>
#include <vector>

#include "forms/forms.h"

namespace layout {

struct ShownText {
  const forms::Control* control;
  std::vector<forms::RectF> words;  // where its caption writes, form pixels (see paintedCaption)
  forms::RectF room;                // what clips it: its containers' client areas within the form
  forms::RectF own;                 // where its own label cuts its caption (empty for other controls)
  std::size_t order;                // its place in the painting, among texts and what covers them
  bool veiled;                      // behind a panel that asks first: dimmed with the board on purpose
};

// The smallest box that holds both (the other when one is empty).
forms::RectF unite(const forms::RectF& a, const forms::RectF& b);

// Whether a control is the one a list of the check names by its path: the control itself, or any member
// of an array named without its index.
bool matches(const char* pattern, const forms::Control& c);

// The shown texts of a form, in the order they are painted.
std::vector<ShownText> shownTexts(const forms::Form& form);

// What reads badly on a form: each a line naming the controls, their boxes and what goes wrong. Overlaps
// the game's own places make on purpose are left out (see the list in text_layout.cpp).
std::vector<std::string> textFaults(const forms::Form& form);

// Adds a test failure naming the review picture `state` for each fault of the form, or of every shown
// form of the screen: of its layout, and of its words' contrast on `shown`, the picture drawn at its own
// size (see text_contrast.h).
void expectTextsRead(const forms::Form& form, const std::string& state, const forms::Bitmap& shown);
void expectScreenTextsRead(const std::string& state, const forms::Bitmap& shown);

}  // namespace layout
