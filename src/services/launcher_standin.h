#pragma once
// A plain launcher that opens the program until the real launcher screen exists: the game's name, the
// loading caption, the version, a start tune, the player's record read in, the three ways to play an
// exercise, and a way out.
#include "forms/forms.h"
#include "shared/match_words.h"

namespace game {

class Form1 : public forms::FormOf<Form1> {
 public:
  Form1();
  forms::Image ImgLogo{this, "ImgLogo"};
  forms::Label LblTitle{this, "LblTitle"};
  forms::Label LblChargement{this, "LblChargement"};
  forms::Label LblVersion{this, "LblVersion"};
  forms::Label LblQuitter{this, "LblQuitter"};
  forms::Label LblExercice{this, "LblExercice"};        // against the computer
  forms::Label LblDeuxJoueurs{this, "LblDeuxJoueurs"};  // two people at one screen
  forms::Label LblDeuxMains{this, "LblDeuxMains"};      // against the computer, both hands on the board
  forms::Timer TimerSetupz{this, "TimerSetupz"};

  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  // Each goes straight to the rink in its mode, as the count-down will once the real launcher exists.
  void LblExercice_Click();
  void LblDeuxJoueurs_Click();
  void LblDeuxMains_Click();

 private:
  void StartExercise(MatchModeWord mode);
};

}  // namespace game
