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

QSize openingSize(const QSize& available, const QSizeF& model) {
  if (model.isEmpty()) return {};
  const QSizeF room(std::max(1, available.width() - FrameWidth), std::max(1, available.height() - FrameHeight));
  const double scale = std::min(room.width() / model.width(), room.height() / model.height());
  return {static_cast<int>(std::floor(model.width() * scale)), static_cast<int>(std::floor(model.height() * scale))};
}

}  // namespace platform::qt
