#pragma once
// A plain launcher that opens the program until the real launcher screen exists: the game's name, the
// loading caption, the version, a start tune, the player's record read in, and a way out.
#include "forms/forms.h"

namespace game {

class Form1 : public forms::FormOf<Form1> {
 public:
  Form1();
  forms::Image ImgLogo{this, "ImgLogo"};
  forms::Label LblTitle{this, "LblTitle"};
  forms::Label LblChargement{this, "LblChargement"};
  forms::Label LblVersion{this, "LblVersion"};
  forms::Label LblQuitter{this, "LblQuitter"};
  forms::Label LblExercice{this, "LblExercice"};
  forms::Timer TimerSetupz{this, "TimerSetupz"};

  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  // Goes straight to the rink, as the count-down will once the real launcher exists.
  void LblExercice_Click();
};

void showLauncher();

}  // namespace game
