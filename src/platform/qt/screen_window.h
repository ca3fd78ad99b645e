#pragma once
// The one top-level window that stands for the screen: every shown form is painted inside it at its
// place, and the mouse and keyboard reach the model through it. The model's screen keeps its size
// whatever the window's: the window shows it scaled to fit (see ScreenView).
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "forms/types.h"
#include "platform/qt/changed_area.h"
#include "platform/qt/screen_view.h"

namespace platform::qt {

class ControlGestures;
class TextEditing;

class ScreenWindow final : public QWidget {
 public:
  ScreenWindow();
  ~ScreenWindow() override;

  // After events and ticks: asks for a repaint of what changed in the model since the last frame (and only
  // then), and brings the editor and the pointer's shape up to date.
  void syncWithModel();
  void afterNextPaint(std::function<void()> f);

  // Where the model's screen is drawn in the window as it is now sized.
  ScreenView view() const;

  TextEditing& editing() { return *editing_; }
  int repaintRequests() const { return repaintRequests_; }
  int framesPainted() const { return framesPainted_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void updateCursor();
  // The part of the window to paint again for the model's changes since the last call; empty when none.
  QRegion takeChanged();
  QPointF modelPoint(const QPointF& window) const { return view().toModel(window); }
  std::unique_ptr<TextEditing> editing_;
  std::unique_ptr<ControlGestures> gestures_;
  ChangedArea changed_;
  std::uint64_t seenChanges_ = 0;
  int repaintRequests_ = 0;
  int framesPainted_ = 0;
  bool pointerInside_ = false;
  QPointF pointer_;  // in the window's pixels
  struct CursorInputs {
    std::uint64_t changes;
    QPointF pointer;
    QSize size;
    forms::MousePointer screenPointer;
    bool operator==(const CursorInputs&) const = default;
  };
  std::optional<CursorInputs> cursorInputs_;  // what the pointer's shape was last chosen from
  std::vector<std::function<void()>> afterPaint_;
};

}  // namespace platform::qt
