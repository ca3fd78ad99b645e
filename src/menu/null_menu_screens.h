#pragma once
// A menu and rink picture forms that are never loaded: closing them does nothing, and their pictures are
// none.
#include "menu/menu_screens.h"

namespace game {

class NullMenuScreens : public MenuScreens {
 public:
  void UnloadMenu() override {}
  void ShowMenu() override {}
  void UnloadCardViewer() override {}
  void LoadRinkSpots() override {}
  forms::Picture SpotPicture(int) const override { return nullptr; }
  void ReleaseRinkSpots() override {}
  forms::Picture WaterIcePicture() const override { return nullptr; }
  void LoadWaterIce() override {}
  void UnloadWaterIce() override {}
  forms::Picture AgedIcePicture(int) const override { return nullptr; }
  void UnloadAgedIce() override {}
};

}  // namespace game
