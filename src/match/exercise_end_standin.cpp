/*
 * Ends an exercise and then clears the rink's messages. ToutCesse turns a running clock word into
 * ARRET and hands over to EndPeriodNow, which marks the period over, keeps the record, disables
 * every hand slot and board control, and zeroes both clocks. TimerPeriod_Timer fires later from
 * the message timer, hides the messages still shown and always disables that timer before
 * returning.
 */
#include "match/exercise_end_standin.h"

#include "match/turn_kit.h"
#include "services/side_screens.h"
#include "shared/globals.h"

namespace game {

// Acts only while the clock word is VOILA and sets ARRET before ending the period, so a repeated
// call returns at once and the period cannot end twice.
void ExerciseEnd::ToutCesse() {
  auto& clockTag = g().ExerciseClockTag;
  if (clockTag != ExerciseClockWord::VOILA) return;
  clockTag = ExerciseClockWord::ARRET;
  EndPeriodNow();
}

void ExerciseEnd::EndPeriodNow() {
  auto& G = g();
  auto& b = board;
  state.WatchdogTag = "AllOver";
  state.TableKind = PeriodCardCode;
  state.MessageMark = MessageMarkWord::endPRDend;
  G.PeriodOver = true;
  G.NewGamePending = true;
  // An exercise in which side 2 scored is already counted by its goals. Every exercise's end is kept in
  // the record, whichever side scored.
  if (G.CompScore == 0) G.GamesPlayed = static_cast<std::int16_t>(G.GamesPlayed + 1);
  screens().SaveRecord();
  state.PlayCode = PlayCodeWord::NoPuckMove;
  for (int n = 1; n <= 8; ++n) {
    b.imgIPyrCard(n).setEnabled(false);
    b.ImgPCards(n).setEnabled(false);
    b.Img1Human(n).setEnabled(false);
    b.Img2Human(n).setEnabled(false);
  }
  b.LblEndTurn.setVisible(false);
  b.ImgEndTurn.setVisible(false);
  screens().StopButtonGlow();
  SetBoardControls(b, false);
  board.LblTime.setCaption("00 : 00");
  screens().StopExerciseClock();
  G.ExerciseClockTag = ExerciseClockWord::none;
  board.LblTime2.setCaption("00 : 00");
  G.ExerciseTicksLeft = 0;
}

void ExerciseEnd::TimerPeriod_Timer() {
  auto& G = g();
  auto& b = board;
  if (G.AirHockeyOn) {
    b.LblPeriodOver.setVisible(false);
    b.TimerPeriod.setEnabled(false);
    return;
  }
  // The period-over label stays up only while the end-of-period mark is set. The mark is cleared
  // just below, so the next tick hides it.
  if (b.LblPeriodOver.visible() && state.MessageMark != MessageMarkWord::endPRDend) b.LblPeriodOver.setVisible(false);
  if (b.LblIceAdv.caption() == "LANCER DE PÉNALITÉ") b.LblIceAdv.setVisible(false);
  state.MessageMark = MessageMarkWord::none;
  if (G.CombatMode && b.FrameNextOps.visible()) state.PackClickGuard = false;
  if (b.FrameNextOps.visible()) {
    b.FrameNextOps.setVisible(false);
    b.TimerPeriod.setEnabled(false);
  }
  if (b.LblPeriodOver.caption() == PlayersOnTheIce) {
    b.LblNewCards.setVisible(false);
    state.DiscardDone = false;
    if (!state.DealLocked) b.lblPlayerDeal.setVisible(true);
  }
  b.TimerPeriod.setEnabled(false);
}

}  // namespace game
