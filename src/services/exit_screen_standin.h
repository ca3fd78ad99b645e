#pragma once
// The exit screen, "Vraiment, Terminer la Partie ?", until the real one exists: " Quitter VADAD" ends the
// program, "Annuler" goes back to the end-of-period screen or the menu it was opened from. Its slogan stays
// the first one and no figure walks its edges; the updater is not offered.
#include "forms/forms.h"

namespace game {

class FormSortie : public forms::FormOf<FormSortie> {
 public:
  FormSortie();

  forms::Label Labelwhite{this, "Labelwhite"};
  forms::Frame FrameSortieYN{this, "FrameSortieYN"};
  forms::Image Imgsky{&FrameSortieYN, "Imgsky"};
  forms::Label Label1{&FrameSortieYN, "Label1"};
  forms::Label LblFinPartie{&FrameSortieYN, "LblFinPartie"};
  forms::Label LblFinPartie2{&FrameSortieYN, "LblFinPartie2"};
  forms::Line Line2{&FrameSortieYN, "Line2"};
  forms::Image ImgLveRnk{&FrameSortieYN, "ImgLveRnk"};
  forms::Label LblLveRnk{&FrameSortieYN, "LblLveRnk"};
  forms::Image ImgCncel{&FrameSortieYN, "ImgCncel"};
  forms::Label LblCancel{&FrameSortieYN, "LblCancel"};
  forms::Label LblKids{this, "LblKids"};

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int& cancel) override;
  void LblCancel_Click();
  void LblLveRnk_Click();
};

}  // namespace game
