/*
 * Turns Qt mouse and keyboard input into the forms model. It maps buttons and modifiers to the
 * model's bit values, picks the pointer shape for a screen point, cycles the focus, and acts on
 * keys for the focused control. ControlGestures does the native mouse work on lists, scroll bars
 * and combo boxes after the runtime has dispatched a press. Its drag_ links the calls: press sets
 * it when a scroll bar's thumb is taken, move reads it, and release or the next press clears it.
 * Hit tests go through control_geometry, so they match what is painted, and model changes run
 * inside an EventScope.
 */
#include "platform/qt/input.h"

#include <QPixmap>
#include <QStyle>
#include <algorithm>

#include "forms/controls.h"
#include "forms/form.h"
#include "platform/qt/control_geometry.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/text_editing.h"

namespace platform::qt {

using namespace forms;

int modelButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return LeftButton;
    case Qt::RightButton: return RightButton;
    case Qt::MiddleButton: return MiddleButton;
    // Buttons other than these three map to 0, so callers can ignore them.
    default: return 0;
  }
}

int modelButtons(Qt::MouseButtons buttons) {
  int bits = 0;
  if (buttons & Qt::LeftButton) bits |= LeftButton;
  if (buttons & Qt::RightButton) bits |= RightButton;
  // Any other buttons held at the same time are dropped from the bits.
  if (buttons & Qt::MiddleButton) bits |= MiddleButton;
  return bits;
}

int modelShift(Qt::KeyboardModifiers modifiers) {
  int bits = 0;
  if (modifiers & Qt::ShiftModifier) bits |= 1;
  if (modifiers & Qt::ControlModifier) bits |= 2;
  if (modifiers & Qt::AltModifier) bits |= 4;
  // Modifiers other than shift, control and alt are left out.
  return bits;
}

namespace {

Qt::CursorShape shapeOf(MousePointer pointer) {
  switch (pointer) {
    case MousePointer::Cross: return Qt::CrossCursor;
    case MousePointer::IBeam: return Qt::IBeamCursor;
    case MousePointer::SizeAll: return Qt::SizeAllCursor;
    case MousePointer::SizeNESW: return Qt::SizeBDiagCursor;
    case MousePointer::SizeNS: return Qt::SizeVerCursor;
    case MousePointer::SizeNWSE: return Qt::SizeFDiagCursor;
    case MousePointer::SizeWE: return Qt::SizeHorCursor;
    case MousePointer::UpArrow: return Qt::UpArrowCursor;
    case MousePointer::Hourglass: return Qt::WaitCursor;
    case MousePointer::NoDrop: return Qt::ForbiddenCursor;
    case MousePointer::ArrowHourglass: return Qt::BusyCursor;
    case MousePointer::ArrowQuestion: return Qt::WhatsThisCursor;
    case MousePointer::Hand: return Qt::PointingHandCursor;
    // Default and Custom fall back to the arrow here. cursorAt handles Custom itself, through the
    // control's icon.
    default: return Qt::ArrowCursor;
  }
}

QCursor customCursor(const Picture& icon) {
  // The last one is kept: the same icon gives the same cursor, which the screen need not set again.
  static std::weak_ptr<const PictureData> lastIcon;
  static QCursor last;
  // A null icon never matches the cache, so it always goes on to imageOf.
  if (icon && lastIcon.lock() == icon) return last;
  QImage image = imageOf(icon);
  // An icon that yields no image gives the arrow and leaves the cached cursor as it was.
  if (image.isNull()) return QCursor(Qt::ArrowCursor);
  // An icon's hot spot is its centre.
  last = QCursor(QPixmap::fromImage(image), image.width() / 2, image.height() / 2);
  lastIcon = icon;
  return last;
}

}  // namespace

QCursor cursorAt(double x, double y) {
  Runtime& rt = runtime();
  MousePointer screen = rt.screen().mousePointer;
  // A pointer set on the screen overrides every control's pointer.
  if (screen != MousePointer::Default) return QCursor(shapeOf(screen));
  Runtime::Hit hit = rt.hitTest(x, y);
  const Control* owner = hit.control;
  // A windowless control without a pointer of its own shows its container's; a windowed one its own default.
  while (owner && owner->mousePointer() == MousePointer::Default && !owner->windowed() && owner->container())
    owner = owner->container();
  // If the walk ends on a windowed control or at the top container, that control's own pointer is
  // used. A Custom pointer takes its shape from the mouse icon.
  if (owner && owner->mousePointer() == MousePointer::Custom) return customCursor(owner->mouseIcon());
  if (owner && owner->mousePointer() != MousePointer::Default) return QCursor(shapeOf(owner->mousePointer()));
  // A swallowed hit gets no text cursor, even over a text box.
  if (hit.control && !hit.swallowed) {
    if (hit.control->kind() == ControlKind::TextBox) return QCursor(Qt::IBeamCursor);
    if (auto* combo = dynamic_cast<const ComboBox*>(hit.control); combo && combo->style() == 0) {
      // Both rectangles are in screen pixels, like x and y. The I-beam shows only over an editable
      // combo's edit field, not over its arrow.
      QRectF field = comboTextRect(*combo, screenRectOf(*combo));
      if (field.contains(x, y)) return QCursor(Qt::IBeamCursor);
    }
  }
  return QCursor(Qt::ArrowCursor);
}

bool moveFocus(bool forward) {
  Runtime& rt = runtime();
  // With nothing focused, the order comes from the active form.
  Form* form = rt.focused() ? rt.focused()->form() : rt.activeForm();
  if (!form) return false;
  std::vector<Control*> order;
  for (Component* component : form->components()) {
    auto* control = dynamic_cast<Control*>(component);
    // The tab order is the order of the form's components, keeping only controls that can take the
    // focus now.
    if (control && control->focusable() && control->shown() && control->usable()) order.push_back(control);
  }
  if (order.empty()) return false;
  auto at = std::find(order.begin(), order.end(), rt.focused());
  size_t next = 0;
  if (at != order.end()) {
    size_t i = static_cast<size_t>(at - order.begin());
    // The order wraps: with 4 controls and the focus on the first, going back gives (0 + 4 − 1) %
    // 4 = 3, the last.
    next = forward ? (i + 1) % order.size() : (i + order.size() - 1) % order.size();
  } else if (!forward) {
    // When the focus is outside the order, going forward starts at the first control and going
    // back starts at the last.
    next = order.size() - 1;
  }
  EventScope scope;
  return rt.setFocus(order[next]);
}

namespace {

void stepList(ListControl& list, int delta) {
  if (list.listCount() == 0) return;
  // With no selection, a step forward lands on the first item and a step back on the last.
  // Stepping from −1 or from listCount then clamping gives exactly that.
  int from = list.listIndex() < 0 ? (delta > 0 ? -1 : list.listCount()) : list.listIndex();
  // Clamped, so 10 items with index 8 and a step of +5 select item 9.
  list.setListIndex(std::clamp(from + delta, 0, list.listCount() - 1));
}

// Steps toward Max, whichever way the bar runs.
void stepBar(ScrollBar& bar, int amount) { bar.setValue(bar.value() + (bar.max() >= bar.min() ? amount : -amount)); }

}  // namespace

bool pressKey(int key, Qt::KeyboardModifiers modifiers, TextEditing& editing) {
  Runtime& rt = runtime();
  Control* focused = rt.focused();
  if (!focused) return false;
  EventScope scope;
  // Space, Return and Enter press a button. Check boxes and option buttons take only Space.
  const bool activate = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
  switch (focused->kind()) {
    case ControlKind::CommandButton:
      if (!activate) return false;
      rt.clickControl(*focused);
      return true;
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
      if (key != Qt::Key_Space) return false;
      rt.clickControl(*focused);
      return true;
    case ControlKind::ListBox:
    case ControlKind::ComboBox: {
      auto& list = static_cast<ListControl&>(*focused);
      // F4 or Alt+Down opens the drop-down. This is checked before the arrow keys so that Alt+Down
      // does not step the selection.
      if (auto* combo = dynamic_cast<ComboBox*>(&list);
          combo && (key == Qt::Key_F4 || (key == Qt::Key_Down && (modifiers & Qt::AltModifier)))) {
        editing.openDropDown(*combo);
        return true;
      }
      if (key == Qt::Key_Up) stepList(list, -1);
      else if (key == Qt::Key_Down) stepList(list, 1);
      else return false;
      return true;
    }
    case ControlKind::ScrollBar: {
      auto& bar = static_cast<ScrollBar&>(*focused);
      if (key == Qt::Key_Left || key == Qt::Key_Up) stepBar(bar, -bar.smallChange());
      else if (key == Qt::Key_Right || key == Qt::Key_Down) stepBar(bar, bar.smallChange());
      else if (key == Qt::Key_PageUp) stepBar(bar, -bar.largeChange());
      else if (key == Qt::Key_PageDown) stepBar(bar, bar.largeChange());
      else return false;
      // onScroll runs after every key the bar takes, whether or not the value changed.
      if (bar.onScroll) bar.onScroll();
      return true;
    }
    default: return false;
  }
}

// ---- Gestures --------------------------------------------------------------------------------------

void ControlGestures::press(const Runtime::Hit& hit, double x, double y) {
  // A drag in progress never outlives a new press.
  drag_.reset();
  Control* control = hit.control;
  // The gesture follows only when the runtime's dispatch has captured the mouse for this control.
  if (!control || hit.swallowed || !control->usable() || runtime().captured() != control) return;
  EventScope scope;
  switch (control->kind()) {
    case ControlKind::ListBox: {
      auto& list = static_cast<ListBox&>(*control);
      QRectF r = screenRectOf(list);
      ListLayout layout = listLayout(list, r);
      if (layout.scrollBar.contains(x, y)) {
        // The list keeps its selection in view, so its bar moves the selection.
        QStyleOptionSlider opt = listScrollOption(list, layout);
        // The style lays the bar out from its own origin, so the point is moved into the bar's
        // coordinates.
        QPoint local = (QPointF(x, y) - layout.scrollBar.topLeft()).toPoint();
        auto part = controlStyle()->hitTestComplexControl(QStyle::CC_ScrollBar, &opt, local);
        // Arrows move the selection one row and the page areas move it one screenful. The thumb
        // maps to 0, so a list's bar cannot be dragged.
        int step = part == QStyle::SC_ScrollBarAddLine ? 1 : part == QStyle::SC_ScrollBarSubLine ? -1
                   : part == QStyle::SC_ScrollBarAddPage ? layout.rowsShown : part == QStyle::SC_ScrollBarSubPage ? -layout.rowsShown : 0;
        if (step != 0) stepList(list, step);
        return;
      }
      int row = layout.rowAt(y);
      // A row past the last item, or a point outside the row area, leaves the selection unchanged.
      if (row >= 0 && row < list.listCount() && layout.items.contains(x, y)) list.setListIndex(row);
      return;
    }
    case ControlKind::ScrollBar:
      pressScrollBar(static_cast<ScrollBar&>(*control), x, y);
      return;
    case ControlKind::ComboBox: {
      auto& combo = static_cast<ComboBox&>(*control);
      // A drop-down-only combo opens wherever it is pressed, and an editable one only on its
      // arrow.
      if (combo.style() != 0 || comboArrowRect(combo, screenRectOf(combo)).contains(x, y)) editing_.openDropDown(combo);
      return;
    }
    default: return;
  }
}

void ControlGestures::pressScrollBar(ScrollBar& bar, double x, double y) {
  QRectF r = screenRectOf(bar);
  QStyleOptionSlider opt = scrollBarOption(bar, r.size());
  QStyle* style = controlStyle();
  x -= r.left();
  y -= r.top();
  auto part = style->hitTestComplexControl(QStyle::CC_ScrollBar, &opt, QPointF(x, y).toPoint());
  switch (part) {
    case QStyle::SC_ScrollBarAddLine: stepBar(bar, bar.smallChange()); break;
    case QStyle::SC_ScrollBarSubLine: stepBar(bar, -bar.smallChange()); break;
    case QStyle::SC_ScrollBarAddPage: stepBar(bar, bar.largeChange()); break;
    case QStyle::SC_ScrollBarSubPage: stepBar(bar, -bar.largeChange()); break;
    case QStyle::SC_ScrollBarSlider: {
      QRectF thumb = style->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider);
      // Taking the thumb only records the drag: grab is the pointer's offset from the thumb's
      // leading edge along the bar. No value changes and onScroll does not run.
      drag_ = ThumbDrag{&bar, bar.horizontal() ? x - thumb.left() : y - thumb.top()};
      return;
    }
    default: return;
  }
  if (bar.onScroll) bar.onScroll();
}

void ControlGestures::move(double x, double y) {
  // The bar may have gone while it was dragged: the runtime forgets a control that goes away.
  if (!drag_ || runtime().captured() != drag_->bar) return;
  ScrollBar& bar = *drag_->bar;
  QRectF r = screenRectOf(bar);
  QStyleOptionSlider opt = scrollBarOption(bar, r.size());
  x -= r.left();
  y -= r.top();
  QStyle* style = controlStyle();
  QRect groove = style->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarGroove);
  QRect thumb = style->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider);
  const bool across = bar.horizontal();
  // The thumb's leading edge can travel over the groove's length minus its own.
  int span = across ? groove.width() - thumb.width() : groove.height() - thumb.height();
  int at = static_cast<int>((across ? x - groove.left() : y - groove.top()) - drag_->grab);
  // The edge's offset along that span maps onto Min to Max, reversed for a backwards bar. With 0
  // to 100 and a span of 200, an offset of 50 gives 25. max(1, span) keeps a bar whose thumb fills
  // the groove from dividing by zero.
  int value = QStyle::sliderValueFromPosition(opt.minimum, opt.maximum, at, std::max(1, span), opt.upsideDown);
  EventScope scope;
  // onScroll runs only when the pointer's movement actually changes the value.
  if (value != bar.value()) {
    bar.setValue(value);
    if (bar.onScroll) bar.onScroll();
  }
}

// Once the drag is released, later moves do nothing until a new press takes the thumb.
void ControlGestures::release() { drag_.reset(); }

}  // namespace platform::qt
