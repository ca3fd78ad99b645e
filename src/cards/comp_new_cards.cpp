/*
 * Animates the computer's card backs sliding left out of the pack on TimerSzeCrdA ticks, then runs
 * the turn step that waited for them; it also steps the played card's shrink on TimerFlyGoodCrd.
 * The slide's progress lives in MatchState. CompCardsWord holds how many cards slide and turns to
 * GAVECards when they are done. SecondCardTag, ThirdCardTag and FirstCardDoneTag chain the cards
 * so each starts when the one before passes the gap. EndSlide stops the timer at its resting
 * interval and calls RunSlideFollowUp.
 */
#include "cards/comp_new_cards.h"

#include "computer/computer_players.h"
#include "match/turn_flow.h"
#include "shared/globals.h"

namespace game {

namespace {

constexpr double PackLeft = 3360;
constexpr double PackTop = 0;
constexpr double LeavingPack = 3300;  // a card showing this far right is leaving the pack: its sound
constexpr int OffTheBoard = -1000;
constexpr int FirstOfThreeOff = -800;  // the first of three goes back to the pack a little sooner
constexpr int TickMs = 100;
constexpr int RestingMs = 400;

constexpr SlideCardsWord Gave = SlideCardsWord::GAVECards;

}  // namespace

const std::array<ShrinkFrame, 6> FlyGoodFrames{{
    {8, 100, 175, 1780, 3145},
    {7, 300, 525, 1380, 2445},
    {6, 500, 875, 980, 1745},
    {5, 700, 1225, 580, 1045},
    {4, 900, 1575, 180, 345},
    {3, 945, 1660, 90, 170},
}};

SlideFollowUp FollowUpOf(NewCardsFollowWord followTag, bool discardDone, TurnCode turnSide) {
  using F = NewCardsFollowWord;
  const bool side1Burned = discardDone && turnSide == TurnCode::PlyrTurn;
  // Example: PyrDiscard with the discard done but CompTurn in turn gives nothing, because only
  // side 1's burn ticks the clock.
  if ((followTag == F::PyrDiscard || followTag == F::MATErebut) && side1Burned) return SlideFollowUp::TickClockDiscard;
  if (followTag == F::PyrMATE) return SlideFollowUp::DispatchTurn;
  if (followTag == F::Comz1stCard) return SlideFollowUp::CompTurnStart;
  return SlideFollowUp::nothing;
}

void CompNewCards::ParkOnPack(forms::Image& card) { card.move(PackLeft, PackTop); }

void CompNewCards::MoveCard(forms::Image& card, int step, int limit) {
  // A card appears only while it is still right of its limit. It sounds on each tick it starts at
  // or beyond 3300; from the pack at 3360 with step 100, that is the first tick only.
  if (card.left() > limit) card.setVisible(true);
  if (card.visible() && card.left() >= LeavingPack) Sonne("PokPSTxxx");
  if (card.left() > limit) card.setLeft(card.left() - step);
}

void CompNewCards::TimerSzeCrdA_Timer() {
  auto& s = state;
  auto& b = board;
  b.PixDscrd.setVisible(false);
  // CompGiveTag latches the card count once per slide, so later ticks keep the word SlideCards has
  // advanced.
  if (!s.CompGiveTag) {
    const int cards = s.CompCardsToTake;
    // With no card to show, the slide ends at once and what waited for it follows.
    s.CompCardsWord = cards >= 1 && cards <= 3 ? static_cast<SlideCardsWord>(cards) : Gave;
    s.CompGiveTag = true;
  }
  const int step = s.CompCardStepTag;
  const int gap = s.CompCardGapTag;
  b.ImgComcrds.setPicture(b.imgBack.picture());
  b.ImgComcrds2.setPicture(b.imgBack.picture());
  if (s.CompCardsWord != Gave) {
    b.TimerSzeCrdA.setInterval(TickMs);
    SlideCards(step, gap);
  }
  // Tested again after SlideCards, which may have just set GAVECards, so the slide ends on the
  // tick its last card leaves.
  if (s.CompCardsWord == Gave) EndSlide();
}

// Several cards can move on one tick: a card leaves the pack on the tick on which the card before it
// reaches the gap.
void CompNewCards::SlideCards(int step, int gap) {
  auto& s = state;
  auto& first = board.ImgComcrds;
  auto& second = board.ImgComcrds2;
  if (s.CompCardsWord == SlideCardsWord::One) {
    MoveCard(first, step, OffTheBoard);
    if (first.left() <= OffTheBoard) {
      first.setVisible(false);
      ParkOnPack(first);
      s.CompCardsWord = Gave;
    }
  } else if (s.CompCardsWord == SlideCardsWord::Two) {
    MoveCard(first, step, OffTheBoard);
    // Example: with gap 2000 and step 100, the second card starts on the tick the first reaches
    // 2000.
    if (first.left() <= gap) s.SecondCardTag = true;
    if (first.left() <= OffTheBoard) first.setVisible(false);
    if (s.SecondCardTag) {
      MoveCard(second, step, OffTheBoard);
      if (second.left() <= OffTheBoard) {
        second.setVisible(false);
        // The first image waits hidden past the edge until the second is gone, then both are
        // parked together.
        ParkOnPack(first);
        ParkOnPack(second);
        s.SecondCardTag = false;
        s.CompCardsWord = Gave;
      }
    }
  } else if (s.CompCardsWord == SlideCardsWord::Three) {
    // Three cards use only two images. The first image stops sooner at -800, is parked on the
    // pack, and later slides again as the third card.
    if (!s.FirstCardDoneTag) {
      MoveCard(first, step, FirstOfThreeOff);
      if (first.left() <= gap) s.SecondCardTag = true;
      if (first.left() <= FirstOfThreeOff) {
        first.setVisible(false);
        s.FirstCardDoneTag = true;
        ParkOnPack(first);
      }
    }
    if (s.SecondCardTag) {
      MoveCard(second, step, OffTheBoard);
      if (second.left() <= gap) s.ThirdCardTag = true;
      if (second.left() <= OffTheBoard) second.setVisible(false);
    }
    if (s.ThirdCardTag) {
      // The third card is the first image restarting from the pack.
      MoveCard(first, step, OffTheBoard);
      if (first.left() <= OffTheBoard) {
        first.setVisible(false);
        ParkOnPack(first);
        ParkOnPack(second);
        s.ThirdCardTag = false;
        s.FirstCardDoneTag = false;
        s.SecondCardTag = false;
        s.CompCardsWord = Gave;
      }
    }
  }
}

void CompNewCards::EndSlide() {
  auto& s = state;
  auto& b = board;
  // Step and gap are zeroed so the next slide runs on the values its caller sets.
  s.CompCardGapTag = 0;
  s.CompCardStepTag = 0;
  b.ImgDscrd.refresh();
  b.ImgScrCom.refresh();
  b.PixDscrd.setVisible(true);
  b.TimerSzeCrdA.setEnabled(false);
  // The timer is left stopped at the resting 400 ms, not the 100 ms slide tick.
  b.TimerSzeCrdA.setInterval(RestingMs);
  RunFollowUp();
}

void CompNewCards::FinishCompNewCards() {
  auto& s = state;
  auto& b = board;
  // Both images are hidden and parked and the chain tags cleared, so a slide cut short leaves no
  // card halfway across the board.
  for (auto* card : {&b.ImgComcrds, &b.ImgComcrds2}) {
    card->setVisible(false);
    ParkOnPack(*card);
  }
  s.ThirdCardTag = false;
  s.FirstCardDoneTag = false;
  s.SecondCardTag = false;
  EndSlide();
}

void CompNewCards::RunFollowUp() { RunSlideFollowUp(state, turnFlow(), computer()); }

void RunSlideFollowUp(MatchState& s, TurnFlow& flow, ComputerPlayers& computer) {
  // In combat mode, or without GiveCardsMark, nothing is cleared and nothing follows.
  if (session().CombatMode || !s.GiveCardsMark) return;
  // The marks are cleared before the follow-up runs, so a step that asks for a new slide finds
  // them fresh.
  s.GivingCardsMark = false;
  s.CompCardsToTake = 0;
  s.CompGiveTag = false;
  switch (FollowUpOf(s.NewCardsFollowTag, s.DiscardDone, s.TurnSide)) {
    case SlideFollowUp::TickClockDiscard: flow.TickClockDiscard(); break;
    case SlideFollowUp::DispatchTurn: flow.DispatchTurn(); break;
    case SlideFollowUp::CompTurnStart: computer.CompTurnStart(); break;
    case SlideFollowUp::nothing: break;
  }
}

void CompNewCards::TimerFlyGoodCrd_Timer() {
  auto& s = state;
  auto& b = board;
  auto& fly = b.ImgFlyGood;
  // Only the frame whose step equals FlyGoodStep is applied, as an offset from the stored corner.
  for (const ShrinkFrame& frame : FlyGoodFrames) {
    if (frame.step != s.FlyGoodStep) continue;
    fly.move(s.FlyGoodLeft + frame.dx, s.FlyGoodTop + frame.dy, frame.width, frame.height);
  }
  if (s.FlyGoodStep != 0) s.FlyGoodStep -= 1;
  // The step drops after its frame is drawn, so frames 8 down to 3 show over six ticks. At 2 the
  // card hides, the stored corner and step are reset and the timer stops.
  if (s.FlyGoodStep <= 2) fly.setVisible(false);
  if (!fly.visible()) {
    s.FlyGoodLeft = s.FlyGoodTop = s.FlyGoodStep = 0;
    b.TimerFlyGoodCrd.setEnabled(false);
  }
}

}  // namespace game
