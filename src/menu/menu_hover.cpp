// The menu under the pointer: the row of entries takes the hovered entry's text and retypes it, colours
// and tooltips change, the close boxes light up, a red marker sits on the quick circle under the pointer,
// and the big buttons glow. Leaving for the rink puts everything back.
#include <array>
#include <string>

#include "art/catalogue.h"
#include "menu/menu_page2.h"
#include "services/side_screens.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace game {

namespace {

// Row text colours at rest and under the pointer; the hovered corner labels LblXtraz and LblAbout
// also take RowRest.
constexpr forms::Color RowRest = 12950136;
constexpr forms::Color RowHovered = 8080949;
// The hovered entry's dark blue does not read on the row's black: it stands on a pale plate of its own.
constexpr forms::Color RowHoveredPlate = forms::rgb(232, 238, 248);
constexpr forms::Color CornerRest = 16308623;
constexpr forms::Color PasaPasHovered = 13278287;
constexpr forms::Color LinkHovered = 16711680;
// While Pas à Pas carries this tooltip, Timer3Xample leaves it in its corner; the other corner and
// row hovers clear the tooltip, which frees it to move.
constexpr const char* PasaPasTip = "Début simple";

forms::Picture closeBox(bool lit) { return art::picture(lit ? "FrmPeriod.ImgFermeB" : "FrmPeriod.ImgFermeA"); }

// Compares first, so a pointer moving over the same box does not set its picture again on every
// event.
void showPicture(forms::Image& image, const forms::Picture& p) {
  if (image.picture() != p) image.setPicture(p);
}

// A row entry at rest, light on the row's black, or pointed at, dark blue on its pale plate.
void pointRowEntry(forms::Label& entry, bool pointed) {
  entry.setForeColor(pointed ? RowHovered : RowRest);
  entry.setTransparent(!pointed);
  // The plate colour is set every time, but it shows only while the label is not transparent, that
  // is, while it is pointed at.
  entry.setBackColor(RowHoveredPlate);
}

}  // namespace

void MenuPage2::buildDecorations() {
  for (forms::Label* entry : {&LblQuitGame, &LblJeuInstr, &LblIceChooze, &LblPyrName, &LblBckofCrdz, &LblCardTbl})
    pointRowEntry(*entry, false);
  for (forms::Label* corner : {&LblPasaPas, &LblXtraz, &LblAbout}) corner->setForeColor(CornerRest);
  LabelGetVer.setForeColor(RowHovered);
  // "Pas à Pas" stands in three short lines in its narrow corner label, written as large as they fit.
  LblPasaPas.setAutoSize(false);
  LblPasaPas.setWordWrap(true);
  LblPasaPas.setAlignment(forms::Alignment::Center);
  LblPasaPas.setVerticalCenter(true);
  LblPasaPas.move(100, 360, 315, 525);
  // The label's size is turned from twips into pixels before the text measurer fits the caption to
  // it.
  const forms::SizeF corner{LblPasaPas.width() / forms::TwipsPerPixel, LblPasaPas.height() / forms::TwipsPerPixel};
  LblPasaPas.setFontSize(forms::fittingSize(forms::runtime().textMeasurer(), LblPasaPas.font(), LblPasaPas.caption(),
                                            corner, true, LblPasaPas.font().size, 6, 0.25));

  // LblStreak stays hidden: its top carries the streak position and its tag the text to type.
  // LblWarnNA holds the siren hold and LblWarnNA2 the siren latch.
  LblStreak.move(1000, 360);
  for (forms::Label* hidden : {&LblStreak, &LblWarnNA, &LblWarnNA2}) hidden->setVisible(false);
  ShapeDZOZChosen.move(0, 0, 195, 195);
  ShapeDZOZChosen.setShape(forms::ShapeKind::Circle);
  ShapeDZOZChosen.setBorderColor(255);
  ShapeDZOZChosen.setBorderWidth(5);
  ShapeDZOZChosen.setVisible(false);

  ImgEGvrai.setWidth(645);
  ImgEGvrai.setHeight(690);
  ImgEGvrai.setStretch(true);
  LblXitVrai.setWidth(615);
  LblXitVrai.setHeight(465);
  LblXitVrai.setMousePointer(forms::MousePointer::Hand);
  // Starts where an "LRght" sweep begins, at the left end of the top boards, in the two rim
  // colours.
  ShapeRim.move(1200, 500, 480, 105);
  ShapeRim.setShape(forms::ShapeKind::Oval);
  ShapeRim.setFillStyle(forms::FillStyle::Solid);
  ShapeRim.setBorderColor(15329769);
  ShapeRim.setFillColor(15724527);
  ShapeRim.setVisible(false);
  Image2Xample.setWidth(1065);
  Image2Xample.setHeight(1035);
  Image2Xample.setStretch(true);
  Image2Xample.setVisible(false);
  ShpePuckXample2.setWidth(195);
  ShpePuckXample2.setHeight(195);
  ShpePuckXample2.setShape(forms::ShapeKind::Circle);
  ShpePuckXample2.setBorderColor(65535);
  ShpePuckXample2.setBorderWidth(2);
  ShpePuckXample2.setFillStyle(forms::FillStyle::Solid);
  ShpePuckXample2.setFillColor(forms::colors::Black);
  ShpePuckXample2.setVisible(false);

  // The skins lie behind everything their panel holds, stretched to the panel, their frame whole round it.
  for (forms::Image* skin : {&ImgSKINice, &ImgSkinCrdBcks, &ImgSkinOPS}) {
    skin->setStretch(true);
    skin->move(0, 0, skin->container()->width(), skin->container()->height());
    skin->zOrder(1);
  }
  ImgSkin1a.setVisible(false);
  ImgSkin1b.setVisible(false);

  // These are first intervals only: the fade, flash, sweep and example timers replace theirs as
  // they run. The example waits 10 s at first and then 4 s between shots, with the puck stepping
  // every 150 ms.
  TimerMnueHlte.setInterval(50);
  TimerRDXcolor.setInterval(3200);
  TimerCaVa.setInterval(300);
  TimerRimPS.setInterval(8000);
  TimerShowRim.setInterval(50);
  Timer3Xample.setInterval(10000);
  Timer2.setInterval(150);
  TimerSkin.setInterval(2000);
  TimerMnueHlte.onTimer = [this] { TimerMnueHlte_Timer(); };
  TimerRDXcolor.onTimer = [this] { TimerRDXcolor_Timer(); };
  TimerCaVa.onTimer = [this] { TimerCaVa_Timer(); };
  TimerRimPS.onTimer = [this] { TimerRimPS_Timer(); };
  TimerShowRim.onTimer = [this] { TimerShowRim_Timer(); };
  Timer3Xample.onTimer = [this] { Timer3Xample_Timer(); };
  Timer2.onTimer = [this] { Timer2_Timer(); };
  TimerSkin.onTimer = [this] { TimerSkin_Timer(); };
}

void MenuPage2::wireHovers() {
  // Every move of the pointer over the menu wakes its resting decorations.
  const auto on = [this](forms::Control& c, auto handler) {
    // Resuming first also restarts restingPlayer's minute on every move.
    c.onMouseMove = [this, handler](const forms::MouseArgs&) {
      resumeDecorations();
      handler();
    };
  };
  on(LblPyrName, [this] { LblPyrName_MouseMove(); });
  on(LblIceChooze, [this] { LblIceChooze_MouseMove(); });
  on(LblBckofCrdz, [this] { LblBckofCrdz_MouseMove(); });
  on(LblJeuInstr, [this] { LblJeuInstr_MouseMove(); });
  on(LblCardTbl, [this] { LblCardTbl_MouseMove(); });
  on(LblPeriodTtl, [this] { LblPeriodTtl_MouseMove(); });
  on(Frame1, [this] { Frame1_MouseMove(); });
  on(ImgBackMain, [this] { ImgBackMain_MouseMove(); });
  on(LblPasaPas, [this] { LblPasaPas_MouseMove(); });
  on(LblXtraz, [this] { LblXtraz_MouseMove(); });
  on(LblAbout, [this] { LblAbout_MouseMove(); });
  on(LblQuitGame, [this] { LblQuitGame_MouseMove(); });
  on(LblChoiceNG, [this] { LblChoiceNG_MouseMove(); });
  on(LblVwCrdz, [this] { LblVwCrdz_MouseMove(); });
  on(Image1, [this] { Image1_MouseMove(); });
  // The four quick circles, 0 to 3, share one handler keyed by index.
  for (int i = 0; i <= 3; ++i) on(LabelDZOZcircles(i), [this, i] { LabelDZOZcircles_MouseMove(i); });
  on(LabelGetVer, [this] { LabelGetVer_MouseMove(); });
  on(ImgNow, [this] { ImgNow_MouseMove(); });
  on(ImgSkinCrdBcks, [this] { ImgSkinCrdBcks_MouseMove(); });
  // A close box lights under the pointer, and goes out over its panel's title or background.
  for (forms::Image* box : {&ImgDosSorty, &ImgXtrazVar, &ImgFinCouleur})
    on(*box, [box] { showPicture(*box, closeBox(true)); });
  on(LblBacksTitle, [this] { showPicture(ImgDosSorty, closeBox(false)); });
  on(LblOptionsTitle, [this] { showPicture(ImgXtrazVar, closeBox(false)); });
  on(ImgSkinOPS, [this] { showPicture(ImgXtrazVar, closeBox(false)); });
  on(LblIceTitle, [this] { showPicture(ImgFinCouleur, closeBox(false)); });
  on(ImgSKINice, [this] { showPicture(ImgFinCouleur, closeBox(false)); });
}

void MenuPage2::hoverRowEntry(forms::Label& entry) {
  // Pairs each typed row entry, by member pointer, with its resting text; LblQuitGame is not in
  // the row.
  struct Entry {
    forms::Label MenuPage2::*label;
    const char* text;
  };
  static constexpr std::array<Entry, 5> Row{{
      {&MenuPage2::LblJeuInstr, "Instructions"},
      {&MenuPage2::LblIceChooze, "Patinoire Choix"},
      {&MenuPage2::LblPyrName, "NOM ÉQUIPES"},
      {&MenuPage2::LblBckofCrdz, "Dos de Cartes"},
      {&MenuPage2::LblCardTbl, "Liste de Cartes"},
  }};
  // Hovering starts the typing streak; resetRow stops it.
  if (!TimerMnueHlte.enabled()) TimerMnueHlte.setEnabled(true);
  std::string text;
  // An entry outside the table leaves the text empty.
  for (const Entry& e : Row)
    if (&(this->*e.label) == &entry) text = e.text;
  for (const Entry& e : Row) {
    forms::Label& label = this->*e.label;
    // Every entry but Instructions takes the hovered text. Over Liste de Cartes, four labels read
    // "Liste de Cartes" and one reads "Instructions".
    label.setCaption(e.label == &MenuPage2::LblJeuInstr ? "Instructions" : text);
    // Only the hovered entry stands on the plate.
    pointRowEntry(label, &label == &entry);
  }
  // TimerMnueHlte reads this tag as the text to type.
  LblStreak.setTag(text);
}

void MenuPage2::LblPyrName_MouseMove() { hoverRowEntry(LblPyrName); }
void MenuPage2::LblIceChooze_MouseMove() { hoverRowEntry(LblIceChooze); }
void MenuPage2::LblBckofCrdz_MouseMove() { hoverRowEntry(LblBckofCrdz); }

void MenuPage2::LblJeuInstr_MouseMove() {
  hoverRowEntry(LblJeuInstr);
  // LblQuitGame lies outside hoverRowEntry's table, so it is put back here.
  pointRowEntry(LblQuitGame, false);
}

void MenuPage2::LblCardTbl_MouseMove() {
  hoverRowEntry(LblCardTbl);
  // Moving to this entry also takes Pas à Pas out of its hovered look.
  LblPasaPas.setToolTipText("");
  LblPasaPas.setForeColor(CornerRest);
}

// The typing stops and the row reads its own entries again.
void MenuPage2::resetRow() {
  // Captions change only through hoverRowEntry, which starts the timer, and through its ticks, so
  // a stopped timer means the captions already read their own text.
  if (TimerMnueHlte.enabled()) {
    TimerMnueHlte.setEnabled(false);
    LblPyrName.setCaption("NOM ÉQUIPES");
    LblCardTbl.setCaption("Liste de Cartes");
    LblIceChooze.setCaption("Patinoire Choix");
    LblBckofCrdz.setCaption("Dos de Cartes");
    LblJeuInstr.setCaption("Instructions");
  }
  // Colours are reset every time, QuitGame included.
  for (forms::Label* entry : {&LblQuitGame, &LblJeuInstr, &LblIceChooze, &LblPyrName, &LblBckofCrdz, &LblCardTbl})
    pointRowEntry(*entry, false);
}

void MenuPage2::LblPeriodTtl_MouseMove() { resetRow(); }

void MenuPage2::Frame1_MouseMove() {
  resetRow();
  LblPasaPas.setToolTipText("");
  // Over the frame, the corner labels also lose their hover colours.
  for (forms::Label* corner : {&LblPasaPas, &LblXtraz, &LblAbout}) corner->setForeColor(CornerRest);
}

void MenuPage2::ImgBackMain_MouseMove() { Frame1_MouseMove(); }

void MenuPage2::LblPasaPas_MouseMove() {
  LblPasaPas.setToolTipText(PasaPasTip);
  LblPasaPas.setForeColor(PasaPasHovered);
}

// The hovered corner takes the row's rest colour and keeps it until Frame1 or ImgBackMain resets
// the corners.
void MenuPage2::LblXtraz_MouseMove() {
  LblPasaPas.setToolTipText("");
  LblPasaPas.setForeColor(CornerRest);
  LblXtraz.setForeColor(RowRest);
}

void MenuPage2::LblAbout_MouseMove() {
  LblPasaPas.setToolTipText("");
  LblPasaPas.setForeColor(CornerRest);
  LblAbout.setForeColor(RowRest);
}

void MenuPage2::LblQuitGame_MouseMove() {
  LblPasaPas.setToolTipText("");
  LblPasaPas.setForeColor(CornerRest);
  // QuitGame and Instructions swap plates, since hoverRowEntry does not touch QuitGame.
  pointRowEntry(LblQuitGame, true);
  pointRowEntry(LblJeuInstr, false);
}

// Over a big button the example's goal net and its exit are put away.
void MenuPage2::hideGoalDecoration() {
  // Nothing changes unless the net is up. Pas à Pas is hidden only together with the net, and
  // Timer2 shows it again when a later goal brings the net back.
  if (!ImgEGvrai.visible()) return;
  ImgEGvrai.setVisible(false);
  LblXitVrai.setVisible(false);
  LblPasaPas.setVisible(false);
}

void MenuPage2::LblChoiceNG_MouseMove() {
  session().GlowTarget = "NewGame";
  session().GlowStyle = "BluDwnUpFA";
  hideGoalDecoration();
  // Timer2 reads this non-empty tag as sirenHeld, so no goal siren sounds until the pointer
  // crosses the rink, where Image1 clears it.
  LblWarnNA.setTag("ReadySiren");
}

void MenuPage2::LblVwCrdz_MouseMove() {
  session().GlowTarget = "ViewCards";
  session().GlowStyle = "BluFA";
  hideGoalDecoration();
}

void MenuPage2::Image1_MouseMove() {
  // Crossing the rink clears the siren hold and, through GlowTarget "ExitGame", lets the example's
  // net greet the next goal.
  if (LblWarnNA.tag() == "ReadySiren") LblWarnNA.setTag("");
  if (!LblBckofCrdz.visible()) LblBckofCrdz.setVisible(true);
  if (!LblIceChooze.visible()) LblIceChooze.setVisible(true);
  if (FrameIceColor.visible()) showPicture(ImgFinCouleur, closeBox(false));
  if (FrameVarOptions.visible()) showPicture(ImgXtrazVar, closeBox(false));
  if (FrameCrdBackz.visible()) showPicture(ImgDosSorty, closeBox(false));
  ShapeDZOZChosen.setVisible(false);
  LblPasaPas.setToolTipText("");
  LblPasaPas.setForeColor(CornerRest);
  session().GlowTarget = "ExitGame";
  session().GlowStyle = "SUNfrm";
  // The big buttons go back to their own resting plate, the light one their navy captions are written on.
  for (int i = 0; i <= 1; ++i) showPicture(ImgVCE(i), art::picture("MenuPage2.ImgVCE", i));
}

void MenuPage2::LabelDZOZcircles_MouseMove(int i) {
  // The marker takes the circle's top-left corner; its own size was set in buildDecorations.
  ShapeDZOZChosen.move(LabelDZOZcircles(i).left(), LabelDZOZcircles(i).top());
  ShapeDZOZChosen.setVisible(true);
}

void MenuPage2::LabelGetVer_MouseMove() { LabelGetVer.setForeColor(LinkHovered); }

void MenuPage2::ImgNow_MouseMove() {
  // Only a highlighted link is set back, so moves over ImgNow change nothing otherwise.
  if (LabelGetVer.foreColor() == LinkHovered) LabelGetVer.setForeColor(RowHovered);
}

void MenuPage2::ImgSkinCrdBcks_MouseMove() {
  // Like the rink, the card-back skin sets the exit glow, so the example's net may greet from here
  // too.
  session().GlowTarget = "ExitGame";
  session().GlowStyle = "SUNfrm";
  for (int i = 0; i <= 1; ++i) showPicture(ImgFrntCrds(i), library::Button(14));
  showPicture(ImgDosSorty, closeBox(false));
}

}  // namespace game
