#pragma once
// What the six zone handlers share: the prologue every handler runs first, the zone permutation and the
// draws made against it, which end a side attacks or defends, which side is at home, where a face-off
// places its skater and puck, the kinds' counters, and the fallback for a kind without a rule.
#include "board/match_part.h"
#include "shared/draws.h"

namespace game {

enum class Zone { Defensive, Neutral, Offensive };
enum class End { Left, Right };
enum class HomeOrVisitor { Home, Visitor, Neither };

// The kind's counter of cards played or burned; the six penalty cards share one; none for the Period card.
int* UsedCounter(UsedKinds& used, CardCode kind);

// The words of an end.
PuckZoneWord ZoneWordOf(End end);
PuckSideWord PuckSideOf(End end);

// One row of FaceOffPlacement: where a face-off at a dot puts its skater and the puck's rest marker, and
// the dot's zone.
struct FaceOffLayout {
  double poseLeft, poseTop;
  PuckSideWord marker;  // which rest marker: LeftPck, RghtPck or PckNZ
  double markerLeft, markerTop;
  PuckZoneWord zone;
};
// None for "NonApp".
const FaceOffLayout* FaceOffPlacementOf(FaceOffSpotCode spot);

class ZoneKit : public MatchPart {
 public:
  using MatchPart::MatchPart;

  // The entry of every handler: draws the zone permutation, blanks the Next Options rows, clears the
  // puck flags, the face-off mark and the pose, forgets a deflected slap shot unless the card is an
  // out-of-rink, counts the play in the zone's counter of the card side, and sets the zone's own flag
  // (a defensive handler the end the card side defends, an offensive one the end it attacks).
  void ZonePrologue(Zone zone);

  End AttackingEnd(TurnCode side) const;
  End DefendingEnd(TurnCode side) const;
  HomeOrVisitor IsHomeSide(TurnCode side) const;
  void AddCheck(TurnCode side);
  void AddShot(TurnCode side);

  // The zone permutation e1..e4 of this run.
  int e(int k) const { return perm_(k); }
  // A fresh draw 1..4 falls in the first half when it is e1 or e2.
  bool FirstHalf();
  // Outcome k (1..4) of a four-way choice: the fresh draw equals ek.
  int FourWay();
  // The three-way choice: a draw 1..3 folded onto the permutation when it falls on e4; variant 1, 2 or 3
  // comes with chances 20/72, 23/72 and 29/72.
  int ThreeWay();

  // Raises the counter of the kind on the table.
  void CountUsed(CardCode kind);
  // Sets the flag of an end (PuckAtLeft or PuckAtRight), or of the neutral zone, clearing the others.
  void OnlyFlag(End end);
  void OnlyNeutralFlag();
  void SetFlag(End end);
  // Shows pose n on the play's skater picture, at a place when one is given.
  void ShowPose(int n);
  void ShowPoseAt(int n, double left, double top);
  // Puts the face-off skater and the puck at a dot; nothing for "NonApp".
  void FaceOffPlacement(FaceOffSpotCode spot);

  // The penalty shot: counted, the penalty-shot rink shown in place of the rink (in front of the board or
  // behind it, as each handler has it), the flag of the card side's attacking end, the running penalty
  // ended, "LANCER DE PÉNALITÉ" announced and the shooter shown; the puck does not move.
  void PenaltyShot(bool rinkInFront);

  // A kind with no rule in the handler: the puck stays where it is and the clock ticks, so the turn goes
  // on.
  void NoRule();

  // Cards that met a handler with no rule for their kind, since the rink was loaded (read by the checks
  // that play whole exercises).
  int NoRules = 0;

 private:
  Permutation perm_;
};

}  // namespace game

// ---- Shared by the neutral-zone and answer handlers and the shot outcomes ----------------------------
namespace game {

// The three-way choice on a permutation: a draw v of 1..3 that falls on e4 is folded (1 becomes e1, then
// 2 becomes e2, then 3 becomes e3, each test reading what the one before left); the choice is the entry k
// (1..3) that v then equals. Entry 4 never comes out.
int ThreeWayEntry(int v, const Permutation& perm);

// The rest marker that shows the puck at a PuckSide (the middle one for "PckNZ" and any other word).
forms::Shape& RestMarker(PuckSideWord side, Board& board);

// Puts the face-off skater and the puck's rest marker at a dot; nothing for "NonApp".
void FaceOffPlacement(FaceOffSpotCode spot, MatchState& state, Board& board);

// The half of the rink (top or bottom) where an end's rest marker lies.
RinkHalf EndMarkerHalf(End end, const MatchState& state);
// The face-off dot of an end on the half of the rink where that end's rest marker lies.
FaceOffSpotCode EndDotOnPuckHalf(End end, const MatchState& state);

// A stoppage that would leave the puck nowhere waits for its face-off at a dot instead: the dot becomes
// the next face-off spot, the puck rests there (its flag, marker and zone word) and the skater and
// marker are placed on it.
void HoldForFaceOff(FaceOffSpotCode spot, MatchState& state, Board& board);

// Where a pass ended, by its word in LastPlayCode, as the misdirected pass reads it; each end gives the
// misdirected pass its own number of variants.
enum class PassEnd { None, Right, Neutral, Left };
PassEnd PassEndOf(PlayCodeWord lastPlay);
int VariantsOf(PassEnd end);

// A play written by a rule: its word, pose, position flag, rest marker and zone word. A placed play also
// shows its pose on the skater picture and puts the skater and the play's rest marker at their places.
struct ZonePlay {
  enum class Flag { Keep, Left, Neutral, Right };  // Keep: the flags stay as they stand
  struct Places {
    bool placed = false;
    double poseLeft = 0, poseTop = 0, markerLeft = 0, markerTop = 0;
  };
  PlayCodeWord play;
  int pose;
  Flag flag;
  PuckSideWord side;
  PuckZoneWord zone;
  Places places{};
};
// The two plays of a kind: the right one for a card side attacking the right end.
struct KindPlays {
  CardCode kind;
  ZonePlay right, left;
};

// Writes the play; a flag other than Keep is left as the only one set.
void ApplyPlay(const ZonePlay& play, MatchState& state, Board& board);

template <std::size_t N>
const KindPlays* FindPlays(const std::array<KindPlays, N>& rules, CardCode kind) {
  for (const KindPlays& rule : rules)
    if (rule.kind == kind) return &rule;
  return nullptr;
}

}  // namespace game
