#pragma once
// The rink's presentation, partly standing in still. Real: the face-off staging (the drop, the circling
// light, the trail and the goal ring), the skaters' line-up, the light show's sequencer, the opening comet
// and the rim light, and the two marquees (the skate-in until the deal, the goal celebration that hands the
// turn back through the line-up), and the rink's controls (the card zoom, the tips, the hints and the pause
// panel). Standing in: table hockey stands in on its own, and the shared tick hides the team-mates' bubble;
// the other decorations do nothing yet.
#include "board/mate_talk.h"
#include "presentation/comet.h"
#include "presentation/face_off_staging.h"
#include "presentation/marquee.h"
#include "presentation/null_rink_presentation.h"
#include "presentation/rink_controls.h"
#include "presentation/sequencer.h"
#include "presentation/skater_lineup.h"
#include "presentation/table_hockey_standin.h"

namespace game {

class LightShow final : public NullRinkPresentation {
 public:
  explicit LightShow(const MatchContext& m)
      : NullRinkPresentation(m),
        comet_(m),
        staging_(m),
        lineUp_(m),
        sequencer_(m),
        marquee_(m),
        controls_(m),
        tableHockey_(m) {}

  void NextShowRound() override { marquee_.NextShowRound(); }
  void PickSpotPattern() override { marquee_.PickSpotPattern(); }
  void SkateLineUp() override;
  void CelebrateGoal() override;
  bool FaceOffHandsOn() const override { return staging_.HandsOn(); }
  void StartFOTrail() override { staging_.StartFOTrail(); }
  void EndPuckDrop() override { staging_.EndPuckDrop(); }
  void CountDownFOTrail() override { staging_.CountDownFOTrail(); }
  void OpenTableHockey() override { tableHockey_.CmdAirHockey_Click(); }

  // The board's events, wired by the rink form.
  void TimerToutUsage_Timer() { sequencer_.TimerToutUsage_Timer(); }
  void TimerRnkShowRim_Timer() { comet_.TimerRnkShowRim_Timer(); }
  void TimerPTY2_Timer() { staging_.TimerPTY2_Timer(); }
  void TimerFOCircum_Timer() { staging_.TimerFOCircum_Timer(); }
  void TimerSLPandWS2_Timer() { staging_.TimerSLPandWS2_Timer(); }
  void TimerBoardz_Timer() {}
  void TimerBoardz2_Timer() { marquee_.TimerBoardz2_Timer(); }
  void TimerRnkRimPS_Timer() { comet_.TimerRnkRimPS_Timer(); }
  void TimerMSGcolor_Timer() {}
  void TimerSmPicBk1_Timer() {}
  void TimerSmPicBk2_Timer() {}
  void TimerCardIcoAnim_Timer() {}
  void TmrAROID2_Timer() {}
  void TmrAROID3_Timer() {}
  void TmrAROID4_Timer() {}
  void LblPrdOT_Click() { controls_.LblPrdOT_Click(); }
  void ImgMenuezX2_Click(int index) { controls_.ImgMenuezX2_Click(index); }
  // The card piles, the zoomed card, the statistics board, the logo and the form's background.
  RinkControls& controls() { return controls_; }
  // The shared tick: the pause panel and the card zoom take their share, then the team-mates' bubble; a
  // tick that finds none of them stops the timer.
  void TimerAirHcky_Timer() {
    if (!controls_.TimerAirHckyShare() && !HideMateBubble(board)) board.TimerAirHcky.setEnabled(false);
  }
  void CmdAirHockyEnd_Click() { tableHockey_.CmdAirHockyEnd_Click(); }

 private:
  ArenaComet comet_;
  FaceOffStaging staging_;
  SkaterLineUp lineUp_;
  Sequencer sequencer_;
  Marquee marquee_;
  RinkControls controls_;
  TableHockeyStandin tableHockey_;
};

}  // namespace game
