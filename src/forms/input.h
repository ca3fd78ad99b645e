#pragma once
// The windowed input controls: buttons, option buttons, check boxes, text boxes, combo and list boxes,
// scroll bars, and the progress and status bars.
#include <functional>
#include <string>
#include <vector>

#include "forms/control.h"

namespace forms {

// Common look of the windowed controls that show a caption or text.
class TextControl : public Control {
 public:
  using Control::Control;
  bool windowed() const override { return true; }
  Color backColor() const { return backColor_; }
  void setBackColor(Color c);
  Color foreColor() const { return foreColor_; }
  void setForeColor(Color c);
  const Font& font() const { return font_; }
  void setFont(const Font& f);
  void setFontName(const std::string& n);
  void setFontSize(double s);
  void setFontBold(bool b);
  void setFontItalic(bool i);

 protected:
  Color backColor_ = colors::ButtonFace;
  Color foreColor_ = colors::ButtonText;
  Font font_;
};

class CommandButton : public TextControl {
 public:
  CommandButton(Container* parent, std::string name, int index = -1);
  ControlKind kind() const override { return ControlKind::CommandButton; }
  bool focusable() const override { return true; }
  const std::string& caption() const { return caption_; }
  void setCaption(std::string c);
  bool graphical() const { return graphical_; }  // Style 1: BackColor and Picture show
  void setGraphical(bool on);
  const Picture& picture() const { return picture_; }
  void setPicture(Picture p);

 private:
  std::string caption_;
  bool graphical_ = false;
  Picture picture_;
};

// Setting Value to true, by the user or by the program, clears the other option buttons of the same
// container and raises Click. Right-justified, the button stands at the right end and its text is
// right-aligned against it.
class OptionButton : public TextControl {
 public:
  OptionButton(Container* parent, std::string name, int index = -1);
  ControlKind kind() const override { return ControlKind::OptionButton; }
  bool focusable() const override { return true; }
  const std::string& caption() const { return caption_; }
  void setCaption(std::string c);
  bool value() const { return value_; }
  void setValue(bool v);
  Alignment alignment() const { return alignment_; }  // Left or Right
  void setAlignment(Alignment a);
  void fireClick() override;

 private:
  std::string caption_;
  bool value_ = false;
  Alignment alignment_ = Alignment::Left;
};

class CheckBox : public TextControl {
 public:
  CheckBox(Container* parent, std::string name, int index = -1);
  ControlKind kind() const override { return ControlKind::CheckBox; }
  bool focusable() const override { return true; }
  const std::string& caption() const { return caption_; }
  void setCaption(std::string c);
  int value() const { return value_; }  // 0 unchecked, 1 checked, 2 greyed
  void setValue(int v);
  void fireClick() override;

 private:
  std::string caption_;
  int value_ = 0;
};

// Change fires on every change of Text, typed or set by the program; MaxLength limits typing only;
// Validate (with Cancel) fires when the focus is about to leave.
class TextBox : public TextControl {
 public:
  TextBox(Container* parent, std::string name, int index = -1);
  ControlKind kind() const override { return ControlKind::TextBox; }
  bool focusable() const override { return true; }

  const std::string& text() const { return text_; }
  void setText(std::string t);
  int maxLength() const { return maxLength_; }  // 0: no limit
  void setMaxLength(int n) { maxLength_ = n < 0 ? 0 : n; }
  int selStart() const { return selStart_; }
  void setSelStart(int s);
  int selLength() const { return selLength_; }
  void setSelLength(int n);
  std::string selText() const;
  bool multiLine() const { return multiLine_; }
  void setMultiLine(bool on) { multiLine_ = on; }
  bool locked() const { return locked_; }
  void setLocked(bool on) { locked_ = on; }
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment a);
  int borderStyle() const { return borderStyle_; }
  void setBorderStyle(int s);

  // What the user does: typing replaces the selection, within MaxLength, unless Locked.
  void userType(const std::string& text);
  void userBackspace();
  // The on-screen editor reports the whole text and caret after an edit by the user.
  void userEdited(const std::string& text, int caret);

  std::function<void()> onChange;
  std::function<void(int& cancel)> onValidate;

 private:
  std::string text_;
  int maxLength_ = 0;
  int selStart_ = 0;
  int selLength_ = 0;
  bool multiLine_ = false;
  bool locked_ = false;
  Alignment alignment_ = Alignment::Left;
  int borderStyle_ = 1;
};

// Items kept sorted (case-insensitively) when Sorted is on. ListIndex -1 means no selection.
class ListControl : public TextControl {
 public:
  using TextControl::TextControl;
  bool focusable() const override { return true; }
  void addItem(const std::string& item, int index = -1);
  void removeItem(int index);
  void clear();
  int listCount() const { return static_cast<int>(items_.size()); }
  const std::string& list(int index) const;
  int listIndex() const { return listIndex_; }
  virtual void setListIndex(int i);
  bool sorted() const { return sorted_; }
  void setSorted(bool on) { sorted_ = on; }
  int itemData(int index) const;
  void setItemData(int index, int data);

 protected:
  std::vector<std::string> items_;
  std::vector<int> data_;
  int listIndex_ = -1;
  bool sorted_ = false;
};

class ListBox : public ListControl {
 public:
  ListBox(Container* parent, std::string name, int index = -1);
  ControlKind kind() const override { return ControlKind::ListBox; }
  void setListIndex(int i) override;
  std::string text() const { return listIndex_ >= 0 ? items_[static_cast<size_t>(listIndex_)] : std::string(); }
};

// Style 0 is the editable drop-down combo, 2 the drop-down list.
class ComboBox : public ListControl {
 public:
  ComboBox(Container* parent, std::string name, int index = -1);
  ControlKind kind() const override { return ControlKind::ComboBox; }
  int style() const { return style_; }
  void setStyle(int s) { style_ = s; }
  const std::string& text() const { return text_; }
  void setText(std::string t);
  int maxLength() const { return maxLength_; }
  void setMaxLength(int n) { maxLength_ = n < 0 ? 0 : n; }
  void setListIndex(int i) override;
  void userType(const std::string& text);
  void userBackspace();
  void userEdited(const std::string& text);
  void userSelect(int index);

  std::function<void()> onChange;
  std::function<void(int& cancel)> onValidate;

 private:
  std::string text_;
  int style_ = 0;
  int maxLength_ = 0;
};

class ScrollBar : public Control {
 public:
  ScrollBar(Container* parent, std::string name, int index = -1, bool horizontal = true);
  ControlKind kind() const override { return ControlKind::ScrollBar; }
  bool windowed() const override { return true; }
  bool focusable() const override { return true; }
  bool horizontal() const { return horizontal_; }
  int min() const { return min_; }
  int max() const { return max_; }
  int value() const { return value_; }
  void setMin(int v);
  void setMax(int v);
  void setValue(int v);
  int smallChange() const { return smallChange_; }
  int largeChange() const { return largeChange_; }
  void setSmallChange(int v) { smallChange_ = v; }
  void setLargeChange(int v) { largeChange_ = v; }
  std::function<void()> onChange;
  std::function<void()> onScroll;

 private:
  bool horizontal_;
  int min_ = 0, max_ = 32767, value_ = 0, smallChange_ = 1, largeChange_ = 1;
};

class ProgressBar : public Control {
 public:
  ProgressBar(Container* parent, std::string name, int index = -1);
  ControlKind kind() const override { return ControlKind::ProgressBar; }
  bool windowed() const override { return true; }
  double min() const { return min_; }
  double max() const { return max_; }
  double value() const { return value_; }
  void setMin(double v);
  void setMax(double v);
  void setValue(double v);

 private:
  double min_ = 0, max_ = 100, value_ = 0;
};

class StatusBar : public Control {
 public:
  StatusBar(Container* parent, std::string name, int panels = 1);
  ControlKind kind() const override { return ControlKind::StatusBar; }
  bool windowed() const override { return true; }
  int panelCount() const { return static_cast<int>(panels_.size()); }
  const std::string& panelText(int panel) const;  // 1-based
  void setPanelText(int panel, std::string text);
  double panelWidth(int panel) const;
  void setPanelWidth(int panel, double width);

 private:
  struct Panel {
    std::string text;
    double width = 1440;
  };
  std::vector<Panel> panels_;
};

}  // namespace forms
