#pragma once
// Paints the model as it stands: the screen with every shown form, or one form on its own.
#include <QPainter>
#include <QRegion>
#include <QSizeF>

#include "forms/form.h"
#include "platform/qt/screen_view.h"

namespace platform::qt {

// Every loaded, visible form at its place on a screen of the given size in logical pixels, backdrop first.
void paintScreen(QPainter& painter, const QSizeF& size);

// Where a control may leave pixels on the screen, in its pixels: its rectangle, a caption running past it, a
// pen's half width and the rounding of pictures drawn to the device's pixels, cut by the containers that
// clip it; a container's takes in everything in it. Empty when the control is not painted.
QRectF paintedArea(const forms::Control& control);

// The part `region` of a window that shows the model's screen through `view`, in the window's pixels: the
// screen scaled, the bars beside it black. What lies outside the region is left as it is.
void paintWindow(QPainter& painter, const QRegion& region, const ScreenView& view);

// One form, with the top-left corner of its client area at the painter's origin.
void paintForm(QPainter& painter, const forms::Form& form);

}  // namespace platform::qt
