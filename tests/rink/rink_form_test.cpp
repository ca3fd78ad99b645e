#include <gtest/gtest.h>

#include "rink/rink_fixture.h"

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

// The hint button shares the column under the clocks with the team-mate button: each keeps its own room,
// clear of the other and of the rink picture below.
TEST_F(RinkForm, TheHintButtonStandsClearOfTheTeamMateButton) {
  auto& rink = LoadRink();
  const auto bottom = [](const forms::Control& c) { return c.top() + c.height(); };
  const forms::Control* mates[] = {&rink.ImgEndTurn, &rink.LblEndTurn};
  for (const forms::Control* mate : mates) {
    const bool apart = bottom(*mate) <= rink.LblPrdOT.top() || bottom(rink.LblPrdOT) <= mate->top();
    EXPECT_TRUE(apart) << mate->name();
  }
  EXPECT_LE(bottom(rink.LblPrdOT), rink.PicBxPUCK.top());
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
  Banners(rink).ShowRinkBanner(14, forms::colors::Black, "JOUÉZ, Essoreurs", PulseBaseWord::BLACK);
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
  Banners(rink).ShowRinkBanner(14, forms::colors::Red, "PÉNALITÉ", PulseBaseWord::none);
  EXPECT_EQ(rink.LblPeriodOver.backColor(), 0x00FEF9EBu) << "a banner that does not pulse on the rink's colour";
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

}  // namespace
