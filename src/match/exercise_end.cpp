#include "match/exercise_end.h"

#include <initializer_list>
#include <string>

#include "match/end_commentary.h"
#include "match/score_goal.h"
#include "board/banner_plates.h"
#include "board/ice_shimmer_switch.h"
#include "board/turn_kit.h"
#include "menu/menu_screens.h"
#include "services/side_screens.h"
#include "shared/draws.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace game {

void ExerciseEnd::ToutCesse() {
  auto& clockTag = session().ExerciseClockTag;
  if (clockTag != ExerciseClockWord::VOILA) return;
  clockTag = ExerciseClockWord::ARRET;
  EndPeriodNow();
}

void ExerciseEnd::EndPeriodNow() {
  auto& s = state;
  auto& b = board;
  if (s.CompPeriodMark) {
    const forms::Picture period = library::PeriodCard();
    b.PicCompPly.setPicture(period);
    b.PixScrCom.paintPicture(period, 0, 0, b.PicCompPly.width() * 0.52, b.PicCompPly.height() * 0.52);
    b.PixScrCom.zOrder(0);
    b.PixScrCom.setVisible(true);
  }
  s.CompPeriodMark = false;
  s.WatchdogTag = true;
  for (int n = 1; n <= 8; ++n) {
    // A card lifted or still in flight goes.
    if (b.imgIPyrCard(n).top() <= 1500) b.imgIPyrCard(n).setVisible(false);
    if (session().CombatMode) {
      b.Img1Human(n).setEnabled(false);
      b.Img2Human(n).setEnabled(false);
    }
  }
  b.imgBack.setVisible(false);
  s.TableKind = PeriodCardCode;
  s.MessageMark = MessageMarkWord::endPRDend;
  state.PeriodOver = true;
  s.PlaySoundFile = "PokPRD.wav";
  Sonne("PokPRD");
  b.FrameScrBoard.setVisible(false);
  ShowThePeriodCard();
  b.ImgScrZoom(2).zOrder(0);
  b.ImgScrZoom(1).setTop(-1820);
  b.ImgScrZoom(1).zOrder(0);
  if (s.ShimmerOn) StopIceShimmer(s, b);

  auto& banner = b.LblPeriodOver;
  if (!(banner.visible() && banner.caption() == EndOfExerciseText)) {
    banner.setFontSize(10);
    banner.setCaption(EndOfExerciseText);
    banner.setForeColor(0xFF8000);
    // The azure words would keep whatever plate the last message left, a pale one among them.
    banner.setTransparent(false);
    banner.setBackColor(EndOfExercisePlate());
    CentreInRink(banner);
    banner.setVisible(true);
  }
  session().NewGamePending = true;
  // An exercise in which side 2 scored is already counted by its goals. Every exercise's end is kept in
  // the record, whichever side scored.
  if (state.CompScore == 0) session().GamesPlayed = static_cast<std::int16_t>(CountPlayed(session().GamesPlayed));
  s.RecordKept = screens().SaveRecord();
  b.LblTime.setCaption("00 : 00");
  b.lblRemain.setCaption("0");
  s.PlayCode = PlayCodeWord::NoPuckMove;
  for (int n = 1; n <= 8; ++n) {
    b.imgIPyrCard(n).setEnabled(false);
    b.ImgPCards(n).setEnabled(false);
  }
  if (session().CombatMode) {
    s.TwoSidedStep = TwoSidedStepWord::none;
    CoverMateHolders(b);
    for (forms::Label* l : {&b.Label1TM, &b.Label2TM, &b.Label1Human, &b.Label2Human}) l->setVisible(false);
  }
  HideMateButton();
  SetBoardControls(b, false);
  // Nothing of the exercise stays lit: the card lights and their frame, or a two-sided hand caught in its
  // flash, would stand over the end of the exercise.
  HandOutOfPlay(s, b, TurnCode::PlyrTurn);
  HandOutOfPlay(s, b, TurnCode::CompTurn);
  // A question still open, or new cards still offered, would move a card after the end: the burn's card
  // goes back to its hand and the answers with the question.
  CloseDiscardQuestion();
  b.FramePeriodend.setVisible(false);
  b.LblNewCards.setEnabled(false);
  // The pause panel goes with the exercise: its "RÉSUMER" would start the clock of an exercise over.
  b.FrameRsumes.setVisible(false);
  s.PausePanelOpen = s.HubWaitsForResume = false;
  ShowThePeriodCard();
  banner.setVisible(true);
  screens().SetTableHockeyTip(TableHockeyInvitation(Draw(12)));

  if (screens().ExerciseClockRunning()) screens().StopExerciseClock();
  session().ExerciseClockTag = ExerciseClockWord::none;
  b.LblTime2.setCaption("00 : 00");
  state.ExerciseTicksLeft = 0;
  // Nothing of the exercise runs on after its end: a play, a flight, a face-off, a penalty step, the
  // computer's pacing or side 2's relay left armed would call the turn hub, which stops the message timer,
  // and the end-of-period screen would never come.
  StopTheRinkSteps();
  screens().StopRelay();
  session().CombatCompStep = CombatCompStepWord::none;
  b.TimerPeriod.setEnabled(true);
}

void ExerciseEnd::StopTheRinkSteps() {
  auto& b = board;
  for (forms::Timer* t : {&b.TimerAirHcky,   &b.TmrHmnsBlnk,    &b.Tmr2JCrdsNV,    &b.TymP1P2go,      &b.TimerBoardz,
                          &b.TimerBoardz2,   &b.TimerCardIcoAnim, &b.TimerCompSlow, &b.TimerSzeCrdA,   &b.TimerGdPck,
                          &b.TimerPTY,       &b.TimerPTY2,      &b.TimerPukZoom1,  &b.TimerPukZoom2,  &b.TimerRechaud,
                          &b.TimerSLPandWS2, &b.TimerSmPicBk1,  &b.TimerSmPicBk2,  &b.TimerToutUsage, &b.TimerFOCircum,
                          &b.TimerREFLRpx,   &b.TimerRnkRimPS,  &b.TimerRnkShowRim, &b.TimerShrnkNewCrds,
                          &b.TimerFlyPCard,  &b.TimerFlyGoodCrd})
    t->setEnabled(false);
  b.ImgFlyGood.setVisible(false);
}

void ExerciseEnd::ShowThePeriodCard() {
  for (int i = 1; i <= 2; ++i) {
    board.ImgScrZoom(i).setPicture(library::PeriodCard());
    board.ImgScrZoom(i).setVisible(true);
  }
}

void ExerciseEnd::TimerPeriod_Timer() {
  auto& b = board;
  if (session().AirHockeyOn) {
    b.LblPeriodOver.setVisible(false);
    b.TimerPeriod.setEnabled(false);
    return;
  }
  if (b.LblPeriodOver.visible() && state.MessageMark != MessageMarkWord::endPRDend) b.LblPeriodOver.setVisible(false);
  if (b.LblIceAdv.caption() == "LANCER DE PÉNALITÉ") b.LblIceAdv.setVisible(false);
  state.MessageMark = MessageMarkWord::none;
  // The message gone, the turn blink and the card cursor rest until the next turn opening or hover.
  for (auto* t : {&b.TimerSmPicBk1, &b.TimerSmPicBk2, &b.TimerCardIcoAnim}) t->setEnabled(false);
  b.ShapeValide.setVisible(false);
  if (b.FrameNextOps.visible()) {
    HideNextOptions();
    b.TimerPeriod.setEnabled(false);
  }
  if (b.LblPeriodOver.caption() == PlayersOnTheIce) {
    b.LblNewCards.setVisible(false);
    state.DiscardDone = false;
    if (!state.DealLocked) ShowDealButton(b, true);
  }
  b.TimerPeriod.setEnabled(false);
  if (!state.PeriodOver) return;
  FreezeTheRink();
  ShowTheResult();
}

void ExerciseEnd::FreezeTheRink() {
  auto& b = board;
  menu().UnloadAgedIce();
  b.ImgScrZoom(1).setVisible(false);
  b.ImgScrZoom(2).setVisible(false);
  b.FrameScrBoard.setVisible(true);
  for (int n = 1; n <= 8; ++n) {
    b.ImgPCards(n).setEnabled(false);
    b.imgIPyrCard(n).setEnabled(false);
    b.Img1Human(n).setEnabled(false);
    b.Img2Human(n).setEnabled(false);
    state.PlayableSide1[n] = false;
    state.PlayableSide2[n] = false;
  }
  SetBoardControls(b, false);
  b.LblEndTurn.setVisible(false);
  b.ImgEndTurn.setVisible(false);
  StopTheRinkSteps();
  state.BlinkPhase = 0;
  for (forms::Control* c : std::initializer_list<forms::Control*>{&b.ShapeValide, &b.ImgREFLR, &b.ShapeRnkRim})
    c->setVisible(false);
  b.rinkForm.setEnabled(false);
}

void ExerciseEnd::ShowTheResult() {
  CommentaryFacts facts;
  facts.PhraseSet = Draw(6);
  facts.PlyrScore = state.PlyrScore;
  facts.CompScore = state.CompScore;
  facts.PeriodGoals = state.PeriodGoals;
  facts.ShotsTaken = state.ShotsTaken;
  facts.PenaltiesCalled = state.PenaltiesCalled;
  facts.MatchStyle = state.MatchStyle;
  facts.PlayerTeamName = session().PlayerTeamName;
  facts.ComputerTeamName = session().ComputerTeamName;

  PeriodSummary summary;
  summary.LblPeriod = PeriodCommentary(facts);
  summary.LblPlayEncore = "Jouer Autre Exercice";
  summary.LblSvgrdeP = "SAUVEGARDE PÉRIODE";

  session().MusicSwitch = MusicSwitchWord::switchTune;
  session().NextTune = EndTune(Draw(12));
  session().MusicContext = MusicContextWord::PRDmidi;
  screens().xMidiJoue();

  if (session().FormLoadedFlags.Form3Loaded) summary.trophy = EndTrophy(Draw(12));

  summary.LblPlyrWins = session().PlayerTeamName;
  summary.LblCompWins = session().ComputerTeamName;
  summary.LblGPCombien = std::to_string(session().GamesPlayed);
  summary.LblPrcntPlyr = std::to_string(state.PlyrScore);
  summary.LblPrcntComp = std::to_string(state.CompScore);
  summary.LblGamesWon =
      "Gagné " + std::to_string(session().GamesWon) + " -Matchs- Perdu " + std::to_string(session().GamesLost);
  summary.recordKept = state.RecordKept;
  board.TimerPeriod.setEnabled(false);
  session().PracticeTag = PracticeWord::Over;
  screens().ShowEndOfPeriod(summary);
}

}  // namespace game
