#include "platform/qt/screen_window.h"

#include <QCloseEvent>
#include <QHelpEvent>
#include <QIcon>
#include <QPixmap>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QToolTip>

#include "art/app_icon.h"
#include "forms/runtime.h"
#include "platform/qt/control_geometry.h"
#include "platform/qt/input.h"
#include "platform/qt/painter.h"
#include "platform/qt/text_editing.h"

namespace platform::qt {

using forms::runtime;

namespace {
QSizeF modelScreenSize() {
  if (!forms::hasRuntime()) return {};
  const forms::ScreenInfo& screen = runtime().screen();
  return {screen.widthPx(), screen.heightPx()};
}

// The game's own icon for the task bar and the window switcher, drawn once at the sizes they ask for most.
const QIcon& gameIcon() {
  static const QIcon icon = [] {
    QIcon drawn;
    for (int size : {16, 24, 32, 48, 64, 128}) drawn.addPixmap(QPixmap::fromImage(art::appIcon(size)));
    return drawn;
  }();
  return icon;
}
}  // namespace

ScreenWindow::ScreenWindow()
    : editing_(std::make_unique<TextEditing>(this, [this] { syncWithModel(); })),
      gestures_(std::make_unique<ControlGestures>(*editing_)) {
  setWindowTitle("Rondelix");
  setWindowIcon(gameIcon());
  // Every pixel is painted each frame, forms over a black screen.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  if (forms::hasRuntime()) {
    const QSizeF model = modelScreenSize();
    setMinimumSize(static_cast<int>(model.width() / 4), static_cast<int>(model.height() / 4));
    const QScreen* desktop = screen();
    resize(desktop ? openingSize(desktop->availableGeometry().size(), model) : model.toSize());
    seenChanges_ = runtime().changes();
  }
}

ScreenView ScreenWindow::view() const { return ScreenView::fit(QSizeF(size()), modelScreenSize()); }

ScreenWindow::~ScreenWindow() = default;

void ScreenWindow::afterNextPaint(std::function<void()> f) {
  afterPaint_.push_back(std::move(f));
  update();
}

void ScreenWindow::syncWithModel() {
  if (!forms::hasRuntime()) return;
  editing_->setView(view());
  editing_->sync();
  if (const QRegion changed = takeChanged(); !changed.isEmpty()) {
    ++repaintRequests_;
    update(changed);
  }
  updateCursor();
}

QRegion ScreenWindow::takeChanged() {
  const std::uint64_t changes = runtime().changes();
  if (changes == seenChanges_) return {};
  seenChanges_ = changes;
  return changed_.take(view(), rect(), devicePixelRatioF());
}

void ScreenWindow::paintEvent(QPaintEvent* event) {
  {
    QPainter painter(this);
    const QRegion region = event->region();
    if (forms::hasRuntime()) {
      // What changed since the last request is known where it was only until this frame paints it anew:
      // what this frame leaves out goes to the next one.
      if (const QRegion later = takeChanged() - region; !later.isEmpty()) update(later);
    }
    paintWindow(painter, region, view());
  }
  ++framesPainted_;
  std::vector<std::function<void()>> callbacks;
  callbacks.swap(afterPaint_);
  for (auto& f : callbacks) f();
}

void ScreenWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The model's screen stays as it is: only the view of it changes, and the editor follows.
  syncWithModel();
  update();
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
    const QPointF at = modelPoint(pointer_);
    runtime().pointerMove(at.x(), at.y(), modelButtons(event->buttons()), modelShift(event->modifiers()));
    gestures_->move(at.x(), at.y());
  }
  syncWithModel();
}

void ScreenWindow::mousePressEvent(QMouseEvent* event) {
  const int button = modelButton(event->button());
  if (!button || !forms::hasRuntime()) return;
  pointer_ = event->position();
  pointerInside_ = true;
  const QPointF at = modelPoint(pointer_);
  const double x = at.x(), y = at.y();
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
    const QPointF at = modelPoint(pointer_);
    runtime().pointerRelease(button, at.x(), at.y(), modelShift(event->modifiers()));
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
    const QPointF at = modelPoint(pointer_);
    runtime().pointerDoubleClick(button, at.x(), at.y(), modelShift(event->modifiers()));
  }
  syncWithModel();
}

void ScreenWindow::keyPressEvent(QKeyEvent* event) {
  // F11 belongs to the window, whatever form is shown: the keys an editor of the model leaves come here too.
  if (event->key() == Qt::Key_F11 && !(event->modifiers() & ~Qt::KeypadModifier)) {
    event->accept();
    if (!event->isAutoRepeat()) setWindowState(windowState() ^ Qt::WindowFullScreen);
    return;
  }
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
  const QPointF at = modelPoint(QPointF(help->pos()));
  forms::Runtime::Hit hit = runtime().hitTest(at.x(), at.y());
  if (hit.control && !hit.swallowed && !hit.control->toolTipText().empty()) {
    QToolTip::showText(help->globalPos(), QString::fromStdString(hit.control->toolTipText()), this,
                       view().toWindow(screenRectOf(*hit.control)).toAlignedRect());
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
  // The pointer's shape follows from the model, the place of the pointer and the view: a frame that changed
  // none of them keeps it without asking every control again.
  const CursorInputs inputs{runtime().changes(), pointer_, size(), runtime().screen().mousePointer};
  if (cursorInputs_ == inputs) return;
  cursorInputs_ = inputs;
  const QPointF at = modelPoint(pointer_);
  QCursor wanted = cursorAt(at.x(), at.y());
  QCursor current = cursor();
  if (wanted.shape() != current.shape() ||
      (wanted.shape() == Qt::BitmapCursor && wanted.pixmap().cacheKey() != current.pixmap().cacheKey()))
    setCursor(wanted);
}

}  // namespace platform::qt
