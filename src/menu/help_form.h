#pragma once
// The help form, "Instructions: Rondelix": the game's rules as six pages of pictures ("Débuter",
// "Pas à Pas", "Jouer", "Exemple", "Séries" and, from its "Options" sub-menu, "Pénalités"), with the
// instructions tune. It stands in the menu's place while it is shown; its sub-menu also leads to the card
// viewer and back to the menu. Behind the page a decoration (a picture on a coloured square) jumps to a
// new size, place and colour every 8 to 10 seconds, and the page tabs streak under the pointer.
#include <array>
#include <string>
#include <string_view>

#include "forms/forms.h"

namespace game {

// The pages, in the order of their tabs and then the sub-menu's "Pénalités".
enum class HelpPageKey { Debuter, PasAPas, Jouer, Exemple, Series, Penalites };

struct HelpPage {
  HelpPageKey key;
  const char* opener;    // the tab or sub-menu item's caption
  const char* title;     // LblPeriodTtl
  const char* subtitle;  // LblTitreTry
  const char* picture;   // the page picture's control
  const char* word;      // the page word, in ImgGrandz's Tag
  int decoration;        // the decoration picture: Image1, Image2 or Image8
};
const HelpPage& helpPage(HelpPageKey key);

// The decoration square's colours by a draw of 1..10: at Load, and at each tick of the decoration timer.
forms::Color HelpLoadColour(int draw);
forms::Color HelpTickColour(int draw);

// One jump of the decoration: the square's colour, the picture (1, 2 or 8) and the square's side and place.
struct HelpDecorationStep {
  forms::Color colour = 0;
  int picture = 1;
  double side = 0, left = 0, top = 0;
};
// The range of the position draws for a side (0 for the two widest sides, which stand at the page's top).
int HelpDecorationRange(double side);
HelpDecorationStep DrawHelpDecoration(forms::Chance& chance, double pageTop);

// What the pointer changes on the form: the six tabs' inks (Options, then the five page tabs in the order
// of HelpPageKey), the page tabs' captions, the streak, the sub-menu and its items' inks, the close box's
// picture and the subtitle.
struct HelpLook {
  std::array<forms::Color, 6> tabInk{};
  std::array<std::string, 5> pageTabCaption;
  bool streakOn = false;
  bool subMenuShown = false;
  std::array<forms::Color, 3> itemInk{};  // LblOptns1a(0..2)
  bool closeHighlighted = false;
  std::string subtitle;
  double subtitleSize = 8;
};
enum class HelpSpot { PageTab, Options, SubMenuItem, Streak, Title, Logo, Form, PageArea, Subtitle, CloseBox };
// The look after the pointer comes over `spot` (`which`: the page tab 0..4, or the sub-menu item 0..2).
HelpLook HelpHover(HelpLook look, HelpSpot spot, int which, std::string_view pageWord);

class FrmHlpRDXI : public forms::FormOf<FrmHlpRDXI> {
 public:
  FrmHlpRDXI();

  // Back to front: the streak, the white backing, the decoration, the page, the subtitle, the tabs.
  forms::Label LblStreak{this, "LblStreak"};
  forms::Label LblWhtBck{this, "LblWhtBck"};
  forms::Label LblGrandz{this, "LblGrandz"};
  forms::Image ImgGrandz{this, "ImgGrandz"};
  forms::Image ImgLearnWht{this, "ImgLearnWht"};
  forms::Label LblTitreTry{this, "LblTitreTry"};
  forms::Label LblPOtop{this, "LblPOtop"};
  forms::Label LblXMPLEpge4{this, "LblXMPLEpge4"};
  forms::Label LblPLAYpge3{this, "LblPLAYpge3"};
  forms::Label LblCrdSetup{this, "LblCrdSetup"};
  forms::Label LblPTYpage2{this, "LblPTYpage2"};
  forms::Label LblMNUops{this, "LblMNUops"};
  forms::Image ImgPlayPgeUn{this, "ImgPlayPgeUn"};
  forms::Image ImgPlayPgeDeux{this, "ImgPlayPgeDeux"};
  forms::Image ImgPlayPgeTrois{this, "ImgPlayPgeTrois"};
  forms::Image ImgPlayPgeQuatre{this, "ImgPlayPgeQuatre"};
  forms::Image ImgPlayOff{this, "ImgPlayOff"};
  forms::Image ImgPTYPge{this, "ImgPTYPge"};
  forms::Frame FrameDeco{this, "FrameDeco"};  // hidden: holds the three decoration pictures
  forms::Image Image1{&FrameDeco, "Image1"};
  forms::Image Image2{&FrameDeco, "Image2"};
  forms::Image Image8{&FrameDeco, "Image8"};
  forms::PictureBox PicTopBrdr{this, "PicTopBrdr"};
  forms::Image Image12{&PicTopBrdr, "Image12"};
  forms::Label LblPeriodTtl{&PicTopBrdr, "LblPeriodTtl"};
  forms::Label LblLogoRDX{&PicTopBrdr, "LblLogoRDX"};
  forms::Image ImgCloseHlp{&PicTopBrdr, "ImgCloseHlp"};
  forms::Frame FrameOpsGo{this, "FrameOpsGo"};
  forms::ControlArray<forms::Label> LblOptns1a{&FrameOpsGo, "LblOptns1a", 0, 2};
  forms::Timer TimerGrndsitz{this, "TimerGrndsitz"};

  void Form_Load() override;
  void Form_Activate() override;
  void Form_GotFocus() override;
  void Form_Unload(int& cancel) override;
  void Form_MouseMove(const forms::MouseArgs& a) override;
  // The decoration only jumps while the form is shown.
  void setVisible(bool v) override;

  void OpenPage(HelpPageKey key);
  void LblMNUops_Click();
  void LblOptns1a_Click(int i);
  void ImgCloseHlp_Click();
  void TimerGrndsitz_Timer();
  void Hover(HelpSpot spot, int which = 0);

  // The page tabs in the order of HelpPageKey.
  forms::Label& pageTab(int i);
  const forms::Label& pageTab(int i) const;

 private:
  void wireEvents();
  void playInstructionsTune();
  void placeBacking();
  HelpLook look() const;
  void apply(const HelpLook& look);
};

}  // namespace game
