#include "platform/qt/screen_window.h"

#include <QCloseEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "forms/runtime.h"
#include "platform/qt/control_geometry.h"
#include "platform/qt/input.h"
#include "platform/qt/painter.h"
#include "platform/qt/text_editing.h"

namespace platform::qt {

using forms::runtime;

ScreenWindow::ScreenWindow()
    : editing_(std::make_unique<TextEditing>(this, [this] { syncWithModel(); })),
      gestures_(std::make_unique<ControlGestures>(*editing_)) {
  setWindowTitle("Rondelix");
  // Every pixel is painted each frame, forms over a black screen.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  if (forms::hasRuntime()) {
    const forms::ScreenInfo& screen = runtime().screen();
    resize(static_cast<int>(screen.widthPx()), static_cast<int>(screen.heightPx()));
    paintedChanges_ = requestedChanges_ = runtime().changes();
  }
}

ScreenWindow::~ScreenWindow() = default;

void ScreenWindow::afterNextPaint(std::function<void()> f) {
  afterPaint_.push_back(std::move(f));
  update();
}

void ScreenWindow::syncWithModel() {
  if (!forms::hasRuntime()) return;
  editing_->sync();
  const std::uint64_t changes = runtime().changes();
  if (changes != paintedChanges_ && changes != requestedChanges_) {
    requestedChanges_ = changes;
    ++repaintRequests_;
    update();
  }
  updateCursor();
}

void ScreenWindow::paintEvent(QPaintEvent*) {
  {
    QPainter painter(this);
    if (forms::hasRuntime()) paintedChanges_ = runtime().changes();
    paintScreen(painter, QSizeF(size()));
  }
  ++framesPainted_;
  std::vector<std::function<void()>> callbacks;
  callbacks.swap(afterPaint_);
  for (auto& f : callbacks) f();
}

void ScreenWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!forms::hasRuntime()) return;
  forms::ScreenInfo& screen = runtime().screen();
  screen.width = width() * forms::TwipsPerPixel;
  screen.height = height() * forms::TwipsPerPixel;
  runtime().markDirty();
}

void ScreenWindow::closeEvent(QCloseEvent* event) {
  // The program decides: its start-up form may refuse, and the event loop ends with the program.
  event->ignore();
  if (forms::hasRuntime() && !runtime().ended()) runtime().requestClose();
  syncWithModel();
}

void ScreenWindow::mouseMoveEvent(QMouseEvent* event) {
  pointer_ = event->position();
  pointerInside_ = true;
  if (forms::hasRuntime()) {
    forms::EventScope scope;
    runtime().pointerMove(pointer_.x(), pointer_.y(), modelButtons(event->buttons()), modelShift(event->modifiers()));
    gestures_->move(pointer_.x(), pointer_.y());
  }
  syncWithModel();
}

void ScreenWindow::mousePressEvent(QMouseEvent* event) {
  const int button = modelButton(event->button());
  if (!button || !forms::hasRuntime()) return;
  pointer_ = event->position();
  pointerInside_ = true;
  const double x = pointer_.x(), y = pointer_.y();
  forms::Runtime::Hit hit;
  {
    forms::EventScope scope;
    hit = runtime().hitTest(x, y);
    runtime().pointerPress(button, x, y, modelShift(event->modifiers()));
    if (button == forms::LeftButton) gestures_->press(hit, x, y);
  }
  syncWithModel();
  if (editing_->editor() && hit.control && runtime().focused() == hit.control) editing_->placeCaret(x, y);
}

void ScreenWindow::mouseReleaseEvent(QMouseEvent* event) {
  const int button = modelButton(event->button());
  if (!button || !forms::hasRuntime()) return;
  pointer_ = event->position();
  {
    forms::EventScope scope;
    runtime().pointerRelease(button, pointer_.x(), pointer_.y(), modelShift(event->modifiers()));
    gestures_->release();
  }
  syncWithModel();
}

void ScreenWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  const int button = modelButton(event->button());
  if (!button || !forms::hasRuntime()) return;
  pointer_ = event->position();
  {
    forms::EventScope scope;
    runtime().pointerDoubleClick(button, pointer_.x(), pointer_.y(), modelShift(event->modifiers()));
  }
  syncWithModel();
}

void ScreenWindow::keyPressEvent(QKeyEvent* event) {
  if (forms::hasRuntime() && pressKey(event->key(), event->modifiers(), *editing_)) {
    event->accept();
    syncWithModel();
    return;
  }
  QWidget::keyPressEvent(event);
}

bool ScreenWindow::event(QEvent* event) {
  if (event->type() == QEvent::Leave) pointerInside_ = false;
  if (event->type() != QEvent::ToolTip || !forms::hasRuntime()) return QWidget::event(event);
  auto* help = static_cast<QHelpEvent*>(event);
  forms::Runtime::Hit hit = runtime().hitTest(help->pos().x(), help->pos().y());
  if (hit.control && !hit.swallowed && !hit.control->toolTipText().empty()) {
    QToolTip::showText(help->globalPos(), QString::fromStdString(hit.control->toolTipText()), this,
                       screenRectOf(*hit.control).toAlignedRect());
  } else {
    QToolTip::hideText();
    event->ignore();
  }
  return true;
}

bool ScreenWindow::focusNextPrevChild(bool next) {
  // Tab and Backtab move the model's focus, from the screen or from an editor alike.
  if (forms::hasRuntime()) moveFocus(next);
  syncWithModel();
  return true;
}

void ScreenWindow::updateCursor() {
  if (!pointerInside_) return;
  QCursor wanted = cursorAt(pointer_.x(), pointer_.y());
  QCursor current = cursor();
  if (wanted.shape() != current.shape() ||
      (wanted.shape() == Qt::BitmapCursor && wanted.pixmap().cacheKey() != current.pixmap().cacheKey()))
    setCursor(wanted);
}

}  // namespace platform::qt
