#pragma once
// Refilling hands and the end of the deck: at the opening of its turn a side takes the next cards of the
// deck into the places its played and burned cards left, captain places first, in increasing order. Side
// 1's new captain cards fly one at a time from the pack against the computer, each landing before the next
// is drawn; every other card goes straight into its place. Once the side's places are all filled the
// refill closes, draws the team-mate's callout, ages the ice and hands the turn to the side's options. A
// side that needs a card when the deck is used up ends the exercise.
#include <optional>

#include "board/match_part.h"

namespace game {

class DealFlights;

// What follows a completed refill.
enum class RefillHandOver {
  nothing,   // it is not the side's turn
  FollowUp,  // the side holds the puck: NextOpsFollowUp
  Answer,    // the side answers the other side's card: NextOpsAnswer
  FaceOff,   // nobody has played yet: the face-off opening
  // The options are already built: the side's turn opens with them, so that its playable cards carry
  // their lights or flash (left unopened, the hand would play on without them).
  Open,
};
RefillHandOver Side1HandOver(TurnCode turnSide, TurnCode possession, int nextOpsStep);
// Side 2's hand-over, once its turn and its cards say it may hand over.
RefillHandOver Side2HandOver(TurnCode possession, int nextOpsStep);

// The word that taking new cards leaves in LblPuckNow's caption: the situation of the last card.
PuckNowWord PuckNowOfSituation(SituationCode situation);

// The aged ice at a reading of the play clock: the aged-ice picture (none: unchanged) and the ice colour
// (none: unchanged).
struct AgedIce {
  std::optional<int> picture;
  std::optional<forms::Color> colour;
};
AgedIce AgedIceAt(int clockUnits);

class Refills : public MatchPart {
 public:
  Refills(const MatchContext& m, DealFlights& flights) : MatchPart(m), flights_(flights) {}

  void DealPlyrCards();
  void DealCompCards();
  void DealMateCard();
  // The cards in flight pass over the rink picture, which an image of it stands in for meanwhile.
  void CoverRinkWhileCardsFly();

 private:
  // The deck rule: true when a card may be drawn; otherwise the deck's end has run.
  bool DeckAllows();
  void DeckEnd();
  void FlyCaptainCard(int place);
  void MarkScoringCards(bool side1);
  void GoalOrWrapAroundSteps();
  void CloseSide1();
  void CloseSide2TwoSided();
  void AgeTheIce();
  void HandOverSide1();
  void HandOverSide2();

  DealFlights& flights_;
};

}  // namespace game
