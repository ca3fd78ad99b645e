#pragma once
// The hands: side 1's card images and their holders, the playable-card lights, the hidden images of the
// computer's and the team-mates' cards, the two hand frames of the two-sided board, and the card picture
// lists the hands draw from.
#include "forms/forms.h"

namespace game {

struct RinkHands {
  explicit RinkHands(forms::Form& form);

 private:
  forms::Form* handsHost_;

 public:
  // Card holders around the board; deal flights land on them.
  forms::ControlArray<forms::Image> ImgPCards{handsHost_, "ImgPCards", 1, 8};
  // Colour plates under side 1's cards with plain card faces.
  forms::ControlArray<forms::Label> LblPyrCard{handsHost_, "LblPyrCard", 1, 8};
  // Side 1's captain hand (1..8, hand places 1..8) and its team-mates' hidden cards (9..16, places 17..24).
  forms::ControlArray<forms::Image> imgIPyrCard{handsHost_, "imgIPyrCard", 1, 16};
  // Playable-card lights beside side 1's cards.
  forms::ControlArray<forms::Image> ImgValide{handsHost_, "ImgValide", 1, 8};
  forms::Shape ShapeValide{handsHost_, "ShapeValide"};

  // Side 2 against the computer: captain hand (1..8, places 9..16), team-mates (9..16, places 25..32).
  forms::Frame FrameComCards{handsHost_, "FrameComCards"};
  forms::ControlArray<forms::Image> imgICmpCard{&FrameComCards, "imgICmpCard", 1, 16};

  // The two-sided board's hands.
  forms::Frame Frame1Human{handsHost_, "Frame1Human"};  // Tag: PackClickGuard
  forms::Image ImgHum1Rim{&Frame1Human, "ImgHum1Rim"};  // the player's own hand against the computer
  forms::ControlArray<forms::Image> Img1Human{&Frame1Human, "Img1Human", 1, 8};
  forms::Label Label1Human{&Frame1Human, "Label1Human"};  // Tag: PulseLabelTag
  forms::Label Label1TM{&Frame1Human, "Label1TM"};
  forms::Label LabelHintsP1{&Frame1Human, "LabelHintsP1"};  // the hint line of side 1
  forms::Shape ShapeRem1HUM{&Frame1Human, "ShapeRem1HUM"};
  forms::Image ImgHum1Bck{&Frame1Human, "ImgHum1Bck"};  // Tag: side 1's callout on the two-sided board
  forms::Frame Frame2Human{handsHost_, "Frame2Human"};
  forms::ControlArray<forms::Image> Img2Human{&Frame2Human, "Img2Human", 1, 8};
  forms::Label Label2Human{&Frame2Human, "Label2Human"};
  forms::Label Label2TM{&Frame2Human, "Label2TM"};
  forms::Label LabelHintsP2{&Frame2Human, "LabelHintsP2"};  // the hint line of side 2
  forms::Shape ShapeRem2HUM{&Frame2Human, "ShapeRem2HUM"};
  forms::Image ImgHum2Bck{&Frame2Human, "ImgHum2Bck"};

  // Card pictures by kind: small pictures (short French names as tags) and plain coloured faces.
  forms::ImageList SmPlyrCrds{handsHost_, "SmPlyrCrds"};
  forms::ImageList ChxClrCrds{handsHost_, "ChxClrCrds"};
};

// Where the holders rest (Left, Top), 1980 x 3495 each.
struct HolderPlace {
  double left;
  double top;
};
inline constexpr HolderPlace HolderRest[9] = {{0, 0},       {20, 1950},   {20, 5490},    {2010, 5490}, {4000, 5490},
                                              {6000, 5490}, {8000, 5490}, {10000, 5490}, {10000, 1950}};
inline constexpr double HolderWidth = 1980;
inline constexpr double HolderHeight = 3495;

// The two-sided hands: two rows of four cards in each hand frame, cards 1..4 on top and column c holding
// cards c and c + 4. A left hand stands a little to the left inside its frame, a right hand to the right.
inline constexpr double TwoSidedCardWidth = 780;
inline constexpr double TwoSidedCardHeight = 1388;
inline constexpr double LeftHandColumns[4] = {360, 1200, 2040, 2880};
inline constexpr double RightHandColumns[4] = {480, 1320, 2160, 3000};
constexpr double TwoSidedCardLeft(int card, bool leftHand) {
  const int column = (card - 1) % 4;
  return leftHand ? LeftHandColumns[column] : RightHandColumns[column];
}
constexpr double TwoSidedCardTop(int card) { return card <= 4 ? 480 : 1920; }

}  // namespace game
