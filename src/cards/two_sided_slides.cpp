/*
 * Runs two slide animations on the two-sided board, both driven by ticks of Tmr2JCrdsNV and by
 * marks in SlideMarkSide1/SlideMarkSide2. For a refill, SlideNewCards2P marks the hidden places to
 * fill, gives the "go" mark to the first of them in slide order, shows its team back and starts
 * the timer. Each tick, StepNewCards moves that card by SlideStep; on arrival it advances
 * SlideProgressTag and calls SlideNewCards2P again for the next card. When CardsToRefill reaches
 * 0, the timer stops and Refills draws the cards. The start relay follows StartRelay, moving one
 * "go" card and passing the mark on. After the last step it sets HandsLayout and dispatches the
 * first turn.
 */
#include "cards/two_sided_slides.h"

#include <algorithm>
#include <vector>

#include "cards/refills.h"
#include "match/turn_flow.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace game {

namespace {

// Column 4 comes first for the left hand and column 1 for the right; within a column the top row
// (1..4) comes before the bottom row (5..8).
constexpr std::array<int, 8> LeftHandOrder{4, 8, 3, 7, 2, 6, 1, 5};
constexpr std::array<int, 8> RightHandOrder{1, 5, 2, 6, 3, 7, 4, 8};

// Steps under "choiceONE" by the distance from the entry edge: a left hand's column 4 and a right hand's
// column 1 lie farthest in.
constexpr std::array<int, 4> FarthestFirstSteps{300, 250, 200, 150};
constexpr int ChoiceTwoStep = 300;
constexpr int ChoiceThreeStep = 250;
constexpr int SmallestStep = 150;
constexpr int StepBelowSmallest = 200;
constexpr int TickMs = 25;

// Places 1..4 are the top row and 5..8 the bottom, so card 5 gives column 1 and card 8 gives
// column 4.
int ColumnOf(int card) { return (card - 1) % 4 + 1; }

// Which card of the slide is moving, from its progress: the M-th (M from 2 up to `limit`), else the first.
int CardOfSlide(int progress, int limit) { return progress >= 2 && progress <= limit ? progress : 1; }

}  // namespace

// The left-hand entries read 4, 8, 3, 7, 2, 6, 1, 5 and the right-hand ones 1, 5, 2, 6, 3, 7, 4,
// 8, matching each hand's SlideOrder, with the two hands alternating.
const std::array<RelayStep, 16> StartRelay{{
    {true, 4}, {false, 1}, {true, 8}, {false, 5}, {true, 3}, {false, 2}, {true, 7}, {false, 6},
    {true, 2}, {false, 3}, {true, 6}, {false, 7}, {true, 1}, {false, 4}, {true, 5}, {false, 8},
}};

const std::array<int, 8>& SlideOrder(bool leftHand) { return leftHand ? LeftHandOrder : RightHandOrder; }

// The checks run in order, so "none" yields 0 even for a late card. For "choiceONE", left-hand
// card 8 (column 4, farness 0) gets 300 and left-hand card 5 (column 1, farness 3) gets 150.
// Right-hand card 1 gets 300.
int NewCardSlideStep(CombatChoiceWord choice, bool leftHand, int card, int ordinal) {
  if (choice == CombatChoiceWord::none) return 0;
  if (ordinal > 3 || choice == CombatChoiceWord::choiceTHREE) return ChoiceThreeStep;
  if (choice == CombatChoiceWord::choiceTWO) return ChoiceTwoStep;
  const int column = ColumnOf(card);
  const int farness = leftHand ? 4 - column : column - 1;
  return FarthestFirstSteps[static_cast<std::size_t>(farness)];
}

// With "choiceONE", goCard 4 gives 300 and goCard 1 gives 150. A goCard of 0, where no top-row
// card is moving, gives 0 and leaves the step as it was.
int StartSlideStep(CombatChoiceWord choice, int goCard) {
  switch (choice) {
    case CombatChoiceWord::choiceONE:
      return goCard >= 1 && goCard <= 4 ? FarthestFirstSteps[static_cast<std::size_t>(4 - goCard)] : 0;
    case CombatChoiceWord::choiceTWO: return ChoiceTwoStep;
    case CombatChoiceWord::choiceTHREE: return ChoiceThreeStep;
    case CombatChoiceWord::none: return 0;
  }
  // Reached only for a value outside the listed words.
  return 0;
}

// A slide of N cards counts its arrivals in its progress: none yet gives the first, M the M-th; the N-th
// arrival puts every card in.
SlideProgress ProgressAfterArrival(int cardsToRefill, int progress) {
  // With 3 cards to refill, progress 0 gives {2, false}, 2 gives {3, false} and 3 gives all in. A
  // progress of SlideAllIn counts as the first arrival.
  const int arrivals = CardOfSlide(progress, cardsToRefill);
  if (arrivals >= cardsToRefill) return {SlideAllIn, true};
  return {arrivals + 1, false};
}

bool TwoSidedSlides::Side1OnLeft() const { return state.HandsLayout == HandsLayoutWord::P1onLEFT; }

// A left hand moves rightwards and a right hand leftwards. The result is clamped onto the place,
// so the card never overshoots: with the place at 1000, left at 900 and a step of 150, the card
// lands on 1000 and true is returned.
bool TwoSidedSlides::MoveTowardsPlace(forms::Image& card, int n, bool leftHand) {
  const double place = TwoSidedCardLeft(n, leftHand);
  const double left = card.left() + (leftHand ? state.SlideStep : -state.SlideStep);
  const bool there = leftHand ? left >= place : left <= place;
  card.setLeft(there ? place : left);
  return there;
}

void TwoSidedSlides::SlideNewCards2P() {
  auto& s = state;
  auto& b = board;
  const bool side1 = s.TurnSide == TurnCode::PlyrTurn;
  auto& images = side1 ? b.Img1Human : b.Img2Human;
  auto& marks = side1 ? s.SlideMarkSide1 : s.SlideMarkSide2;
  const auto& toFill = side1 ? s.PlyrSlotsToFill : s.CompSlotsToFill;

  // The count is taken only while it is 0, at the start of a refill. It counts places that are
  // hidden and flagged to fill.
  if (s.CardsToRefill == 0)
    for (int i = 1; i <= 8; ++i)
      if (!images(i).visible() && toFill[i]) s.CardsToRefill += 1;

  // The candidates: the first hidden places, as many as the cards to slide.
  if (!s.SlideArrivalTag && s.CardsToRefill >= 1 && s.CardsToRefill <= 8) {
    int taken = 0;
    for (int i = 1; i <= 8 && taken < s.CardsToRefill; ++i) {
      // Places already shown, or already marked, are skipped. On later calls the card that has
      // just arrived is visible, so only the remaining hidden places are taken.
      if (images(i).visible() || marks[i] == SlideMarkWord::xxx) continue;
      marks[i] = SlideMarkWord::xxx;
      ++taken;
    }
  }

  // The candidates are read out and every mark is cleared. Afterwards at most one place holds
  // "go", so each call starts exactly one card moving.
  if (s.CardsToRefill != 0) {
    std::vector<int> candidates;
    for (int i = 1; i <= 8; ++i)
      if (marks[i] == SlideMarkWord::xxx) candidates.push_back(i);
    marks.fill(SlideMarkWord::none);
    // Without a hands layout no card is started, though the timer may still run.
    if (s.HandsLayout != HandsLayoutWord::none && !candidates.empty()) {
      // The hand is the left one when side 1 is in turn and on the left, or side 2 is in turn and
      // side 1 is on the right.
      const bool leftHand = side1 == Side1OnLeft();
      for (int n : SlideOrder(leftHand)) {
        if (std::find(candidates.begin(), candidates.end(), n) == candidates.end()) continue;
        marks[n] = SlideMarkWord::go;
        auto& card = images(n);
        card.setPicture(library::TeamBack(side1 ? s.TeamBackPlyr : s.TeamBackComp));
        card.setVisible(true);
        Sonne("PokPSTxxx");
        // The progress tag gives the card's ordinal within the slide; no progress yet counts as
        // the first card.
        const int ordinal = CardOfSlide(s.SlideProgressTag, 8);
        // A zero step, from "none", keeps the SlideStep already set.
        if (const int step = NewCardSlideStep(s.CombatChoiceTag, leftHand, n, ordinal)) s.SlideStep = step;
        break;
      }
    }
  }

  // An empty refill counts as fully in, which leads straight into the closing branch below.
  if (s.CardsToRefill == 0) {
    s.SlideProgressTag = SlideAllIn;
    s.SlideArrivalTag = false;
  }
  auto& timer = b.Tmr2JCrdsNV;
  // The timer is only switched on when it is not already running, so repeat calls do not restart
  // it.
  if (s.CardsToRefill != 0 && !s.SlideArrivalTag && !timer.enabled()) {
    timer.setEnabled(true);
  } else if (s.CardsToRefill == 0 && s.SlideProgressTag == SlideAllIn) {
    timer.setEnabled(false);
    s.SlideArrivalTag = false;
    s.SlideProgressTag = 0;
    if (side1) refills_.DealPlyrCards();
    else if (s.TurnSide == TurnCode::CompTurn) refills_.DealCompCards();
  }
}

void TwoSidedSlides::Tmr2JCrdsNV_Timer() {
  auto& s = state;
  // The interval is set again on every tick, which holds it at 25 ms.
  board.Tmr2JCrdsNV.setInterval(TickMs);
  // The scan goes 4, 3, 2, 1, so the last assignment wins and the lowest-numbered top-row "go"
  // card sets the step. Bottom-row cards leave goCard at 0.
  if (s.StartSlideTag != TwoSidedSlideWord::none) {
    const auto& leftMarks = s.StartSlideTag == TwoSidedSlideWord::StartPRD ? s.SlideMarkSide1 : s.SlideMarkSide2;
    int goCard = 0;
    for (int card : {4, 3, 2, 1})
      if (leftMarks[card] == SlideMarkWord::go) goCard = card;
    if (const int step = StartSlideStep(s.CombatChoiceTag, goCard)) s.SlideStep = step;
  }
  // Any step below 150, including an unset 0, becomes 200.
  if (s.SlideStep < SmallestStep) s.SlideStep = StepBelowSmallest;

  if (s.StartSlideTag != TwoSidedSlideWord::none) {
    StepStartRelay();
    return;
  }
  StepNewCards();
}

// Only the first relay entry holding "go" moves on a tick. If no entry holds "go", the tick does
// nothing.
void TwoSidedSlides::StepStartRelay() {
  auto& s = state;
  auto& b = board;
  const bool side1Left = s.StartSlideTag == TwoSidedSlideWord::StartPRD;
  for (std::size_t k = 0; k < StartRelay.size(); ++k) {
    const RelayStep& step = StartRelay[k];
    // The entry belongs to side 1 when its hand is the one side 1 starts on.
    const bool side1 = step.leftHand == side1Left;
    auto& marks = side1 ? s.SlideMarkSide1 : s.SlideMarkSide2;
    if (marks[step.card] != SlideMarkWord::go) continue;
    auto& card = (side1 ? b.Img1Human : b.Img2Human)(step.card);
    if (!MoveTowardsPlace(card, step.card, step.leftHand)) return;
    marks[step.card] = SlideMarkWord::none;
    // Passing "go" to the next entry lets the next tick move that card.
    if (k + 1 < StartRelay.size()) {
      const RelayStep& next = StartRelay[k + 1];
      (next.leftHand == side1Left ? s.SlideMarkSide1 : s.SlideMarkSide2)[next.card] = SlideMarkWord::go;
      return;
    }
    // The right hand's last card is in: the hands are laid out and the first turn opens.
    s.StartSlideTag = TwoSidedSlideWord::none;
    // The layout follows the side that slid in on the left, which SlideOrder and Side1OnLeft rely
    // on later.
    s.HandsLayout = side1Left ? HandsLayoutWord::P1onLEFT : HandsLayoutWord::P1onRIGHT;
    b.Tmr2JCrdsNV.setEnabled(false);
    turnFlow().DispatchTurn();
    return;
  }
}

void TwoSidedSlides::StepNewCards() {
  auto& s = state;
  auto& b = board;
  const bool side1 = s.TurnSide == TurnCode::PlyrTurn;
  const bool side2 = s.TurnSide == TurnCode::CompTurn;
  // Cards move only while the side in turn still needs cards.
  if ((side1 && s.PlyrNeedsCards) || (side2 && s.CompNeedsCards)) {
    auto& images = side1 ? b.Img1Human : b.Img2Human;
    auto& marks = side1 ? s.SlideMarkSide1 : s.SlideMarkSide2;
    const bool leftHand = side1 == Side1OnLeft();
    // Every "go" card that reaches its place sets the arrival tag, though SlideNewCards2P leaves
    // at most one such card.
    for (int n = 1; n <= 8; ++n) {
      if (marks[n] != SlideMarkWord::go || !MoveTowardsPlace(images(n), n, leftHand)) continue;
      marks[n] = SlideMarkWord::none;
      s.SlideArrivalTag = true;
    }
  }
  if (!s.SlideArrivalTag) return;  // the card is still moving
  // The arrival is counted before SlideNewCards2P runs. With the arrival tag cleared, that call
  // marks the next hidden places.
  const SlideProgress after = ProgressAfterArrival(s.CardsToRefill, s.SlideProgressTag);
  s.SlideProgressTag = after.progress;
  s.SlideArrivalTag = false;
  // Clearing CardsToRefill makes SlideNewCards2P close the slide.
  if (after.allIn) s.CardsToRefill = 0;
  SlideNewCards2P();
}

}  // namespace game
