/*
 * Shuffles the deck, judges it, and shows the verdict in LblPeriodOver. ShuffleDeck draws a
 * permutation and asks JudgeDeck for a verdict, using a guard depth taken from a draw of 14. It
 * then stores the order in DeckCards whatever the verdict, clears GameFlags and draws the hint
 * order if needed. The lineup deal through lineup_ goes ahead only for an accepted deck with a
 * star line set.
 */
#include "cards/shuffle.h"

#include <string>

#include "cards/lineup.h"
#include "shared/card_table.h"
#include "shared/globals.h"

namespace game {

namespace {

// Draws that mirror each other share a depth: 1 or 14 give 43 and 7 or 8 give 86. With a draw of 3
// the depth is 57, so a Period card at position 50 refuses the deck.
constexpr std::array<CaseGroup<int>, 7> GuardDepths{{
    {{Val(1), Val(14)}, 43},
    {{Val(2), Val(13)}, 50},
    {{Val(3), Val(12)}, 57},
    {{Val(4), Val(11)}, 64},
    {{Val(5), Val(10)}, 72},
    {{Val(6), Val(9)}, 79},
    {{Val(7), Val(8)}, 86},
}};

constexpr int HintsAgainstComputer = 22;
constexpr int HintsTwoSided = 23;

}  // namespace

int GuardDepthOf(int draw) { return FirstCase(GuardDepths, draw); }

// Face-offs are counted by card number, inside the face-off kind's inclusive range of numbers.
DeckVerdict JudgeDeck(const Permutation& order, int guardDepth) {
  DeckVerdict verdict;
  const CardKind& faceOff = cardKind(FaceOffIndex);
  int faceOffs = 0;
  for (int p = 1; p <= CardsDealtFirst; ++p)
    if (order(p) >= faceOff.firstNumber && order(p) <= faceOff.lastNumber) faceOffs += 1;
  verdict.noFaceOffDealt = faceOffs == 0;
  // The bound on order.size() keeps a guard depth larger than the deck from reading past its end.
  for (int p = 1; p <= guardDepth && p <= order.size(); ++p)
    if (order(p) == PeriodCardNumber) verdict.periodCardTooNear = true;
  return verdict;
}

void Shuffle::ShuffleDeck() {
  const Permutation order = DrawPermutation(DeckSize);
  board.imgPack.setEnabled(false);
  const bool refused = JudgeDeck(order, GuardDepthOf(Draw(14))).refused();

  // The interval is set in both branches, but only an accepted deck starts TimerPeriod.
  board.TimerPeriod.setInterval(3000);
  if (refused) {
    CentreInRink(board.LblPeriodOver);
    board.LblPeriodOver.setCaption(PlayersNotReady);
    ShowDealButton(board, false);
  } else {
    board.LblPeriodOver.setCaption(PlayersOnTheIce);
    CentreInRink(board.LblPeriodOver);
    board.TimerPeriod.setEnabled(true);
  }
  board.LblPeriodOver.setVisible(true);

  // The drawn order is stored even for a refused deck, converted from card numbers to card
  // indices.
  for (int p = 1; p <= DeckSize; ++p) state.DeckCards[p] = CardIndexOfNumber(order(p));
  state.GameFlags.fill(1, CardKinds, false);

  DrawHintOrder();

  if (refused || state.StarLine == StarLineWord::none) {
    HideLineupLines(board);
    board.LblAsstCoach.setVisible(false);
  }
  board.LblOverCardz.setForeColor(15786186);
  board.LblOverCardz.setCaption("Distribuer les cartes plus haut");
  state.ShowRound = 21;
  if (!refused && state.StarLine != StarLineWord::none) lineup_.Player1Deck();
}

// Drawn once per exercise: the set-up empties the order, a re-shuffle finds it drawn.
void Shuffle::DrawHintOrder() {
  // A nonzero first entry means the order was already drawn this exercise.
  if (state.HintOrder[1] != 0) return;
  // The two-sided board draws one more hint than the game against the computer.
  const int hints = session().CombatMode ? HintsTwoSided : HintsAgainstComputer;
  const Permutation order = DrawPermutation(hints);
  for (int k = 1; k <= hints; ++k) state.HintOrder[k] = order(k);
}

}  // namespace game
