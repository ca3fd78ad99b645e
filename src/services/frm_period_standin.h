#pragma once
// The end-of-period form as far as the match needs it until the real screen exists: loaded hidden, it
// keeps the picture libraries (card faces, poses, team backs, buttons whose Tags hold the hint order),
// the shared state Tags, the exercise clock, the button-glow timer and the rematch timer.
#include "forms/forms.h"

namespace game {

class FrmPeriod : public forms::FormOf<FrmPeriod> {
 public:
  FrmPeriod();

  forms::ImageList CardDeck{this, "CardDeck"};
  forms::ControlArray<forms::Image> ImgHRA{this, "ImgHRA", 0, 62};
  forms::ControlArray<forms::Image> ImgHRABL{this, "ImgHRABL", 0, 62};
  forms::ControlArray<forms::Image> ImgBWCteams{this, "ImgBWCteams", 1, 4};
  forms::ControlArray<forms::Image> ImgBtnz{this, "ImgBtnz", 0, 33};  // Tags 1..23: the hint order
  forms::Image ImgPeriod{this, "ImgPeriod"};                           // Tag: PeriodPicTag
  forms::Image ImgRefLookL{this, "ImgRefLookL"};
  forms::Image ImgRefLookR{this, "ImgRefLookR"};
  forms::Image ImgIce{this, "ImgIce"};
  forms::Image imgBack{this, "imgBack"};
  forms::Image imgPack{this, "imgPack"};  // Tag: "Find-FO" during a face-off search
  forms::ControlArray<forms::Image> ImgREFwho{this, "ImgREFwho", 34, 41};  // Tags: 34 LastAnimCode, 40 DiscardStyle
  forms::Image Imgrnk{this, "Imgrnk"};
  forms::Label LblMenuz{this, "LblMenuz"};
  forms::Label LblSvgrdeP{this, "LblSvgrdeP"};
  forms::CommandButton CmdAirHockey{this, "CmdAirHockey"};  // Tag: "AirHockey" while table hockey is on
  forms::Timer Timer20min{this, "Timer20min"};              // Tag: ExerciseClockTag
  forms::Timer TimerButonAnim{this, "TimerButonAnim"};
  forms::Timer TimerRevanche{this, "TimerRevanche"};

  void Form_Load() override;
  void Form_Unload(int& cancel) override;

  // The exercise clock: 5 game seconds a tick, shown in the rink's LblTime2; calls the rink's ToutCesse
  // once it has run out.
  void Timer20min_Timer();
  // Starts the next exercise on the loaded rink.
  void TimerRevanche_Timer();

  int ClockMinutes = 0;
  int ClockSeconds = 0;
};

}  // namespace game
