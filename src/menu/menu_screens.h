#pragma once
// What the match uses of the main menu and the rink picture forms.
#include "forms/picture.h"

namespace game {

class MenuScreens {
 public:
  virtual ~MenuScreens() = default;

  // The main menu is closed when the rink opens and when a new exercise begins.
  virtual void UnloadMenu() = 0;

  // The invisible forms of rink pictures: face-off spots, the coloured ice's water picture, the aged ice.
  virtual void LoadRinkSpots() = 0;
  virtual forms::Picture WaterIcePicture() const = 0;  // none unless that form is loaded
  virtual void UnloadWaterIce() = 0;
  virtual forms::Picture AgedIcePicture(int n) const = 0;  // none unless that form is loaded
  virtual void UnloadAgedIce() = 0;
};

}  // namespace game
