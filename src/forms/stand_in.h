#pragma once
// A picture that stands in for an image's own: a figure draws a thing of its own exactly while the form
// does not show that thing elsewhere. Its owner answers which picture, now; the runtime paints the image
// again whenever a control the answer reads changes, or a container of one of them.
#include <functional>
#include <vector>

#include "forms/controls.h"

namespace forms {

// What to paint now in place of the image's own picture; an empty picture keeps the image's own.
using StandIn = std::function<Picture(const Picture&)>;

// `reads`: the controls the answer hangs on. Whatever else it reads, its owner marks the image changed
// when that changes.
void setStandIn(const Image& image, StandIn standIn, std::vector<const Control*> reads);

// The picture the image paints now.
Picture painted(const Image& image);

// The images whose painting hangs on `c`: on it, or on a control inside it.
std::vector<const Control*> paintedWith(const Control& c);

// Forgets what the control stood in for or stood by (it is going away).
void forgetStandIns(const Control& c);

}  // namespace forms
