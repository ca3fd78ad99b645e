#include "board/rink_hands.h"

#include "board/card_pictures.h"

namespace game {

RinkHands::RinkHands(forms::Form& form) : handsHost_(&form) {
  for (int n = 1; n <= 8; ++n) {
    ImgPCards(n).move(HolderRest[n].left, HolderRest[n].top, HolderWidth, HolderHeight);
    ImgPCards(n).setStretch(true);
    LblPyrCard(n).move(HolderRest[n].left, HolderRest[n].top, HolderWidth, HolderHeight);
    LblPyrCard(n).setVisible(false);
    // The light glows along the card's whole edge, over the card; double-clicks go through to the card.
    ImgValide(n).move(HolderRest[n].left, HolderRest[n].top, HolderWidth, HolderHeight);
    ImgValide(n).setStretch(true);
    ImgValide(n).setMouseThrough(true);
    ImgValide(n).setVisible(false);
  }
  // The cards lie above their plates and holders; they wait on the pack until dealt.
  for (int n = 1; n <= 16; ++n) {
    imgIPyrCard(n).move(3360, 0, 1020, 1815);
    imgIPyrCard(n).setVisible(false);
  }
  // The frame round the playable card under the cursor.
  ShapeValide.move(0, 0, 1980, 3510);
  ShapeValide.setShape(forms::ShapeKind::Rectangle);
  ShapeValide.setBorderWidth(3);
  ShapeValide.setVisible(false);

  FrameComCards.move(0, 0, 2000, 1000);
  FrameComCards.setVisible(false);
  for (int n = 1; n <= 16; ++n) imgICmpCard(n).move(0, 0, 1020, 1815);

  for (auto* frame : {&Frame1Human, &Frame2Human}) {
    frame->move(0, 5500, 3990, 3480);
    frame->setBorderStyle(0);
    frame->setBackColor(forms::colors::Black);
    frame->setVisible(false);
  }
  Frame2Human.move(8000, 5500);
  // The gold rim lies behind the cards and lets the mouse through to the frame; it stops at the board's
  // edge, which the right-hand frame passes by 20 twips.
  ImgHum1Rim.move(0, 0, 3970, 3480);
  ImgHum1Rim.setStretch(true);
  ImgHum1Rim.setMouseThrough(true);
  ImgHum1Rim.setVisible(false);
  for (int n = 1; n <= 8; ++n) {
    for (auto* card : {&Img1Human(n), &Img2Human(n)}) {
      card->move(TwoSidedCardLeft(n, true), TwoSidedCardTop(n), TwoSidedCardWidth, TwoSidedCardHeight);
      card->setStretch(true);
    }
  }
  for (auto* l : {&Label1Human, &Label2Human}) {
    l->move(120, 60, 3750, 375);
    l->setAlignment(forms::Alignment::Center);
    l->setVerticalCenter(true);
    l->setFont({"Arial", 12, true});
    l->setVisible(false);
  }
  // The team-mates' bubbles stand in a top corner of the hand frame, over the cards' row.
  for (auto* l : {&Label1TM, &Label2TM}) {
    l->move(60, 60, 1090, 460);
    l->setTransparent(true);
    l->setAlignment(forms::Alignment::Center);
    l->setWordWrap(true);
    l->setFont({"Arial", 7, true});
    l->setForeColor(forms::colors::White);
    l->setVisible(false);
  }
  // The hint lines stand over the foot of the lower row of cards, on a black plate of their own so that
  // the words stay readable over the pictures until the pointer moves on.
  for (auto* l : {&LabelHintsP1, &LabelHintsP2}) {
    l->move(400, 2980, 3200, 400);
    l->setBackColor(forms::colors::Black);
    l->setAlignment(forms::Alignment::Center);
    l->setFont({"Arial", 6.75, false});
    l->setForeColor(forms::colors::White);
    l->setVisible(false);
  }
  for (auto* s : {&ShapeRem1HUM, &ShapeRem2HUM}) {
    s->move(60, 2340, 3870, 60);
    s->setVisible(false);
  }
  for (auto* i : {&ImgHum1Bck, &ImgHum2Bck}) {
    i->move(0, 0, 3990, 3480);
    i->setStretch(true);
    i->setVisible(false);
  }

  FillCardList(SmPlyrCrds, CardListTag::ShortName);
  FillCardList(ChxClrCrds, CardListTag::None);
}

}  // namespace game
