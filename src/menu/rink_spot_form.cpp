/*
 * Builds the hidden form of spot-lit rink pictures, placing each ImgSpotsRnk by its index three to
 * a row, and raises its loaded flag on load and lowers it on unload.
 */
#include "menu/rink_spot_form.h"

#include "shared/design_pictures.h"
#include "shared/game_forms.h"
#include "shared/globals.h"

namespace game {

// 535 x 245 pixels each, side by side in rows of three.
RinkSPOTSetYLW::RinkSPOTSetYLW() : FormOf(text(GameForm::RinkSPOTSetYLW)) {
  setCaption("Rink SPOTS and YELLOW border");
  move(0, 0, 24300, 26000);
  setVisible(false);
  ImgSpotsRnk.forEach([](forms::Image& spots) {
    const int n = spots.index();
    // Example: index 4 lands at 120 + 8100 = 8220 across and 120 + 3720 = 3840 down.
    spots.move(120 + (n % 3) * 8100, 120 + (n / 3) * 3720);
    spots.setVisible(true);
  });
  ApplyDesignPictures(*this);
}

void RinkSPOTSetYLW::Form_Load() {
  hide();
  session().FormLoadedFlags.RinkSPOTSetYLWLoaded = true;
}

void RinkSPOTSetYLW::Form_Unload(int&) { session().FormLoadedFlags.RinkSPOTSetYLWLoaded = false; }

}  // namespace game
