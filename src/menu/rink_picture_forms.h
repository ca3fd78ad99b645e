#pragma once
// The two invisible forms of ice pictures, in memory only while the menu's ice choices or the match need
// them: RinkArcEnCiel holds the four white ices, the water ice and the base of a coloured ice; RinkFormAGE
// the aged ice in seven stages of wear. Loading RinkArcEnCiel while a random rink is asked for
// (IceTag "Pick-Rink") draws the ice of the next match.
#include "forms/forms.h"

namespace game {

class RinkArcEnCiel : public forms::FormOf<RinkArcEnCiel> {
 public:
  RinkArcEnCiel();
  // "BLANCHE", "LUISSANTE", "GLACIALE", "ENNEIGER".
  forms::ControlArray<forms::Image> ImgMatWht{this, "ImgMatWht", 1, 4};
  forms::Image ImgEauGlce{this, "ImgEauGlce"};  // "TEINTS D'EAU"
  forms::Image ImgCHXGlce{this, "ImgCHXGlce"};  // the lines over a colour-swatch ice

  void Form_Initialize() override;
  void Form_Load() override;
  void Form_Unload(int& cancel) override;
};

class RinkFormAGE : public forms::FormOf<RinkFormAGE> {
 public:
  RinkFormAGE();
  // 1: the menu's "VIEILLISSANTE"; 2..7: the ice as it wears during an exercise.
  forms::ControlArray<forms::Image> ImgGlce{this, "ImgGlce", 1, 7};

  void Form_Load() override;
  void Form_Unload(int& cancel) override;
};

// The random rink of the next match: one of the four white ices or the water ice, each one time in five,
// never aged nor a colour swatch. It becomes the match's ice picture and ends the pending request.
void PickRandomRink();

}  // namespace game
