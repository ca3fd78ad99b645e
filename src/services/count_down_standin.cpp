/*
 * Runs a simpler match count-down. Form_Load sets the screen-size flag, centres the backdrop's
 * count-down clock and starts Timer1 at 19. Timer1_Timer then acts at fixed counts: at 18 it loads
 * a random ice when IceTag asks for one, at 14 the rink, at 6 the exercise set-up, from 3 the
 * light show, from 7 to 1 the clock labels, and at 0 the end. The progress bar and loading
 * pictures are not touched.
 */
#include "services/count_down_standin.h"

#include <string>

#include "board/rink_entry.h"
#include "menu/menu_screens.h"
#include "services/backdrop_standin.h"
#include "services/form2.h"
#include "shared/globals.h"

namespace game {

FormCountDown::FormCountDown() : FormOf("FormCountDown") {
  setVisible(false);
  Timer1.setInterval(1000);
  Timer1.onTimer = [this] { Timer1_Timer(); };
}

void FormCountDown::Form_Load() {
  auto& screen = forms::runtime().screen();
  if (screen.widthPx() > 800 && screen.heightPx() > 600) session().IsLargeScreen = true;
  else if (screen.widthPx() <= 800 && screen.heightPx() <= 600) session().IsLargeScreen = false;
  session().FormLoadedFlags.FormCountDownLoaded = true;
  if (session().FormLoadedFlags.Form3Loaded) {
    auto& backdrop = Form3::get();
    auto& clock = backdrop.ImgCDclock;
    // The clock is centred in the backdrop. The label sits at the clock's left and 6 pixels' worth
    // of twips below its top.
    clock.move((backdrop.width() - clock.width()) / 2, (backdrop.height() - clock.height()) / 2);
    backdrop.LblCntDwnClock.move(clock.left(), clock.top() + 6 * forms::TwipsPerPixel);
    clock.setVisible(true);
    backdrop.LblCntDwnClock.setVisible(true);
  }
  Count = 19;
  Timer1.setEnabled(true);
}

void FormCountDown::Form_Unload(int&) { session().FormLoadedFlags.FormCountDownLoaded = false; }

void FormCountDown::Timer1_Timer() {
  const auto& flags = session().FormLoadedFlags;
  if (Count >= 1 && Count <= 99) Count -= 1;
  // A random ice asked for by the end-of-period screen is drawn with the match's pictures.
  if (Count == 18 && !session().IceTag.empty() && !flags.RinkArcEnCielLoaded) menuScreens().LoadWaterIce();
  if (Count < 15 && flags.RinkArcEnCielLoaded && session().IceTag.empty()) menuScreens().UnloadWaterIce();
  if (Count == 14) {
    session().RinkLoadHandshake = HandshakeWord::initiate;
    rinkEntry().Show();
    rinkEntry().Hide();
  }
  if (Count == 6 && session().RinkLoadHandshake == HandshakeWord::NEW_GAME_ONLY) {
    session().SoundToPlay = "PokPRD";
    SonsHear();
    if (flags.HockeyRXFormLoaded) rinkEntry().IceAdvantage();
  }
  if (Count <= 3 && flags.HockeyRXFormLoaded && session().RinkLoadHandshake == HandshakeWord::Completed) {
    rinkEntry().StartRimShow();
    session().RinkLoadHandshake = HandshakeWord::dance_now;
  }
  if (Count >= 1 && Count <= 7) {
    if (flags.Form3Loaded) Form3::get().LblCntDwnClock.setCaption(std::to_string(Count));
    if (flags.HockeyRXFormLoaded) rinkEntry().SetDiscardCountDownLabel(std::to_string(Count));
  }
  // The labels run before this check and only for 1..7, so at 0 they still read 1. ProgressStyle
  // is cleared, and the timer is stopped before unload.
  if (Count == 0) {
    session().ProgressStyle.clear();
    if (!session().IsLargeScreen && flags.Form3Loaded) Form3::get().hide();
    if (flags.HockeyRXFormLoaded) rinkEntry().EndDiscardCountDown();
    Timer1.setEnabled(false);
    unload();
  }
}

}  // namespace game
