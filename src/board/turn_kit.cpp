/*
 * The turn steps' shared tests and board switches. Predicates over MatchState decide whether a
 * side may play, may take new cards, or waits on the hand-over; SideMayPlay builds on HandOverDue
 * and ServesPenalty, and SideMayTakeNewCards adds the board's card timers through NewCardsComing.
 * Routines switch groups of board controls, lights, markers and the Next Options frame.
 * MovesTheMatchOn and RearmTheMatch read one list of eight RinkTimers members, so a timer added to
 * that list is both recognised and re-armed.
 */
#include "board/turn_kit.h"

#include <array>
#include <initializer_list>

#include "shared/draws.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace game {

bool AmongOptions(CardCode code, const OneBased<CardCode, 16>& options) {
  // Only places 1..10 are searched, although the list has 16 places; a code written in places
  // 11..16 never matches.
  for (int i = 1; i <= 10; ++i)
    if (options[i] == code) return true;
  return false;
}

// The options hold kinds, so the hand code is reduced by KindOf before the search, while the
// Period card passes without one.
bool IsPlayable(CardCode code, const OneBased<CardCode, 16>& options) {
  // The two-human mode holds the scoring kinds apart so that no plain comparison takes them for another
  // card; played, they are the goals they are.
  return code == PeriodCardCode || AmongOptions(KindOf(code), options);
}

bool ServesPenalty(const MatchState& s, TurnCode side) {
  const PenaltyStateWord punished =
      side == TurnCode::PlyrTurn ? PenaltyStateWord::pyrPunis : PenaltyStateWord::comPunis;
  // Only stages 1 and 2 count as serving. With the punished word set but stage 0 or 3, the side is
  // not held back.
  return s.PenaltyState == punished && s.PenaltyStage >= 1 && s.PenaltyStage <= 2;
}

bool HandOverDue(const MatchState& s, TurnCode side) {
  const HandOverWord over = side == TurnCode::PlyrTurn ? HandOverWord::Human1Over1 : HandOverWord::Human2Over2;
  // Both words must agree: the next-team switch and the hand-over word of this side (Human1Over1
  // for PlyrTurn, Human2Over2 for CompTurn).
  return s.TurnSwitchTag == TurnSwitchWord::NxtTmTrn && s.HandOverTag == over;
}

// The turn opening that follows the team-mates' card clears their call: the hand-over then still tells
// that the turn is over.
bool SideMayPlay(const MatchState& s, TurnCode side) {
  const bool needs = side == TurnCode::PlyrTurn ? s.PlyrNeedsCards : s.CompNeedsCards;
  // Owed cards block only the opening of a turn. With CardsThisTurn 0 and PlyrNeedsCards true the
  // result is false; once one card is down the owed flag no longer matters. A third card closes
  // the turn through CardsThisTurn < 3.
  return s.TurnSide == side && s.CardsThisTurn < 3 && !(s.CardsThisTurn == 0 && needs) && !s.TeamMatesCalled &&
         !HandOverDue(s, side) && !s.DiscardDone && !s.PenaltyFresh && !ServesPenalty(s, side);
}

bool HandOverWaits(const MatchState& s) {
  // A burn waits only when the discard is done and the hand-over word is one of the two DISCARD
  // words, for either human.
  const bool burnDue = s.DiscardDone && (s.HandOverTag == HandOverWord::Human1DISCARD ||
                                         s.HandOverTag == HandOverWord::Human2DISCARD);
  return HandOverDue(s, TurnCode::PlyrTurn) || HandOverDue(s, TurnCode::CompTurn) || burnDue;
}

void HoldTheTurnUnderThePanel(MatchState& s, Board& b) {
  if (!s.PausePanelOpen) return;
  for (int i = 1; i <= 8; ++i) {
    b.ImgPCards(i).setEnabled(false);
    b.imgIPyrCard(i).setEnabled(false);
    // On the two-sided board only the hand of the side in turn is disabled; the other side's hand
    // is left as it stands.
    if (session().CombatMode && s.TurnSide == TurnCode::PlyrTurn) b.Img1Human(i).setEnabled(false);
    if (session().CombatMode && s.TurnSide == TurnCode::CompTurn) b.Img2Human(i).setEnabled(false);
  }
  SetBoardControls(b, false);
  // Hidden labels are not touched, so a label shown later keeps whatever enabled state it had.
  if (b.LblEndTurn.visible()) b.LblEndTurn.setEnabled(false);
  if (b.LblNewCards.visible()) b.LblNewCards.setEnabled(false);
  // The card lights go out with their flag, or the next card played would leave them standing.
  for (int i = 1; i <= 8; ++i) b.ImgValide(i).setVisible(false);
  s.CardLightsOn = false;
}

namespace {

// Pointers to members, so the same list serves any Board through b.*t.
constexpr std::array<forms::Timer RinkTimers::*, 8> MatchTimers{
    &RinkTimers::TimerCompSlow, &RinkTimers::TimerOveride, &RinkTimers::TimerSzeCrdA, &RinkTimers::TmrHmnsBlnk,
    &RinkTimers::TymP1P2go,     &RinkTimers::TimerRechaud, &RinkTimers::TimerPTY,     &RinkTimers::TimerPTY2,
};

}  // namespace

bool MovesTheMatchOn(const Board& b, const forms::Timer& timer) {
  for (forms::Timer RinkTimers::*t : MatchTimers)
    if (&(b.*t) == &timer) return true;
  return false;
}

void RearmTheMatch(Board& b) {
  for (forms::Timer RinkTimers::*t : MatchTimers) {
    forms::Timer& timer = b.*t;
    // Giving the timer its own interval again is the re-arm. Stopped timers are skipped, so
    // resuming starts nothing that was not running.
    if (timer.enabled()) timer.setInterval(timer.interval());
  }
}

bool NewCardsComing(const Board& b) { return b.TimerFlyPCard.enabled() || b.Tmr2JCrdsNV.enabled(); }

bool SideMayTakeNewCards(const MatchState& s, const Board& b, TurnCode side) {
  const bool needs = side == TurnCode::PlyrTurn ? s.PlyrNeedsCards : s.CompNeedsCards;
  // Unlike SideMayPlay, cards owed are required here, and the team-mate call and hand-over are not
  // checked.
  return s.TurnSide == side && needs && s.CardsThisTurn == 0 && !s.DiscardDone && !s.PenaltyFresh &&
         !ServesPenalty(s, side) && !NewCardsComing(b);
}

void ShowCardLights(MatchState& s, Board& b) {
  // Reset first, so the flag ends true only if at least one light is shown.
  s.CardLightsOn = false;
  const bool plays = SideMayPlay(s, TurnCode::PlyrTurn);
  for (int n = 1; n <= 8; ++n) {
    auto& light = b.ImgValide(n);
    if (!plays || !s.GameFlags[flag::Playable(n)]) {
      light.setVisible(false);
      continue;
    }
    // Each light is laid on its hand card's corner and raised with zOrder(0) so the card does not
    // cover it.
    light.move(b.imgIPyrCard(n).left(), b.imgIPyrCard(n).top());
    light.setVisible(true);
    light.zOrder(0);
    s.CardLightsOn = true;
  }
}

void HandOutOfPlay(MatchState& s, Board& b, TurnCode side) {
  const bool side1 = side == TurnCode::PlyrTurn;
  // The playable marks are cleared in every mode and for either side, before any other branch
  // returns.
  s.GameFlags.fill(flag::PlayableFirst, flag::PlayableLast, false);
  if (!session().CombatMode) {
    // Against the computer, side 2's hand shows no lights, so clearing the marks is all it needs.
    if (!side1) return;
    for (int n = 1; n <= 8; ++n) {
      b.imgIPyrCard(n).setEnabled(false);
      b.ImgValide(n).setVisible(false);
    }
    b.ShapeValide.setVisible(false);
    s.CardLightsOn = false;
    return;
  }
  // On the two-sided board the flash stops, the side's own playable array is cleared, and each
  // card shows the side's team back.
  b.TmrHmnsBlnk.setEnabled(false);
  (side1 ? s.PlayableSide1 : s.PlayableSide2).fill(false);
  const forms::Picture back = library::TeamBack(side1 ? s.TeamBackPlyr : s.TeamBackComp);
  for (int n = 1; n <= 8; ++n) {
    auto& card = (side1 ? b.Img1Human : b.Img2Human)(n);
    card.setEnabled(false);
    card.setPicture(back);
  }
}

void BoardOn(Board& b) {
  // The same list as SetBoardControls without imgPack, and it only ever enables.
  for (forms::Control* c : std::initializer_list<forms::Control*>{&b.Rondelix, &b.ImgDscrd, &b.PixDscrd, &b.ImgScrCom,
                                                                  &b.ImgScrPlyr, &b.PixScrCom, &b.PixScrPlyr,
                                                                  &b.ImgMenuezX2(0), &b.ImgMenuezX2(1)})
    c->setEnabled(true);
}

void SetBoardControls(Board& b, bool on) {
  for (forms::Control* c : std::initializer_list<forms::Control*>{&b.Rondelix, &b.ImgDscrd, &b.PixDscrd, &b.ImgScrCom,
                                                                  &b.ImgScrPlyr, &b.PixScrCom, &b.PixScrPlyr,
                                                                  &b.ImgMenuezX2(0), &b.ImgMenuezX2(1), &b.imgPack})
    c->setEnabled(on);
}

void RimLightOff(Board& b) {
  b.TimerRnkRimPS.setEnabled(false);
  b.TimerRnkShowRim.setEnabled(false);
  b.ShapeRnkRim.setVisible(false);
}

void CoverMateHolders(Board& b) {
  b.ImgPCards(4).setPicture(b.imgBack.picture());
  b.ImgPCards(5).setPicture(b.imgBack.picture());
}

void SendLineUpOff(MatchState& s, Board& b) {
  b.TimerRechaud.setEnabled(false);
  for (auto* skater : {&b.ImgSBRghtT, &b.ImgSBRghtB, &b.ImgSBLftT, &b.ImgSBLftB, &b.ImgSBCIR, &b.ImgSBCIL})
    skater->setVisible(false);
  s.GameFlags[flag::LineUpPending] = false;
}

void ShowFaceOffAlone(MatchState& s, Board& b) {
  // The face-off skater's pose.
  constexpr int FaceOffPose = 11;
  // A fixed height of 680 with only row 1 written; the other rows' captions and pictures are left
  // as they were.
  b.FrameNextOps.setHeight(680);
  b.LblOpsNxt1(1).setCaption(s.CardNames[FaceOffCode]);
  s.OptionRowEmpty[1] = false;
  b.ImgFrameNxtOpsBack.move(0, 0, b.FrameNextOps.width(), b.FrameNextOps.height());
  b.ImgNxtOppz(1).setPicture(library::OptionIcon(FaceOffPose));
}

void MoveRestMarker(forms::Shape& marker, double left, double top, MatchState& s, Board& b) {
  constexpr double RinkHeight = 3675;  // twips of the rink picture: a puck above its middle lies on the top half
  marker.move(left, top);
  // The marker's centre is compared with half the rink. For example, top 1700 and height 200 give
  // a centre of 1800, which is below 1837.5, so the marker is on the Top half.
  const RinkHalf half = marker.top() + marker.height() / 2 < RinkHeight / 2 ? RinkHalf::Top : RinkHalf::Bottom;
  // Other markers move without any half being recorded.
  if (&marker == &b.ShpePuckLeft) s.LeftMarkerHalf = half;
  if (&marker == &b.ShpePuckRight) s.RightMarkerHalf = half;
}

int DrawNewCardsDelay() {
  static constexpr std::array<CaseGroup<int>, 4> Delays{{
      {{Val(1), Val(2), Val(3)}, 800},
      {{Val(4), Val(5), Val(6)}, 1000},
      {{Val(7), Val(8), Val(9)}, 600},
      {{Val(10), Val(11), Val(12)}, 1200},
  }};
  // A draw of 5 falls in the second group and gives 1000 ms; a draw of 8 gives 600 ms.
  return DrawCase(12, Delays);
}

std::string StandingMessage(int ownGoals, int otherGoals) {
  // A tie falls through to the last message.
  if (ownGoals < otherGoals) return "Vous PERDEZ ce match en ce moment ...";
  if (ownGoals > otherGoals) return "Vous GAGNEZ ce match en ce moment ...";
  return "Ce match est à égalité en ce moment ...";
}

}  // namespace game
