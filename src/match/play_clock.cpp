/*
 * Steps the play clock after each resolved card or discard and moves the linesman to follow the
 * puck. ClockStep and ClockCaption are pure functions, and StepClock applies both to the state and
 * the clock label. TickClockPlay also places the referee and records the zone. It then either
 * plays the computer's card sound or, for a side that plays by hand or on the two-sided board,
 * asks the rules for the next options' follow-up.
 */
#include "match/play_clock.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "rules/rules_engine.h"
#include "shared/draws.h"
#include "shared/globals.h"

namespace game {

namespace {

struct RefereePace {
  std::array<int, 2> draws;  // 0: unused
  int neutral;
  int endZone;
};
// Each row lists the Draw(8) results it answers to, then the referee timer's interval in the
// neutral zone and in an end zone. For example, a draw of 5 gives 300 in the neutral zone and 500
// in an end zone.
constexpr std::array<RefereePace, 5> RefereePaces{{
    {{1, 2}, 250, 400},
    {{3, 5}, 300, 500},
    {{4, 6}, 350, 600},
    {{7, 0}, 400, 450},
    {{8, 0}, 400, 550},
}};

// DrawCase(9, ...) maps 1 to 3 to index 0, 4 to 6 to index 2 and 7 to 9 to index 1. By the stance
// arrays' order, these pick AAA, CCC and BBB.
constexpr std::array<CaseGroup<int>, 3> EndZoneStances{{
    {{Val(1), Val(2), Val(3)}, 0},  // AAA
    {{Val(4), Val(5), Val(6)}, 2},  // CCC
    {{Val(7), Val(8), Val(9)}, 1},  // BBB
}};

bool InNeutralZone(PuckZoneWord z) { return z == PuckZoneWord::NEUTzone; }
bool InEndZone(PuckZoneWord z) { return z == PuckZoneWord::LEFTzone || z == PuckZoneWord::RIGHTzone; }

}  // namespace

int ClockStep(int units, PenaltyModeWord penalty, int cardsDrawn) {
  const bool running = penalty == PenaltyModeWord::Ptygive || penalty == PenaltyModeWord::Ptytake;
  // Above 55, a running penalty takes two units a tick. Landing on 54 or 55 re-bases the clock to
  // 144 minus the cards drawn. Example: 57 with Ptygive becomes 55, then 114 with 30 cards drawn;
  // 57 with no penalty becomes 56; 20 becomes 19.
  if (units >= 56) units -= running ? 2 : 1;
  if (units < 54) units -= 1;
  if (units == 54 || units == 55) units = 144 - cardsDrawn;
  // Once re-based the clock also counts cards not yet replaced from the deck, so it can reach 0 while the
  // exercise goes on; it stays there.
  return std::max(units, 0);
}

std::string ClockCaption(int units) {
  char text[24];
  // Six units make one step of the left field, and each unit adds ten to the right field: 114
  // shows "19 : 00" and 115 shows "19 : 10".
  std::snprintf(text, sizeof text, "%02d : %02d", units / 6, (units % 6) * 10);
  return text;
}

int RefereeInterval(PuckZoneWord zone, int draw) {
  // Zero for any zone but the three ice zones, or for a draw that no row names.
  if (!InNeutralZone(zone) && !InEndZone(zone)) return 0;
  for (const RefereePace& pace : RefereePaces)
    if (pace.draws[0] == draw || pace.draws[1] == draw) return InNeutralZone(zone) ? pace.neutral : pace.endZone;
  return 0;
}

void PlayClock::StepClock() {
  state.ClockUnits = ClockStep(state.ClockUnits, state.PenaltyMode, state.CardsDrawn);
  board.LblTime.setCaption(ClockCaption(state.ClockUnits));
}

void PlayClock::TickClockPlay() {
  auto& s = state;
  s.CardResolved = true;
  StepClock();
  PlaceReferee();
  s.ZoneNow = s.PuckZone;

  // In one-sided play the computer's card only makes its sound; no next-options follow-up is asked
  // for it.
  if (!session().CombatMode && s.TurnSide == TurnCode::CompTurn) {
    rules().PlayCardSound();
    return;
  }
  if (session().CombatMode && s.TurnSide == TurnCode::CompTurn && session().MatchMode == MatchModeWord::COMvsCOM)
    s.TwoSidedStep = TwoSidedStepWord::CardPlayed;
  const bool sideToPlay =
      s.TurnSide == TurnCode::PlyrTurn || (session().CombatMode && s.TurnSide == TurnCode::CompTurn);
  if (s.NextOpsStep[1] == 0 && sideToPlay) rules().NextOpsFollowUp();
}

void PlayClock::TickClockDiscard() {
  StepClock();
  // A discard steps the clock too; the burn waits for DiscardDone.
  if (state.DiscardDone) rules().ResolveBurn();
}

// The linesman follows the play: in the neutral zone he stands on the side the play came from and looks
// across; in an end zone he stands inside the blue line in one of three stances.
void PlayClock::PlaceReferee() {
  auto& s = state;
  auto& referee = board.ImgREFLR;
  const PuckZoneWord zone = s.PuckZone;
  if (!InNeutralZone(zone) && !InEndZone(zone)) return;

  // The same draw sets the referee timer's interval and, in the neutral zone, the default side.
  const int d = Draw(8);
  board.TimerREFLRpx.setInterval(RefereeInterval(zone, d));
  referee.setTop(2080);
  if (InNeutralZone(zone)) {
    int side = d;
    const PlayCodeWord play = s.PlayCode;
    // Plays on the left send him to the right half (side 6, looking left), and plays on the right
    // send him to the left half (side 1, looking right). Face-off spots and DOZ plays override the
    // side the same way, and the later tests win.
    if (play == PlayCodeWord::DNZLftBtm || play == PlayCodeWord::DNZLftMid || play == PlayCodeWord::DNZLftTop) side = 6;
    if (play == PlayCodeWord::DNZRghtBtm || play == PlayCodeWord::DNZRghtMid || play == PlayCodeWord::DNZRghtTop)
      side = 1;
    if (s.TableKind == kind::FO && (s.FaceOffSpot == FaceOffSpotCode::NZTL || s.FaceOffSpot == FaceOffSpotCode::NZBL)) side = 6;
    if (s.TableKind == kind::FO && (s.FaceOffSpot == FaceOffSpotCode::NZTR || s.FaceOffSpot == FaceOffSpotCode::NZBR)) side = 1;
    if (s.TableKind == kind::DOZ && play == PlayCodeWord::DOZciRght) side = 1;
    if (s.TableKind == kind::DOZ && play == PlayCodeWord::DOZciLeft) side = 6;
    const int u = Draw(40);
    const double playerLeft = board.ImgJoueur.left();
    if (side <= 4) {
      s.RefereePose = RefereePoseWord::LookRight;
      // Beside a DOZ player whose image stands at left 2600 or less, with u at most 10, he keeps a
      // narrower spread: with u = 10 he stands at 1020 instead of 1160.
      const bool close = s.TableKind == kind::DOZ && playerLeft <= 2600 && u <= 10;
      referee.setLeft(close ? 760 + 26 * u : 760 + 40 * u);
    } else {
      s.RefereePose = RefereePoseWord::LookLeft;
      const bool close = s.TableKind == kind::DOZ && playerLeft >= 4500 && u <= 10;
      referee.setLeft(close ? 5500 + 30 * u : 5100 + 40 * u);
    }
    return;
  }
  const int e = Draw(16);
  const bool right = zone == PuckZoneWord::RIGHTzone;
  // In the right zone he starts from 2800, in the left zone from 4000, plus 40 per unit of
  // Draw(16).
  referee.setLeft((right ? 2800 : 4000) + 40 * e);
  static constexpr std::array<RefereePoseWord, 3> LeftStances{RefereePoseWord::LeftAAA, RefereePoseWord::LeftBBB,
                                                              RefereePoseWord::LeftCCC};
  static constexpr std::array<RefereePoseWord, 3> RightStances{RefereePoseWord::RightAAA, RefereePoseWord::RightBBB,
                                                               RefereePoseWord::RightCCC};
  const int stance = DrawCase(9, EndZoneStances);
  s.RefereePose = (right ? RightStances : LeftStances)[static_cast<std::size_t>(stance)];
}

}  // namespace game
