#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cards/card_model.h"
#include "rink/rink_fixture.h"
#include "shared/card_table.h"
#include "shared/picture_library.h"
#include "support/forwarding_turn_flow.h"
#include "support/render.h"

namespace {

using namespace game;
using namespace rinktest;

struct FirstExercise : RinkFixture {
  HockeyRXForm* rink = nullptr;
  std::unique_ptr<harness::CountingTurnFlow> hub;  // counts the turn hub's runs

  FirstExercise() {
    session().PlayerTeamName = "Les Pingouins";
    session().ComputerTeamName = "Vorqs Jouteurs";
    rink = &LoadRink();
    hub = std::make_unique<harness::CountingTurnFlow>(rink->match);
    hub->turnSide = &rink->state.TurnSide;
    rink->contracts.turnFlow = hub.get();
  }

  void ScriptHints(int n) {
    for (int k = 1; k <= n; ++k) h.scriptDraw(k, n);
  }

  // As the count-down: the set-up at its sixth second; then the show offers "Brasser", the user presses
  // it, the first deck is refused and the show shuffles again until the deal button shows.
  void SetUpAndShuffle() {
    hub->IceAdvantage();
    ASSERT_TRUE(h.runUntil([this] { return rink->LblShuffle.visible() && rink->LblShuffle.enabled(); }, 30000));
    ScriptDeck(NoFaceOffDealt(), 1);
    ScriptHints(session().CombatMode ? 23 : 22);
    // The skate-in's next pass: its slot (one that draws no glow) and its advice, then the new deck.
    h.scriptDraw(7, 13);
    h.scriptDraw(3, 9);
    ScriptDeck(IdentityDeck(), 14);
    h.click("HockeyRXForm", "LblShuffle");
    EXPECT_EQ(rink->LblPeriodOver.caption(), PlayersNotReady);
    EXPECT_FALSE(rink->lblPlayerDeal.visible());
    ASSERT_TRUE(h.runUntil([this] { return rink->LblPeriodOver.caption() == PlayersOnTheIce; }, 5000));
    ASSERT_TRUE(h.runUntil([this] { return rink->lblPlayerDeal.visible(); }, 5000));
    ExpectNoDrawMismatch();
  }

  void Deal() {
    const int before = hub->Dispatches;
    h.click("HockeyRXForm", "lblPlayerDeal");
    ASSERT_TRUE(h.runUntil([this, before] { return hub->Dispatches > before; }, 60000));
  }
};

TEST_F(FirstExercise, ShuffleRefusalReshuffleAndTheDealAgainstTheComputer) {
  SetUpAndShuffle();
  const TurnCode home = rink->state.TurnSide;
  h.startTrace();
  const auto dealStart = h.now();
  Deal();

  // 32 cards in slot order from a fresh deck.
  EXPECT_EQ(rink->state.CardsDrawn, 32);
  for (int n = 1; n <= 32; ++n) {
    const CardIndex kind = CardIndexOfNumber(n);
    EXPECT_EQ(rink->state.DeckCards[static_cast<size_t>(n)], kind);
    EXPECT_EQ(rink->state.HandCodes[static_cast<size_t>(n)], GetCardCode(kind)) << "place " << n;
    EXPECT_EQ(rink->state.HandKeys[static_cast<size_t>(n)], cardKind(kind).key) << "place " << n;
  }
  EXPECT_EQ(rink->lblRemain.caption(), "112");
  EXPECT_EQ(rink->imgPack.toolTipText(), "Restent 112");
  // The deal leaves the pack and the hand enabled; the hub then keeps them for side 1's turn only.
  const bool side1First = home == TurnCode::PlyrTurn;
  EXPECT_EQ(rink->imgPack.enabled(), side1First);
  EXPECT_EQ(rink->ImgScrPlyr.toolTipText(), "Cartes jouées vont ici");

  // Every flight landed on its holder, one after the other, each from the pack.
  std::int64_t previousLanding = dealStart;
  for (int n = 1; n <= 8; ++n) {
    const auto& card = rink->imgIPyrCard(n);
    const auto& holder = rink->ImgPCards(n);
    EXPECT_EQ(card.left(), holder.left()) << n;
    EXPECT_EQ(card.top(), holder.top()) << n;
    EXPECT_TRUE(card.visible());
    EXPECT_EQ(card.enabled(), side1First);
    EXPECT_FALSE(holder.picture());
    auto rows = h.traceOf("HockeyRXForm.imgIPyrCard(" + std::to_string(n) + ")");
    ASSERT_GT(rows.size(), 10u) << n;
    auto moving = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.top > 0; });
    ASSERT_NE(moving, rows.end());
    EXPECT_GE(moving->time, previousLanding) << "card " << n << " starts after the card before it landed";
    previousLanding = rows.back().time;
  }
  EXPECT_EQ(rink->state.FlyCardNo, 9);
  EXPECT_EQ(rink->state.FlyHolderNo, 8);
  EXPECT_EQ(std::count(h.sounds().begin(), h.sounds().end(), "PokScardeal"), 8);
  EXPECT_EQ(std::count(h.sounds().begin(), h.sounds().end(), "PokSshuffle"), 1);

  // The turn goes to the hub, the home side first; the exercise clock runs.
  EXPECT_EQ(hub->Dispatches, 1);
  EXPECT_EQ(hub->LastTurnSide, home);
  EXPECT_TRUE(rink->TimerOveride.enabled());
  EXPECT_TRUE(FrmPeriod::get().Timer20min.enabled());
  EXPECT_FALSE(rink->state.PeriodNotBegun);
  EXPECT_EQ(rink->state.ShowState, ShowStateWord::DanseButFini);
  EXPECT_TRUE(rink->state.DealLocked);
  EXPECT_FALSE(rink->lblPlayerDeal.visible());
  EXPECT_FALSE(rink->LblShuffle.visible());
  EXPECT_TRUE(rink->PicBxPUCK.visible());
  EXPECT_FALSE(rink->imgCrdzRnk.visible());
  EXPECT_TRUE(rink->ImgSBCIL.visible());
  EXPECT_EQ(rink->ImgSBCIL.left(), 3420);

  // The hints were drawn once, at the first shuffle.
  for (int k = 1; k <= 22; ++k) EXPECT_EQ(rink->state.HintOrder[k], k);

  // The opening line-up runs on the worker timer until the next card, and the show stays over.
  EXPECT_TRUE(rink->state.GameFlags[flag::LineUpPending]);
  // The computer, when it has home ice, keeps thinking meanwhile: no card comes.
  rink->TimerCompSlow.setEnabled(false);
  h.advance(3000);
  EXPECT_TRUE(rink->state.GameFlags[flag::LineUpPending]) << "the skaters skate on until a card is played";
  EXPECT_TRUE(rink->TimerRechaud.enabled());
  EXPECT_TRUE(rink->ImgSBCIL.visible() && rink->ImgSBCIR.visible());
  EXPECT_FALSE(rink->TimerToutUsage.enabled());
  EXPECT_FALSE(rink->LblShuffle.visible());
  if (home == TurnCode::PlyrTurn) {
    EXPECT_EQ(hub->Dispatches, 1) << "the line-up hands nothing over";
  }
}

TEST_F(FirstExercise, RinkAfterTheDealPicture) {
  // A deck as chance gives it, for a board that looks like a real one.
  hub->IceAdvantage();
  ASSERT_TRUE(h.runUntil([this] { return rink->LblShuffle.visible() && rink->LblShuffle.enabled(); }, 30000));
  h.click("HockeyRXForm", "LblShuffle");
  ASSERT_TRUE(h.runUntil([this] { return rink->lblPlayerDeal.visible(); }, 20000));
  Deal();
  h.advance(3000);
  h.renderPng(*rink, "rink_after_first_deal");
  review::snapshot(*rink, "rink_after_first_deal", 2.0);  // as a screen of twice the density shows it
}

TEST_F(FirstExercise, ARematchClearsTheBoardKeepsHomeIceAndDealsAgain) {
  SetUpAndShuffle();
  Deal();
  const TurnCode home = session().HomeSide;
  // The end-of-period screen's rematch on the rink still loaded.
  FrmPeriod::get().show();
  FrmPeriod::get().StartRevanche(FrmPeriod::RevancheJob::NextExercise);
  h.advance(3000);
  EXPECT_FALSE(FrmPeriod::get().TimerRevanche.enabled());
  EXPECT_FALSE(FrmPeriod::get().visible());
  EXPECT_EQ(rink->LblPeriodOver.caption(), "La Période débutera bientôt");
  EXPECT_EQ(h.sounds().back(), "PokPRD");
  EXPECT_EQ(session().HomeSide, home);
  EXPECT_EQ(rink->state.TurnSide, home);
  EXPECT_EQ(rink->state.CardsDrawn, 0);
  for (int n = 1; n <= 16; ++n) {
    EXPECT_FALSE(rink->imgIPyrCard(n).picture());
    EXPECT_FALSE(rink->state.PlyrSlotsToFill[n]);
  }
  EXPECT_FALSE(rink->imgIPyrCard(3).visible());
  EXPECT_EQ(rink->imgIPyrCard(3).left(), rink->imgPack.left());
  EXPECT_EQ(session().RinkLoadHandshake, HandshakeWord::Completed) << "no rink-loading step in a rematch";
  EXPECT_TRUE(rink->TimerToutUsage.enabled()) << "Debute1Go starts the next exercise's show";

  // The next exercise shuffles and deals from a fresh deck; the home-ice announcement shows again.
  ASSERT_TRUE(h.runUntil([this] { return rink->LblShuffle.visible() && rink->LblShuffle.enabled(); }, 30000));
  ScriptDeck(IdentityDeck(), 14);
  ScriptHints(22);
  h.click("HockeyRXForm", "LblShuffle");
  EXPECT_TRUE(rink->LblIceAdv.visible());
  ASSERT_TRUE(h.runUntil([this] { return rink->lblPlayerDeal.visible(); }, 5000));
  Deal();
  EXPECT_EQ(rink->state.CardsDrawn, 32);
}

TEST_F(FirstExercise, TheHomeIceAnnouncementNamesTheHomeSide) {
  session().ComputerTeamName = "Les Pingouins";  // both teams carry one name
  hub->IceAdvantage();
  session().HomeSide = TurnCode::CompTurn;
  rink->match.LblShuffle_Click();
  EXPECT_EQ(rink->LblIceAdv.caption(), "Les Les Pingouins sont l'Équipe à Domicile, hourra!");
  EXPECT_TRUE(rink->LblIceAdv.visible());
  h.advance(4000);
  EXPECT_FALSE(rink->LblIceAdv.visible());
  session().HomeSide = TurnCode::PlyrTurn;
  rink->match.LblShuffle_Click();  // a later shuffle of the same exercise announces nothing
  EXPECT_FALSE(rink->LblIceAdv.visible());
  EXPECT_EQ(rink->state.NextOptions[1], 17);
  EXPECT_EQ(rink->LblOpsNxt1(1).caption(), "Mise au Jeu");
  EXPECT_EQ(rink->LblOpsNxt1(2).caption(), "Hide");
}

TEST_F(FirstExercise, PlainFacesFlyShowingTheBack) {
  settings().PlainCardFronts = true;
  SetUpAndShuffle();
  // Pictures are told apart by identity: the library gives one picture per kind and face style.
  const auto back = forms::solidPicture(130, 231, 0xFF203060, "back");
  rink->imgBack.setPicture(back);
  h.click("HockeyRXForm", "lblPlayerDeal");
  ASSERT_TRUE(rink->cards.flying());
  EXPECT_EQ(rink->imgIPyrCard(1).picture(), back);
  EXPECT_EQ(rink->imgIPyrCard(16).picture(), library::PlainFace(CardIndexOfNumber(1)));
  ASSERT_TRUE(h.runUntil([this] { return hub->Dispatches > 0; }, 60000));
  for (int n = 1; n <= 8; ++n) {
    EXPECT_EQ(rink->imgIPyrCard(n).picture(), library::PlainFace(CardIndexOfNumber(n))) << n;
    EXPECT_TRUE(rink->LblPyrCard(n).visible());
    EXPECT_EQ(rink->LblPyrCard(n).backColor(), settings().CardPlateColour);
  }
  EXPECT_FALSE(rink->imgIPyrCard(16).picture() == back);
  for (int n = 9; n <= 16; ++n)
    EXPECT_EQ(rink->imgICmpCard(n - 8).picture(), library::CardFace(CardIndexOfNumber(n)));
  EXPECT_EQ(rink->imgIPyrCard(9).picture(), library::CardFace(CardIndexOfNumber(17)));
}

TEST_F(FirstExercise, TwoSidedDealSlidesTheHandsInsteadOfFlying) {
  session().CombatMode = true;
  session().MatchMode = MatchModeWord::HUMvsHUM;
  SetUpAndShuffle();
  const auto back = forms::solidPicture(130, 231, 0xFF203060, "back");
  rink->imgBack.setPicture(back);
  const bool side1Left = rink->Frame1Human.left() < 500;
  h.click("HockeyRXForm", "lblPlayerDeal");
  EXPECT_FALSE(rink->cards.flying());
  EXPECT_EQ(rink->state.CardsDrawn, 32);
  EXPECT_EQ(hub->Dispatches, 0) << "the slide hands the turn on";
  EXPECT_EQ(std::count(h.sounds().begin(), h.sounds().end(), "PokScardeal"), 0);
  EXPECT_EQ(rink->ImgPCards(4).picture(), back);
  EXPECT_TRUE(rink->Tmr2JCrdsNV.enabled());
  EXPECT_EQ(word(rink->state.StartSlideTag), side1Left ? "StartPRD" : "Start2PRD");
  EXPECT_EQ(rink->Img1Human(1).left(), side1Left ? -700 : 4200);
  EXPECT_TRUE(rink->Frame1Human.visible());
  EXPECT_TRUE(rink->Frame2Human.visible());
}

TEST_F(FirstExercise, AUsedUpDeckIsDealtAgainFromTheTop) {
  SetUpAndShuffle();
  rink->state.CardsDrawn = 144;
  rink->imgPack.setVisible(false);
  Deal();
  EXPECT_TRUE(rink->imgPack.visible());
  EXPECT_EQ(rink->state.CardsDrawn, 32);
  EXPECT_EQ(rink->state.HandKeys[1], cardKind(CardIndexOfNumber(1)).key);
}

TEST_F(FirstExercise, TheExerciseClockCountsDownAndEndsTheExerciseOnce) {
  SetUpAndShuffle();
  Deal();
  rink->state.ExerciseTicksLeft = 60;
  auto& clock = FrmPeriod::get().Timer20min;
  const auto& clockTag = session().ExerciseClockTag;
  ASSERT_TRUE(h.runUntil([this] { return rink->LblTime2.caption() == "04 : 55"; }, 4500));
  h.advance(12 * 4500);
  EXPECT_EQ(rink->LblTime2.caption(), "03 : 55");
  ASSERT_TRUE(h.runUntil([&] { return word(clockTag) == "season"; }, 60 * 4500));
  EXPECT_EQ(rink->LblTime2.caption(), "00 : 00");
  h.advance(2 * 4500);
  EXPECT_FALSE(rink->state.PeriodOver);
  h.advance(4500);
  EXPECT_TRUE(rink->state.PeriodOver);
  EXPECT_FALSE(clock.enabled());
  EXPECT_EQ(rink->LblTime.caption(), "00 : 00");
}

}  // namespace
