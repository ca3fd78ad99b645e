#pragma once
// The invisible form of spot-lit rinks, "Rink SPOTS and YELLOW border": eighteen pictures of the whole
// rink under spotlights, which the skate-in and the goal celebration lay over the rink one after another.
// Item 0 is empty: a show on frame 0 lights nothing.
#include "forms/forms.h"

namespace game {

class RinkSPOTSetYLW : public forms::FormOf<RinkSPOTSetYLW> {
 public:
  RinkSPOTSetYLW();
  forms::ControlArray<forms::Image> ImgSpotsRnk{this, "ImgSpotsRnk", 0, 18};

  void Form_Load() override;
  void Form_Unload(int& cancel) override;
};

}  // namespace game
