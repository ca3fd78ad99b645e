// The menu's card-back panel, "DOS de CARTES": the six card backs, the detailed or plain card faces with
// the plain faces' colour, and the music switch.
#include <array>

#include "menu/menu_page2.h"
#include "services/side_screens.h"
#include "shared/globals.h"

namespace game {

namespace {

// The music switch uses the same two inks the other way round: its chosen answer takes the plain
// style ink, and its other answer takes the chosen style ink.
constexpr forms::Color StyleChosenInk = 16744448;
constexpr forms::Color StyleInk = 13278287;
constexpr forms::Color MusicChosenInk = 13278287;
constexpr forms::Color MusicOtherInk = 16744448;
// At this width the swatch columns, which begin at 2440, lie outside the panel.
constexpr double NarrowWidth = 2295;  // the colour column out of view
// Wide enough for the second swatch column, whose boxes reach 2860 + 255 = 3115.
constexpr double WideWidth = 3255;
// The plate's left once detailed faces are chosen: 2880 lies past the narrow width 2295, so the
// plate drops out of view.
constexpr double PlateLeftAside = 2880;
constexpr double MusicRowSize = 7;

// The word stored in settings().CardBack for each style. PaintCardsFromStores finds the chosen
// style by comparing against these exact strings.
constexpr std::array<const char*, 6> BackWords = {"IceAge BACK", "Mirror BACK",  "PShot BACK",
                                                  "Recover BACK", "Scores BACK", "REF BACK"};
constexpr std::array<const char*, 6> BackTips = {"IceAge", "Mirror", "PShot", "Recover", "Scores", "Rainbow"};

// Packs red in the low byte and blue in the high byte. For example, rgb(224, 225, 233) = 233·65536
// + 225·256 + 224 = 15327712.
constexpr forms::Color rgb(int r, int g, int b) { return static_cast<forms::Color>(b * 65536 + g * 256 + r); }
// The plain card faces' colours, by swatch 1..16.
constexpr std::array<forms::Color, 16> FaceColours = {
    rgb(177, 219, 253), rgb(255, 232, 223), rgb(211, 254, 254), rgb(228, 228, 253),
    rgb(204, 237, 253), rgb(99, 254, 254),  rgb(211, 232, 253), rgb(211, 216, 220),
    rgb(233, 228, 224), rgb(219, 219, 219), rgb(238, 243, 251), rgb(217, 232, 255),
    rgb(250, 233, 222), rgb(243, 244, 232), rgb(241, 221, 209), rgb(226, 233, 243)};
// The plate's colour before any swatch is picked. LblCrtsSM_Click replaces it with the picked
// swatch's colour.
constexpr forms::Color PlateColour = rgb(224, 225, 233);

// The panel widens to show the colour column of the plain faces; its skin follows it.
void setPanelWidth(forms::Frame& panel, forms::Image& skin, double width) {
  // The frame and its skin picture take the same width, so the skin always covers the whole panel.
  panel.setWidth(width);
  skin.setWidth(width);
}

// Auto-size is on, so only left and top are fixed and the label's size follows its caption.
// Callers that want a fixed box turn auto-size off afterwards.
void styleText(forms::Label& l, double left, double top, const char* caption, forms::Color ink) {
  l.move(left, top);
  l.setAutoSize(true);
  l.setCaption(caption);
  l.setForeColor(ink);
  l.setFont({"MS Sans Serif", 8.25, true});
  l.setTransparent(true);
}

}  // namespace

// The style labels stand 300 apart; style i + 1 sits at top 360 + 300·i, so STYLE # 6 is at 1860.
// Each click passes its own index i, and the preview starts on back 0.
void MenuPage2::buildCardBacksPanel() {
  for (int i = 0; i <= 5; ++i) {
    forms::Label& style = LblCrteDosWht(i);
    styleText(style, 120, 360 + 300 * i, ("STYLE # " + std::to_string(i + 1)).c_str(), StyleInk);
    style.setMousePointer(forms::MousePointer::Hand);
    style.onClick = [this, i] { LblCrteDosWht_Click(i); };
    ImgBckQuel(i).setVisible(false);
    ImgBckQuel(i).setToolTipText(BackTips[static_cast<std::size_t>(i)]);
  }
  // The face pictures stay hidden; they are only the source of the preview's picture.
  ImgFrntQuel.forEach([](forms::Image& face) { face.setVisible(false); });
  ImgDosWht.move(1300, 400, 930, 1620);
  ImgDosWht.setStretch(true);
  ImgDosWht.setBorderStyle(1);
  ImgDosWht.setPicture(ImgBckQuel(0).picture());

  styleText(LblFrntTitle, 120, 2300, "DÉTAILS sur CARTES", StyleInk);
  // OUI sits at 440 and NON at 1320. Each frame image starts 120 left of its answer and is 240
  // wider, so it frames the answer.
  for (int i = 0; i <= 1; ++i) {
    const double left = i == 0 ? 440 : 1320;
    ImgFrntCrds(i).move(left - 120, 2720, 750, 420);
    ImgFrntCrds(i).setStretch(true);
    forms::Label& answer = LblFrntCrds(i);
    answer.move(left, 2780, 510, 300);
    answer.setCaption(i == 0 ? "OUI" : "NON");
    answer.setAlignment(forms::Alignment::Center);
    answer.setFont({"MS Sans Serif", 9.75, true});
    answer.setTransparent(true);
    answer.setMousePointer(forms::MousePointer::Hand);
    answer.onClick = [this, i] { LblFrntCrds_Click(i); };
    answer.onMouseMove = [this, i](const forms::MouseArgs&) { LblFrntCrds_MouseMove(i); };
  }

  styleText(LblCrtsTitle, 2400, 40, " CARTE couleur", StyleInk);
  // The column's title stands in two lines over its swatches, short of the wide panel's right edge.
  LblCrtsTitle.setAutoSize(false);
  LblCrtsTitle.setWordWrap(true);
  LblCrtsTitle.setAlignment(forms::Alignment::Center);
  LblCrtsTitle.move(2400, 40, WideWidth - 2400 - 60, 420);
  // Swatches 1..8 fill the left column and 9..16 the right, in row (k − 1) % 8. For example, k =
  // 10 sits at left 2860, top 540 + 360 = 900.
  for (int k = 1; k <= 16; ++k) {
    forms::Label& box = LblCrtsSM(k);
    box.move(k <= 8 ? 2440 : 2860, 540 + 360 * ((k - 1) % 8), 255, 255);
    box.setBackColor(FaceColours[static_cast<std::size_t>(k - 1)]);
    box.setMousePointer(forms::MousePointer::Hand);
    box.onClick = [this, k] { LblCrtsSM_Click(k); };
  }
  // Swatch 0 is the plate that shows the chosen colour. LblFrntCrds_Click either moves it aside or
  // lays it over the preview.
  LblCrtsSM(0).move(3240, 1680, 255, 255);
  LblCrtsSM(0).setBackColor(PlateColour);

  // The music row stands at the panel's foot: in a smaller face it keeps above the skin's frame.
  styleText(LblMusique, 160, 3195, "MUSIQUE", StyleInk);
  LblMusique.setFontSize(MusicRowSize);
  for (int i = 0; i <= 1; ++i) {
    // OUI sits at 1200 and NON at 1740. Both start in the other ink until paintMusicSwitch colours
    // the chosen one.
    styleText(BGMonoff(i), i == 0 ? 1200 : 1740, 3200, i == 0 ? "OUI" : "NON", MusicOtherInk);
    BGMonoff(i).setFontSize(MusicRowSize);
    BGMonoff(i).setMousePointer(forms::MousePointer::Hand);
    BGMonoff(i).onClick = [this, i] { BGMonoff_Click(i); };
  }
}

// Every style label is reset to the plain ink before the chosen one is marked, so at most one
// stands out. The preview loses its border and shows back i.
void MenuPage2::LblCrteDosWht_Click(int i) {
  ImgDosWht.setBorderStyle(0);
  LblCrteDosWht.forEach([](forms::Label& l) { l.setForeColor(StyleInk); });
  ImgDosWht.setPicture(ImgBckQuel(i).picture());
  settings().CardBack = BackWords[static_cast<std::size_t>(i)];
  LblCrteDosWht(i).setForeColor(StyleChosenInk);
}

// The faces are the detailed ones on the two-sided board, whatever is chosen here.
void MenuPage2::LblFrntCrds_Click(int i) {
  Settings& set = settings();
  if (session().CombatMode) return;
  // Index 0 is the detailed face and 1 the plain face; the preview shows the one picked.
  ImgDosWht.setPicture(ImgFrntQuel(i).picture());
  // Only the picked frame keeps a border; the other frame and the other answer lose theirs.
  ImgFrntCrds(i).setBorderStyle(1);
  ImgFrntCrds(1 - i).setBorderStyle(0);
  LblFrntCrds(1 - i).setBorderStyle(0);
  // Choosing detailed faces clears the swatch and narrows the panel. The plate moves to 2880,
  // outside the narrow panel, which leaves the preview uncovered.
  if (i == 0) {
    set.CardFrontSwatch = 0;
    set.PlainCardFronts = false;
    setPanelWidth(FrameCrdBackz, ImgSkinCrdBcks, NarrowWidth);
    LblCrtsSM(0).setLeft(PlateLeftAside);
    return;
  }
  set.PlainCardFronts = true;
  // A swatch of 0 means none has been picked, so no box gets a border.
  if (set.CardFrontSwatch != 0)
    for (int k = 1; k <= 16; ++k) LblCrtsSM(k).setBorderStyle(k == set.CardFrontSwatch ? 1 : 0);
  setPanelWidth(FrameCrdBackz, ImgSkinCrdBcks, WideWidth);
  // The plate takes the preview's exact rectangle, so its colour lies over the preview.
  LblCrtsSM(0).move(ImgDosWht.left(), ImgDosWht.top(), ImgDosWht.width(), ImgDosWht.height());
}

void MenuPage2::LblFrntCrds_MouseMove(int i) {
  Session& s = session();
  s.GlowTarget = i == 0 ? "FrontYes" : "FrontNo";
  s.GlowStyle = "SilverDwnUpA";
  LblFrntCrds(i).setToolTipText(s.CombatMode ? "n/a" : "");
}

// Wired for 1..16 only. For example, swatch 3 reads FaceColours[2], which both paints the plate
// and is stored as the card plate colour.
void MenuPage2::LblCrtsSM_Click(int i) {
  for (int k = 1; k <= 16; ++k) LblCrtsSM(k).setBorderStyle(0);
  settings().CardFrontSwatch = i;
  const forms::Color colour = FaceColours[static_cast<std::size_t>(i - 1)];
  LblCrtsSM(0).setBackColor(colour);
  settings().CardPlateColour = colour;
  ImgDosWht.setPicture(ImgFrntQuel(1).picture());
  LblCrtsSM(i).setBorderStyle(1);
}

// Exactly one of the two answers takes the chosen ink.
void MenuPage2::paintMusicSwitch() {
  const bool on = !settings().MusicSwitchedOff;
  BGMonoff(0).setForeColor(on ? MusicChosenInk : MusicOtherInk);
  BGMonoff(1).setForeColor(on ? MusicOtherInk : MusicChosenInk);
}

// NON (i == 1) clears the music context and MusicOn before xMidiJoue is called. OUI always sets
// the switch and the menu context, but draws and starts a menu tune only when music is not already
// on.
void MenuPage2::BGMonoff_Click(int i) {
  Session& s = session();
  if (i == 1) {
    s.MusicContext = MusicContextWord::none;
    settings().MusicSwitchedOff = true;
    paintMusicSwitch();
    s.MusicOn = false;
    xMidiJoue();
    return;
  }
  settings().MusicSwitchedOff = false;
  s.MusicSwitch = MusicSwitchWord::switchTune;
  s.MusicContext = MusicContextWord::Menu;
  paintMusicSwitch();
  if (s.MusicOn) return;
  s.NextTune = DrawMenuTune();
  s.MusicOn = true;
  xMidiJoue();
}

// If no style's word matches the stored back, every style label keeps its current ink. A swatch
// border is restored only when plain faces are on and a swatch has been picked.
void MenuPage2::PaintCardsFromStores() {
  const Settings& set = settings();
  for (int i = 0; i <= 5; ++i)
    if (set.CardBack == BackWords[static_cast<std::size_t>(i)]) LblCrteDosWht(i).setForeColor(StyleChosenInk);
  if (set.PlainCardFronts && set.CardFrontSwatch != 0) LblCrtsSM(set.CardFrontSwatch).setBorderStyle(1);
}

}  // namespace game
