// The pause panel's answers in virtual time: a pause in the middle of a play freezes the exercise clock
// and the board and "RÉSUMER" gives them back as they were; " MATCH CANCEL" closes the rink for good, no
// timer of another form reaching it again, and leads to the menu after the backdrop's count-down.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "match/fake_rules.h"
#include "match/pause_answers.h"
#include "menu/null_menu_screens.h"
#include "rink/exercise_watch.h"
#include "rink/rink_fixture.h"
#include "services/backdrop.h"
#include "services/launcher.h"
#include "support/launcher_road.h"
#include "services/record_file.h"
#include "shared/picture_library.h"

namespace {

using namespace game;
using namespace rinktest;

// A deck that deals each captain hand a face-off, so that the opening face-off never waits on a hand
// without one: the arena's skate-in draws from the same chance before the shuffle, so the deck is scripted.
inline rinktest::DeckOrder FaceOffInEachHand() {
  rinktest::DeckOrder order = rinktest::IdentityDeck();
  std::swap(order[1], order[31]);
  std::swap(order[9], order[32]);
  return order;
}

// A menu that says what it was asked.
struct FakeMenu : NullMenuScreens {
  std::vector<std::string> asked;
  void UnloadMenu() override { asked.push_back("UnloadMenu"); }
  void ShowMenu() override { asked.push_back("ShowMenu"); }
  void UnloadCardViewer() override { asked.push_back("UnloadCardViewer"); }
  void LoadRinkSpots() override { asked.push_back("LoadRinkSpots"); }
};

struct Pause : RinkFixture {
  HockeyRXForm* rink = nullptr;
  std::unique_ptr<matchtest::FakeRules> rules;

  void Load(MatchModeWord mode = MatchModeWord::none) {
    session().CombatMode = mode != MatchModeWord::none;
    session().MatchMode = mode;
    session().PlayerTeamName = "VingtCoeurs";
    session().ComputerTeamName = "Essoreurs";
    Form3::get().show();
    Form3::get().hide();
    rink = &LoadRink();
    rules = std::make_unique<matchtest::FakeRules>(*rink);
    rink->contracts.rules = rules.get();
  }

  forms::Image& Card(int n) { return session().CombatMode ? rink->Img1Human(n) : rink->imgIPyrCard(n); }
  bool Playable(int n) {
    return session().CombatMode ? rink->state.PlayableSide1[n] : rink->state.GameFlags[flag::Playable(n)];
  }
  bool Side1ToPlay() {
    if (rink->state.TurnSide != TurnCode::PlyrTurn) return false;
    for (int n = 1; n <= 8; ++n)
      if (Playable(n) && Usable(Card(n))) return true;
    return false;
  }

  // Side 1 plays until one of its cards is on show (a play animating on the rink).
  void StartAPlay() {
    rink->match.IceAdvantage();
    ASSERT_TRUE(h.runUntil([this] { return rink->LblShuffle.visible() && rink->LblShuffle.enabled(); }, 30000));
    ScriptDeck(FaceOffInEachHand(), 14);
    const int hints = session().CombatMode ? 23 : 22;
    for (int k = 1; k <= hints; ++k) h.scriptDraw(k, hints);
    h.click("HockeyRXForm", "LblShuffle");
    ASSERT_TRUE(h.runUntil([this] { return rink->lblPlayerDeal.visible(); }, 20000));
    ExpectNoDrawMismatch();
    h.click("HockeyRXForm", "lblPlayerDeal");
    for (int cards = 0; rink->state.PlayCode == PlayCodeWord::NoPuckMove; ++cards) {
      ASSERT_LT(cards, 12) << "no card of side 1 went on show";
      ASSERT_TRUE(h.runUntil([this] { return Side1ToPlay(); }, 60000)) << DescribeTurn(*rink, h.rt());
      for (int n = 1; n <= 8; ++n)
        if (Playable(n) && Usable(Card(n)) && rink->state.HandCodes[n] != PeriodCardCode) {
          h.doubleClick("HockeyRXForm", session().CombatMode ? "Img1Human" : "imgIPyrCard", n);
          break;
        }
    }
  }

  void PauseNow() {
    // The pause columns wait for side 1's turn; a play on show does not keep them from it.
    ASSERT_TRUE(h.runUntil([this] { return Usable(rink->ImgMenuezX2(0)); }, 30000));
    h.click("HockeyRXForm", "ImgMenuezX2", 0);
    ASSERT_TRUE(rink->FrameRsumes.visible());
    EXPECT_FALSE(rink->rinkForm.enabled());
    h.advance(70);  // the panel's first tick lets its answers be clicked
    EXPECT_TRUE(rink->rinkForm.enabled());
  }
};

TEST_F(Pause, APauseFreezesTheClockAndTheBoardAndTheResumeGivesThemBack) {
  Load();
  StartAPlay();
  auto& clock = FrmPeriod::get().Timer20min;
  ASSERT_TRUE(clock.enabled());
  PauseNow();
  EXPECT_EQ(rink->LblRsumez2.caption(), " MATCH CANCEL");
  EXPECT_TRUE(rink->state.PausePanelOpen);
  EXPECT_FALSE(clock.enabled());
  EXPECT_FALSE(rink->imgPack.enabled());
  for (int n = 1; n <= 8; ++n) EXPECT_FALSE(rink->imgIPyrCard(n).enabled()) << n;
  const std::string shown = rink->LblTime2.caption();
  EXPECT_EQ(rink->ImgRsume(0).picture(), library::Button(23));
  h.advance(70);
  EXPECT_EQ(rink->ImgRsume(4).picture(), library::Button(24));
  h.advance(20000);
  EXPECT_EQ(rink->LblTime2.caption(), shown) << "the exercise clock stands while paused";
  h.renderPng(*rink, "rink_paused");
  h.moveOver("HockeyRXForm", "LblRsumez2");
  h.renderPng(*rink, "rink_paused_cancel_pointed");

  h.click("HockeyRXForm", "LblRsumez");
  EXPECT_FALSE(rink->FrameRsumes.visible());
  EXPECT_FALSE(rink->state.PausePanelOpen);
  EXPECT_TRUE(clock.enabled());
  EXPECT_FALSE(rink->TimerAirHcky.enabled());
  EXPECT_EQ(rink->TimerAirHcky.interval(), 1);
  EXPECT_TRUE(rink->LblRsumez.enabled());
  EXPECT_EQ(rink->PicBxPUCK.picture(), library::Ice());
  EXPECT_EQ(rink->imgBack.picture(), library::CardBack());
  for (int n = 1; n <= 8; ++n) {
    const CardCode code = rink->state.HandCodes[n];
    if (code >= 11 && code <= 43) {
      EXPECT_EQ(rink->imgIPyrCard(n).picture(), library::CardFace(code - 10)) << n;
    }
  }
  // The clock counts on from where it stood.
  h.advance(4500);
  EXPECT_NE(rink->LblTime2.caption(), shown);
}

TEST_F(Pause, ResumingWithNewCardsOwedGivesBackOnlyTheNewCardsButton) {
  Load();
  StartAPlay();
  PauseNow();
  rink->LblNewCards.setVisible(true);
  FakeMenu menu;
  rink->contracts.menu = &menu;
  h.click("HockeyRXForm", "LblRsumez");
  EXPECT_TRUE(rink->LblNewCards.enabled());
  for (int n = 1; n <= 8; ++n) EXPECT_FALSE(rink->imgIPyrCard(n).enabled()) << n;
  EXPECT_FALSE(rink->imgPack.enabled());
  EXPECT_FALSE(rink->ImgMenuezX2(0).enabled());
  // The forms opened over the paused rink are closed, and the spot pictures are there.
  EXPECT_EQ(menu.asked, (std::vector<std::string>{"UnloadCardViewer", "UnloadMenu", "LoadRinkSpots"}));
  rink->contracts.menu = nullptr;
}

TEST_F(Pause, ResumingDuringAFaceOffLightsItsCircleAgain) {
  struct Case {
    TurnCode cardSide;
    SideLayoutWord layout;
    CircleWayWord way;
  };
  const Case ways[] = {{TurnCode::PlyrTurn, SideLayoutWord::ODD, CircleWayWord::ClockWise},
                       {TurnCode::PlyrTurn, SideLayoutWord::EVEN, CircleWayWord::CounterClock},
                       {TurnCode::CompTurn, SideLayoutWord::ODD, CircleWayWord::CounterClock},
                       {TurnCode::CompTurn, SideLayoutWord::EVEN, CircleWayWord::ClockWise}};
  for (const Case& c : ways) EXPECT_EQ(FaceOffLightWay(c.cardSide, c.layout), c.way);

  Load();
  StartAPlay();
  for (bool customIce : {false, true}) {
    PauseNow();
    settings().IceCustomColour = customIce;
    auto& s = rink->state;
    s.TableKind = FaceOffCode;
    s.FaceOffStaged = true;
    s.FaceOffPlay = false;
    s.PuckZone = PuckZoneWord::LEFTzone;
    s.CardSide = TurnCode::CompTurn;
    s.SideLayout = SideLayoutWord::EVEN;
    s.FOLightWay = CircleWayWord::none;
    rink->ShapeFOff.setVisible(false);
    h.click("HockeyRXForm", "LblRsumez");
    EXPECT_EQ(s.FOLightWay, CircleWayWord::ClockWise);
    EXPECT_EQ(rink->ShapeFOff.visible(), !customIce);
    EXPECT_EQ(s.FaceOffRingTag, customIce ? FaceOffRingWord::invisible : FaceOffRingWord::showME);
    if (customIce) {
      EXPECT_EQ(rink->PicBxPUCK.backColor(), settings().RinkColour);
    }
  }
}

// The cancel closes the rink in the middle of a play, with side 2's relay timer and the exercise clock
// armed: afterwards nothing reaches the rink again, the backdrop counts 5 to 1, the menu opens on 2, and
// no result is kept.
TEST_F(Pause, CancellingClosesTheRinkForGoodAndLeadsToTheMenu) {
  Form2::get().load();  // the services form with its relay timer, as at start
  Form1::get().unload();
  Load(MatchModeWord::COMvsCOM);
  StartAPlay();
  PauseNow();
  const RecordValues before{session().GamesWon, session().GamesLost, session().GamesPlayed};
  // Whatever the relay was told last, it fires into the cancelled rink.
  session().CombatCompStep = CombatCompStepWord::P2BonOoPas;
  Form2::get().Tmr2PGvsComp.setInterval(500);
  Form2::get().Tmr2PGvsComp.setEnabled(true);
  auto& backdrop = Form3::get();
  h.click("HockeyRXForm", "LblRsumez2");
  rink = nullptr;
  EXPECT_FALSE(session().FormLoadedFlags.HockeyRXFormLoaded);
  EXPECT_FALSE(HockeyRXForm::exists()) << "the exercise's match state goes with the rink";
  EXPECT_FALSE(FrmPeriod::get().Timer20min.enabled());
  EXPECT_EQ(session().ExerciseClockTag, ExerciseClockWord::none);
  EXPECT_EQ(session().PracticeTag, PracticeWord::Cancelled);
  EXPECT_TRUE(session().NewGamePending);
  // The clock stands centred across the backdrop, 32 pixels above the count-down's frame, its count 6
  // pixels under the clock's top.
  EXPECT_EQ(backdrop.LblCntDwnClock.caption(), "5");
  EXPECT_TRUE(backdrop.ImgCDclock.visible());
  EXPECT_EQ(backdrop.ImgCDclock.left(), (backdrop.widthPx() - 32) / 2);
  EXPECT_EQ(backdrop.ImgCDclock.top(), backdrop.imgBack.top() - 32);
  EXPECT_EQ(backdrop.imgBack.top(), (backdrop.heightPx() - 200) / 2);
  EXPECT_EQ(backdrop.LblCntDwnClock.top(), backdrop.ImgCDclock.top() + 6);
  EXPECT_FALSE(backdrop.imgBack.visible());

  // One second a tick: 5 (the first tick shows it again), 4, 3, 2 with the menu, 1, then "./".
  std::vector<std::string> counts;
  for (int tick = 1; tick <= 6; ++tick) {
    h.advance(1000);
    counts.push_back(backdrop.LblCntDwnClock.caption());
    if (tick == 3) {
      EXPECT_TRUE(session().CancelNotice);
    }
    if (tick == 4) {
      EXPECT_EQ(h.sounds().back(), "PokMNU");
      EXPECT_TRUE(session().FormLoadedFlags.MenuPage2Loaded) << "the menu opens";
      EXPECT_TRUE(session().PlayGoesOn);
    }
  }
  EXPECT_EQ(counts, (std::vector<std::string>{"5", "4", "3", "2", "1", "./"}));
  auto& period = FrmPeriod::get();
  EXPECT_FALSE(period.TimerRevanche.enabled());
  EXPECT_EQ(period.TimerRevanche.interval(), 3000);
  EXPECT_EQ(session().PracticeTag, PracticeWord::none);
  h.advance(30000);
  EXPECT_FALSE(HockeyRXForm::exists()) << "no timer of another form brought the rink back";
  for (const forms::Timer* t : h.rt().armedTimers())
    EXPECT_NE(t->form()->name(), "HockeyRXForm") << t->name();
  EXPECT_EQ(session().GamesPlayed, before.GamesPlayed) << "no result is kept for a cancelled exercise";
  EXPECT_EQ(session().GamesWon, before.GamesWon);

  // The next exercise from the menu is a new game with its home team.
  h.click("MenuPage2", "LblChoiceNG");
  ASSERT_TRUE(h.runUntil([] { return !session().FormLoadedFlags.FormCountDownLoaded; }, 30000));
  ASSERT_TRUE(session().FormLoadedFlags.HockeyRXFormLoaded);
  auto& next = HockeyRXForm::get();
  EXPECT_NE(session().HomeSide, TurnCode::na);
  EXPECT_EQ(next.state.TurnSide, session().HomeSide);
  EXPECT_FALSE(next.state.PeriodOver);
}

}  // namespace
