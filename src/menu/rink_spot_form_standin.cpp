#include "menu/rink_spot_form_standin.h"

#include "shared/globals.h"

namespace game {

void RinkSPOTSetYLW::Form_Load() { g().FormLoadedFlags.RinkSPOTSetYLWLoaded = true; }

void RinkSPOTSetYLW::Form_Unload(int&) { g().FormLoadedFlags.RinkSPOTSetYLWLoaded = false; }

}  // namespace game
