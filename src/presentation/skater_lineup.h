#pragma once
// The two lines of skaters shuffle and skate on the spot while the worker timer ticks: each tick puts all
// six back in their standing pictures and gives one, two, three or a whole line a skating pose, never the
// same mode twice in a row. During a face-off search the centres go to the face-off dot first; after a
// goal the line-up paces the restart (the crowd, then the turn hub's centre face-off at the seventh tick).
#include <array>

#include "board/match_part.h"

namespace game {

class SkaterLineUp : public MatchPart {
 public:
  using MatchPart::MatchPart;

  void SkateLineUp();

  // The tick length a mode's draw sets, 0 where it keeps the timer's.
  static int TickLengthOf(int draw);
  // The mode after the no-repeat rule, given the draw and the last tick's mode (redraw: a fresh 1..14).
  static int NoRepeat(int draw, int last, int redraw);

 private:
  using Line = std::array<forms::Image*, 4>;  // 1: top winger, 2: bottom winger, 3: centre
  void StandAll();
  void SearchFaceOff();
  int DrawMode();
  void Pose(int mode);
  void PaceAfterGoal();
  bool HomeOnLeft() const { return state.LineUpHomeEnd == LineUpEndWord::Left; }
  Line HomeLine();
  Line VisitorLine();
};

}  // namespace game
