#pragma once
// The rules the two neutral-zone handlers share, whether the card side follows up its own play or answers
// the other side's: the plain moves (breakaway, check, intercept, recovery and the like), the two-line
// pass, the dump, the out-of-rink card, the passes' three reaches and the face-off. Each ends the play in
// the clock's tick. Where the two handlers differ (where a skater stands, which dot a draw gives first),
// the handler says so through the places it hands over.
#include "board/match_part.h"
#include "rules/zone_kit.h"

namespace game {

class NtrZoneRules : public MatchPart {
 public:
  struct Place {
    double left, top;
  };

  // Where a dump puts its skater and the end's rest marker when it starts from an end zone.
  struct DumpPlaces {
    Place poseFromLeft, markerFromLeft;
    Place poseFromRight, markerFromRight;
  };

  // Where the out-of-rink skater stands after a defensive dump or a dump-in, and whether the first half of
  // the dot draw gives the top dot of the neutral zone's half (or the bottom one).
  struct OutOfRinkPlaces {
    Place rightAfterDNZ, leftAfterDNZ;
    Place rightAfterDOZ, leftAfterDOZ;
    bool topDotFirst;
  };

  // How far a neutral-zone pass goes.
  enum class PassReach { None, NeutralZone, BlueLine, Deep };

  NtrZoneRules(const MatchContext& m, ZoneKit& kit) : MatchPart(m), kit_(kit) {}

  // The card side attacks the right end: its plays take their right variant.
  bool RightVariant() const;

  // A move of one of the table's kinds: counted, written, a check counted for the side.
  void Move(const KindPlays& rule);
  void TwoLinePass();
  void Dump(const DumpPlaces& at);
  void OutOfRink(const OutOfRinkPlaces& at);
  // A pass of the given reach; with no reach the puck stays where it was.
  void PassTo(PassReach reach);
  void FaceOff();
  // A kind with no rule: the puck stays in the neutral zone, where the situation found it.
  void NoRule();

 private:
  // A neutral-zone face-off dot on the half toward an end, placed.
  void DrawDotToward(End end);

  ZoneKit& kit_;
};

}  // namespace game
