#pragma once
// The rink under the pointer: the buttons glow as the pointer reaches them, the pause columns and the pause
// panel's answers light up, the hand cards show their tips, their lights and the card cursor, a playable
// plain card shows its detailed face, and on the two-sided board against the computer the outer holder
// previews the hovered card of side 1. The bare form and the rink put the lights and the glow out again.
// What to show is decided in hover_choices.h; these handlers show it.
#include <string_view>

#include "board/match_part.h"

namespace game {

class RinkHover : public MatchPart {
 public:
  using MatchPart::MatchPart;

  // Points the MouseMove events of the rink form and of its controls at the handlers below.
  void Wire();

  void Form_MouseMove();
  // The pointer on the rink outside table hockey: the columns, the glow, the cursor and the lights go out,
  // and the team-mate button of the side in turn shows its plain face again.
  void PicBxPUCK_MouseMove();
  void imgIPyrCard_MouseMove(int slot);
  void Img1Human_MouseMove(int slot);
  void Img2Human_MouseMove(int slot);
  void ImgPCards_MouseMove();
  void ImgHum1Bck_MouseMove();
  void ImgHum2Bck_MouseMove();
  void Label1Human_MouseMove();

 private:
  // The glow of a plain control, by its name.
  void Glow(std::string_view control);
  void PauseColumns(bool white);
  // The valid-card lights go out; the card cursor's frame with them where the pointer left the hand.
  void LightsOut(bool withFrame);
  // New cards are turning over into side 1's hand: the hand answers no hover.
  bool NewCardsSettle() const;
  // The team-mate button of the side in turn shows its plain face again, while that side may still hand
  // its turn over.
  void HandOverFace(TurnCode side);
  // Side 1's outer holder shows the card back again on the two-sided board against the computer.
  void ResetHolderPreview();
  // The message pulse wakes on the banner's own colour when it waits to begin.
  void WakePulse();
  // With plain card faces: a playable hovered card shows its detailed face, otherwise the hand its plain ones.
  void ShowPlainFaces(int slot);
};

}  // namespace game
