#pragma once
// A person's hand on the mouse: it presses only what a person could press, a shown, enabled control with
// a handler for the press that lies on top at the point pressed, and it presses through the screen's
// pointer events, so that the forms layer's own hit testing decides which control gets them.
#include <optional>
#include <vector>

#include "forms/forms.h"

namespace harness {

struct ScreenPoint {
  double x = 0, y = 0;  // pixels
};

enum class Gesture { Click, DoubleClick, RightPress, MoveOver };

// The controls of the shown forms, front form first, that are shown and enabled and handle a click, a
// double-click, a press or a move; on top or not.
std::vector<forms::Control*> PressableControls(const forms::Runtime& rt);

// A point of the control at which it is on top and takes the mouse (its centre when it can, else the first
// of a grid of points over it); none when it is covered everywhere or a disabled container takes the press.
std::optional<ScreenPoint> PointOnTop(const forms::Runtime& rt, const forms::Control& c);

// The gesture at the point, as the screen driver delivers it: a move there first, then the press and the
// release (twice for a double-click, the second press as the double-click).
void Perform(forms::Runtime& rt, Gesture gesture, ScreenPoint at);

// A click where the control is on top, as a person gives it; the test fails, and nothing is pressed, when no
// point of it takes the press.
void Click(forms::Runtime& rt, const forms::Control& c);

}  // namespace harness
