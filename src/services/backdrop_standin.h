#pragma once
// The backdrop behind every window, as far as start-up needs it until the real one exists: a plain black
// form as large as the screen, loaded hidden, whose loaded flag the other screens test.
#include "forms/forms.h"

namespace game {

class Form3 : public forms::FormOf<Form3> {
 public:
  Form3();

  void Form_Load() override;
  void Form_Unload(int& cancel) override;
};

}  // namespace game
