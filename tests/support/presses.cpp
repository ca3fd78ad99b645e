/*
 * Finds controls a person could press and presses them through the runtime's pointer events, so
 * the runtime's hit testing picks the receiver. PressableControls walks the forms front to back
 * and recurses into containers; PointOnTop asks the runtime for a point where the control is on
 * top; Perform sends the event sequence; Click joins the last two.
 */
#include "support/presses.h"

#include <gtest/gtest.h>

namespace harness {

namespace {

bool HandlesAPress(const forms::Control& c) {
  // A control with any of the four handlers counts, whichever gesture a test means to use.
  return c.onClick || c.onDblClick || c.onMouseDown || c.onMouseMove;
}

void Collect(const forms::Container& container, std::vector<forms::Control*>& out) {
  for (forms::Control* c : container.children()) {
    // A hidden or disabled container is skipped along with all its children, since the recursion
    // below is never reached.
    if (!c->visible() || !c->enabled()) continue;
    if (HandlesAPress(*c)) out.push_back(c);
    // A container comes before its own children in the list.
    if (const auto* inner = dynamic_cast<const forms::Container*>(c)) Collect(*inner, out);
  }
}

}  // namespace

std::vector<forms::Control*> PressableControls(const forms::Runtime& rt) {
  std::vector<forms::Control*> out;
  const std::vector<forms::Form*> order = rt.paintOrder();
  // Walking the paint order backwards puts the front form first; disabled forms are skipped whole.
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if ((*it)->enabled()) Collect(**it, out);
  return out;
}

std::optional<ScreenPoint> PointOnTop(const forms::Runtime& rt, const forms::Control& c) {
  const std::optional<forms::PointF> p = rt.pointOnTop(c);
  if (!p) return std::nullopt;
  return ScreenPoint{p->x, p->y};
}

void Perform(forms::Runtime& rt, Gesture gesture, ScreenPoint at) {
  // The move always comes first, so move handlers and hit testing see the pointer there before any
  // press.
  rt.pointerMove(at.x, at.y);
  switch (gesture) {
    case Gesture::MoveOver: return;
    case Gesture::Click:
      rt.pointerPress(forms::LeftButton, at.x, at.y);
      rt.pointerRelease(forms::LeftButton, at.x, at.y);
      return;
    case Gesture::DoubleClick:
      rt.pointerPress(forms::LeftButton, at.x, at.y);
      rt.pointerRelease(forms::LeftButton, at.x, at.y);
      // A double-click arrives as press, release, double-click, release, the second press being
      // the double-click event.
      rt.pointerDoubleClick(forms::LeftButton, at.x, at.y);
      rt.pointerRelease(forms::LeftButton, at.x, at.y);
      return;
    case Gesture::RightPress:
      rt.pointerPress(forms::RightButton, at.x, at.y);
      rt.pointerRelease(forms::RightButton, at.x, at.y);
      return;
  }
}

void Click(forms::Runtime& rt, const forms::Control& c) {
  const std::optional<ScreenPoint> at = PointOnTop(rt, c);
  if (!at) {
    // No events are sent when the control has no point on top.
    ADD_FAILURE() << c.path() << " cannot be pressed";
    return;
  }
  Perform(rt, Gesture::Click, *at);
}

}  // namespace harness
