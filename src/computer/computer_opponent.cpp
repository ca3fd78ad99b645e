#include "computer/computer_opponent.h"

#include "board/turn_kit.h"
#include "cards/cards_dealing.h"
#include "computer/card_choice.h"
#include "computer/comp_pacing.h"
#include "forms/runtime.h"
#include "match/turn_flow.h"
#include "rules/rules_engine.h"
#include "shared/card_table.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace game {

namespace {

forms::Chance& chance() { return forms::runtime().chance(); }

bool ComVsCom() { return session().MatchMode == MatchModeWord::COMvsCOM; }

std::string TurnBanner() { return "JOUÉZ, " + session().ComputerTeamName; }


}  // namespace

bool ComputerOpponent::MatesHoldABurn() const {
  for (HandSlot slot = 25; slot <= 32; ++slot)
    if (state.HandCodes[slot] != EmptySlotMark && state.HandCodes[slot] != PeriodCardCode) return true;
  return false;
}

bool ComputerOpponent::OwnBanner() const { return board.LblPeriodOver.caption() == TurnBanner(); }

FollowUpContext ComputerOpponent::FollowContext() const {
  const std::string& team = session().ComputerTeamName;
  return {session().CombatMode, ComVsCom(), {TeamOfName(team), team == session().HomeTeamName},
          session().CombatCompStep};
}

void ComputerOpponent::CompTurnStart() {
  auto& s = state;
  auto& b = board;
  // Whether the computer holds a pass is looked at afresh by each choice.
  s.PassHeldMark = false;
  b.TimerRechaud.setInterval(DrawRechaudInterval(chance()));
  if (!session().CombatMode && s.TurnSide == TurnCode::CompTurn && s.CompState == CompStateWord::waiting &&
      s.CardsThisTurn == 0 && !s.CompDeciding) {
    if (s.CompRefillDue) {
      s.CompNeedsCards = true;
      s.CompRefillDue = false;
    }
    s.CompMayPlay = true;
  }
  s.SpotPattern = s.ShowInterval = DrawShowValue(chance());
  if (session().CombatMode || !s.CompMayPlay || s.TurnSide != TurnCode::CompTurn ||
      s.CompState != CompStateWord::waiting)
    return;
  b.LblPeriodOver.setForeColor(forms::colors::Black);
  b.LblPeriodOver.setCaption(TurnBanner());
  // A pause starts afresh: one stopped from outside (the exercise's set-up or end, the watchdog) leaves no
  // count behind.
  s.PauseLength = s.PauseTicks = 0;
  b.TimerCompSlow.setInterval(FirstPauseInterval(settings().NoviceSpeed, s.CardsThisTurn));
  b.TimerCompSlow.setEnabled(true);
}

void ComputerOpponent::TimerCompSlow_Timer() {
  auto& s = state;
  auto& b = board;
  if (b.ImgScrZoom(1).visible() || b.ImgScrZoom(2).visible()) {
    b.ImgScrZoom(1).setVisible(false);
    b.ImgScrZoom(2).setVisible(false);
  }
  if (s.PauseLength == 0) {
    b.TimerCompSlow.setInterval(LaterPauseInterval);
    s.PauseTicks = 0;
    s.PauseLength = PauseLengthOfDraw(chance().uniform(9));
    b.LblPeriodOver.setVisible(false);
  }
  if (const int forced = ForcedPauseLength(s)) s.PauseLength = forced;
  // A tick while the banner shows another message is not counted, nor one while the computer's new cards
  // still slide out of the pack: the slide's end carries the turn on, and a card put down before it would
  // see the turn handed on under its play.
  if (!OwnBanner() || s.PauseLength == 0 || b.TimerSzeCrdA.enabled()) return;
  s.PauseTicks += 1;
  if (s.PauseTicks >= s.PauseLength) CompThinkOver();
}

void ComputerOpponent::CompThinkOver() {
  auto& s = state;
  auto& b = board;
  b.TimerCompSlow.setEnabled(false);
  if (!OwnBanner()) return;
  s.PauseTicks = s.PauseLength = 0;
  if (s.TurnSide == TurnCode::CompTurn) {
    b.TimerSmPicBk1.setEnabled(false);
    b.TimerSmPicBk2.setEnabled(false);
  }
  b.TimerPeriod.setEnabled(false);
  if (!b.LblPeriodOver.caption().empty()) b.LblPeriodOver.setVisible(false);
  HideNextOptions();
  if (s.CompState == CompStateWord::waiting && s.TurnSide == TurnCode::CompTurn && s.CompMayPlay && !s.CompDeciding)
    CompDecide();
}

// The decision of the current card: the computer takes its new cards first when it owes itself some, else
// builds its options (whose refinements hand over to CompFollowUp), or goes straight to its choice when
// only a face-off can follow. CompDeciding is set only once a decision is under way, so that a call
// finding the turn not open leaves the next one free.
void ComputerOpponent::CompDecide() {
  auto& s = state;
  auto& b = board;
  if (s.CompDeciding || s.TurnSide == TurnCode::PlyrTurn) return;
  if (s.CompState != CompStateWord::waiting || !s.CompMayPlay) return;
  if (s.TableKind == kind::WA) {
    b.ImgJoueur.setVisible(false);
    b.ImgJoueur.setVisible(true);
    Sonne("PokWA");
  }
  const bool faceOffOnly = s.NextOpsStep[1] == 0 && (s.NextFaceOff == "NewFO" || IsScoringKind(s.TableKind) ||
                                                     IsPenaltyKind(s.TableKind));
  // Punished on its own turn, the computer gets no options to choose from: its choice serves the penalty.
  const bool punished = s.PenaltyState == PenaltyStateWord::comPunis;
  if (faceOffOnly || punished) {
    if (faceOffOnly) s.NextOptions.fill(FaceOffCode);
    s.CompDeciding = true;
    if (s.CompNeedsCards && s.CardsThisTurn == 0 && !punished) {
      cards().DealCompCards();
      return;
    }
    s.NextOpsStep[1] = 1;
    s.CompState = CompStateWord::Cplay;
    CompChooseCard();
    return;
  }
  if (state.PeriodOver || s.TurnSide != TurnCode::CompTurn) return;
  if (s.CardsThisTurn == 0 && s.CompNeedsCards) {
    s.CompDeciding = true;
    cards().DealCompCards();
    return;
  }
  if (s.NextOpsStep[1] != 0) return;
  s.CompDeciding = true;
  if (s.PossessionSide == TurnCode::CompTurn) {
    rules().NextOpsFollowUp();
  } else if (s.PossessionSide == TurnCode::PlyrTurn) {
    rules().NextOpsAnswer();
  } else {
    // Nobody holds the puck yet: the face-off.
    s.NextOpsStep[1] = 1;
    s.CompState = CompStateWord::Cplay;
    CompChooseCard();
  }
}

void ComputerOpponent::CompChooseCard() {
  auto& s = state;
  if (!session().CombatMode && s.CompState != CompStateWord::Cplay) {
    // Called on its turn outside its play, the computer chooses all the same rather than leave the turn
    // waiting for the watchdog.
    if (s.TurnSide != TurnCode::CompTurn) return;
    s.CompState = CompStateWord::Cplay;
  }
  if (board.TimerPeriod.enabled()) board.TimerPeriod.setEnabled(false);
  CardChoice choice = ChooseCard(s, chance(), {session().CombatMode, ComVsCom()});
  state = std::move(choice.after);
  if (choice.end != CardChoice::End::Nothing) s.StageCount = 0;
  switch (choice.end) {
    case CardChoice::End::Nothing: break;
    case CardChoice::End::ServePenalty: ServeOwnPenalty(); break;
    case CardChoice::End::ChainedPair: CompPlayCard(); break;
    case CardChoice::End::PutDown:
      PutDown(choice.slot);
      FinishCard();
      if (!ComVsCom()) HandToRules();
      break;
    case CardChoice::End::CaptainBurn: burns_.CompDiscard(); break;
    case CardChoice::End::MatesBurn:
      // Team-mates holding nothing to burn leave the burn to their captain.
      if (MatesHoldABurn()) burns_.CompMateDiscard();
      else burns_.CompDiscard();
      break;
    case CardChoice::End::HandBack: HandBack(); break;
    case CardChoice::End::MateTurnBurn:
      session().CombatCompStep = CombatCompStepWord::ComTeamDiscardXXX;
      mates_.CompMateTurn();
      break;
    case CardChoice::End::MatesFollowUp:
      session().CombatCompStep = CombatCompStepWord::ComDontPlay;
      CompMateFollowUp();
      break;
  }
}

void ComputerOpponent::CompPlayCard() {
  auto& s = state;
  int found = 0;
  for (int n = 1; n <= 8; ++n)
    if (s.ChainMarks[n]) found = n;
  if (found != 0) {
    s.ChainSlot = 8 + found;
    s.ChainCode = s.HandCodes[s.ChainSlot];
    CompChainCheck();
    return;
  }
  if (s.ChainPick != 0 || s.ChoiceCall != ChoiceCallWord::TwoPlus) {
    const HandSlot slot = s.ChainPick != 0 ? 8 + s.ChainPick : 0;
    if (slot != 0) PutDown(slot);
    s.ChainMarks.fill(false);
    s.ChainSlot = s.AiCounter = s.ChainPick = 0;
    s.ChoiceCall = ChoiceCallWord::none;
    if (slot == 0) return;
    FinishCard();
    if (!ComVsCom()) HandToRules();
    return;
  }
  // No chain candidate has its follow-up in hand: the second pass picks a plain card.
  s.NextOpsStep[1] = 2;
  CompChooseCard();
}

void ComputerOpponent::CompChainCheck() {
  auto& s = state;
  const ChainMatch match = ChainCheck(s);
  if (match.pick != 0) {
    s.CompNextSlot = match.nextSlot;
    s.ChainPick = match.pick;
  }
  s.ChainMarks[s.ChainSlot - 8] = false;
  s.ChainCode = 0;
  CompPlayCard();
}

void ComputerOpponent::CompFollowUp() {
  FollowUpChoice choice = FollowUp(state, chance(), FollowContext());
  state = std::move(choice.after);
  session().CombatCompStep = choice.step;
  using End = FollowUpChoice::End;
  switch (choice.end) {
    case End::MatesFollowUp: CompMateFollowUp(); break;
    case End::HandBack: HandBack(); break;
    case End::KeptFollowUp:
    case End::PutDown:
      PutDown(choice.slot);
      FinishCard();
      if (ComVsCom()) break;
      if (choice.end == End::KeptFollowUp) state.CompNextSlot = 0;
      HandToRules();
      break;
    case End::PeriodCard: PlayPeriodCard(); break;
    case End::ChooseCard: CompChooseCard(); break;
    case End::MateTurn: mates_.CompMateTurn(); break;
  }
}

void ComputerOpponent::CompMateFollowUp() {
  FollowUpChoice choice = MateFollowUp(state, chance(), FollowContext());
  state = std::move(choice.after);
  session().CombatCompStep = choice.step;
  using End = FollowUpChoice::End;
  switch (choice.end) {
    case End::HandBack: HandBack(); break;
    case End::KeptFollowUp:
    case End::PutDown:
      PutDown(choice.slot);
      if (ComVsCom()) {
        MateCardOnTwoSidedBoard();
        break;
      }
      state.CardsToRefill = state.CardsThisTurn;
      FinishCard();
      HandToRules();
      break;
    case End::PeriodCard: PlayPeriodCard(); break;
    case End::ChooseCard: CompChooseCard(); break;
    case End::MatesFollowUp:
    case End::MateTurn: mates_.CompMateTurn(); break;
  }
}

void ComputerOpponent::PutDown(HandSlot slot) {
  auto& s = state;
  auto& b = board;
  const CardCode code = s.HandCodes[slot];
  const bool captain = slot <= 16;
  b.ImgScrCom.setPicture(library::CardFace(CardIndexOfKey(s.HandKeys[slot])));
  b.PixScrCom.setVisible(true);
  s.CompSlotsToFill[captain ? slot - 8 : slot - 16] = true;
  s.TableKind = s.TableCodeText = code;
  s.HandCodes[slot] = EmptySlotMark;
  s.PrevCardCode = CardCodeOfKey(s.TableKey);
  s.TableKey = s.HandKeys[slot];
  s.CardsThisTurn += 1;
  s.CompCardDown = true;
  s.NoPlayYet = s.NoBurnYet = false;
  b.PixScrCom.setToolTipText(session().ComputerTeamName + " " + b.SmPlyrCrds.item(s.HandKeys[slot]).tag);
  if (captain) b.imgICmpCard(slot - 8).setPicture(b.imgBack.picture());
}

void ComputerOpponent::FinishCard() {
  auto& s = state;
  auto& b = board;
  b.PicCompPly.setPicture(b.ImgScrCom.picture());
  s.CompNeedsCards = true;
  s.CompLastDiscard = "na";
  s.CompCardDown = false;
  b.PixScrCom.zOrder(0);
  b.PixScrCom.cls();
  b.PixScrCom.paintPicture(b.PicCompPly.picture(), 0, 0, b.PicCompPly.scaleWidth() * 0.52,
                           b.PicCompPly.scaleHeight() * 0.52);
  s.WhosCard = s.CardSide = s.TurnSide;
  if (!session().CombatMode) {
    s.CompRefillDue = true;
    s.CardsToRefill = s.CardsThisTurn;
    return;
  }
  if (!ComVsCom()) return;
  b.PixScrCom.setVisible(true);
  for (int k = 1; k <= 8; ++k) {
    auto& card = b.Img2Human(k);
    if (s.HandCodes[8 + k] != EmptySlotMark || card.left() == b.ShapeRem2HUM.left()) continue;
    card.setLeft(b.ShapeRem2HUM.left());
    card.setVisible(false);
  }
  b.TmrHmnsBlnk.setEnabled(false);
  turnFlow().TallyCardSide2();
}

// The rules engine takes the card: a loose puck out of the rink is followed first.
void ComputerOpponent::HandToRules() {
  if (state.PuckSide == PuckSideWord::OutRink) rules().FollowOutRink();
  else rules().ResolvePlay();
}

void ComputerOpponent::HandBack() {
  auto& s = state;
  s.TurnSide = TurnCode::PlyrTurn;
  s.CompMayPlay = s.CompDeciding = false;
  s.CompState = CompStateWord::waiting;
  s.NextOpsStep[1] = 0;
  s.CardsThisTurn = 0;
  turnFlow().DispatchTurn();
}

// Side 2 finds itself punished on its own turn: the penalty's display comes back, and the turn hub then
// serves the turn (the stage moves on, and after the pause the turn passes), so that the penalty runs to
// its end.
void ComputerOpponent::ServeOwnPenalty() {
  auto& s = state;
  rules().ServePenalty();
  s.CompDeciding = false;
  s.CompState = CompStateWord::waiting;
  turnFlow().DispatchTurn();
}

void ComputerOpponent::PlayPeriodCard() {
  auto& s = state;
  auto& b = board;
  const forms::Picture period = library::PeriodCard();
  b.ImgScrZoom(1).setPicture(period);
  b.ImgScrZoom(2).setPicture(period);
  b.ImgScrCom.setPicture(period);
  b.PixScrCom.setVisible(true);
  b.ImgScrCom.zOrder(0);
  b.ImgScrZoom(1).setTop(-1820);
  b.ImgScrZoom(1).zOrder(0);
  b.ImgScrZoom(1).setVisible(true);
  b.ImgScrZoom(2).setVisible(true);
  s.CompPeriodMark = true;
  turnFlow().EndPeriodNow();
}

// On the two-sided board a team-mates' card ends side 2's turn: its hand turns face down and the team-mates'
// step hands the card to the turn steps.
void ComputerOpponent::MateCardOnTwoSidedBoard() {
  auto& s = state;
  auto& b = board;
  b.LblEndTurn.setToolTipText("your TEAM-MATES");
  b.TmrHmnsBlnk.setEnabled(false);
  const bool side1 = s.TurnSide == TurnCode::PlyrTurn;
  for (int n = 1; n <= 8; ++n) {
    auto& card = side1 ? b.Img1Human(n) : b.Img2Human(n);
    card.setEnabled(false);
    (side1 ? s.PlayableSide1 : s.PlayableSide2)[n] = false;
    card.setPicture(library::TeamBack(side1 ? s.TeamBackPlyr : s.TeamBackComp));
  }
  s.CompNeedsCards = true;
  s.CompCardDown = false;
  session().CombatCompStep = CombatCompStepWord::ComTMusedCard;
  mates_.CompMateTurn();
}

}  // namespace game
