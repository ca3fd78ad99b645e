/*
 * Builds and runs the rink form. The constructor fills the contracts table, hides the spare
 * team-mate cards, wires events and timers, then applies the pictures and shows the carried puck.
 * Every handler is a lambda that forwards to one subsystem member, so the form holds no game logic
 * beyond loading and the play-on-show test. Form_Load resets the screen flag, scoreboard,
 * table-hockey puck and control positions, and sets the load handshake last. Form_Activate
 * refreshes the card names and Form_Unload clears the loaded flag.
 */
#include "rink/hockey_rx_form.h"

#include "board/carried_puck.h"
#include "board/turn_kit.h"
#include "shared/card_table.h"
#include "shared/design_pictures.h"
#include "shared/game_forms.h"
#include "shared/globals.h"

namespace game {

// The control groups are built on the form (the form itself, not a copy of the group it also is).
HockeyRXForm::HockeyRXForm() : FormOf(text(GameForm::HockeyRXForm)), Board(static_cast<forms::Form&>(*this)) {
  // The table is filled only here, after every subsystem member has been built. A subsystem's
  // constructor therefore finds it not yet filled and must not reach another subsystem through it.
  contracts = {&cards, &match, &rules, &zones, &computer, &animation, &presentation, &screens_, &menuScreens()};
  setCaption("Patinoire Rondelix");
  // Form_Load sets this same size again before it centres the form.
  move(0, 0, 11970, 8980);
  // The team-mates' cards are kept out of sight in the next-options frame.
  for (int n = 9; n <= 16; ++n) imgIPyrCard(n).setContainer(&FrameNextOps);
  WireEvents();
  ApplyDesignPictures(*this);
  ShowTheCarriedPuck(state, *this);
}

// Every event and timer goes to the subsystem that handles it. Events are not part of the contracts: a
// fake put in a cell of the table stands for what other subsystems ask, and the board's events stay with
// the rink's own subsystems.
void HockeyRXForm::WireEvents() {
  LblShuffle.onClick = [this] { match.LblShuffle_Click(); };
  lblPlayerDeal.onClick = [this] { cards.lblPlayerDeal_Click(); };
  Lbl5ChoixLineup.onClick([this](int index) { cards.Lbl5ChoixLineup_Click(index); });
  LblNewCards.onClick = [this] { cards.LblNewCards_Click(); };
  imgPack.onClick = [this] { cards.imgPack_Click(); };
  LblEndTurn.onClick = [this] { computer.LblEndTurn_Click(); };
  LblPrdOT.onClick = [this] { presentation.LblPrdOT_Click(); };
  ImgMenuezX2.onClick([this](int index) { presentation.ImgMenuezX2_Click(index); });
  PixScrCom.onClick = [this] { presentation.controls().PixScrCom_Click(); };
  PixDscrd.onClick = [this] { presentation.controls().PixDscrd_Click(); };
  ImgDscrd.onClick = [this] { presentation.controls().ImgDscrd_Click(); };
  PixScrPlyr.onClick = [this] { presentation.controls().PixScrPlyr_Click(); };
  ImgScrZoom.onClick([this](int index) { presentation.controls().ImgScrZoom_Click(index); });
  FrameScrBoard.onClick = [this] { presentation.controls().FrameScrBoard_Click(); };
  Rondelix.onClick = [this] { presentation.controls().Rondelix_Click(); };
  onClick = [this] { presentation.controls().Form_Click(); };
  // Indexes above 8 are the team-mates' cards held in the next-options frame, so their clicks are
  // dropped.
  imgIPyrCard.onDblClick([this](int index) {
    if (index <= 8) match.imgIPyrCard_DblClick(index);
  });
  Img1Human.onDblClick([this](int index) { match.Img1Human_DblClick(index); });
  Img2Human.onDblClick([this](int index) { match.Img2Human_DblClick(index); });
  LblPeriodCardNo.onClick = [this] { match.LblPeriodCardNo_Click(); };
  LblPeriodCardYs.onClick = [this] { match.LblPeriodCardYs_Click(); };
  imgIPyrCard.onMouseDown([this](int index, const forms::MouseArgs& a) {
    if (index <= 8) match.imgIPyrCard_MouseDown(index, a.button);
  });
  Img1Human.onMouseDown([this](int index, const forms::MouseArgs& a) { match.Img1Human_MouseDown(index, a.button); });
  Img2Human.onMouseDown([this](int index, const forms::MouseArgs& a) { match.Img2Human_MouseDown(index, a.button); });
  LblDiscardYs.onClick = [this] { match.LblDiscardYs_Click(); };
  LblDiscardNo.onClick = [this] { match.LblDiscardNo_Click(); };
  LblRsumez.onClick = [this] { match.LblRsumez_Click(); };
  LblRsumez2.onClick = [this] { match.LblRsumez2_Click(); };
  CmdAirHocky.onClick = [this] { presentation.CmdAirHocky_Click(); };
  CmdAHpause.onClick = [this] { presentation.CmdAHpause_Click(); };
  CmdAirHockyEnd.onClick = [this] { presentation.CmdAirHockyEnd_Click(); };
  // The rink picture moves the mallet during table hockey; otherwise it puts the hover feedback back.
  PicBxPUCK.onMouseMove = [this](const forms::MouseArgs& a) {
    // Both handlers get every move, presentation first.
    presentation.PicBxPUCK_MouseMove(a.button, a.shift, a.x, a.y);
    hover.PicBxPUCK_MouseMove();
  };

  // Pairs each timer with its handler so that the pause rule below is applied in one place.
  struct Wiring {
    forms::Timer* timer;
    std::function<void()> tick;
  };
  const Wiring timers[] = {
      {&TimerRechaud, [this] { match.TimerRechaud_Timer(); }},
      {&TimerPeriod, [this] { match.TimerPeriod_Timer(); }},
      {&TimerPTY, [this] { match.TimerPTY_Timer(); }},
      {&TymP1P2go, [this] { match.TymP1P2go_Timer(); }},
      {&TmrHmnsBlnk, [this] { match.TmrHmnsBlnk_Timer(); }},
      {&TimerFlyPCard, [this] { cards.TimerFlyPCard_Timer(); }},
      {&TimerShrnkNewCrds, [this] { cards.TimerShrnkNewCrds_Timer(); }},
      {&TimerSzeCrdA, [this] { cards.TimerSzeCrdA_Timer(); }},
      {&TimerFlyGoodCrd, [this] { cards.TimerFlyGoodCrd_Timer(); }},
      {&Tmr2JCrdsNV, [this] { cards.Tmr2JCrdsNV_Timer(); }},
      {&TimerCompSlow, [this] { computer.TimerCompSlow_Timer(); }},
      {&TimerOveride, [this] { computer.TimerOveride_Timer(); }},
      {&TimerGdPck, [this] { animation.TimerGdPck_Timer(); }},
      {&TimerPukZoom1, [this] { animation.TimerPukZoom1_Timer(); }},
      {&TimerPukZoom2, [this] { animation.TimerPukZoom2_Timer(); }},
      {&TimerREFLRpx, [this] { animation.TimerREFLRpx_Timer(); }},
      {&TimerPTY2, [this] { presentation.TimerPTY2_Timer(); }},
      {&TimerFOCircum, [this] { presentation.TimerFOCircum_Timer(); }},
      {&TimerSLPandWS2, [this] { presentation.TimerSLPandWS2_Timer(); }},
      {&TimerToutUsage, [this] { presentation.TimerToutUsage_Timer(); }},
      {&TimerBoardz, [this] { presentation.TimerBoardz_Timer(); }},
      {&TimerBoardz2, [this] { presentation.TimerBoardz2_Timer(); }},
      {&TimerRnkShowRim, [this] { presentation.TimerRnkShowRim_Timer(); }},
      {&TimerRnkRimPS, [this] { presentation.TimerRnkRimPS_Timer(); }},
      {&TimerMSGcolor, [this] { presentation.TimerMSGcolor_Timer(); }},
      {&TimerSmPicBk1, [this] { presentation.TimerSmPicBk1_Timer(); }},
      {&TimerSmPicBk2, [this] { presentation.TimerSmPicBk2_Timer(); }},
      {&TimerCardIcoAnim, [this] { presentation.TimerCardIcoAnim_Timer(); }},
      {&TimerAirHcky, [this] { presentation.TimerAirHcky_Timer(); }},
      {&TmrAROID2, [this] { presentation.TmrAROID2_Timer(); }},
      {&TmrAROID3, [this] { presentation.TmrAROID3_Timer(); }},
      {&TmrAROID4, [this] { presentation.TmrAROID4_Timer(); }},
  };
  // The pause panel holds the match: a tick of a timer that would move it on goes by under the panel.
  for (const Wiring& w : timers)
    w.timer->onTimer = !MovesTheMatchOn(*this, *w.timer) ? w.tick : [this, tick = w.tick] {
      // The array is local to this method, so the wrapper holds its own copy of the tick rather
      // than a reference to the entry. A timer that does not move the match on gets its tick
      // unwrapped and keeps ticking under the pause panel.
      if (!state.PausePanelOpen) tick();
    };
  hover.Wire();
}

void HockeyRXForm::Form_Load() {
  auto& screen = forms::runtime().screen();
  double widthPx = screen.widthPx();
  double heightPx = screen.heightPx();
  // Only a screen larger than 800 x 600 both ways sets the flag, and only one within it both ways
  // clears it. A mixed screen such as 1024 x 600 keeps the earlier value.
  if (widthPx > 800 && heightPx > 600) session().IsLargeScreen = true;
  else if (widthPx <= 800 && heightPx <= 600) session().IsLargeScreen = false;

  setHeight(8980);
  setWidth(11970);
  // Centres the form on the screen. With a screen 15360 wide, left is (15360 - 11970) / 2 = 1695;
  // a screen narrower than the form gives a negative left.
  setLeft((screen.width - width()) / 2);
  setTop((screen.height - height()) / 2);

  session().FormLoadedFlags.HockeyRXFormLoaded = true;
  PicBxPUCK.setVisible(false);
  setBackColor(forms::colors::Black);
  // Goes through the menu cell that the constructor filled.
  contracts.menu->UnloadMenu();

  imgPack.setVisible(true);
  LblYou.setForeColor(forms::colors::White);
  ShowTeamName(LblYou, session().PlayerTeamName);
  LblCom.setForeColor(forms::colors::Yellow);
  ShowTeamName(LblCom, session().ComputerTeamName);
  LblNewCards.setVisible(true);
  LblPeriodOver.setVisible(false);
  TimerPeriod.setEnabled(false);

  state.PlyrScore = 0;
  LblUScr.setForeColor(forms::colors::White);
  LblUScr.setCaption("0");
  state.CompScore = 0;
  LblCScr.setForeColor(forms::colors::Yellow);
  LblCScr.setCaption("0");
  state.MatchStyle = 0;

  // The table-hockey puck starts where the puck control stands, moving right by 200 each step with
  // no vertical speed.
  state.AirTable.PuckX = static_cast<float>(puck.left());
  state.AirTable.PuckY = static_cast<float>(puck.top());
  state.AirTable.PuckVX = 200;
  state.AirTable.PuckVY = 0;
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

  session().RinkLoadHandshake = HandshakeWord::NEW_GAME_ONLY;
}

void HockeyRXForm::Form_Activate() {
  session().GlowFrame = 2;
  // Rebuilt on every activation; when two kinds share a code, the later kind's name stays.
  for (const CardKind& kind : CardTable) state.CardNames[kind.code()] = kind.name;
}

// The cancel argument is left as it is.
void HockeyRXForm::Form_Unload(int&) { session().FormLoadedFlags.HockeyRXFormLoaded = false; }

bool HockeyRXForm::PlayOnTheRink() const {
  // A NoPuckMove code counts as nothing on show, whatever clocks run.
  return state.PlayCode != PlayCodeWord::NoPuckMove &&
         (TimerPukZoom1.enabled() || TimerPukZoom2.enabled() || TimerGdPck.enabled());
}

}  // namespace game
