/*
 * Calls a stalling penalty on the side that PenaltyState marks as punished. StallPenalty first
 * stops whatever play, face-off staging or referee animation is under way (ClearTheRink). It then
 * picks the face-off dot from the puck's zone and a draw, counts the penalty for the punished
 * team, and turns the referee and the infraction text toward that team's half. Finally it
 * whistles, may draw a new stalling limit, and hands the turn over (HandOver) before TimerPTY
 * starts the announcement. The small tables in the anonymous namespace turn draw entries into
 * dots, infractions, whistle sounds and limits.
 */
#include "rules/stall_penalty.h"

#include <array>
#include <initializer_list>
#include <string>

#include "board/turn_kit.h"
#include "rules/penalty_cards.h"
#include "services/side_screens.h"
#include "shared/globals.h"
#include "shared/penalty_sign.h"
#include "shared/picture_library.h"

namespace game {

namespace {

constexpr int NoEntryPose = 48;

using F = FaceOffSpotCode;
// One row per zone, with byEntry indexed by entry - 1. An end zone gives its top dot for entries 1
// and 2 and its bottom dot for 3 and 4, while the neutral zone uses a different one of its four
// dots for each entry.
struct SpotRow {
  PuckZoneWord zone;
  std::array<FaceOffSpotCode, 4> byEntry;
};
constexpr std::array<SpotRow, 3> Spots{{
    {PuckZoneWord::LEFTzone, {F::FOLeftTop, F::FOLeftTop, F::FOLeftBtm, F::FOLeftBtm}},
    {PuckZoneWord::RIGHTzone, {F::FORightTop, F::FORightTop, F::FORightBtm, F::FORightBtm}},
    {PuckZoneWord::NEUTzone, {F::NZTR, F::NZBR, F::NZTL, F::NZBL}},
}};

// Each infraction holds its caption, font size, label left/top and bubble left when looking left,
// the same three when looking right, and the name the announcement blinks. Only the left positions
// differ between the two sides.
constexpr StallInfraction Holding{"RETENIR", 14, {2160, 620, 2160}, {4080, 620, 4080}, "RETENIR"};
constexpr StallInfraction HighStick{"BÂTON ÉLEVÉ", 12, {2180, 440, 2160}, {4120, 440, 4080}, "BÂTON ÉLEVÉ"};
constexpr StallInfraction TooManyMen{"TROP D'HOMMES", 12, {2180, 400, 2160}, {4120, 400, 4080}, "Trop d'Hommes"};
constexpr StallInfraction DelayOfGame{"DÉLAI de MATCH", 12, {2220, 480, 2160}, {4140, 480, 4080}, "Délai de Match"};
constexpr StallInfraction Misconduct{"Inconduite", 14, {2180, 580, 2160}, {4120, 580, 4080}, "INCONDUITE"};

// The cards that stop play for a face-off.
constexpr std::array<CardCode, 12> DelayOfGameCards{kind::DS,    kind::ICG,    kind::OS,     kind::OOR,
                                                    kind::PTYCC, kind::PTYELB, kind::PTYHK,  kind::PTYINT,
                                                    kind::PTYRGH, kind::PTYTRP, kind::SCRS,  kind::TLP};

// Entries 4 to 6 reuse the sounds of entries 1 to 3.
constexpr std::array<std::string_view, 6> WhistlesByEntry{"PokPTYr1", "PokPTYr2", "PokPTYr3",
                                                          "PokPTYr1", "PokPTYr2", "PokPTYr3"};
// Stalling limit by entry; for example, entry 4 gives 8 and entry 6 gives 13.
constexpr std::array<int, 6> LimitsByEntry{12, 11, 10, 8, 9, 13};

// The entry (1..n) of the permutation that a draw fell on.
int EntryOf(int draw, const Permutation& perm) {
  // Permutations are read 1-based, from perm(1) to perm(size).
  for (int k = 1; k <= perm.size(); ++k)
    if (perm(k) == draw) return k;
  // A draw found nowhere in the permutation counts as entry 1.
  return 1;
}

}  // namespace

// For example, RIGHTzone with entry 3 gives FORightBtm. Entries outside 1..4, and zones with no
// row, fall through to NonApp.
FaceOffSpotCode StallFaceOffSpot(PuckZoneWord zone, int entry) {
  for (const SpotRow& row : Spots)
    if (row.zone == zone && entry >= 1 && entry <= 4) return row.byEntry[static_cast<std::size_t>(entry - 1)];
  return F::NonApp;
}

// Linear search over the twelve play-stopping kinds.
bool IsDelayOfGameCard(CardCode kind) {
  for (CardCode card : DelayOfGameCards)
    if (card == kind) return true;
  return false;
}

// The table card decides first, so the entry only matters for other cards. Entries 1–2 give
// Holding, 3–4 give HighStick, and anything above 4 gives TooManyMen; an entry of 0 or less also
// lands on Holding.
const StallInfraction& StallInfractionOf(CardCode tableKind, bool delayAgain, int entry) {
  if (IsDelayOfGameCard(tableKind)) return delayAgain ? Misconduct : DelayOfGame;
  if (entry <= 2) return Holding;
  if (entry <= 4) return HighStick;
  return TooManyMen;
}

// The modulo wraps entries above 6, so entry 7 reads entry 1's whistle.
std::string_view StallWhistle(int entry) { return WhistlesByEntry[static_cast<std::size_t>((entry - 1) % 6)]; }
int NewStallingLimit(int entry) { return LimitsByEntry[static_cast<std::size_t>((entry - 1) % 6)]; }

void StallPenalties::StallPenalty() {
  auto& s = state;
  auto& b = board;
  // One four-entry permutation, drawn here and compared against a single fresh Draw(4) to choose
  // the dot.
  const Permutation four = DrawPermutation(4);
  ClearTheRink();
  s.Used.UsedPTY += 1;
  s.PenaltiesCalled += 1;
  // The dot is set after ClearTheRink, so the staged face-off it cancels cannot overwrite it.
  s.FaceOffSpot = StallFaceOffSpot(s.PuckZone, EntryOf(Draw(4), four));

  // side1 means the player side is punished; any other PenaltyState punishes the computer side.
  const bool side1 = s.PenaltyState == PenaltyStateWord::pyrPunis;
  const TurnCode punished = side1 ? TurnCode::PlyrTurn : TurnCode::CompTurn;
  CountPenalty(kit_.IsHomeSide(punished), s, b);
  auto& who = b.LblPtyNmeWho;
  // Centres the 3975-wide label on the puck picture: its left is width/2 - 1987.5.
  who.move(b.PicBxPUCK.width() / 2 - 3975.0 / 2, 3120, 3975, 420);
  b.LblPenalized.setCaption("PÉNALITÉ");
  ShowPunishedTeam(b, side1 ? session().PlayerTeamName : session().ComputerTeamName);
  // True when side 1 is punished under ODD, or side 2 under EVEN; for example, side1 with layout
  // EVEN gives false.
  const bool leftHalf = side1 == (s.SideLayout == SideLayoutWord::ODD);
  PlacePenaltyWord(b, leftHalf);
  // The referee stands at centre ice, looking toward the punished team's half.
  b.ImgJoueurREF.setPicture(leftHalf ? library::RefLookL() : library::RefLookR());
  b.ImgJoueurREF.move(leftHalf ? 3480 : 3760, 1320);

  b.LblPtyWhat.setAutoSize(false);
  // The six-entry permutation is shared by the infraction, whistle and limit, each matched against
  // its own fresh Draw(6).
  const Permutation six = DrawPermutation(6);
  const bool delayCard = IsDelayOfGameCard(s.PrevCardCode);
  // On a play-stopping card the entry is pinned to 1, since StallInfractionOf returns delay of
  // game or misconduct without reading it.
  const int infractionEntry = delayCard ? 1 : EntryOf(Draw(6), six);
  const StallInfraction& infraction = StallInfractionOf(s.PrevCardCode, s.DelayAgain, infractionEntry);
  ShowTheInfraction(infraction, leftHalf);

  // In combat mode the punished side's human frame is hidden.
  if (session().CombatMode) (side1 ? b.Frame1Human : b.Frame2Human).setVisible(false);
  b.ImgJoueur.setVisible(false);
  // DelayAgain is cleared only after StallInfractionOf has read it, so a re-armed streak yields
  // one misconduct.
  s.DelayAgain = false;
  // Hides the rest marker where the puck lay; none and OutRink show no marker to hide.
  switch (s.PuckSide) {
    case PuckSideWord::PckNZ: b.ShpePuckMid.setVisible(false); break;
    case PuckSideWord::RghtPck: b.ShpePuckRight.setVisible(false); break;
    case PuckSideWord::LeftPck: b.ShpePuckLeft.setVisible(false); break;
    case PuckSideWord::none:
    case PuckSideWord::OutRink: break;
  }
  b.ShpePuckXample2.setVisible(false);

  // This draw is separate from the infraction's, so the whistle need not match the infraction
  // entry.
  const std::string whistle(StallWhistle(EntryOf(Draw(6), six)));
  s.PlaySoundFile = whistle + ".wav";
  Sonne(whistle);
  // A limit is drawn only when BurnLimitTag is 0; a limit already set stays.
  if (s.BurnLimitTag == 0) s.BurnLimitTag = NewStallingLimit(EntryOf(Draw(6), six));

  // The turn is handed over before the line-up and mate controls are tidied, so these act on the
  // new turn's state.
  HandOver();
  if (s.GameFlags[flag::LineUpPending]) {
    SendLineUpOff(s, b);
  }
  s.FaceOffSearch = FaceOffSearchWord::none;
  if (b.LblEndTurn.visible()) {
    HideMateButton();
  }
  if (session().CombatMode) {
    CoverMateHolders(b);
  }
  b.ImgJoueurREF.setToolTipText(std::string(FaceOffZoneTip(s.PuckZone)));

  b.ImgJoueurREF.setVisible(true);
  b.ShapePty.setVisible(true);
  b.LblPtyWhat.setVisible(true);
  who.setVisible(true);
  // PenaltyFresh and the first announcement step must be set before TimerPTY is enabled, because
  // the timer drives the announcement from them.
  s.PenaltyFresh = true;
  s.PenaltySignStep = AnnouncementStart(s.PenaltySignStep, settings().NoviceSpeed);
  b.TimerPTY.setEnabled(true);
}

// A play on show, a face-off being staged and the linesman stop for the whistle.
void StallPenalties::ClearTheRink() {
  auto& s = state;
  auto& b = board;
  s.FaceOffStaged = false;
  // A running face-off circling timer is stopped and its light sequence reset to step 0.
  if (b.TimerFOCircum.enabled()) {
    b.TimerFOCircum.setEnabled(false);
    s.FOLightStep = 0;
  }
  // The timer state is read before the picture is hidden; RefereeOff is raised only when the
  // referee animation was actually running.
  const bool refereeRunning = b.TimerREFLRpx.enabled();
  if (b.ImgREFLR.visible() || refereeRunning) {
    b.ImgREFLR.setVisible(false);
    if (refereeRunning) s.RefereeOff = true;
  }
  // PathDir is reset only while a puck move is in progress, and this must be checked before
  // PlayCode is overwritten below.
  if (s.PlayCode != PlayCodeWord::NoPuckMove) s.PathDir = PathDirWord::NA;
  for (auto* t : {&b.TimerSLPandWS2, &b.TimerPukZoom1, &b.TimerPukZoom2}) t->setEnabled(false);
  s.ZoomFrame = 0;
  s.PlayCode = PlayCodeWord::NoPuckMove;
  s.GameFlags[flag::FirstFrame] = false;
  s.NextOpsStep[1] = 0;
}

void StallPenalties::ShowTheInfraction(const StallInfraction& infraction, bool looksLeft) {
  auto& b = board;
  // The place follows the side the referee faces.
  const StallInfraction::Place& at = looksLeft ? infraction.lookingLeft : infraction.lookingRight;
  auto& what = b.LblPtyWhat;
  what.setWordWrap(false);
  // Fixed 1800 × 700 label box, with word wrap off so the caption stays on one line.
  what.move(at.labelLeft, at.labelTop, 1800, 700);
  what.setCaption(std::string(infraction.caption));
  what.setFontSize(infraction.fontSize);
  // The bubble's top is fixed at 180; only its left moves.
  b.ShapePty.move(at.bubbleLeft, 180);
  b.LblPenalized.setFontSize(12);
  // The name is kept in state before the puck's tooltip is built from it.
  state.InfractionName = std::string(infraction.name);
  b.PicBxPUCK.setToolTipText("Pénalité " + state.InfractionName);
}

void StallPenalties::HandOver() {
  auto& s = state;
  // A computer burn gives the turn to the player and stops the computer, while a player burn gives
  // it to the computer. Either way the tag becomes na, so a second call changes nothing.
  switch (s.BurnSideTag) {
    case BurnSideWord::BURNcardC:
      s.CompMatesPhase = false;
      s.TurnSide = TurnCode::PlyrTurn;
      s.CompMayPlay = false;
      s.CompState = CompStateWord::waiting;
      s.CardsThisTurn = 0;
      s.BurnSideTag = BurnSideWord::na;
      break;
    case BurnSideWord::BURNcardP:
      s.PlyrTurnDone = false;
      s.TurnSide = TurnCode::CompTurn;
      s.CardsThisTurn = 0;
      s.BurnSideTag = BurnSideWord::na;
      break;
    case BurnSideWord::none:
    case BurnSideWord::na: break;
  }
}

}  // namespace game
