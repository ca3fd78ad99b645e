#pragma once
// An exercise played on the rink as a person plays it, side 1 at home with a known first deal, under the
// stall detector: the hands, the turns and the presses that move them on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/turn_kit.h"
#include "rink/exercise_watch.h"
#include "rink/rink_fixture.h"
#include "services/launcher.h"
#include "shared/card_table.h"
#include "shared/home_ice.h"
#include "support/presses.h"

namespace rinktest {

// Side 1's hand (home side: it takes the opening face-off), then side 2's; the rest of the deck follows in
// its own order.
inline DeckOrder HandsInTurnDeck() {
  // Card numbers by kind.
  constexpr int FO1 = 31, CHK1 = 8, CHK2 = 9, ITCP1 = 54, ITCP2 = 55, MP1 = 64, PSS1 = 83, PSS3 = 85, PSS4 = 86,
                WS1 = 138, WS2 = 139, BS2 = 2, OZ1 = 71, NZ1 = 68, NZ2 = 69, RBD1 = 106;
  const std::vector<int> first = {FO1,  ITCP1, ITCP2, MP1,  PSS1, WS1, OZ1,  NZ1,
                                  CHK1, CHK2,  PSS3,  PSS4, WS2,  BS2, RBD1, NZ2};
  DeckOrder order(145, 0);
  std::vector<bool> used(145, false);
  int p = 1;
  for (int number : first) {
    order[static_cast<size_t>(p++)] = number;
    used[static_cast<size_t>(number)] = true;
  }
  for (int number = 1; number <= game::DeckSize; ++number)
    if (!used[static_cast<size_t>(number)]) order[static_cast<size_t>(p++)] = number;
  return order;
}

struct HandsInTurn : RinkFixture {
  using T = game::TurnCode;
  using MatchModeWord = game::MatchModeWord;
  using CardCode = game::CardCode;

  game::HockeyRXForm* rink = nullptr;
  std::unique_ptr<harness::StallDetector> watch;

  game::MatchState& s() { return rink->state; }

  // An exercise in a mode, side 1 at home, shuffled and dealt; the first turn is side 1's.
  void Start(MatchModeWord mode) {
    using namespace game;
    ChooseMode(mode);
    if (mode == MatchModeWord::COMvsCOM) {
      // The relay that paces the computer on the two-sided board is the services form's timer, loaded first
      // of all as the program starts.
      Form2::get().load();
      Form1::get().unload();
    }
    rink = &LoadRink();
    s().MatchStyle = 1;
    GiveHomeIce(T::PlyrTurn);
    rink->match.IceAdvantage();
    ASSERT_TRUE(h.runUntil([this] { return rink->LblShuffle.visible() && rink->LblShuffle.enabled(); }, 30000));
    ScriptDeck(HandsInTurnDeck(), 14);
    const int hints = session().CombatMode ? 23 : 22;
    for (int k = 1; k <= hints; ++k) h.scriptDraw(k, hints);
    h.click("HockeyRXForm", "LblShuffle");
    ASSERT_TRUE(h.runUntil([this] { return rink->lblPlayerDeal.visible(); }, 5000));
    h.click("HockeyRXForm", "lblPlayerDeal");
    watch = std::make_unique<harness::StallDetector>(h, ExerciseStallRules(*rink));
    h.setStallCheck([this] { return watch->stall(); });
  }

  const char* Hand(T side) { return HandName(side); }
  forms::Image& Card(T side, int n) { return HandCard(*rink, side, n); }
  bool Marked(T side, int n) { return MarkedPlayable(rink->state, side, n); }
  CardCode CodeAt(T side, int n) { return s().HandCodes[side == T::PlyrTurn ? n : n + 8]; }
  int PlaceOf(T side, CardCode code) {
    for (int n = 1; n <= 8; ++n)
      if (CodeAt(side, n) == code) return n;
    return 0;
  }
  bool AnyCardUsable(T side) {
    for (int n = 1; n <= 8; ++n)
      if (Usable(Card(side, n))) return true;
    return false;
  }
  std::vector<CardCode> CaptainHand(T side) {
    std::vector<CardCode> codes;
    for (int n = 1; n <= 8; ++n) codes.push_back(CodeAt(side, n));
    return codes;
  }

  // The side's turn is open: its new cards are offered, or its hand is in play.
  void WaitFor(T side) {
    ASSERT_TRUE(h.runUntil([&] { return s().TurnSide == side && (Usable(rink->LblNewCards) || AnyCardUsable(side)); },
                           60000))
        << game::word(side);
  }
  // Takes the side's new cards when they are offered, and waits until they have settled in the hand.
  void TakeNewCards(T side) {
    WaitFor(side);
    if (HasFatalFailure() || !Usable(rink->LblNewCards)) return;
    h.click("HockeyRXForm", "LblNewCards");
    ASSERT_TRUE(h.runUntil([&] { return PlaceOf(side, game::EmptySlotMark) == 0 && AnyCardUsable(side); }, 30000));
  }
  void Play(T side, CardCode code) {
    TakeNewCards(side);
    const int n = PlaceOf(side, code);
    ASSERT_GT(n, 0) << "no " << code << " in the hand of " << game::word(side);
    ASSERT_TRUE(h.runUntil([&] { return Marked(side, n) && Usable(Card(side, n)); }, 60000)) << code;
    h.doubleClick("HockeyRXForm", Hand(side), n);
  }
  // Side 1's team-mates hold nothing they may play, and their bench message is not drawn: called before a
  // card of the turn, they burn.
  void MatesStandDown() {
    using namespace game;
    CardCode spare = 0;
    for (CardCode code = 11; code <= 43 && spare == 0; ++code)
      if (code != PeriodCardCode && !IsPenaltyKind(code) && !AmongOptions(code, s().NextOptions)) spare = code;
    ASSERT_NE(spare, 0);
    for (HandSlot slot = 17; slot <= 24; ++slot) {
      s().HandCodes[slot] = spare;
      s().HandKeys[slot] = cardKind(spare - CardCodeOffset).key;
    }
    for (int cell : {1, 2, 3, 4}) h.scriptDraw(cell, 6);
  }
  // A gesture as the player's hand makes it: through the screen's pointer events, at a point where the
  // control lies on top.
  void Press(harness::Gesture gesture, const std::string& name, int index = -1) {
    const auto at = harness::PointOnTop(h.rt(), h.control("HockeyRXForm", name, index));
    ASSERT_TRUE(at) << name << "(" << index << ") cannot be pressed";
    harness::Perform(h.rt(), gesture, *at);
  }
  void EndTurn() {
    ASSERT_TRUE(h.runUntil([&] { return Usable(rink->LblEndTurn); }, 60000));
    h.click("HockeyRXForm", "LblEndTurn");
  }

  // Side 1 opens the exercise with its face-off and a given number of cards in all, and hands the turn to
  // side 2; side 2's turn passes back.
  void FirstRound(int cards = 1) {
    using namespace game;
    Play(T::PlyrTurn, FaceOffCode);
    for (int played = 1; played < cards; ++played) {
      ASSERT_TRUE(h.runUntil([&] { return AnyCardUsable(T::PlyrTurn); }, 10000));
      int n = 0;
      for (int k = 1; k <= 8 && n == 0; ++k)
        if (Marked(T::PlyrTurn, k) && CodeAt(T::PlyrTurn, k) != PeriodCardCode) n = k;
      ASSERT_GT(n, 0) << "a card to follow with";
      h.doubleClick("HockeyRXForm", Hand(T::PlyrTurn), n);
    }
    EndTurn();
    if (session().MatchMode != MatchModeWord::HUMvsHUM) return;
    WaitFor(T::CompTurn);
    h.rightPress("HockeyRXForm", "Img2Human", 1);
    ASSERT_TRUE(rink->FrameDiscard.visible());
    h.click("HockeyRXForm", "LblDiscardYs");
  }
  // Side 1's second turn with its new cards settled, the Period card at place 5.
  void PeriodCardInSideOnesHand(MatchModeWord mode = MatchModeWord::none) {
    Start(mode);
    FirstRound();
    TakeNewCards(T::PlyrTurn);
    ASSERT_TRUE(h.runUntil([&] { return !rink->TimerShrnkNewCrds.enabled(); }, 10000));
    s().HandKeys[5] = "PRD";
    s().HandCodes[5] = game::PeriodCardCode;
  }
};

}  // namespace rinktest
