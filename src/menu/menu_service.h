#pragma once
// The match's and the side screens' view of the main menu and the rink picture forms: it shows and closes
// the menu, and loads, reads and closes the picture forms, reading or closing them only while their flags
// say they are loaded.
#include "menu/menu_screens.h"

namespace game {

class MenuService final : public MenuScreens {
 public:
  void UnloadMenu() override;
  void ShowMenu() override;
  void UnloadCardViewer() override;
  void LoadRinkSpots() override;
  forms::Picture SpotPicture(int frame) const override;
  void ReleaseRinkSpots() override;
  forms::Picture WaterIcePicture() const override;
  void LoadWaterIce() override;
  void UnloadWaterIce() override;
  forms::Picture AgedIcePicture(int n) const override;
  void UnloadAgedIce() override;
};

}  // namespace game
