#pragma once
// The arena's opening comet and rim light. At the start of a match a small coloured oval runs laps round
// the rink's boards, faster and brighter with each lap in the match's colour, then reveals "Brasser" and
// hands over to the light show. Afterwards, while the puck lies in an end zone (and during table hockey), a
// pale oval glides along the top boards, then after a pause along the bottom boards; the timer that
// restarts it also blinks the table-hockey buttons.
#include <array>
#include <optional>

#include "board/match_part.h"
#include "forms/types.h"
#include "presentation/face_off_rings.h"

namespace game {

// The comet's path: 118 points on the form, counter-clockwise round the boards from the middle of the
// bottom boards. Positions 0 (not started) and 119 (beyond the end) have no point.
inline constexpr int CometPathLength = 118;
std::optional<TwipPoint> CometPoint(int position);

// A lap of the comet: positions moved per tick, and what the lap sets as it begins (the following ticks'
// interval and the colour in each colour word); laps past the ramp keep both.
struct CometLapRow {
  int step;
  bool sets;
  int intervalMs;
  forms::Color red, green, blue, grey, yellow;
};
const CometLapRow& CometLapOf(int lap);  // laps 3..7

class ArenaComet : public MatchPart {
 public:
  using MatchPart::MatchPart;

  // The comet's step while it is due or running, the rim light's once it is over.
  void TimerRnkShowRim_Timer();
  // Restarts the rim light's run and blinks the table-hockey buttons.
  void TimerRnkRimPS_Timer();

 private:
  void CometStep();
  void FinishComet();
  void RimStep();
  void BlinkTableHockey();
};

}  // namespace game
