// The end-of-period screen's choices: another exercise, the menu, and the moves that follow them on the
// rematch timer, with the count-down that follows a cancelled exercise.
#include "board/rink_entry.h"
#include "menu/menu_screens.h"
#include "services/backdrop.h"
#include "services/count_down.h"
#include "services/form2.h"
#include "services/frm_period.h"
#include "services/side_screens.h"
#include "shared/game_forms.h"
#include "shared/globals.h"

namespace game {

namespace {

// The updater and the exit screen close when the screen hands over.
void CloseSideScreens() {
  UnloadIfLoaded(GameForm::frmUpdate);
  UnloadIfLoaded(GameForm::FormSortie);
}

// The rink goes with its match state: the next rink starts from a fresh one, with no card in question, no
// burn counted and no side drawn.
void UnloadRink() {
  if (session().FormLoadedFlags.HockeyRXFormLoaded) rinkEntry().Unload();
}

void ShowBackdropClock(const std::string& text) {
  if (session().FormLoadedFlags.Form3Loaded) Form3::get().LblCntDwnClock.setCaption(text);
}

}  // namespace

// The rink goes and a new match starts through the count-down 3 s later, with newly drawn names unless
// the menu chose them since the last draw.
void FrmPeriod::LblPlayEncore_Click() {
  CloseSideScreens();
  setEnabled(false);
  LblPlayEncore.setEnabled(false);
  ShowBackdropClock("./");
  // The next count-down fills the backdrop's progress bar from 0.
  if (session().FormLoadedFlags.Form3Loaded) {
    Form3::get().ProgressBar.setValue(0);
    Form3::get().ProgressBar.setVisible(true);
  }
  session().ProgressStyle = "First-try";
  session().IceTag = "Pick-Rink";
  UnloadRink();
  session().PracticeTag = PracticeWord::none;
  LabelGameOver.setVisible(false);
  if (session().NamesPickedMark.empty()) PickNewNames();
  StartRevanche(RevancheJob::NextExercise);
}

void FrmPeriod::LblMenuz_Click() {
  CloseSideScreens();
  setEnabled(false);
  UnloadRink();
  LabelGameOver.setVisible(false);
  LabelGameOver.setTag("Menu");
  StartRevanche(RevancheJob::OpenMenu);
}

void FrmPeriod::StartRevanche(RevancheJob job, int intervalMs) {
  revancheJob_ = job;
  TimerRevanche.setInterval(intervalMs);
  TimerRevanche.setEnabled(true);
}

void FrmPeriod::StopRevanche() {
  TimerRevanche.setEnabled(false);
  revancheJob_ = RevancheJob::none;
}

void FrmPeriod::TimerRevanche_Timer() {
  switch (revancheJob_) {
    case RevancheJob::CancelCountDown: {
      // 5, 4, 3, 2, 1 on the backdrop's clock, a second apart; the menu opens on 2 and the sixth tick ends.
      if (RevancheCount == 0) RevancheCount = 6;
      if (RevancheCount >= 1 && RevancheCount <= 7) RevancheCount -= 1;
      ShowBackdropClock(std::to_string(RevancheCount));
      if (RevancheCount == 3) session().CancelNotice = true;
      if (RevancheCount == 2) {
        session().SoundToPlay = "PokMNU";
        SonsHear();
        PickNewNames();
        session().PlayGoesOn = true;
        menuScreens().ShowMenu();
      }
      if (RevancheCount == 0) {
        ShowBackdropClock("./");
        StopRevanche();
        session().PracticeTag = PracticeWord::none;
        TimerRevanche.setInterval(3000);
      }
      return;
    }
    case RevancheJob::NextExercise: {
      if (!visible() || LabelGameOver.tag() == "Menu") return;
      session().PracticeTag = PracticeWord::none;
      hide();
      setEnabled(true);
      if (session().FormLoadedFlags.HockeyRXFormLoaded) {
        rinkEntry().NewPeriod();  // it stops this timer
        return;
      }
      StartCountDown();
      StopRevanche();
      return;
    }
    case RevancheJob::OpenMenu: {
      if (!session().NewGamePending || LabelGameOver.tag() != "Menu") return;
      hide();
      StopRevanche();
      setEnabled(true);
      PickNewNames();
      session().PlayGoesOn = true;
      menuScreens().ShowMenu();
      LabelGameOver.setTag("");
      return;
    }
    case RevancheJob::none:
      StopRevanche();
      return;
  }
}

}  // namespace game
