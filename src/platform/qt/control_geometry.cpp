/*
 * Works out where the parts of list boxes, scroll bars, combo boxes and text boxes lie, so that
 * painting and hit-testing place them alike. listLayout splits a list's rectangle into rows and an
 * optional scroll bar, and picks the first row so that the selection shows. The option builders
 * fill Qt style options from a control's state, and the combo rectangles are read back from the
 * style through them. The screen-rectangle helpers turn a control's form rectangle into screen
 * pixels, optionally clipped by its containers.
 */
#include "platform/qt/control_geometry.h"

#include <QStyle>
#include <algorithm>
#include <cmath>

#include "forms/form.h"
#include "platform/qt/qt_convert.h"

namespace platform::qt {

// Rows are counted down from items.top(). With top 10, rowHeight 16 and firstRow 3, y = 45 gives 3
// + floor(35 / 16) = 5. The result may pass the last item, so callers check it against listCount.
int ListLayout::rowAt(double y) const {
  if (y < items.top() || y >= items.bottom()) return -1;
  return firstRow + static_cast<int>(std::floor((y - items.top()) / rowHeight));
}

ListLayout listLayout(const forms::ListBox& list, const QRectF& rect) {
  ListLayout l;
  // The rows and the bar sit inside the sunken border, which takes SunkenBorder pixels off each
  // side.
  QRectF inner = rect.adjusted(SunkenBorder, SunkenBorder, -SunkenBorder, -SunkenBorder);
  // Clamped to at least 1 so that rowsShown and rowAt never divide by zero.
  l.rowHeight = std::max(1.0, std::ceil(modelMetrics(list.font()).height()));
  l.rowsShown = std::max(1, static_cast<int>(std::floor(inner.height() / l.rowHeight)));
  l.items = inner;
  // The bar is only made when the items outnumber the rows; otherwise scrollBar stays empty and
  // firstRow stays 0.
  if (list.listCount() > l.rowsShown) {
    double extent = controlStyle()->pixelMetric(QStyle::PM_ScrollBarExtent);
    l.scrollBar = QRectF(inner.right() - extent, inner.top(), extent, inner.height());
    l.items.setRight(l.scrollBar.left());
    // The selection becomes the last row shown: with 5 rows and listIndex 7, firstRow is 3 and
    // rows 3 to 7 show.
    if (list.listIndex() >= l.rowsShown) l.firstRow = list.listIndex() - l.rowsShown + 1;
  }
  return l;
}

namespace {
QStyleOptionSlider sliderOption(Qt::Orientation orientation, int lo, int hi, int value, int small, int large,
                                bool enabled, const QSizeF& size) {
  QStyleOptionSlider opt;
  opt.rect = QRectF(QPointF(0, 0), size).toAlignedRect();
  opt.orientation = orientation;
  opt.state = QStyle::State_None;
  if (enabled) opt.state |= QStyle::State_Enabled;
  if (orientation == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
  // A bar whose Min lies above its Max runs backwards.
  opt.upsideDown = lo > hi;
  opt.minimum = std::min(lo, hi);
  opt.maximum = std::max(lo, hi);
  // Min and Max are sorted above, but the value is passed as it is.
  opt.sliderPosition = opt.sliderValue = value;
  // A step of zero or less is raised to 1.
  opt.singleStep = std::max(1, small);
  opt.pageStep = std::max(1, large);
  opt.subControls = QStyle::SC_All;
  opt.palette = controlStyle()->standardPalette();
  return opt;
}
}  // namespace

QStyleOptionSlider scrollBarOption(const forms::ScrollBar& bar, const QSizeF& size) {
  return sliderOption(bar.horizontal() ? Qt::Horizontal : Qt::Vertical, bar.min(), bar.max(), bar.value(),
                      bar.smallChange(), bar.largeChange(), bar.usable(), size);
}

QStyleOptionSlider listScrollOption(const forms::ListBox& list, const ListLayout& layout) {
  // The range runs over first-row positions: 12 items with 5 shown give 0 to 7, and a page is one
  // screenful.
  return sliderOption(Qt::Vertical, 0, list.listCount() - layout.rowsShown, layout.firstRow, 1, layout.rowsShown,
                      list.usable(), layout.scrollBar.size());
}

QStyleOptionComboBox comboOption(const forms::ComboBox& combo, const QRectF& rect) {
  QStyleOptionComboBox opt;
  opt.rect = rect.toAlignedRect();
  // Style 0 is the editable combo. It shows its own text, while the other styles show the selected
  // item.
  opt.editable = combo.style() == 0;
  opt.frame = true;
  opt.state = QStyle::State_None;
  if (combo.usable()) opt.state |= QStyle::State_Enabled;
  opt.subControls = QStyle::SC_All;
  opt.palette = controlStyle()->standardPalette();
  opt.currentText = toQString(combo.style() == 0 ? combo.text() : combo.list(combo.listIndex()));
  return opt;
}

QRectF comboArrowRect(const forms::ComboBox& combo, const QRectF& rect) {
  QStyleOptionComboBox opt = comboOption(combo, rect);
  return controlStyle()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow);
}

QRectF textBoxTextRect(const forms::TextBox& box, const QRectF& rect) {
  // A box with borderStyle 0 has no border, so its text area is the whole rectangle.
  double b = box.borderStyle() != 0 ? SunkenBorder : 0;
  return rect.adjusted(b, b, -b, -b);
}

QRectF comboTextRect(const forms::ComboBox& combo, const QRectF& rect) {
  QStyleOptionComboBox opt = comboOption(combo, rect);
  return controlStyle()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField);
}

QRectF screenRectOf(const forms::Control& control) {
  QRectF r = toQRectF(control.rectInForm());
  // A control with no form keeps its form-relative rectangle.
  if (const forms::Form* f = control.form()) r.translate(f->rectOnScreen().x, f->rectOnScreen().y);
  return r;
}

QRectF shownScreenRectOf(const forms::Control& control) {
  forms::RectF r = control.rectInForm();
  // Each container up the chain clips the rectangle to its client area, so a control scrolled or
  // sized partly out of view keeps only its visible part.
  for (const forms::Container* c = control.container(); c; c = c->container()) r = r.intersected(c->clientRectInForm());
  QRectF shown = r.empty() ? QRectF() : toQRectF(r);
  if (const forms::Form* f = control.form()) shown.translate(f->rectOnScreen().x, f->rectOnScreen().y);
  return shown;
}

}  // namespace platform::qt
