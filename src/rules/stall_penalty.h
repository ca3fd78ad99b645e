#pragma once
// The stalling penalty: called on the side found stalling after a run of burns. It clears what was under
// way on the rink, places the face-off that will follow, names the infraction in the referee's bubble
// (delay of game on a card that stopped play, misconduct when the streak came back, otherwise one of three
// drawn), blows the whistle, draws a new stalling limit, hands the turn over and starts the announcement.
#include <string_view>

#include "board/match_part.h"
#include "rules/zone_kit.h"
#include "shared/draws.h"

namespace game {

// The face-off dot after a stalling penalty, by the puck's zone and the entry (1..4) of the permutation
// that the draw fell on.
FaceOffSpotCode StallFaceOffSpot(PuckZoneWord zone, int entry);

// The infraction of a stalling penalty, with how its text stands in the referee's bubble.
struct StallInfraction {
  std::string_view caption;  // LblPtyWhat
  double fontSize;
  struct Place {
    double labelLeft, labelTop, bubbleLeft;
  } lookingLeft, lookingRight;
  std::string_view name;  // what the announcement blinks
  friend bool operator==(const StallInfraction& a, const StallInfraction& b) { return a.caption == b.caption; }
};
// A card on the table that stopped play makes the penalty a delay of game, or a misconduct when the
// streak came back through the re-arm draw; on any other card the entry (1..6) drawn chooses one of three.
const StallInfraction& StallInfractionOf(CardCode tableKind, bool delayAgain, int entry);
bool IsDelayOfGameCard(CardCode kind);

// The whistle and the new stalling limit by the entry (1..6) of the permutation that their draw fell on.
std::string_view StallWhistle(int entry);
int NewStallingLimit(int entry);

class StallPenalties : public MatchPart {
 public:
  explicit StallPenalties(const MatchContext& m) : MatchPart(m), kit_(m) {}

  void StallPenalty();

 private:
  void ClearTheRink();
  void ShowTheInfraction(const StallInfraction& infraction, bool looksLeft);
  void HandOver();

  ZoneKit kit_;
};

}  // namespace game
