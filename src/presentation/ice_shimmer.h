#pragma once
// The ice shimmer: three streaks of five pale lines flash across the ice, each on its own timer. A streak
// is laid out below the ice, rises and slides left a step a tick, shows while it crosses its height band
// and vanishes past the band's end or its side's left limit; after a short pause the next one starts
// elsewhere. Its colour comes from a family of pale colours that depends on the ice of the match.
#include <array>
#include <vector>

#include "board/match_part.h"

namespace forms {
class Chance;
}

namespace game {

namespace shimmer {

// What differs from one streak to the next: its timer's pace while it runs, and its pause before a new
// streak, 100 × n + 100 ms with n drawn in 1..pauseDraws.
struct StreakPace {
  int loadMs;
  int stepMs;
  int pauseDraws;
};
inline constexpr std::array<StreakPace, 3> Paces{{{700, 200, 7}, {1000, 150, 5}, {1500, 200, 6}}};

// A colour component: one value, or an integer drawn uniformly from lo..hi.
struct Span {
  int lo, hi;
};
struct ShimmerColourRow {
  Span red, green, blue;
};

// The ice settings a colour is drawn for.
struct IceLook {
  int whitePick = 0;  // 1..4: a white ice; 0: none
  bool aged = false;
  bool water = false;
  bool customColour = false;
  int red = 0, green = 0, blue = 0;  // the colour swatch's shimmer colour
};

// The rows of colour picker 1..3 for an ice, in order: every row that holds is drawn, the last one wins.
std::vector<ShimmerColourRow> ColourRows(int picker, const IceLook& ice);
// Draws a colour by picker 1..3; a component above 255 counts as 255.
forms::Color DrawShimmerColour(int picker, const IceLook& ice, forms::Chance& chance);
// The picker a streak's first tick uses: by a draw in 1..6, or always picker 2 on a colour-swatch ice.
int PickerFor(const IceLook& ice, forms::Chance& chance);

// Where a band shows its streak (above this height) and ends it (at or above this one).
int BandShowHeight(StreakBandWord band);
int BandEndHeight(StreakBandWord band);
// The left limit of a side: a streak at or left of it vanishes.
int SideLeftLimit(StreakSideWord side);
inline constexpr int ShowLeftOf = 7400;

}  // namespace shimmer

class IceShimmer : public MatchPart {
 public:
  using MatchPart::MatchPart;

  // The tick of streak 0, 1 or 2 (TmrAROID2, TmrAROID3, TmrAROID4).
  void StreakTick(int streak);
  // Draws a colour by picker 1..3 and gives it to every main line whose streak waits for its colour.
  void PickShimmerColor(int picker);

 private:
  void LayOutStreak(int streak);
};

}  // namespace game
