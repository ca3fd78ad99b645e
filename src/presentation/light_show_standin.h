#pragma once
// Stands in for the rink's presentation (the real one replaces it): each round of the light show shows
// the shuffle button when it is due (before the deal only) and shuffles again a deck the players refused;
// a face-off's puck drops once, and the end-zone trail runs once, handing the turn to the turn hub as a
// finished drop does when the computer is then to play; the line-up for a face-off ends at once, leaving
// the worker timer to a serving step that waits on it, and the goal's line-up hands the centre face-off
// to the turn hub; the pause panel and table hockey stand in on their own; the other decorations do
// nothing yet.
#include "presentation/pause_panel_standin.h"
#include "presentation/rink_presentation.h"
#include "presentation/table_hockey_standin.h"
#include "board/match_part.h"

namespace game {

class LightShow final : public MatchPart, public RinkPresentation {
 public:
  explicit LightShow(const MatchContext& m) : MatchPart(m), pausePanel_(m), tableHockey_(m) {}

  void NextShowRound() override;
  void SkateLineUp() override;
  void TimerToutUsage_Timer() override { NextShowRound(); }
  void TimerRnkShowRim_Timer() override { NextShowRound(); }

  void TimerPTY2_Timer() override;
  void TimerFOCircum_Timer() override {}
  void StartFOTrail() override;
  void TimerSLPandWS2_Timer() override;
  void EndPuckDrop() override {}
  void CountDownFOTrail() override {}
  void PickSpotPattern() override {}
  void TimerBoardz_Timer() override {}
  void TimerBoardz2_Timer() override {}
  void TimerRnkRimPS_Timer() override {}
  void TimerMSGcolor_Timer() override {}
  void TimerSmPicBk1_Timer() override {}
  void TimerSmPicBk2_Timer() override {}
  void TimerCardIcoAnim_Timer() override {}
  void TmrAROID2_Timer() override {}
  void TmrAROID3_Timer() override {}
  void TmrAROID4_Timer() override {}
  void LblPrdOT_Click() override {}
  void ImgMenuezX2_Click(int index) override { pausePanel_.ImgMenuezX2_Click(index); }
  void TimerAirHcky_Timer() override { pausePanel_.StepStripes(); }
  void CmdAirHockey_Click() override { tableHockey_.CmdAirHockey_Click(); }
  void CmdAirHockyEnd_Click() override { tableHockey_.CmdAirHockyEnd_Click(); }

 private:
  void EndGoalLineUp();
  void HandBackAfterFaceOff();
  PausePanelStandin pausePanel_;
  TableHockeyStandin tableHockey_;
};

}  // namespace game
