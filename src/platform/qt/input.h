#pragma once
// What the mouse and keyboard do beyond the runtime's own dispatch: the numbers of buttons and shift keys,
// the pointer's shape, the focus order, and the native gestures of lists, scroll bars and drop-downs.
#include <QCursor>
#include <QPointF>
#include <optional>

#include "forms/input.h"
#include "forms/runtime.h"

namespace platform::qt {

class TextEditing;

int modelButton(Qt::MouseButton button);     // 1 left, 2 right, 4 middle, 0 for the others
int modelButtons(Qt::MouseButtons buttons);
int modelShift(Qt::KeyboardModifiers modifiers);  // 1 shift, 2 ctrl, 4 alt

// The pointer over the given screen point: the screen's pointer when set, else the control's, else the
// pointer of the windowless control's containers, else the control's own default.
QCursor cursorAt(double x, double y);

// Moves the focus to the next (or previous) focusable control of the active form, in the form's order.
bool moveFocus(bool forward);

// Keys that act on the focused control (buttons, check boxes, lists, scroll bars); true when one did.
bool pressKey(int key, Qt::KeyboardModifiers modifiers, TextEditing& editing);

// The toolkit's own mouse gestures on windowed controls: picking a list row, stepping or dragging a scroll
// bar, opening a drop-down. They follow the runtime's dispatch of the same press.
class ControlGestures {
 public:
  explicit ControlGestures(TextEditing& editing) : editing_(editing) {}
  void press(const forms::Runtime::Hit& hit, double x, double y);
  void move(double x, double y);
  void release();

 private:
  struct ThumbDrag {
    forms::ScrollBar* bar;
    double grab;  // where the thumb was taken, from its leading edge
  };
  void pressScrollBar(forms::ScrollBar& bar, double x, double y);
  TextEditing& editing_;
  std::optional<ThumbDrag> drag_;
};

}  // namespace platform::qt
