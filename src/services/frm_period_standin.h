#pragma once
// The end-of-period form as far as the match needs it until the real screen exists: loaded hidden, it
// carries the exercise clock, the button-glow timer, the rematch timer and the save button.
#include "forms/forms.h"

namespace game {

class FrmPeriod : public forms::FormOf<FrmPeriod> {
 public:
  FrmPeriod();

  forms::Label LblMenuz{this, "LblMenuz"};
  forms::Label LblSvgrdeP{this, "LblSvgrdeP"};
  forms::CommandButton CmdAirHockey{this, "CmdAirHockey"};
  forms::Timer Timer20min{this, "Timer20min"};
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
