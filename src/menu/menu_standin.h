#pragma once
// The match's view of the menu and the rink picture forms until the menu is built: it finds those forms
// by name and closes or reads them only while their flags say they are loaded.
#include "menu/menu_screens.h"

namespace game {

class MenuStandin final : public MenuScreens {
 public:
  void UnloadMenu() override;
  void LoadRinkSpots() override;
  forms::Picture WaterIcePicture() const override;
  void UnloadWaterIce() override;
  forms::Picture AgedIcePicture(int n) const override;
  void UnloadAgedIce() override;
};

}  // namespace game
