#pragma once
// The rink's own controls around the match: a click on a card pile shows its card large over the top of
// the rink for 2.5 seconds; the logo shows a tip on the rink for 3.5 seconds, never the same twice in a
// row; "i n d i c e s" steps through the shuffle hints before the first deal and the exercise's game
// hints after it; either pause column opens the pause panel, which freezes the hand, the piles and the
// exercise clock (its two answers are the match flow's).
//
// TimerAirHcky is shared: the panel's stripes and the zoom's expiry are the share of it given here.
#include "board/match_part.h"

namespace game {

class RinkControls : public MatchPart {
 public:
  using MatchPart::MatchPart;

  // The card piles: side 2's played card, the discard pile, side 1's played card (shown upright).
  void PixScrCom_Click() { ZoomCard(board.ImgScrCom); }
  void PixDscrd_Click() { ZoomCard(board.ImgDscrd); }
  void ImgDscrd_Click() { ZoomCard(board.ImgDscrd); }
  void PixScrPlyr_Click() { ZoomCard(board.ImgPlayedPlyr); }
  void ImgScrZoom_Click(int index);
  void FrameScrBoard_Click();
  void Rondelix_Click();
  void LblPrdOT_Click();
  void ImgMenuezX2_Click(int index);
  void Form_Click();

  // The share of TimerAirHcky's tick: while the pause panel shows, its stripes step and the timer keeps
  // running; else, once no team-mate's quote waits for the tick, a zoomed card goes, the statistics board
  // comes back and the timer stops. False when neither applies, the tick going on to its other jobs.
  bool TimerAirHckyShare();

 private:
  void ZoomCard(const forms::Image& source);
  bool StepPanelStripes();
};

}  // namespace game
