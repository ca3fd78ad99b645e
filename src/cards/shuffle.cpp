#include "cards/shuffle.h"

#include <string>

#include "cards/card_table.h"
#include "rink/hockey_rx_form.h"
#include "services/frm_period_standin.h"
#include "shared/draws.h"
#include "shared/globals.h"

namespace game {

namespace {

// How deep from the top the Period card is not allowed, drawn per shuffle from 1..14.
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

void Shuffle::ShuffleDeck() {
  auto& G = g();
  const Permutation order = DrawPermutation(DeckSize);
  rink.imgPack.setEnabled(false);

  bool refused = false;
  G.ScratchCount = 0;
  const CardKind& faceOff = cardKind(FaceOffIndex);
  for (int p = 1; p <= CardsDealtFirst; ++p)
    if (order(p) >= faceOff.firstNumber && order(p) <= faceOff.lastNumber) G.ScratchCount += 1;
  if (G.ScratchCount == 0) refused = true;
  G.ScratchCount = 0;

  const int guardDepth = DrawCase(14, GuardDepths);
  for (int p = 1; p <= guardDepth; ++p)
    if (order(p) == PeriodCardNumber) refused = true;

  rink.TimerPeriod.setInterval(3000);
  if (refused) {
    rink.CentreInRink(rink.LblPeriodOver);
    rink.LblPeriodOver.setCaption(PlayersNotReady);
    rink.lblPlayerDeal.setVisible(false);
  } else {
    rink.LblPeriodOver.setCaption(PlayersOnTheIce);
    rink.CentreInRink(rink.LblPeriodOver);
    rink.TimerPeriod.setEnabled(true);
  }
  rink.LblPeriodOver.setVisible(true);

  for (int p = 1; p <= DeckSize; ++p) rink.DeckCards[static_cast<std::size_t>(p)] = CardIndexOfNumber(order(p));
  for (int i = 1; i <= CardKinds; ++i) rink.GameFlags[static_cast<std::size_t>(i)] = 0;

  DrawHintOrder();

  if (refused || rink.StarLine.empty()) {
    for (int i = 1; i <= 6; ++i) rink.Lbl5ChoixLineup(i).setVisible(false);
    rink.LblAsstCoach.setVisible(false);
  }
  rink.LblOverCardz.setForeColor(15786186);
  rink.LblOverCardz.setCaption("Distribuer les cartes plus haut");
  G.ShowRound = 21;
  if (!refused && !rink.StarLine.empty()) rink.Player1Deck();
}

// Drawn once per exercise: the set-up empties the tags, a re-shuffle finds them filled.
void Shuffle::DrawHintOrder() {
  auto& buttons = FrmPeriod::get().ImgBtnz;
  if (!buttons(1).tag().empty()) return;
  const int hints = g().CombatMode ? HintsTwoSided : HintsAgainstComputer;
  const Permutation order = DrawPermutation(hints);
  for (int k = 1; k <= hints; ++k) buttons(k).setTag(std::to_string(order(k)));
}

}  // namespace game
