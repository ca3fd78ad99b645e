#include "computer/team_mates.h"

#include "board/mate_talk.h"
#include "board/turn_kit.h"
#include "cards/cards_dealing.h"
#include "computer/burn_choice.h"
#include "forms/runtime.h"
#include "match/turn_flow.h"
#include "services/side_screens.h"
#include "shared/card_table.h"
#include "shared/globals.h"
#include "shared/home_ice.h"
#include "shared/picture_library.h"

namespace game {

namespace {

forms::Chance& chance() { return forms::runtime().chance(); }

bool TwoSided() { return session().CombatMode; }
MatchModeWord Mode() { return session().CombatMode ? session().MatchMode : MatchModeWord::none; }
bool CaptainBurns(CombatCompStepWord w) {
  return w == CombatCompStepWord::Com1DiscardOnly || w == CombatCompStepWord::Com1DisOnlyXXX;
}

// The kinds a scoring card of the two-human mode may be burned as.
bool SwapKind(CardCode code) {
  for (CardCode k : {11, 13, 17, 20, 27, 40, 43})
    if (code == k) return true;
  return false;
}

}  // namespace

// Side 1's team-mates take the rest of the turn; on side 2's turn of the two-sided board, side 2's do.
void TeamMates::LblEndTurn_Click() {
  auto& s = state;
  if (session().ExerciseClockTag != ExerciseClockWord::none) {
    turnFlow().EndPeriodNow();
    return;
  }
  // While a penalty just called waits for its announcement, or a burn for its clock tick, the turn is not
  // the side's to hand on; with no card down the team-mates take it only from a side that plays, not from
  // one that must first take its new cards.
  if (s.PenaltyFresh || s.DiscardDone) return;
  if (!TwoSided() && s.TurnSide != TurnCode::PlyrTurn) return;
  if (s.CardsThisTurn == 0 && !SideMayPlay(s, s.TurnSide)) return;
  s.TeamMatesCalled = true;
  if (TwoSided() && s.CardsThisTurn != 0) HandOutOfPlay(s, board, s.TurnSide);
  if (TwoSided() && s.TurnSide == TurnCode::CompTurn) {
    CompMateTurn();
    return;
  }
  TidyBoard(TurnCode::PlyrTurn);
  if (s.CardsThisTurn >= 3) {
    HideMateButton();
    turnFlow().EndPlyrTurn();
    return;
  }
  LockBoard(TurnCode::PlyrTurn);
  const MateTurn turn = Choose(TurnCode::PlyrTurn);
  switch (turn.end) {
    case MateTurn::End::PeriodCard: PeriodCardSide1(turn.slot); return;
    case MateTurn::End::Bench: BenchMessage(TurnCode::PlyrTurn, turn); return;
    case MateTurn::End::PutDown: PutDownSide1(turn.slot); return;
    case MateTurn::End::NoCard: break;
  }
  if (s.CardsThisTurn == 0) {
    if (TwoSided()) HandOutOfPlay(s, board, TurnCode::PlyrTurn);
    else s.PlyrTurnDone = false;
    Say(TurnCode::PlyrTurn, IdleQuote(s, TurnCode::PlyrTurn, chance()));
    MateDiscard();
    return;
  }
  if (!TwoSided()) s.PlyrTurnDone = false;
  Say(TurnCode::PlyrTurn, PraiseQuote(s, TurnCode::PlyrTurn, chance()));
  s.MateMood = MateMoodWord::none;
  turnFlow().EndPlyrTurn();
}

MateTurn TeamMates::Choose(TurnCode side) {
  const MateTurnContext context{.side = side,
                                .mode = Mode(),
                                .step = session().CombatCompStep,
                                .teams = {session().PlayerTeamName, session().ComputerTeamName, session().HomeSide}};
  MateTurn turn = ChooseMateTurn(state, context, chance());
  state = turn.after;
  if (side == TurnCode::CompTurn) session().CombatCompStep = turn.step;
  return turn;
}

void TeamMates::TidyBoard(TurnCode side) {
  auto& s = state;
  auto& b = board;
  const bool side1 = side == TurnCode::PlyrTurn;
  CloseDiscardQuestion();
  b.FrameDiscard.setVisible(false);
  const std::string& team = side1 ? session().PlayerTeamName : session().ComputerTeamName;
  if (b.LblPeriodOver.visible() && b.LblPeriodOver.caption() == "JOUÉZ, " + team && s.NoBurnYet)
    b.LblPeriodOver.setVisible(false);
  (side1 ? b.Label1Human : b.Label2Human).setVisible(false);
  s.NoBurnYet = s.NoPlayYet = false;
  if (b.FrameNextOps.visible()) b.TimerPeriod.setEnabled(false);
  QuestionsGoWithTheTurn();
}

// The side's captain hand and the board's controls are out of play while the team-mates decide.
void TeamMates::LockBoard(TurnCode side) {
  auto& b = board;
  HideMateButton();
  if (TwoSided()) CoverMateHolders(b);
  if (side == TurnCode::PlyrTurn) {
    if (!TwoSided())
      for (int n = 1; n <= 8; ++n) b.ImgPCards(n).setEnabled(false);
    HandOutOfPlay(state, b, side);
  } else if (TwoSided()) {
    for (int n = 1; n <= 8; ++n) b.Img2Human(n).setEnabled(false);
  }
  b.FrameScrBoard.setVisible(false);
  SetBoardControls(b, false);
}

void TeamMates::Say(TurnCode side, const std::string& quote) { ShowMateBubble(board, state, side, quote); }

void TeamMates::BenchMessage(TurnCode side, const MateTurn& turn) {
  ShowBenchMessage(state, board, screens(), side, turn.bench.text);
  HandBackToCaptain(side);
}

// The captain may play or burn again; the team-mate button stays away until the side's next turn.
void TeamMates::HandBackToCaptain(TurnCode side) {
  auto& s = state;
  auto& b = board;
  const bool side1 = side == TurnCode::PlyrTurn;
  s.TeamMatesCalled = false;
  // The computer's captain keeps the turn against the user: the watchdog moves it on.
  if (!side1 && !TwoSided()) return;
  const HandSlot first = side1 ? 1 : 9;
  if (!TwoSided()) {
    for (int n = 1; n <= 8; ++n) {
      s.GameFlags[flag::Playable(n)] = IsPlayable(s.HandCodes[first + n - 1], s.NextOptions);
      b.ImgPCards(n).setEnabled(true);
      b.imgIPyrCard(n).setEnabled(true);
    }
    ShowCardLights(s, b);
  } else {
    auto& marks = side1 ? s.PlayableSide1 : s.PlayableSide2;
    bool any = false;
    for (int n = 1; n <= 8; ++n) {
      marks[n] = IsPlayable(s.HandCodes[first + n - 1], s.NextOptions);
      any = any || marks[n];
      (side1 ? b.Img1Human : b.Img2Human)(n).setEnabled(true);
    }
    if (any) b.TmrHmnsBlnk.setEnabled(true);
  }
  b.ImgDscrd.refresh();
  b.ImgScrCom.refresh();
}

void TeamMates::PutDownSide1(HandSlot slot) {
  auto& s = state;
  auto& b = board;
  const CardKey key = s.HandKeys[slot];
  const forms::Picture face = library::CardFace(CardIndexOfKey(key));
  b.ImgScrZoom(1).setPicture(face);
  b.ImgScrZoom(2).setPicture(face);
  b.ImgScrPlyr.setPicture(b.SmPlyrCrds.picture(key));
  s.PlyrSlotsToFill[slot - 8] = true;
  s.TableKind = s.TableCodeText = s.HandCodes[slot];
  s.HandCodes[slot] = EmptySlotMark;
  s.PrevCardCode = CardCodeOfKey(s.TableKey);
  s.TableKey = key;
  s.CardPlayedNow = true;

  Say(TurnCode::PlyrTurn, PlayQuote(s, TurnCode::PlyrTurn, chance()));
  if (TwoSided()) HandOutOfPlay(s, b, TurnCode::PlyrTurn);
  b.PixScrPlyr.zOrder(0);
  s.NoPlayYet = false;
  b.PixScrPlyr.setPicture(b.ImgScrPlyr.picture());
  b.PixScrPlyr.setToolTipText(session().PlayerTeamName + " " + b.SmPlyrCrds.item(key).tag);
  b.PixScrPlyr.setVisible(true);
  s.WhosCard = s.CardSide = s.TurnSide;
  b.ImgPlayedPlyr.setPicture(face);
  s.PlyrNeedsCards = true;
  b.ImgDscrd.refresh();
  b.ImgScrCom.refresh();
  turnFlow().TallyCardSide1();
}

// Either side's team-mates' Period card, shown large over the board as the exercise ends on it.
void TeamMates::ShowPeriodCardDown() {
  auto& s = state;
  auto& b = board;
  b.FrameScrBoard.setVisible(false);
  screens().SetButtonGlowInterval(80);
  for (int i : {1, 2}) {
    b.ImgScrZoom(i).setPicture(library::PeriodCard());
    b.ImgScrZoom(i).setVisible(true);
  }
  b.ImgScrZoom(2).zOrder(0);
  b.ImgScrZoom(1).setTop(-1820);
  b.ImgScrZoom(1).zOrder(0);
  s.PeriodOver = true;
  if (s.PlaySoundFile != "PokPRD.wav") {
    s.PlaySoundFile = "PokPRD.wav";
    Sonne("PokPRD");
  }
  s.MateMood = MateMoodWord::none;
}

// The Period card stays in its place: the exercise ends on it.
void TeamMates::PeriodCardSide1(HandSlot slot) {
  auto& s = state;
  auto& b = board;
  b.ImgScrPlyr.setPicture(b.SmPlyrCrds.picture(s.HandKeys[slot]));
  SetBoardControls(b, false);
  s.TableKind = PeriodCardCode;
  b.PixScrPlyr.setPicture(b.ImgScrPlyr.picture());
  ShowPeriodCardDown();
  b.ImgDscrd.refresh();
  b.ImgScrCom.refresh();
  b.PixScrPlyr.setVisible(true);
  b.PixScrPlyr.zOrder(0);
  turnFlow().EndPeriodNow();
}

// Side 2's team-mates: called by the computer's choice and follow-ups, by the watchdog, and on the
// two-sided board by the team-mate button on side 2's turn.
void TeamMates::CompMateTurn() {
  auto& s = state;
  const CombatCompStepWord entry = session().CombatCompStep;
  s.CompMatesPhase = true;
  // A burn of side 2 already waits for its clock tick (the watchdog's): it is the stall's one burn, and the
  // team-mates hand it on rather than burn or play over it.
  if (s.DiscardDone && s.BurnSideTag == BurnSideWord::BURNcardC) {
    turnFlow().TickClockDiscard();
    return;
  }
  TidyBoard(TurnCode::CompTurn);
  // Three cards close the turn in every mode: a fourth would break the turn's count.
  if (s.CardsThisTurn >= 3 && entry != CombatCompStepWord::ComTMusedCard) {
    HideMateButton();
    CloseSide2Turn();
    return;
  }
  LockBoard(TurnCode::CompTurn);
  const MateTurn turn = Choose(TurnCode::CompTurn);
  switch (turn.end) {
    case MateTurn::End::PeriodCard: PeriodCardSide2(); return;
    case MateTurn::End::Bench:
      BenchMessage(TurnCode::CompTurn, turn);
      // The computer's captain takes the decision handed back to it at once: it burns, rather than leave
      // its turn open until the watchdog's third tick.
      if (TwoSided()) return;
      break;
    case MateTurn::End::PutDown:
      if (turn.slot != 0) PutDownSide2(turn.slot);
      AfterPutDownSide2();
      return;
    case MateTurn::End::NoCard: break;
  }
  if (s.CardsThisTurn == 0) {
    NothingDownSide2();
    return;
  }
  s.MateMood = MateMoodWord::none;
  Say(TurnCode::CompTurn, PraiseQuote(s, TurnCode::CompTurn, chance()));
  CloseSide2Turn();
}

void TeamMates::PutDownSide2(HandSlot slot) {
  auto& s = state;
  auto& b = board;
  const CardKey key = s.HandKeys[slot];
  const forms::Picture face = library::CardFace(CardIndexOfKey(key));
  b.ImgScrZoom(1).setPicture(face);
  b.ImgScrZoom(2).setPicture(face);
  b.ImgScrCom.setPicture(face);
  s.CompSlotsToFill[slot - 16] = true;
  s.TableKind = s.TableCodeText = s.HandCodes[slot];
  s.HandCodes[slot] = EmptySlotMark;
  s.PrevCardCode = CardCodeOfKey(s.TableKey);
  s.TableKey = key;
  s.CardPlayedNow = true;
  // The computer's cards are counted as they go down; on the two-sided board the follow-up that put a
  // team-mates' card down has counted it already.
  if (Mode() != MatchModeWord::HUMvsHUM && session().CombatCompStep != CombatCompStepWord::ComTMusedCard)
    s.CardsThisTurn += 1;
}

void TeamMates::AfterPutDownSide2() {
  auto& s = state;
  auto& b = board;
  Say(TurnCode::CompTurn, PlayQuote(s, TurnCode::CompTurn, chance()));
  if (TwoSided()) HandOutOfPlay(s, b, TurnCode::CompTurn);
  b.PicCompPly.setPicture(b.ImgScrCom.picture());
  b.PixScrCom.zOrder(0);
  b.PixScrCom.cls();
  b.PixScrCom.paintPicture(b.PicCompPly.picture(), 0, 0, b.PicCompPly.scaleWidth() * 0.52,
                           b.PicCompPly.scaleHeight() * 0.52);
  b.PixScrCom.setVisible(true);
  s.NoPlayYet = false;
  if (Mode() == MatchModeWord::HUMvsHUM)
    b.PixScrCom.setToolTipText(session().ComputerTeamName + " " + cardKind(CardIndexOfKey(s.TableKey)).title);
  if (session().CombatCompStep == CombatCompStepWord::ComTMusedCard) session().CombatCompStep = CombatCompStepWord::none;
  s.WhosCard = s.CardSide = s.TurnSide;
  s.CompNeedsCards = true;
  s.CompLastDiscard = "na";
  if (!TwoSided()) {
    // Against the user the computer takes the new cards it is owed at its next turn.
    s.CompRefillDue = true;
    s.CardsToRefill = s.CardsThisTurn;
  }
  turnFlow().TallyCardSide2();
}

void TeamMates::PeriodCardSide2() {
  auto& s = state;
  auto& b = board;
  b.ImgScrCom.setPicture(library::PeriodCard());
  SetBoardControls(b, false);
  s.TableKind = PeriodCardCode;
  ShowPeriodCardDown();
  s.CompPeriodMark = true;
  b.PicCompPly.setPicture(b.ImgScrCom.picture());
  b.PixScrCom.zOrder(0);
  b.PixScrCom.cls();
  b.PixScrCom.paintPicture(b.PicCompPly.picture(), 0, 0, b.PicCompPly.scaleWidth() * 0.52,
                           b.PicCompPly.scaleHeight() * 0.52);
  turnFlow().EndPeriodNow();
}

// Nothing put down and no card of the turn: on the two-sided board a team that holds some usable cards
// burns one it cannot use; else the captain or the team-mates burn.
void TeamMates::NothingDownSide2() {
  auto& s = state;
  const CombatCompStepWord step = session().CombatCompStep;
  if (TwoSided()) HandOutOfPlay(s, board, TurnCode::CompTurn);
  if (TwoSided() && !CaptainBurns(step)) {
    s.MateMood = MateMoodWord::none;
    int marked = 0;
    for (HandSlot slot = 25; slot <= 32; ++slot) marked += AmongOptions(s.HandCodes[slot], s.NextOptions) ? 1 : 0;
    if (marked >= 1 && marked <= 7) s.MateMood = MateMoodWord::Garbage;
  }
  if (TwoSided() && s.MateMood == MateMoodWord::Garbage && !s.DiscardDone) GarbageBurn();
  Say(TurnCode::CompTurn, IdleQuote(s, TurnCode::CompTurn, chance()));
  if (CaptainBurns(step)) {
    burns_.CompDiscard();
  } else if (s.BurnSideTag != BurnSideWord::BURNcardC) {
    burns_.CompMateDiscard();
  } else if (s.DiscardDone) {
    s.MateMood = MateMoodWord::none;
    turnFlow().TickClockDiscard();
  } else {
    // A burn word left with no burn waiting: the turn goes on rather than wait for the watchdog.
    s.MateMood = MateMoodWord::none;
    CloseSide2Turn();
  }
}

// One of the cards the team-mates cannot use goes, drawn.
void TeamMates::GarbageBurn() {
  auto& s = state;
  auto& b = board;
  auto burnable = [&](int n) {
    const CardCode code = s.HandCodes[24 + n];
    return code != EmptySlotMark && !AmongOptions(code, s.NextOptions);
  };
  bool any = false;
  for (int n = 1; n <= 8; ++n) any = any || burnable(n);
  if (!any) return;
  int n = 0;
  do n = chance().uniform(8);
  while (!burnable(n));
  const HandSlot slot = 24 + n;
  s.CompSlotsToFill[n + 8] = true;
  s.HandCodes[slot] = EmptySlotMark;
  s.DiscardDone = true;
  s.CompNeedsCards = true;
  s.NoBurnYet = false;
  state.PickedKey = s.HandKeys[slot];
  b.PicDBrastru.setPicture(library::CardFace(CardIndexOfKey(state.PickedKey)));
  Sonne("PokDscrd");
  b.ImgDscrd.setPicture(b.PicDBrastru.picture());
  b.PixDscrd.cls();
  b.PixDscrd.paintPicture(b.PicDBrastru.picture(), 0, 0, b.PicDBrastru.scaleWidth() * 0.52,
                          b.PicDBrastru.scaleHeight() * 0.52);
  s.BurnSideTag = BurnSideWord::BURNcardC;
}

// Side 2's turn closes: with two people at the screen the hand-over waits for its timer; the computer
// hands the turn straight back.
void TeamMates::CloseSide2Turn() {
  auto& s = state;
  if (Mode() == MatchModeWord::HUMvsHUM) {
    turnFlow().EndHuman2Turn();
    return;
  }
  s.TurnSide = TurnCode::PlyrTurn;
  s.CompMayPlay = s.CompDeciding = false;
  s.CompState = CompStateWord::waiting;
  s.CardsThisTurn = 0;
  s.NextOpsStep[1] = 0;
  turnFlow().DispatchTurn();
}

// Side 1's team-mates burn, show the card on the pile and announce the other side's turn; against the
// computer, a computer owed new cards is first shown taking them.
void TeamMates::MateDiscard() {
  auto& s = state;
  auto& b = board;
  const MateBurn choice = ChooseMateBurn(
      s, {.twoSided = TwoSided(), .takeItEasy = s.MateMood == MateMoodWord::TakeItEasy}, chance());
  s.MateLastDiscard = choice.lastDiscard;
  s.BurnScan = choice.scan;
  if (choice.slot == 0) return;
  const HandSlot slot = choice.slot;
  // A scoring card of the two-human mode goes to the pile as the kind it stands for.
  if (Mode() == MatchModeWord::HUMvsHUM && s.ScoringCards[slot]) {
    if (SwapKind(s.ScoreSwapTag)) {
      const CardIndex index = s.ScoreSwapTag - CardCodeOffset;
      b.imgIPyrCard(slot - 8).setPicture(library::CardFace(index));
      s.HandKeys[slot] = cardKind(index).key;
    }
    s.ScoringCards[slot] = false;
  }
  s.HandCodes[slot] = EmptySlotMark;
  s.PlyrSlotsToFill[slot - 8] = true;
  s.CardsThisTurn = 0;
  HideMateButton();
  // The team-mates have the turn now: the captain's hand is out of play until the side's next turn.
  HandOutOfPlay(s, b, TurnCode::PlyrTurn);

  s.MateMood = MateMoodWord::none;
  s.BurnSideTag = BurnSideWord::BURNcardP;
  Sonne("PokDscrd");
  b.PicDBrastru.setPicture(library::CardFace(CardIndexOfKey(s.HandKeys[slot])));
  b.ImgDscrd.setPicture(b.PicDBrastru.picture());
  b.PixDscrd.cls();
  b.PixDscrd.paintPicture(b.PicDBrastru.picture(), 0, 0, b.PicDBrastru.scaleWidth() * 0.52,
                          b.PicDBrastru.scaleHeight() * 0.52);
  s.NoBurnYet = false;
  s.DiscardDone = true;
  s.PlyrNeedsCards = true;
  s.BurnSlot = slot;
  b.ImgDscrd.refresh();
  b.ImgScrCom.refresh();

  const bool penalty = s.PenaltyState == PenaltyStateWord::pyrPunis || s.PenaltyState == PenaltyStateWord::comPunis;
  if (!penalty) {
    if (!TwoSided()) {
      ShowRinkBanner(14, forms::colors::Black, "JOUÉZ, " + session().ComputerTeamName, PulseBaseWord::BLACK);
      if (s.CardsToRefill != 0 && s.CardsThisTurn == 0 && !s.NewCardsGate && !s.CompGiveTag) {
        s.NewCardsFollowTag = NewCardsFollowWord::MATErebut;
        s.NewCardsGate = true;
        b.TimerSzeCrdA.setInterval(DrawNewCardsDelay());
        s.CompCardsToTake = s.CardsToRefill;
        turnFlow().GiveCompNewCards();
        return;
      }
    } else {
      ShowSideBanner(b.Label2Human, 12, "JOUÉZ, " + session().ComputerTeamName);
    }
  }
  if (s.TurnSide == TurnCode::PlyrTurn) turnFlow().TickClockDiscard();
}

}  // namespace game
