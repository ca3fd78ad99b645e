// New cards on the two-sided board slide in one after another before the refill draws them, and all
// sixteen cards slide in at the start of an exercise; and the two new-card buttons' answers.
#include <gtest/gtest.h>

#include <algorithm>

#include "cards/card_model.h"
#include "match/turn_fixture.h"
#include "services/form2.h"
#include "services/launcher.h"
#include "shared/card_table.h"

namespace {

using namespace game;
using matchtest::TurnFixture;

// Fixture that puts both hands at their two-sided places, marks cards as played, and records the
// order and step in which the new cards start to slide.
struct NewCardsSlides : TurnFixture {
  MatchState& s() { return rink->state; }

  // Turn and possession are given to the same side. CardsDrawn at 50 makes the next draws take
  // deck positions 51, 52 and so on.
  void Start(MatchModeWord mode, HandsLayoutWord layout, CombatChoiceWord choice, TurnCode turn) {
    Prepare(mode);
    RecordSteps();
    s().HandsLayout = layout;
    s().CombatChoiceTag = choice;
    s().TurnSide = turn;
    s().PossessionSide = turn;
    s().CardsThisTurn = 0;
    s().CardsDrawn = 50;
    // Each position gets kind p % CardKinds + 1, so the tests can predict the code a refill gives,
    // for example GetCardCode(51 % CardKinds + 1) for the first card drawn.
    for (int p = 1; p <= DeckSize; ++p) s().DeckCards[p] = p % CardKinds + 1;
    // The layout decides which hand is on the left; each card is placed at its column's left for
    // that hand and its row's top.
    const bool side1Left = layout == HandsLayoutWord::P1onLEFT;
    for (int n = 1; n <= 8; ++n) {
      rink->Img1Human(n).move(TwoSidedCardLeft(n, side1Left), TwoSidedCardTop(n));
      rink->Img2Human(n).move(TwoSidedCardLeft(n, !side1Left), TwoSidedCardTop(n));
      rink->Img1Human(n).setVisible(true);
      rink->Img2Human(n).setVisible(true);
    }
    // Any reading but "20 : 00", which the refused-request test uses to get the message that the
    // pack must be shuffled to start the period.
    rink->LblTime.setCaption("15 : 00");
    // Only the calls made after this point are counted by Count.
    ClearCalls();
  }
  // A played card: parked hidden at its hand's entry edge, its place waiting for a card.
  void Played(bool side1, int n) {
    auto& card = side1 ? rink->Img1Human(n) : rink->Img2Human(n);
    // True for side 1 under P1onLEFT and for side 2 under P1onRIGHT.
    const bool leftHand = side1 == (s().HandsLayout == HandsLayoutWord::P1onLEFT);
    // -700 lies past the left edge and 4200 past the right, so each card slides in from its own
    // hand's outer side.
    card.setLeft(leftHand ? -700 : 4200);
    card.setVisible(false);
    // HandCodes holds side 1's places at 1..8 and side 2's at 9..16.
    s().HandCodes[side1 ? n : n + 8] = EmptySlotMark;
    (side1 ? s().PlyrSlotsToFill : s().CompSlotsToFill)[n] = true;
    (side1 ? s().PlyrNeedsCards : s().CompNeedsCards) = true;
  }
  // The cards of the side as they start to move, with the step each moves at.
  struct Start_ {
    int card;
    int step;
  };
  // Runs the harness until the slide timer stops, with a limit of 20000. Each time a new card of
  // the side turns to "go", it records that card and the SlideStep of that moment.
  std::vector<Start_> SlideAll(bool side1) {
    auto& marks = side1 ? s().SlideMarkSide1 : s().SlideMarkSide2;
    std::vector<Start_> starts;
    int moving = 0;
    const bool done = h.runUntil(
        [&] {
          for (int n = 1; n <= 8; ++n)
            if (marks[n] == SlideMarkWord::go && n != moving) {
              moving = n;
              starts.push_back({n, s().SlideStep});
            }
          // The slide timer turning off ends the whole sequence, refill included.
          return !rink->Tmr2JCrdsNV.enabled();
        },
        20000);
    // A timeout fails the test, yet the starts seen so far are still returned for the checks that
    // follow.
    EXPECT_TRUE(done);
    return starts;
  }
  // Counts exact matches among the recorded call names.
  int Count(const std::string& call) {
    const auto all = AllCalls();
    return static_cast<int>(std::count(all.begin(), all.end(), call));
  }
};

TEST_F(NewCardsSlides, Side1OnTheLeftTakesCard4ThenCard2ThenTheRefillDrawsBoth) {
  Start(MatchModeWord::HUMvsHUM, HandsLayoutWord::P1onLEFT, CombatChoiceWord::choiceONE, TurnCode::PlyrTurn);
  Played(true, 2);
  Played(true, 4);
  // Set as if a pack click were in progress; the checks below expect the finished refill to clear
  // it.
  s().PackClickGuard = true;
  rink->LblNewCards.setVisible(true);
  rink->LblNewCards.setEnabled(true);
  h.click("HockeyRXForm", "LblNewCards");
  EXPECT_FALSE(rink->LblNewCards.visible());
  // Right after the click nothing is drawn yet; the draws come after the slides.
  EXPECT_EQ(s().CardsDrawn, 50) << "the cards are drawn once they are in place";
  const auto starts = SlideAll(true);
  ASSERT_EQ(starts.size(), 2u);
  // Under choiceONE, card 4 of a left hand is in column 4, nearest the centre, so it goes first at
  // step 300; card 2, in column 2, follows at 200.
  EXPECT_EQ(starts[0].card, 4);
  EXPECT_EQ(starts[0].step, 300);
  EXPECT_EQ(starts[1].card, 2);
  EXPECT_EQ(starts[1].step, 200);
  EXPECT_EQ(rink->Img1Human(2).left(), 1200);
  EXPECT_EQ(rink->Img1Human(4).left(), 2880);
  EXPECT_TRUE(rink->Img1Human(2).visible());
  EXPECT_EQ(std::count(h.sounds().begin(), h.sounds().end(), "PokPSTxxx"), 2);
  // Two draws: position 51 goes to place 2 and 52 to place 4, so the refill fills places in their
  // own order, not in the slide's.
  EXPECT_EQ(s().CardsDrawn, 52);
  EXPECT_EQ(s().HandCodes[2], GetCardCode(51 % CardKinds + 1));
  EXPECT_EQ(s().HandCodes[4], GetCardCode(52 % CardKinds + 1));
  EXPECT_FALSE(s().PlyrNeedsCards);
  EXPECT_FALSE(s().PackClickGuard);
  // The refill hands over once, and the slide's progress, arrival flag and refill count are all
  // reset.
  EXPECT_EQ(Count("NextOpsFollowUp"), 1);
  EXPECT_EQ(s().CardsToRefill, 0);
  EXPECT_EQ(s().SlideProgressTag, 0);
  EXPECT_FALSE(s().SlideArrivalTag);
}

// Side 2 is the right hand, whose order starts at column 1: card 1 goes first, then card 5 in the
// same column, both at 300.
TEST_F(NewCardsSlides, Side2OnTheRightTakesCard1ThenCard5) {
  Start(MatchModeWord::HUMvsHUM, HandsLayoutWord::P1onLEFT, CombatChoiceWord::choiceONE, TurnCode::CompTurn);
  Played(false, 5);
  Played(false, 1);
  // Starts the slide directly, without a button click.
  rink->cards.SlideNewCards2P();
  const auto starts = SlideAll(false);
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[0].card, 1);
  EXPECT_EQ(starts[0].step, 300);
  EXPECT_EQ(starts[1].card, 5);
  EXPECT_EQ(starts[1].step, 300);
  EXPECT_EQ(rink->Img2Human(5).left(), 480);
  EXPECT_FALSE(s().CompNeedsCards);
}

// Under P1onRIGHT side 1 is the right hand; choiceTHREE gives 250 whatever the column.
TEST_F(NewCardsSlides, ASingleCardUnderChoiceThreeMovesAt250) {
  Start(MatchModeWord::HUMvsHUM, HandsLayoutWord::P1onRIGHT, CombatChoiceWord::choiceTHREE, TurnCode::PlyrTurn);
  Played(true, 6);
  rink->cards.SlideNewCards2P();
  const auto starts = SlideAll(true);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].step, 250);
  EXPECT_EQ(rink->Img1Human(6).left(), 1320);
}

// More than three places: every card slides in, nearest the centre first, the cards beyond the third at
// the "choiceTHREE" step; then the refill draws all of them.
TEST_F(NewCardsSlides, FiveEmptyPlacesAllSlideInBeforeTheRefill) {
  Start(MatchModeWord::HUMvsHUM, HandsLayoutWord::P1onLEFT, CombatChoiceWord::choiceONE, TurnCode::PlyrTurn);
  for (int n : {1, 2, 3, 7, 8}) Played(true, n);
  rink->cards.SlideNewCards2P();
  const auto starts = SlideAll(true);
  std::vector<int> order, steps;
  for (const auto& st : starts) {
    order.push_back(st.card);
    steps.push_back(st.step);
  }
  EXPECT_EQ(order, (std::vector<int>{8, 3, 7, 2, 1}));
  EXPECT_EQ(steps, (std::vector<int>{300, 250, 250, 250, 250}));
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(rink->Img1Human(n).left(), TwoSidedCardLeft(n, true)) << n;
  // Five draws after 50.
  EXPECT_EQ(s().CardsDrawn, 55);
  EXPECT_FALSE(s().PlyrNeedsCards);
}

TEST_F(NewCardsSlides, TheStartSlideEndsAfterSixteenArrivals) {
  for (TwoSidedSlideWord start : {TwoSidedSlideWord::StartPRD, TwoSidedSlideWord::Start2PRD}) {
    SCOPED_TRACE(word(start));
    Start(MatchModeWord::HUMvsHUM, HandsLayoutWord::none, CombatChoiceWord::choiceONE, TurnCode::PlyrTurn);
    // The call recorder is started again for this start word; each pass of the loop begins from a
    // fresh Start.
    RecordSteps(false);
    const bool side1Left = start == TwoSidedSlideWord::StartPRD;
    for (int n = 1; n <= 8; ++n) {
      // Every card is parked past its hand's outer edge.
      rink->Img1Human(n).setLeft(side1Left ? -700 : 4200);
      rink->Img2Human(n).setLeft(side1Left ? 4200 : -700);
    }
    s().StartSlideTag = start;
    s().SlideMarkSide1.fill(SlideMarkWord::none);
    s().SlideMarkSide2.fill(SlideMarkWord::none);
    (side1Left ? s().SlideMarkSide1 : s().SlideMarkSide2)[4] = SlideMarkWord::go;
    // The trace records the moves, so the last row of each card's trace gives its arrival time.
    h.startTrace();
    rink->Tmr2JCrdsNV.setEnabled(true);
    ASSERT_TRUE(h.runUntil([&] { return !rink->Tmr2JCrdsNV.enabled(); }, 20000));
    // The start word fixes the layout from which side was parked on the left, and is cleared once
    // the relay ends.
    EXPECT_EQ(s().HandsLayout, side1Left ? HandsLayoutWord::P1onLEFT : HandsLayoutWord::P1onRIGHT);
    EXPECT_EQ(s().StartSlideTag, TwoSidedSlideWord::none);
    // The turn is dispatched once, only after all sixteen cards are in.
    EXPECT_EQ(Count("DispatchTurn"), 1);
    // Each card arrived at its place in the relay's order: the left hand and the right hand in turn.
    const auto& leftHand = side1Left ? rink->Img1Human : rink->Img2Human;
    const auto& rightHand = side1Left ? rink->Img2Human : rink->Img1Human;
    std::vector<std::pair<std::int64_t, std::string>> arrivals;
    for (int n = 1; n <= 8; ++n) {
      EXPECT_EQ(leftHand(n).left(), TwoSidedCardLeft(n, true)) << n;
      EXPECT_EQ(rightHand(n).left(), TwoSidedCardLeft(n, false)) << n;
      for (const auto* card : {&leftHand(n), &rightHand(n)}) {
        const auto rows = h.traceOf(card->path());
        ASSERT_FALSE(rows.empty());
        arrivals.push_back({rows.back().time, std::string(card == &leftHand(n) ? "L" : "R") + std::to_string(n)});
      }
    }
    // Sorted by arrival time; cards arriving at the same moment would fall back to their labels'
    // order.
    std::sort(arrivals.begin(), arrivals.end());
    std::string relay;
    for (const auto& a : arrivals) relay += a.second + " ";
    EXPECT_EQ(relay, "L4 R1 L8 R5 L3 R2 L7 R6 L2 R3 L6 R7 L1 R4 L5 R8 ");
  }
}

// The buttons' answers against the computer.
TEST_F(NewCardsSlides, RefusedRequestsSayWhy) {
  // With MatchModeWord::none the hand plays against the computer.
  Start(MatchModeWord::none, HandsLayoutWord::none, CombatChoiceWord::none, TurnCode::PlyrTurn);
  // At "20 : 00" both buttons refuse with the shuffle message; the label's and the pack's texts
  // differ in one word.
  rink->LblTime.setCaption("20 : 00");
  rink->LblNewCards.setEnabled(true);
  h.click("HockeyRXForm", "LblNewCards");
  EXPECT_EQ(rink->LblPeriodOver.caption(), "pas de nouvelles cartes... BRASSER le paquet pour débuter la période");
  // The period timer is running so that the message can be taken down.
  EXPECT_TRUE(rink->TimerPeriod.enabled()) << "the message goes when the message timer fires";
  rink->PicBxPUCK.setVisible(false);
  rink->imgPack.setEnabled(true);
  h.click("HockeyRXForm", "imgPack");
  EXPECT_EQ(rink->LblPeriodOver.caption(), "pas de nouvelles cartes... BRASSEZ le paquet pour débuter la période");

  // Nothing to take: the options the hand may play show below the score board.
  rink->LblTime.setCaption("12 : 00");
  // With the puck shown and no card needed, the refusal lists the options the hand may play, in a
  // frame placed from the score board (340 left, 1960 down).
  rink->PicBxPUCK.setVisible(true);
  s().PlyrNeedsCards = false;
  h.click("HockeyRXForm", "imgPack");
  EXPECT_EQ(rink->LblPeriodOver.caption(), "pas de nouvelles cartes... Utilisez une de ceux-là... ou Jeters-en une");
  EXPECT_EQ(rink->LblPeriodOver.foreColor(), forms::colors::Blue);
  EXPECT_TRUE(rink->FrameNextOps.visible());
  EXPECT_EQ(rink->FrameNextOps.left(), rink->FrameScrBoard.left() - 340);
  EXPECT_EQ(rink->FrameNextOps.top(), rink->FrameScrBoard.top() + 1960);
  EXPECT_EQ(h.sounds().back(), "PokOpsNext");

  // Once a card has been played this turn, the refusal points to another card or the team-mate,
  // and nothing is drawn.
  s().CardsThisTurn = 1;
  rink->imgPack.setEnabled(true);
  h.click("HockeyRXForm", "imgPack");
  EXPECT_EQ(rink->LblPeriodOver.caption(),
            "pas de nouvelles cartes... Servez-vous d'une Autre carte ou de l'ÉQUIPIER...");
  EXPECT_EQ(s().CardsDrawn, 50);
}

TEST_F(NewCardsSlides, AcceptedAgainstTheComputerTheCardsFly) {
  Start(MatchModeWord::none, HandsLayoutWord::none, CombatChoiceWord::none, TurnCode::PlyrTurn);
  s().HandCodes[3] = EmptySlotMark;
  s().PlyrSlotsToFill[3] = true;
  s().PlyrNeedsCards = true;
  rink->imgPack.setEnabled(true);
  h.click("HockeyRXForm", "imgPack");
  // The cards fly in, and the pack is disabled at once, so a second click cannot start another
  // refill.
  EXPECT_TRUE(rink->cards.flying());
  EXPECT_FALSE(rink->imgPack.enabled());
  EXPECT_EQ(s().CardsDrawn, 51);
}

// The computer's side needs a card; a click starts its slide only while CombatCompStep is
// GoGetEmNow, and that click clears the step.
TEST_F(NewCardsSlides, TheComputersSideTakesItsCardsOnlyWhenItsDriverAsks) {
  Form2::get().load();
  Form1::get().unload();
  Start(MatchModeWord::COMvsCOM, HandsLayoutWord::P1onLEFT, CombatChoiceWord::choiceTWO, TurnCode::CompTurn);
  Played(false, 2);
  rink->imgPack.setEnabled(true);
  rink->LblNewCards.setVisible(false);
  h.click("HockeyRXForm", "imgPack");
  // The pack click is dropped while the new-cards button is hidden.
  EXPECT_FALSE(rink->Tmr2JCrdsNV.enabled()) << "a pack click with the button hidden does nothing";
  rink->LblNewCards.setVisible(true);
  rink->LblNewCards.setEnabled(true);
  h.click("HockeyRXForm", "LblNewCards");
  EXPECT_FALSE(rink->Tmr2JCrdsNV.enabled()) << "a click is not the driver";
  session().CombatCompStep = CombatCompStepWord::GoGetEmNow;
  h.click("HockeyRXForm", "LblNewCards");
  EXPECT_EQ(session().CombatCompStep, CombatCompStepWord::none);
  EXPECT_TRUE(rink->Tmr2JCrdsNV.enabled());
  // Side 2's card 2 starts the slide at 300, the choiceTWO step.
  EXPECT_EQ(s().SlideStep, 300);
}

// PackClickGuard drops a pack click while it is set; a click that goes through sets it again and
// starts the slide timer.
TEST_F(NewCardsSlides, ASecondPackClickOfTwoPeopleIsDropped) {
  Start(MatchModeWord::HUMvsHUM, HandsLayoutWord::P1onLEFT, CombatChoiceWord::choiceONE, TurnCode::CompTurn);
  Played(false, 7);
  s().PackClickGuard = true;
  rink->imgPack.setEnabled(true);
  h.click("HockeyRXForm", "imgPack");
  EXPECT_FALSE(rink->Tmr2JCrdsNV.enabled());
  s().PackClickGuard = false;
  h.click("HockeyRXForm", "imgPack");
  EXPECT_TRUE(s().PackClickGuard);
  EXPECT_TRUE(rink->Tmr2JCrdsNV.enabled());
}

}  // namespace
