#pragma once
// What the match uses of the rink's presentation: the face-off staging, the skater line-up, the arena
// light shows, the rink's decorative timers, the hint button, the pause panel and table hockey.
namespace game {

class RinkPresentation {
 public:
  virtual ~RinkPresentation() = default;

  // Face-offs: the puck drop, the circling light, the end-zone trail, the line-up.
  // A face-off card's staging runs on TimerPTY2 (the puck drop) or TimerSLPandWS2 (the end-zone trail)
  // and, as it ends, hands the turn back to the hub itself when the computer is to play against the user.
  // Once both timers are stopped the staging hands nothing more on: a burn made then against the computer
  // runs the hub at once, or the turn would wait for a staging that is over.
  virtual void TimerPTY2_Timer() = 0;
  virtual void TimerFOCircum_Timer() = 0;
  virtual void StartFOTrail() = 0;
  virtual void TimerSLPandWS2_Timer() = 0;
  virtual void EndPuckDrop() = 0;
  virtual void CountDownFOTrail() = 0;
  virtual void SkateLineUp() = 0;

  // The arena light shows.
  virtual void NextShowRound() = 0;
  virtual void PickSpotPattern() = 0;
  virtual void TimerToutUsage_Timer() = 0;
  virtual void TimerBoardz_Timer() = 0;
  virtual void TimerBoardz2_Timer() = 0;
  virtual void TimerRnkShowRim_Timer() = 0;
  virtual void TimerRnkRimPS_Timer() = 0;

  // Messages, blinks, callouts and the ice shimmer.
  virtual void TimerMSGcolor_Timer() = 0;
  virtual void TimerSmPicBk1_Timer() = 0;
  virtual void TimerSmPicBk2_Timer() = 0;
  virtual void TimerCardIcoAnim_Timer() = 0;
  virtual void TmrAROID2_Timer() = 0;
  virtual void TmrAROID3_Timer() = 0;
  virtual void TmrAROID4_Timer() = 0;

  // The hint button, the pause panel and table hockey.
  virtual void LblPrdOT_Click() = 0;
  virtual void ImgMenuezX2_Click(int index) = 0;
  virtual void TimerAirHcky_Timer() = 0;
  // Table hockey opened from the end-of-period screen, and closed back to it.
  virtual void CmdAirHockey_Click() = 0;
  virtual void CmdAirHockyEnd_Click() = 0;
};

}  // namespace game
