#pragma once
// The main menu in the game's window, driven by the window's own pointer and keys as a player drives it:
// presses where a control is on top, the opponent list opened by its arrow and an item clicked in it, names
// typed into the editor over the focused box, Tab.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <memory>
#include <string>

#include "menu/menu_fixture.h"
#include "platform/qt/control_geometry.h"
#include "platform/qt/screen_window.h"
#include "platform/qt/text_editing.h"
#include "support/presses.h"

namespace menutest {

struct MenuInWindow : MenuFixture {
  std::unique_ptr<platform::qt::ScreenWindow> screen;

  void SetUp() override {
    MenuFixture::SetUp();
    screen = std::make_unique<platform::qt::ScreenWindow>();
    screen->resize(1024, 768);  // one window pixel to each pixel of the model's screen
    screen->show();
    screen->activateWindow();
    QApplication::processEvents();
    screen->syncWithModel();
  }
  void TearDown() override { screen.reset(); }

  void clickAt(QWidget* to, const QPointF& at) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
      QMouseEvent e(type, at, to->mapToGlobal(at), Qt::LeftButton, held, {});
      QApplication::sendEvent(to, &e);
    }
    screen->syncWithModel();
  }
  // A press where the control is on top; a test failure when it is covered everywhere.
  void click(const forms::Control& c) {
    const auto at = harness::PointOnTop(h.rt(), c);
    ASSERT_TRUE(at) << c.path() << " is nowhere on top";
    clickAt(screen.get(), screen->view().toWindow(QPointF(at->x, at->y)));
  }
  // The list opened by its arrow and the item clicked in the drop-down.
  void pick(const std::string& item) {
    forms::ComboBox& list = menu->Combo1;
    const QPointF arrow = platform::qt::comboArrowRect(list, platform::qt::screenRectOf(list)).center();
    clickAt(screen.get(), screen->view().toWindow(arrow));
    QListWidget* drop = screen->editing().dropDown();
    ASSERT_TRUE(drop->isVisible()) << "the list opens";
    const auto found = drop->findItems(QString::fromStdString(item), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << item;
    clickAt(drop->viewport(), drop->visualItemRect(found.front()).center());
  }
  // Keys go where the window sends them: to the editor over the focused box, else to the window.
  void key(int k, const QString& text = {}) {
    QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : screen.get();
    QKeyEvent press(QEvent::KeyPress, k, {}, text);
    QApplication::sendEvent(to, &press);
    screen->syncWithModel();
  }
  // The whole text of the focused box typed over, a letter at a time; an empty name rubs it out.
  void typeName(const QString& name) {
    auto* editor = qobject_cast<QLineEdit*>(screen->editing().editor());
    ASSERT_NE(editor, nullptr) << "the name box has its editor";
    editor->selectAll();
    if (name.isEmpty()) key(Qt::Key_Backspace);
    for (QChar ch : name) key(0, QString(ch));
  }
};

}  // namespace menutest
