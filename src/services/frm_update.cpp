#include "services/frm_update.h"

#include "board/rink_entry.h"
#include "services/side_screens.h"
#include "services/form2.h"
#include "services/site.h"
#include "shared/design_pictures.h"
#include "shared/draws.h"
#include "shared/game_forms.h"
#include "shared/globals.h"

namespace game {

namespace {

// The updater's words stand on its pale ice: its azure and its red are a shade deeper than the about box's
// (16678923 and 255, which read there at 3.3:1 and 3.7:1), so that every line reads at 4.5:1 and more, and
// a sentence over two lines keeps one ink.
constexpr forms::Color Ink = forms::rgb(8, 92, 186);
constexpr forms::Color ButtonInk = 16710643;
constexpr forms::Color WarningRed = forms::rgb(192, 0, 0);
constexpr int LinkTimeoutMs = 15000;
constexpr std::int64_t RootPageCap = 256 * 1024;

const std::string Available = "Version disponible maintenant  ";
const std::string YesUpdate = "OUI - Mise-à-Jour disponible maintenant";
const std::string NoUpdate = "Aucune mise-à-jour de disponible en ce moment !";
const std::string NotLinked = "Cet appareil n'est pas relié à l'internet !";
const std::string VisitSite = "vérifier sur le site maintenant";

void styleLabel(forms::Label& l, double left, double top, double width, double height, const forms::Font& font,
                forms::Color ink, forms::Alignment align = forms::Alignment::Left) {
  l.move(left, top, width, height);
  l.setFont(font);
  l.setForeColor(ink);
  l.setAlignment(align);
  l.setTransparent(true);
}

}  // namespace

FrmUpdate::FrmUpdate() : FormOf(text(GameForm::frmUpdate)) {
  setCaption("Update Rondelix Practice");
  move(0, 0, 4800, 3370);
  FrameUpdate.move(0, 0, 6855, 6420);
  FrameUpdate.setBackColor(12632256);
  FrameUpdate.setBorderStyle(0);
  ImgBack.move(-40, -400, 4875, 4875);
  ImgBack.setStretch(true);
  const forms::Font label{"Arial", 9, true};
  styleLabel(LblCIV, 360, 440, 1740, 480, label, Ink, forms::Alignment::Center);
  LblCIV.setWordWrap(true);
  styleLabel(LblADV, 2640, 440, 1740, 480, label, Ink, forms::Alignment::Center);
  LblADV.setWordWrap(true);
  LblADV.setCaption(Available + "???");
  styleLabel(LabelX1, 1080, 1000, 2520, 465, {"Times New Roman", 9.75, false}, 8080949, forms::Alignment::Center);
  LabelX1.setWordWrap(true);
  LabelX1.setCaption("Vérifier une mise-à-jour pour Rondelix Hockey Exercice");
  ImgUpdater.move(1620, 1560, 1480, 495);
  ImgUpdater.setStretch(true);
  styleLabel(LblUpdater, 1740, 1680, 1240, 360, {"Georgia", 9, true}, ButtonInk, forms::Alignment::Center);
  LblUpdater.setCaption("Mise à Jour");
  LblUpdater.setMousePointer(forms::MousePointer::Hand);
  styleLabel(LabelX2, 0, 2160, 4800, 225, {"Times New Roman", 9.75, false}, Ink, forms::Alignment::Center);
  LabelX2.setCaption("Si disponible vous serez alors avisé de la télécharger.");
  styleLabel(LabelX3, 120, 2480, 4575, 255, label, Ink, forms::Alignment::Center);
  LabelX3.setVisible(false);
  Image2.move(2200, 2760, 480, 480);
  Image2.setStretch(true);
  styleLabel(LabelX6, 120, 2800, 4575, 255, {"Arial", 9, false}, Ink);
  LabelX6.setCaption("Cliquer sur le joueur pour        aller directement au site.");
  LabelX6.setVisible(false);
  LineLeft.setPoints(20, 0, 20, 3330);
  LineRight.setPoints(4770, 0, 4770, 3330);
  LineBottom.setPoints(0, 3330, 4800, 3330);
  for (forms::Line* line : {&LineLeft, &LineRight, &LineBottom}) {
    line->setBorderColor(ButtonInk);
    line->setBorderWidth(5);
  }
  for (forms::Control* holder : std::initializer_list<forms::Control*>{&LblVerNow, &LblVerWhat, &ImgBtn, &ImgXoutA,
                                                                       &ImgXoutB, &lblTotSize, &LblTime})
    holder->move(9000, 9000);
  LblVerWhat.setCaption("version#");
  FrameDwnLoad.move(0, 5000, 4800, 1200);
  FrameDwnLoad.setVisible(false);

  PicTopBrdr.move(0, 0, 4830, 300);
  PicTopBrdr.setBorderStyle(0);
  PicTopBrdr.setBackColor(4210752);
  ImgRedPyer.move(0, -10, 300, 300);
  ImgRedPyer.setStretch(true);
  styleLabel(LblPeriodTtl, 440, 30, 4000, 195, {"Tahoma", 8.25, true}, forms::colors::White, forms::Alignment::Center);
  LblPeriodTtl.setCaption("Rondelix Hockey Exercice  -  Mise à Jour");
  ImgCloseWndw.move(4600, 40, 165, 165);
  ImgCloseWndw.setStretch(true);
  ImgCloseWndw.setToolTipText("fermer");
  ImgCloseWndw.setMousePointer(forms::MousePointer::Hand);

  FrameDownLoad.move(0, 5000, 6615, 3935);
  FrameDownLoad.setBackColor(forms::colors::White);
  FrameDownLoad.setBorderStyle(0);
  FrameDownLoad.setVisible(false);
  const forms::Font state{"Arial", 9.75, false};
  styleLabel(LabelEtat1, 120, 60, 4575, 240, state, 8388608, forms::Alignment::Center);
  styleLabel(LabelEtat2, 120, 340, 4575, 240, state, 8388608, forms::Alignment::Center);
  ProgressBar.move(0, 660, 4800, 255);
  sbStatus.move(0, 900, 4800, 285);
  const double widths[] = {800, 2600, 700, 700};
  const char* texts[] = {"0,00 MB", "vitesse KB/s", "%", "00 : 00"};
  for (int p = 1; p <= 4; ++p) {
    sbStatus.setPanelWidth(p, widths[p - 1]);
    sbStatus.setPanelText(p, texts[p - 1]);
  }
  LinePanel.setPoints(0, 1180, 4800, 1180);
  LinePanel.setBorderWidth(5);
  Infos.move(60, 2100, 6315, 1695);
  Infos.setMultiLine(true);
  Infos.setLocked(true);
  Infos.setFont({"Arial", 9.75, false});
  Vitesse.move(4900, 60, 1600, 240);
  Soorce.move(4900, 400, 1600, 285);
  Destination.move(4900, 800, 1600, 285);

  TimerDownload.setInterval(1000);
  TimerDownload.setEnabled(false);
  TimerDownload.onTimer = [this] { TimerDownload_Timer(); };
  TimerCNT.setInterval(1000);
  TimerCNT.setEnabled(false);
  TimerCNT.onTimer = [this] { TimerCNT_Timer(); };
  TimerLiaison.setEnabled(false);
  TimerLiaison.onTimer = [this] { TimerLiaison_Timer(); };
  TimerEcriture.setEnabled(false);
  TimerEcriture.onTimer = [this] { TimerEcriture_Timer(); };
  LblUpdater.onClick = [this] { LblUpdater_Click(); };
  Image2.onClick = [this] { Image2_Click(); };
  ImgCloseWndw.onClick = [this] { ImgCloseWndw_Click(); };
  Hovers();
  ApplyDesignPictures(*this);
}

void FrmUpdate::Form_Load() {
  session().FormLoadedFlags.FrmUpdateLoaded = true;
  auto& screen = forms::runtime().screen();
  setHeight(3370);
  setWidth(4800);
  move((screen.width - width()) / 2, (screen.height - height()) / 2);
  if (forms::Form* menu = LoadedForm(GameForm::MenuPage2))
    setTop(menu->top() + 1180);
  if (session().FormLoadedFlags.HockeyRXFormLoaded) setTop(rinkEntry().Top() + 1980);
  LblUpdater.setCaption("Mise à Jour");
  FrameDwnLoad.setVisible(false);
  FrameDownLoad.setVisible(false);
  LblVerNow.setCaption(session().VersionNow);
  LblCIV.setCaption("Version que vous détenez  " + session().VersionNow);
  const int d = Draw(8);
  const bool first = d == 1 || d == 2 || d == 4 || d == 6;
  if (NewerVersionKnown()) session().NextTune = first ? "mididing22s" : "mididfois40s";
  else session().NextTune = first ? "midinquiet36s" : "malegro1m15s";
  session().MusicSwitch = MusicSwitchWord::switchTune;
  session().MusicContext = MusicContextWord::none;
  xMidiJoue();
}

// A check or a download under way, from the link check's count to the notice beside the set-up, is the
// update being fetched: the updater only comes to the front with it, and it goes on to its end.
void FrmUpdate::UpdateCheck() {
  if (UpdateUnderWay()) {
    show();
    return;
  }
  UpdateState = 0;
  LabelX2.setVisible(false);
  if (NewerVersionKnown()) ShowLinkMessage(YesUpdate, Ink);
  LblUpdater.setCaption("Mise à Jour");
  const int d = Draw(8);
  session().NextTune = d == 1 || d == 2 || d == 4 || d == 6 ? "mididing22s" : "mididfois40s";
  session().MusicOn = true;
  xMidiJoue();
  if (forms::Form* menu = LoadedForm(GameForm::MenuPage2))
    setTop(menu->top() + 1180);
  show();
  LblUpdater_Click();
}

void FrmUpdate::ShowLinkMessage(const std::string& text, forms::Color color) {
  LabelX3.setCaption(text);
  LabelX3.setForeColor(color);
  LabelX3.setVisible(true);
}

// The button: "Mise à Jour" checks, "Télécharger" downloads. A site version that is not newer than ours,
// older ones included, offers nothing; none read at all means the game could not reach the site as it
// started, and the button says so and stays live.
void FrmUpdate::LblUpdater_Click() {
  LblUpdater.setEnabled(false);
  const std::string site = SiteVersionCaption();
  if (!ParseVersion(site)) {
    SiteLinkAnswered(false);
    return;
  }
  LblVerWhat.setCaption(site);
  if (!NewerVersionKnown()) {
    LblADV.setCaption(Available + site);
    LblUpdater.setCaption("Mise à Jour");
    LblUpdater.setEnabled(true);
    UpdateState = 0;
    ShowLinkMessage(NoUpdate, Ink);
    return;
  }
  if (UpdateState == 0 && LblUpdater.caption() == "Mise à Jour") {
    LabelX2.setVisible(false);
    ShowLinkMessage(YesUpdate, Ink);
    TimerDownload.setEnabled(true);
    return;
  }
  if (LabelX3.visible()) LabelX3.setVisible(false);
  for (forms::Frame* panel : {&FrameDownLoad, &FrameDwnLoad}) {
    if (!panel->visible()) continue;
    panel->setVisible(false);
    panel->setTop(5000);
  }
  if (UpdateState == 2 && LblUpdater.caption() == "Mise à Jour") {
    TestSiteLink();
    return;
  }
  if (UpdateState == 3 && LblUpdater.caption() == "Télécharger") StartDownload();
}

void FrmUpdate::TimerDownload_Timer() {
  ShowLinkMessage("Vérifiant la liaison à " + SiteHost() + " . . .", Ink);
  if (UpdateState == 2) {
    TimerDownload.setEnabled(false);
    LblUpdater_Click();
    return;
  }
  ++UpdateState;
}

// The link test asks for the site's root page and does not wait: the answer, a refusal or the time-out
// comes back through the event loop, and every way the site cannot be reached says so.
void FrmUpdate::TestSiteLink() {
  const std::string site = SiteAddress();
  ShowLinkMessage("Vérifiant la liaison à " + SiteHost() + " . . .", Ink);
  if (site.empty()) {
    SiteLinkAnswered(false);
    return;
  }
  stage_ = Stage::link;
  TimerLiaison.setInterval(LinkTimeoutMs);
  TimerLiaison.setEnabled(true);
  Ask(
      site + "/", [this](const platform::HttpClient::Reply& reply) { SiteLinkAnswered(reply.status > 0); },
      [this](const platform::HttpClient::Progress& p) {
        if (p.received > RootPageCap || p.total > RootPageCap) {
          // The site answered; its page is not needed.
          CancelRequest();
          SiteLinkAnswered(true);
        }
      });
}

// The link test's answer ends the link check, its count included, whatever started it.
void FrmUpdate::SiteLinkAnswered(bool reached) {
  stage_ = Stage::none;
  TimerLiaison.setEnabled(false);
  TimerDownload.setEnabled(false);
  if (reached) {
    UpdateState = 3;
    LabelX3.setVisible(false);
    LblADV.setCaption(Available + LblVerWhat.caption());
    if (NewerVersionKnown()) {
      LblUpdater.setCaption("Télécharger");
      LblUpdater.setVisible(true);
      LblUpdater.setEnabled(true);
      ShowLinkMessage(YesUpdate, Ink);
    }
    return;
  }
  UpdateState = 0;
  LblUpdater.setEnabled(true);
  if (!session().GotNewVersion) {
    ShowLinkMessage(NotLinked, WarningRed);
    return;
  }
  LabelX2.setCaption(NotLinked);
  LabelX2.setForeColor(WarningRed);
  LabelX2.setVisible(true);
  ShowLinkMessage("Relier-vous à l'internet avant tout puis", Ink);
  LblUpdater.setCaption("Mise à Jour");
  LabelX6.setVisible(true);
  Image2.setToolTipText(VisitSite);
}

// The home page opens in the player's browser, in a window of its own.
void FrmUpdate::Image2_Click() {
  const std::string home = SiteHomePage();
  if (LabelX6.visible() && !home.empty()) platform::ports().url->open(home);
}

void FrmUpdate::ImgCloseWndw_Click() { unload(); }

void FrmUpdate::Form_QueryUnload(int&, int) { StopDownload(); }

// However the updater goes, nothing it asked answers it afterwards.
FrmUpdate::~FrmUpdate() {
  if (platform::ports().http) CancelRequest();
}

// The updater waits for one answer at a time: asking anew drops the request before, and an answer or a
// piece of one that is not for the request under way changes nothing.
void FrmUpdate::Ask(const std::string& url, std::function<void(const platform::HttpClient::Reply&)> done,
                    std::function<void(const platform::HttpClient::Progress&)> progress,
                    platform::HttpClient::Arrived arrived) {
  CancelRequest();
  const int mine = ++asked_;
  live_ = mine;
  // What comes for this request reaches the updater only while it is still the one under way.
  const auto whileMine = [this, mine]<typename F>(F f) -> F {
    if (!f) return f;
    return [this, mine, f = std::move(f)](const auto&... piece) {
      if (live_ == mine) f(piece...);
    };
  };
  auto onDone = [this, mine, done = std::move(done)](const platform::HttpClient::Reply& reply) {
    if (live_ != mine) return;
    live_ = 0;
    request_ = 0;
    done(reply);
  };
  const int id = platform::ports().http->get(url, std::move(onDone), whileMine(std::move(progress)),
                                             whileMine(std::move(arrived)));
  // A client may answer from within get(): the request has ended before its id came back.
  if (live_ == mine) request_ = id;
}

void FrmUpdate::CancelRequest() {
  if (request_ > 0) platform::ports().http->cancel(request_);
  request_ = 0;
  live_ = 0;
}

void FrmUpdate::Form_Unload(int&) {
  TimerDownload.setEnabled(false);
  session().FormLoadedFlags.FrmUpdateLoaded = false;
}

void FrmUpdate::Hovers() {
  auto plainButton = [this] {
    if (!session().GlowTarget.empty()) session().GlowTarget.clear();
    ImgUpdater.setPicture(ImgBtn.picture());
  };
  auto closeBox = [this](forms::Image& picture) {
    if (!(ImgCloseWndw.picture() == picture.picture())) ImgCloseWndw.setPicture(picture.picture());
  };
  LblUpdater.onMouseMove = [](const forms::MouseArgs&) {
    session().GlowStyle = "BluFA";
    session().GlowTarget = "Update";
  };
  LabelX1.onMouseMove = [plainButton](const forms::MouseArgs&) { plainButton(); };
  FrameDownLoad.onMouseMove = [this](const forms::MouseArgs&) {
    session().GlowTarget.clear();
    ImgUpdater.setPicture(ImgBtn.picture());
  };
  ImgBack.onMouseMove = [this, plainButton, closeBox](const forms::MouseArgs&) {
    plainButton();
    closeBox(ImgXoutA);
    Dock();
  };
  LblPeriodTtl.onMouseMove = [this, closeBox](const forms::MouseArgs&) { closeBox(ImgXoutA); };
  ImgCloseWndw.onMouseMove = [this, closeBox](const forms::MouseArgs&) { closeBox(ImgXoutB); };
  Image2.onMouseMove = [this](const forms::MouseArgs&) {
    const std::string tip = LabelX6.visible() ? VisitSite : "";
    if (Image2.toolTipText() != tip) Image2.setToolTipText(tip);
  };
}

void FrmUpdate::Dock() {
  if (!ImgBack.tag().empty()) return;
  forms::Form* under = LoadedForm(GameForm::MenuPage2);
  double offset = 1180;
  if (!under) {
    under = LoadedForm(GameForm::HockeyRXForm);
    offset = 1980;
  }
  if (!under) return;
  setTop(under->top() + offset);
  if (top() == under->top() + offset) ImgBack.setTag("done");
}

}  // namespace game

namespace game {

std::string SiteHomePage() {
  const std::string site = SiteAddress();
  return site.empty() ? site : site + "/index.php";
}

void ShowUpdater() {
  auto& updater = FrmUpdate::get();
  updater.show();
  updater.zOrder(0);
}

}  // namespace game
