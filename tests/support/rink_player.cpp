/*
 * Plays one side of the rink by reading the form's state and the visibility of its controls, then
 * clicking through the harness as a person would. mayAct is a cheap test of whether a click is
 * possible; act picks exactly one move in a fixed order of preference: new cards, sometimes the
 * Period card, a playable card or sometimes an early end, the end-turn button, and last a burn.
 * Random choices come from the player's own generator, so they never use up the draws scripted on
 * the program's chance.
 */
#include "support/rink_player.h"

#include "board/turn_kit.h"
#include "shared/globals.h"

namespace harness {

namespace {

// A control counts only when it is both shown and usable; a card that is marked playable but
// hidden is not offered.
bool Usable(const forms::Control& c) { return c.shown() && c.usable(); }

// A person ends the turn before the third card now and then.
constexpr int EarlyEndOneIn = 5;
// ... and plays the Period card once it holds it and two thirds of the deck are out, now and then.
constexpr int PeriodCardOneIn = 30;
// The Period card is considered only once CardsDrawn reaches this count.
constexpr int PeriodCardFromDrawn = 96;

}  // namespace

// A separate generator seeded per player keeps its choices repeatable for a given seed.
RinkPlayer::RinkPlayer(Harness& h, game::HockeyRXForm& rink, game::TurnCode side, std::uint64_t seed)
    : h_(h),
      rink_(rink),
      globals_(game::session()),
      side_(side),
      chance_(static_cast<std::mt19937::result_type>(seed)) {}

// Nothing is done once the period is over, even while TurnSide still names this side.
bool RinkPlayer::myTurn() const { return rink_.state.TurnSide == side_ && !rink_.state.PeriodOver; }

const char* RinkPlayer::hand() const {
  // A game against the computer has one hand control; a two-sided game picks the side's own hand.
  if (!globals_.CombatMode) return "imgIPyrCard";
  return side_ == game::TurnCode::PlyrTurn ? "Img1Human" : "Img2Human";
}

bool RinkPlayer::newCardsOffered() const { return Usable(rink_.LblNewCards); }

bool RinkPlayer::endTurnOffered() const { return Usable(rink_.LblEndTurn); }

std::vector<int> RinkPlayer::playableCards() const {
  using namespace game;
  const auto& s = rink_.state;
  // Side 1 holds slots 1..8 and side 2 holds slots 9..16; n is the place within the hand, which is
  // the control's index.
  const bool side1 = side_ == TurnCode::PlyrTurn;
  const bool twoSided = globals_.CombatMode;
  std::vector<int> cards;
  for (int n = 1; n <= 8; ++n) {
    const HandSlot slot = side1 ? n : n + 8;
    // The Period card is left out here; periodCard handles it.
    if (s.HandCodes[slot] == PeriodCardCode) continue;
    // The playable marks live in GameFlags when one-sided and in the side's own array when
    // two-sided.
    const bool marked = !twoSided ? s.GameFlags[flag::Playable(n)] : side1 ? s.PlayableSide1[n] : s.PlayableSide2[n];
    const forms::Image& card = !twoSided ? rink_.imgIPyrCard(n) : side1 ? rink_.Img1Human(n) : rink_.Img2Human(n);
    if (marked && Usable(card)) cards.push_back(n);
  }
  return cards;
}

int RinkPlayer::burnableCard() const {
  using namespace game;
  const auto& s = rink_.state;
  // A burn is possible only before the turn's first card, and only while SideMayPlay allows the
  // side.
  if (s.CardsThisTurn != 0 || !SideMayPlay(s, side_)) return 0;
  const bool side1 = side_ == TurnCode::PlyrTurn;
  const bool twoSided = globals_.CombatMode;
  for (int n = 1; n <= 8; ++n) {
    const forms::Image& card = !twoSided ? rink_.imgIPyrCard(n) : side1 ? rink_.Img1Human(n) : rink_.Img2Human(n);
    // Picks the lowest non-empty slot whose card is usable.
    if (s.HandCodes[side1 ? n : n + 8] != EmptySlotMark && Usable(card)) return n;
  }
  return 0;
}

int RinkPlayer::periodCard() const {
  using namespace game;
  const auto& s = rink_.state;
  // Returns 0 before the draw threshold; otherwise the place of the first usable Period card.
  if (s.CardsDrawn < PeriodCardFromDrawn || !SideMayPlay(s, side_)) return 0;
  const bool side1 = side_ == TurnCode::PlyrTurn;
  const bool twoSided = globals_.CombatMode;
  for (int n = 1; n <= 8; ++n) {
    const forms::Image& card = !twoSided ? rink_.imgIPyrCard(n) : side1 ? rink_.Img1Human(n) : rink_.Img2Human(n);
    if (s.HandCodes[side1 ? n : n + 8] == PeriodCardCode && Usable(card)) return n;
  }
  return 0;
}

// Asked before every tick of a whole exercise: the cheap questions first.
bool RinkPlayer::mayAct() const {
  // The Period card is not part of this test.
  return myTurn() &&
         (newCardsOffered() || endTurnOffered() || !playableCards().empty() || burnableCard() != 0);
}

std::string RinkPlayer::act() {
  if (!myTurn()) return {};
  if (newCardsOffered()) {
    // The pack takes new cards as well as the button does.
    const bool pack = std::uniform_int_distribution<int>(1, 2)(chance_) == 1 && Usable(rink_.imgPack);
    h_.click("HockeyRXForm", pack ? "imgPack" : "LblNewCards");
    return pack ? "pack" : "new cards";
  }
  if (const int period = periodCard();
      period != 0 && std::uniform_int_distribution<int>(1, PeriodCardOneIn)(chance_) == 1) {
    h_.doubleClick("HockeyRXForm", hand(), period);
    // The question may not appear, and then the result is empty although the double-click
    // happened.
    if (!Usable(rink_.LblPeriodCardYs)) return {};
    h_.click("HockeyRXForm", "LblPeriodCardYs");
    return "Period card";
  }
  const std::vector<int> cards = playableCards();
  // An early end needs at least one card already played this turn and the button offered; only
  // then is the 1-in-5 draw taken.
  const bool endEarly = rink_.state.CardsThisTurn > 0 && endTurnOffered() &&
                        std::uniform_int_distribution<int>(1, EarlyEndOneIn)(chance_) == 1;
  if (!cards.empty() && !endEarly) {
    // Each playable card is equally likely.
    const int n = cards[std::uniform_int_distribution<std::size_t>(0, cards.size() - 1)(chance_)];
    h_.doubleClick("HockeyRXForm", hand(), n);
    return "card " + std::to_string(n);
  }
  // Reached when no card can be played or an early end was drawn.
  if (endTurnOffered()) {
    h_.click("HockeyRXForm", "LblEndTurn");
    return "end turn";
  }
  if (const int n = burnableCard()) {
    h_.rightPress("HockeyRXForm", hand(), n);
    // If the discard question does not appear, the result is empty after the right press.
    if (!Usable(rink_.LblDiscardYs)) return {};
    h_.click("HockeyRXForm", "LblDiscardYs");
    return "burn " + std::to_string(n);
  }
  return {};
}

}  // namespace harness
