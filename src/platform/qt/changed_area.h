#pragma once
// The part of the model's screen to paint again after the model changed: where each control that changed
// was painted at the last frame, and where it is painted now. A board at rest with one card blinking
// paints that card again, not the whole board.
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <unordered_map>
#include <vector>

#include "forms/form.h"
#include "forms/runtime.h"
#include "platform/qt/screen_view.h"

namespace platform::qt {

class ChangedArea {
 public:
  // Takes the model's changes since the last call: the parts of the screen `screen` to paint again, in its
  // pixels; none when nothing that shows changed; the whole screen when no finer answer is known (a form
  // shown, hidden or brought to the front, a veil coming or going, the focus moving).
  std::vector<QRectF> take(const QRectF& screen);
  // The same in a window of the size `window` that shows the model's screen through `view`, in its pixels,
  // on a desktop of `ratio` device pixels to the window's pixel: each part grown to whole window pixels
  // that take in every device pixel it covers, even in part.
  QRegion take(const ScreenView& view, const QRect& window, double ratio = 1);

 private:
  bool mayMoveVeils(const forms::Runtime::ScreenChanges& changes) const;
  void recordAll();
  void record(const forms::Control& control);  // with everything in it
  std::unordered_map<const forms::Control*, QRectF> painted_;  // every control of the painted forms
  std::vector<forms::Form*> forms_;                            // painted at the last frame, back to front
  std::vector<const forms::Control*> veils_;                   // the panels and forms that dimmed the screen
  bool known_ = false;
};

}  // namespace platform::qt
