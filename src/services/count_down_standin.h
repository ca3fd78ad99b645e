#pragma once
// The count-down that loads a new match, until the real one exists: a hidden form whose timer counts 18
// down to 0 once a second, loads the rink at 14, sets the exercise up at 6, starts the opening light show
// from 3 on and shows the last seconds on the rink and on the backdrop's clock, in the backdrop's middle.
// The match pictures and the backdrop's progress bar and pictures are left as they are.
#include "forms/forms.h"

namespace game {

class FormCountDown : public forms::FormOf<FormCountDown> {
 public:
  FormCountDown();

  forms::Timer Timer1{this, "Timer1"};
  int Count = 19;

  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  void Timer1_Timer();
};

}  // namespace game
