#include "services/backdrop_standin.h"

#include "shared/design_pictures.h"
#include "shared/globals.h"

namespace game {

Form3::Form3() : FormOf("Form3") {
  setBackdrop(true);
  setBackColor(forms::colors::Black);
  // It never takes input: a click beside the other windows lands on nothing.
  setEnabled(false);
  // Every control starts hidden, so the loaded form shows only its black colour.
  for (forms::Control* c : {static_cast<forms::Control*>(&imgBack), static_cast<forms::Control*>(&ImgPix),
                            static_cast<forms::Control*>(&LabelBack), static_cast<forms::Control*>(&ImgTrophyWht),
                            static_cast<forms::Control*>(&ImgTrophyAlum), static_cast<forms::Control*>(&ImgStr40),
                            static_cast<forms::Control*>(&ImgStar2), static_cast<forms::Control*>(&ImgCDclock),
                            static_cast<forms::Control*>(&LblCntDwnClock)})
    c->setVisible(false);
  imgBack.setStretch(true);
  imgBack.move(0, 0, 3000, 3000);
  ImgPix.move(0, 0, 3000, 3000);
  LblCntDwnClock.move(0, 0, 480, 480);
  LblCntDwnClock.setForeColor(forms::colors::Red);
  LblCntDwnClock.setFont({"Times New Roman", 15.75, true});
  LblCntDwnClock.setAlignment(forms::Alignment::Center);
  LblCntDwnClock.setTransparent(true);
  LblCntDwnClock.setCaption("./");
  ApplyDesignPictures(*this);
}

void Form3::Form_Load() {
  auto& screen = forms::runtime().screen();
  move(0, 0, screen.width, screen.height);
  // The flag is raised before the form hides, because other screens test it to know the form is
  // loaded, not shown.
  session().FormLoadedFlags.Form3Loaded = true;
  hide();
}

void Form3::Form_Unload(int&) { session().FormLoadedFlags.Form3Loaded = false; }

}  // namespace game
