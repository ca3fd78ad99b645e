#pragma once
// The launcher, "Rondelix  Hockey": the first window the player sees. While the end-of-period form loads
// its picture library in the background the title walks through loading captions; the player accepts the
// conditions of use, then the play button leads to playing the computer ("  Contre Ordinateur") or a
// friend at the same screen (" Contre Un Copain"), or, one time in ten, to the main menu. Its comets, the
// glow of its buttons and its hover effects live here too (launcher_decorations.cpp).
#include <array>

#include "forms/forms.h"

namespace game {

class Form1 : public forms::FormOf<Form1> {
 public:
  Form1();

  // The title strip.
  forms::PictureBox PicTopBrdr{this, "PicTopBrdr"};
  forms::Label LblPeriodTtl{&PicTopBrdr, "LblPeriodTtl"};
  forms::Image ImgCloseWndw{&PicTopBrdr, "ImgCloseWndw"};
  forms::Image ImgXoutA{this, "ImgXoutA"};
  forms::Image ImgXoutB{this, "ImgXoutB"};

  // The two text panels and the notice line.
  forms::Image Image1{this, "Image1"};
  forms::Label Lbl1Right{this, "Lbl1Right"};
  forms::Label Lbl2Left{this, "Lbl2Left"};
  forms::Label LblWarning{this, "LblWarning"};
  forms::Label LblNotice{this, "LblNotice"};

  // The play button and the two choices, under the agreement panel until it goes.
  forms::Image ImgLtsPlay{this, "ImgLtsPlay"};
  forms::Label LblLtsPlay{this, "LblLtsPlay"};
  forms::Image ImgPlayComp{this, "ImgPlayComp"};
  forms::Label LblPlayComp{this, "LblPlayComp"};
  forms::Image ImgPlayFriend{this, "ImgPlayFriend"};
  forms::Label LblPlayFriend{this, "LblPlayFriend"};
  forms::ControlArray<forms::Image> ImgBluBtn{this, "ImgBluBtn", 0, 4};

  // The agreement panel.
  forms::Frame Frame1{this, "Frame1"};
  forms::Label Label1{&Frame1, "Label1"};
  forms::Image Image2{&Frame1, "Image2"};
  forms::OptionButton Option1Agree{&Frame1, "Option1Agree"};
  forms::OptionButton Option2Disagree{&Frame1, "Option2Disagree"};

  forms::Line LineComet{this, "LineComet"};
  forms::Line LineComet2{this, "LineComet2"};
  forms::Line LineComet3{this, "LineComet3"};
  forms::Line LineComet4{this, "LineComet4"};

  forms::Timer TimerSetupz{this, "TimerSetupz"};
  forms::Timer TimerGetMENU{this, "TimerGetMENU"};
  forms::Timer TimerBoutAn{this, "TimerBoutAn"};
  forms::Timer TimerComet{this, "TimerComet"};
  forms::Timer TimerComet2{this, "TimerComet2"};
  forms::Timer TimerComet3{this, "TimerComet3"};
  forms::Timer TimerComet4{this, "TimerComet4"};

  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  void Form_MouseMove(const forms::MouseArgs& a) override;
  void TimerSetupz_Timer();
  void TimerGetMENU_Timer();
  void Option1Agree_Click();
  void Option2Disagree_Click();
  void ImgCloseWndw_Click();
  void LblLtsPlay_Click();
  void LblPlayComp_Click();
  void LblPlayFriend_Click();

  // The ready step, run by the end-of-period form's picture-library timer once its pictures are there: the
  // loading stops and the play button waits under the agreement panel.
  void ShowReady();

  // Decorations.
  enum class Motion { Rising, Falling, BackAndForth };
  void TimerBoutAn_Timer();
  void TimerComet_Timer(int comet);  // 0..3

  int SetupTicks = 0;
  bool ButtonAnimOn = false;
  Motion ButtonMotion = Motion::Rising;
  int ButtonFrame = 0;
  bool ButtonStepDown = false;
  std::array<int, 4> CometStep{};
  std::array<int, 4> CometLength{};
  // The play buttons' own pale faces (of ImgLtsPlay, ImgPlayComp, ImgPlayFriend), worn at rest under a
  // navy caption.
  std::array<forms::Picture, 3> PaleFaces{};

 private:
  void wireDecorations();
  void startGlow(const char* which);
  void stopGlow(bool putLabelsBack);
  void restFaces();
  void showWarning();
  void showFeatures();
  void plainOptions();
  void setClosePicture(bool underPointer);
  void giveCometsColour(forms::Color c);
  forms::Line& cometLine(int comet);
  forms::Timer& cometTimer(int comet);
};

// The two texts of the right panel.
extern const char* const FeaturesText;
extern const char* const WarningText;

}  // namespace game
