/*
 * Builds and drives the game's first window. The constructor lays out the title strip, two text
 * panels, the play buttons and the agreement panel, and wires the timers and clicks to their
 * handlers. Form_Load centres the form, draws a starting tune and starts TimerSetupz, whose ticks
 * step through the loading captions and, on the fourth tick, show and hide the end-of-period form.
 * Agreeing hides the panel and grows the form, and ShowReady reveals the play button. From there
 * play either goes straight to a match, to the opponent choices, or after a three-second wait to
 * the menu, and Form_Unload closes the other forms only when neither hand-over nor a full quit is
 * under way.
 */
#include "services/launcher.h"

#include "menu/menu_screens.h"
#include "platform/ports.h"
#include "services/backdrop.h"
#include "services/count_down.h"
#include "services/form2.h"
#include "services/frm_period.h"
#include "services/side_screens.h"
#include "shared/design_pictures.h"
#include "shared/draws.h"
#include "shared/game_forms.h"
#include "shared/globals.h"

namespace game {

namespace {

constexpr forms::Color Ink = 0x007B4E35;        // the panels' brown ink
constexpr forms::Color TitleInk = 0x00DC7314;   // the title on its dark strip
constexpr forms::Color OptionInk = 0x00FF8000;
// While loading, the form stays 2800 high. ReadyHeight of 3585 uncovers the play buttons: the
// lowest, ImgPlayComp, ends at 2880 + 645 = 3525.
constexpr double LoadingHeight = 2800;
constexpr double ReadyHeight = 3585;

// The left panel presents the game in a few lines.
constexpr const char* Presentation =
    "Rondelix Hockey Exercice\n\n"
    "Une période de hockey sur glace jouée avec des cartes, contre l'ordinateur ou contre un copain.\n\n"
    "Jouez jusqu'à trois cartes par tour: patinez, passez, lancez, arrêtez la rondelle.";

// Labels come out transparent and centred unless the caller changes them afterwards, as the panel
// loop does.
void styleLabel(forms::Label& l, double left, double top, double width, double height, forms::Color ink,
                const forms::Font& font, forms::Alignment align = forms::Alignment::Center) {
  l.move(left, top, width, height);
  l.setForeColor(ink);
  l.setFont(font);
  l.setAlignment(align);
  l.setTransparent(true);
}

}  // namespace

Form1::Form1() : FormOf(text(GameForm::Form1)) {
  setCaption("Rondelix  Hockey");
  setBackColor(0x00E0E0E0);
  move(0, 0, 4800, LoadingHeight);

  PicTopBrdr.move(0, 0, 4830, 300);
  PicTopBrdr.setBorderStyle(0);
  PicTopBrdr.setBackColor(0x00404040);
  styleLabel(LblPeriodTtl, 420, 45, 4000, 255, TitleInk, {"MS Sans Serif", 8.25, true});
  LblPeriodTtl.setCaption("Jouer Rondelix Hockey Exercice");
  ImgCloseWndw.move(4600, 40, 165, 165);
  ImgCloseWndw.setStretch(true);
  ImgCloseWndw.setToolTipText("fermé");
  ImgCloseWndw.setMousePointer(forms::MousePointer::Hand);
  ImgXoutA.setVisible(false);
  ImgXoutB.setVisible(false);

  Image1.move(-40, 300, 4875, 4875);
  Image1.setStretch(true);
  // The panels sit at left 0 and 2400, each 2400 wide, so they meet edge to edge across the
  // 4800-wide form. Transparency is turned back off after styleLabel so their grey back colour
  // shows.
  for (forms::Label* panel : {&Lbl1Right, &Lbl2Left}) {
    styleLabel(*panel, panel == &Lbl1Right ? 0 : 2400, 360, 2400, 2175, Ink, {"Times New Roman", 8.25, false});
    panel->setBorderStyle(1);
    panel->setWordWrap(true);
    panel->setTransparent(false);
    panel->setBackColor(0x00E0E0E0);
  }
  Lbl1Right.setCaption(Presentation);
  Lbl2Left.setCaption(FeaturesText);
  styleLabel(LblWarning, 2760, 405, 1815, 200, Ink, {"MS Sans Serif", 8.25, true});
  LblWarning.setCaption("Hockey !");
  styleLabel(LblNotice, 0, 2560, 4815, 200, 0x00F8D98F, {"MS Sans Serif", 8.25, false});
  LblNotice.setCaption("Rondelix Hockey: un jeu de cartes, de glace et de rondelle.");

  ImgLtsPlay.move(1940, 2860, 960, 580);
  styleLabel(LblLtsPlay, 1980, 2960, 900, 480, Ink, {"MS Sans Serif", 8.25, true});
  ImgPlayComp.move(3195, 2880, 1200, 645);
  styleLabel(LblPlayComp, 3240, 2980, 1095, 540, Ink, {"MS Sans Serif", 8.25, true});
  LblPlayComp.setCaption("  Contre Ordinateur");
  ImgPlayFriend.move(540, 2880, 1200, 645);
  styleLabel(LblPlayFriend, 600, 3000, 1095, 540, Ink, {"MS Sans Serif", 8.25, true});
  LblPlayFriend.setCaption(" Contre Un Copain");
  for (forms::Label* l : {&LblPlayComp, &LblPlayFriend}) l->setToolTipText("Jouer Un Exercice");
  for (forms::Image* i : {&ImgLtsPlay, &ImgPlayComp, &ImgPlayFriend}) i->setStretch(true);
  // All six play controls start hidden. ShowReady reveals the play button, and LblLtsPlay_Click
  // reveals the two choices.
  for (forms::Control* c :
       {static_cast<forms::Control*>(&LblLtsPlay), static_cast<forms::Control*>(&ImgLtsPlay),
        static_cast<forms::Control*>(&LblPlayComp), static_cast<forms::Control*>(&ImgPlayComp),
        static_cast<forms::Control*>(&LblPlayFriend), static_cast<forms::Control*>(&ImgPlayFriend)})
    c->setVisible(false);
  for (forms::Label* l : {&LblLtsPlay, &LblPlayComp, &LblPlayFriend}) {
    l->setWordWrap(true);
    l->setMousePointer(forms::MousePointer::Hand);
  }
  ImgBluBtn.forEach([](forms::Image& frame) { frame.setVisible(false); });

  Frame1.move(0, 2760, 4815, 1650);
  Frame1.setBackColor(0x00E0E0E0);
  Frame1.setBorderStyle(0);
  Label1.move(0, 40, 4815, 720);
  Label1.setBackColor(0x00FEFBF3);
  Image2.move(0, 40, 4815, 1650);
  Image2.setStretch(true);
  Option1Agree.move(140, 120, 4500, 255);
  Option1Agree.setCaption(" Je suis d'accord avec les conditions décrites avec ce jeu");
  Option2Disagree.move(140, 440, 4500, 255);
  Option2Disagree.setCaption("  Non, Je ne suis pas d'accord avec les conditions décrites");
  Option2Disagree.setAlignment(forms::Alignment::Right);
  for (forms::OptionButton* o : {&Option1Agree, &Option2Disagree}) {
    o->setBackColor(forms::colors::White);
    o->setForeColor(OptionInk);
    o->setFont({"Times New Roman", 9, false});
  }

  TimerSetupz.setInterval(1500);
  TimerGetMENU.setInterval(3000);
  TimerSetupz.onTimer = [this] { TimerSetupz_Timer(); };
  TimerGetMENU.onTimer = [this] { TimerGetMENU_Timer(); };
  Option1Agree.onClick = [this] { Option1Agree_Click(); };
  Option2Disagree.onClick = [this] { Option2Disagree_Click(); };
  ImgCloseWndw.onClick = [this] { ImgCloseWndw_Click(); };
  LblLtsPlay.onClick = [this] { LblLtsPlay_Click(); };
  LblPlayComp.onClick = [this] { LblPlayComp_Click(); };
  LblPlayFriend.onClick = [this] { LblPlayFriend_Click(); };

  ApplyDesignPictures(*this);
  // Read after ApplyDesignPictures, so the pale faces hold whatever pictures that call gave the
  // three buttons.
  PaleFaces = {ImgLtsPlay.picture(), ImgPlayComp.picture(), ImgPlayFriend.picture()};
  ImgCloseWndw.setPicture(ImgXoutA.picture());
  wireDecorations();
}

void Form1::Form_Load() {
  auto& screen = forms::runtime().screen();
  // Each branch needs both dimensions on the same side. A 1024×600 screen passes neither test, so
  // IsLargeScreen keeps its earlier value.
  if (screen.widthPx() > 800 && screen.heightPx() > 600) session().IsLargeScreen = true;
  else if (screen.widthPx() < 801 && screen.heightPx() < 601) session().IsLargeScreen = false;
  setLeft((screen.width - width()) / 2);
  // Large screens raise the form 600 twips above centre, others 100.
  setTop((screen.height - height()) / 2 - (session().IsLargeScreen ? 600 : 100));
  setHeight(LoadingHeight);
  LblPeriodTtl.setCaption("Chargement  En  Cours ...");
  // A second running copy only shows its caption: the tag makes TimerSetupz's first tick, after
  // 4000 ms, quit everything.
  if (platform::ports().instance->anotherIsRunning()) {
    LblPeriodTtl.setCaption("Le Jeu est déjà actif ...");
    TimerSetupz.setTag("Loading Twice");
    TimerSetupz.setInterval(4000);
  }
  session().FormLoadedFlags.Form1Loaded = true;
  for (forms::Timer* comet : {&TimerComet, &TimerComet2, &TimerComet3, &TimerComet4}) comet->setTag("begin");
  settings().RinkShimmer = true;
  Lbl2Left.setTag("Features");
  Frame1.move(0, 2760);

  // The eight values are split two per tune, so the draw passed to DrawCase picks one of four
  // tunes.
  static constexpr std::array<CaseGroup<const char*>, 4> StartTunes{{
      {{Val(1), Val(3)}, "prdcane2m52s"},
      {{Val(2), Val(8)}, "mididing22s"},
      {{Val(4), Val(6)}, "prdrondo1m27s"},
      {{Val(5), Val(7)}, "prdmapl2m52s"},
  }};
  session().NextTune = DrawCase(8, StartTunes);
  session().MusicContext = MusicContextWord::none;
  session().MusicOn = true;
  xMidiJoue();

  session().PlayGoesOn = false;
  TimerSetupz.setEnabled(true);
}

void Form1::TimerSetupz_Timer() {
  if (TimerSetupz.tag() == "Loading Twice") {
    TimerSetupz.setEnabled(false);
    QuitAll();
    return;
  }
  // Ticks 0 to 2 change the caption. Tick 3 shows and then hides the end-of-period form, which
  // loads it without leaving it on screen.
  if (SetupTicks <= 0) LblPeriodTtl.setCaption("inspections du JEU ...");
  else if (SetupTicks == 1) LblPeriodTtl.setCaption("progrès bien avancé ...");
  else if (SetupTicks == 2) LblPeriodTtl.setCaption("Chargement  des  IMAGES ...");
  else if (SetupTicks == 3) {
    auto& period = FrmPeriod::get();
    period.show();
    period.hide();
  }
  // Once the count reaches 20 it falls back to 6, so later ticks cycle 6 to 19 and never repeat
  // the captions or the form load.
  if (++SetupTicks == 20) SetupTicks = 6;
}

void Form1::ShowReady() {
  TimerSetupz.setEnabled(false);
  // The form only grows here. If agreeing already set ReadyHeight, the height is left alone.
  if (height() < ReadyHeight) setHeight(ReadyHeight);
  LblLtsPlay.move(1980, 2960, 900, 480);
  ImgLtsPlay.move(1940, 2860, 960, 580);
  LblPeriodTtl.setCaption("Jouer Rondelix Hockey Exercice");
  LblLtsPlay.setCaption(" Nouvel Exercice");
  LblLtsPlay.setVisible(true);
  ImgLtsPlay.setVisible(true);
  zOrder(0);
}

// The connection check that follows the agreement runs on its own (it never holds the launcher up): the
// panel goes at once.
void Form1::Option1Agree_Click() {
  // The form is disabled while the panel goes and the height changes, then enabled again.
  setEnabled(false);
  Option1Agree.setTag("go");
  Form2::get().CheckConnection();
  Frame1.setVisible(false);
  setHeight(ReadyHeight);
  LblPeriodTtl.setCaption("Rondelix Hockey Exercice " + session().VersionNow);
  setEnabled(true);
}

void Form1::Option2Disagree_Click() {
  Option1Agree.setTag("stop");
  QuitAll();
}

void Form1::ImgCloseWndw_Click() { QuitAll(); }

void Form1::LblLtsPlay_Click() {
  // A draw of 5 leaves CombatMode and MatchMode as they were. Any other value forces a
  // computer-against-computer match.
  if (Draw(8) != 5) {
    session().CombatMode = true;
    session().MatchMode = MatchModeWord::COMvsCOM;
  }
  if (session().FormLoadedFlags.Form3Loaded && session().IsLargeScreen) Form3::get().show();
  zOrder(0);
  // When r is 2, the button stays up reading " Action Enchainé", the form is locked, and
  // TimerGetMENU hands over to the menu after 3000 ms. Otherwise the button hides and the two
  // choices appear.
  const int r = Draw(10);
  if (r == 2) {
    setEnabled(false);
    LblLtsPlay.setCaption(" Action Enchainé");
  } else {
    LblLtsPlay.setVisible(false);
    ImgLtsPlay.setVisible(false);
  }
  session().SoundToPlay = "PokEndT1";
  SonsHear();
  if (session().FormLoadedFlags.FrmPeriodLoaded) session().IceTag = "Pick-Rink";
  if (r != 2) {
    // The choices move from their constructor places (540 and 3195) to 840 and 2900, closer to the
    // centre once the play button is gone.
    ImgPlayFriend.move(840, 2880);
    LblPlayFriend.move(900, 3000);
    ImgPlayComp.move(2900, 2880);
    LblPlayComp.move(2960, 3000);
    for (forms::Control* c :
         {static_cast<forms::Control*>(&ImgPlayFriend), static_cast<forms::Control*>(&LblPlayFriend),
          static_cast<forms::Control*>(&ImgPlayComp), static_cast<forms::Control*>(&LblPlayComp)})
      c->setVisible(true);
    return;
  }
  // PlayGoesOn has to be set before Form_Unload runs, or the launcher's unload would also close
  // the end-of-period and exit forms.
  session().PlayGoesOn = true;
  TimerGetMENU.setEnabled(true);
}

void Form1::TimerGetMENU_Timer() {
  TimerGetMENU.setEnabled(false);
  menuScreens().ShowMenu();
  // The menu is shown before the launcher unloads. By then PlayGoesOn is true, so the other forms
  // stay loaded.
  unload();
}

void Form1::LblPlayComp_Click() {
  // Set first, for the same reason: the unload at the end of this handler must not take the
  // end-of-period form with it.
  session().PlayGoesOn = true;
  setEnabled(false);
  LblPlayComp.setCaption(" Action Enchainé");
  ImgPlayFriend.setVisible(false);
  LblPlayFriend.setVisible(false);
  session().SoundToPlay = "PokEndT1";
  SonsHear();
  // New names are picked only when none have been marked as picked yet.
  if (session().NamesPickedMark.empty()) FrmPeriod::get().PickNewNames();
  // On the two-sided board the faces are always the detailed ones; against the computer alone, one match in
  // two shows plain coloured faces.
  if (!session().CombatMode) {
    const int faces = Draw(4);
    settings().PlainCardFronts = faces == 1 || faces == 4;
  } else {
    settings().PlainCardFronts = false;
  }
  StartCountDown();
  unload();
}

void Form1::LblPlayFriend_Click() {
  setEnabled(false);
  LblPlayFriend.setCaption(" Action Enchainé");
  ImgPlayComp.setVisible(false);
  LblPlayComp.setVisible(false);
  // The friend match goes through the menu timer like the r == 2 path, with a human-against-human
  // mode set first.
  session().CombatMode = true;
  session().MatchMode = MatchModeWord::HUMvsHUM;
  session().SoundToPlay = "PokEndT1";
  SonsHear();
  session().PlayGoesOn = true;
  TimerGetMENU.setEnabled(true);
}

// Closed without handing over (a refusal, the close button outside the shut-down), the launcher takes the
// end-of-period form and the exit screen with it.
void Form1::Form_Unload(int&) {
  session().FormLoadedFlags.Form1Loaded = false;
  ReleaseDesignPictures(*this);  // the launcher shows once a run
  // A full quit or a hand-over to play keeps the other forms. Only a launcher closed on its own
  // unloads them.
  if (session().QuitAllFlag == "QuitAll" || session().PlayGoesOn) return;
  if (session().FormLoadedFlags.FrmPeriodLoaded) FrmPeriod::get().unload();
  UnloadIfLoaded(GameForm::FormSortie);
}

void showLauncher() {
  auto& launcher = Form1::get();
  launcher.show();
}

}  // namespace game
