#include "services/frm_period_standin.h"

#include <cstdio>

#include "art/catalogue.h"
#include "cards/card_pictures.h"
#include "rink/hockey_rx_form.h"
#include "shared/globals.h"

namespace game {

namespace {

void library(forms::ControlArray<forms::Image>& images, const char* name) {
  images.forEach([name](forms::Image& image) {
    image.setVisible(false);
    image.setPicture(art::picture(name, image.index()));
  });
}

void storedPicture(forms::Image& image, const char* name) {
  image.setVisible(false);
  image.setPicture(art::picture(name));
}

}  // namespace

FrmPeriod::FrmPeriod() : FormOf("FrmPeriod") {
  move(0, 0, 9600, 7200);
  FillCardList(CardDeck, CardListTag::Title);
  library(ImgHRA, "FrmPeriod.ImgHRA");
  library(ImgHRABL, "FrmPeriod.ImgHRABL");
  library(ImgBWCteams, "FrmPeriod.ImgBWCteams");
  library(ImgBtnz, "FrmPeriod.ImgBtnz");
  library(ImgREFwho, "FrmPeriod.ImgREFwho");
  ImgHRA(11).setTag("Mise au Jeu");
  ImgHRA(11).setToolTipText("FO");
  ImgHRA(31).setTag("Lancer de Punition");
  ImgHRA(31).setToolTipText("PSHOT");
  ImgHRA(49).setToolTipText("PTYnoGoRed");
  storedPicture(ImgPeriod, "FrmPeriod.ImgPeriod");
  storedPicture(ImgRefLookL, "FrmPeriod.ImgRefLookL");
  storedPicture(ImgRefLookR, "FrmPeriod.ImgRefLookR");
  storedPicture(ImgIce, "FrmPeriod.ImgIce");
  storedPicture(imgBack, "FrmPeriod.imgBack");
  storedPicture(imgPack, "FrmPeriod.imgPack");
  storedPicture(Imgrnk, "FrmPeriod.Imgrnk");
  LblSvgrdeP.setCaption("SAUVEGARDE PÉRIODE");
  CmdAirHockey.setCaption("Hockey sur Table");
  Timer20min.setInterval(4500);
  Timer20min.onTimer = [this] { Timer20min_Timer(); };
  TimerButonAnim.setInterval(80);
  TimerRevanche.setInterval(3000);
  TimerRevanche.onTimer = [this] { TimerRevanche_Timer(); };
}

void FrmPeriod::Form_Load() { g().FormLoadedFlags.FrmPeriodLoaded = true; }

void FrmPeriod::Form_Unload(int&) { g().FormLoadedFlags.FrmPeriodLoaded = false; }

void FrmPeriod::Timer20min_Timer() {
  auto& G = g();
  bool rinkLoaded = G.FormLoadedFlags.HockeyRXFormLoaded;
  int& ticks = G.ExerciseTicksLeft;
  if (ticks >= 60 && ticks <= 240 && ticks % 12 == 0) {
    ClockMinutes = ticks / 12;
    ClockSeconds = 100;
  }
  std::string display;
  if (rinkLoaded && Timer20min.tag().empty()) {
    if (ClockSeconds == 0) ClockSeconds = 100;
    if (ClockSeconds == 100) {
      ClockSeconds = 60;
      if (ClockMinutes > 0) ClockMinutes -= 1;
    }
    if (ClockSeconds > 4) ClockSeconds -= 5;
    char text[16];
    std::snprintf(text, sizeof text, "%02d : %02d", ClockMinutes, ClockSeconds);
    display = text;
  }
  if (ticks > 0) ticks -= 1;
  if (Timer20min.tag() == "FINI" && ticks <= 775) Timer20min.setTag("VOILA");
  if (Timer20min.tag() == "VOILA") {
    Timer20min.setEnabled(false);
    if (rinkLoaded) HockeyRXForm::get().ToutCesse();
    return;
  }
  if (Timer20min.tag() == "season") {
    Timer20min.setTag("FINI");
    ticks = 777;
  }
  if (rinkLoaded && Timer20min.tag().empty()) {
    auto& rink = HockeyRXForm::get();
    rink.LblTime2.setCaption(display);
    if (ticks <= 0) {
      rink.LblTime2.setCaption("00 : 00");
      Timer20min.setTag("season");
    }
  }
}

void FrmPeriod::TimerRevanche_Timer() {
  if (g().FormLoadedFlags.HockeyRXFormLoaded) HockeyRXForm::get().NewPeriod();
  else TimerRevanche.setEnabled(false);
}

}  // namespace game
