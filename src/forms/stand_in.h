#pragma once
// A picture that stands in for an image's own while other controls hide: a figure draws a thing of its own
// exactly while the form does not show that thing elsewhere. The runtime paints the image again whenever
// one of those controls changes.
#include <functional>
#include <vector>

#include "forms/controls.h"

namespace forms {

// What to paint for the image's picture while the controls hide; an empty picture keeps the image's own.
using StandIn = std::function<Picture(const Picture&)>;

void setStandIn(const Image& image, StandIn standIn, std::vector<const Control*> whileHidden);

// The picture the image paints now.
Picture painted(const Image& image);

// The images whose painting hangs on `c`.
std::vector<const Control*> paintedWith(const Control& c);

// Forgets what the control stood in for or stood by (it is going away).
void forgetStandIns(const Control& c);

}  // namespace forms
