#include "computer/computer_standin.h"

#include "board/mate_talk.h"
#include "board/turn_kit.h"
#include "cards/cards_dealing.h"
#include "computer/burn_choice.h"
#include "computer/mate_quotes.h"
#include "forms/runtime.h"
#include "match/turn_flow.h"
#include "rules/rules_engine.h"
#include "services/side_screens.h"
#include "shared/card_table.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace game {

// Side 2's team-mates play no card yet. On the two-sided board a card their follow-up put down goes to the
// turn steps; with no card of the turn down the captain burns, else the turn ends.
void ComputerStandin::CompMateTurn() {
  auto& s = state;
  if (session().CombatCompStep == CombatCompStepWord::ComTMusedCard) {
    session().CombatCompStep = CombatCompStepWord::none;
    s.CardPlayedNow = true;
    s.WhosCard = s.CardSide = s.TurnSide;
    s.CompNeedsCards = true;
    turnFlow().TallyCardSide2();
    return;
  }
  if (s.CardsThisTurn == 0 && !s.DiscardDone) CompDiscard();
  else EndComputerTurn();
}

void ComputerStandin::EndComputerTurn() {
  auto& s = state;
  s.TurnSide = TurnCode::PlyrTurn;
  s.CompMayPlay = s.CompDeciding = false;
  s.CompState = CompStateWord::waiting;
  s.CardsThisTurn = 0;
  s.NextOpsStep[1] = 0;
  turnFlow().DispatchTurn();
}

void ComputerStandin::LblEndTurn_Click() {
  auto& s = state;
  if (session().ExerciseClockTag != ExerciseClockWord::none) {
    s.TeamMatesCalled = true;
    turnFlow().EndPeriodNow();
    return;
  }
  // While a penalty just called waits for its announcement, or a burn for its clock tick, the turn is not
  // the side's to hand on; with no card down the team-mates take it only from a side that plays, not from
  // one that must first take its new cards.
  if (s.PenaltyFresh || s.DiscardDone) return;
  if (s.CardsThisTurn == 0 && !SideMayPlay(s, s.TurnSide)) return;
  s.TeamMatesCalled = true;
  const int cardsDown = s.CardsThisTurn;
  const bool side1 = s.TurnSide == TurnCode::PlyrTurn;
  const bool side2 = s.TurnSide == TurnCode::CompTurn && session().CombatMode;
  // Standing down, the team-mates say why before they burn; after the captain's cards they praise them.
  const TurnCode speaker = side1 ? TurnCode::PlyrTurn : TurnCode::CompTurn;
  auto& chance = forms::runtime().chance();
  if (cardsDown == 0) {
    if (side1) {
      ShowMateBubble(board, s, speaker, IdleQuote(s, speaker, chance));
      MateDiscard();
    } else if (side2 && session().MatchMode == MatchModeWord::HUMvsHUM) {
      ShowMateBubble(board, s, speaker, IdleQuote(s, speaker, chance));
      CompMateDiscard();
    }
    return;
  }
  if (side1 || side2) ShowMateBubble(board, s, speaker, PraiseQuote(s, speaker, chance));
  if (side1) turnFlow().EndPlyrTurn();
  else if (side2) turnFlow().EndHuman2Turn();
  else return;
  // With a card down the turn is handed over, and the button goes with it.
  if (cardsDown > 0) {
    HideMateButton();
  }
}

void ComputerStandin::TimerOveride_Timer() {
  if (state.WatchdogTag) board.TimerOveride.setEnabled(false);
}

// The burn routines leave what the rules' ResolveBurn reads after the discard's clock tick: DiscardDone,
// the burn side, BurnSlot and PickedKey. A team-mate's BurnSlot is its hand place (17..24 for side 1), so
// that ResolveBurn reads the burned key there; side 2's team-mates burn in their own phase, in which
// ResolveBurn keeps the key the routine picked.
void ComputerStandin::BurnMateCard(bool side1, HandSlot slot) {
  auto& s = state;
  const HandSlot first = side1 ? 17 : 25;
  state.PickedKey = s.HandKeys[slot];
  s.HandCodes[slot] = EmptySlotMark;
  (side1 ? s.PlyrSlotsToFill : s.CompSlotsToFill)[slot - first + 9] = true;
  (side1 ? s.PlyrNeedsCards : s.CompNeedsCards) = true;
  s.DiscardDone = true;
  s.CardsThisTurn = 0;
  s.BurnSlot = side1 ? slot : slot - first + 1;
  if (!side1) s.CompMatesPhase = true;
  s.BurnSideTag = side1 ? BurnSideWord::BURNcardP : BurnSideWord::BURNcardC;
  s.NoBurnYet = false;
  HideMateButton();
  // The team-mates have the turn now: the captain's hand is out of play until the side's next turn.
  HandOutOfPlay(s, board, side1 ? TurnCode::PlyrTurn : TurnCode::CompTurn);
  if (!side1) Sonne("PokDscrd");
}

// Side 1's team-mates burn; against the computer, a computer owed new cards is first shown taking them.
void ComputerStandin::MateDiscard() {
  auto& s = state;
  const MateBurn choice = ChooseMateBurn(s, {.twoSided = session().CombatMode}, forms::runtime().chance());
  s.MateLastDiscard = choice.lastDiscard;
  s.BurnScan = choice.scan;
  if (choice.slot == 0) return;
  BurnMateCard(true, choice.slot);
  const bool owed = s.CardsToRefill != 0 && !s.NewCardsGate && !s.CompGiveTag;
  if (!session().CombatMode && owed) {
    s.NewCardsFollowTag = NewCardsFollowWord::MATErebut;
    s.NewCardsGate = true;
    board.TimerSzeCrdA.setInterval(DrawNewCardsDelay());
    s.CompCardsToTake = s.CardsToRefill;
    turnFlow().GiveCompNewCards();
    return;
  }
  turnFlow().TickClockDiscard();
}

// Every computer burn starts afresh: the chained pair and the pass veto it kept are forgotten.
CompBurn ComputerStandin::StartCompBurn(bool mates) {
  auto& s = state;
  s.ChainCode = s.ChainSlot = s.AiCounter = 0;
  s.LineupWingCount = s.LineupCenterCount = 0;
  s.ChainPick = 0;
  s.CardsThisTurn = 0;
  s.CompDeciding = false;
  s.BurnSideTag = BurnSideWord::BURNcardC;
  s.ChainMarks.fill(false);
  s.PassVeto = false;
  const CombatCompStepWord step = session().CombatCompStep;
  const bool comVsCom = session().CombatMode && session().MatchMode == MatchModeWord::COMvsCOM;
  const CompBurnContext context{
      .mates = mates,
      .unplayableStep = comVsCom && step == (mates ? CombatCompStepWord::ComTeamDiscardXXX
                                                   : CombatCompStepWord::Com1DisOnlyXXX)};
  const CompBurn choice = ChooseCompBurn(s, session().ComputerTeamName, context, forms::runtime().chance());
  s.TeamBurnStyle = choice.teamStyle;
  s.CompLastDiscard = choice.lastDiscard;
  if (choice.index != 0 && !choice.lastResort) s.CompDeciding = true;
  return choice;
}

void ComputerStandin::CompMateDiscard() {
  if (state.TurnSide == TurnCode::PlyrTurn) return;
  const CompBurn choice = StartCompBurn(true);
  if (choice.index == 0) {
    EndComputerTurn();
    return;
  }
  BurnMateCard(false, 24 + choice.index);
  turnFlow().TickClockDiscard();
}

// The burned card goes on the discard pile: against the user it lands there after a short delay (the tick
// of TmrHmnsBlnk finishes the burn); on the two-sided board the two-sided burn of side 2 carries it, as a
// person's "OUI" does.
void ComputerStandin::CompDiscard() {
  auto& s = state;
  auto& b = board;
  if (s.TurnSide == TurnCode::PlyrTurn) {
    StartCompBurn(false);
    return;
  }
  const CompBurn choice = StartCompBurn(false);
  if (choice.index == 0) {
    EndComputerTurn();
    return;
  }
  const int index = choice.index;
  const HandSlot slot = 8 + index;
  s.BurnSlot = index;
  state.PickedKey = s.HandKeys[slot];
  b.PicDBrastru.setPicture(library::CardFace(CardIndexOfKey(state.PickedKey)));
  if (!session().CombatMode) {
    s.HandCodes[slot] = EmptySlotMark;
    s.CompSlotsToFill[index] = true;
    s.CompNeedsCards = true;
    s.DiscardDone = true;
    s.NoBurnYet = false;
    s.CompDiscardTag = CompDiscardWord::COMPDISCARD;
    b.TmrHmnsBlnk.setInterval(BurnShowDelay(settings().NoviceSpeed, forms::runtime().chance()));
    b.TmrHmnsBlnk.setEnabled(true);
    return;
  }
  b.ImgDisYN.setPicture(b.PicDBrastru.picture());
  b.FrameDiscard.setCaption(session().ComputerTeamName);
  s.CompDiscardTag = CompDiscardWord::goDISCARD;
  s.BurnSavedCode = s.HandCodes[slot];
  s.HandCodes[slot] = EmptySlotMark;
  s.DiscardSide = TurnCode::CompTurn;
  turnFlow().DiscardSide2();
}

}  // namespace game
