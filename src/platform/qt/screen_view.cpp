#include "platform/qt/screen_view.h"

#include <algorithm>
#include <cmath>

namespace platform::qt {

namespace {
// Room for the frame and title bar the window manager puts around the window.
constexpr int FrameWidth = 16;
constexpr int FrameHeight = 48;
}  // namespace

ScreenView ScreenView::fit(const QSizeF& window, const QSizeF& model) {
  if (model.isEmpty() || window.isEmpty()) return {};
  ScreenView v;
  v.scale = std::min(window.width() / model.width(), window.height() / model.height());
  // On whole pixels, so that the pictures' pixels fall on the window's.
  v.offset = QPointF(std::round((window.width() - model.width() * v.scale) / 2),
                     std::round((window.height() - model.height() * v.scale) / 2));
  return v;
}

QRect devicePixelsOf(const QRect& window, double ratio) {
  // A hair of slack: a whole edge times the ratio may land a rounding past a device pixel's edge.
  auto down = [ratio](int edge) { return static_cast<int>(std::floor(edge * ratio + 1e-9)); };
  auto up = [ratio](int edge) { return static_cast<int>(std::ceil(edge * ratio - 1e-9)); };
  const int left = down(window.left()), top = down(window.top());
  return QRect(left, top, up(window.left() + window.width()) - left, up(window.top() + window.height()) - top);
}

QRectF deviceClipOf(const QRect& window, double ratio) {
  const QRect device = devicePixelsOf(window, ratio);
  return {device.x() / ratio, device.y() / ratio, device.width() / ratio, device.height() / ratio};
}

QRect windowPixelsOver(const QRectF& area, double ratio) {
  if (area.isEmpty()) return {};
  // Edges at or beyond the device pixels' own: however the window's edges are rounded to the device's,
  // the device pixels at the area's edges stay inside.
  auto before = [ratio](double edge) { return static_cast<int>(std::floor(std::floor(edge * ratio) / ratio)); };
  auto after = [ratio](double edge) { return static_cast<int>(std::ceil(std::ceil(edge * ratio) / ratio)); };
  const int left = before(area.left()), top = before(area.top());
  return QRect(left, top, after(area.right()) - left, after(area.bottom()) - top);
}

QSize openingSize(const QSize& available, const QSizeF& model) {
  if (model.isEmpty()) return {};
  const QSizeF room(std::max(1, available.width() - FrameWidth), std::max(1, available.height() - FrameHeight));
  const double scale = std::min(room.width() / model.width(), room.height() / model.height());
  return {static_cast<int>(std::floor(model.width() * scale)), static_cast<int>(std::floor(model.height() * scale))};
}

}  // namespace platform::qt
