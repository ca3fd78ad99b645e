#pragma once
// The card viewer, "Cartes - index": a small white window that shows the 33 kinds of cards one at a time,
// picture and French title, in a fixed order (roughly by title, the six penalty cards after "Période").
// It browses by itself every two seconds; the player stops it, starts it again, steps with the two arrows
// and leaves by "S O R T I E", after which the menu comes back as the viewer closes.
#include "forms/forms.h"
#include "shared/match_types.h"

namespace game {

inline constexpr int ViewerCards = 33;

// The kind shown at a position 0..32 of the viewing order, and the viewer's own title of a kind.
CardIndex ViewerOrder(int position);
const char* ViewerTitle(CardIndex index);
// The title's size: the four long titles are set smaller.
double ViewerTitleSize(CardIndex index);
// The next and the previous position, round the order.
int ViewerNext(int position);
int ViewerPrevious(int position);

class FormViewCrds : public forms::FormOf<FormViewCrds> {
 public:
  FormViewCrds();

  forms::TextBox TxtName{this, "TxtName"};
  forms::Image ImgCardz{this, "ImgCardz"};
  forms::CommandButton CmdView{this, "CmdView"};
  forms::CommandButton CmdStop{this, "CmdStop"};
  forms::CommandButton CmdQuit{this, "CmdQuit"};
  forms::Image ImagePrd1{this, "ImagePrd1"};
  forms::Image ImagePrd2{this, "ImagePrd2"};
  forms::ListBox List1CrtesFra{this, "List1CrtesFra"};
  forms::Timer Timer1{this, "Timer1"};  // the browsing clock
  forms::Timer Timer2{this, "Timer2"};  // the closing delay

  int ViewerPos = 0;

  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  void Timer1_Timer();
  void ImagePrd1_Click();
  void ImagePrd2_Click();
  void cmdStop_Click();
  void CmdView_Click();
  void CmdQuit_Click();
  void Timer2_Timer();

 private:
  void ShowPosition(int position);
};

}  // namespace game
