#include "menu/menu_service.h"

#include "art/catalogue.h"
#include "forms/forms.h"
#include "menu/menu_page2.h"
#include "menu/rink_picture_forms.h"
#include "menu/rink_spot_form.h"
#include "shared/game_forms.h"
#include "shared/globals.h"

namespace game {

namespace {

// Null when LoadedImage finds no image; the water ice passes index -1 as a single control, while
// the arrays pass their index.
forms::Picture pictureOn(GameForm which, const char* control, int index) {
  forms::Image* image = LoadedImage(which, control, index);
  return image ? image->picture() : nullptr;
}

// The menu's seat: the program's menu until a test seats another.
struct MenuSeat {
  MenuService menu;
  MenuScreens* seated = nullptr;
};

MenuSeat& menuSeat() { return forms::runtime().service<MenuSeat>(); }

}  // namespace

void MenuService::UnloadMenu() { UnloadIfLoaded(GameForm::MenuPage2); }

// Shown by the launcher, after an exercise, and back from the exit screen: enabled, in front.
void MenuService::ShowMenu() {
  auto& menu = MenuPage2::get();
  menu.setEnabled(true);
  menu.show();
}

void MenuService::UnloadCardViewer() { UnloadIfLoaded(GameForm::FormViewCrds); }

void MenuService::LoadRinkSpots() {
  // The flag is raised by the form's own Form_Load, so a second call does not load the form again.
  if (!session().FormLoadedFlags.RinkSPOTSetYLWLoaded) RinkSPOTSetYLW::get().load();
}

forms::Picture MenuService::SpotPicture(int frame) const {
  return pictureOn(GameForm::RinkSPOTSetYLW, "ImgSpotsRnk", frame);
}

// Gives back the pictures filed under the form and control name in the catalogue; the spot form
// itself stays loaded.
void MenuService::ReleaseRinkSpots() { art::releasePictures("RinkSPOTSetYLW.ImgSpotsRnk"); }

forms::Picture MenuService::WaterIcePicture() const {
  return pictureOn(GameForm::RinkArcEnCiel, "ImgEauGlce", -1);
}

// Loads with no flag check; Form_Load draws a random rink only while IceTag is not empty.
void MenuService::LoadWaterIce() { RinkArcEnCiel::get().load(); }

void MenuService::UnloadWaterIce() { UnloadIfLoaded(GameForm::RinkArcEnCiel); }

forms::Picture MenuService::AgedIcePicture(int n) const {
  return pictureOn(GameForm::RinkFormAGE, "ImgGlce", n);
}

void MenuService::UnloadAgedIce() { UnloadIfLoaded(GameForm::RinkFormAGE); }

MenuScreens& menuScreens() {
  MenuSeat& seat = menuSeat();
  // The seat keeps only the pointer; the seated object must outlive its seating, and seating
  // nullptr brings back the MenuService.
  return seat.seated ? *seat.seated : seat.menu;
}

void seatMenuScreens(MenuScreens* menu) { menuSeat().seated = menu; }

}  // namespace game
