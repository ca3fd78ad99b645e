// The menu's name box in the game's window, driven by the window's own pointer and keys: a refused name
// is checked once, however the player leaves the box, and its warning stands its full time.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <memory>
#include <string>

#include "menu/menu_fixture.h"
#include "platform/qt/screen_window.h"
#include "platform/qt/text_editing.h"

namespace {

using game::session;
using platform::qt::ScreenWindow;

struct NameBoxInWindow : menutest::MenuFixture {
  std::unique_ptr<ScreenWindow> screen;

  void SetUp() override {
    MenuFixture::SetUp();
    screen = std::make_unique<ScreenWindow>();
    screen->resize(1024, 768);  // one window pixel to each pixel of the model's screen
    screen->show();
    screen->activateWindow();
    QApplication::processEvents();
    screen->syncWithModel();
  }
  void TearDown() override { screen.reset(); }

  QPointF centreOf(const forms::Control& c) {
    const forms::RectF r = c.rectInForm();
    const forms::RectF f = c.form()->rectOnScreen();
    return {f.x + r.x + r.width / 2, f.y + r.y + r.height / 2};
  }
  void click(const forms::Control& c) {
    const QPointF at = centreOf(c);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
      QMouseEvent e(type, at, screen->mapToGlobal(at), Qt::LeftButton, held, {});
      QApplication::sendEvent(screen.get(), &e);
    }
  }
  // Keys go where the window sends them: to the editor over the focused box, else to the window.
  void key(int k, const QString& text = {}) {
    QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : screen.get();
    QKeyEvent press(QEvent::KeyPress, k, {}, text);
    QApplication::sendEvent(to, &press);
  }
  void typeName(const QString& name) {
    auto* editor = qobject_cast<QLineEdit*>(screen->editing().editor());
    ASSERT_NE(editor, nullptr) << "the name box has its editor";
    editor->selectAll();
    for (QChar ch : name) key(0, QString(ch));
  }
};

TEST_F(NameBoxInWindow, AComputerTeamsNameIsRefusedOnceWhetherThePlayerTabsOrClicksAway) {
  for (const std::string leaving : {"Tab", "a click on the opponent list"}) {
    menu->ShowTeamEditor();
    screen->syncWithModel();
    typeName("Essoreurs");
    ASSERT_EQ(menu->TxtNamePlyr.text(), "Essoreurs") << leaving;
    if (leaving == "Tab") key(Qt::Key_Tab);
    else click(menu->Combo1);
    screen->syncWithModel();
    EXPECT_EQ(menu->LblAvertir.caption(), "Ce Nom d`Équipe est Déjà Pris") << leaving;
    EXPECT_TRUE(menu->LblAvertir.visible()) << leaving;
    EXPECT_EQ(h.rt().focused(), &menu->TxtNamePlyr) << leaving << ": the focus stays in the box";
    h.advance(2999);
    screen->syncWithModel();
    EXPECT_TRUE(menu->LblAvertir.visible()) << leaving << ": the warning stands 3 s";
    EXPECT_EQ(menu->LblAvertir.caption(), "Ce Nom d`Équipe est Déjà Pris") << leaving;
    h.advance(1);
    screen->syncWithModel();
    EXPECT_FALSE(menu->LblAvertir.visible()) << leaving;
    EXPECT_EQ(menu->TxtNamePlyr.top(), 90) << leaving;
    EXPECT_EQ(menu->TxtNamePlyr.text(), "MON  ÉQUIPE") << leaving;
  }
  // Back in place, the box takes the keys again, and a name of the player's own lets the focus go.
  typeName("Les Castors");
  key(Qt::Key_Tab);
  EXPECT_EQ(session().PlayerTeamName, "Les Castors");
  EXPECT_TRUE(menu->LblNmeTeamPyr.visible());
  EXPECT_FALSE(menu->TxtNamePlyr.visible());
}

}  // namespace
