#pragma once
// The rink's presentation, partly standing in still. Real: the face-off staging (the drop, the circling
// light, the trail and the goal ring), the skaters' line-up, the light show's sequencer, the opening comet
// and the rim light, and the two marquees (the skate-in until the deal, the goal celebration that hands the
// turn back through the line-up), and table hockey. Standing in: the pause panel stands in on its own; the
// other decorations do nothing yet.
#include "board/mate_talk.h"
#include "presentation/comet.h"
#include "presentation/face_off_staging.h"
#include "presentation/marquee.h"
#include "presentation/null_rink_presentation.h"
#include "presentation/pause_panel_standin.h"
#include "presentation/sequencer.h"
#include "presentation/skater_lineup.h"
#include "presentation/table_hockey.h"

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
        pausePanel_(m),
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
  void LblPrdOT_Click() {}
  void ImgMenuezX2_Click(int index) { pausePanel_.ImgMenuezX2_Click(index); }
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
  PausePanelStandin pausePanel_;
  TableHockey tableHockey_;

  // The shared tick's jobs other than table hockey, one each.
  bool StepPausePanel() { return pausePanel_.StepStripes(); }
  bool EndCardZoom();
};

}  // namespace game
