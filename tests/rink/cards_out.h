#pragma once
// Counts the cards that leave the hands: every card put down reaches the rules engine once, and every
// burn once more after its clock tick. Counts the penalties called too, by a card or for stalling. It
// stands in the rink's rules cell and hands every call on to the rules engine it replaced.
#include <functional>

#include "rink/hockey_rx_form.h"
#include "rules/rules_engine.h"

namespace rinktest {

struct CardsOut : game::RulesEngine {
  explicit CardsOut(game::RulesEngine& to) : next(to) {}
  game::RulesEngine& next;
  int played = 0;
  int burned = 0;
  int penalties = 0;
  // Told of every card put down, before the rules engine takes it, and of every burn before its count.
  std::function<void()> onPlay;
  std::function<void()> onBurn;

  void ResolvePlay() override {
    ++played;
    if (onPlay) onPlay();
    next.ResolvePlay();
  }
  void FollowOutRink() override {
    ++played;
    if (onPlay) onPlay();
    next.FollowOutRink();
  }
  void ResolveBurn() override {
    ++burned;
    if (onBurn) onBurn();
    next.ResolveBurn();
  }
  void NextOpsFollowUp() override { next.NextOpsFollowUp(); }
  void NextOpsAnswer() override { next.NextOpsAnswer(); }
  void CallPenalty() override {
    ++penalties;
    next.CallPenalty();
  }
  void StallPenalty() override {
    ++penalties;
    next.StallPenalty();
  }
  void ServePenalty() override { next.ServePenalty(); }
  void PlayCardSound() override { next.PlayCardSound(); }
};

// The cards in the hands of both sides, captains' and team-mates'.
inline int CardsInHands(const game::MatchState& s) {
  int cards = 0;
  for (game::HandSlot slot = 1; slot <= game::HandSlots; ++slot) cards += s.HandCodes[slot] != game::EmptySlotMark;
  return cards;
}

}  // namespace rinktest
