#pragma once
// Where the parts of the windowed controls lie, in form pixels: shared by the painter, which draws them,
// and by the input side, which finds what a click hit and where the editor goes.
#include <QRectF>
#include <QStyleOptionComboBox>
#include <QStyleOptionSlider>

#include "forms/input.h"

namespace platform::qt {

inline QRectF toQRectF(const forms::RectF& r) { return {r.x, r.y, r.width, r.height}; }

// Width of the classic sunken border of text boxes, list boxes, picture boxes and bordered labels.
constexpr double SunkenBorder = 2;

struct ListLayout {
  QRectF items;       // where the rows are painted
  QRectF scrollBar;   // empty when every row fits
  double rowHeight = 1;
  int firstRow = 0;   // the first row shown: the selection is always kept in view
  int rowsShown = 0;
  int rowAt(double y) const;  // the item under y, or -1
};
ListLayout listLayout(const forms::ListBox& list, const QRectF& rect);

// The style lays a scroll bar's parts out from the origin: these options are in the bar's own
// coordinates, its top-left corner at (0, 0).
QStyleOptionSlider scrollBarOption(const forms::ScrollBar& bar, const QSizeF& size);
QStyleOptionSlider listScrollOption(const forms::ListBox& list, const ListLayout& layout);

QStyleOptionComboBox comboOption(const forms::ComboBox& combo, const QRectF& rect);
QRectF comboArrowRect(const forms::ComboBox& combo, const QRectF& rect);

// Where a text box's text (or a combo's) is shown and edited.
QRectF textBoxTextRect(const forms::TextBox& box, const QRectF& rect);
QRectF comboTextRect(const forms::ComboBox& combo, const QRectF& rect);

// The control's rectangle on the screen, in pixels.
QRectF screenRectOf(const forms::Control& control);
// The part of it that shows: what its containers and its form leave of it.
QRectF shownScreenRectOf(const forms::Control& control);

}  // namespace platform::qt
