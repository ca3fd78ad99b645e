/*
 * Implements the input controls: appearance setters, buttons, text editing, lists and bars. State
 * changes call changed(). Value changes raise Click or onChange, even when made from code. User
 * edits go through setText, so onChange fires and the selection is clamped in characters, using
 * UTF-32 for positions.
 */
#include "forms/input.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "forms/runtime.h"
#include "forms/text.h"

namespace forms {

// ---- TextControl -----------------------------------------------------------------------------------

void TextControl::setBackColor(Color c) {
  if (c == backColor_) return;
  backColor_ = c;
  changed();
}
void TextControl::setForeColor(Color c) {
  if (c == foreColor_) return;
  foreColor_ = c;
  changed();
}
void TextControl::setFont(const Font& f) {
  font_ = f;
  changed();
}
void TextControl::setFontName(const std::string& n) {
  font_.name = n;
  changed();
}
void TextControl::setFontSize(double s) {
  font_.size = s;
  changed();
}
void TextControl::setFontBold(bool b) {
  font_.bold = b;
  changed();
}
void TextControl::setFontItalic(bool i) {
  font_.italic = i;
  changed();
}

// ---- Buttons ---------------------------------------------------------------------------------------

CommandButton::CommandButton(Container* parent, std::string name, int index)
    : TextControl(parent, std::move(name), index) {
  width_ = 1215;
  height_ = 495;
}
void CommandButton::setCaption(std::string c) {
  caption_ = std::move(c);
  changed();
}
void CommandButton::setGraphical(bool on) {
  graphical_ = on;
  changed();
}
void CommandButton::setPicture(Picture p) {
  picture_ = std::move(p);
  changed();
}

OptionButton::OptionButton(Container* parent, std::string name, int index)
    : TextControl(parent, std::move(name), index) {
  width_ = 1215;
  height_ = 255;
}
void OptionButton::setCaption(std::string c) {
  caption_ = std::move(c);
  changed();
}
void OptionButton::setAlignment(Alignment a) {
  alignment_ = a;
  changed();
}
void OptionButton::setValue(bool v) {
  // When an option is selected, every other option button among the same parent's children is
  // cleared; each of those returns before raising Click, so Click is raised only once, for this
  // button.
  if (v == value_) return;
  value_ = v;
  changed();
  if (!v) return;
  if (parent_)
    for (Control* c : parent_->children())
      if (c != this && c->kind() == ControlKind::OptionButton) static_cast<OptionButton*>(c)->setValue(false);
  // The base fireClick is used because this class's override would call setValue again.
  Control::fireClick();
}
void OptionButton::fireClick() {
  // A click on the selected button raises Click again; on another one, selecting it raises it.
  if (value_) Control::fireClick();
  else setValue(true);
}

CheckBox::CheckBox(Container* parent, std::string name, int index) : TextControl(parent, std::move(name), index) {
  width_ = 1215;
  height_ = 255;
}
void CheckBox::setCaption(std::string c) {
  caption_ = std::move(c);
  changed();
}
void CheckBox::setValue(int v) {
  if (v == value_) return;
  value_ = v;
  changed();
  // Click is raised on any change of value, including one made from code.
  Control::fireClick();
}
// The value toggles between 0 and 1, and any other value becomes 1.
void CheckBox::fireClick() { setValue(value_ == 1 ? 0 : 1); }

// ---- TextBox ---------------------------------------------------------------------------------------

TextBox::TextBox(Container* parent, std::string name, int index) : TextControl(parent, std::move(name), index) {
  width_ = 1215;
  height_ = 285;
  backColor_ = colors::WindowBackground;
  foreColor_ = colors::WindowText;
}

void TextBox::setText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  int n = charCount(text_);
  // The selection is clamped in characters: with "hello" and a selection from 3 to 5, setting "hi"
  // gives selStart 2 and selLength 0.
  if (selStart_ > n) selStart_ = n;
  selLength_ = std::min(selLength_, n - selStart_);
  changed();
  // onChange fires only for a real change.
  if (onChange) onChange();
}

void TextBox::setSelStart(int s) {
  selStart_ = std::clamp(s, 0, charCount(text_));
  // Moving the start drops the selection.
  selLength_ = 0;
  changed();
}

void TextBox::setSelLength(int n) {
  selLength_ = std::clamp(n, 0, charCount(text_) - selStart_);
  changed();
}

std::string TextBox::selText() const { return midChars(text_, selStart_, selLength_); }

void TextBox::setAlignment(Alignment a) {
  alignment_ = a;
  changed();
}
void TextBox::setBorderStyle(int s) {
  borderStyle_ = s;
  changed();
}

void TextBox::userType(const std::string& typed) {
  if (locked_) return;
  // Each character replaces the selection and is inserted at the caret; typing "x" into "ab" with
  // the caret at 1 gives "axb" with the caret at 2.
  for (char32_t ch : toUtf32(typed)) {
    // Line breaks are dropped unless the box is multi-line.
    if (!multiLine_ && (ch == U'\r' || ch == U'\n')) continue;
    std::u32string u = toUtf32(text_);
    u.erase(static_cast<size_t>(selStart_), static_cast<size_t>(selLength_));
    // If the text without the selection already holds MaxLength characters, nothing is inserted:
    // typing stops when there is no selection, otherwise this character is skipped and the rest
    // are tried.
    if (maxLength_ > 0 && static_cast<int>(u.size()) >= maxLength_) {
      if (selLength_ == 0) return;
      continue;
    }
    u.insert(u.begin() + selStart_, ch);
    int caret = selStart_ + 1;
    selLength_ = 0;
    selStart_ = caret;
    setText(toUtf8(u));
    // The caret is set again after setText, so it stays after the inserted character whatever
    // setText and its onChange did.
    selStart_ = caret;
  }
}

void TextBox::userBackspace() {
  if (locked_) return;
  std::u32string u = toUtf32(text_);
  int caret = selStart_;
  // Backspace deletes the selection if there is one, otherwise the character before the caret; at
  // the start with no selection it does nothing.
  if (selLength_ > 0) {
    u.erase(static_cast<size_t>(selStart_), static_cast<size_t>(selLength_));
  } else if (selStart_ > 0) {
    u.erase(static_cast<size_t>(selStart_ - 1), 1);
    caret = selStart_ - 1;
  } else {
    return;
  }
  selLength_ = 0;
  selStart_ = caret;
  setText(toUtf8(u));
  selStart_ = caret;
}

void TextBox::userEdited(const std::string& t, int caret) {
  if (locked_) {
    // A locked box discards the editor's text and only raises a change.
    changed();  // the editor shows the model's text again
    return;
  }
  std::string kept = t;
  // Text over MaxLength is cut to its leftmost characters, and the caret is clamped after setText.
  if (maxLength_ > 0 && charCount(kept) > maxLength_) kept = leftChars(kept, maxLength_);
  selLength_ = 0;
  setText(kept);
  selStart_ = std::clamp(caret, 0, charCount(text_));
}

// ---- Lists -----------------------------------------------------------------------------------------

namespace {
std::string folded(const std::string& s) {
  std::string out;
  // Lowercases byte by byte with std::tolower, for case-insensitive sorted insertion.
  for (char c : s) out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  return out;
}
}  // namespace

void ListControl::addItem(const std::string& item, int index) {
  size_t pos = items_.size();
  // A sorted list ignores the index argument; an unsorted list appends when the index is negative
  // or past the end.
  if (sorted_) {
    std::string key = folded(item);
    pos = 0;
    while (pos < items_.size() && folded(items_[pos]) <= key) ++pos;
  } else if (index >= 0 && static_cast<size_t>(index) <= items_.size()) {
    pos = static_cast<size_t>(index);
  }
  items_.insert(items_.begin() + static_cast<long>(pos), item);
  // Item data stays parallel to the items, and a new item gets 0.
  data_.insert(data_.begin() + static_cast<long>(pos), 0);
  // A selection at or after the insertion point shifts so it stays on the same item, and -1 stays
  // -1.
  if (listIndex_ >= static_cast<int>(pos)) ++listIndex_;
  changed();
}

void ListControl::removeItem(int index) {
  if (index < 0 || index >= listCount()) return;
  items_.erase(items_.begin() + index);
  data_.erase(data_.begin() + index);
  // Removing the selected item clears the selection without raising Click.
  if (listIndex_ == index) listIndex_ = -1;
  else if (listIndex_ > index) --listIndex_;
  changed();
}

void ListControl::clear() {
  items_.clear();
  data_.clear();
  listIndex_ = -1;
  changed();
}

const std::string& ListControl::list(int index) const {
  static const std::string empty;
  if (index < 0 || index >= listCount()) return empty;
  return items_[static_cast<size_t>(index)];
}

void ListControl::setListIndex(int i) {
  // An index out of range becomes -1, and Click is raised only on a change.
  if (i < -1 || i >= listCount()) i = -1;
  if (i == listIndex_) return;
  listIndex_ = i;
  changed();
  Control::fireClick();
}

int ListControl::itemData(int index) const {
  return index >= 0 && index < listCount() ? data_[static_cast<size_t>(index)] : 0;
}
void ListControl::setItemData(int index, int data) {
  if (index >= 0 && index < listCount()) data_[static_cast<size_t>(index)] = data;
}

ListBox::ListBox(Container* parent, std::string name, int index) : ListControl(parent, std::move(name), index) {
  width_ = 1215;
  height_ = 1425;
  backColor_ = colors::WindowBackground;
  foreColor_ = colors::WindowText;
}
void ListBox::setListIndex(int i) { ListControl::setListIndex(i); }

ComboBox::ComboBox(Container* parent, std::string name, int index) : ListControl(parent, std::move(name), index) {
  width_ = 1215;
  height_ = 315;
  backColor_ = colors::WindowBackground;
  foreColor_ = colors::WindowText;
}

void ComboBox::setText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  changed();
  if (onChange) onChange();
}

void ComboBox::setListIndex(int i) {
  if (i < -1 || i >= listCount()) i = -1;
  if (i == listIndex_) return;
  listIndex_ = i;
  // Deselecting with -1 leaves the text as it is.
  if (i >= 0) {
    // The text follows the selection without raising Change, as the toolkit's combo does.
    text_ = items_[static_cast<size_t>(i)];
  }
  changed();
  Control::fireClick();
}

void ComboBox::userType(const std::string& typed) {
  // Style 2 ignores typing, backspace and edits.
  if (style_ == 2) return;
  std::string t = text_;
  for (char32_t ch : toUtf32(typed)) {
    // Typing appends at the end rather than at a caret, stops at MaxLength, and calls setText for
    // each character, so onChange fires for each one.
    if (maxLength_ > 0 && charCount(t) >= maxLength_) break;
    t += toUtf8(std::u32string(1, ch));
    setText(t);
  }
}

void ComboBox::userBackspace() {
  if (style_ == 2 || text_.empty()) return;
  std::u32string u = toUtf32(text_);
  // The last whole character is removed, not the last byte.
  u.pop_back();
  setText(toUtf8(u));
}

void ComboBox::userEdited(const std::string& t) {
  if (style_ == 2) return;
  std::string kept = t;
  if (maxLength_ > 0 && charCount(kept) > maxLength_) kept = leftChars(kept, maxLength_);
  setText(kept);
}

// The user's pick raises Click even when the item was already the selected one, and the text follows it.
void ComboBox::userSelect(int index) {
  if (index < 0 || index >= listCount()) return;
  if (index != listIndex_) {
    setListIndex(index);
    return;
  }
  // Picking the current item again resets the text to it and raises Click anyway.
  text_ = items_[static_cast<size_t>(index)];
  changed();
  Control::fireClick();
}

// ---- ScrollBar, ProgressBar, StatusBar -------------------------------------------------------------

ScrollBar::ScrollBar(Container* parent, std::string name, int index, bool horizontal)
    : Control(parent, std::move(name), index), horizontal_(horizontal) {
  width_ = horizontal ? 1215 : 255;
  height_ = horizontal ? 255 : 1215;
}
void ScrollBar::setMin(int v) {
  min_ = v;
  // Changing a bound re-clamps the current value, and onChange fires if the value moved.
  setValue(value_);
}
void ScrollBar::setMax(int v) {
  max_ = v;
  setValue(value_);
}
void ScrollBar::setValue(int v) {
  // The bounds may be given in either order: with Min 10 and Max 0, a value of 15 becomes 10.
  int lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  if (v == value_) return;
  value_ = v;
  changed();
  if (onChange) onChange();
}

ProgressBar::ProgressBar(Container* parent, std::string name, int index) : Control(parent, std::move(name), index) {
  width_ = 1815;
  height_ = 255;
}
void ProgressBar::setMin(double v) {
  // Changing Min or Max does not re-clamp the current value.
  min_ = v;
  changed();
}
void ProgressBar::setMax(double v) {
  max_ = v;
  changed();
}
void ProgressBar::setValue(double v) {
  // The toolkit refuses a value outside Min..Max; keep the bar within it instead of failing.
  v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  if (v == value_) return;
  value_ = v;
  changed();
}

StatusBar::StatusBar(Container* parent, std::string name, int panels) : Control(parent, std::move(name), -1) {
  // The bar always has at least one panel, and panels are numbered from 1.
  panels_.resize(static_cast<size_t>(std::max(1, panels)));
  width_ = 4800;
  height_ = 315;
}
const std::string& StatusBar::panelText(int panel) const {
  static const std::string empty;
  if (panel < 1 || panel > panelCount()) return empty;
  return panels_[static_cast<size_t>(panel - 1)].text;
}
void StatusBar::setPanelText(int panel, std::string text) {
  if (panel < 1 || panel > panelCount()) return;
  panels_[static_cast<size_t>(panel - 1)].text = std::move(text);
  changed();
}
double StatusBar::panelWidth(int panel) const {
  if (panel < 1 || panel > panelCount()) return 0;
  return panels_[static_cast<size_t>(panel - 1)].width;
}
void StatusBar::setPanelWidth(int panel, double width) {
  if (panel < 1 || panel > panelCount()) return;
  panels_[static_cast<size_t>(panel - 1)].width = width;
  changed();
}

}  // namespace forms
