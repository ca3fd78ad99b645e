/*
 * Deals each side's new cards straight into its hand with no flight or slide, then passes the turn
 * on the way the refill does. DealPlyrCards and DealCompCards walk the side's 16 places to fill
 * and draw each one through DrawInto, which ends the period through DeckEnd once the deck is
 * spent. Only when every place is filled do they clear the side's need, mark scoring cards,
 * restore the board and pass control to the rules engine or the turn flow. LblNewCards_Click and
 * imgPack_Click are the human entry points, and the two timers finish a two-sided slide or put
 * away the played card's image.
 */
#include "cards/new_cards_standin.h"

#include <string>

#include "cards/card_model.h"
#include "cards/card_table.h"
#include "computer/computer_players.h"
#include "match/turn_flow.h"
#include "rules/rules_engine.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace game {

namespace {

// True when no place is still flagged to fill, so an all-false array, as left by DeckEnd, counts
// as filled.
bool AllFilled(const OneBased<bool, 16>& toFill) {
  for (bool flag : toFill)
    if (flag) return false;
  return true;
}

}  // namespace

// The deck test comes before the deal, so no card is drawn past DeckSize. A false return means
// DeckEnd has already cleared the fill flags and ended the period, so callers must stop dealing at
// once.
bool NewCardsStandin::DrawInto(HandSlot slot) {
  if (state.CardsDrawn >= DeckSize) {
    DeckEnd();
    return false;
  }
  DealDeckCardInto(state, slot);
  return true;
}

// Used both when dealing and by the slide timer, so a card's position depends only on its number
// and which hand it belongs to.
void NewCardsStandin::PutTwoSidedCard(forms::Image& card, int n, bool leftHand) {
  card.move(TwoSidedCardLeft(n, leftHand), TwoSidedCardTop(n));
  card.setVisible(true);
}

// This runs only in HUMvsHUM. For each column i it checks the captain slot (0 or 8, plus i) and
// the mate slot (16 or 24, plus i). Example: for side 2 with i=3 it checks slots 11 and 27 and
// tags images 3 and 11.
void NewCardsStandin::MarkScoringCards(bool side1) {
  if (g().MatchMode != MatchModeWord::HUMvsHUM) return;
  auto& images = side1 ? board.imgIPyrCard : board.imgICmpCard;
  const HandSlot captain = side1 ? 0 : 8, mates = side1 ? 16 : 24;
  for (int i = 1; i <= 8; ++i) {
    for (HandSlot slot : {captain + i, mates + i}) {
      const CardCode code = state.HandCodes[slot];
      if (code == DeflectionScoresHumVsHum || code == ScoresHumVsHum)
        images(slot == captain + i ? i : i + 8).setToolTipText("score");
    }
  }
}

void NewCardsStandin::DealPlyrCards() {
  auto& G = g();
  auto& s = state;
  auto& b = board;
  // These resets happen even when nothing is dealt.
  s.ThirdCardTag.clear();
  b.LblNewCards.setVisible(false);
  s.BurnSlot = 0;
  if (!s.PlyrNeedsCards || s.CardsThisTurn != 0) return;

  // Side 1 sits on the left unless the layout is P1onRIGHT.
  const bool side1Left = s.HandsLayout != HandsLayoutWord::P1onRIGHT;
  for (int p = 1; p <= 16; ++p) {
    if (!s.PlyrSlotsToFill[p]) continue;
    // Places 1..8 map to hand slots 1..8 and places 9..16 to slots 17..24, so p=9 draws into slot
    // 17. A false return means the period has ended, so nothing after the loop runs.
    if (!DrawInto(p <= 8 ? p : p + 8)) return;
    const CardIndex kind = CardIndexOfKey(s.HandKeys[p <= 8 ? p : p + 8]);
    b.imgIPyrCard(p).setPicture(library::CardFace(kind));
    // Only captain places get a two-sided card back.
    if (p <= 8 && G.CombatMode) {
      b.Img1Human(p).setPicture(library::TeamBack(s.TeamBackPlyr));
      PutTwoSidedCard(b.Img1Human(p), p, side1Left);
    }
    s.PlyrSlotsToFill[p] = false;
  }
  b.lblRemain.setCaption(std::to_string(DeckSize - s.CardsDrawn));
  // If the period has ended or a place is still unfilled, the method stops here without handing
  // over.
  if (G.PeriodOver || !AllFilled(s.PlyrSlotsToFill)) return;
  s.PlyrNeedsCards = false;
  s.CardPlayedNow = false;
  MarkScoringCards(true);

  b.PicBxPUCK.setVisible(true);
  b.imgCrdzRnk.setVisible(false);
  if (s.TableKind == 14 || s.TableKind == 39) {
    s.GameFlags[33] = true;  // the face-off search after a goal
    b.TimerRechaud.setEnabled(true);
  }
  // Against the computer, each hand image moves onto its holder, which is hidden. On the two-sided
  // board the holders show the card back instead.
  for (int i = 1; i <= 8; ++i) {
    if (!G.CombatMode) {
      b.ImgPCards(i).setVisible(false);
      b.ImgPCards(i).setEnabled(true);
      b.imgIPyrCard(i).move(b.ImgPCards(i).left(), b.ImgPCards(i).top());
      b.imgIPyrCard(i).setVisible(true);
    } else {
      b.Img1Human(i).setEnabled(true);
      b.ImgPCards(i).setPicture(b.imgBack.picture());
      b.ImgPCards(i).setVisible(true);
      b.ImgPCards(i).setEnabled(true);
    }
  }
  b.imgPack.setEnabled(true);
  b.imgPack.setToolTipText("Restent " + b.lblRemain.caption());
  if (G.CombatMode) s.PackClickGuard = false;

  // This runs only on side 1's turn. With possession and no next-options step started, the
  // follow-up or the answer runs; with a step already started, nothing more happens. With no
  // possession, a face-off is opened for side 1.
  if (s.TurnSide != TurnCode::PlyrTurn) return;
  if (s.PossessionSide == TurnCode::PlyrTurn || s.PossessionSide == TurnCode::CompTurn) {
    if (s.NextOpsStep[1] != 0) return;
    if (s.PossessionSide == TurnCode::PlyrTurn) rules().NextOpsFollowUp();
    else rules().NextOpsAnswer();
    return;
  }
  s.NextOptions[1] = FaceOffCode;
  s.NextOpsStep[1] = FaceOffCode;
  turnFlow().OpenTurnSide1();
}

// Outside combat mode, the refill is refused while a refill is due, a card is down, it is side 1's
// turn, the computer may not play, or the computer is not waiting.
void NewCardsStandin::DealCompCards() {
  auto& G = g();
  auto& s = state;
  auto& b = board;
  if (!G.CombatMode && (s.CompRefillDue || s.CardsThisTurn != 0 || s.TurnSide == TurnCode::PlyrTurn ||
                        !s.CompMayPlay || s.CompState != CompStateWord::waiting))
    return;
  b.TimerPeriod.setEnabled(false);
  const bool side2Left = s.HandsLayout == HandsLayoutWord::P1onRIGHT;
  if (s.CompNeedsCards && (s.CompMayPlay || G.CombatMode)) {
    // The loop also stops as soon as a card is down this turn. Places 1..8 map to slots 9..16 and
    // places 9..16 to slots 25..32, so p=10 draws into slot 26.
    for (int p = 1; p <= 16 && s.CardsThisTurn == 0; ++p) {
      if (!s.CompSlotsToFill[p]) continue;
      const HandSlot slot = p <= 8 ? p + 8 : p + 16;
      if (!DrawInto(slot)) return;
      b.imgICmpCard(p).setPicture(library::CardFace(CardIndexOfKey(s.HandKeys[slot])));
      if (p <= 8 && G.CombatMode) {
        b.Img2Human(p).setPicture(library::TeamBack(s.TeamBackComp));
        PutTwoSidedCard(b.Img2Human(p), p, side2Left);
      }
      s.CompSlotsToFill[p] = false;
      b.lblRemain.setCaption(std::to_string(DeckSize - s.CardsDrawn));
    }
  }
  if (G.PeriodOver || !AllFilled(s.CompSlotsToFill)) return;
  s.CompNeedsCards = false;
  s.CompCardDown = false;
  MarkScoringCards(false);
  if (G.CombatMode) {
    if (s.TableKind == 14 || s.TableKind == 39) {
      s.GameFlags[33] = true;
      b.TimerRechaud.setEnabled(true);
    }
    const bool humans = G.MatchMode == MatchModeWord::HUMvsHUM;
    for (int i = 1; i <= 8; ++i) {
      b.ImgPCards(i).setPicture(b.imgBack.picture());
      b.ImgPCards(i).setVisible(true);
      if (humans) {
        b.Img2Human(i).setEnabled(true);
        b.ImgPCards(i).setEnabled(true);
      }
    }
    if (humans) {
      b.imgPack.setEnabled(true);
      b.imgPack.setToolTipText("Remaining " + b.lblRemain.caption());
    }
    s.PackClickGuard = false;
  }

  // Hand-over happens only on side 2's turn, with no next-options step and no card down. Without
  // possession, the computer's state becomes Cplay and step 1 starts; then side 2's turn opens on
  // the two-sided board, or the computer chooses a card.
  if (s.TurnSide != TurnCode::CompTurn || s.NextOpsStep[1] != 0 || s.CardsThisTurn != 0) return;
  if (s.PossessionSide == TurnCode::CompTurn) {
    rules().NextOpsFollowUp();
  } else if (s.PossessionSide == TurnCode::PlyrTurn) {
    rules().NextOpsAnswer();
  } else {
    s.CompState = CompStateWord::Cplay;
    s.NextOpsStep[1] = 1;
    if (G.CombatMode) turnFlow().OpenTurnSide2();
    else computer().CompChooseCard();
  }
}

// Clearing both sides' fill flags and needs keeps any later deal from drawing. PeriodOver is set
// before EndPeriodNow, so the deal methods' PeriodOver checks stop them.
void NewCardsStandin::DeckEnd() {
  auto& G = g();
  auto& s = state;
  auto& b = board;
  b.rinkForm.setEnabled(false);
  s.PlyrSlotsToFill.fill(false);
  s.CompSlotsToFill.fill(false);
  s.PlyrNeedsCards = s.CompMayPlay = s.CompNeedsCards = false;
  s.CompNextSlot = 0;
  auto& banner = b.LblPeriodOver;
  banner.setFontSize(14);
  banner.setTransparent(false);
  banner.setBackColor(G.RinkColour);
  banner.setForeColor(forms::colors::Blue);
  banner.setCaption("La PÉRIODE est Terminée");
  CentreInRink(banner);
  banner.setVisible(true);
  G.PeriodOver = true;
  turnFlow().EndPeriodNow();
}

// In COMvsCOM, a click for side 2 goes through only at the GoGetEmNow step, and that step is used
// up by resetting it to none. Side 2 is dealt only in combat mode, and no click deals while a card
// is down this turn.
void NewCardsStandin::LblNewCards_Click() {
  auto& G = g();
  auto& s = state;
  const bool side1 = s.TurnSide == TurnCode::PlyrTurn;
  const bool side2 = s.TurnSide == TurnCode::CompTurn;
  if (G.MatchMode == MatchModeWord::COMvsCOM && side2) {
    if (G.CombatCompStep != CombatCompStepWord::GoGetEmNow) return;
    G.CombatCompStep = CombatCompStepWord::none;
  }
  if (s.CardsThisTurn != 0) return;
  if (side1 && s.PlyrNeedsCards) {
    board.LblNewCards.setVisible(false);
    DealPlyrCards();
  } else if (side2 && G.CombatMode && s.CompNeedsCards) {
    board.LblNewCards.setVisible(false);
    DealCompCards();
  }
}

// The pack acts only while the new-cards label is showing.
void NewCardsStandin::imgPack_Click() {
  if (board.LblNewCards.visible()) LblNewCards_Click();
}

// The timer disables itself first, so it fires once. StartPRD puts side 1's hand on the left and
// side 2's on the right. The remainder shapes swap between -700 and 4200 to match, and the layout
// is recorded before the turn is dispatched.
void NewCardsStandin::Tmr2JCrdsNV_Timer() {
  auto& s = state;
  auto& b = board;
  b.Tmr2JCrdsNV.setEnabled(false);
  if (s.TwoSidedSlide == TwoSidedSlideWord::none) return;
  const bool side1Left = s.TwoSidedSlide == TwoSidedSlideWord::StartPRD;
  for (int n = 1; n <= 8; ++n) {
    PutTwoSidedCard(b.Img1Human(n), n, side1Left);
    PutTwoSidedCard(b.Img2Human(n), n, !side1Left);
  }
  b.ShapeRem1HUM.setLeft(side1Left ? -700 : 4200);
  b.ShapeRem2HUM.setLeft(side1Left ? 4200 : -700);
  s.TwoSidedSlide = TwoSidedSlideWord::none;
  s.HandsLayout = side1Left ? HandsLayoutWord::P1onLEFT : HandsLayoutWord::P1onRIGHT;
  turnFlow().DispatchTurn();
}

// At the first tick it hides the flying image, zeroes its position and step, and stops the timer.
void NewCardsStandin::TimerFlyGoodCrd_Timer() {
  board.ImgFlyGood.setVisible(false);
  state.FlyGoodLeft = state.FlyGoodTop = state.FlyGoodStep = 0;
  board.TimerFlyGoodCrd.setEnabled(false);
}

}  // namespace game
