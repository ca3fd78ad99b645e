#pragma once
// The exit screen, "Vraiment, Terminer la Partie ?": " Quitter VADAD" shuts the game down (offering the
// updater first, once, when the maker's site publishes a newer version), "Annuler" goes back to the
// end-of-period screen or the menu it was opened from. One of five slogans stands at its top or bottom
// edge, and a small player walks or skates along its edges.
#include <string>

#include "forms/forms.h"

namespace game {

// The five slogans, by their draw 1..5.
const std::string& ExitSlogan(int draw);
// The figure's pose for a draw of 1..47, the previous pose given: a few draws stand for poses beyond 47,
// and a pose equal to the previous one gives way to pose 11.
int ExitFigurePose(int draw, int previous);

class FormSortie : public forms::FormOf<FormSortie> {
 public:
  FormSortie();

  forms::Label Labelwhite{this, "Labelwhite"};
  forms::Frame FrameSortieYN{this, "FrameSortieYN"};  // its Tag: ExitFigureRun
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
  forms::Image ImgShwOff{this, "ImgShwOff"};  // the figure; its Tag: ExitFigureMode
  forms::Timer TimerUniform{this, "TimerUniform"};

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int& cancel) override;
  void Form_MouseMove(const forms::MouseArgs& a) override;
  void LblCancel_Click();
  void LblLveRnk_Click();
  void TimerUniform_Timer();
  void PickSlogan();

  std::string ExitGlowStyle;
  int ExitFigurePicture = 0;
  int PreviousFigurePicture = -1;  // ImgCncel's Tag
  int DrawnFigurePicture = -1;     // ImgLveRnk's Tag

 private:
  void Place();
  void Hover(const char* style, const char* target, std::initializer_list<forms::Image*> reset, int button);
  void MoveFigure();
  void WalkStep();
  void NewPose();
};

}  // namespace game
