/*
 * Gathers every side screen's pictures into one registry, calling each form's group in turn.
 */
#include "art/registry.h"
#include "art/screens_parts.h"

namespace art {

void addScreenPictures(Registry& r) {
  addLauncherPictures(r);
  addPeriodPictures(r);
  addExitPictures(r);
  addUpdaterPictures(r);
  addViewerPictures(r);
  addMenuPictures(r);
}

}  // namespace art
