#include "services/backdrop_standin.h"

#include "shared/globals.h"

namespace game {

Form3::Form3() : FormOf("Form3") {
  setBackdrop(true);
  setBackColor(forms::colors::Black);
  // It never takes input: a click beside the other windows lands on nothing.
  setEnabled(false);
}

void Form3::Form_Load() {
  auto& screen = forms::runtime().screen();
  move(0, 0, screen.width, screen.height);
  g().FormLoadedFlags.Form3Loaded = true;
  hide();
}

void Form3::Form_Unload(int&) { g().FormLoadedFlags.Form3Loaded = false; }

}  // namespace game
