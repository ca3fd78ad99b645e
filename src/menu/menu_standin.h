#pragma once
// The match's and the side screens' view of the menu and the rink picture forms until the menu is built:
// it finds those forms by name and closes or reads them only while their flags say they are loaded. Asked
// to show the menu, it starts the match the launcher handed over to it, or else goes back to the launcher;
// a random ice asked for stays the standard one.
#include "menu/menu_screens.h"

namespace game {

class MenuStandin final : public MenuScreens {
 public:
  void UnloadMenu() override;
  void ShowMenu() override;
  void UnloadCardViewer() override;
  void LoadRinkSpots() override;
  forms::Picture WaterIcePicture() const override;
  void LoadWaterIce() override;
  void UnloadWaterIce() override;
  forms::Picture AgedIcePicture(int n) const override;
  void UnloadAgedIce() override;
};

}  // namespace game
