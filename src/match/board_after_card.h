#pragma once
// The board after a card: once a card is resolved and its sound chosen, the board catches up with the
// play (tooltips, zones, referee, scoreboard, puck markers), a stoppage forces the next face-off, the side
// that played holds the puck, a goal goes to its count, a face-off is staged, a side's turn ends after its
// third card, and the rink shows what comes next.
#include "board/match_part.h"

namespace game {

// The kinds that stop play, by what they stop.
bool StopsReferee(CardCode kind);   // the referee leaves the ice: 14, 19, 25, 26, 28..34, 39, 41
bool ForcesFaceOff(CardCode kind);  // the next play is a face-off: the same but 28
bool DarkensRim(CardCode kind);     // the rim light goes out: 19, 25, 26, 28, 41
bool StopsShimmer(CardCode kind);   // the ice shimmer stops: 28..34

// A scoring card scores when its rule left the turn word of the side that played it as the goal mark.
bool IsGoal(CardCode tableKind, PlayCodeWord lastPlayCode, TurnCode turnSide);

class BoardAfterCard : public MatchPart {
 public:
  using MatchPart::MatchPart;

  void UpdateBoardAfterCard();

 private:
  void StopOrStartShimmer();
  void ShowReferee();
  void ClearStoppageSigns();
  void ShowPuckMarkers();
  void GiveBackTheHand();
  void BlinkPose();
  void StageFaceOff();
  bool EndTheTurn();
  void ShowWhatComesNext();
};

}  // namespace game
