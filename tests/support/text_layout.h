#pragma once
// Every picture a test draws for review is also read for its texts: no two shown texts run into each other
// and none runs out of the form, the frame or the box that clips it, or off the screen. A text counts when
// the painter writes it (blank captions do not) and it is in sight: not cut away whole by what clips it,
// nor covered whole by a box or frame painted over it. Its box is measured as the painter lays it out.
#include <cstddef>
#include <string>
#include <vector>

#include "forms/forms.h"

namespace layout {

struct ShownText {
  const forms::Control* control;
  std::vector<forms::RectF> words;  // where its caption writes, form pixels (see paintedCaption)
  forms::RectF room;                // what clips it: its containers' client areas within the form
  std::size_t order;                // its place in the painting, among texts and what covers them
};

// The shown texts of a form, in the order they are painted.
std::vector<ShownText> shownTexts(const forms::Form& form);

// What reads badly on a form: each a line naming the controls, their boxes and what goes wrong. Overlaps
// the game's own places make on purpose are left out (see the list in text_layout.cpp).
std::vector<std::string> textFaults(const forms::Form& form);

// Adds a test failure naming the review picture `state` for each fault of the form, or of every shown
// form of the screen.
void expectTextsRead(const forms::Form& form, const std::string& state);
void expectScreenTextsRead(const std::string& state);

}  // namespace layout
