#include "platform/qt/text_editing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <algorithm>

#include "forms/runtime.h"
#include "platform/qt/control_geometry.h"
#include "platform/qt/painter_parts.h"
#include "platform/qt/qt_convert.h"

namespace platform::qt {

using namespace forms;

namespace {

constexpr int DropDownRows = 8;

// A multi-line box keeps its lines apart with CR LF, as the classic toolkit did; the editor with LF.
QString toEditorText(const std::string& model) { return toQString(model).replace("\r\n", "\n"); }
std::string toModelText(const QString& editor, bool multiLine) {
  return toStd(multiLine ? QString(editor).replace("\n", "\r\n") : editor);
}

// The model counts characters (code points); Qt counts UTF-16 units.
int modelPosition(const QString& text, int position, bool multiLine) {
  return charCount(toModelText(text.left(position), multiLine));
}
int editorPosition(const std::string& model, int position) {
  // The editor's position is the length of what comes before it, in the editor's own text and units.
  return static_cast<int>(toEditorText(midChars(model, 0, position)).size());
}

Font fontOf(const Control& c) { return static_cast<const TextControl&>(c).font(); }

// The model's font for an editor on the screen widget, grown with the view.
QFont viewFont(const Font& font, const QWidget& on, const ScreenView& view) {
  QFont q = toQFont(font, on.logicalDpiY());
  q.setPointSizeF(q.pointSizeF() * view.scale);
  return q;
}

// A combo box's list stands open as a popup, which takes every press of the program while it shows: a press
// outside it closes it, as Escape does, and goes on to what it was aimed at, so that the player's click is
// not lost. Left to the list view's own handling, it would stay open and swallow every press until a pick.
class DropDownList : public QListWidget {
 public:
  explicit DropDownList(QWidget* parent) : QListWidget(parent) { setAttribute(Qt::WA_NoMouseReplay); }

 protected:
  // The list's own presses reach its rows through its viewport; those outside it come to the list itself.
  bool event(QEvent* event) override {
    if (event->type() != QEvent::MouseButtonPress) return QListWidget::event(event);
    const auto* press = static_cast<QMouseEvent*>(event);
    if (rect().contains(press->position().toPoint())) return QListWidget::event(event);
    close();
    // The desktop holds back the release of the press that closed a popup: the click goes on whole.
    const QPointF at = press->globalPosition();
    QPointer<QWidget> under = QApplication::widgetAt(at.toPoint());
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      if (!under) break;
      const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? press->buttons() : Qt::NoButton;
      QMouseEvent onward(type, under->mapFromGlobal(at), at, press->button(), held, press->modifiers());
      QCoreApplication::sendEvent(under, &onward);
    }
    return true;
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (event->matches(QKeySequence::Cancel)) {
      close();
      return;
    }
    QListWidget::keyPressEvent(event);
  }
};

}  // namespace

TextEditing::TextEditing(QWidget* screen, std::function<void()> afterEdit)
    : screen_(screen),
      afterEdit_(std::move(afterEdit)),
      line_(new QLineEdit(screen)),
      multi_(new QPlainTextEdit(screen)),
      dropDown_(new DropDownList(screen)) {
  for (QWidget* editor : {static_cast<QWidget*>(line_), static_cast<QWidget*>(multi_)}) {
    editor->hide();
    editor->setStyle(controlStyle());
  }
  line_->setFrame(false);
  multi_->setFrameShape(QFrame::NoFrame);
  multi_->setTabChangesFocus(true);
  multi_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  QObject::connect(line_, &QLineEdit::textEdited, line_, [this](const QString& text) { lineEdited(text); });
  QObject::connect(line_, &QLineEdit::cursorPositionChanged, line_, [this] { selectionMoved(); });
  QObject::connect(line_, &QLineEdit::selectionChanged, line_, [this] { selectionMoved(); });
  QObject::connect(multi_, &QPlainTextEdit::textChanged, multi_, [this] { multiEdited(); });
  QObject::connect(multi_, &QPlainTextEdit::cursorPositionChanged, multi_, [this] { selectionMoved(); });

  dropDown_->setWindowFlags(Qt::Popup);
  dropDown_->setStyle(controlStyle());
  dropDown_->hide();
  QObject::connect(dropDown_, &QListWidget::itemClicked, dropDown_,
                   [this](QListWidgetItem* item) { pick(dropDown_->row(item)); });
  QObject::connect(dropDown_, &QListWidget::itemActivated, dropDown_,
                   [this](QListWidgetItem* item) { pick(dropDown_->row(item)); });
}

TextEditing::~TextEditing() {
  // The widgets belong to the screen; keep their signals from reaching a half-destroyed editing.
  for (QObject* o : {static_cast<QObject*>(line_), static_cast<QObject*>(multi_), static_cast<QObject*>(dropDown_)})
    QObject::disconnect(o, nullptr, o, nullptr);
}

QWidget* TextEditing::editor() const {
  if (line_->isVisibleTo(screen_)) return line_;
  if (multi_->isVisibleTo(screen_)) return multi_;
  return nullptr;
}

Control* TextEditing::editableFocus() const {
  if (!hasRuntime()) return nullptr;
  Control* focused = runtime().focused();
  if (!focused || !focused->shown() || !focused->usable() || !focused->form() || !focused->form()->loaded()) return nullptr;
  if (focused->kind() == ControlKind::TextBox) return focused;
  if (auto* combo = dynamic_cast<ComboBox*>(focused); combo && combo->style() == 0) return focused;
  return nullptr;
}

void TextEditing::sync() {
  Control* want = editableFocus();
  if (!want) {
    if (target_) detach();
    return;
  }
  if (want != target_) attach(*want);
  style(*want);
  QWidget* wanted = dynamic_cast<TextBox*>(want) && static_cast<TextBox*>(want)->multiLine()
                        ? static_cast<QWidget*>(multi_)
                        : static_cast<QWidget*>(line_);
  if (!outOfView_ && wanted->isHidden()) {
    wanted->show();
    wanted->raise();
  }
  pushModel(*want, false);
  // The model keeps the focus in the box (a click on a label, a cancelled Validate): so do the keys.
  QWidget* shown = editor();
  if (shown && QApplication::focusWidget() == screen_) shown->setFocus(Qt::OtherFocusReason);
}

void TextEditing::attach(Control& target) {
  detach();
  target_ = &target;
  auto* box = dynamic_cast<TextBox*>(&target);
  QWidget* editor = box && box->multiLine() ? static_cast<QWidget*>(multi_) : static_cast<QWidget*>(line_);
  style(target);
  pushModel(target, true);
  if (outOfView_) return;
  editor->show();
  editor->raise();
  editor->setFocus(Qt::MouseFocusReason);
}

void TextEditing::detach() {
  target_ = nullptr;
  QWidget* focus = QApplication::focusWidget();
  if (focus == line_ || focus == multi_) screen_->setFocus(Qt::OtherFocusReason);
  line_->hide();
  multi_->hide();
}

void TextEditing::style(Control& target) {
  auto* box = dynamic_cast<TextBox*>(&target);
  auto* combo = dynamic_cast<ComboBox*>(&target);
  QRectF on = screenRectOf(target);
  QRect area = view_.toWindow(box ? textBoxTextRect(*box, on) : comboTextRect(*combo, on)).toAlignedRect();
  QWidget* editor = box && box->multiLine() ? static_cast<QWidget*>(multi_) : static_cast<QWidget*>(line_);
  if (editor->geometry() != area) editor->setGeometry(area);
  // The editor is a widget of the whole screen: it shows only where the box's form and containers let
  // the box show, and not at all when they hide it all.
  const QRect shown = view_.toWindow(shownScreenRectOf(target)).toAlignedRect().intersected(area);
  if (shown == area) {
    if (!editor->mask().isEmpty()) editor->clearMask();
  } else if (!shown.isEmpty()) {
    const QRegion mask(shown.translated(-area.topLeft()));
    if (editor->mask() != mask) editor->setMask(mask);
  }
  outOfView_ = shown.isEmpty();
  if (outOfView_ && !editor->isHidden()) {
    // Hidden with the keys, the editor would hand them on as a Tab does, and the model's focus would try
    // to leave the box again: the box keeps the focus out of view, so the keys go back to the screen.
    if (QApplication::focusWidget() == editor) screen_->setFocus(Qt::OtherFocusReason);
    editor->hide();
  }
  QFont font = viewFont(fontOf(target), *editor, view_);
  if (editor->font() != font) editor->setFont(font);
  const auto& text = static_cast<const TextControl&>(target);
  QPalette palette = controlPalette(text.backColor(), text.foreColor());
  if (editor->palette() != palette) editor->setPalette(palette);
  if (editor == multi_) {
    multi_->setReadOnly(box->locked());
    return;
  }
  Qt::Alignment align = Qt::AlignLeft;
  if (box && box->alignment() == Alignment::Right) align = Qt::AlignRight;
  if (box && box->alignment() == Alignment::Center) align = Qt::AlignHCenter;
  if (line_->alignment() != (align | Qt::AlignVCenter)) line_->setAlignment(align | Qt::AlignVCenter);
  line_->setReadOnly(box && box->locked());
  const int limit = box ? box->maxLength() : combo->maxLength();
  // Setting the limit lays the text in again and drops the selection: only a new limit is set.
  const int maxLength = limit > 0 ? limit : 32767;
  if (line_->maxLength() != maxLength) line_->setMaxLength(maxLength);
}

void TextEditing::pushModel(Control& target, bool force) {
  updating_ = true;
  if (auto* combo = dynamic_cast<ComboBox*>(&target)) {
    if (force || combo->text() != shownText_) {
      line_->setText(toQString(combo->text()));
      shownText_ = combo->text();
    }
    updating_ = false;
    return;
  }
  auto& box = static_cast<TextBox&>(target);
  bool textMoved = force || box.text() != shownText_;
  if (textMoved) {
    if (box.multiLine()) multi_->setPlainText(toEditorText(box.text()));
    else line_->setText(toQString(box.text()));
    shownText_ = box.text();
  }
  if (textMoved || box.selStart() != shownSelStart_ || box.selLength() != shownSelLength_) {
    int start = editorPosition(box.text(), box.selStart());
    int end = editorPosition(box.text(), box.selStart() + box.selLength());
    if (box.multiLine()) {
      QTextCursor cursor = multi_->textCursor();
      cursor.setPosition(start);
      cursor.setPosition(end, QTextCursor::KeepAnchor);
      multi_->setTextCursor(cursor);
    } else if (end > start) {
      line_->setSelection(start, end - start);
    } else {
      line_->setCursorPosition(start);
    }
    shownSelStart_ = box.selStart();
    shownSelLength_ = box.selLength();
  }
  updating_ = false;
}

void TextEditing::lineEdited(const QString& text) {
  if (updating_ || !target_ || target_ != editableFocus()) return;
  {
    EventScope scope;
    if (auto* box = dynamic_cast<TextBox*>(target_)) {
      box->userEdited(toStd(text), modelPosition(text, line_->cursorPosition(), false));
      shownSelStart_ = box->selStart();
      shownSelLength_ = box->selLength();
    } else {
      static_cast<ComboBox*>(target_)->userEdited(toStd(text));
    }
    shownText_ = toStd(text);
  }
  // A Change handler may have moved the focus, rewritten the text, or unloaded the form.
  if (target_ == editableFocus()) pushModel(*target_, false);
  if (afterEdit_) afterEdit_();
}

void TextEditing::multiEdited() {
  auto* box = dynamic_cast<TextBox*>(target_);
  if (updating_ || !box || target_ != editableFocus()) return;
  {
    EventScope scope;
    QString text = multi_->toPlainText();
    box->userEdited(toModelText(text, true), modelPosition(text, multi_->textCursor().position(), true));
    shownText_ = toModelText(text, true);
    shownSelStart_ = box->selStart();
    shownSelLength_ = box->selLength();
  }
  if (target_ == editableFocus()) pushModel(*target_, false);
  if (afterEdit_) afterEdit_();
}

void TextEditing::selectionMoved() {
  auto* box = dynamic_cast<TextBox*>(target_);
  if (updating_ || !box || target_ != editableFocus()) return;
  int start = 0, length = 0;
  if (box->multiLine()) {
    QTextCursor cursor = multi_->textCursor();
    QString text = multi_->toPlainText();
    start = modelPosition(text, cursor.selectionStart(), true);
    length = modelPosition(text, cursor.selectionEnd(), true) - start;
  } else {
    QString text = line_->text();
    int from = line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
    int to = line_->hasSelectedText() ? line_->selectionEnd() : from;
    start = modelPosition(text, from, false);
    length = modelPosition(text, to, false) - start;
  }
  // Only the echo of what the editor shows: the text itself goes through the edit signals.
  if (toModelText(box->multiLine() ? multi_->toPlainText() : line_->text(), box->multiLine()) != box->text()) return;
  if (start == box->selStart() && length == box->selLength()) return;
  box->setSelStart(start);
  box->setSelLength(length);
  shownSelStart_ = box->selStart();
  shownSelLength_ = box->selLength();
}

void TextEditing::placeCaret(double x, double y) {
  if (editor() != line_) return;
  QPoint local = line_->mapFrom(screen_, view_.toWindow(QPointF(x, y)).toPoint());
  line_->setCursorPosition(line_->cursorPositionAt(local));
}

void TextEditing::openDropDown(ComboBox& combo) {
  if (combo.listCount() == 0 || !combo.usable()) return;
  dropTarget_ = &combo;
  dropDown_->clear();
  for (int i = 0; i < combo.listCount(); ++i) dropDown_->addItem(toQString(combo.list(i)));
  dropDown_->setFont(viewFont(combo.font(), *dropDown_, view_));
  dropDown_->setCurrentRow(std::max(0, combo.listIndex()));
  QRectF r = view_.toWindow(screenRectOf(combo));
  const int rows = std::min(combo.listCount(), DropDownRows);
  const int frame = 2 * dropDown_->frameWidth();
  const int height = rows * std::max(1, dropDown_->sizeHintForRow(0)) + frame;
  QPoint at = screen_->mapToGlobal(QPointF(r.left(), r.bottom()).toPoint());
  dropDown_->setGeometry(at.x(), at.y(), static_cast<int>(r.width()), height);
  dropDown_->show();
  dropDown_->setFocus(Qt::PopupFocusReason);
}

void TextEditing::pick(int row) {
  dropDown_->hide();
  ComboBox* combo = dropTarget_;
  dropTarget_ = nullptr;
  // The drop-down serves the combo that has the focus; if a tick moved the focus, the pick is moot.
  if (!combo || !hasRuntime() || runtime().focused() != combo) return;
  {
    EventScope scope;
    combo->userSelect(row);
  }
  if (afterEdit_) afterEdit_();
}

}  // namespace platform::qt
