#pragma once
// The backdrop behind every window, as far as the other screens need it until the real one exists: a plain
// black form as large as the screen, loaded hidden, whose loaded flag the other screens test; it carries
// the count-down's clock (shown once a count-down places it) and frame, and the trophies and stars that the
// end-of-period screen borrows.
#include "forms/forms.h"

namespace game {

class Form3 : public forms::FormOf<Form3> {
 public:
  Form3();

  forms::Image imgBack{this, "imgBack"};  // the count-down's picture frame
  forms::Image ImgPix{this, "ImgPix"};
  forms::Label LabelBack{this, "LabelBack"};
  forms::Image ImgCDclock{this, "ImgCDclock"};
  forms::Label LblCntDwnClock{this, "LblCntDwnClock"};
  forms::Image ImgTrophyWht{this, "ImgTrophyWht"};
  forms::Image ImgTrophyAlum{this, "ImgTrophyAlum"};
  forms::Image ImgStr40{this, "ImgStr40"};
  forms::Image ImgStar2{this, "ImgStar2"};

  void Form_Load() override;
  void Form_Unload(int& cancel) override;

  // Draws the backdrop anew, and takes it away. Plain black, it has nothing to draw yet.
  void DessineDosNow() {}
  void UndoItBack() { setBackColor(forms::colors::Black); }
};

}  // namespace game
