#include "rules/def_zone_b.h"

#include <array>

#include "board/turn_kit.h"
#include "match/turn_flow.h"
#include "rules/rules_engine.h"
#include "rules/zone_rules.h"
#include "shared/draws.h"

namespace game {

using enum PlayCodeWord;

namespace {

// The dumping skater of an answer starts low in the defensive end.
constexpr DumpStarts AnswerDumpStarts{{1080, 2160, 1560, 2380}, {6240, 2360, 6000, 2760}};

// Where a pass gone astray leaves the skater and the puck. The pass it was decides the family: towards
// the right end (three codes, by the draw itself), across the neutral zone (four, by the permutation) or
// towards the left end (two, by halves of the permutation).
struct Stray {
  PlayCodeWord code;
  double poseLeft, poseTop;
  double markerLeft, markerTop;
};
constexpr std::array<Stray, 3> StrayRight{{
    {MPRghtCtr, 5740, 1420, 7060, 3360},
    {MPRghtBtm, 6240, 1920, 5440, 3360},
    {MPRghtTp, 5400, 240, 5160, 1440},
}};
constexpr std::array<Stray, 4> StrayNeutral{{
    {MPNZTpLft, 3000, 120, 4980, 840},
    {MPNZCtrRght, 3960, 840, 4980, 2040},
    {MPNZBtm, 3240, 2040, 2760, 3240},
    {MPNZCtrLft, 2880, 1320, 2760, 2640},
}};
constexpr std::array<Stray, 2> StrayLeft{{
    {MPLftTp, 960, 40, 120, 1200},
    {MPLftCtr, 960, 1680, 1440, 3120},
}};

enum class PassFamily { None, Right, Neutral, Left };

PassFamily FamilyOf(PlayCodeWord pass) {
  switch (pass) {
    case OZPSSRight: case RghtPSSRght: case PASSRght: case NzPSSBluRght: return PassFamily::Right;
    case NZRghtPssNZLft: case NZPSSRght: case NZLftPssNZRght: case NZPSSLft: return PassFamily::Neutral;
    case OZPSSLeft: case LeftPSSLeft: case PASSLft: case NzPSSBluLeft: return PassFamily::Left;
    default: return PassFamily::None;
  }
}

}  // namespace

void DefZoneB::Play() {
  kit_.ZonePrologue(Zone::Defensive);
  switch (state.TableKind) {
    case kind::CHK: Check(); break;
    case kind::DNZ: DumpNeutral(); break;
    case kind::DOZ: DumpOffensive(AnswerDumpStarts); break;
    case kind::FO: FaceOff(true, DefEnd()); break;
    case kind::HP: Post(); break;
    case kind::ICG: Icing(); break;
    case kind::ITCP: Intercept(); break;
    case kind::MN: MissedNet(); break;
    case kind::MP: StrayPass(); break;
    case kind::OS: Offside(); break;
    case kind::OOR: OutOfRink(); break;
    case kind::PSS: PassOut(); break;
    case kind::PST: kit_.PenaltyShot(false); break;
    case kind::PTYCC: case kind::PTYELB: case kind::PTYHK: case kind::PTYINT: case kind::PTYRGH: case kind::PTYTRP: rules().CallPenalty(); break;
    case kind::RBD: Rebound(); break;
    case kind::RCVR: Regain(); break;
    case kind::SVE: Save(); break;
    case kind::TLP: TwoLinePass(); break;
    default: kit_.NoRule(); break;
  }
}

void DefZoneB::Post() {
  kit_.CountUsed(kind::HP);
  state.ShotsTaken += 1;
  const bool afterPenaltyShot = state.PrevCardCode == kind::PST;
  if (afterPenaltyShot) kit_.OnlyNeutralFlag();
  kit_.AddShot(state.CardSide);
  if (auto def = DefEnd()) {
    if (!afterPenaltyShot) kit_.SetFlag(*def);
    if (*def == End::Right) {
      state.PlayCode = HPRght;
      kit_.ShowPoseAt(13, 6520, 1320);
      PlaceMarker(End::Right, 6960, 2520);
    } else {
      state.PlayCode = HPLft;
      kit_.ShowPoseAt(12, 600, 1200);
      PlaceMarker(End::Left, 840, 2400);
    }
    state.PuckZone = ZoneWordOf(*def);
    state.PuckSide = PuckSideOf(*def);
  }
  turnFlow().TickClockPlay();
}

// In an answer the interception is always made at the defensive end.
void DefZoneB::Intercept() {
  kit_.CountUsed(kind::ITCP);
  if (auto def = DefEnd()) {
    state.PlayCode = *def == End::Left ? ItceptLeft : ItceptRight;
    state.PuckZone = ZoneWordOf(*def);
    state.PoseIndex = *def == End::Left ? 15 : 16;
    state.PuckSide = PuckSideOf(*def);
  }
  InterceptDumpFromDefence();
  turnFlow().TickClockPlay();
}

// The shot that missed is shown by one of the two shot outcomes, which count it and end the play. The
// draw is the handler's own; the burn in progress keeps its slot.
void DefZoneB::MissedNet() {
  if (kit_.ThreeWay() == 3) zones().ShotOutcomeA();
  else zones().ShotOutcomeB();
}

void DefZoneB::StrayPass() {
  kit_.CountUsed(kind::MP);
  kit_.ShowPose(17);
  const std::optional<End> def = DefEnd();

  const Stray* stray = nullptr;
  End end = End::Left;  // the end whose marker takes the puck, unless it stays in the neutral zone
  switch (FamilyOf(state.LastPlayCode)) {
    case PassFamily::Right:
      stray = &StrayRight[static_cast<std::size_t>(Draw(3) - 1)];
      end = End::Right;
      break;
    case PassFamily::Neutral: {
      const int pick = Draw(4);
      for (int k = 1; k <= 4; ++k)
        if (pick == kit_.e(k)) stray = &StrayNeutral[static_cast<std::size_t>(k - 1)];
      break;
    }
    case PassFamily::Left: {
      const int pick = Draw(2);
      stray = &StrayLeft[pick == kit_.e(1) || pick == kit_.e(2) ? 0 : 1];
      break;
    }
    case PassFamily::None:
      // The card answers no pass: the puck still goes astray, the first way of the defensive end's
      // passes, so that the play has a place.
      Draw(1);
      if (def) {
        stray = *def == End::Right ? &StrayRight[0] : &StrayLeft[0];
        end = *def;
      }
      break;
  }
  if (stray) {
    const bool neutral = FamilyOf(state.LastPlayCode) == PassFamily::Neutral;
    state.PlayCode = stray->code;
    board.ImgJoueur.move(stray->poseLeft, stray->poseTop);
    MoveRestMarker(neutral ? board.ShpePuckMid : Marker(end), stray->markerLeft, stray->markerTop, state, board);
    state.PuckZone = neutral ? PuckZoneWord::NEUTzone : ZoneWordOf(end);
  }
  if (def) state.PuckSide = PuckSideOf(*def);
  turnFlow().TickClockPlay();
}

void DefZoneB::Rebound() {
  kit_.CountUsed(kind::RBD);
  state.ShotsTaken += 1;
  kit_.AddShot(state.CardSide);
  state.PuckAtLeft = state.PuckAtRight = false;
  if (auto def = DefEnd()) {
    kit_.SetFlag(*def);
    state.PuckSide = PuckSideOf(*def);
    state.PuckZone = ZoneWordOf(*def);
    if (*def == End::Left) {
      state.PlayCode = RbndLft;
      kit_.ShowPoseAt(35, 600, 1200);
      PlaceMarker(End::Left, 1280, 1680);
    } else {
      state.PlayCode = RbndRght;
      kit_.ShowPoseAt(34, 6500, 1200);
      PlaceMarker(End::Right, 6600, 1680);
    }
  }
  turnFlow().TickClockPlay();
}

// The two-line pass stops play with the puck flagged at both ends: the prologue's defensive end stays
// set beside the offensive end where the face-off will be, its dot drawn with top and bottom reversed at
// the right end.
void DefZoneB::TwoLinePass() {
  kit_.CountUsed(kind::TLP);
  state.PuckSide = PuckSideWord::PckNZ;
  const std::optional<End> off = OffEnd();
  if (off) {
    state.PlayCode = *off == End::Right ? TwoLPRght : TwoLPLeft;
    state.PoseIndex = *off == End::Right ? 42 : 43;
    kit_.SetFlag(*off);
  }
  state.PuckZone = PuckZoneWord::NEUTzone;
  const bool first = kit_.FirstHalf();
  using enum FaceOffSpotCode;
  if (state.PlayCode == TwoLPRght) state.FaceOffSpot = first ? FORightBtm : FORightTop;
  if (state.PlayCode == TwoLPLeft) state.FaceOffSpot = first ? FOLeftBtm : FOLeftTop;
  turnFlow().TickClockPlay();
}

}  // namespace game
