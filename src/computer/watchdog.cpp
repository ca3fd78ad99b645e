// The watchdog of the computer's turn: every 15 s from the first deal to the end of the exercise it
// finishes a slide of the computer's new cards that has stalled, and after three ticks of the computer's
// turn without a new card it forces a card down, a burn or the end of the turn.
#include <algorithm>

#include "board/turn_kit.h"
#include "cards/cards_dealing.h"
#include "computer/computer_opponent.h"
#include "forms/runtime.h"
#include "match/turn_flow.h"
#include "shared/card_table.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace game {

namespace {

bool ComVsCom() { return session().CombatMode && session().MatchMode == MatchModeWord::COMvsCOM; }

// The tick on which the watchdog acts: the third in a row without a new card.
constexpr int ForcedTick = 3;
constexpr int MostTicks = 6;

}  // namespace

// After the end of the exercise it only rests: a slide caught by the end stays where it stopped, or its
// end would deal the computer its cards and hand the turn on after the exercise is over.
void ComputerOpponent::TimerOveride_Timer() {
  auto& s = state;
  if (s.WatchdogTag) {
    s.StallTicks = 0;
    board.TimerOveride.setEnabled(false);
    return;
  }
  if (FinishStalledSlide()) return;
  const bool active = !session().CombatMode || session().MatchMode == MatchModeWord::COMvsCOM;
  if (active) CompStallOverride();
}

// Against the user a slide of the computer's new cards still showing at a tick is cut short, unless it
// brings the first cards of the computer's turn: that one is cut short by the next tick that finds it
// running. The slide's own end carries the turn on.
bool ComputerOpponent::FinishStalledSlide() {
  auto& s = state;
  auto& b = board;
  if (session().CombatMode) return false;
  const bool shows = b.ImgComcrds.visible() || b.ImgComcrds2.visible();
  const bool firstCards = s.TurnSide == TurnCode::CompTurn && s.CardsThisTurn == 0;
  const bool running = s.GivingCardsMark && s.NewCardsFollowTag != NewCardsFollowWord::none;
  if (!(shows && !firstCards) && !(running && s.SlideSeenByWatchdog)) {
    if (running) s.SlideSeenByWatchdog = true;
    return false;
  }
  s.SlideSeenByWatchdog = false;
  s.NewCardsGate = false;
  s.CompCardsToTake = 0;
  cards().FinishCompNewCards();
  return true;
}

void ComputerOpponent::CompStallOverride() {
  auto& s = state;
  if (s.TurnSide != TurnCode::CompTurn) {
    s.StallTicks = 0;
    s.StallSeen = -1;
    return;
  }
  // Progress is a new card of the turn, or any card played or burned since the last tick: a tick that
  // falls in no turn of the other side would else carry the count of the computer's earlier turns over,
  // and force a turn that is going on as it should.
  const int seen = std::min(s.CardsThisTurn, 3);
  const int moved = s.DiscardPileCount + s.PlyrDZPlays + s.PlyrNZPlays + s.PlyrOZPlays + s.CompDZPlays +
                    s.CompNZPlays + s.CompOZPlays;
  if (seen != s.StallSeen || moved != s.StallMoves) {
    s.StallSeen = seen;
    s.StallMoves = moved;
    s.StallTicks = 0;
  }
  if (s.StallTicks < MostTicks) s.StallTicks += 1;
  if (s.StallTicks != ForcedTick || s.PeriodOver) return;
  if (s.CardsThisTurn < 3 && ForcedPlay()) return;
  bool empty = false, playable = false;
  for (HandSlot slot = 9; slot <= 32; ++slot) {
    if (slot >= 17 && slot <= 24) continue;
    empty = empty || s.HandCodes[slot] == EmptySlotMark;
    playable = playable || AmongOptions(s.HandCodes[slot], s.NextOptions);
  }
  if (!playable && !empty) ForcedBurn();
  else ForcedHandOn();
}

// The highest captain card among the options goes down, else the highest of its team-mates'.
bool ComputerOpponent::ForcedPlay() {
  auto& s = state;
  HandSlot chosen = 0;
  for (HandSlot slot = 16; slot >= 9 && chosen == 0; --slot)
    if (AmongOptions(s.HandCodes[slot], s.NextOptions)) chosen = slot;
  for (HandSlot slot = 32; slot >= 25 && chosen == 0; --slot)
    if (AmongOptions(s.HandCodes[slot], s.NextOptions)) chosen = slot;
  if (chosen == 0) return false;
  ++WatchdogRescues;
  PutDown(chosen);
  board.imgICmpCard(chosen <= 16 ? chosen - 8 : chosen - 16).setPicture(board.imgBack.picture());
  board.PixScrCom.setToolTipText(session().ComputerTeamName + " " + cardKind(CardIndexOfKey(s.TableKey)).title);
  // The turn's marks go with the forced card: the team-mates' card hands the turn over with it.
  if (chosen >= 25) s.CompMatesPhase = true;
  FinishCard();
  if (ComVsCom()) return true;
  s.StallSeen = -1;
  s.StallTicks = 0;
  HandToRules();
  return true;
}

// No card of either hand may be played and both are full: one is burned, drawn from the captain's hand
// in the first way to play and from its team-mates' in the second.
void ComputerOpponent::ForcedBurn() {
  auto& s = state;
  auto& b = board;
  if (s.DiscardDone) return;
  ++WatchdogRescues;
  const bool mates = s.PlayVariant == 2;
  const HandSlot first = mates ? 25 : 9;
  int index = 0;
  for (int n = 0; n < 30 && index == 0; ++n) {
    const int i = forms::runtime().chance().uniform(8);
    const CardCode code = s.HandCodes[first + i - 1];
    if (code != EmptySlotMark && !AmongOptions(code, s.NextOptions)) index = i;
  }
  if (index == 0) {
    ForcedHandOn();
    return;
  }
  const HandSlot slot = first + index - 1;
  s.HandCodes[slot] = EmptySlotMark;
  s.CompSlotsToFill[mates ? 8 + index : index] = true;
  s.DiscardDone = true;
  s.BurnSlot = index;
  s.CompNeedsCards = true;
  s.NoBurnYet = false;
  if (mates) s.CompMatesPhase = true;
  state.PickedKey = s.HandKeys[slot];
  b.PicDBrastru.setPicture(library::CardFace(CardIndexOfKey(state.PickedKey)));
  b.imgICmpCard(mates ? 8 + index : index).setPicture(b.imgBack.picture());
  if (!session().CombatMode) s.CompRefillDue = true;
  s.ChainMarks.fill(false);
  s.PassVeto = false;
  b.PixDscrd.setVisible(false);
  Sonne("PokDscrd");
  b.ImgDscrd.setPicture(b.PicDBrastru.picture());
  b.PixDscrd.cls();
  b.PixDscrd.paintPicture(b.PicDBrastru.picture(), 0, 0, b.PicDBrastru.scaleWidth() * 0.52,
                          b.PicDBrastru.scaleHeight() * 0.52);
  b.PixDscrd.setVisible(true);
  s.BurnSideTag = BurnSideWord::BURNcardC;
  s.StallSeen = -1;
  s.StallTicks = 0;
  if (!ComVsCom()) {
    turnFlow().TickClockDiscard();
    return;
  }
  session().CombatCompStep = CombatCompStepWord::ComTeamDiscardXXX;
  mates_.CompMateTurn();
}

// Some place waits for a card: the turn passes to the team-mates' phase, which ends it (against the user)
// or lets them burn or praise and close it (on the two-sided board). With no card of the turn down this
// ends the stall as well: left alone it would never end.
void ComputerOpponent::ForcedHandOn() {
  auto& s = state;
  ++WatchdogRescues;
  s.StallSeen = -1;
  s.StallTicks = 0;
  if (ComVsCom()) {
    session().CombatCompStep = CombatCompStepWord::ComTeamDiscardXXX;
    mates_.CompMateTurn();
    return;
  }
  s.CompMatesPhase = true;
  turnFlow().DispatchTurn();
}

}  // namespace game
