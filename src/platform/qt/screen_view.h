#pragma once
// How the model's screen sits in the window: scaled alike both ways to the largest size that fits, centred,
// with black bars on the sides that are left over. Painting goes through it one way and the pointer the
// other, so that a click lands on what is drawn under it at any window size.
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>

namespace platform::qt {

struct ScreenView {
  double scale = 1;  // window pixels to each pixel of the model's screen
  QPointF offset;    // where the model's screen starts in the window

  // The view of a model screen of `model` pixels in a window of `window` pixels.
  static ScreenView fit(const QSizeF& window, const QSizeF& model);

  QPointF toModel(const QPointF& window) const { return (window - offset) / scale; }
  QPointF toWindow(const QPointF& model) const { return model * scale + offset; }
  QRectF toWindow(const QRectF& model) const {
    return {toWindow(model.topLeft()), model.size() * scale};
  }
};

// The device pixels a rectangle of the window covers, even in part, on a desktop of `ratio` device pixels
// to the window's pixel (1.1 on a desktop scaled 110 %).
QRect devicePixelsOf(const QRect& window, double ratio);
// The same as a clip in the window's pixels: its edges on the device pixels' own, so that no clip cut from
// it, however it is mapped and rounded, takes in a device pixel more or less.
QRectF deviceClipOf(const QRect& window, double ratio);
// A rectangle of whole window pixels that takes in every device pixel `area`, in the window's pixels,
// covers even in part, whichever way the window's edges are rounded to the device's.
QRect windowPixelsOver(const QRectF& area, double ratio);

// The window's first size: the model's screen scaled to the largest size that fits the desktop's free area
// with room left for the window's frame, keeping its shape.
QSize openingSize(const QSize& available, const QSizeF& model);

}  // namespace platform::qt
