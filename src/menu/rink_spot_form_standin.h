#pragma once
// Stands in for the invisible form of face-off spot pictures (the real one replaces it): it only keeps
// its loaded flag, so that the set-up loads it once.
#include "forms/forms.h"

namespace game {

class RinkSPOTSetYLW : public forms::FormOf<RinkSPOTSetYLW> {
 public:
  RinkSPOTSetYLW() : FormOf("RinkSPOTSetYLW") {}
  void Form_Load() override;
  void Form_Unload(int& cancel) override;
};

}  // namespace game
