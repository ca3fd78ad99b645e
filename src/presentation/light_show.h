#pragma once
// The rink's presentation: the face-off staging (the drop, the circling light, the trail and the goal
// ring), the skaters' line-up, the light show's sequencer, the opening comet and the rim light, the two
// marquees (the skate-in until the deal, the goal celebration that hands the turn back through the
// line-up), table hockey, the rink's controls (the card zoom, the tips, the hints and the pause panel), the
// ice shimmer, the message pulse, the turn blink and the card cursor.
#include "board/mate_talk.h"
#include "presentation/card_cursor.h"
#include "presentation/colour_pulse.h"
#include "presentation/comet.h"
#include "presentation/face_off_staging.h"
#include "presentation/ice_shimmer.h"
#include "presentation/marquee.h"
#include "presentation/null_rink_presentation.h"
#include "presentation/rink_controls.h"
#include "presentation/sequencer.h"
#include "presentation/skater_lineup.h"
#include "presentation/table_hockey.h"
#include "presentation/turn_blink.h"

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
        tableHockey_(m),
        shimmer_(m),
        pulse_(m),
        blink_(m),
        cursor_(m) {}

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
  void TimerMSGcolor_Timer() { pulse_.TimerMSGcolor_Timer(); }
  void TimerSmPicBk1_Timer() { blink_.TimerSmPicBk1_Timer(); }
  void TimerSmPicBk2_Timer() { blink_.TimerSmPicBk2_Timer(); }
  void TimerCardIcoAnim_Timer() { cursor_.TimerCardIcoAnim_Timer(); }
  void TmrAROID2_Timer() { shimmer_.StreakTick(0); }
  void TmrAROID3_Timer() { shimmer_.StreakTick(1); }
  void TmrAROID4_Timer() { shimmer_.StreakTick(2); }
  void LblPrdOT_Click() { controls_.LblPrdOT_Click(); }
  void ImgMenuezX2_Click(int index) { controls_.ImgMenuezX2_Click(index); }
  // The card piles, the zoomed card, the statistics board, the logo and the form's background.
  RinkControls& controls() { return controls_; }
  void TimerAirHcky_Timer();
  void CmdAirHocky_Click() { tableHockey_.CmdAirHocky_Click(); }
  void CmdAHpause_Click() { tableHockey_.CmdAHpause_Click(); }
  void CmdAirHockyEnd_Click() { tableHockey_.CmdAirHockyEnd_Click(); }
  void PicBxPUCK_MouseMove(int button, int shift, double x, double y);

 private:
  ArenaComet comet_;
  FaceOffStaging staging_;
  SkaterLineUp lineUp_;
  Sequencer sequencer_;
  Marquee marquee_;
  RinkControls controls_;
  TableHockey tableHockey_;
  IceShimmer shimmer_;
  ColourPulse pulse_;
  TurnBlink blink_;
  CardCursor cursor_;
};

}  // namespace game
