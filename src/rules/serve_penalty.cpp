/*
 * Works out each step of a served penalty from the shared match state and the board's controls.
 * ServePenalty first restores the penalty display, then either costs the punished side its turn at
 * stage 1 or 2 or ends the penalty at stage 3 and up. A lost turn shows a banner and enables
 * TimerRechaud, which hands the turn over once the drawn pause has run. Ending clears every
 * penalty field and then calls DispatchTurn.
 */
#include "rules/serve_penalty.h"

#include <array>
#include <initializer_list>
#include <string>

#include "board/banner_plates.h"
#include "match/turn_flow.h"
#include "board/turn_kit.h"
#include "shared/draws.h"
#include "shared/globals.h"

namespace game {

namespace {

// Each row pairs two of the eight draws with a pause in milliseconds, one for novice speed and one
// for normal speed.
struct PauseRow {
  int draws[2];
  int novice, normal;
};
constexpr std::array<PauseRow, 4> Pauses{{
    {{1, 2}, 3500, 3000},
    {{3, 4}, 4000, 3800},
    {{5, 6}, 4500, 4000},
    {{7, 8}, 5000, 3400},
}};

// Indexed by stage minus one. Each text runs straight into the team's name.
constexpr std::array<ServingStage, 2> Stages{{
    {" une PÉNALITÉ  est attribuée à ", "PokPTYBox1"},
    {" la BOÎTE à PÉNALITÉS retiens un joueur de ", "PokPTYBox2"},
}};

}  // namespace

int ServingPause(int draw, bool noviceSpeed) {
  for (const PauseRow& row : Pauses)
    if (row.draws[0] == draw || row.draws[1] == draw) return noviceSpeed ? row.novice : row.normal;
  return 0;
}

const ServingStage* ServingStageOf(int stage) {
  // Stage 0 and stages 3 and up give null, so ServePenalty skips the lost turn for them.
  if (stage < 1 || stage > 2) return nullptr;
  return &Stages[static_cast<std::size_t>(stage - 1)];
}

void ServingPenalty::ServePenalty() {
  auto& s = state;
  auto& b = board;
  const bool stalling = s.StallPenaltyDue;
  // The referee pose replaces the player pose. A stalling penalty shows its label, and a penalty
  // card shows its name picture.
  if (IsPenaltyKind(s.TableKind) || stalling) {
    b.ImgJoueurREF.setVisible(true);
    b.ImgJoueur.setVisible(false);
    b.ShapePty.setVisible(true);
    if (stalling) b.LblPtyWhat.setVisible(true);
    else b.ImgNmePty.setVisible(true);
  }
  if (s.PenaltyState == PenaltyStateWord::pyrPunis || s.PenaltyState == PenaltyStateWord::comPunis)
    s.CardsThisTurn = 0;
  if (const ServingStage* stage = ServingStageOf(s.PenaltyStage)) LoseTheTurn(*stage);
  if (!b.LblPenalized.visible()) {
    b.LblPenalized.setVisible(true);
    b.ImgPtyNoGo.setVisible(true);
  }
  // Stages 1 and 2 never reach this branch, so a step either loses the turn or ends the penalty,
  // never both.
  if (s.PenaltyStage >= 3) EndThePenalty();
}

// The side sits out its turn: the message stays on the rink for the pause, after which the worker timer
// gives the turn to the other side.
void ServingPenalty::LoseTheTurn(const ServingStage& stage) {
  auto& s = state;
  auto& b = board;
  // The pause is set before the banner appears. The timer is enabled only after the banner is
  // shown.
  b.TimerRechaud.setInterval(ServingPause(Draw(8), settings().NoviceSpeed));
  const std::string& team = s.TurnSide == TurnCode::CompTurn ? session().ComputerTeamName : session().PlayerTeamName;
  auto& banner = b.LblPeriodOver;
  banner.setFontSize(10);
  banner.setTransparent(false);
  banner.setBackColor(MessagePlate(forms::colors::Red, settings().RinkColour));
  banner.setForeColor(forms::colors::Red);
  banner.setCaption(std::string(stage.text) + team);
  Sonne(std::string(stage.sound));
  CentreInRink(banner);
  s.MessageMark = MessageMarkWord::noFade;
  banner.setVisible(true);
  b.TimerRechaud.setEnabled(true);
}

void ServingPenalty::EndThePenalty() {
  auto& s = state;
  auto& b = board;
  s.PenaltyState = PenaltyStateWord::finiPuni;
  b.LblPenalized.setVisible(false);
  b.ImgPtyNoGo.setVisible(false);
  s.PenaltyMode = PenaltyModeWord::na;
  s.CardsThisTurn = 0;
  b.TimerPTY.setEnabled(false);
  s.BlinkPhase = 0;
  // Novice speed restarts the penalty sign at step 0, and normal speed at step 4.
  s.PenaltySignStep = settings().NoviceSpeed ? 0 : 4;
  for (forms::Control* c : std::initializer_list<forms::Control*>{&b.ImgJoueurREF, &b.ShapePty, &b.LblPtyWhat,
                                                                  &b.ImgNmePty, &b.LblPtyNmeWho})
    if (c->visible()) c->setVisible(false);
  if (session().CombatMode) {
    b.Frame1Human.setVisible(true);
    b.Frame2Human.setVisible(true);
  }
  s.PenaltyTeamTag = PenaltyTeamWord::none;
  s.PenaltyStage = 0;
  s.NextOpsStep[1] = 0;
  const bool faceOffOnly = s.NextOptions[1] == FaceOffCode;
  // The face-off that follows is lined up at its dot, or called by the linesman when no dot is set.
  if (faceOffOnly && !s.GameFlags[flag::LineUpPending] && s.FaceOffSearch != FaceOffSearchWord::FindFO && s.FaceOffSpot != FaceOffSpotCode::NonApp) {
    s.FaceOffSearch = FaceOffSearchWord::FindFO;
    s.GameFlags[flag::LineUpPending] = true;
    b.TimerRechaud.setEnabled(true);
  }
  if (faceOffOnly && !b.TimerREFLRpx.enabled() && s.FaceOffSpot == FaceOffSpotCode::NonApp) {
    b.ShowLinesman();
    b.TimerREFLRpx.setEnabled(true);
  }
  // Dispatched last, so the next turn sees the penalty fully cleared.
  turnFlow().DispatchTurn();
}

}  // namespace game
