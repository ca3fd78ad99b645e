/*
 * Turns a misdirected pass into one drawn variant of the place where the last pass ended. It
 * writes the variant's play word, moves the skater picture and that place's rest marker, and sets
 * the zone word. Each place has its own variant table. The draw indexes the right end's table
 * directly, the neutral zone's through its position in the zone permutation, and the left end's by
 * which half of the permutation it matches.
 */
#include "rules/misdirected_pass.h"

#include "board/turn_kit.h"

namespace game {

namespace {

using P = PlayCodeWord;

// One variant: its play word, the skater picture's left and top, then the rest marker's left and
// top.
struct Astray {
  P play;
  double poseLeft, poseTop, markerLeft, markerTop;
};

// By the draw 1..3.
constexpr std::array<Astray, 3> AtRightEnd{{
    {P::MPRghtCtr, 5740, 1420, 7060, 3360},
    {P::MPRghtBtm, 6240, 1920, 5440, 3360},
    {P::MPRghtTp, 5400, 240, 5160, 1440},
}};
// By the entry of the zone permutation that the draw 1..4 equals.
constexpr std::array<Astray, 4> InNeutralZone{{
    {P::MPNZTpLft, 3000, 120, 4980, 840},
    {P::MPNZCtrRght, 3960, 840, 4980, 2040},
    {P::MPNZBtm, 3240, 2040, 2760, 3240},
    {P::MPNZCtrLft, 2880, 1320, 2760, 2640},
}};
// The draw 1..2 against the permutation's first half, then its second half.
constexpr std::array<Astray, 2> AtLeftEnd{{
    {P::MPLftTp, 960, 40, 120, 1200},
    {P::MPLftCtr, 960, 1680, 1440, 3120},
}};

// The position 1..4 of the draw in the zone permutation kit.e. When no entry equals it, 4 is
// returned, so the neutral-zone index stays inside its table.
int EntryOf(int d, const ZoneKit& kit) {
  for (int k = 1; k <= 4; ++k)
    if (kit.e(k) == d) return k;
  return 4;
}

}  // namespace

void MisdirectedPassVariant(const ZoneKit& kit, MatchState& state, Board& board) {
  const PassEnd end = PassEndOf(state.LastPlayCode);
  const int variants = VariantsOf(end);
  // A place with no variants counts as draw 1, its first entry.
  const int d = variants > 0 ? Draw(variants) : 1;

  const Astray* astray = nullptr;
  forms::Shape* marker = nullptr;
  PuckZoneWord zone = state.PuckZone;
  switch (end) {
    case PassEnd::Right:
      astray = &AtRightEnd[static_cast<std::size_t>(d - 1)];
      marker = &board.ShpePuckRight;
      zone = PuckZoneWord::RIGHTzone;
      break;
    case PassEnd::Neutral:
      astray = &InNeutralZone[static_cast<std::size_t>(EntryOf(d, kit) - 1)];
      marker = &board.ShpePuckMid;
      zone = PuckZoneWord::NEUTzone;
      break;
    case PassEnd::Left:
      // A draw equal to the first or second permutation entry picks the top variant (index 0); any
      // other draw picks the centre one.
      astray = &AtLeftEnd[d == kit.e(1) || d == kit.e(2) ? 0 : 1];
      marker = &board.ShpePuckLeft;
      zone = PuckZoneWord::LEFTzone;
      break;
    // The state and the board are left as they stand, zone word included.
    case PassEnd::None: return;
  }
  state.PlayCode = astray->play;
  board.ImgJoueur.move(astray->poseLeft, astray->poseTop);
  MoveRestMarker(*marker, astray->markerLeft, astray->markerTop, state, board);
  state.PuckZone = zone;
}

}  // namespace game
