#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

#include "platform/qt/qt_platform.h"
#include "rink/rink_fixture.h"
#include "support/contrast.h"

namespace {

using namespace game;
using namespace rinktest;

using RinkForm = RinkFixture;

// Any subsystem shows the banners; this one only lets the tests call them.
struct Banners : MatchPart {
  explicit Banners(HockeyRXForm& rink) : MatchPart({rink.state, rink, rink.contracts}) {}
  using MatchPart::ShowRinkBanner;
  using MatchPart::ShowSideBanner;
};

// A main menu stand-in, to see the rink close it.
class MenuPage2 : public forms::FormOf<MenuPage2> {
 public:
  MenuPage2() : FormOf("MenuPage2") {}
  void Form_Load() override { session().FormLoadedFlags.MenuPage2Loaded = true; }
  void Form_Unload(int&) override { session().FormLoadedFlags.MenuPage2Loaded = false; }
};

TEST_F(RinkForm, LoadingAnswersTheHandshakeAndLaysTheBoardOut) {
  MenuPage2::get().load();
  session().PlayerTeamName = "Les Pingouins";
  session().ComputerTeamName = "Railleurs Rusé";
  HockeyRXForm::get().state.MatchStyle = 2;
  HockeyRXForm::get().state.PlyrScore = 3;
  auto& rink = LoadRink();
  EXPECT_TRUE(session().FormLoadedFlags.HockeyRXFormLoaded);
  EXPECT_FALSE(session().FormLoadedFlags.MenuPage2Loaded);
  EXPECT_EQ(word(session().RinkLoadHandshake), "NEW GAME ONLY");
  EXPECT_EQ(rink.caption(), "Patinoire Rondelix");
  EXPECT_EQ(rink.width(), 11970);
  EXPECT_EQ(rink.height(), 8980);
  EXPECT_EQ(rink.left(), (h.rt().screen().width - 11970) / 2);
  EXPECT_EQ(rink.backColor(), forms::colors::Black);
  EXPECT_FALSE(rink.PicBxPUCK.visible());
  EXPECT_EQ(rink.LblYou.caption(), "Les Pingouins");
  EXPECT_EQ(rink.LblCom.caption(), "Railleurs Rusé");
  EXPECT_EQ(rink.LblCom.foreColor(), forms::colors::Yellow);
  EXPECT_EQ(rink.state.MatchStyle, 0);
  EXPECT_EQ(rink.state.PlyrScore, 0);
  EXPECT_EQ(rink.LblUScr.caption(), "0");
  EXPECT_FALSE(rink.puck.visible());
  EXPECT_EQ(rink.state.AirTable.PuckVX, 200);
  EXPECT_EQ(rink.LblShuffle.left(), 5340);
  EXPECT_EQ(rink.PixScrPlyr.top(), 420);

  rink.unload();
  EXPECT_FALSE(session().FormLoadedFlags.HockeyRXFormLoaded);
}

// The column beside the logo: "Exercice" and the two clocks, the hint button at 7430, 640, 945 x 280
// under the play clock, and the team-mate button's plate below it (where the set-up and the card cursor put
// it); none touches another, nor side 1's and side 2's played piles, and all stand above the rink.
TEST_F(RinkForm, TheHintButtonStandsUnderThePlayClockClearOfTheClocksAndTheTeamMateButton) {
  auto& rink = LoadRink();
  rink.match.IceAdvantage();
  ASSERT_TRUE(h.runUntil([&rink] { return rink.LblShuffle.visible(); }, 30000));
  const forms::Label& hint = rink.LblPrdOT;
  EXPECT_EQ(hint.left(), 7430);
  EXPECT_EQ(hint.top(), 640);
  EXPECT_EQ(hint.width(), 945);
  EXPECT_EQ(hint.height(), 280);
  ASSERT_TRUE(hint.visible() && rink.LblTime.visible() && rink.LblTime2.visible() && rink.LblPeriodis.visible());
  const auto apart = [](const forms::Control& a, const forms::Control& b) {
    return a.left() + a.width() <= b.left() || b.left() + b.width() <= a.left() || a.top() + a.height() <= b.top() ||
           b.top() + b.height() <= a.top();
  };
  // The team-mate button's caption lies on its plate, and the two played piles stand at places the game
  // gives them elsewhere.
  const forms::Control* column[] = {&rink.LblPeriodis, &rink.LblTime,    &rink.LblTime2,   &hint,
                                     &rink.ImgEndTurn,  &rink.PixScrPlyr, &rink.PixScrCom};
  for (const double plateLeft : {7480.0, 7460.0}) {
    rink.ImgEndTurn.setLeft(plateLeft);
    for (std::size_t i = 0; i < std::size(column); ++i)
      for (std::size_t j = i + 1; j < std::size(column); ++j)
        if (column[i] != &rink.PixScrPlyr) {
          EXPECT_TRUE(apart(*column[i], *column[j]))
              << column[i]->name() << " and " << column[j]->name() << ", the plate at " << plateLeft;
        }
  }
  for (const forms::Control* c : column) EXPECT_LE(c->top() + c->height(), rink.PicBxPUCK.top()) << c->name();
}

TEST_F(RinkForm, LargeScreenFlagFollowsTheScreen) {
  struct Case {
    double widthPx, heightPx;
    bool before, after;
  };
  const Case cases[] = {{1024, 768, false, true}, {800, 600, true, false}, {1024, 600, true, true},
                        {1024, 600, false, false}, {640, 480, true, false}};
  for (const Case& c : cases) {
    h.rt().screen().width = c.widthPx * 15;
    h.rt().screen().height = c.heightPx * 15;
    session().IsLargeScreen = c.before;
    auto& rink = HockeyRXForm::get();
    rink.load();
    EXPECT_EQ(session().IsLargeScreen, c.after) << c.widthPx << "x" << c.heightPx;
    rink.unload();
  }
}

TEST_F(RinkForm, TheRinkBannerIsCentredAndPulses) {
  auto& rink = LoadRink();
  settings().RinkColour = 0x00FEF9EB;
  // The linesman, still up from the play before, was brought to the front by his tick.
  rink.ImgREFLR.setVisible(true);
  rink.ImgREFLR.zOrder(0);
  Banners(rink).ShowRinkBanner(14, forms::colors::Black, "JOUÉZ, Essoreurs", PulseBaseWord::BLACK);
  const std::vector<forms::Control*> layers = rink.PicBxPUCK.paintingOrder();
  EXPECT_GT(std::find(layers.begin(), layers.end(), &rink.LblPeriodOver),
            std::find(layers.begin(), layers.end(), &rink.ImgREFLR))
      << "the banner stands in front of him";
  EXPECT_TRUE(rink.LblPeriodOver.visible());
  EXPECT_EQ(rink.LblPeriodOver.caption(), "JOUÉZ, Essoreurs");
  EXPECT_EQ(rink.LblPeriodOver.font().size, 14);
  EXPECT_EQ(rink.LblPeriodOver.backColor(), forms::rgb(216, 220, 226)) << "the computer's banner on light grey";
  EXPECT_EQ(rink.LblPeriodOver.foreColor(), forms::colors::Black);
  EXPECT_DOUBLE_EQ(rink.LblPeriodOver.left(), 7995.0 / 2 - rink.LblPeriodOver.width() / 2);
  EXPECT_EQ(word(rink.state.PulseBaseTag), "BLACK");
  EXPECT_EQ(word(rink.state.PulseCueTag), "GO");
  EXPECT_TRUE(rink.TimerMSGcolor.enabled());

  Banners(rink).ShowRinkBanner(14, forms::colors::Blue, "JOUÉZ, Les Pingouins", PulseBaseWord::BLUE);
  EXPECT_EQ(rink.LblPeriodOver.backColor(), forms::rgb(200, 220, 255)) << "the player's on pale blue";
  Banners(rink).ShowRinkBanner(12, forms::colors::Blue, "Les Joueurs sont sur la Patinoire", PulseBaseWord::none);
  EXPECT_EQ(rink.LblPeriodOver.backColor(), 0x00FEF9EBu) << "a banner that does not pulse on the rink's colour";
  // Red words read on no pale ice: a red banner that does not pulse stands on the red banners' deep plate.
  Banners(rink).ShowRinkBanner(14, forms::colors::Red, "PÉNALITÉ", PulseBaseWord::none);
  EXPECT_GE(contrast::ratio(contrast::luminanceOf(forms::colors::Red), contrast::luminanceOf(rink.LblPeriodOver.backColor())),
            contrast::BodyText);
}

TEST_F(RinkForm, TheSideBannerIsRedForTheHomeSideEvenUnderOneName) {
  auto& rink = LoadRink();
  session().PlayerTeamName = session().ComputerTeamName = "Les Pingouins";
  session().HomeSide = TurnCode::CompTurn;
  Banners banners(rink);
  banners.ShowSideBanner(rink.Label1Human, 12, "JOUÉZ, Les Pingouins");
  EXPECT_EQ(rink.Label1Human.foreColor(), forms::colors::Black);
  EXPECT_EQ(word(rink.state.PulseBaseTag), "BLACK");
  EXPECT_EQ(word(rink.state.PulseLabelTag), "Label1Human");
  rink.TimerMSGcolor.setEnabled(false);
  banners.ShowSideBanner(rink.Label2Human, 10, " CARTES NEUVES");
  EXPECT_EQ(rink.Label2Human.foreColor(), forms::colors::Red);
  EXPECT_EQ(word(rink.state.PulseBaseTag), "RED");
  EXPECT_EQ(word(rink.state.PulseLabelTag), "Label2Human");
  EXPECT_TRUE(rink.TimerMSGcolor.enabled());
  EXPECT_EQ(word(rink.state.PulseCueTag), "GO");
}

// The rows of a label's place on the rendered rink that carry its words: the first and the last row with a
// pixel far from the plate's colour.
std::pair<int, int> InkRows(const forms::Bitmap& shot, const forms::Label& label) {
  const forms::RectF r = label.rectInForm();
  const forms::Color plate = label.backColor();
  int first = -1, last = -1;
  for (int y = static_cast<int>(r.y) + 1; y < static_cast<int>(r.y + r.height) - 1; ++y)
    for (int x = static_cast<int>(r.x) + 1; x < static_cast<int>(r.x + r.width) - 1; ++x) {
      const std::uint32_t argb = shot.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(shot.width) +
                                             static_cast<std::size_t>(x)];
      const int gap = std::abs(static_cast<int>((argb >> 16) & 0xFF) - forms::redOf(plate)) +
                      std::abs(static_cast<int>((argb >> 8) & 0xFF) - forms::greenOf(plate)) +
                      std::abs(static_cast<int>(argb & 0xFF) - forms::blueOf(plate));
      if (gap < 150) continue;
      if (first < 0) first = y;
      last = y;
      break;
    }
  return {first, last};
}

// The turn banners' words stand in the middle of their plates, on the rink and on the two-sided board's
// hands, as the rink paints them: their ink is as far from the plate's top as from its foot.
TEST_F(RinkForm, TheTurnBannersWordsAreCentredOnTheirPlates) {
  auto& rink = LoadRink();
  rink.show();
  rink.PicBxPUCK.setVisible(true);
  rink.Frame1Human.setVisible(true);
  session().HomeSide = TurnCode::CompTurn;
  Banners banners(rink);
  banners.ShowRinkBanner(14, forms::colors::Black, "JOUÉZ, Essoreurs", PulseBaseWord::BLACK);
  banners.ShowSideBanner(rink.Label1Human, 12, "JOUÉZ, Les Pingouins");
  const forms::Bitmap shot = platform::qt::renderForm(rink);
  for (const forms::Label* banner : {&rink.LblPeriodOver, &rink.Label1Human}) {
    const auto [first, last] = InkRows(shot, *banner);
    ASSERT_GE(first, 0) << banner->name() << ": no words on the plate";
    const forms::RectF r = banner->rectInForm();
    const double above = first - r.y, below = r.y + r.height - 1 - last;
    EXPECT_LE(std::abs(above - below), 2) << banner->name() << ": " << above << " px above the words, " << below
                                          << " below";
  }
}

}  // namespace
