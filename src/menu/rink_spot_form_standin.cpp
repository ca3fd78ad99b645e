/*
 * Keeps the session's loaded flag for this form in step with its loading and unloading.
 */
#include "menu/rink_spot_form_standin.h"

#include "shared/globals.h"

namespace game {

void RinkSPOTSetYLW::Form_Load() { session().FormLoadedFlags.RinkSPOTSetYLWLoaded = true; }

// The cancel argument is left untouched, so unloading is never refused.
void RinkSPOTSetYLW::Form_Unload(int&) { session().FormLoadedFlags.RinkSPOTSetYLWLoaded = false; }

}  // namespace game
