#include "rink/hockey_rx_form.h"

#include "cards/card_table.h"
#include "services/form2.h"
#include "shared/design_pictures.h"
#include "shared/globals.h"
#include "shared/home_ice.h"

namespace game {

// The control groups are built on the form (the form itself, not a copy of the group it also is).
HockeyRXForm::HockeyRXForm()
    : FormOf("HockeyRXForm"),
      RinkBoard(static_cast<forms::Form&>(*this)),
      RinkHands(static_cast<forms::Form&>(*this)),
      RinkTable(static_cast<forms::Form&>(*this)),
      RinkDialogs(static_cast<forms::Form&>(*this)),
      RinkTimers(static_cast<forms::Form&>(*this)) {
  setCaption("Patinoire Rondelix");
  move(0, 0, 11970, 8980);
  // The team-mates' cards are kept out of sight in the next-options frame.
  for (int n = 9; n <= 16; ++n) imgIPyrCard(n).setContainer(&FrameNextOps);

  LblShuffle.onClick = [this] { shuffleButton.LblShuffle_Click(); };
  lblPlayerDeal.onClick = [this] { firstDeal.lblPlayerDeal_Click(); };
  Lbl5ChoixLineup.onClick([this](int index) { lineup.Lbl5ChoixLineup_Click(index); });
  TimerFlyPCard.onTimer = [this] { dealFlights.TimerFlyPCard_Timer(); };
  TimerShrnkNewCrds.onTimer = [this] { dealFlights.TimerShrnkNewCrds_Timer(); };
  TimerPeriod.onTimer = [this] { exerciseEnd.TimerPeriod_Timer(); };
  TimerRechaud.onTimer = [this] { turnHub.TimerRechaud_Timer(); };
  TimerGdPck.onTimer = [this] { puckMove.TimerGdPck_Timer(); };
  TimerToutUsage.onTimer = [this] { lightShow.TimerToutUsage_Timer(); };
  TimerRnkShowRim.onTimer = [this] { lightShow.TimerRnkShowRim_Timer(); };
  ApplyDesignPictures(*this);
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
  if (G.FormLoadedFlags.MenuPage2Loaded)
    if (forms::Form* menu = forms::runtime().findForm("MenuPage2")) menu->unload();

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
  LblCrdVlu.setCaption("");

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

  Form2::get().Label6.setTag(RinkLoadHandshake::NEW_GAME_ONLY);
}

void HockeyRXForm::Form_Activate() {
  g().GlowFrame = 2;
  for (const CardKind& kind : CardTable) CardNames[static_cast<std::size_t>(kind.code())] = kind.name;
}

void HockeyRXForm::Form_Unload(int&) { g().FormLoadedFlags.HockeyRXFormLoaded = false; }

void HockeyRXForm::ShowRinkBanner(double fontSize, forms::Color textColour, const std::string& caption,
                                  const char* pulseBase) {
  LblPeriodOver.setFontSize(fontSize);
  LblPeriodOver.setTransparent(false);
  LblPeriodOver.setBackColor(Form2::get().Label1.backColor());
  LblPeriodOver.setForeColor(textColour);
  LblPeriodOver.setCaption(caption);
  CentreInRink(LblPeriodOver);
  LblPeriodOver.setVisible(true);
  ScoreAirHCom.setTag(pulseBase);
  TimerMSGcolor.setTag("GO");
  TimerMSGcolor.setEnabled(true);
}

void HockeyRXForm::ShowSideBanner(forms::Label& banner, double fontSize, const std::string& caption) {
  bool home = SideHasHomeIce(&banner == &Label1Human ? TurnCode::PlyrTurn : TurnCode::CompTurn);
  banner.setFontSize(fontSize);
  banner.setCaption(caption);
  banner.setForeColor(home ? forms::colors::Red : forms::colors::Black);
  ScoreAirHCom.setTag(home ? "RED" : "BLACK");
  Label1Human.setTag(banner.name());
  banner.setVisible(true);
  TimerMSGcolor.setTag("begin");
  bool based = ScoreAirHCom.tag() == "BLUE" || ScoreAirHCom.tag() == "BLACK" || ScoreAirHCom.tag() == "RED";
  if (banner.visible() && !TimerMSGcolor.enabled() && TimerMSGcolor.tag() == "begin" && based) {
    TimerMSGcolor.setTag("GO");
    TimerMSGcolor.setEnabled(true);
  }
}

void HockeyRXForm::CentreInRink(forms::Label& label) { label.setLeft(PicBxPUCK.width() / 2 - label.width() / 2); }

void HockeyRXForm::Sonne(const char* sound) {
  g().SoundToPlay = sound;
  SonsHear();
}

}  // namespace game
