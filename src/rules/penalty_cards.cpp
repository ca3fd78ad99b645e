/*
 * Decides which side a penalty card punishes and stages the call on the board. Free functions look
 * the call, the referee's place, the infraction and the whistle up in constant tables.
 * PenaltyCards::CallPenalty uses them in a fixed order: it clears the rink, sets PenaltyMode and
 * PenaltyState, places the referee and the infraction bubble, counts and names the punished team,
 * locks that side's board, blows the whistle and finally starts TimerPTY. The announcement that
 * timer drives is what carries the turn on.
 */
#include "rules/penalty_cards.h"

#include <array>
#include <string>

#include "board/banner_plates.h"
#include "board/turn_kit.h"
#include "services/side_screens.h"
#include "shared/globals.h"
#include "shared/penalty_sign.h"
#include "shared/picture_library.h"

namespace game {

namespace {

constexpr int NoEntryPose = 48;

struct CallRow {
  CardCode answered;
  bool breakawayFoul;  // only the hook, the interference and the trip call a penalty on a breakaway
  PenaltyModeWord mode;
  // The penalty state to record when side 1 played the penalty card, and when side 2 did.
  PenaltyStateWord side1Played, side2Played;
};

// A penalty card answering a check or a recovery punishes the side that checked or recovered; one
// answering a skater entering a zone or breaking away punishes the side that plays it.
constexpr std::array<CallRow, 5> CallRows{{
    {kind::CHK, false, PenaltyModeWord::Ptygive, PenaltyStateWord::comPunis, PenaltyStateWord::pyrPunis},
    {kind::RCVR, false, PenaltyModeWord::Ptygive, PenaltyStateWord::comPunis, PenaltyStateWord::pyrPunis},
    {kind::NZ, false, PenaltyModeWord::Ptytake, PenaltyStateWord::pyrPunis, PenaltyStateWord::comPunis},
    {kind::OZ, false, PenaltyModeWord::Ptytake, PenaltyStateWord::pyrPunis, PenaltyStateWord::comPunis},
    {kind::BRK, true, PenaltyModeWord::Ptytake, PenaltyStateWord::pyrPunis, PenaltyStateWord::comPunis},
}};
// Read only for a row marked breakawayFoul; any other penalty key answering that kind calls
// nothing.
constexpr std::array<std::string_view, 3> BreakawayFouls{"PTYHK", "PTYINT", "PTYTRP"};

struct PlaceRow {
  PuckZoneWord zone;
  RefereePlace lookingLeft, lookingRight;
};
// For each puck zone, the referee's and bubble's left positions when he looks left and when he
// looks right.
constexpr std::array<PlaceRow, 3> Places{{
    {PuckZoneWord::LEFTzone, {1920, 720}, {1920, 2180}},
    {PuckZoneWord::NEUTzone, {3480, 2180}, {3760, 4080}},
    {PuckZoneWord::RIGHTzone, {5300, 4080}, {5300, 5400}},
}};

// Kinds 29 to 34, each with its board image member and how far left of the bubble its picture
// sits.
constexpr std::array<Infraction, 6> Infractions{{
    {29, "Double-Échec", &RinkBoard::ImgPtyCC, 60},
    {30, "Coup de Coude", &RinkBoard::ImgPtyELB, 60},
    {31, "ACCROCHAGE", &RinkBoard::ImgPtyHOOK, 60},
    {32, "OBSTRUCTION", &RinkBoard::ImgPtyINT, 60},
    {33, "RUDESSE", &RinkBoard::ImgPtyRGH, 60},
    {34, "TRÉBUCHER", &RinkBoard::ImgPtyTRP, 40},
}};

// Each draw from 1 to 9 appears in exactly one group, three draws per whistle.
constexpr std::array<CaseGroup<std::string_view>, 3> CallWhistles{{
    {{Val(1), Val(4), Val(8)}, "PokPTYr1"},
    {{Val(2), Val(6), Val(9)}, "PokPTYr2"},
    {{Val(3), Val(5), Val(7)}, "PokPTYr3"},
}};

TurnCode OtherSide(TurnCode side) {
  if (side == TurnCode::PlyrTurn) return TurnCode::CompTurn;
  if (side == TurnCode::CompTurn) return TurnCode::PlyrTurn;
  // Any side word other than the two players gives na.
  return TurnCode::na;
}

bool PenaltyRuns(const MatchState& s) {
  return s.PenaltyState == PenaltyStateWord::pyrPunis || s.PenaltyState == PenaltyStateWord::comPunis;
}

}  // namespace

std::optional<PenaltyCall> PenaltyCallOf(CardCode answered, std::string_view penaltyKey, TurnCode cardSide) {
  // A card side that is neither player calls nothing.
  if (cardSide != TurnCode::PlyrTurn && cardSide != TurnCode::CompTurn) return std::nullopt;
  // The first row for the answered kind decides. For example, NZ answered by side 1 gives Ptytake
  // with pyrPunis, and CHK answered by side 1 gives Ptygive with comPunis.
  for (const CallRow& row : CallRows) {
    if (row.answered != answered) continue;
    if (row.breakawayFoul) {
      bool foul = false;
      for (std::string_view key : BreakawayFouls) foul = foul || key == penaltyKey;
      // A breakaway answered with any other foul returns none straight away rather than trying
      // later rows.
      if (!foul) return std::nullopt;
    }
    return PenaltyCall{row.mode, cardSide == TurnCode::PlyrTurn ? row.side1Played : row.side2Played};
  }
  return std::nullopt;
}

TurnCode PunishedSideOf(PenaltyModeWord mode, TurnCode cardSide) {
  // For example, Ptygive with PlyrTurn punishes CompTurn, while Ptytake with PlyrTurn punishes
  // PlyrTurn.
  return mode == PenaltyModeWord::Ptytake ? cardSide : OtherSide(cardSide);
}

bool RefereeLooksLeft(TurnCode punished, SideLayoutWord layout) {
  // For example, side 2 punished under EVEN gives false == false, so he looks left.
  return (punished == TurnCode::PlyrTurn) == (layout == SideLayoutWord::ODD);
}

std::optional<RefereePlace> RefereePlaceOf(PuckZoneWord zone, bool looksLeft) {
  for (const PlaceRow& row : Places)
    if (row.zone == zone) return looksLeft ? row.lookingLeft : row.lookingRight;
  // The none zone has no row, so the caller leaves the referee where he stands.
  return std::nullopt;
}

const Infraction* InfractionOf(CardCode kind) {
  for (const Infraction& i : Infractions)
    if (i.kind == kind) return &i;
  return nullptr;
}

std::string_view CallWhistle(int draw) { return FirstCase(CallWhistles, draw); }

std::string_view FaceOffZoneTip(PuckZoneWord zone) {
  switch (zone) {
    case PuckZoneWord::LEFTzone: return "Mise au Jeu en Zone Gauche";
    case PuckZoneWord::NEUTzone: return "Mise au Jeu en Zone Neutre";
    case PuckZoneWord::RIGHTzone: return "Mise au Jeu en Zone Droite";
    case PuckZoneWord::none: break;
  }
  // The none zone gives an empty tooltip.
  return {};
}

void CountPenalty(HomeOrVisitor who, MatchState& s, Board& b) {
  // The pre-increment shows the new count. A side that is neither home nor visitor changes
  // nothing.
  if (who == HomeOrVisitor::Home) b.LblHomePnltys.setCaption(std::to_string(++s.HomePenalties));
  if (who == HomeOrVisitor::Visitor) b.LblVisPnltys.setCaption(std::to_string(++s.VisitorPenalties));
}

void ShowPunishedTeam(Board& b, const std::string& team) {
  b.LblPtyNmeWho.setCaption(team);
  b.LblPtyNmeWho.setTransparent(false);
  b.LblPtyNmeWho.setBackColor(MessagePlate(b.LblPtyNmeWho.foreColor(), settings().RinkColour));
}

void PlacePenaltyWord(Board& b, bool leftHalf) {
  // The left half starts at 0; the right half starts at 9960 with its own width. The text
  // alignment follows the half.
  b.LblPenalized.move(leftHalf ? 0 : 9960, 1560, leftHalf ? SignWordWidth : SignWordWidthAtRight,
                      b.LblPenalized.height());
  b.LblPenalized.setAlignment(leftHalf ? forms::Alignment::Left : forms::Alignment::Right);
  b.ImgPtyNoGo.move(leftHalf ? 240 : 10360, 0);
  b.ImgPtyNoGo.setPicture(library::Pose(NoEntryPose));
}

void PenaltyCards::CallPenalty() {
  auto& s = state;
  auto& b = board;
  s.CardResolved = true;  // the penalty's announcement, not the play clock, carries the turn on
  // A running face-off circle timer is stopped and its light step reset so it cannot redraw over
  // the call.
  if (b.TimerFOCircum.enabled()) {
    b.TimerFOCircum.setEnabled(false);
    s.FOLightStep = 0;
  }
  s.BurnSlot = 0;
  s.Used.UsedPTY += 1;
  s.PenaltiesCalled += 1;
  ClearTheRink();
  // ZoneBefore must take the old ZoneB4 before ZoneB4 is overwritten with the current zone.
  s.ZoneBefore = s.ZoneB4;
  s.ZoneB4 = s.PuckZone;
  s.ZoneNow = s.PuckZone;

  // A card answered that calls no penalty would leave the announcement with nobody to punish and the turn
  // with nobody to go on: with no penalty running, it is called as on a check.
  std::optional<PenaltyCall> call = PenaltyCallOf(s.PrevCardCode, s.TableKey, s.CardSide);
  if (!call && !PenaltyRuns(s)) call = PenaltyCallOf(kind::CHK, s.TableKey, s.CardSide);
  // With no new call and a penalty already running, the running penalty's mode and state are kept.
  if (call) {
    s.PenaltyMode = call->mode;
    s.PenaltyState = call->punished;
  }

  // This may come from a call made earlier if no new call was found above.
  const TurnCode punished = PunishedSideOf(s.PenaltyMode, s.CardSide);
  const bool looksLeft = RefereeLooksLeft(punished, s.SideLayout);
  b.ImgJoueurREF.setPicture(looksLeft ? library::RefLookL() : library::RefLookR());
  b.ImgJoueurREF.setTop(1320);
  // The referee is placed by ZoneNow, which was set to the puck's zone above.
  if (const auto place = RefereePlaceOf(s.ZoneNow, looksLeft)) {
    b.ImgJoueurREF.setLeft(place->refereeLeft);
    b.ShapePty.setLeft(place->bubbleLeft);
  }
  b.ShapePty.setTop(180);
  b.ImgNmePty.setTop(160);
  // A kind without an infraction leaves the bubble's picture as it was and the infraction name
  // empty.
  const Infraction* infraction = InfractionOf(KindOf(s.TableKind));
  if (infraction) {
    b.ImgNmePty.setPicture((b.*(infraction->picture)).picture());
    // This depends on ShapePty's left having been set from the referee's place just above.
    b.ImgNmePty.setLeft(b.ShapePty.left() - infraction->pictureOffset);
  }

  auto& who = b.LblPtyNmeWho;
  // Centres the 3975-wide label on the puck box: half the box width minus half of 3975.
  who.move(b.PicBxPUCK.width() / 2 - 3975.0 / 2, 3120, 3975, 420);
  b.LblPenalized.setCaption("PÉNALITÉ");
  if (s.PenaltyState == PenaltyStateWord::pyrPunis) CountPenalty(kit_.IsHomeSide(TurnCode::PlyrTurn), s, b);
  if (s.PenaltyState == PenaltyStateWord::comPunis) CountPenalty(kit_.IsHomeSide(TurnCode::CompTurn), s, b);

  const bool side1 = s.PenaltyState == PenaltyStateWord::pyrPunis;
  const bool side2 = s.PenaltyState == PenaltyStateWord::comPunis;
  if (side1 || side2) {
    ShowPunishedTeam(b, side1 ? session().PlayerTeamName : session().ComputerTeamName);
    if (side2) s.CompNextSlot = 0;  // the computer's chosen follow-up is dropped
    // The word goes to the left half when side 1 is punished under ODD or side 2 under EVEN.
    PlacePenaltyWord(b, side1 == (s.SideLayout == SideLayoutWord::ODD));
    // A side is locked only when it played the card itself, and side 2 only in combat mode.
    if (side1 && s.CardSide == TurnCode::PlyrTurn) LockSide(1);
    if (side2 && session().CombatMode && s.CardSide == TurnCode::CompTurn) LockSide(2);
    if (session().CombatMode) (side1 ? b.Frame1Human : b.Frame2Human).setVisible(false);
  }

  b.ImgJoueur.setVisible(false);
  // Only the puck shape for the current puck side is hidden; none or out of the rink hides
  // nothing.
  switch (s.PuckSide) {
    case PuckSideWord::PckNZ: b.ShpePuckMid.setVisible(false); break;
    case PuckSideWord::RghtPck: b.ShpePuckRight.setVisible(false); break;
    case PuckSideWord::LeftPck: b.ShpePuckLeft.setVisible(false); break;
    case PuckSideWord::none:
    case PuckSideWord::OutRink: break;
  }
  if (s.GameFlags[flag::LineUpPending]) s.GameFlags[flag::LineUpPending] = false;
  s.FaceOffSearch = FaceOffSearchWord::none;

  // The same whistle name is stored with its extension and played by name.
  const std::string whistle(CallWhistle(Draw(9)));
  s.PlaySoundFile = whistle + ".wav";
  Sonne(whistle);
  s.BurnSlot = 0;

  b.LblPenalized.setFontSize(12);
  s.InfractionName = infraction ? infraction->name : "";
  b.PicBxPUCK.setToolTipText(s.CardNames[KindOf(s.TableKind)]);
  if (b.LblEndTurn.visible()) {
    HideMateButton();
  }
  if (session().CombatMode) {
    CoverMateHolders(b);
  }
  b.ImgJoueurREF.setToolTipText(std::string(FaceOffZoneTip(s.PuckZone)));

  b.ImgJoueurREF.setVisible(true);
  b.ShapePty.setVisible(true);
  b.ImgNmePty.setBorderStyle(0);
  b.ImgNmePty.setVisible(true);
  who.setVisible(true);
  s.PenaltyFresh = true;
  // The announcement step and its timer start last, after every part of the sign is visible.
  s.PenaltySignStep = AnnouncementStart(s.PenaltySignStep, settings().NoviceSpeed);
  b.TimerPTY.setEnabled(true);
}

void PenaltyCards::ClearTheRink() {
  auto& b = board;
  RimLightOff(b);
  // The timer is read before the image is hidden, so RefereeOff records that a running referee
  // move was cut short.
  const bool refereeRunning = b.TimerREFLRpx.enabled();
  if (b.ImgREFLR.visible() || refereeRunning) {
    b.ImgREFLR.setVisible(false);
    if (refereeRunning) state.RefereeOff = true;
  }
}

void PenaltyCards::LockSide(int side) {
  auto& b = board;
  // Eight card slots: side 2's human cards, or side 1's human cards in combat mode and its player
  // cards otherwise.
  for (int n = 1; n <= 8; ++n) {
    b.ImgPCards(n).setEnabled(false);
    if (side == 2) b.Img2Human(n).setEnabled(false);
    else (session().CombatMode ? b.Img1Human(n) : b.imgIPyrCard(n)).setEnabled(false);
  }
  HideMateButton();
  b.FrameScrBoard.setVisible(false);
  SetBoardControls(b, false);
  if (session().CombatMode) {
    CoverMateHolders(b);
  }
}

}  // namespace game
