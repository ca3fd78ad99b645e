#pragma once
// What the match uses of the main menu and the rink picture forms.
#include "forms/picture.h"

namespace game {

class MenuScreens {
 public:
  virtual ~MenuScreens() = default;

  // The main menu is closed when the rink opens and when a new exercise begins; the end-of-period screen
  // opens it after an exercise.
  virtual void UnloadMenu() = 0;
  virtual void ShowMenu() = 0;
  // The card viewer, closed when a paused exercise resumes.
  virtual void UnloadCardViewer() = 0;

  // The invisible forms of rink pictures: face-off spots, the coloured ice's water picture, the aged ice.
  virtual void LoadRinkSpots() = 0;
  virtual forms::Picture SpotPicture(int frame) const = 0;  // the spot-lit rink 1..18; none unless loaded
  // A show over the spot-lit rinks has ended: their pixels are given back, to be drawn again for the next.
  virtual void ReleaseRinkSpots() = 0;
  virtual forms::Picture WaterIcePicture() const = 0;  // none unless that form is loaded
  // Loaded by the count-down while a random ice is pending (IceTag "Pick-Rink"); it draws that ice.
  virtual void LoadWaterIce() = 0;
  virtual void UnloadWaterIce() = 0;
  virtual forms::Picture AgedIcePicture(int n) const = 0;  // none unless that form is loaded
  virtual void UnloadAgedIce() = 0;
};

// The program's one menu, which outlives every rink: each rink puts it in its contract table when built,
// and the end-of-period screen and the count-down ask it here. A test seats a fake in its place (nullptr
// seats the program's menu again); the rinks built afterwards take the fake too.
MenuScreens& menuScreens();
void seatMenuScreens(MenuScreens* menu);

}  // namespace game
