/*
 * Drives the TmrHmnsBlnk timer. Against the computer the timer only finishes a pending computer
 * discard, or else stops itself. On the two-sided board each tick first turns the waiting hand's
 * cards to their team back. Then, if the hand in turn has a playable card, it alternates between
 * BlinkGoodCards1 (flash picture, next tick in 300 ms) and BlinkGoodCards2 (team back, next tick
 * in 1200 ms), with BlinkFlip choosing the phase. ShowOnPlayable paints only the playable slots.
 */
#include "match/card_blink.h"

#include "match/turn_flow.h"
#include "services/side_screens.h"
#include "shared/globals.h"
#include "shared/home_ice.h"
#include "shared/picture_library.h"

namespace game {

void CardBlink::TmrHmnsBlnk_Timer() {
  auto& s = state;
  auto& b = board;
  if (!session().CombatMode) {
    if (s.CompDiscardTag != CompDiscardWord::none) FinishComputerBurn();
    else b.TmrHmnsBlnk.setEnabled(false);
    return;
  }
  // Only pictures that differ from the team back are set again.
  if (s.TurnSide != TurnCode::CompTurn) {
    const forms::Picture back = library::TeamBack(s.TeamBackComp);
    for (int n = 1; n <= 8; ++n)
      if (b.Img2Human(n).picture() != back) b.Img2Human(n).setPicture(back);
  }
  if (s.TurnSide != TurnCode::PlyrTurn) {
    const forms::Picture back = library::TeamBack(s.TeamBackPlyr);
    for (int n = 1; n <= 8; ++n)
      if (b.Img1Human(n).picture() != back) b.Img1Human(n).setPicture(back);
  }
  // A turn side other than the two players leaves marks null, so nothing blinks.
  const OneBased<bool, 8>* marks = s.TurnSide == TurnCode::PlyrTurn   ? &s.PlayableSide1
                                   : s.TurnSide == TurnCode::CompTurn ? &s.PlayableSide2
                                                                      : nullptr;
  bool any = false;
  if (marks)
    for (bool good : *marks) any = any || good;
  // With no playable card no phase changes, and the interval stays as it was.
  if (!any) return;  // the timer keeps running
  if (s.BlinkFlip) BlinkGoodCards2();
  else BlinkGoodCards1();
}

void CardBlink::BlinkGoodCards1() {
  board.TmrHmnsBlnk.setEnabled(false);
  ShowOnPlayable(true);
  state.BlinkFlip = true;
  board.TmrHmnsBlnk.setInterval(300);
  board.TmrHmnsBlnk.setEnabled(true);
}

void CardBlink::BlinkGoodCards2() {
  board.TmrHmnsBlnk.setEnabled(false);
  ShowOnPlayable(false);
  state.BlinkFlip = false;
  board.TmrHmnsBlnk.setInterval(1200);
  board.TmrHmnsBlnk.setEnabled(true);
}

// Each side's team back agrees with its place: 3 or 4 for the home team, 1 or 2 for the visitors, as the
// board's set-up pairs them; a hand whose back does not agree keeps its pictures.
void CardBlink::ShowOnPlayable(bool flash) {
  auto& s = state;
  const bool side1 = s.TurnSide == TurnCode::PlyrTurn;
  if (!side1 && s.TurnSide != TurnCode::CompTurn) return;
  const int back = side1 ? s.TeamBackPlyr : s.TeamBackComp;
  const bool home = SideHasHomeIce(side1 ? TurnCode::PlyrTurn : TurnCode::CompTurn);
  // Example: a home side with back 3 agrees and blinks; a home side with back 1 does not.
  const bool agrees = home ? (back == 3 || back == 4) : (back == 1 || back == 2);
  if (!agrees) return;
  const forms::Picture picture = flash ? library::PoseBW(side1 ? s.TeamBlinkPlyr : s.TeamBlinkComp)
                                       : library::TeamBack(back);
  auto& hand = side1 ? board.Img1Human : board.Img2Human;
  const auto& marks = side1 ? s.PlayableSide1 : s.PlayableSide2;
  for (int n = 1; n <= 8; ++n)
    if (marks[n]) hand(n).setPicture(picture);
}

// The computer's burned card lands on the discard pile after the delay its burn drew.
void CardBlink::FinishComputerBurn() {
  auto& b = board;
  b.PixDscrd.setVisible(false);
  Sonne("PokDscrd");
  b.ImgDscrd.setPicture(b.PicDBrastru.picture());
  b.PixDscrd.cls();
  b.PixDscrd.paintPicture(b.PicDBrastru.picture(), 0, 0, b.PicDBrastru.scaleWidth() * 0.52,
                          b.PicDBrastru.scaleHeight() * 0.52);
  state.CompDiscardTag = CompDiscardWord::none;
  b.TmrHmnsBlnk.setEnabled(false);
  turnFlow().TickClockDiscard();
}

}  // namespace game
