// The menu's ice panel, "CHOIX  de  PATINOIRES": the aged ice, the water ice, the four white ices and the
// sixteen colour swatches. A choice becomes the ice of the next match and ends a pending random rink; the
// menu rink shows it and the chosen option alone wears a border.
#include <array>

#include "menu/menu_page2.h"
#include "menu/rink_picture_forms.h"
#include "shared/draws.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace game {

namespace {

constexpr forms::Color OptionInk = 13278287;
constexpr double NetPastMiddle = 5000;
constexpr double NetRightLeft = 7200;

struct WhiteIce {
  const char* caption;
  double top;
  forms::Color colour;
};
// By IceWhitePick 1..4.
constexpr std::array<WhiteIce, 4> WhiteIces = {{
    {"BLANCHE", 2205, 16580339},
    {"LUISSANTE", 1500, 16577751},
    {"GLACIALE", 1860, 15988467},
    {"ENNEIGER", 1140, 16580324},
}};

struct Swatch {
  forms::Color colour;
  int red, green, blue;  // the base of its shimmer
};
constexpr std::array<Swatch, 16> Swatches = {{
    {16710643, 150, 247, 255}, {16510137, 165, 236, 251}, {16643289, 197, 244, 253}, {16575936, 172, 237, 252},
    {16576984, 173, 249, 253}, {16773324, 134, 244, 252}, {15849150, 170, 214, 241}, {16772565, 193, 237, 255},
    {16640458, 182, 233, 253}, {14677241, 215, 244, 223}, {16771024, 188, 231, 255}, {16054527, 215, 248, 244},
    {12632256, 172, 192, 192}, {11908533, 161, 181, 181}, {15785162, 215, 228, 209}, {16710123, 215, 249, 254},
}};
const Swatch& swatch(int n) { return Swatches[static_cast<std::size_t>(n - 1)]; }

void styleOption(forms::Label& l, double left, double top, const char* caption) {
  l.move(left, top);
  l.setAutoSize(true);
  l.setCaption(caption);
  l.setForeColor(OptionInk);
  l.setFont({"MS Sans Serif", 8.25, true});
  l.setTransparent(true);
  l.setMousePointer(forms::MousePointer::Hand);
}

}  // namespace

void MenuPage2::buildIcePanel() {
  styleOption(LblStandrdIce, 480, 420, "VIEILLISSANTE");
  styleOption(LblWtrShdeIce, 480, 780, "TEINTS D'EAU");
  for (int i = 1; i <= 4; ++i) {
    const WhiteIce& white = WhiteIces[static_cast<std::size_t>(i - 1)];
    styleOption(LblWhtAtoC(i), 640, white.top, white.caption);
    LblWhtAtoC(i).onClick = [this, i] { LblWhtAtoC_Click(i); };
  }
  styleOption(LblCouleurIce, 120, 2580, "FAITES VOTRE CHOIX");
  for (int k = 1; k <= 16; ++k) {
    forms::Label& box = LblColorNumero(k);
    box.move(60 + 300 * ((k - 1) % 8), k <= 8 ? 2880 : 3165, 195, 195);
    box.setBackColor(swatch(k).colour);
    box.setMousePointer(forms::MousePointer::Hand);
    box.setToolTipText(k == 13 ? "Nite Hockey" : k >= 14 ? "Nite Hockey 2" : "");
    box.onClick = [this, k] { LblColorNumero_Click(k); };
  }
  LblStandrdIce.onClick = [this] { LblStandrdIce_Click(); };
  LblWtrShdeIce.onClick = [this] { LblWtrShdeIce_Click(); };
  LblCouleurIce.onClick = [this] { LblCouleurIce_Click(); };
}

void MenuPage2::LblCouleurIce_Click() { FrameIceColor.move(3020, 630, 2415, 3375); }

// Every choice: the pending random rink is off, the menu rink shows the ice, the option alone is bordered,
// and the goal net of the puck example, when it shows, stands clear of the new ice's corner.
void MenuPage2::chooseIce(forms::Label& option, forms::Picture picture, bool swatch, double netLeft, double netTop) {
  session().IceTag.clear();
  Image1.setPicture(std::move(picture));
  LblStandrdIce.setBorderStyle(0);
  LblWtrShdeIce.setBorderStyle(0);
  LblWhtAtoC.forEach([](forms::Label& l) { l.setBorderStyle(0); });
  LblCouleurIce.setBorderStyle(0);
  LblColorNumero.forEach([](forms::Label& l) { l.setBorderStyle(0); });
  option.setBorderStyle(1);
  LblNmeTeamPyr.setForeColor(swatch ? 16710643 : 16744448);
  LblNmeTeamCom.setForeColor(swatch ? 16773324 : 5584164);
  ImgBackMain.setVisible(!swatch);
  if (!swatch) LblArriereColor.setVisible(false);
  if (ImgEGvrai.visible()) {
    if (ImgEGvrai.left() > NetPastMiddle) ImgEGvrai.setLeft(NetRightLeft);
    else if (ImgEGvrai.left() < NetPastMiddle) ImgEGvrai.setLeft(netLeft);
    ImgEGvrai.setTop(netTop);
  }
}

void MenuPage2::LblStandrdIce_Click() {
  Settings& set = settings();
  set.IceStyle = 17;
  set.IceWhitePick = 0;
  set.IceAged = true;
  set.IceWater = set.IceCustomColour = false;
  set.RinkColour = 16575180;
  chooseIce(LblStandrdIce, RinkFormAGE::get().ImgGlce(Draw(7)).picture(), false, 640, 1960);
}

void MenuPage2::LblWtrShdeIce_Click() {
  Settings& set = settings();
  set.IceStyle = 18;
  set.IceWhitePick = 0;
  set.IceWater = true;
  set.IceAged = set.IceCustomColour = false;
  set.RinkColour = 16773846;
  chooseIce(LblWtrShdeIce, RinkArcEnCiel::get().ImgEauGlce.picture(), false, 630, 1960);
}

void MenuPage2::LblWhtAtoC_Click(int i) {
  Settings& set = settings();
  set.IceStyle = 18 + i;
  set.IceWhitePick = i;
  set.IceAged = set.IceWater = set.IceCustomColour = false;
  set.RinkColour = WhiteIces[static_cast<std::size_t>(i - 1)].colour;
  chooseIce(LblWhtAtoC(i), RinkArcEnCiel::get().ImgMatWht(i).picture(), false, 630, 1960);
}

void MenuPage2::LblColorNumero_Click(int i) {
  Settings& set = settings();
  const Swatch& chosen = swatch(i);
  set.IceStyle = i;
  set.IceWhitePick = 0;
  set.IceCustomColour = true;
  set.IceAged = set.IceWater = false;
  set.RinkColour = chosen.colour;
  set.ShimmerRed = chosen.red;
  set.ShimmerGreen = chosen.green;
  set.ShimmerBlue = chosen.blue;
  chooseIce(LblColorNumero(i), RinkArcEnCiel::get().ImgCHXGlce.picture(), true, 640, 1940);
  LblArriereColor.setBackColor(chosen.colour);
  LblArriereColor.setVisible(true);
}

// The border of the ice in the stores, and the background a colour swatch does without.
void MenuPage2::PaintIceFromStores() {
  const Settings& set = settings();
  LblStandrdIce.setBorderStyle(set.IceAged ? 1 : 0);
  LblWtrShdeIce.setBorderStyle(set.IceWater ? 1 : 0);
  for (int i = 1; i <= 4; ++i) LblWhtAtoC(i).setBorderStyle(set.IceWhitePick == i ? 1 : 0);
  for (int k = 1; k <= 16; ++k) LblColorNumero(k).setBorderStyle(set.IceCustomColour && set.IceStyle == k ? 1 : 0);
  ImgBackMain.setVisible(!set.IceCustomColour);
}

// The panel's ice pictures are loaded with it. A random rink still pending is drawn then: the menu rink
// shows it and its option is bordered, so that the rink the panel shows is the one the match gets.
void MenuPage2::LblIceChooze_Click() {
  HidePanels({.cardBacks = true, .options = true, .series = true});
  const bool pending = !session().IceTag.empty();
  RinkFormAGE::get().load();
  RinkArcEnCiel::get().load();
  if (pending && session().IceTag.empty()) {
    Image1.setPicture(library::Ice());
    PaintIceFromStores();
  }
  FrameIceColor.move(3020, 630, 2415, 3375);
  openPanel(FrameIceColor, 3020, 630);
}

}  // namespace game
