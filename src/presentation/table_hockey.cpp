/*
 * Runs the table-hockey game played on the rink from the end-of-period screen. CmdAirHockey_Click
 * opens it with its buttons, zeroed scores and an opening tune; the start button begins a game
 * (ClearTheRink, then StartAirHockey) or resumes a paused one, and the pause and end buttons stop
 * the step timer. GameTick advances the AirTable state through AirHockeyStep in fixed steps of
 * AirStepMs on the scheduler's clock, and ScoreGoal writes each goal into the score labels, which
 * are also where the scores are read back from.
 */
#include "presentation/table_hockey.h"

#include <array>
#include <initializer_list>

#include "board/carried_puck.h"
#include "board/turn_kit.h"
#include "forms/runtime.h"
#include "platform/ports.h"
#include "services/side_screens.h"
#include "shared/draws.h"
#include "shared/game_forms.h"
#include "shared/globals.h"

namespace game {

namespace {

// DrawCase picks the tune whose group holds the drawn value; the five pairs cover 1 to 10 once
// each, the range the opening draw is given.
constexpr std::array<CaseGroup<const char*>, 5> OpeningTunes{{
    {{Val(1), Val(8)}, "prdrondo1m27s"},
    {{Val(2), Val(10)}, "prdcane2m52s"},
    {{Val(3), Val(5)}, "prd5th6m30s"},
    {{Val(4), Val(7)}, "prdmapl2m52s"},
    {{Val(6), Val(9)}, "prdmoon6m27s"},
}};

// The groups cover 1 to 12 once each, the range of the closing draw.
constexpr std::array<CaseGroup<const char*>, 4> ClosingTunes{{
    {{Val(1), Val(6), Val(8)}, "malegro1m15s"},
    {{Val(2), Val(7), Val(12)}, "mididfois40s"},
    {{Val(3), Val(5), Val(10)}, "miditata57s"},
    {{Val(4), Val(9), Val(11)}, "midinquiet36s"},
}};

// Reads the digits of a caption as one number, skipping any other character: "12" gives 12, an
// empty caption 0.
int ScoreIn(const forms::Label& label) {
  int n = 0;
  for (char c : label.caption())
    if (c >= '0' && c <= '9') n = n * 10 + (c - '0');
  return n;
}

std::int64_t Now() { return forms::runtime().scheduler().now(); }

}  // namespace

void TableHockey::CmdAirHockey_Click() {
  auto& b = board;
  UnloadIfLoaded(GameForm::frmUpdate);
  screens().UnloadExitScreen();
  b.CmdAirHocky.move(4380, 5520);
  b.CmdAirHockyEnd.move(6500, 5520);
  b.CmdAHpause.move(5490, 5640);
  for (forms::CommandButton* button : {&b.CmdAirHocky, &b.CmdAirHockyEnd, &b.CmdAHpause}) button->setVisible(true);
  b.CmdAirHockyEnd.setEnabled(true);
  b.CmdAirHocky.setEnabled(true);
  // Pause stays off until a game runs; StartAirHockey enables it.
  b.CmdAHpause.setEnabled(false);
  session().AirHockeyOn = true;
  b.ScoreAirHPyr.setCaption("0");
  b.ScoreAirHCom.setCaption("0");
  for (int i : {4, 5}) {
    b.imgIPyrCard(i).setVisible(false);
    b.ImgPCards(i).setVisible(false);
  }
  b.TimerRnkRimPS.setEnabled(true);
  screens().HideEndOfPeriod();
  b.rinkForm.setEnabled(true);
  session().MusicSwitch = MusicSwitchWord::switchTune;
  session().NextTune = DrawCase(10, OpeningTunes);
  session().MusicContext = MusicContextWord::RDXmidi;
  screens().xMidiJoue();
}

void TableHockey::CmdAirHocky_Click() {
  auto& b = board;
  b.CmdAirHocky.setEnabled(false);
  // The start button also resumes: the step clock is set to now so that GameTick does not count
  // the pause as steps to catch up.
  if (state.AirTable.PauseRest) {
    state.AirTable.StepClock = Now();
    b.TimerAirHcky.setEnabled(true);
    state.AirTable.PauseRest = false;
    b.CmdAHpause.setEnabled(true);
    return;
  }
  if (b.LblNewCards.visible()) b.LblNewCards.setEnabled(false);
  if (b.lblPlayerDeal.visible()) b.lblPlayerDeal.setEnabled(false);
  ClearTheRink();
  b.TimerPeriod.setEnabled(false);
  screens().StopButtonGlow();
  b.PicBxPUCK.setVisible(true);
  state.RimLightWay = RimLightWayWord::LRght;
  if (!b.TimerRnkRimPS.enabled()) b.TimerRnkRimPS.setEnabled(true);
  StartAirHockey();
}

// Whatever of the match still stands on the rink goes, every puck of the play with it: a flight or a trail
// cut by the end of the exercise would stand beside the table's puck.
void TableHockey::ClearTheRink() {
  auto& b = board;
  ClearThePlaysPucks(state, b);
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &b.ImgJoueur, &b.LblPeriodOver, &b.LblIceAdv,
           &b.ShapeFOff, &b.ImgJoueurREF, &b.ShapePty, &b.LblPtyWhat, &b.ImgNmePty, &b.LblPtyNmeWho,
           &b.LblPenalized, &b.ImgPtyNoGo, &b.ImgREFLR, &b.ImgRnkZNZ, &b.FrameRsumes, &b.LblTMquoi, &b.Label1TM,
           &b.Label2TM, &b.ImgSBLftT, &b.ImgSBLftB, &b.ImgSBRghtT, &b.ImgSBRghtB, &b.ImgSBCIL, &b.ImgSBCIR,
           &b.ImgScrZoom(1), &b.ImgScrZoom(2), &b.ImgSpotzRink, &b.ImgHiYlw, &b.imgCrdzRnk, &b.LblShuffle,
           &b.ImgShuffle})
    c->setVisible(false);
}

void TableHockey::StartAirHockey() {
  auto& b = board;
  auto& t = state.AirTable;
  screens().HideEndOfPeriod();
  t.PlyrMalletX = 0;
  t.PlyrMalletY = 0;
  t.PlyrMalletOldX = 0;
  t.PuckVX = 200;
  t.PuckVY = 0;
  // The mallet and the puck's speed are reset in any case, but the table is shown and the step
  // timer started only once the period is over.
  if (!state.PeriodOver) return;
  for (forms::Line* goal : {&b.LinePlyerGoal, &b.LineCompGoal}) goal->setVisible(true);
  b.puck.setBorderColor(forms::colors::Yellow);
  b.puck.move(t.PuckX, t.PuckY);
  ShowThePuck(state, b, b.puck);
  b.HStick2.move(t.CompMalletX, t.CompMalletY);
  for (forms::Image* mallet : {&b.HStick1, &b.HStick2}) mallet->setVisible(true);
  b.ScoreAirHPyr.setForeColor(forms::colors::Green);
  b.ScoreAirHCom.setForeColor(forms::colors::Red);
  for (forms::Label* score : {&b.ScoreAirHPyr, &b.ScoreAirHCom}) score->setVisible(true);
  b.CmdAHpause.setEnabled(true);
  b.CmdAirHockyEnd.setEnabled(true);
  b.TimerAirHcky.setInterval(AirStepMs);
  // The step clock is set just before the timer starts, so the first tick measures from this
  // point.
  b.TimerAirHcky.setEnabled(false);
  t.StepClock = Now();
  b.TimerAirHcky.setEnabled(true);
}

void TableHockey::CmdAHpause_Click() {
  auto& b = board;
  b.CmdAHpause.setEnabled(false);
  state.AirTable.PauseRest = true;
  b.TimerAirHcky.setEnabled(false);
  b.CmdAirHocky.setEnabled(true);
}

void TableHockey::CmdAirHockyEnd_Click() {
  auto& b = board;
  for (forms::CommandButton* button : {&b.CmdAirHocky, &b.CmdAirHockyEnd, &b.CmdAHpause}) button->setVisible(false);
  // Clearing PauseRest makes the start button begin a new game after reopening rather than resume.
  state.AirTable.PauseRest = false;
  b.TimerAirHcky.setEnabled(false);
  for (forms::Line* line : {&b.LinePlyerGoal, &b.LineCompGoal, &b.Line1}) line->setVisible(false);
  for (forms::Image* mallet : {&b.HStick1, &b.HStick2}) mallet->setVisible(false);
  b.puck.setBorderColor(forms::colors::Black);
  b.puck.setVisible(false);
  for (forms::Label* score : {&b.ScoreAirHPyr, &b.ScoreAirHCom}) {
    score->setForeColor(forms::colors::Black);
    score->setVisible(false);
  }
  b.PicBxPUCK.setMouseIcon(b.ImgAnimCur(1).picture());
  b.PicBxPUCK.setMousePointer(forms::MousePointer::Custom);
  b.TimerPeriod.setEnabled(false);
  b.LblPeriodOver.setVisible(false);
  b.rinkForm.setEnabled(false);
  // The whole rim light goes, not only its restart: a run still under way would restart it behind the
  // end-of-period screen.
  RimLightOff(b);
  session().AirHockeyOn = false;
  screens().ReturnToEndOfPeriod();
  session().MusicSwitch = MusicSwitchWord::switchTune;
  session().NextTune = DrawCase(12, ClosingTunes);
  session().MusicContext = MusicContextWord::PRDmidi;
  screens().xMidiJoue();
}

void TableHockey::MoveMallet(double x, double y) {
  // The mallet goes where PlayerMalletAt puts it for the pointer; GameTick reads its left and top
  // as the player's mallet on each step.
  const AirMallet at = PlayerMalletAt(static_cast<float>(x), static_cast<float>(y));
  board.HStick1.move(at.left, at.top);
}

void TableHockey::GameTick() {
  auto& b = board;
  auto& t = state.AirTable;
  const std::int64_t now = Now();
  // Only whole steps run and the clock moves by exactly those steps, so a remainder carries to the
  // next tick. Example: two and a half steps' worth of time runs 2 and keeps the half.
  std::int64_t steps = (now - t.StepClock) / AirStepMs;
  if (steps <= 0) return;
  t.StepClock += steps * AirStepMs;
  // The cap comes after the clock has moved, so steps above AirMaxStepsPerTick are dropped, not
  // run later.
  if (steps > AirMaxStepsPerTick) steps = AirMaxStepsPerTick;
  int beeps = 0;
  for (std::int64_t n = 0; n < steps; ++n) {
    const AirStepResult r =
        AirHockeyStep(t, static_cast<float>(b.HStick1.left()), static_cast<float>(b.HStick1.top()));
    beeps += r.beeps;
    // A goal is scored within the step that made it, so two goals in one tick both count.
    if (r.goal != AirScorer::none) ScoreGoal(r.goal);
  }
  // One beep a tick: the contacts of a tick's steps sound as one.
  if (beeps > 0) platform::ports().beeper->beep();
  b.puck.move(t.PuckX, t.PuckY);
  b.HStick2.move(t.CompMalletX, t.CompMalletY);
}

// The score goes on counting past 99, written whole.
void TableHockey::ScoreGoal(AirScorer scorer) {
  auto& b = board;
  forms::Label& score = scorer == AirScorer::Player ? b.ScoreAirHPyr : b.ScoreAirHCom;
  // The new score is read back from the caption and written whole, so the label itself holds the
  // score.
  score.setCaption(std::to_string(ScoreIn(score) + 1));
  // The period timer is stopped and started again around the new goal message.
  b.TimerPeriod.setEnabled(false);
  b.LblPeriodOver.setCaption(AirGoalMessage(ScoreIn(b.ScoreAirHPyr), ScoreIn(b.ScoreAirHCom), scorer));
  CentreInRink(b.LblPeriodOver);
  b.LblPeriodOver.setVisible(true);
  b.TimerPeriod.setEnabled(true);
}

}  // namespace game
