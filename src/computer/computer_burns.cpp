#include "computer/computer_burns.h"

#include "forms/runtime.h"
#include "match/turn_flow.h"
#include "shared/card_table.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace game {

namespace {

forms::Chance& chance() { return forms::runtime().chance(); }

bool ComVsCom() { return session().CombatMode && session().MatchMode == MatchModeWord::COMvsCOM; }

}  // namespace

// Every computer burn starts afresh: the chained pair and the pass veto it kept are forgotten.
CompBurn CompBurns::Start(bool mates) {
  auto& s = state;
  s.ChainCode = s.ChainSlot = s.AiCounter = 0;
  s.LineupWingCount = s.LineupCenterCount = 0;
  s.ChainPick = 0;
  s.CardsThisTurn = 0;
  s.CompDeciding = false;
  s.BurnSideTag = BurnSideWord::BURNcardC;
  s.ChainMarks.fill(false);
  s.PassVeto = false;
  const CombatCompStepWord step = session().CombatCompStep;
  const CompBurnContext context{
      .mates = mates,
      .unplayableStep = ComVsCom() && step == (mates ? CombatCompStepWord::ComTeamDiscardXXX
                                                     : CombatCompStepWord::Com1DisOnlyXXX)};
  const CompBurn choice = ChooseCompBurn(s, session().ComputerTeamName, context, chance());
  s.TeamBurnStyle = choice.teamStyle;
  s.CompLastDiscard = choice.lastDiscard;
  if (choice.index != 0 && !choice.lastResort) s.CompDeciding = true;
  return choice;
}

// A hand with nothing to burn (every place empty or the Period card) hands the turn back.
void CompBurns::HandBack() {
  auto& s = state;
  s.TurnSide = TurnCode::PlyrTurn;
  s.CompMayPlay = s.CompDeciding = false;
  s.CompState = CompStateWord::waiting;
  s.CardsThisTurn = 0;
  s.NextOpsStep[1] = 0;
  turnFlow().DispatchTurn();
}

// Against the user the burned card waits a moment, face down in the hand, before it lands on the pile.
void CompBurns::ShowAgainstTheUser(int index, HandSlot slot) {
  auto& s = state;
  auto& b = board;
  (slot <= 16 ? s.CompSlotsToFill[index] : s.CompSlotsToFill[8 + index]) = true;
  s.HandCodes[slot] = EmptySlotMark;
  s.CompNeedsCards = true;
  s.DiscardDone = true;
  s.NoBurnYet = false;
  s.BurnSlot = index;
  b.imgICmpCard(slot <= 16 ? index : 8 + index).setPicture(b.imgBack.picture());
  s.CompRefillDue = true;
  s.CompDiscardTag = CompDiscardWord::COMPDISCARD;
  b.TmrHmnsBlnk.setInterval(BurnShowDelay(settings().NoviceSpeed, chance()));
  b.TmrHmnsBlnk.setEnabled(true);
}

void CompBurns::CompDiscard() {
  auto& s = state;
  auto& b = board;
  // A burn already waiting for its clock tick is the turn's one burn.
  if (s.DiscardDone) return;
  if (s.TurnSide == TurnCode::PlyrTurn) {
    Start(false);
    return;
  }
  const CompBurn choice = Start(false);
  if (choice.index == 0) {
    HandBack();
    return;
  }
  const int index = choice.index;
  const HandSlot slot = 8 + index;
  s.BurnSlot = index;
  state.PickedKey = s.HandKeys[slot];
  b.PicDBrastru.setPicture(library::CardFace(CardIndexOfKey(state.PickedKey)));
  if (!session().CombatMode) {
    ShowAgainstTheUser(index, slot);
    return;
  }
  s.NoBurnYet = false;
  b.PixDscrd.setVisible(false);
  b.ImgDisYN.setPicture(b.PicDBrastru.picture());
  Sonne("PokDscrd");
  b.ImgDscrd.setPicture(b.PicDBrastru.picture());
  b.PixDscrd.cls();
  b.PixDscrd.paintPicture(b.PicDBrastru.picture(), 0, 0, b.PicDBrastru.scaleWidth() * 0.52,
                          b.PicDBrastru.scaleHeight() * 0.52);
  b.FrameDiscard.setCaption(session().ComputerTeamName);
  if (b.ImgScrZoom(1).visible() || b.ImgScrZoom(2).visible()) {
    b.ImgScrZoom(1).setVisible(false);
    b.ImgScrZoom(2).setVisible(false);
  }
  s.CompDiscardTag = CompDiscardWord::goDISCARD;
  s.BurnSavedCode = s.HandCodes[slot];
  s.HandCodes[slot] = EmptySlotMark;
  s.DiscardSide = TurnCode::CompTurn;
  turnFlow().DiscardSide2();
}

// The team-mates' burn. Their own phase is set, so that the burn's resolution counts the key picked here.
void CompBurns::CompMateDiscard() {
  auto& s = state;
  auto& b = board;
  if (s.DiscardDone || s.TurnSide == TurnCode::PlyrTurn) return;
  const CompBurn choice = Start(true);
  if (choice.index == 0) {
    HandBack();
    return;
  }
  const int index = choice.index;
  const HandSlot slot = 24 + index;
  s.CompMatesPhase = true;
  state.PickedKey = s.HandKeys[slot];
  b.PicDBrastru.setPicture(library::CardFace(CardIndexOfKey(state.PickedKey)));
  if (!session().CombatMode) {
    ShowAgainstTheUser(index, slot);
    return;
  }
  // A scoring card of the two-human mode goes to the pile as the kind it stands for.
  if (session().MatchMode == MatchModeWord::HUMvsHUM && s.ScoringCards[slot]) {
    if (const CardCode swap = s.ScoreSwapTag; swap == 11 || swap == 13 || swap == 17 || swap == 20 || swap == 27 ||
                                              swap == 40 || swap == 43) {
      const CardIndex kind = swap - CardCodeOffset;
      b.imgICmpCard(8 + index).setPicture(library::CardFace(kind));
      s.HandKeys[slot] = cardKind(kind).key;
      state.PickedKey = s.HandKeys[slot];
      b.PicDBrastru.setPicture(library::CardFace(kind));
    }
    s.ScoringCards[slot] = false;
  }
  s.HandCodes[slot] = EmptySlotMark;
  s.CompSlotsToFill[8 + index] = true;
  s.CompNeedsCards = true;
  s.DiscardDone = true;
  s.BurnSlot = index;
  s.NoBurnYet = false;
  s.MateMood = MateMoodWord::none;
  b.imgICmpCard(8 + index).setPicture(b.imgBack.picture());
  Sonne("PokDscrd");
  b.ImgDscrd.setPicture(b.PicDBrastru.picture());
  b.PixDscrd.cls();
  b.PixDscrd.paintPicture(b.PicDBrastru.picture(), 0, 0, b.PicDBrastru.scaleWidth() * 0.52,
                          b.PicDBrastru.scaleHeight() * 0.52);
  turnFlow().TickClockDiscard();
}

}  // namespace game
