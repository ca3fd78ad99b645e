#pragma once
// A rink loaded as the count-down loads it, in virtual time, with helpers to script the deck.
#include <gtest/gtest.h>

#include <initializer_list>
#include <numeric>
#include <utility>
#include <vector>

#include "rink/hockey_rx_form.h"
#include "services/form2.h"
#include "services/frm_period.h"
#include "shared/globals.h"
#include "support/harness.h"

namespace rinktest {

// A side's captain hand as the player sees it: the control array that holds it (one hand of eight
// against the computer, a hand a side on the two-sided board), one of its cards, and whether that card
// is marked playable now.
inline const char* HandName(game::TurnCode side) {
  if (!game::session().CombatMode) return "imgIPyrCard";
  return side == game::TurnCode::PlyrTurn ? "Img1Human" : "Img2Human";
}
inline forms::Image& HandCard(game::HockeyRXForm& rink, game::TurnCode side, int n) {
  if (!game::session().CombatMode) return rink.imgIPyrCard(n);
  return side == game::TurnCode::PlyrTurn ? rink.Img1Human(n) : rink.Img2Human(n);
}
inline bool MarkedPlayable(const game::MatchState& s, game::TurnCode side, int n) {
  if (!game::session().CombatMode) return s.GameFlags[game::flag::Playable(n)];
  return side == game::TurnCode::PlyrTurn ? s.PlayableSide1[n] : s.PlayableSide2[n];
}

// The deck as card numbers by position, 1-based (cell 0 unused).
using DeckOrder = std::vector<int>;

// Card p at position p: face-offs at 31..48 (two among the first 32), the Period card at 105.
inline DeckOrder IdentityDeck() {
  DeckOrder order(145);
  std::iota(order.begin(), order.end(), 0);
  return order;
}

// The same deck with the Period card moved to a position.
inline DeckOrder PeriodCardAt(int position) {
  DeckOrder order = IdentityDeck();
  std::swap(order[static_cast<size_t>(position)], order[105]);
  return order;
}

// The same deck with no face-off among the first 32 cards.
inline DeckOrder NoFaceOffDealt() {
  DeckOrder order = IdentityDeck();
  std::swap(order[31], order[140]);
  std::swap(order[32], order[141]);
  return order;
}

// A deck with these card numbers from position 1 on; the others follow in a fixed spread-out order.
inline DeckOrder DeckStarting(const std::vector<int>& first) {
  DeckOrder order(145, 0);
  std::vector<bool> used(145, false);
  int p = 1;
  for (int number : first) {
    EXPECT_FALSE(used[static_cast<size_t>(number)]) << "card " << number << " twice";
    order[static_cast<size_t>(p++)] = number;
    used[static_cast<size_t>(number)] = true;
  }
  for (int k = 0; k < 144; ++k) {
    const int number = (k * 37) % 144 + 1;
    if (used[static_cast<size_t>(number)]) continue;
    order[static_cast<size_t>(p++)] = number;
    used[static_cast<size_t>(number)] = true;
  }
  return order;
}

struct RinkFixture : ::testing::Test {
  harness::Harness h;

  // The way to play and the two teams' names, as the launcher leaves them.
  static void ChooseMode(game::MatchModeWord mode) {
    game::session().CombatMode = mode != game::MatchModeWord::none;
    game::session().MatchMode = mode;
    game::session().PlayerTeamName = "MON  ÉQUIPE";
    game::session().ComputerTeamName = mode == game::MatchModeWord::HUMvsHUM ? "ÉQUIPE DEUX" : "Essoreurs";
  }

  // As the launcher and the count-down do: the end-of-period form loaded hidden (the start-up tick of its
  // library is the launcher's business), then the rink loaded hidden with the handshake at "initiate".
  game::HockeyRXForm& LoadRink() {
    game::FrmPeriod::get().load();
    game::FrmPeriod::get().TimerPicLibrary.setEnabled(false);
    game::session().RinkLoadHandshake = game::HandshakeWord::initiate;
    auto& rink = game::HockeyRXForm::get();
    rink.load();
    return rink;
  }

  // The next shuffle deals this order, with this draw of the Period card's guard depth (1..14).
  void ScriptDeck(const DeckOrder& order, int guardDraw) {
    for (int p = 1; p <= game::DeckSize; ++p) h.scriptDraw(order[static_cast<size_t>(p)], game::DeckSize);
    h.scriptDraw(guardDraw, 14);
  }

  // The pucks off the ice, as the board leaves them when a card's play starts: the play puts on the ice the
  // one puck it moves. The puck of a face-off staged at the deal, or a play shown before, would stand beside it.
  static void PucksOff(game::HockeyRXForm& rink) {
    for (forms::Shape* puck : {&rink.ShpePuckLeft, &rink.ShpePuckMid, &rink.ShpePuckRight, &rink.ShpePuckXample2})
      puck->setVisible(false);
  }

  // Against the computer, the skate-in over, shuffled and dealt, then every timer stopped and the pucks off
  // the ice: the rink at rest for a test that shows one play or moment by hand, no turn steps running on
  // while it looks.
  void DealAndStill(game::HockeyRXForm*& rink) {
    ChooseMode(game::MatchModeWord::none);
    rink = &LoadRink();
    rink->match.IceAdvantage();
    ASSERT_TRUE(h.runUntil([rink] { return rink->LblShuffle.visible() && rink->LblShuffle.enabled(); }, 30000));
    h.click("HockeyRXForm", "LblShuffle");
    ASSERT_TRUE(h.runUntil([rink] { return rink->lblPlayerDeal.visible(); }, 120000));
    h.click("HockeyRXForm", "lblPlayerDeal");
    ASSERT_TRUE(h.runUntil([rink] { return rink->state.CardsDrawn >= 32; }, 60000));
    h.advance(3000);
    for (forms::Timer* t : h.rt().armedTimers()) t->setEnabled(false);
    PucksOff(*rink);
  }

  // The turn hub dispatches a turn of the punished computer: the penalty takes the puck off the rink, and
  // its first serving step starts. The serving then waits, as on the rink at rest: every timer but the
  // play's clocks stops, and the step's message and signs go, so that a play shown by hand runs on under
  // no banner.
  void DispatchAPenaltyTurn(game::HockeyRXForm& rink) {
    using namespace game;
    MatchState& s = rink.state;
    s.PenaltyMode = PenaltyModeWord::Ptygive;
    s.PenaltyState = PenaltyStateWord::comPunis;
    s.PenaltyStage = 0;
    s.TurnSide = TurnCode::CompTurn;
    rink.match.DispatchTurn();
    EXPECT_EQ(s.PenaltyStage, 1) << "the computer's turn is served as a penalty";
    for (forms::Timer* t : h.rt().armedTimers())
      if (t != &rink.TimerPukZoom1 && t != &rink.TimerPukZoom2 && t != &rink.TimerGdPck) t->setEnabled(false);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&rink.LblPeriodOver, &rink.LblPenalized, &rink.ImgPtyNoGo})
      c->setVisible(false);
  }

  void ExpectNoDrawMismatch() { EXPECT_TRUE(h.chance().mismatches().empty()) << h.chance().mismatches().front(); }
};

}  // namespace rinktest
