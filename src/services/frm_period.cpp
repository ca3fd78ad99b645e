#include "services/frm_period.h"

#include <algorithm>

#include "art/catalogue.h"
#include "board/rink_entry.h"
#include "platform/ports.h"
#include "services/exit_screen.h"
#include "services/button_glow.h"
#include "services/form2.h"
#include "services/launcher.h"
#include "services/record_file.h"
#include "services/side_screens.h"
#include "shared/design_pictures.h"
#include "shared/draws.h"
#include "shared/game_forms.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace game {

namespace {

constexpr forms::Color RecordInk = 0x00FFF8F4;  // the record lines on their dark plates
constexpr forms::Color TeamInk = 0x00C78523;    // the team names and their goals
constexpr forms::Color NavyInk = 0x00553524;    // " Voir MENU" on its silver button
constexpr forms::Color PlayAgainHover = 0x0000FFFF;
constexpr const char* RecordNotKept = "Palmarès non sauvegardé";

forms::Picture closeBox(bool underPointer) {
  return underPointer ? art::picture("FrmPeriod.ImgFermeB") : art::picture("FrmPeriod.ImgFermeA");
}
// The table-hockey button: red at rest, yellow under the pointer.
forms::Picture tableHockeyButton(bool underPointer) {
  return underPointer ? art::picture("FrmPeriod.ImgBtnYlw") : art::picture("FrmPeriod.ImgBtnRed");
}

void styleLabel(forms::Label& l, double left, double top, double width, double height, const char* caption,
                forms::Color ink, const forms::Font& font, forms::Alignment align = forms::Alignment::Left) {
  l.move(left, top, width, height);
  l.setCaption(caption);
  l.setForeColor(ink);
  l.setFont(font);
  l.setAlignment(align);
  l.setTransparent(true);
}

void setPictureOnce(forms::Image& image, const forms::Picture& p) {
  if (image.picture() != p) image.setPicture(p);
}

}  // namespace

FrmPeriod::FrmPeriod() : FormOf(text(GameForm::FrmPeriod)) {
  setCaption("Période ENTRACTE Rondelix");
  move(0, 0, 7800, 5600);
  setBackColor(forms::colors::Black);
  setDimsBehind(true);

  PicTopBrdr.move(0, 0, 7815, 300);
  PicTopBrdr.setBorderStyle(0);
  PicTopBrdr.setBackColor(0x000000FF);
  styleLabel(LblPeriodTtl, 345, 45, 7300, 255,
             "Rondelix              Période -  ENTRACTE - Période                     EXERCICE",
             forms::colors::White, {"MS Sans Serif", 8.25, true});
  ImgClosePO.move(7600, 60, 165, 165);
  ImgClosePO.setStretch(true);
  ImgClosePO.setToolTipText("fermé");
  ImgClosePO.setMousePointer(forms::MousePointer::Hand);

  Imgrnk.move(340, 460, 7125, 1620);
  Imgrnk.setStretch(true);
  Shape1.move(400, 520, 7000, 1500);
  Shape1.setShape(forms::ShapeKind::RoundedRectangle);
  Shape1.setBorderWidth(9);
  Shape1.setBorderColor(0x00E6CFAA);
  LblPeriod.move(440, 600, 6945, 1395);
  // Its blue is a plate of the frame's picture under it, whose corners round with the border's.
  LblPeriod.setBackColor(0x00DC7314);
  LblPeriod.setTransparent(true);
  LblPeriod.setForeColor(0x00FCF1D8);
  LblPeriod.setFont({"MS Sans Serif", 18, false});
  LblPeriod.setAlignment(forms::Alignment::Center);
  LblPeriod.setWordWrap(true);
  LblPeriod.setVerticalCenter(true);

  auto& lower = FramePlayAgainOrNot;
  lower.move(0, 2280, 8895, 4095);
  lower.setBackColor(forms::colors::Black);
  lower.setBorderStyle(0);
  ImgBluBck.move(-30, -30, 7860, 4875);
  ImgBluBck.setStretch(true);
  Imgstar(0).move(1500, 200, 480, 480);
  Imgstar(1).move(5880, 200, 480, 480);
  Imgstar.forEach([](forms::Image& star) { star.setStretch(true); });
  ImgSvgrdeP.move(3120, 120, 1575, 645);
  ImgSvgrdeP.setStretch(true);
  styleLabel(LblSvgrdeP, 3120, 225, 1575, 495, "SAUVEGARDE PÉRIODE", forms::colors::Black,
             {"Arial", 9.75, true}, forms::Alignment::Center);
  LblSvgrdeP.setWordWrap(true);
  LblSvgrdeP.setToolTipText("Ne peut Sauvegarder en mode EXERCICE");
  ImgCadre1.move(120, 990, 3750, 675);
  Image3.move(525, 990, 2955, 600);
  styleLabel(LblGamesWon, 525, 1220, 2955, 320, "Gagné 0 -Matchs- Perdu 0", RecordInk,
             {"MS Sans Serif", 8.25, true}, forms::Alignment::Center);
  ImgCadre2.move(3915, 990, 3750, 675);
  Image2.move(4380, 990, 1995, 600);
  styleLabel(LblGamesPlayed, 4380, 1200, 2060, 320, "Exercices Joués", RecordInk, {"MS Sans Serif", 9.75, true},
             forms::Alignment::Center);
  // A little taller than laid out, so that the free monospaced font's line fits whole.
  styleLabel(LblGPCombien, 6470, 1220, 640, 285, "0", 0x007B4E35, {"Courier", 12, true}, forms::Alignment::Center);
  for (forms::Image* i : {&ImgCadre1, &Image3, &ImgCadre2, &Image2}) i->setStretch(true);
  struct Team {
    forms::Label* name;
    forms::Label* goals;
    double top;
    const char* caption;
  };
  for (const Team& t : {Team{&LblPlyrWins, &LblPrcntPlyr, 2200, "Joueur"},
                        Team{&LblCompWins, &LblPrcntComp, 2680, "Ordinateur"}}) {
    styleLabel(*t.name, 120, t.top, 1455, 255, t.caption, TeamInk, {"MS Sans Serif", 8.25, true});
    styleLabel(*t.goals, 1600, t.top - 20, 520, 255, "0", TeamInk, {"MS Sans Serif", 9.75, true},
               forms::Alignment::Center);
    t.goals->setVisible(false);
  }
  ImgStatz(0).move(2235, 2340, 870, 570);
  ImgStatz(0).setStretch(true);
  styleLabel(LblMenuz, 2325, 2430, 735, 390, " Voir MENU", NavyInk, {"MS Sans Serif", 8.25, true},
             forms::Alignment::Center);
  LblMenuz.setWordWrap(true);
  ImgPlayEncore.move(3480, 2160, 855, 855);
  ImgPlayEncore.setStretch(true);
  // Smaller than the other captions and in the middle of its height, so that its three lines keep to the
  // button's red face, clear of the gold rim.
  styleLabel(LblPlayEncore, 3555, 2265, 735, 615, "Jouer Autre Exercice", forms::colors::White,
             {"MS Sans Serif", 6.75, true}, forms::Alignment::Center);
  LblPlayEncore.setWordWrap(true);
  LblPlayEncore.setVerticalCenter(true);
  CmdAirHockey.move(6135, 2580, 255, 240);
  CmdAirHockey.setGraphical(true);
  CmdAirHockey.setPicture(tableHockeyButton(false));
  CmdAirHockey.setToolTipText("entre EXERCICES");
  styleLabel(LblAirHocky, 6525, 2280, 885, 735, " Jouer Hockey de Table", forms::colors::White,
             {"MS Sans Serif", 8.25, true});
  LblAirHocky.setWordWrap(true);
  LineAirHocky.setPoints(6120, 2940, 7440, 2940);
  LineAirHocky.setBorderColor(0x00DDBF8E);
  styleLabel(Label1, 3300, 3120, 1200, 255, "Rondelix", 0x00FFF0CC, {"Small Fonts", 6, false},
             forms::Alignment::Center);
  LabelGameOver.setVisible(false);
  for (forms::Control* c : {static_cast<forms::Control*>(&LblMenuz), static_cast<forms::Control*>(&LblPlayEncore),
                            static_cast<forms::Control*>(&LblSvgrdeP), static_cast<forms::Control*>(&ImgSvgrdeP),
                            static_cast<forms::Control*>(&CmdAirHockey)})
    c->setMousePointer(forms::MousePointer::Hand);

  TimerPicLibrary.setInterval(3000);
  TimerRevanche.setInterval(3000);
  Timer20min.setInterval(4500);
  TimerButonAnim.setInterval(80);
  TimerPicLibrary.onTimer = [this] { TimerPicLibrary_Timer(); };
  TimerRevanche.onTimer = [this] { TimerRevanche_Timer(); };
  Timer20min.onTimer = [this] { Timer20min_Timer(); };
  TimerButonAnim.onTimer = [] { TimerButonAnim_Timer(); };

  LblPlayEncore.onClick = [this] { LblPlayEncore_Click(); };
  LblMenuz.onClick = [this] { LblMenuz_Click(); };
  LblSvgrdeP.onClick = [this] { LblSvgrdeP_Click(); };
  ImgSvgrdeP.onClick = [this] { ImgSvgrdeP_Click(); };
  ImgClosePO.onClick = [this] { ImgClosePO_Click(); };
  CmdAirHockey.onClick = [this] { CmdAirHockey_Click(); };

  // Hover feedback: the glow of " Voir MENU", the yellow "Jouer Autre Exercice", the table-hockey button
  // and the close box; the background puts them all back.
  LblMenuz.onMouseMove = [](const forms::MouseArgs&) { session().GlowTarget = "VoirMenu"; };
  LblPlayEncore.onMouseMove = [this](const forms::MouseArgs&) { LblPlayEncore.setForeColor(PlayAgainHover); };
  Label1.onMouseMove = [this](const forms::MouseArgs&) { LblPlayEncore.setForeColor(forms::colors::White); };
  CmdAirHockey.onMouseMove = [this](const forms::MouseArgs&) { CmdAirHockey.setPicture(tableHockeyButton(true)); };
  const auto background = [this](const forms::MouseArgs&) {
    setPictureOnce(ImgStatz(0), library::Button(14));
    if (CmdAirHockey.picture() != tableHockeyButton(false)) CmdAirHockey.setPicture(tableHockeyButton(false));
    ImgSvgrdeP.setBorderStyle(0);
    LblPlayEncore.setForeColor(forms::colors::White);
    session().GlowTarget = "NA";
  };
  ImgBluBck.onMouseMove = background;
  FramePlayAgainOrNot.onMouseMove = background;
  ImgClosePO.onMouseMove = [this](const forms::MouseArgs&) { setPictureOnce(ImgClosePO, closeBox(true)); };
  const auto restCloseBox = [this](const forms::MouseArgs&) { setPictureOnce(ImgClosePO, closeBox(false)); };
  Imgrnk.onMouseMove = restCloseBox;
  LblPeriodTtl.onMouseMove = restCloseBox;

  ApplyDesignPictures(*this);
}

void FrmPeriod::Form_Load() {
  auto& screen = forms::runtime().screen();
  setWidth(7800);
  setHeight(5600);
  if (screen.widthPx() > 800 && screen.heightPx() > 600) session().IsLargeScreen = true;
  else if (screen.widthPx() <= 800 && screen.heightPx() <= 600) session().IsLargeScreen = false;
  setLeft((screen.width - width()) / 2);
  setTop((screen.height - height()) / 2);
  session().FormLoadedFlags.FrmPeriodLoaded = true;
  session().RecordStamp = platform::ports().calendar->localStamp();
  ImgStatz(0).setPicture(library::Button(0));
  TimerPicLibrary.setEnabled(true);
}

// The library is ready: the launcher stops loading and offers its play button, the record is read, and
// the names are left to be drawn for the first match.
void FrmPeriod::TimerPicLibrary_Timer() {
  ReadRecordFiles();
  session().NamesPickedMark.clear();
  session().PlayerNameKept = false;
  session().OpponentNameKept = false;
  if (session().FormLoadedFlags.Form1Loaded) Form1::get().ShowReady();
  session().SoundToPlay = "PokFrmz";
  SonsHear();
  TimerPicLibrary.setEnabled(false);
}

void FrmPeriod::Form_Activate() {
  constexpr const char* styles[] = {"SilverA", "SilverUpA", "SilverDwnUpA"};
  session().GlowStyle = styles[Draw(3) - 1];
}

// Closing this form outside the shut-down leads to the exit screen. Its loaded flag follows it either
// way, so that no other form takes the released form for a loaded one.
void FrmPeriod::Form_Unload(int&) {
  session().FormLoadedFlags.FrmPeriodLoaded = false;
  if (session().QuitAllFlag == "QuitAll") return;
  session().PlayGoesOn = false;
  session().ExitCameFrom = "Period";
  if (!session().FormLoadedFlags.FormSortieLoaded) {
    auto& exit = FormSortie::get();
    exit.show();
    exit.zOrder(0);
  }
}

void FrmPeriod::Form_MouseMove(const forms::MouseArgs&) { setPictureOnce(ImgClosePO, closeBox(false)); }

void FrmPeriod::WriteSummary(const PeriodSummary& s) {
  LblPeriod.setCaption(s.LblPeriod);
  FitCommentary();
  LblPlayEncore.setCaption(s.LblPlayEncore);
  LblSvgrdeP.setCaption(s.LblSvgrdeP);
  LblPlyrWins.setCaption(s.LblPlyrWins);
  LblCompWins.setCaption(s.LblCompWins);
  LblGPCombien.setCaption(s.LblGPCombien);
  LblPlayEncore.setEnabled(true);
  LblPrcntPlyr.setCaption(s.LblPrcntPlyr);
  LblPrcntComp.setCaption(s.LblPrcntComp);
  LblPrcntPlyr.setVisible(true);
  LblPrcntComp.setVisible(true);
  // A record that could not be saved is not shown as kept: the player's counts would be gone next time.
  LblGamesWon.setCaption(s.recordKept ? s.LblGamesWon : RecordNotKept);
}

// The commentary is written as large as the blue plate inside its border allows, 18 points at most, so that
// a long one is never cut and no line reaches the pale border: the label reaches under the border all round,
// so its words stand in the middle of its height and each line, centred on the label, keeps a few pixels of
// blue at either end.
void FrmPeriod::FitCommentary() {
  constexpr double Margin = 4;
  const forms::RectF label = LblPeriod.rectInForm(), border = Shape1.rectInForm();
  const double inset = Shape1.borderWidth() + Margin;
  const double centreX = label.x + label.width / 2, centreY = label.y + label.height / 2;
  const double width = 2 * std::min(centreX - border.x, border.x + border.width - centreX) - 2 * inset;
  const double height = 2 * std::min(centreY - border.y, border.y + border.height - centreY) - 2 * inset;
  LblPeriod.setFontSize(forms::fittingSizeWrappedAt(forms::runtime().textMeasurer(), LblPeriod.font(),
                                                    LblPeriod.caption(), {width, height}, label.width, 18, 10, 0.5));
}

void FrmPeriod::OpenExitScreen() {
  session().PlayGoesOn = false;
  session().ExitCameFrom = "Period";
  hide();
  auto& exit = FormSortie::get();
  exit.show();
  exit.zOrder(0);
  session().SoundToPlay = "PokFrmz";
  SonsHear();
}

// "SAUVEGARDE PÉRIODE" saves nothing in an exercise: it leads to the exit screen.
void FrmPeriod::LblSvgrdeP_Click() { OpenExitScreen(); }

// The close box asks to leave before the exit screen loads, so that its load finds the request and makes
// the updater ready when a newer version is known.
void FrmPeriod::ImgClosePO_Click() {
  session().LeaveAsked = true;
  OpenExitScreen();
}

void FrmPeriod::CmdAirHockey_Click() {
  if (session().FormLoadedFlags.HockeyRXFormLoaded) rinkEntry().OpenTableHockey();
}

}  // namespace game
