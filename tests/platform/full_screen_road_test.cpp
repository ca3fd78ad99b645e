// F11 in the game's window on each screen as the player meets it on the road from the program's start: the
// launcher, the main menu, the rink and the end-of-period screen, each the active form while it shows. The key
// comes as the desktop delivers it, to the window, which hands it to its focused widget.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>
#include <memory>
#include <string>

#include "menu/menu_page2.h"
#include "platform/qt/screen_window.h"
#include "rink/hockey_rx_form.h"
#include "services/form2.h"
#include "services/frm_period.h"
#include "services/launcher.h"
#include "shared/globals.h"
#include "support/harness.h"
#include "support/launcher_road.h"

namespace {

using namespace game;

struct FullScreenRoad : ::testing::Test {
  harness::Harness h;
  std::unique_ptr<platform::qt::ScreenWindow> screen;
  const QSize windowed{640, 480};

  void SetUp() override {
    h.rt().setStartupForm(&Form2::get());
    Form2::get().load();
    screen = std::make_unique<platform::qt::ScreenWindow>();
    screen->resize(windowed);
    screen->show();
    screen->activateWindow();
    QCoreApplication::processEvents();
  }
  void TearDown() override { screen.reset(); }

  static bool Offered(const forms::Control& button) { return button.shown() && button.usable(); }

  void F11() {
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent key(type, Qt::Key_F11, Qt::NoModifier);
      QCoreApplication::sendEvent(screen->windowHandle(), &key);
    }
    QCoreApplication::processEvents();
  }

  // The screen shows as the active form: F11 takes the window to full screen, and F11 again back to its size.
  void F11SwitchesOnAndOff(const forms::Form& form) {
    SCOPED_TRACE(form.name());
    screen->syncWithModel();
    ASSERT_EQ(h.rt().activeForm(), &form);
    ASSERT_FALSE(screen->isFullScreen());
    F11();
    EXPECT_TRUE(screen->isFullScreen());
    EXPECT_EQ(screen->size(), screen->screen()->geometry().size());
    F11();
    EXPECT_FALSE(screen->isFullScreen());
    EXPECT_EQ(screen->size(), windowed);
  }
};

TEST_F(FullScreenRoad, F11SwitchesFullScreenOnAndOffOnEveryScreen) {
  ASSERT_NE(screen->screen()->geometry().size(), windowed);
  ASSERT_TRUE(harness::AcceptAtLauncher(h));
  F11SwitchesOnAndOff(Form1::get());

  harness::ScriptPlayButton(h, MatchModeWord::HUMvsHUM);
  h.click("Form1", "LblLtsPlay");
  h.click("Form1", "LblPlayFriend");
  ASSERT_TRUE(h.runUntil([] { return session().FormLoadedFlags.MenuPage2Loaded; }, 5000));
  F11SwitchesOnAndOff(MenuPage2::get());

  harness::NameFriendAtMenu(h);
  ASSERT_TRUE(h.runUntil(
      [] { return session().FormLoadedFlags.HockeyRXFormLoaded && Offered(HockeyRXForm::get().LblShuffle); }, 60000));
  auto& rink = HockeyRXForm::get();
  F11SwitchesOnAndOff(rink);

  h.click("HockeyRXForm", "LblShuffle");
  ASSERT_TRUE(h.runUntil([&rink] { return Offered(rink.lblPlayerDeal); }, 20000));
  h.click("HockeyRXForm", "lblPlayerDeal");
  // The exercise's clock at its last tick: it runs out by itself.
  ASSERT_TRUE(h.runUntil([] { return FrmPeriod::get().Timer20min.enabled(); }, 60000));
  rink.state.ExerciseTicksLeft = 1;
  ASSERT_TRUE(h.runUntil([] { return FrmPeriod::get().visible(); }, 60000)) << "no end-of-period screen";
  F11SwitchesOnAndOff(FrmPeriod::get());
}

}  // namespace
