#pragma once
// The two outcomes of a shot handed on by a zone handler: where on the ice the backhand, wrist or slap
// shot, the goal or the shot wide of the net is played, and what the rink shows of it. Neither decides
// whether a shot scores: a goal is its own card, and saves and misses are the other side's answers.
// Outcome A shoots from the upper band and from high on the ice; outcome B from the lower band and into
// the zone, and drops a missed puck into a corner.
#include "board/match_part.h"
#include "rules/zone_kit.h"

namespace game {

// The steps of a backhand's path to the net, from the shooter's place (the skater picture's left and top,
// before the puck is put at his stick).
struct ShotSteps {
  int x, y;
};
// Outcome A, from the upper band: variant 1 the slower pair, variant 2 the faster.
ShotSteps StepsFromTop(int spotX, int spotY, int variant);
// Outcome B, from the lower band, by the permutation entry the speed pick fell on: entry 1 base, entry 4
// slow, entry 2 fast, entry 3 fastest.
ShotSteps StepsFromLow(int spotX, int spotY, int entry);

class ShotOutcomes : public MatchPart {
 public:
  ShotOutcomes(const MatchContext& m, ZoneKit& kit) : MatchPart(m), kit_(kit) {}
  void ShotOutcomeA();
  void ShotOutcomeB();

  // Where a missed puck rests at each end.
  struct Rest {
    double leftX, leftY, rightX, rightY;
  };

 private:
  // Which end the card side attacks and defends, by the side named as the card's owner.
  End Attacked() const;
  End Defended() const;
  void CountShot(CardCode kind);
  void Backhand(const Permutation& perm, bool fromTop);
  void MissedNet(const Rest& rest, bool setsFlag);
  void Scores(double scorerRight, double scorerLeft, double scorerTop);

  ZoneKit& kit_;
};

}  // namespace game
