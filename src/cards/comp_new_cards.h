#pragma once
// Against the computer the board shows the computer taking its new cards: one to three card backs slide
// one after another out of the pack, leftwards across the top of the board and off its edge, each with its
// sound; then the step of the turn that waited for them runs. The cards themselves are drawn later, by
// the computer's refill. Also here: the card the player has just put down shrinks into its holder.
#include <array>
#include <string>

#include "board/match_part.h"

namespace game {

// What follows the slide, by the word its caller left in NewCardsFollowTag.
enum class SlideFollowUp { nothing, TickClockDiscard, DispatchTurn, CompTurnStart };
SlideFollowUp FollowUpOf(NewCardsFollowWord followTag, bool discardDone, TurnCode turnSide);
// Against the computer, once the slide that was given (GiveCardsMark "GiveCardsNow") is over: the slide's
// marks go and the step that waited for the computer's new cards runs.
void RunSlideFollowUp(MatchState& s, TurnFlow& flow, ComputerPlayers& computer);

// One frame of the played card's shrink: its offset from the holder's corner and its size.
struct ShrinkFrame {
  int step;
  int dx, dy, width, height;
};
extern const std::array<ShrinkFrame, 6> FlyGoodFrames;

class CompNewCards : public MatchPart {
 public:
  using MatchPart::MatchPart;

  void TimerSzeCrdA_Timer();
  void TimerFlyGoodCrd_Timer();
  // Ends the slide at once, under way or not, and runs what waited for it.
  void FinishCompNewCards();

 private:
  // Moves a sliding card one step; its limit is where it leaves the board.
  void MoveCard(forms::Image& card, int step, int limit);
  void SlideCards(int step, int gap);
  void ParkOnPack(forms::Image& card);
  void EndSlide();
  void RunFollowUp();
};

}  // namespace game
