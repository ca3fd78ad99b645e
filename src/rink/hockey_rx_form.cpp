#include "rink/hockey_rx_form.h"

#include "shared/card_table.h"
#include "shared/design_pictures.h"
#include "shared/globals.h"

namespace game {

// The control groups are built on the form (the form itself, not a copy of the group it also is).
HockeyRXForm::HockeyRXForm() : FormOf("HockeyRXForm"), Board(static_cast<forms::Form&>(*this)) {
  contracts = {&cards, &match, &rules, &zones, &computer, &animation, &presentation, &screens_, &menuScreens()};
  setCaption("Patinoire Rondelix");
  move(0, 0, 11970, 8980);
  // The team-mates' cards are kept out of sight in the next-options frame.
  for (int n = 9; n <= 16; ++n) imgIPyrCard(n).setContainer(&FrameNextOps);
  WireEvents();
  ApplyDesignPictures(*this);
}

// Every event and timer goes to its subsystem through the contract table, so that a fake put in a cell
// receives them too.
void HockeyRXForm::WireEvents() {
  Contracts& c = contracts;
  LblShuffle.onClick = [&c] { c.turnFlow->LblShuffle_Click(); };
  lblPlayerDeal.onClick = [&c] { c.cards->lblPlayerDeal_Click(); };
  Lbl5ChoixLineup.onClick([&c](int index) { c.cards->Lbl5ChoixLineup_Click(index); });
  LblNewCards.onClick = [&c] { c.cards->LblNewCards_Click(); };
  imgPack.onClick = [&c] { c.cards->imgPack_Click(); };
  LblEndTurn.onClick = [&c] { c.computer->LblEndTurn_Click(); };
  LblPrdOT.onClick = [&c] { c.presentation->LblPrdOT_Click(); };
  ImgMenuezX2.onClick([&c](int index) { c.presentation->ImgMenuezX2_Click(index); });
  imgIPyrCard.onDblClick([&c](int index) {
    if (index <= 8) c.turnFlow->imgIPyrCard_DblClick(index);
  });
  Img1Human.onDblClick([&c](int index) { c.turnFlow->Img1Human_DblClick(index); });
  Img2Human.onDblClick([&c](int index) { c.turnFlow->Img2Human_DblClick(index); });
  LblPeriodCardNo.onClick = [&c] { c.turnFlow->LblPeriodCardNo_Click(); };
  LblPeriodCardYs.onClick = [&c] { c.turnFlow->LblPeriodCardYs_Click(); };
  imgIPyrCard.onMouseDown([&c](int index, const forms::MouseArgs& a) {
    if (index <= 8) c.turnFlow->imgIPyrCard_MouseDown(index, a.button);
  });
  Img1Human.onMouseDown([&c](int index, const forms::MouseArgs& a) { c.turnFlow->Img1Human_MouseDown(index, a.button); });
  Img2Human.onMouseDown([&c](int index, const forms::MouseArgs& a) { c.turnFlow->Img2Human_MouseDown(index, a.button); });
  LblDiscardYs.onClick = [&c] { c.turnFlow->LblDiscardYs_Click(); };
  LblDiscardNo.onClick = [&c] { c.turnFlow->LblDiscardNo_Click(); };
  LblRsumez.onClick = [&c] { c.turnFlow->LblRsumez_Click(); };
  LblRsumez2.onClick = [&c] { c.turnFlow->LblRsumez2_Click(); };
  CmdAirHockyEnd.onClick = [&c] { c.presentation->CmdAirHockyEnd_Click(); };

  struct Wiring {
    forms::Timer* timer;
    std::function<void()> tick;
  };
  const Wiring timers[] = {
      {&TimerRechaud, [&c] { c.turnFlow->TimerRechaud_Timer(); }},
      {&TimerPeriod, [&c] { c.turnFlow->TimerPeriod_Timer(); }},
      {&TimerPTY, [&c] { c.turnFlow->TimerPTY_Timer(); }},
      {&TymP1P2go, [&c] { c.turnFlow->TymP1P2go_Timer(); }},
      {&TmrHmnsBlnk, [&c] { c.turnFlow->TmrHmnsBlnk_Timer(); }},
      {&TimerFlyPCard, [&c] { c.cards->TimerFlyPCard_Timer(); }},
      {&TimerShrnkNewCrds, [&c] { c.cards->TimerShrnkNewCrds_Timer(); }},
      {&TimerSzeCrdA, [&c] { c.cards->TimerSzeCrdA_Timer(); }},
      {&TimerFlyGoodCrd, [&c] { c.cards->TimerFlyGoodCrd_Timer(); }},
      {&Tmr2JCrdsNV, [&c] { c.cards->Tmr2JCrdsNV_Timer(); }},
      {&TimerCompSlow, [&c] { c.computer->TimerCompSlow_Timer(); }},
      {&TimerOveride, [&c] { c.computer->TimerOveride_Timer(); }},
      {&TimerGdPck, [&c] { c.animation->TimerGdPck_Timer(); }},
      {&TimerPukZoom1, [&c] { c.animation->TimerPukZoom1_Timer(); }},
      {&TimerPukZoom2, [&c] { c.animation->TimerPukZoom2_Timer(); }},
      {&TimerREFLRpx, [&c] { c.animation->TimerREFLRpx_Timer(); }},
      {&TimerPTY2, [&c] { c.presentation->TimerPTY2_Timer(); }},
      {&TimerFOCircum, [&c] { c.presentation->TimerFOCircum_Timer(); }},
      {&TimerSLPandWS2, [&c] { c.presentation->TimerSLPandWS2_Timer(); }},
      {&TimerToutUsage, [&c] { c.presentation->TimerToutUsage_Timer(); }},
      {&TimerBoardz, [&c] { c.presentation->TimerBoardz_Timer(); }},
      {&TimerBoardz2, [&c] { c.presentation->TimerBoardz2_Timer(); }},
      {&TimerRnkShowRim, [&c] { c.presentation->TimerRnkShowRim_Timer(); }},
      {&TimerRnkRimPS, [&c] { c.presentation->TimerRnkRimPS_Timer(); }},
      {&TimerMSGcolor, [&c] { c.presentation->TimerMSGcolor_Timer(); }},
      {&TimerSmPicBk1, [&c] { c.presentation->TimerSmPicBk1_Timer(); }},
      {&TimerSmPicBk2, [&c] { c.presentation->TimerSmPicBk2_Timer(); }},
      {&TimerCardIcoAnim, [&c] { c.presentation->TimerCardIcoAnim_Timer(); }},
      {&TimerAirHcky, [&c] { c.presentation->TimerAirHcky_Timer(); }},
      {&TmrAROID2, [&c] { c.presentation->TmrAROID2_Timer(); }},
      {&TmrAROID3, [&c] { c.presentation->TmrAROID3_Timer(); }},
      {&TmrAROID4, [&c] { c.presentation->TmrAROID4_Timer(); }},
  };
  for (const Wiring& w : timers) w.timer->onTimer = w.tick;
}

void HockeyRXForm::Form_Load() {
  auto& G = g();
  auto& screen = forms::runtime().screen();
  double widthPx = screen.widthPx();
  double heightPx = screen.heightPx();
  if (widthPx > 800 && heightPx > 600) G.IsLargeScreen = true;
  else if (widthPx <= 800 && heightPx <= 600) G.IsLargeScreen = false;

  setHeight(8980);
  setWidth(11970);
  setLeft((screen.width - width()) / 2);
  setTop((screen.height - height()) / 2);

  G.FormLoadedFlags.HockeyRXFormLoaded = true;
  PicBxPUCK.setVisible(false);
  setBackColor(forms::colors::Black);
  contracts.menu->UnloadMenu();

  imgPack.setVisible(true);
  LblYou.setForeColor(forms::colors::White);
  LblYou.setFontSize(12);
  LblYou.setCaption(G.PlayerTeamName);
  LblCom.setForeColor(forms::colors::Yellow);
  LblCom.setFontSize(12);
  LblCom.setCaption(G.ComputerTeamName);
  LblNewCards.setVisible(true);
  LblPeriodOver.setVisible(false);
  TimerPeriod.setEnabled(false);

  G.PlyrScore = 0;
  LblUScr.setForeColor(forms::colors::White);
  LblUScr.setCaption("0");
  G.CompScore = 0;
  LblCScr.setForeColor(forms::colors::Yellow);
  LblCScr.setCaption("0");
  G.MatchStyle = 0;

  PuckX = static_cast<float>(puck.left());
  PuckY = static_cast<float>(puck.top());
  PuckVX = 200;
  PuckVY = 0;
  puck.setVisible(false);
  ScoreAirHPyr.setVisible(false);
  ScoreAirHCom.setForeColor(forms::colors::Black);
  ScoreAirHCom.setVisible(false);
  Line1.setVisible(false);
  CmdAirHocky.setVisible(false);

  ImgShuffle.move(5340, 5520);
  LblShuffle.move(5340, 5610);
  LblEndTurn.move(7520, 1100);
  ImgEndTurn.move(7480, 1020);
  ImgScrPlyr.move(8460, 420);
  PixScrPlyr.move(8460, 420);
  ImgNmePty.setBorderStyle(0);
  FrameRsumes.move(5180, 2980);

  G.RinkLoadHandshake = HandshakeWord::NEW_GAME_ONLY;
}

void HockeyRXForm::Form_Activate() {
  g().GlowFrame = 2;
  for (const CardKind& kind : CardTable) state.CardNames[kind.code()] = kind.name;
}

void HockeyRXForm::Form_Unload(int&) { g().FormLoadedFlags.HockeyRXFormLoaded = false; }

}  // namespace game
