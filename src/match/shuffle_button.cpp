#include "match/shuffle_button.h"

#include <initializer_list>

#include "presentation/rink_spot_form_standin.h"
#include "rink/hockey_rx_form.h"
#include "services/frm_period_standin.h"
#include "shared/globals.h"
#include "shared/home_ice.h"

namespace game {

void ShuffleButton::LblShuffle_Click() {
  auto& G = g();
  auto& r = rink;
  r.LblShuffle.setTag("DoneIt");
  r.LblShuffle.setEnabled(false);
  r.Frame1.setVisible(false);
  if (r.TimerAirHcky.enabled()) r.TimerAirHcky.setEnabled(false);
  for (forms::CommandButton* b : {&r.CmdAirHocky, &r.CmdAirHockyEnd, &r.CmdAHpause}) b->setVisible(false);
  r.DiscardDone = true;  // no burn before the deal
  r.lblPlayerDeal.setVisible(false);
  r.Sonne("PokSshuffle");

  if (r.NextOptions[16] == 0) AnnounceHomeIce();
  else r.TimerGdPck.setEnabled(false);

  for (int k = 1; k <= 16; ++k) r.NextOptions[static_cast<std::size_t>(k)] = FaceOffCode;

  auto& frmPeriod = FrmPeriod::get();
  for (int i = 1; i <= 5; ++i) {
    r.LblOpsNxt1(i).setCaption("Hide");
    r.ImgNxtOppz(i).setPicture(frmPeriod.ImgHRA(49).picture());
  }
  r.LblOpsNxt1(1).setCaption(r.CardNames[FaceOffCode]);
  r.FrameNextOps.setHeight(680);
  r.ImgFrameNxtOpsBack.move(0, 0, r.FrameNextOps.width(), r.FrameNextOps.height());
  r.ImgNxtOppz(1).setPicture(frmPeriod.ImgHRA(11).picture());

  r.FaceOffCue = "FO";
  r.FaceOffSpot = NZCtrIce;
  r.LblNewCards.setCaption("");
  r.FlyCardNo = 1;
  r.FlyHolderNo = 1;
  r.PuckSide.clear();
  r.NextFaceOff = "NewFO";
  r.PuckAtLeft = r.PuckInNZ = r.PuckAtRight = false;
  G.PickedKey = "none";
  r.PlyrNeedsCards = r.CompRefillDue = r.CompNeedsCards = false;

  r.ShuffleDeck();
}

// At the exercise's first shuffle: who has home ice, until the path mover's next tick hides it.
void ShuffleButton::AnnounceHomeIce() {
  auto& G = g();
  auto& banner = rink.LblIceAdv;
  banner.setLeft(rink.PicBxPUCK.left() + rink.PicBxPUCK.width() / 2 - banner.width() / 2);
  banner.setTop(4740);
  banner.setTransparent(true);
  banner.setForeColor(forms::colors::Yellow);
  if (SideHasHomeIce(TurnCode::PlyrTurn))
    banner.setCaption("L'Équipe à Domicile sont les " + G.HomeTeamName + ", hourra!");
  else if (SideHasHomeIce(TurnCode::CompTurn))
    banner.setCaption("Les " + G.HomeTeamName + " sont l'Équipe à Domicile, hourra!");
  banner.setVisible(true);
  rink.TimerGdPck.setEnabled(false);
  rink.TimerGdPck.setInterval(4000);
  rink.TimerGdPck.setEnabled(true);
}

void ShuffleButton::NewPeriod() {
  auto& G = g();
  auto& r = rink;
  auto& frmPeriod = FrmPeriod::get();
  frmPeriod.TimerRevanche.setEnabled(false);
  if (G.FormLoadedFlags.MenuPage2Loaded)
    if (forms::Form* menu = forms::runtime().findForm("MenuPage2")) menu->unload();
  if (!G.FormLoadedFlags.RinkSPOTSetYLWLoaded) RinkSPOTSetYLW::get().load();

  if (G.NewGamePending) {
    r.LblYou.setCaption(G.PlayerTeamName);
    r.LblCom.setCaption(G.ComputerTeamName);
    for (forms::Label* l : {&r.LblUScr, &r.LblCScr, &r.LblHomeSOG, &r.LblHomePnltys, &r.LblHomeGoals, &r.LblVisSOG,
                            &r.LblVisPnltys, &r.LblVisGoals})
      l->setCaption("0");
    r.FaceOffSpot = NZCtrIce;
    r.PicBxPUCK.setToolTipText("");
    ClearHomeIce();
    r.Line1.setVisible(false);
    r.LblShuffle.move(5340, 5610);
    r.ImgShuffle.move(5340, 5520);
    G.NewGamePending = false;
  }

  r.imgPack.setVisible(true);
  r.imgPack.setEnabled(false);
  r.imgBack.setVisible(true);
  r.PicBxPUCK.setVisible(false);
  r.FrameScrBoard.setVisible(false);
  r.LblEndTurn.setVisible(false);
  r.ImgEndTurn.setVisible(false);
  frmPeriod.TimerButonAnim.setEnabled(false);
  for (forms::Image* i : {&r.ImgDscrd, &r.ImgScrPlyr, &r.ImgScrCom}) i->setPicture(nullptr);
  for (forms::PictureBox* box : {&r.PixScrCom, &r.PixScrPlyr, &r.PixDscrd, &r.PicCompPly, &r.PicDBrastru}) {
    box->setPicture(nullptr);
    box->cls();
  }
  r.Frame1Human.setVisible(false);
  r.Frame2Human.setVisible(false);

  for (int n = 1; n <= 8; ++n) {
    r.ImgPCards(n).setPicture(nullptr);
    r.ImgPCards(n).setVisible(true);
    r.imgIPyrCard(n).setVisible(false);
    r.imgIPyrCard(n).move(r.imgPack.left(), r.imgPack.top());
    r.LblPyrCard(n).setVisible(false);
    r.imgICmpCard(n).setVisible(false);
  }
  for (int n = 1; n <= 16; ++n) {
    r.imgIPyrCard(n).setPicture(nullptr);
    r.imgICmpCard(n).setPicture(nullptr);
    r.PlyrSlotsToFill[static_cast<std::size_t>(n)] = 0;
    r.CompSlotsToFill[static_cast<std::size_t>(n)] = 0;
  }

  frmPeriod.hide();
  if (frmPeriod.LblSvgrdeP.caption() == "SAUVEGARDE RÉUSSIE") {
    frmPeriod.LblSvgrdeP.setCaption("SAUVEGARDE PÉRIODE");
    frmPeriod.LblSvgrdeP.setEnabled(true);
  }
  r.Sonne("PokPRD");

  for (forms::Control* c : std::initializer_list<forms::Control*>{&r.ShpePuckRight, &r.ShpePuckLeft, &r.ShpePuckMid,
                                                                  &r.ShpePuckXample2, &r.ImgJoueur})
    c->setVisible(false);
  r.LblCardName.setCaption("NZCI");
  r.LblZonePuck.setCaption(PuckZoneWord::NEUTzone);
  r.LblPckB4.setCaption(PuckZoneWord::NEUTzone);
  r.LblCrdVlu.setCaption("Card Valu");
  r.LblWhosCard.setCaption("WhozCard");
  r.PicBxPUCK.setToolTipText("");

  r.LblPeriodOver.setVisible(false);
  r.TimerPeriod.setEnabled(false);
  r.LblPeriodOver.setCaption("La Période débutera bientôt");
  r.CentreInRink(r.LblPeriodOver);
  r.LblPeriodOver.setVisible(true);
  r.TimerPeriod.setEnabled(true);

  r.IceAdvantage();
}

}  // namespace game
