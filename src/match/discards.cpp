/*
 * Runs the burn of a hand card from the first mouse press to the answer. Each hand's MouseDown
 * handler becomes Press with a side number, and a right press goes through RightPress. RightPress
 * either opens the question through OpenQuestion or, once a card has been played this turn,
 * refuses through RefuseBurn. OpenQuestion saves the card in BurnSlot, DiscardSide, PickedKey and
 * BurnSavedCode, and the "OUI" and "NON" answers later read those fields, so a question must be
 * open before either answer runs. "OUI" marks the slot for a new card, moves the picture to the
 * pile and resets the turn's counters, then hands the turn on; "NON" closes the question and gives
 * the board back.
 */
#include "match/discards.h"

#include <algorithm>
#include <array>
#include <string>

#include "board/turn_kit.h"
#include "match/turn_flow.h"
#include "services/side_screens.h"
#include "shared/card_table.h"
#include "shared/draws.h"
#include "shared/globals.h"
#include "shared/home_ice.h"
#include "shared/picture_library.h"

namespace game {

namespace {

// Only the single hand against the computer gets its own timings, such as QuickDelay for the blink
// and 300 while a line-up is pending.
constexpr int AgainstComputer = 0;

// The glow schemes of the answers while the mouse is over them, each with chance 1/3.
constexpr std::array<const char*, 3> DiscardSchemes{"SilverA", "SilverUpA", "SilverDwnUpA"};

// The kinds a scoring card of the two-human mode may be burned as.
constexpr std::array<CardCode, 7> SwapKinds{11, 13, 17, 20, 27, 40, 43};

// Shown by RefuseBurn whenever CardsThisTurn is not zero at the right press.
constexpr const char* AlreadyPlayed = "vous avez déjà joué, donc, ne pouvez pas jeters de cartes...";

// Guards every write indexed by BurnSlot; a slot outside 1..8, such as 0, skips the card moves and
// refill marks while the answer's other steps still run.
bool InHand(int slot) { return slot >= 1 && slot <= 8; }

// Beside the hand's last places the question would run past the board's edge, its answers out of reach:
// it moves back onto the board, whole.
void KeepOnBoard(forms::Frame& question) {
  // Only the right and bottom edges are clamped: with a scaleWidth of 9000, a width of 2000 and a
  // left of 7500, min(7500, 7000) moves the question to 7000, and a left already under 7000 stays
  // as it is.
  const forms::Container& board = *question.container();
  question.move(std::min(question.left(), board.scaleWidth() - question.width()),
                std::min(question.top(), board.scaleHeight() - question.height()));
}

}  // namespace

// The three hands map to sides 0, 1 and 2, which pick the control array and refill flags in Press.
void Discards::imgIPyrCard_MouseDown(int index, int button) { Press(AgainstComputer, index, button); }
void Discards::Img1Human_MouseDown(int index, int button) { Press(1, index, button); }
void Discards::Img2Human_MouseDown(int index, int button) {
  // In COMvsCOM a press on side 2's hand does nothing at all.
  if (session().MatchMode == MatchModeWord::COMvsCOM) return;
  Press(2, index, button);
}

// Every press hides stale banners and zooms first. A right press stops here when RightPress
// returns false, while a left press skips RightPress and still runs the steps after it.
void Discards::Press(int side, int index, int button) {
  auto& s = state;
  auto& b = board;
  forms::ControlArray<forms::Image>& hand = side == 0 ? b.imgIPyrCard : side == 1 ? b.Img1Human : b.Img2Human;
  // Sides 0 and 1 share PlyrSlotsToFill; only side 2 reads CompSlotsToFill.
  const OneBased<bool, 16>& toFill = side == 2 ? s.CompSlotsToFill : s.PlyrSlotsToFill;

  // While new cards are still settling, a press is ignored completely.
  if (b.TimerShrnkNewCrds.enabled() && s.NewCardsSettling) return;
  forms::Label& banner = side == 0 ? b.LblPeriodOver : side == 1 ? b.Label1Human : b.Label2Human;
  const std::string& team = side == 2 ? session().ComputerTeamName : session().PlayerTeamName;
  // The invitation is hidden only while its caption is still this side's "JOUÉZ" line and no burn
  // has happened yet, so another message stays.
  if (s.NoBurnYet && banner.visible() && banner.caption() == "JOUÉZ, " + team) banner.setVisible(false);
  if (!s.GameFlags[flag::LineUpPending]) b.TimerRechaud.setEnabled(false);
  if (b.ImgScrZoom(1).visible() || b.ImgScrZoom(2).visible()) {
    b.ImgScrZoom(1).setVisible(false);
    b.ImgScrZoom(2).setVisible(false);
  }
  // A refused right press returns before the score board and hand are touched.
  if (button == forms::RightButton && !RightPress(side, index)) return;

  b.FrameScrBoard.setVisible(true);
  if (side == AgainstComputer && s.GameFlags[flag::LineUpPending]) b.TimerRechaud.setInterval(300);
  // Slots waiting for a new card, such as one just burned, stay hidden.
  for (int n = 1; n <= 8; ++n)
    if (toFill[n]) hand(n).setVisible(false);
  // Side 1's outer holder on the two-sided board against the computer shows the card back again.
  if (side == 1 && session().MatchMode == MatchModeWord::COMvsCOM &&
      s.HolderPreviewTag != HolderPreviewWord::cardBack) {
    // A frame left below 500 puts the outer holder at 1, otherwise at 8; the tag keeps this from
    // repeating on later presses.
    b.ImgPCards(b.Frame1Human.left() < 500 ? 1 : 8).setPicture(b.imgBack.picture());
    s.HolderPreviewTag = HolderPreviewWord::cardBack;
  }
  // With the question open, the end-turn button and board controls go away so that only its
  // answers act.
  if (b.FrameDiscard.visible()) {
    b.LblEndTurn.setVisible(false);
    b.ImgEndTurn.setVisible(false);
    SetBoardControls(b, false);
  }
}

// Returns true after a refusal as well, so Press goes on with the board steps.
bool Discards::RightPress(int side, int index) {
  auto& s = state;
  auto& b = board;
  // A card of a side not to play is not in question.
  if (!SideMayPlay(s, side == 2 ? TurnCode::CompTurn : TurnCode::PlyrTurn)) return false;
  // The Period card's question asks about its card: burned under it, the card would leave that question
  // open about a card no longer in the hand.
  if (b.FramePeriodend.visible() && CardCodeOfKey(s.HandKeys[side == 2 ? index + 8 : index]) == kind::PRD) return false;
  b.ImgPrdCrdyn(2).setPicture(library::Button(0));
  b.ImgPrdCrdyn(3).setPicture(library::Button(0));
  // Resets both answer pictures and draws the glow scheme the answers use while hovered.
  s.DiscardScheme = DrawOneOf(DiscardSchemes);
  if (s.CardsThisTurn == 0) OpenQuestion(side, index);
  Sonne("PokFrmz");
  // While the question is open the card in question blinks.
  if (!s.GameFlags[flag::LineUpPending]) {
    // The two-sided hands blink at 200 and the single hand at its QuickDelay.
    b.TimerRechaud.setInterval(side == AgainstComputer ? s.QuickDelay : 200);
    b.TimerRechaud.setEnabled(true);
  } else if (side != AgainstComputer) {
    b.TimerRechaud.setInterval(300);
  }
  // Runs after the sound and blink start, so a refused card still blinks under the message.
  if (s.CardsThisTurn != 0) RefuseBurn(side);
  return true;
}

// Sets BurnSlot to the 1..8 index and DiscardSide to the turn code; the answers add 8 themselves
// for side 2.
void Discards::OpenQuestion(int side, int index) {
  auto& s = state;
  auto& b = board;
  auto& frame = b.FrameDiscard;
  const HandSlot slot = side == 2 ? index + 8 : index;
  const CardKey key = s.HandKeys[slot];
  if (side == AgainstComputer) {
    // Every card not waiting for a refill is shown again, and the holder under the chosen card
    // shows the card back.
    for (int n = 1; n <= 8; ++n) {
      if (s.PlyrSlotsToFill[n]) continue;
      b.imgIPyrCard(n).setVisible(true);
      if (settings().PlainCardFronts && !b.LblPyrCard(n).visible()) b.LblPyrCard(n).setVisible(true);
    }
    b.ImgPCards(index).setPicture(b.imgBack.picture());
    b.ImgPCards(index).setVisible(true);
    frame.setFontSize(8);
    frame.setCaption("  DÉBARRAS  ");
    b.LblDiscard.setCaption(" êtes-vous absolument certain ?");
    // All four parts of the question carry the card's tag as their tooltip.
    const std::string name = b.SmPlyrCrds.item(key).tag;
    for (forms::Control* c : {static_cast<forms::Control*>(&frame), static_cast<forms::Control*>(&b.LblDiscardNo),
                              static_cast<forms::Control*>(&b.LblDiscardYs), static_cast<forms::Control*>(&b.LblDiscard)})
      c->setToolTipText(name);
    // Placed at an offset from the card; KeepOnBoard then pulls it back inside the board.
    frame.move(b.imgIPyrCard(index).left() + 120, b.imgIPyrCard(index).top() + 400);
  } else {
    forms::ControlArray<forms::Image>& hand = side == 1 ? b.Img1Human : b.Img2Human;
    const OneBased<bool, 16>& toFill = side == 1 ? s.PlyrSlotsToFill : s.CompSlotsToFill;
    for (int n = 1; n <= 8; ++n)
      if (!toFill[n]) hand(n).setVisible(true);
    frame.setFontSize(8);
    frame.setCaption(side == 1 ? session().PlayerTeamName : session().ComputerTeamName);
    b.LblDiscard.setCaption(" DÉBARRAS êtes-vous certain ?");
    // The question stands over the middle holder on the side of the hand it asks about.
    const bool leftHolder = (s.HandsLayout == HandsLayoutWord::P1onLEFT) == (side == 1);
    // Under layout none the question keeps its last position, still clamped.
    if (s.HandsLayout != HandsLayoutWord::none) {
      frame.move(leftHolder ? 4160 : 6140, 6420);
      b.ImgPCards(leftHolder ? 4 : 5).setPicture(b.ImgHum1Bck.picture());
    }
  }
  KeepOnBoard(frame);
  s.BurnSlot = index;
  s.DiscardSide = side == 2 ? TurnCode::CompTurn : TurnCode::PlyrTurn;
  state.PickedKey = key;
  // Keeps the slot's code as it was before the burn; both answers reset it to 0.
  s.BurnSavedCode = s.HandCodes[slot];
  if (side == AgainstComputer && settings().PlainCardFronts) b.LblPyrCard(index).setVisible(false);
  // Side 2 copies its shown picture, while the other sides draw the face from the key.
  b.ImgDisYN.setPicture(side == 2 ? b.imgICmpCard(index).picture() : library::CardFace(CardIndexOfKey(key)));
  frame.setVisible(true);
  // zOrder(0) raises the question above the cards.
  frame.zOrder(0);
  screens().StartButtonGlow();
  b.LblEndTurn.setVisible(false);
  b.ImgEndTurn.setVisible(false);
  SetBoardControls(b, false);
}

// A card was played this turn: no burn, and a message says why.
void Discards::RefuseBurn(int side) {
  auto& s = state;
  auto& banner = board.LblPeriodOver;
  banner.setFontSize(10);
  banner.setTransparent(false);
  banner.setBackColor(settings().RinkColour);
  banner.setCaption(AlreadyPlayed);
  CentreInRink(banner);
  // Side 0 is always blue; the two-sided sides are blue only with home ice, and the pulse base is
  // set to match so the colour timer keeps it.
  const bool blue = side == AgainstComputer || SideHasHomeIce(side == 2 ? TurnCode::CompTurn : TurnCode::PlyrTurn);
  banner.setForeColor(blue ? forms::colors::Blue : forms::colors::Black);
  banner.setVisible(true);
  s.PulseBaseTag = blue ? PulseBaseWord::BLUE : PulseBaseWord::BLACK;
  s.PulseCueTag = PulseCueWord::GO;
  board.TimerMSGcolor.setEnabled(true);
  board.TimerPeriod.setEnabled(true);
}

// A ScoreSwapTag not found in SwapKinds leaves kind at 0: the key stays as it is, and only the
// tooltip and the scoring flag are cleared. A listed tag replaces both HandKeys and PickedKey, so
// the clock tick sees the new card.
void Discards::SwapScoringCard(forms::Image& face, HandSlot slot) {
  auto& s = state;
  CardCode kind = 0;
  for (CardCode k : SwapKinds)
    if (s.ScoreSwapTag == k) kind = k;
  if (kind != 0) {
    const CardKind& swapped = cardKind(kind - CardCodeOffset);
    board.ImgDisYN.setPicture(library::CardFace(swapped.index));
    s.HandKeys[slot] = swapped.key;
    state.PickedKey = swapped.key;
  }
  face.setToolTipText("");
  s.ScoringCards[slot] = false;
}

void Discards::ToThePile() {
  auto& b = board;
  b.PicDBrastru.setPicture(b.ImgDisYN.picture());
  b.ImgDscrd.setPicture(b.ImgDisYN.picture());
  b.FrameDiscard.setVisible(false);
  screens().StopButtonGlow();
  b.PixDscrd.cls();
  // The pile thumbnail is painted at 52% of the picture's scale size: 1000 by 1400 becomes 520 by
  // 728.
  b.PixDscrd.paintPicture(b.PicDBrastru.picture(), 0, 0, b.PicDBrastru.scaleWidth() * 0.52,
                          b.PicDBrastru.scaleHeight() * 0.52);
  // Once a burn is done, Press no longer hides the invitation banner.
  state.NoBurnYet = false;
}

void Discards::LblDiscardYs_Click() {
  auto& s = state;
  auto& b = board;
  // The question knows whose card it asks about: two teams may bear the same name.
  if (session().CombatMode && s.DiscardSide == TurnCode::CompTurn) {
    // The answer for side 2 goes to turnFlow().DiscardSide2, and none of the steps below run.
    turnFlow().DiscardSide2();
    return;
  }
  const bool humans = session().MatchMode == MatchModeWord::HUMvsHUM;
  // In HUMvsHUM a second "OUI" is dropped while the guard is still held.
  if (humans && s.PackClickGuard) return;
  // Hidden before the lock is taken: the Next Options give back the lock their refused card took.
  QuestionsGoWithTheTurn();
  if (humans) s.PackClickGuard = true;
  for (auto* banner : {&b.Label1Human, &b.Label2Human, &b.LblPeriodOver})
    if (banner->visible()) banner->setVisible(false);
  if (!s.GameFlags[flag::LineUpPending]) b.TimerRechaud.setEnabled(false);

  const int slot = s.BurnSlot;
  if (session().CombatMode) {
    // Only a HUMvsHUM scoring card is swapped before it goes to the pile.
    if (session().MatchMode == MatchModeWord::HUMvsHUM && InHand(slot) && s.ScoringCards[slot])
      SwapScoringCard(b.imgIPyrCard(slot), slot);
    b.FrameDiscard.setCaption("");
    for (int holder : {4, 5}) {
      b.ImgPCards(holder).setPicture(b.imgBack.picture());
      b.ImgPCards(holder).setVisible(true);
    }
    // Side 1's burned card is parked at its remainder shape, face down and hidden.
    if (InHand(slot)) {
      auto& card = b.Img1Human(slot);
      card.setLeft(b.ShapeRem1HUM.left());
      card.setPicture(library::TeamBack(s.TeamBackPlyr));
      card.setVisible(false);
    }
  } else {
    // In single-hand play every card is disabled and its validation mark hidden. The burned card
    // is emptied and parked on the pack, ready for the refill.
    for (int n = 1; n <= 8; ++n) {
      b.imgIPyrCard(n).setEnabled(false);
      b.imgIPyrCard(n).setVisible(true);
      b.ImgValide(n).setVisible(false);
    }
    if (InHand(slot)) {
      auto& card = b.imgIPyrCard(slot);
      card.setVisible(false);
      card.setPicture(nullptr);
      card.move(b.imgPack.left(), b.imgPack.top());
    }
  }

  Sonne("PokDscrd");
  b.LblEndTurn.setVisible(false);
  b.ImgEndTurn.setVisible(false);
  // The steps from here mark the slot for a new card, put the picture on the pile and reset the
  // turn, in that order.
  if (InHand(slot)) s.PlyrSlotsToFill[slot] = true;
  ToThePile();

  // No card stays playable after a burn.
  s.GameFlags.fill(flag::PlayableFirst, flag::PlayableLast, false);
  if (InHand(slot)) s.HandCodes[slot] = EmptySlotMark;
  s.DiscardDone = true;
  s.BurnSavedCode = 0;
  s.CardsThisTurn = 0;
  s.PlyrNeedsCards = true;
  s.BurnSideTag = BurnSideWord::BURNcardP;

  if (session().CombatMode) {
    b.TmrHmnsBlnk.setEnabled(false);
    s.PlayableSide1.fill(false);
    for (int n = 1; n <= 8; ++n) {
      b.Img1Human(n).setEnabled(false);
      b.Img1Human(n).setPicture(library::TeamBack(s.TeamBackPlyr));
    }
  } else {
    // The computer's invitation is not shown while either side is serving a penalty.
    const bool serving = s.PenaltyState == PenaltyStateWord::pyrPunis || s.PenaltyState == PenaltyStateWord::comPunis;
    if (!serving)
      ShowRinkBanner(14, forms::colors::Black, "JOUÉZ, " + session().ComputerTeamName, PulseBaseWord::BLACK);
    // The computer owed new cards takes them first; its new-card sequence ends with the discard's tick.
    if (s.CardsToRefill != 0 && s.CardsThisTurn == 0 && !s.NewCardsGate && !s.CompGiveTag) {
      s.NewCardsFollowTag = NewCardsFollowWord::PyrDiscard;
      s.NewCardsGate = true;
      // The return leaves the clock tick to the end of the new-card sequence.
      b.TimerSzeCrdA.setInterval(DrawNewCardsDelay());
      s.CompCardsToTake = s.CardsToRefill;
      turnFlow().GiveCompNewCards();
      return;
    }
  }

  // Hands on only when it is side 1's turn and a card was picked.
  if (!s.DiscardDone || s.TurnSide != TurnCode::PlyrTurn || state.PickedKey == NoCardKey) return;
  if (session().CombatMode) {
    // Two-sided play arms the hand-over timer; single-hand play ticks the clock at once.
    s.HandOverTag = HandOverWord::Human1DISCARD;
    b.TymP1P2go.setEnabled(true);
  } else {
    turnFlow().TickClockDiscard();
  }
}

// Side 2's version: its arrays are read at slot + 8 and its refill flags in CompSlotsToFill.
void Discards::DiscardSide2() {
  auto& s = state;
  auto& b = board;
  const bool humans = session().MatchMode == MatchModeWord::HUMvsHUM;
  const int slot = s.BurnSlot;
  QuestionsGoWithTheTurn();
  if (!s.GameFlags[flag::LineUpPending]) b.TimerRechaud.setEnabled(false);
  for (auto* banner : {&b.LblPeriodOver, &b.Label1Human, &b.Label2Human})
    if (banner->visible()) banner->setVisible(false);
  // In COMvsCOM the click guard is released here.
  if (session().MatchMode == MatchModeWord::COMvsCOM) s.PackClickGuard = false;
  if (humans && InHand(slot) && s.ScoringCards[slot + 8])
    SwapScoringCard(b.imgICmpCard(slot), slot + 8);
  b.FrameDiscard.setCaption("");
  for (int holder : {4, 5}) {
    b.ImgPCards(holder).setVisible(true);
    if (session().CombatMode) b.ImgPCards(holder).setPicture(b.imgBack.picture());
  }
  Sonne("PokDscrd");
  b.LblEndTurn.setVisible(false);
  b.ImgEndTurn.setVisible(false);
  // Outside HUMvsHUM, only a computer discard tagged goDISCARD reaches the pile. Otherwise nothing
  // is marked for refill, but the turn counters below still reset.
  if (humans || (session().CombatMode && s.CompDiscardTag == CompDiscardWord::goDISCARD)) {
    if (InHand(slot)) s.CompSlotsToFill[slot] = true;
    ToThePile();
    s.CompDiscardTag = CompDiscardWord::none;
  }
  s.GameFlags.fill(flag::PlayableFirst, flag::PlayableLast, false);
  // HandCodes is emptied only in HUMvsHUM.
  if (humans && InHand(slot)) s.HandCodes[slot + 8] = EmptySlotMark;
  if (session().CombatMode && InHand(slot)) {
    auto& card = b.Img2Human(slot);
    card.setLeft(b.ShapeRem2HUM.left());
    card.setPicture(library::TeamBack(s.TeamBackComp));
    card.setVisible(false);
  }
  s.DiscardDone = true;
  s.BurnSavedCode = 0;
  s.CardsThisTurn = 0;
  s.CompNeedsCards = true;
  s.BurnSideTag = BurnSideWord::BURNcardC;
  // Single-hand play stops here; the rest covers two-sided play only.
  if (!session().CombatMode) return;
  b.TmrHmnsBlnk.setEnabled(false);
  s.PlayableSide2.fill(false);
  for (int n = 1; n <= 8; ++n) {
    b.Img2Human(n).setEnabled(false);
    b.Img2Human(n).setPicture(library::TeamBack(s.TeamBackComp));
  }
  // Hands on only when it is side 2's turn and a card was picked.
  if (s.DiscardDone && s.TurnSide == TurnCode::CompTurn && state.PickedKey != NoCardKey) {
    s.HandOverTag = HandOverWord::Human2DISCARD;
    b.TymP1P2go.setEnabled(true);
  }
}

// In two-sided play holders 4 and 5 come back. In single-hand play all eight cards are shown and
// the holders stretched again.
void Discards::LblDiscardNo_Click() {
  auto& s = state;
  auto& b = board;
  Sonne("PokCancel1");
  if (session().CombatMode) {
    b.FrameDiscard.setCaption("");
    b.ImgPCards(4).setVisible(true);
    b.ImgPCards(5).setVisible(true);
  }
  CloseDiscardQuestion();
  if (!session().CombatMode)
    for (int n = 1; n <= 8; ++n) {
      b.imgIPyrCard(n).setVisible(true);
      b.ImgPCards(n).setStretch(true);
    }
  SetBoardControls(b, true);
  // The end-turn button comes back only while team mates have not been called.
  if (!s.TeamMatesCalled) {
    b.LblEndTurn.setVisible(true);
    b.ImgEndTurn.setVisible(true);
    screens().StartButtonGlow();
  }
}

}  // namespace game
