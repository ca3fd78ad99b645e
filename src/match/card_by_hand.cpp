#include "match/card_by_hand.h"

#include <string>

#include "board/turn_kit.h"
#include "match/turn_flow.h"
#include "rules/rules_engine.h"
#include "services/side_screens.h"
#include "shared/card_table.h"
#include "shared/globals.h"
#include "shared/home_ice.h"
#include "shared/picture_library.h"

namespace game {

namespace {

constexpr int AgainstComputer = 0;

// The Next Options frame stands beside the double-clicked card of the hand against the computer.
double NextOptionsLeft(int index, double cardLeft) {
  if (index <= 2) return cardLeft - 40;
  if (index <= 6) return cardLeft - 260;
  return cardLeft - 700;
}

}  // namespace

void CardByHand::imgIPyrCard_DblClick(int index) { PlayByHand(AgainstComputer, index); }
void CardByHand::Img1Human_DblClick(int index) { PlayByHand(1, index); }
void CardByHand::Img2Human_DblClick(int index) { PlayByHand(2, index); }

void CardByHand::PlayByHand(int side, int index) {
  auto& s = state;
  auto& b = board;
  const HandSlot slot = side == 2 ? index + 8 : index;
  const CardCode code = s.HandCodes[slot];
  forms::ControlArray<forms::Image>& hand = side == 0 ? b.imgIPyrCard : side == 1 ? b.Img1Human : b.Img2Human;
  forms::Image& card = hand(index);

  // A hand is enabled only while its side plays; a card of a side not to play stays where it is.
  if (!SideMayPlay(s, side == 2 ? TurnCode::CompTurn : TurnCode::PlyrTurn)) return;
  if (side != AgainstComputer) {
    if (side == 2 && session().MatchMode == MatchModeWord::COMvsCOM) return;
    if ((side == 1 && session().MatchMode == MatchModeWord::HUMvsHUM) || side == 2) {
      // A scoring card is held as 114 or 139 on this board; the plain codes are refused before the lock.
      if (IsScoringKind(code)) {
        ShowRefusal(side, card);
        return;
      }
    }
    // Ignored while the discard question is open, the double-click takes no lock: held, it would leave
    // that question's "OUI" ignored.
    if (b.FrameDiscard.visible()) return;
    if (s.PackClickGuard) return;
    s.PackClickGuard = true;
  }

  b.Rondelix.setPicture(b.ImgRondx.picture());
  if (b.FrameDiscard.visible()) return;

  if (b.LblPeriodOver.visible()) b.LblPeriodOver.setVisible(false);
  if (side == 1) b.Label1Human.setVisible(false);
  if (side == 2) b.Label2Human.setVisible(false);
  for (int n = 1; n <= 8; ++n) hand(n).setEnabled(false);
  b.FrameScrBoard.setVisible(true);
  s.CardPlayedNow = false;

  if (CardCodeOfKey(s.HandKeys[slot]) == kind::PRD) OpenPeriodQuestion();
  if (b.FramePeriodend.visible()) {
    if (b.LblEndTurn.visible()) b.LblEndTurn.setEnabled(false);
    ShowStanding(side);
  }

  if (side != AgainstComputer)
    for (int i = 1; i <= 5; ++i) {
      const bool shown = !s.OptionRowEmpty[i];
      b.ImgNxtOppz(i).setVisible(shown);
      b.LblOpsNxt1(i).setVisible(shown);
    }

  const bool accepted = AmongOptions(KindOf(code), s.NextOptions);
  if (accepted) {
    if (side == 2) b.ImgScrCom.setPicture(b.imgICmpCard(index).picture());
    else b.ImgScrPlyr.setPicture(b.SmPlyrCrds.picture(s.HandKeys[slot]));
    s.CardPlayedNow = true;
  } else {
    ShowRefusal(side, card);
  }

  if (side == AgainstComputer) {
    if (b.FrameNextOps.visible()) b.FrameNextOps.setLeft(NextOptionsLeft(index, card.left()));
    for (int i = 1; i <= 5; ++i) {
      const bool shown = !s.OptionRowEmpty[i];
      b.ImgNxtOppz(i).setVisible(shown);
      b.LblOpsNxt1(i).setVisible(shown);
    }
  }

  if (!accepted) {
    for (int n = 1; n <= 8; ++n) hand(n).setEnabled(true);
    return;
  }
  if (side == 1) s.PlayableSide1.fill(false);
  if (side == 2) s.PlayableSide2.fill(false);

  s.TableKind = KindOf(code);
  const forms::Picture& face = side == 2 ? b.imgICmpCard(index).picture() : b.imgIPyrCard(index).picture();
  b.ImgScrZoom(1).setPicture(face);
  b.ImgScrZoom(2).setPicture(face);
  s.WhosCard = s.TurnSide;
  s.CardSide = s.TurnSide;

  if (side == AgainstComputer && !settings().ShrinkCardsOff) {
    auto& fly = b.ImgFlyGood;
    fly.setPicture(card.picture());
    fly.move(card.left(), card.top(), card.width(), card.height());
    s.FlyGoodLeft = static_cast<int>(b.ImgPCards(index).left());
    s.FlyGoodTop = static_cast<int>(b.ImgPCards(index).top());
    s.FlyGoodStep = 8;
    fly.setVisible(true);
    b.TimerFlyGoodCrd.setInterval(100);
    b.TimerFlyGoodCrd.setEnabled(true);
  }

  if (side == 2) {
    PutDownSide2(index);
    turnFlow().TallyCardSide2();
  } else {
    PutDownSide1(side, index);
    turnFlow().TallyCardSide1();
  }
}

void CardByHand::OpenPeriodQuestion() {
  auto& b = board;
  SetBoardControls(b, false);
  Sonne("PokFrmz");
  b.FramePeriodend.move(5200, 2980);
  b.FramePeriodend.setVisible(true);
  screens().StartButtonGlow();
}

void CardByHand::ShowStanding(int side) {
  auto& banner = board.LblPeriodOver;
  const bool side2 = side == 2;
  banner.setFontSize(10);
  banner.setTransparent(false);
  banner.setBackColor(settings().RinkColour);
  banner.setCaption(side2 ? StandingMessage(state.CompScore, state.PlyrScore) : StandingMessage(state.PlyrScore, state.CompScore));
  banner.setVisible(true);
  CentreInRink(banner);
  // Against the computer the standing shows in blue; on the two-sided board in the side's colours.
  const bool blue = side == AgainstComputer || SideHasHomeIce(side2 ? TurnCode::CompTurn : TurnCode::PlyrTurn);
  banner.setForeColor(blue ? forms::colors::Blue : forms::colors::Black);
  state.PulseBaseTag = blue ? PulseBaseWord::BLUE : PulseBaseWord::BLACK;
  state.PulseCueTag = PulseCueWord::GO;
  board.TimerMSGcolor.setEnabled(true);
  board.TimerPeriod.setEnabled(true);
}

// The card stays in the hand; the Next Options show for three seconds, unless the Period card's question
// is open.
void CardByHand::ShowRefusal(int side, const forms::Image& card) {
  auto& b = board;
  auto& frame = b.FrameNextOps;
  if (!b.FramePeriodend.visible()) {
    frame.setVisible(true);
    b.TimerPeriod.setInterval(3000);
    b.TimerPeriod.setEnabled(true);
  }
  if (side == AgainstComputer) {
    frame.setTop(card.top());
  } else if (state.HandsLayout != HandsLayoutWord::none) {
    frame.move(4540, 5490);
    frame.zOrder(0);
  }
  Sonne("PokOpsNext");
}

void CardByHand::PutDownSide1(int side, int index) {
  auto& s = state;
  auto& b = board;
  const HandSlot slot = index;
  const CardKey key = s.HandKeys[slot];

  b.PixScrPlyr.zOrder(0);
  b.PixScrPlyr.setPicture(b.ImgScrPlyr.picture());
  b.PixScrPlyr.setVisible(true);
  b.PixScrPlyr.setToolTipText(session().PlayerTeamName + " " + b.SmPlyrCrds.item(key).tag);
  s.PlyrTurnDone = false;
  b.LblEndTurn.setVisible(true);
  b.ImgEndTurn.setVisible(true);
  screens().StartButtonGlow();
  b.ImgPlayedPlyr.setPicture(library::CardFace(CardIndexOfKey(key)));
  s.GameFlags[flag::Playable(slot)] = false;
  if (side == AgainstComputer) {
    b.ImgValide(slot).setVisible(false);
    b.ImgPCards(slot).setPicture(b.imgBack.picture());
    b.ImgPCards(slot).setEnabled(true);
    b.ImgPCards(slot).setVisible(true);
  }
  s.NoPlayYet = s.NoBurnYet = false;
  if (side == AgainstComputer && b.LblPyrCard(slot).visible()) b.LblPyrCard(slot).setVisible(false);
  s.TableCodeText = s.HandCodes[slot];
  s.HandCodes[slot] = EmptySlotMark;
  ClearScoringMark(b.imgIPyrCard(slot), slot);
  s.PlyrSlotsToFill[slot] = true;
  s.PlyrNeedsCards = true;
  s.PrevCardCode = CardCodeOfKey(s.TableKey);
  s.TableKey = key;
  if (side == AgainstComputer) {
    auto& card = b.imgIPyrCard(index);
    card.setVisible(false);
    card.move(b.imgPack.left(), b.imgPack.top());
    if (b.ShapeValide.visible()) b.ShapeValide.setVisible(false);
  } else {
    auto& card = b.Img1Human(index);
    card.setLeft(b.ShapeRem1HUM.left());
    card.setVisible(false);
    b.TmrHmnsBlnk.setEnabled(false);
  }
}

void CardByHand::PutDownSide2(int index) {
  auto& s = state;
  auto& b = board;
  const HandSlot slot = index + 8;
  const CardKey key = s.HandKeys[slot];

  b.PicCompPly.setPicture(b.ImgScrCom.picture());
  b.PixScrCom.zOrder(0);
  b.PixScrCom.cls();
  b.PixScrCom.paintPicture(b.PicCompPly.picture(), 0, 0, b.PicCompPly.scaleWidth() * 0.52,
                           b.PicCompPly.scaleHeight() * 0.52);
  b.LblEndTurn.setVisible(true);
  b.ImgEndTurn.setVisible(true);
  screens().StartButtonGlow();
  b.PixScrCom.setVisible(true);
  s.GameFlags[flag::Playable(index)] = false;
  const CardIndex kind = CardIndexOfKey(key);
  b.PixScrCom.setToolTipText(session().ComputerTeamName + " " + (kind ? cardKind(kind).title : ""));
  s.NoPlayYet = s.NoBurnYet = false;
  s.TableCodeText = s.HandCodes[slot];
  s.HandCodes[slot] = EmptySlotMark;
  ClearScoringMark(b.imgICmpCard(index), slot);
  s.CompSlotsToFill[index] = true;
  s.CompNeedsCards = true;
  s.PrevCardCode = CardCodeOfKey(s.TableKey);
  s.TableKey = key;
  auto& card = b.Img2Human(index);
  card.setLeft(b.ShapeRem2HUM.left());
  card.setVisible(false);
  b.TmrHmnsBlnk.setEnabled(false);
}

// A scoring card played leaves its place unmarked: the refill's card there is no goal to disguise.
void CardByHand::ClearScoringMark(forms::Image& face, HandSlot slot) {
  if (!state.ScoringCards[slot]) return;
  state.ScoringCards[slot] = false;
  face.setToolTipText("");
}

void CardByHand::TallyCardSide1() { Tally(true); }
void CardByHand::TallyCardSide2() { Tally(false); }

void CardByHand::Tally(bool side1) {
  auto& s = state;
  auto& b = board;
  if (s.TurnSide == (side1 ? TurnCode::CompTurn : TurnCode::PlyrTurn)) return;
  if (side1 && !session().CombatMode) {
    if (s.CardsThisTurn == 1)
      for (int n = 1; n <= 8; ++n)
        if (s.HandCodes[n] != EmptySlotMark) b.imgIPyrCard(n).move(b.ImgPCards(n).left(), b.ImgPCards(n).top());
    if (state.CardLightsOn) {
      for (int n = 1; n <= 8; ++n) b.ImgValide(n).setVisible(false);
      b.ShapeValide.setVisible(false);
      state.CardLightsOn = false;
    }
  }
  if (b.ImgSBCIL.visible() || s.GameFlags[flag::LineUpPending]) {
    SendLineUpOff(s, b);
  }
  // The computer's play routines count their own cards.
  const bool counts = side1 || (session().CombatMode && session().MatchMode == MatchModeWord::HUMvsHUM);
  if (counts && s.CardPlayedNow) s.CardsThisTurn += 1;

  const bool turnIsFull = s.CardsThisTurn == 3 || IsScoringKind(s.TableKind) ||
                          (s.CardsThisTurn < 3 && IsPenaltyKind(s.TableKind));
  if (turnIsFull) {
    HideMateButton();
    QuestionsGoWithTheTurn();
    if (session().CombatMode) {
      CoverMateHolders(b);
    }
  }
  if (s.PuckSide == PuckSideWord::OutRink) rules().FollowOutRink();
  else rules().ResolvePlay();
}

void CardByHand::LblPeriodCardNo_Click() {
  auto& b = board;
  // The hand and the team-mate button come back only to a side that a person plays and that still plays:
  // side 2 is a person's only when two people share the screen, and the computer's button would do nothing.
  // A discard question still open keeps the button out of sight until its own answer.
  const bool side1 = SideMayPlay(state, TurnCode::PlyrTurn);
  const bool side2 = session().CombatMode && session().MatchMode == MatchModeWord::HUMvsHUM &&
                     SideMayPlay(state, TurnCode::CompTurn);
  const bool button = (side1 || side2) && !b.FrameDiscard.visible();
  ClosePeriodQuestion();
  Sonne("PokCancel1");
  for (int n = 1; n <= 8; ++n) {
    if (side1) b.imgIPyrCard(n).setEnabled(true);
    if (session().CombatMode && side1) b.Img1Human(n).setEnabled(true);
    if (session().CombatMode && side2) b.Img2Human(n).setEnabled(true);
  }
  SetBoardControls(b, true);
  if (button) {
    b.LblEndTurn.setVisible(true);
    b.ImgEndTurn.setVisible(true);
    screens().StartButtonGlow();
  }
  // The double-click that opened the question took the two-sided play lock; answering "NON" gives it back,
  // or that side could never double-click again.
  if (session().CombatMode) state.PackClickGuard = false;
}

}  // namespace game
