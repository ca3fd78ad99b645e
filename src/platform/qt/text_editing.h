#pragma once
// Text is typed into a real editor laid over the focused text box (or editable combo box) while it has
// the focus: caret, selection, clipboard and input methods are Qt's. Each edit goes to the model, and the
// model's own changes come back to the editor. The drop-down list of a combo box lives here too.
#include <QWidget>
#include <functional>
#include <string>

#include "forms/input.h"
#include "platform/qt/screen_view.h"

class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace platform::qt {

class TextEditing {
 public:
  // Editors are children of the screen; afterEdit runs once the model has taken an edit.
  TextEditing(QWidget* screen, std::function<void()> afterEdit);
  ~TextEditing();
  TextEditing(const TextEditing&) = delete;
  TextEditing& operator=(const TextEditing&) = delete;

  // Where the model's screen is drawn in the screen widget: editors lie over their box at its scale.
  void setView(const ScreenView& view) { view_ = view; }
  // Follows the model: shows, moves, fills or hides the editor as the focus and the text demand.
  void sync();
  // Puts the caret under the given point of the model's screen, after the click that gave the box its focus.
  void placeCaret(double x, double y);
  void openDropDown(forms::ComboBox& combo);

  // What is shown now (nullptr when nothing is): for tests and the screen's focus handling.
  QWidget* editor() const;
  QListWidget* dropDown() const { return dropDown_; }

 private:
  forms::Control* editableFocus() const;
  void attach(forms::Control& target);
  void detach();
  void style(forms::Control& target);
  void pushModel(forms::Control& target, bool force);
  void lineEdited(const QString& text);
  void selectionMoved();
  void multiEdited();
  void pick(int row);

  QWidget* screen_;
  ScreenView view_;
  std::function<void()> afterEdit_;
  QLineEdit* line_;
  QPlainTextEdit* multi_;
  QListWidget* dropDown_;
  forms::Control* target_ = nullptr;
  forms::ComboBox* dropTarget_ = nullptr;
  // What the editor was last given or reported, to tell the model's own changes from the echo of an edit.
  std::string shownText_;
  int shownSelStart_ = -1, shownSelLength_ = -1;
  bool updating_ = false;
  bool outOfView_ = false;  // the box's form or containers hide the whole box
};

}  // namespace platform::qt
