#pragma once
// The pause panel's two answers: "RÉSUMER" gives the rink back as the pause left it and starts the
// exercise clock again; " MATCH CANCEL" ends the exercise without a result, closes the rink and leads to
// the menu after a short count-down on the backdrop.
#include "board/match_part.h"

namespace game {

// The way the light circles the face-off circle of a face-off card waiting on the table, by the side that
// played it and the ends the sides defend; none for a card of neither side.
CircleWayWord FaceOffLightWay(TurnCode cardSide, SideLayoutWord layout);

class PauseAnswers : public MatchPart {
 public:
  using MatchPart::MatchPart;

  void LblRsumez_Click();
  void LblRsumez2_Click();

 private:
  void RestoreFaceOffLight();
  void RedrawHandFaces();
  void GiveTheBoardBack();
};

}  // namespace game
