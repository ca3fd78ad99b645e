#include "menu/menu_standin.h"

#include "forms/forms.h"
#include "menu/rink_spot_form_standin.h"
#include "services/side_screens.h"
#include "shared/globals.h"

namespace game {

namespace {

void unloadIfLoaded(bool loaded, const char* name) {
  if (!loaded) return;
  if (forms::Form* f = forms::runtime().findForm(name)) f->unload();
}

forms::Picture pictureOn(bool loaded, const char* formName, const char* control, int index) {
  if (!loaded) return nullptr;
  forms::Form* form = forms::runtime().findForm(formName);
  if (!form) return nullptr;
  auto* image = dynamic_cast<forms::Image*>(form->find(control, index));
  return image ? image->picture() : nullptr;
}

// The menu's seat: the stand-in until a test seats another.
struct MenuSeat {
  MenuStandin standin;
  MenuScreens* seated = nullptr;
};

MenuSeat& menuSeat() { return forms::runtime().service<MenuSeat>(); }

}  // namespace

void MenuStandin::UnloadMenu() { unloadIfLoaded(session().FormLoadedFlags.MenuPage2Loaded, "MenuPage2"); }

// The launcher hands a match over to the menu (a friend to name, or the pending menu): until the menu is
// built, that match starts at once. Any other time the launcher stands in for the menu.
void MenuStandin::ShowMenu() {
  if (session().FormLoadedFlags.Form1Loaded && session().PlayGoesOn) startHandedOverMatch();
  else showLauncher();
}

void MenuStandin::UnloadCardViewer() { unloadIfLoaded(session().FormLoadedFlags.FormViewCrdsLoaded, "FormViewCrds"); }

void MenuStandin::LoadRinkSpots() {
  if (!session().FormLoadedFlags.RinkSPOTSetYLWLoaded) RinkSPOTSetYLW::get().load();
}

forms::Picture MenuStandin::WaterIcePicture() const {
  return pictureOn(session().FormLoadedFlags.RinkArcEnCielLoaded, "RinkArcEnCiel", "ImgEauGlce", -1);
}

void MenuStandin::LoadWaterIce() { session().IceTag.clear(); }

void MenuStandin::UnloadWaterIce() { unloadIfLoaded(session().FormLoadedFlags.RinkArcEnCielLoaded, "RinkArcEnCiel"); }

forms::Picture MenuStandin::AgedIcePicture(int n) const {
  return pictureOn(session().FormLoadedFlags.RinkFormAGELoaded, "RinkFormAGE", "ImgGlce", n);
}

void MenuStandin::UnloadAgedIce() { unloadIfLoaded(session().FormLoadedFlags.RinkFormAGELoaded, "RinkFormAGE"); }

MenuScreens& menuScreens() {
  MenuSeat& seat = menuSeat();
  return seat.seated ? *seat.seated : seat.standin;
}

void seatMenuScreens(MenuScreens* menu) { menuSeat().seated = menu; }

}  // namespace game
