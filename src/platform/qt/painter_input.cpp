/*
 * Paints the input controls (command, option and check buttons, text, combo and list boxes,
 * scroll, progress and status bars) into a rectangle given in the painter's pixels. Most of them
 * are drawn by the shared control style, with a palette that controlPalette builds from the
 * control's own colours. Each function reads the painter, the focused and pressed controls and the
 * `writes` switch from the PaintContext. drawText and paintIndicatorButton leave the words out
 * when `writes` is off. A function that clips or moves the painter saves it first and restores it
 * after, so the next control starts from the same painter state.
 */
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStyleOptionFrame>
#include <QStyleOptionProgressBar>
#include <algorithm>
#include <cmath>

#include "platform/qt/control_geometry.h"
#include "platform/qt/painter_parts.h"
#include "platform/qt/qt_convert.h"

namespace platform::qt {

using namespace forms;

// Starts from the style's own palette. The Active and Inactive groups both take the control's
// colours, so the control looks the same whether or not its window is active: the background goes
// on the face, window and field roles, and the foreground on the three text roles.
QPalette controlPalette(Color back, Color fore) {
  QPalette palette = controlStyle()->standardPalette();
  const QColor b = toQColor(back), f = toQColor(fore);
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Button, b);
    palette.setColor(group, QPalette::Window, b);
    palette.setColor(group, QPalette::Base, b);
    palette.setColor(group, QPalette::ButtonText, f);
    palette.setColor(group, QPalette::WindowText, f);
    palette.setColor(group, QPalette::Text, f);
  }
  // The disabled look keeps the style's grey text, on the control's own background.
  palette.setColor(QPalette::Disabled, QPalette::Button, b);
  palette.setColor(QPalette::Disabled, QPalette::Window, b);
  palette.setColor(QPalette::Disabled, QPalette::Base, b);
  return palette;
}

namespace {

// Enabled and Active are set only for a usable control. Focus also sets KeyboardFocusChange,
// because a style may hide its focus mark unless the keyboard moved the focus.
QStyle::State stateOf(const PaintContext& c, const Control& control) {
  QStyle::State state = QStyle::State_None;
  if (control.usable()) state |= QStyle::State_Enabled | QStyle::State_Active;
  if (c.focused == &control) state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
  return state;
}

// With `writes` off, nothing is drawn and the pen is left as it was. A disabled control takes its
// role's colour from the Disabled group, which controlPalette leaves as the style's grey, unless a
// caller has set it (as a graphical button does).
void drawText(PaintContext& c, const QRectF& r, int flags, const QString& text, const QPalette& palette, bool enabled,
              QPalette::ColorRole role) {
  if (!c.writes) return;
  QPalette::ColorGroup group = enabled ? QPalette::Active : QPalette::Disabled;
  c.p.setPen(palette.color(group, role));
  c.p.drawText(r, flags, text);
}

// The sunken line-edit panel that fields and list boxes stand in. The rectangle is grown to whole
// pixels, and the frame is as wide as the style's default frame.
void paintFieldFrame(PaintContext& c, const QRectF& r, const QPalette& palette, const QStyle::State state) {
  QStyleOptionFrame frame;
  frame.rect = r.toAlignedRect();
  frame.palette = palette;
  frame.state = state | QStyle::State_Sunken;
  frame.lineWidth = controlStyle()->pixelMetric(QStyle::PM_DefaultFrameWidth);
  controlStyle()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &c.p);
}

}  // namespace

// How far a disabled graphical button's caption fades from its ink towards its face.
constexpr double DisabledFade = 0.45;

// There are two paths. A graphical button is filled flat in its BackColor inside a hand-drawn
// bevel. A standard button gets the style's bevel on ButtonFace, and its content rectangle comes
// from the style. Both paths then lay out the picture and caption in `content`.
void paintCommandButton(PaintContext& c, const CommandButton& b, const QRectF& r) {
  const bool pressed = c.pressed == &b;
  QPalette palette = controlPalette(b.graphical() ? b.backColor() : colors::ButtonFace, b.foreColor());
  QRectF content;
  if (b.graphical()) {
    // A graphical button's face is its BackColor, flat, within the classic bevel. Disabled, its caption
    // greys towards that face only so far that it still reads on it.
    const QColor face = toQColor(b.backColor()), ink = toQColor(b.foreColor());
    // Each channel moves 45% of the way from ink to face. For example, black ink on a white face
    // gives 0 + (1 − 0) × 0.45 = 0.45, about 115 of 255: a mid grey that still shows against
    // white.
    palette.setColor(QPalette::Disabled, QPalette::ButtonText,
                     QColor::fromRgbF(ink.redF() + (face.redF() - ink.redF()) * DisabledFade,
                                      ink.greenF() + (face.greenF() - ink.greenF()) * DisabledFade,
                                      ink.blueF() + (face.blueF() - ink.blueF()) * DisabledFade));
    c.p.fillRect(r, toQColor(b.backColor()));
    if (pressed) paintSunkenBorder(c.p, r);
    else paintRaisedBorder(c.p, r);
    // The content sits three pixels in, inside the two-pixel bevel with one pixel to spare. The
    // focus rectangle is drawn on this edge.
    content = r.adjusted(3, 3, -3, -3);
    if (c.focused == &b) {
      QStyleOptionFocusRect focus;
      focus.rect = content.toAlignedRect();
      focus.palette = palette;
      focus.state = QStyle::State_Enabled | QStyle::State_KeyboardFocusChange;
      controlStyle()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &c.p);
    }
  } else {
    QStyleOptionButton opt;
    opt.rect = r.toAlignedRect();
    // The button looks sunken while the mouse holds it, and raised otherwise.
    opt.state = stateOf(c, b) | (pressed ? QStyle::State_Sunken : QStyle::State_Raised);
    opt.palette = palette;
    controlStyle()->drawControl(QStyle::CE_PushButtonBevel, &opt, &c.p);
    content = controlStyle()->subElementRect(QStyle::SE_PushButtonContents, &opt);
  }
  // A pressed button moves its picture and caption one pixel down and right, with the sunken face.
  if (pressed) content.translate(1, 1);
  c.p.setFont(c.font(b.font()));
  QString caption = captionText(b.caption());
  const bool enabled = b.usable();
  // Only a graphical button shows a picture. A null image (no picture, or an empty one) sends it
  // down the text-only path.
  QImage picture = b.graphical() ? imageOf(b.picture(), c.pictureScale) : QImage();
  if (picture.isNull()) {
    drawText(c, content, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextHideMnemonic, caption, palette, enabled,
             QPalette::ButtonText);
    return;
  }
  // The picture sits centred above the caption, or in the middle when there is no caption. A caption too
  // wide for one line (the letters of a tall strip, spaced to stand one under the other) is written a word
  // to a line over the middle of the picture.
  const bool stacked = !caption.isEmpty() && QFontMetricsF(c.p.font()).horizontalAdvance(caption.trimmed()) > content.width();
  // A caption on one line gets a line's height at the bottom, measured in model metrics. The
  // picture is centred in the space above it. A stacked caption, or none, reserves no height, so
  // the picture is centred in the whole content.
  double captionHeight = caption.isEmpty() || stacked ? 0 : modelMetrics(b.font()).height();
  QRectF space = content.adjusted(0, 0, 0, -captionHeight);
  const QSizeF size = pictureSize(picture);
  QPointF at(space.center().x() - size.width() / 2.0, space.center().y() - size.height() / 2.0);
  c.p.save();
  // The clip keeps a picture larger than the button off the bevel. The corner is rounded to whole
  // pixels so that the picture is not resampled between pixels.
  c.p.setClipRect(content, Qt::IntersectClip);
  c.p.drawImage(QPointF(std::round(at.x()), std::round(at.y())), picture);
  c.p.restore();
  if (stacked)
    drawText(c, content, Qt::AlignCenter | Qt::TextHideMnemonic, caption.simplified().replace(' ', '\n'), palette,
             enabled, QPalette::ButtonText);
  else if (!caption.isEmpty())
    drawText(c, QRectF(content.left(), content.bottom() - captionHeight, content.width(), captionHeight),
             Qt::AlignHCenter | Qt::AlignBottom | Qt::TextHideMnemonic, caption, palette, enabled, QPalette::ButtonText);
}

namespace {
// The whole rectangle is filled with BackColor before the style draws the mark and caption. The
// style writes the text itself, so with `writes` off the text is left empty instead of going
// through drawText. The font metrics let the style lay the text out in the same font the painter
// writes with.
void paintIndicatorButton(PaintContext& c, const TextControl& b, const QRectF& r, QStyle::ControlElement element,
                          QStyle::State check, const std::string& caption, Alignment alignment = Alignment::Left) {
  c.p.fillRect(r, toQColor(b.backColor()));
  QStyleOptionButton opt;
  opt.rect = r.toAlignedRect();
  // The style lays a right-to-left button out mirrored: the indicator at the right end, the text against it.
  if (alignment == Alignment::Right) opt.direction = Qt::RightToLeft;
  opt.state = stateOf(c, b) | check;
  opt.palette = controlPalette(b.backColor(), b.foreColor());
  QFont font = c.font(b.font());
  c.p.setFont(font);
  opt.fontMetrics = QFontMetrics(font);
  if (c.writes) opt.text = captionText(caption);
  controlStyle()->drawControl(element, &opt, &c.p);
}
}  // namespace

// Follows paintIndicatorButton's rule for direction, so this room matches where the caption is
// painted: only an option button aligned right is mirrored, and a check box is always left to
// right. A change to either function must be made in both.
QRectF indicatorCaptionRoom(const TextControl& b, const QRectF& r) {
  QStyleOptionButton opt;
  opt.rect = r.toAlignedRect();
  const bool option = b.kind() == ControlKind::OptionButton;
  if (option && static_cast<const OptionButton&>(b).alignment() == Alignment::Right) opt.direction = Qt::RightToLeft;
  return controlStyle()->subElementRect(option ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt);
}

void paintOptionButton(PaintContext& c, const OptionButton& b, const QRectF& r) {
  paintIndicatorButton(c, b, r, QStyle::CE_RadioButton, b.value() ? QStyle::State_On : QStyle::State_Off, b.caption(),
                       b.alignment());
}

void paintCheckBox(PaintContext& c, const CheckBox& b, const QRectF& r) {
  // A value of 1 is checked and 2 is the grey, in-between mark. Any other value (0, or an
  // unexpected 3) is unchecked.
  QStyle::State check = b.value() == 1 ? QStyle::State_On : b.value() == 2 ? QStyle::State_NoChange : QStyle::State_Off;
  paintIndicatorButton(c, b, r, QStyle::CE_CheckBox, check, b.caption());
}

// Border style 0 gives a flat field in BackColor, and any other value gives the sunken frame. The
// text is clipped to the inner area, so a long text is cut inside the field and not over its
// frame.
void paintTextBox(PaintContext& c, const TextBox& t, const QRectF& r) {
  QPalette palette = controlPalette(t.backColor(), t.foreColor());
  if (t.borderStyle() != 0) paintFieldFrame(c, r, palette, stateOf(c, t));
  else c.p.fillRect(r, palette.color(QPalette::Active, QPalette::Base));
  QRectF area = textBoxTextRect(t, r);
  int align = t.alignment() == Alignment::Right ? Qt::AlignRight
              : t.alignment() == Alignment::Center ? Qt::AlignHCenter : Qt::AlignLeft;
  // The same margins as the editor that takes the box's place while it has the focus.
  QRectF text = t.multiLine() ? area.adjusted(4, 4, -4, -4) : area.adjusted(2, 1, -2, -1);
  // A multi-line box writes from the top and wraps at word breaks. A single-line box keeps one
  // line, centred vertically.
  int flags = align | (t.multiLine() ? Qt::AlignTop | Qt::TextWordWrap : Qt::AlignVCenter | Qt::TextSingleLine);
  c.p.save();
  c.p.setClipRect(area, Qt::IntersectClip);
  c.p.setFont(c.font(t.font()));
  drawText(c, text, flags, captionText(t.text()), palette, t.usable(), QPalette::Text);
  c.p.restore();
}

// Style 0 takes the control's BackColor with the Text role; any other style takes ButtonFace with
// ButtonText. The current text is written here, clipped to the field and inset two pixels. The
// state from stateOf is added to what comboOption set.
void paintComboBox(PaintContext& c, const ComboBox& cb, const QRectF& r) {
  QStyleOptionComboBox opt = comboOption(cb, r);
  opt.palette = controlPalette(cb.style() == 0 ? cb.backColor() : colors::ButtonFace, cb.foreColor());
  opt.state |= stateOf(c, cb);
  QStyle* style = controlStyle();
  style->drawComplexControl(QStyle::CC_ComboBox, &opt, &c.p);
  QRectF field = comboTextRect(cb, r);
  c.p.save();
  c.p.setClipRect(field, Qt::IntersectClip);
  c.p.setFont(c.font(cb.font()));
  drawText(c, field.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, opt.currentText,
           opt.palette, cb.usable(), cb.style() == 0 ? QPalette::Text : QPalette::ButtonText);
  c.p.restore();
}

void paintListBox(PaintContext& c, const ListBox& l, const QRectF& r) {
  QPalette palette = controlPalette(l.backColor(), l.foreColor());
  const bool enabled = l.usable();
  paintFieldFrame(c, r, palette, stateOf(c, l));
  ListLayout layout = listLayout(l, r);
  c.p.save();
  c.p.setClipRect(layout.items, Qt::IntersectClip);
  c.p.setFont(c.font(l.font()));
  // One row more than rowsShown, so the partly shown bottom row is drawn; the clip cuts it. For
  // example, with firstRow 3, rowsShown 5 and 20 items, rows 3 to 8 are drawn. With 6 items, only
  // rows 3 to 5.
  const int last = std::min(l.listCount(), layout.firstRow + layout.rowsShown + 1);
  for (int i = layout.firstRow; i < last; ++i) {
    QRectF row(layout.items.left(), layout.items.top() + (i - layout.firstRow) * layout.rowHeight, layout.items.width(),
               layout.rowHeight);
    QPalette::ColorRole role = QPalette::Text;
    // The selected row is highlighted, in the Disabled group's colours when the list is not
    // usable. It gets a focus mark only while the list has the focus.
    if (i == l.listIndex()) {
      c.p.fillRect(row, palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::Highlight));
      role = QPalette::HighlightedText;
    }
    drawText(c, row.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, toQString(l.list(i)),
             palette, enabled, role);
    if (i == l.listIndex() && c.focused == &l) {
      QStyleOptionFocusRect focus;
      focus.rect = row.toAlignedRect();
      focus.palette = palette;
      focus.state = QStyle::State_Enabled;
      controlStyle()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &c.p);
    }
  }
  c.p.restore();
  // The scroll bar is drawn after the restore, outside the items' clip. The painter's origin is
  // moved to the bar's corner for the style.
  if (!layout.scrollBar.isEmpty()) {
    QStyleOptionSlider bar = listScrollOption(l, layout);
    c.p.save();
    c.p.translate(layout.scrollBar.topLeft());
    controlStyle()->drawComplexControl(QStyle::CC_ScrollBar, &bar, &c.p);
    c.p.restore();
  }
}

void paintScrollBar(PaintContext& c, const ScrollBar& s, const QRectF& r) {
  // The option is built for the size alone, so the painter is moved to the rectangle's corner and
  // restored after.
  QStyleOptionSlider opt = scrollBarOption(s, r.size());
  if (c.focused == &s) opt.state |= QStyle::State_HasFocus;
  c.p.save();
  c.p.translate(r.topLeft());
  controlStyle()->drawComplexControl(QStyle::CC_ScrollBar, &opt, &c.p);
  c.p.restore();
}

void paintProgressBar(PaintContext& c, const ProgressBar& b, const QRectF& r) {
  QStyleOptionProgressBar opt;
  opt.rect = r.toAlignedRect();
  opt.state = QStyle::State_Horizontal;
  if (b.usable()) opt.state |= QStyle::State_Enabled;
  opt.palette = controlStyle()->standardPalette();
  const double span = b.max() - b.min();
  opt.minimum = 0;
  opt.maximum = 1000;
  // The range is mapped to 0–1000 so that fractional and large model ranges both keep their share.
  // For example, min 0, max 200 and value 50 give 0.25, so 250. A value outside the range is
  // clamped, and a zero span shows an empty bar.
  opt.progress = span == 0 ? 0 : static_cast<int>(std::lround(std::clamp((b.value() - b.min()) / span, 0.0, 1.0) * 1000));
  opt.textVisible = false;
  controlStyle()->drawControl(QStyle::CE_ProgressBar, &opt, &c.p);
}

void paintStatusBar(PaintContext& c, const StatusBar& s, const QRectF& r) {
  QPainter& p = c.p;
  p.fillRect(r, toQColor(colors::ButtonFace));
  p.save();
  p.setClipRect(r, Qt::IntersectClip);
  p.setFont(c.font(Font{}));
  // Panel widths are in the container's units. A bar with no container treats them as twips.
  const double scale = s.container() ? s.container()->pixelsPerUnitX() : 1.0 / TwipsPerPixel;
  const QColor shadow(128, 128, 128), highlight(255, 255, 255), text = toQColor(colors::ButtonText);
  double x = r.left();
  // Panels run left to right until the bar's right edge is passed; panels beyond it are not drawn.
  // With no panels, only the face is painted.
  for (int i = 1; i <= s.panelCount() && x < r.right(); ++i) {
    // The last panel takes what is left of the bar.
    double width = i == s.panelCount() ? r.right() - x : s.panelWidth(i) * scale;
    // Each panel is inset from its slot: one pixel at the left, two at the top, three off the
    // width and height. Grey top and left lines over white bottom and right lines make it look
    // sunken. For example, a 100-pixel slot at x = 0 gives a panel at x = 1, 97 wide.
    QRectF panel(x + 1, r.top() + 2, std::max(0.0, width - 3), r.height() - 3);
    p.fillRect(QRectF(panel.left(), panel.top(), panel.width(), 1), shadow);
    p.fillRect(QRectF(panel.left(), panel.top(), 1, panel.height()), shadow);
    p.fillRect(QRectF(panel.left(), panel.bottom() - 1, panel.width(), 1), highlight);
    p.fillRect(QRectF(panel.right() - 1, panel.top(), 1, panel.height()), highlight);
    p.setPen(text);
    p.drawText(panel.adjusted(3, 1, -3, -1), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               toQString(s.panelText(i)));
    x += width;
  }
  p.restore();
}

}  // namespace platform::qt
