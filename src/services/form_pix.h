#pragma once
// The match pictures (FormPix): a hidden picture library the count-down loads at 18 and unloads once its
// pictures are placed. Its Load, SetMatchPictures, draws the match's two team colours, the Period card's
// picture, the referee, the card back chosen in the menu and the backdrop's three loading pictures, and
// puts them in the end-of-period form's library, where the rink takes them.
#include "forms/forms.h"

namespace game {

class FormPix : public forms::FormOf<FormPix> {
 public:
  FormPix();

  forms::ControlArray<forms::Image> ImgStandBy{this, "ImgStandBy", 1, 46};  // team card backs
  forms::ControlArray<forms::Image> ImgZRef{this, "ImgZRef", 1, 40};        // five sets of referee frames
  forms::ControlArray<forms::Image> ImgRefPix{this, "ImgRefPix", 1, 20};    // referee looks, right and left
  forms::ControlArray<forms::Image> Imgprogress{this, "Imgprogress", 1, 20};  // loading pictures
  forms::ControlArray<forms::Image> ImgDosCrte{this, "ImgDosCrte", 0, 5};     // card backs
  forms::ControlArray<forms::Image> ImgDckDosvar{this, "ImgDckDosvar", 0, 5};  // their decks
  forms::Image ImPrd2{this, "ImPrd2"};  // its Tag: "All-Done" once the pictures are placed
  forms::Image ImPrd3{this, "ImPrd3"};

  void Form_Initialize() override;
  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  void SetMatchPictures();
};

}  // namespace game
