#pragma once
// Paints the model as it stands: the screen with every shown form, or one form on its own.
#include <QPainter>
#include <QRegion>
#include <QSizeF>
#include <vector>

#include "forms/form.h"
#include "platform/qt/screen_view.h"

namespace platform::qt {

// Every loaded, visible form at its place on a screen of the given size in logical pixels, backdrop first.
// Without `writes`, no control writes its caption or text: the ground the words stand on.
void paintScreen(QPainter& painter, const QSizeF& size, bool writes = true);

// Where a control may leave pixels on the screen, in its pixels: its rectangle, a caption running past it, a
// pen's half width and the rounding of pictures drawn to the device's pixels, cut by the containers that
// clip it; a container's takes in everything in it. Empty when the control is not painted.
QRectF paintedArea(const forms::Control& control);

// Where a control's caption writes as it is painted, in pixels of its form's client area: a box a paragraph
// (blank ones left out), laid out, wrapped and aligned as the painter lays it, whether or not it stays
// inside the control. Empty when the control writes nothing.
std::vector<QRectF> captionBoxes(const forms::Control& control);

// The part `region` of a window that shows the model's screen through `view`, in the window's pixels: the
// screen scaled, the bars beside it black. What lies outside the region is left as it is.
void paintWindow(QPainter& painter, const QRegion& region, const ScreenView& view);

// One form, with the top-left corner of its client area at the painter's origin.
void paintForm(QPainter& painter, const forms::Form& form, bool writes = true);

}  // namespace platform::qt
