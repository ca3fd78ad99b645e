#pragma once
// The side screens' pictures, one group per form, gathered by addScreenPictures.
#include "art/registry.h"

namespace art {

void addLauncherPictures(Registry& r);  // Form1
void addPeriodPictures(Registry& r);    // FrmPeriod, the end-of-period screen
void addExitPictures(Registry& r);      // FormSortie
void addUpdaterPictures(Registry& r);   // frmUpdate
void addViewerPictures(Registry& r);    // FormViewCrds
void addMenuPictures(Registry& r);      // MenuPage2: background, buttons, about box, panel skins, series

}  // namespace art
