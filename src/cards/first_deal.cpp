#include "cards/first_deal.h"

#include <string>

#include "rink/hockey_rx_form.h"
#include "services/form2.h"
#include "services/frm_period_standin.h"
#include "shared/globals.h"

namespace game {

namespace {

struct SkaterPlace {
  forms::Image RinkBoard::*skater;
  double left;
  double top;
};
// The six skaters line up for the opening face-off.
constexpr SkaterPlace OpeningLineUp[] = {
    {&RinkBoard::ImgSBRghtT, 6320, 480}, {&RinkBoard::ImgSBRghtB, 6320, 2280}, {&RinkBoard::ImgSBLftT, 1200, 480},
    {&RinkBoard::ImgSBLftB, 1200, 2280}, {&RinkBoard::ImgSBCIR, 4080, 1400},   {&RinkBoard::ImgSBCIL, 3420, 1400},
};

}  // namespace

void FirstDeal::lblPlayerDeal_Click() {
  Prepare();
  place_ = 1;
  DealSide1Card();
}

void FirstDeal::Prepare() {
  auto& G = g();
  auto& frmPeriod = FrmPeriod::get();
  rink.ImgPCards(7).setLeft(10000);
  rink.ImgPCards(8).setLeft(10000);

  rink.TimerGdPck.setEnabled(false);
  rink.TimerPeriod.setEnabled(false);
  rink.LblPrdOT.setToolTipText("comment JOUER");
  rink.LblShuffle.setVisible(false);
  rink.ImgShuffle.setVisible(false);
  rink.lblPlayerDeal.setTag("LOCK");
  rink.lblPlayerDeal.setVisible(false);

  if (!frmPeriod.Timer20min.enabled()) frmPeriod.Timer20min.setEnabled(true);
  if (!rink.LblTime2.tag().empty()) rink.LblTime2.setTag("");
  rink.LblPeriodOver.setCaption("Period Started Now");
  rink.LblShuffle.setTag("");

  rink.ImgHiYlw.setVisible(false);
  rink.ImgSpotzRink.setVisible(false);
  rink.TimerBoardz2.setEnabled(false);
  rink.TimerBoardz.setEnabled(false);
  rink.TimerToutUsage.setEnabled(false);
  rink.CycleCount = rink.SpotPattern = rink.SpotFrame = rink.ShowInterval = rink.ShowFrame = 0;

  rink.LineupDefenceCount = rink.LineupOffenceCount = rink.LineupRoughCount = 0;
  rink.LineupWingCount = rink.LineupCenterCount = 0;
  rink.LineupGrades.fill("na");
  rink.LblPenalized.setVisible(false);
  rink.LblOverCardz.setVisible(false);
  for (int i = 1; i <= 6; ++i) rink.Lbl5ChoixLineup(i).setVisible(false);
  for (int i = 1; i <= CardKinds; ++i) rink.GameFlags[static_cast<std::size_t>(i)] = 0;
  rink.lineup.ClearStore();
  rink.HintIndex = 0;

  if (G.MatchStyle != 0) {
    auto& banner = rink.LblIceAdv;
    banner.setLeft(rink.PicBxPUCK.left() + rink.PicBxPUCK.width() / 2 - banner.width() / 2);
    banner.setTop(4700);
    banner.setTransparent(false);
    banner.setBackColor(16575180);
    banner.setForeColor(4210752);
    banner.setCaption("C'est l'Équipe à Domicile qui Débutera la Première");
    banner.setVisible(true);
    rink.TimerGdPck.setInterval(100);
  }

  if (rink.CardsDrawn >= DeckSize) {
    rink.imgPack.setVisible(true);
    rink.CardsDrawn = 0;
  }
  const forms::Color plate = Form2::get().LblCrdClrXNV.backColor();
  for (int n = 1; n <= 8; ++n) {
    auto& card = rink.imgIPyrCard(n);
    card.move(rink.imgPack.left(), rink.imgPack.top());
    // The hand stays out of reach until every card is on its holder.
    card.setEnabled(false);
    const auto& holder = rink.ImgPCards(n);
    rink.LblPyrCard(n).setBackColor(plate);
    rink.LblPyrCard(n).move(holder.left(), holder.top(), holder.width(), holder.height());
  }

  rink.imgCrdzRnk.setPicture(rink.PicBxPUCK.picture());
  rink.imgCrdzRnk.setBorderStyle(0);
  rink.imgCrdzRnk.move(rink.PicBxPUCK.left(), rink.PicBxPUCK.top());
  rink.imgCrdzRnk.setVisible(true);
  rink.PicBxPUCK.setVisible(false);
  if (G.IceCustomColour && G.FormLoadedFlags.RinkArcEnCielLoaded) {
    if (forms::Form* waterIce = forms::runtime().findForm("RinkArcEnCiel"))
      if (auto* ice = dynamic_cast<forms::Image*>(waterIce->find("ImgEauGlce")))
        rink.imgCrdzRnk.setPicture(ice->picture());
  }
}

void FirstDeal::DealSide1Card() {
  const int n = place_;
  const CardIndex kind = rink.cardModel.DealDeckCardInto(n);
  auto& card = rink.imgIPyrCard(rink.FlyCardNo);
  if (g().PlainCardFronts) {
    card.setPicture(rink.imgBack.picture());
    rink.imgIPyrCard(16).setPicture(rink.cardModel.PlainFace(kind));
  } else {
    card.setPicture(rink.cardModel.DetailedFace(kind));
  }
  if (g().CombatMode) {
    AfterSide1Card();
    return;
  }
  auto landed = [this] { AfterSide1Card(); };
  if (n <= 3)
    rink.DealPCard(rink.FlyCardNo, rink.FlyHolderNo, landed);
  else
    rink.DealPCardR2(rink.FlyCardNo, rink.FlyHolderNo, landed);
}

void FirstDeal::AfterSide1Card() {
  const int n = place_;
  rink.FlyCardNo += 1;
  if (!g().CombatMode) rink.imgIPyrCard(n).setLeft(rink.ImgPCards(n).left());
  if (g().PlainCardFronts) {
    rink.imgIPyrCard(n).setPicture(rink.imgIPyrCard(16).picture());
    rink.LblPyrCard(n).setVisible(true);
  }
  rink.lblRemain.setCaption(std::to_string(DeckSize - rink.CardsDrawn));
  if (place_ < 8) {
    place_ += 1;
    DealSide1Card();
    return;
  }
  DealOtherHands();
}

void FirstDeal::DealOtherHands() {
  auto& G = g();
  rink.imgIPyrCard(16).setPicture(nullptr);
  rink.PicBxPUCK.setVisible(true);
  rink.imgCrdzRnk.setVisible(false);
  if (G.IceCustomColour) rink.LblRnkClor.setVisible(false);
  for (int n = 1; n <= 8; ++n) {
    auto& holder = rink.ImgPCards(n);
    holder.setPicture(G.CombatMode ? rink.imgBack.picture() : nullptr);
    holder.setVisible(true);
    if (!G.CombatMode) rink.imgIPyrCard(n).setLeft(holder.left());
  }
  for (const SkaterPlace& s : OpeningLineUp) (rink.*s.skater).setVisible(true);

  // Side 2, side 1's team-mates, side 2's team-mates: always the detailed faces.
  struct Hand {
    forms::ControlArray<forms::Image>& images;
    int firstImage;
    HandSlot firstPlace;
  };
  const Hand hands[] = {{rink.imgICmpCard, 1, 9}, {rink.imgIPyrCard, 9, 17}, {rink.imgICmpCard, 9, 25}};
  for (const Hand& hand : hands) {
    for (int k = 0; k < 8; ++k) {
      const CardIndex kind = rink.cardModel.DealDeckCardInto(hand.firstPlace + k);
      hand.images(hand.firstImage + k).setPicture(rink.cardModel.DetailedFace(kind));
    }
  }
  rink.lblRemain.setCaption(std::to_string(DeckSize - rink.CardsDrawn));
  FinishDeal();
}

void FirstDeal::FinishDeal() {
  auto& G = g();
  for (const SkaterPlace& s : OpeningLineUp) (rink.*s.skater).move(s.left, s.top);
  for (int n = 1; n <= 8; ++n) rink.ImgPCards(n).setVisible(true);
  rink.LblIceAdv.setVisible(false);
  rink.LblAsstCoach.setVisible(false);

  rink.imgPack.setEnabled(true);
  rink.imgPack.setToolTipText("Restent " + rink.lblRemain.caption());
  rink.ImgScrCom.setToolTipText("Cartes jouées vont ici");
  rink.ImgScrPlyr.setToolTipText("Cartes jouées vont ici");

  rink.ShowState = ShowStateWord::DanseButFini;
  rink.GameFlags[33] = FlagOn;
  rink.TimerRechaud.setEnabled(true);
  for (int n = 1; n <= 8; ++n) rink.imgIPyrCard(n).setEnabled(true);

  if (!G.CombatMode) {
    rink.TimerOveride.setInterval(15000);
    rink.TimerOveride.setEnabled(true);
    rink.DispatchTurn();
    return;
  }

  // The two hands wait off their places, side 1 where its frame stands, and slide in on Tmr2JCrdsNV.
  const bool side1Left = rink.Frame1Human.left() < 500;
  for (int n = 1; n <= 8; ++n) {
    rink.Img1Human(n).setLeft(side1Left ? -700 : 4200);
    rink.Img2Human(n).setLeft(side1Left ? 4200 : -700);
    for (auto* image : {&rink.Img1Human(n), &rink.Img2Human(n)}) {
      image->setVisible(true);
      image->setMouseIcon(rink.ImgAnimCur(1).picture());
      image->setMousePointer(forms::MousePointer::Custom);
    }
  }
  rink.ShapeRem1HUM.setLeft(side1Left ? -700 : 4200);
  rink.ShapeRem2HUM.setLeft(side1Left ? 4200 : -700);
  if (side1Left) {
    rink.Tmr2JCrdsNV.setTag("StartPRD");
    rink.Img1Human(4).setTag("go");
  } else {
    rink.Tmr2JCrdsNV.setTag("Start2PRD");
    rink.Img2Human(4).setTag("go");
  }
  rink.Frame1Human.setVisible(true);
  rink.Frame2Human.setVisible(true);
  rink.Tmr2JCrdsNV.setEnabled(true);
  if (Form2::get().Label1.tag() == MatchMode::COMvsCOM) {
    rink.TimerOveride.setInterval(15000);
    rink.TimerOveride.setEnabled(true);
  }
}

}  // namespace game
