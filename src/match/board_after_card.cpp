/*
 * Brings the board up to date once a card has been resolved; UpdateBoardAfterCard is the only
 * public entry and runs the private steps in a fixed order over the shared match state and board
 * controls. The table card's kind picks the tooltips, shimmer, referee and rim light, and the
 * stored zones shift one step. The face-off cue and next options are set before the stoppage signs
 * are cleared and the puck markers drawn. A goal ends the update in the goal routine. Otherwise a
 * face-off is staged, the turn may pass, and the rink starts what follows: the puck's move, the
 * face-off trail or the computer's turn.
 */
#include "match/board_after_card.h"

#include <algorithm>
#include <array>
#include <string>

#include "animation/play_animation.h"
#include "computer/computer_players.h"
#include "match/turn_flow.h"
#include "board/carried_puck.h"
#include "board/ice_shimmer_switch.h"
#include "board/turn_kit.h"
#include "presentation/rink_presentation.h"
#include "services/side_screens.h"
#include "shared/draws.h"
#include "shared/globals.h"
#include "shared/home_ice.h"

namespace game {

namespace {

// Lookup tables for the classifiers below. FaceOffKinds is RefereeOffKinds without 28, so a kind
// 28 card sends the referee off and darkens the rim but forces no face-off.
constexpr std::array<CardCode, 13> RefereeOffKinds{14, 19, 25, 26, 28, 29, 30, 31, 32, 33, 34, 39, 41};
constexpr std::array<CardCode, 12> FaceOffKinds{14, 19, 25, 26, 29, 30, 31, 32, 33, 34, 39, 41};
constexpr std::array<CardCode, 5> RimOffKinds{19, 25, 26, 28, 41};

// Linear scan of a small fixed table; true when the kind appears anywhere in it.
template <std::size_t N>
bool Among(CardCode kind, const std::array<CardCode, N>& kinds) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

struct Place {
  double left, top;
};
// For one of the four neutral-zone dots, where StageFaceOff moves the face-off ring, the skater
// picture and the centre puck. Centre ice is handled on its own with a larger ring.
struct NeutralDot {
  FaceOffSpotCode spot;
  Place ring, player, puck;
};
// Note the ring's 2685 at "NZTL" against 2680 at "NZBL".
constexpr std::array<NeutralDot, 4> NeutralDots{{
    {FaceOffSpotCode::NZTL, {2685, 60}, {2880, 120}, {3240, 1200}},
    {FaceOffSpotCode::NZBL, {2680, 1960}, {2880, 2040}, {3240, 3120}},
    {FaceOffSpotCode::NZTR, {3960, 60}, {4200, 120}, {4560, 1200}},
    {FaceOffSpotCode::NZBR, {3960, 1960}, {4200, 2040}, {4560, 3120}},
}};

// Centre ice plus the four neutral dots; ClearStoppageSigns keeps the ring of a face-off card
// drawn for any of these spots.
bool IsNeutralSpot(FaceOffSpotCode spot) {
  return spot == FaceOffSpotCode::NZCtrIce || spot == FaceOffSpotCode::NZTL || spot == FaceOffSpotCode::NZBL ||
         spot == FaceOffSpotCode::NZTR || spot == FaceOffSpotCode::NZBR;
}

// The four end-zone spots; only these start the circling light when face-off play is already on.
bool IsEndSpot(FaceOffSpotCode spot) {
  return spot == FaceOffSpotCode::FORightTop || spot == FaceOffSpotCode::FOLeftTop ||
         spot == FaceOffSpotCode::FORightBtm || spot == FaceOffSpotCode::FOLeftBtm;
}

// The neutral zone and the none zone are not end zones.
bool InEndZone(PuckZoneWord zone) { return zone == PuckZoneWord::LEFTzone || zone == PuckZoneWord::RIGHTzone; }

constexpr forms::Color Silver = 0xC0C0C0;

}  // namespace

bool StopsReferee(CardCode kind) { return Among(kind, RefereeOffKinds); }
bool ForcesFaceOff(CardCode kind) { return Among(kind, FaceOffKinds); }
bool DarkensRim(CardCode kind) { return Among(kind, RimOffKinds); }
// Inclusive range between two named kinds, so any kind coded between them also stops the shimmer.
bool StopsShimmer(CardCode kind) { return kind >= kind::PST && kind <= kind::PTYTRP; }

bool IsGoal(CardCode tableKind, PlayCodeWord lastPlayCode, TurnCode turnSide) {
  // All three must hold. The na check means a side whose goal mark is na never scores, even when
  // the last play code is na as well.
  return IsScoringKind(tableKind) && GoalMarkOf(turnSide) != PlayCodeWord::na && lastPlayCode == GoalMarkOf(turnSide);
}

// Order matters: the referee and the face-off cue are set before the stoppage signs and markers
// read the state. The goal test comes after the hand is given back, so a goal still leaves the
// board refreshed. Staging, turn end and the next step run only when no goal was scored.
void BoardAfterCard::UpdateBoardAfterCard() {
  auto& s = state;
  auto& b = board;
  const CardCode kind = s.TableKind;

  // Kinds outside 1..43 get an empty tooltip rather than indexing CardNames out of range.
  const std::string name = kind >= 1 && kind <= 43 ? s.CardNames[kind] : std::string();
  b.PicBxPUCK.setToolTipText(name);
  // Only the two playing sides get a team tooltip; any other CardSide leaves the previous text in
  // place.
  if (s.CardSide == TurnCode::CompTurn) {
    b.PixScrCom.setToolTipText(session().ComputerTeamName + " " + name);
    b.ImgJoueur.setToolTipText(session().ComputerTeamName);
  } else if (s.CardSide == TurnCode::PlyrTurn) {
    b.PixScrPlyr.setToolTipText(session().PlayerTeamName + " " + name);
    b.ImgJoueur.setToolTipText(session().PlayerTeamName);
  }
  if (settings().RinkShimmer) StopOrStartShimmer();

  b.ImgDscrd.refresh();
  b.ImgScrCom.refresh();
  HideNextOptions();
  b.TimerToutUsage.setEnabled(false);

  // Zones shift one step: ZoneBefore takes the old ZoneB4, and ZoneB4 and ZoneNow both take the
  // current puck zone, which GiveBackTheHand then reads.
  s.ZoneBefore = s.ZoneB4;
  s.ZoneB4 = s.ZoneNow = s.PuckZone;
  ShowReferee();
  // A face-off kind fills every next-option slot with the face-off code; any other kind clears the
  // cue and leaves the options as they were.
  if (ForcesFaceOff(kind)) {
    s.FaceOffCue = FaceOffCueWord::FaceOff;
    s.NextOptions.fill(FaceOffCode);
  } else {
    s.FaceOffCue = FaceOffCueWord::na;
  }
  s.PossessionSide = s.TurnSide;
  ClearStoppageSigns();
  ShowPuckMarkers();
  GiveBackTheHand();
  if (DarkensRim(kind)) RimLightOff(b);
  // A card that leaves the puck still hides the example puck and its line and clears the pace tag,
  // so no stale move is shown.
  if (s.PlayCode == PlayCodeWord::NoPuckMove) {
    s.GameFlags[flag::FirstFrame] = false;
    b.ShpePuckXample2.setVisible(false);
    b.Line4Puck.setVisible(false);
    s.PuckPaceTag = PuckPaceWord::NA;
  }
  BlinkPose();

  // TurnSide becomes GoalPlyr or GoalComp, taken from the side that played; ScoreGoal takes over
  // from here.
  if (IsGoal(kind, s.LastPlayCode, s.TurnSide)) {
    s.TurnSide = s.CardSide == TurnCode::PlyrTurn ? TurnCode::GoalPlyr : TurnCode::GoalComp;
    turnFlow().ScoreGoal();
    return;
  }
  StageFaceOff();
  // EndTheTurn may already have dispatched the next turn; going on would show the next step a
  // second time.
  if (EndTheTurn()) return;
  // The period timer stops unless the period-over banner is showing.
  if (!b.LblPeriodOver.visible()) b.TimerPeriod.setEnabled(false);
  ShowWhatComesNext();
}

void BoardAfterCard::StopOrStartShimmer() {
  auto& s = state;
  auto& b = board;
  // A shimmer-stopping kind always stops the shimmer. Any other kind starts it only when it is
  // off, so it is never started twice.
  if (StopsShimmer(s.TableKind)) StopIceShimmer(s, b);
  else if (!s.ShimmerOn) StartIceShimmer(s, b);
}

void BoardAfterCard::ShowReferee() {
  auto& b = board;
  if (StopsReferee(state.TableKind)) {
    b.ImgREFLR.setVisible(false);
    // The referee is hidden at once. A running animation timer is not disabled here; the flag lets
    // that timer stop itself.
    if (b.TimerREFLRpx.enabled()) state.RefereeOff = true;  // its animation stops at its next tick
  } else {
    b.ShowLinesman();
    b.TimerREFLRpx.setEnabled(true);
  }
}

// What the last whistle, a penalty shot, a goal or a face-off search left on the rink.
void BoardAfterCard::ClearStoppageSigns() {
  auto& s = state;
  auto& b = board;
  // The card before this one was the penalty shot: its highlight and rink picture go, the puck
  // shows again and the next face-off is flagged. The banner is hidden only while it still carries
  // the penalty-shot caption.
  if (s.PrevCardCode == kind::PST) {
    s.PenaltyShotFaceOff = true;
    b.ImgHiYlw.setVisible(false);
    b.imgCrdzRnk.setVisible(false);
    b.PicBxPUCK.setVisible(true);
    if (b.LblIceAdv.visible() && b.LblIceAdv.caption() == "LANCER DE PÉNALITÉ") b.LblIceAdv.setVisible(false);
  }
  if (s.PuckNowCode == PuckNowWord::Scores) {
    s.ShowState = ShowStateWord::none;
    for (auto* t : {&b.TimerBoardz2, &b.TimerBoardz, &b.TimerSLPandWS2}) t->setEnabled(false);
  }
  // A face-off card keeps the ring while face-off play is on or the spot is neutral, and
  // StageFaceOff places it afterwards. Any other kind hides the ring and stops TimerPTY2.
  if (s.TableKind == FaceOffCode) {
    if (!s.FaceOffPlay && !IsNeutralSpot(s.FaceOffSpot)) {
      b.ShapeFOff.setVisible(false);
      s.FaceOffRingTag = FaceOffRingWord::invisible;
    }
  } else {
    b.ShapeFOff.setVisible(false);
    s.FaceOffRingTag = FaceOffRingWord::invisible;
    b.TimerPTY2.setEnabled(false);
  }
  if (s.GameFlags[flag::LineUpPending]) {
    SendLineUpOff(s, b);
  }
  s.FaceOffSearch = FaceOffSearchWord::none;

  for (forms::Control* c : std::initializer_list<forms::Control*>{&b.ImgJoueurREF, &b.ShapePty, &b.LblPtyWhat,
                                                                  &b.ImgNmePty, &b.LblPtyNmeWho})
    c->setVisible(false);
  // The penalty pictures above are hidden every time; the penalized label and the no-go picture
  // come back only while one side is serving a penalty.
  if (s.PenaltyState == PenaltyStateWord::comPunis || s.PenaltyState == PenaltyStateWord::pyrPunis) {
    b.LblPenalized.setVisible(true);
    b.ImgPtyNoGo.setVisible(true);
  }
  // The scoreboard labels are rewritten from the state after every card.
  b.LblVisSOG.setCaption(std::to_string(s.VisitorShots));
  b.LblHomeSOG.setCaption(std::to_string(s.HomeShots));
  b.LblVisGoals.setCaption(std::to_string(s.VisitorChecks));
  b.LblHomeGoals.setCaption(std::to_string(s.HomeChecks));
}

// The puck marker takes the colour of the side that played: yellow for side 1 against the computer and
// for the home team on the two-sided board, silver for the other.
void BoardAfterCard::ShowPuckMarkers() {
  auto& s = state;
  auto& b = board;
  // A WhosCard other than the two sides turns both colours off, so the markers keep their last
  // border colour.
  const bool side1 = s.WhosCard == TurnCode::PlyrTurn;
  const bool side2 = s.WhosCard == TurnCode::CompTurn;
  bool yellow = false, silver = false;
  if (!session().CombatMode) {
    yellow = side1;
    silver = side2;
  } else if (side1 || side2) {
    const bool home = SideHasHomeIce(s.WhosCard);
    yellow = home;
    // On the two-sided board the side without home ice is silver only when one side holds home
    // ice. When neither side does, no colour is set.
    silver = !home && (SideHasHomeIce(TurnCode::PlyrTurn) || SideHasHomeIce(TurnCode::CompTurn));
  }
  forms::Shape* marker = RestMarkerOf(s, b);
  if (yellow || silver) {
    const forms::Color colour = yellow ? forms::colors::Yellow : Silver;
    b.ShpePuckXample2.setBorderColor(colour);
    if (marker) marker->setBorderColor(colour);
  }
  const PlayCodeWord play = s.PlayCode;
  // Plays that move the puck reset the example shape to the left puck's size; a still puck or
  // either save keeps its current size.
  if (play != PlayCodeWord::NoPuckMove && play != PlayCodeWord::SaveRght && play != PlayCodeWord::SaveLft) {
    b.ShpePuckXample2.setHeight(b.ShpePuckLeft.height());
    b.ShpePuckXample2.setWidth(b.ShpePuckLeft.width());
  }
  // A new card's play starts with the puck at its skater's stick (the face-off's drop too).
  PlaceThePuck(s, b, true);
  b.ImgJoueur.setVisible(true);
  // The large puck rings are hidden unless a face-off is staged or already in play.
  if (!s.FaceOffStaged && !s.FaceOffPlay) b.ShpeLargPuck.forEach([](forms::Shape& ring) { ring.setVisible(false); });
  ShowThePuckAtRest(s, b);
  if (marker) marker->zOrder(0);
}

// The side still in its turn gets its hand and the board back; the rim lights up while the puck is in an
// end zone.
void BoardAfterCard::GiveBackTheHand() {
  auto& s = state;
  auto& b = board;
  const bool scoring = s.PuckNowCode == PuckNowWord::Scores;
  // In an end zone with no goal pending, this starts the rim timer and answers false. It answers
  // true only in the neutral zone or with the puck out of the rink, and the caller then turns the
  // rim off. Example: LEFTzone while scoring falls through and answers true only if the puck is
  // OutRink.
  auto rimByZone = [&] {
    if (InEndZone(s.ZoneNow) && !scoring) {
      b.TimerRnkRimPS.setEnabled(true);
    } else if (s.ZoneNow == PuckZoneWord::NEUTzone || s.PuckSide == PuckSideWord::OutRink) {
      return true;
    }
    return false;
  };
  if (s.TurnSide == TurnCode::PlyrTurn) {
    // Side 1 gets its hand back only before its third card, before it has declared the turn done,
    // and with no goal pending. The cards enabled are the two-sided set or the hand against the
    // computer, depending on the mode.
    if (!s.PlyrTurnDone && s.CardsThisTurn < 3 && !scoring) {
      if (SideMayPlay(s, TurnCode::PlyrTurn))
        for (int n = 1; n <= 8; ++n) (session().CombatMode ? b.Img1Human(n) : b.imgIPyrCard(n)).setEnabled(true);
      if (session().CombatMode) s.PackClickGuard = false;
      SetBoardControls(b, true);
      screens().StartButtonGlow();
    }
    // The rim check runs only while side 1 is not done, because the && skips rimByZone for a
    // finished turn.
    if (!s.PlyrTurnDone && rimByZone()) {
      s.ShowState = ShowStateWord::DanseButFini;
      b.TimerBoardz2.setEnabled(false);
      RimLightOff(b);
    }
  } else if (s.TurnSide == TurnCode::CompTurn) {
    // Side 2 is handled here only on the two-sided board. Two people get the hand, the controls
    // and the glowing button back; computer against computer queues its next card and starts the
    // relay.
    if (session().CombatMode && !s.CompMatesPhase && s.CardsThisTurn < 3 && !scoring) {
      if (session().MatchMode == MatchModeWord::HUMvsHUM) {
        if (SideMayPlay(s, TurnCode::CompTurn))
          for (int n = 1; n <= 8; ++n) b.Img2Human(n).setEnabled(true);
        SetBoardControls(b, true);
        screens().StartButtonGlow();
      }
      s.PackClickGuard = false;
      if (session().MatchMode == MatchModeWord::COMvsCOM) {
        session().CombatCompStep = CombatCompStepWord::ComNextCardNow;
        screens().StartRelay();
      }
    }
    if (!scoring && rimByZone()) RimLightOff(b);
  }
  // This runs whatever the turn side is, goal sides included.
  HoldTheTurnUnderThePanel(s, b);
}

void BoardAfterCard::BlinkPose() {
  auto& s = state;
  auto& b = board;
  // A pose index of 100 clears the blink flag; a blink starts only below 100.
  if (s.PoseIndex == 100) s.PoseBlinking = false;
  auto start = [&] {
    s.PoseBlinking = true;
    b.TimerSmPicBk1.setInterval(1500);
    b.TimerSmPicBk1.setEnabled(true);
  };
  // Against the computer only side 1's turn starts the blink, and this path never stops the blink
  // timers.
  if (!session().CombatMode) {
    if (!s.PoseBlinking && s.PoseIndex < 100 && s.TurnSide == TurnCode::PlyrTurn) start();
    return;
  }
  const bool aSide = s.WhosCard == TurnCode::PlyrTurn || s.WhosCard == TurnCode::CompTurn;
  const bool home = aSide && SideHasHomeIce(s.WhosCard);
  if (!s.PoseBlinking && s.PoseIndex < 100 && home) start();
  // On the two-sided board a card from the home side starts the blink and one from the other side
  // ends it. Both blink timers then stop unless the new-cards label shows or a blink is still
  // live.
  if (aSide && !home) s.PoseBlinking = false;
  if (!b.LblNewCards.visible() && !(s.PoseBlinking && s.PoseIndex != 100)) {
    b.TimerSmPicBk1.setEnabled(false);
    b.TimerSmPicBk2.setEnabled(false);
  }
}

void BoardAfterCard::StageFaceOff() {
  auto& s = state;
  auto& b = board;
  if (s.TableKind == FaceOffCode) {
    // One draw gives PathStep 1 or 2. At novice speed only draws 2 and 5 give 1; otherwise any
    // draw up to 5 does. Example: a draw of 3 gives 2 at novice speed and 1 otherwise.
    const int n = Draw(7);
    if (settings().NoviceSpeed) s.PathStep = n == 2 || n == 5 ? 1 : 2;
    else s.PathStep = n <= 5 ? 1 : 2;
    s.FaceOffLoopTag = false;
  }
  // A staged face-off not yet in play places its ring: 1575 wide at centre ice, 1335 at a neutral
  // dot, where the skater and the puck move too. Other spots leave the ring where it was.
  if (s.FaceOffStaged && !s.FaceOffPlay) {
    if (s.TableKind == FaceOffCode) {
      if (s.FaceOffSpot == FaceOffSpotCode::NZCtrIce) {
        b.ShapeFOff.move(3200, 1020, 1575, 1575);
        if (settings().IceCustomColour) {
          b.TimerFOCircum.setEnabled(true);
          s.FOLightStep = 0;
        }
      }
      for (const NeutralDot& dot : NeutralDots) {
        if (dot.spot != s.FaceOffSpot) continue;
        b.ShapeFOff.move(dot.ring.left, dot.ring.top, 1335, 1335);
        b.ImgJoueur.move(dot.player.left, dot.player.top);
        b.ShpePuckMid.move(dot.puck.left, dot.puck.top);
      }
    }
    // With the custom ice colour the ring stays hidden; only centre ice also started the circling
    // light above.
    if (!settings().IceCustomColour) {
      b.ShapeFOff.setVisible(true);
      s.FaceOffRingTag = FaceOffRingWord::showME;
    } else {
      s.FaceOffRingTag = FaceOffRingWord::invisible;
    }
    b.TimerPTY2.setEnabled(true);
  }
  // An end-zone face-off already in play starts the circling light from step 0.
  if (s.FaceOffStaged && s.FaceOffPlay && s.TableKind == FaceOffCode && IsEndSpot(s.FaceOffSpot)) {
    b.TimerFOCircum.setEnabled(true);
    s.FOLightStep = 0;
  }
  // The direction is drawn from six cases, three each way. With the puck in a zone and one side
  // having played, it is fixed instead: side 1 circles clockwise on an ODD layout and side 2 on
  // any other. Example: side 2 on ODD gives false == true, so counter-clockwise.
  if (b.TimerFOCircum.enabled()) {
    static constexpr std::array<CaseGroup<CircleWayWord>, 2> Ways{{
        {{Val(1), Val(4), Val(5)}, CircleWayWord::ClockWise},
        {{Val(2), Val(3), Val(6)}, CircleWayWord::CounterClock},
    }};
    s.FOLightWay = DrawCase(6, Ways);
    const bool zone = s.PuckZone != PuckZoneWord::none;
    const bool odd = s.SideLayout == SideLayoutWord::ODD;
    if (zone && (s.CardSide == TurnCode::PlyrTurn || s.CardSide == TurnCode::CompTurn)) {
      const bool clockwise = (s.CardSide == TurnCode::PlyrTurn) == odd;
      s.FOLightWay = clockwise ? CircleWayWord::ClockWise : CircleWayWord::CounterClock;
    }
  }
}

// After side 1's third card or its team-mates' phase the turn passes, at once against the computer, and
// through the hand-over timer on the two-sided board; side 2's likewise there. True when the hub was
// called and nothing more is to be done.
bool BoardAfterCard::EndTheTurn() {
  auto& s = state;
  auto& b = board;
  auto handOver = [&](HandOverWord word) {
    CoverMateHolders(b);
    s.TurnSwitchTag = TurnSwitchWord::NxtTmTrn;
    s.HandOverTag = word;
    b.TymP1P2go.setEnabled(true);
  };
  // Side 1's turn ends on its third card or once it has declared done. The done flag is reset at
  // once so the next turn starts clean.
  if (s.TurnSide == TurnCode::PlyrTurn && (s.CardsThisTurn == 3 || s.PlyrTurnDone)) {
    HideMateButton();
    s.PlyrTurnDone = false;
    if (session().CombatMode) {
      handOver(HandOverWord::Human1Over1);
    } else {
      // Against the computer the turn passes straight away with fresh counters. It is dispatched
      // here only for a still puck with no face-off staged.
      s.TurnSide = TurnCode::CompTurn;
      s.NextOpsStep[1] = 0;
      s.CardsThisTurn = 0;
      if (s.PlayCode == PlayCodeWord::NoPuckMove && !s.FaceOffStaged) {
        turnFlow().DispatchTurn();
        return true;
      }
    }
  } else if (s.TurnSide == TurnCode::CompTurn && session().CombatMode && (s.CardsThisTurn == 3 || s.CompMatesPhase)) {
    HideMateButton();
    s.CompMatesPhase = false;
    s.TwoSidedStep = TwoSidedStepWord::none;
    handOver(HandOverWord::Human2Over2);
  }
  // A hand-over only arms its timer, so false lets the update go on to show what comes next.
  return false;
}

void BoardAfterCard::ShowWhatComesNext() {
  auto& s = state;
  auto& b = board;
  // A face-off in play comes first: only its trail starts.
  if (s.FaceOffPlay) {
    presentation().StartFOTrail();
    return;
  }
  // A moving puck starts its animation from the first frame, with the pace taken from the speed
  // setting.
  if (s.PlayCode != PlayCodeWord::NoPuckMove) {
    s.PuckPaceTag = settings().NoviceSpeed ? PuckPaceWord::NewCard : PuckPaceWord::OldCard;
    s.GameFlags[flag::FirstFrame] = true;
    s.StageCount = 0;
    animation().LancePuckMove();
    return;
  }
  // Still puck: the zoom and puck timers stop. On the two-sided board nothing more follows, since
  // the hands were already given back.
  s.ZoomFrame = 0;
  s.GameFlags[flag::FirstFrame] = false;
  for (auto* t : {&b.TimerSLPandWS2, &b.TimerPukZoom1, &b.TimerPukZoom2}) t->setEnabled(false);
  if (session().CombatMode) return;
  // Against the computer a still puck moves the game on in one of three ways: a computer penalty
  // shot zooms after 700 ms; a full computer turn is dispatched; or a computer still deciding
  // mid-turn, after one or two cards and allowed to play, starts its turn again.
  if (s.TableKind == kind::PST && s.CardSide == TurnCode::CompTurn) {
    s.ZoomFrame = 0;
    b.TimerPukZoom2.setInterval(700);
    b.TimerPukZoom2.setEnabled(true);
  } else if (s.TurnSide == TurnCode::CompTurn && (s.CardsThisTurn == 3 || s.CompMatesPhase)) {
    turnFlow().DispatchTurn();
  } else if (!s.FaceOffStaged && (s.CardsThisTurn == 1 || s.CardsThisTurn == 2) && s.CompDeciding &&
             s.TurnSide == TurnCode::CompTurn && s.CompMayPlay) {
    s.CompDeciding = false;
    s.CompState = CompStateWord::waiting;
    computer().CompTurnStart();
  }
}

}  // namespace game
