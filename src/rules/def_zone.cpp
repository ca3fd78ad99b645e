/*
 * Carries out, for both defensive-end handlers, the card kinds they share. Each rule counts its
 * card, sets the play code, zone word, pose and puck side from the end the card side defends,
 * moves the skater and puck pictures where a table gives them, and ticks the play clock. When
 * DefEnd gives no end, the end-dependent fields keep what the previous play left. A dump out of a
 * defensive zone writes LastPlayCode, which a following interception or out-of-rink card checks
 * through IsDumpFromDefence.
 */
#include "rules/def_zone.h"

#include <array>

#include "match/turn_flow.h"
#include "shared/draws.h"
#include "shared/picture_library.h"

namespace game {

using enum PlayCodeWord;

namespace {

// Returns the left value for End::Left and the right value for any other end; for example,
// ByEnd(End::Right, 4, 3) gives 3.
template <class T>
T ByEnd(End end, T left, T right) {
  return end == End::Left ? left : right;
}

// The dump into the neutral zone: three places of the skater and the puck at each end, by variant.
struct DumpOut {
  // The play code written for this variant; the pose pair places the skater picture and the marker
  // pair places the end's puck marker.
  PlayCodeWord code;
  double poseLeft, poseTop;
  double markerLeft, markerTop;
};
// The left rows run bottom, middle, top and the right rows run top, middle, bottom, so one variant
// puts the two ends at opposite heights: row 0 is the bottom at the left end and the top at the
// right end.
constexpr std::array<DumpOut, 3> DumpOutLeft{{
    {DNZLftBtm, 1080, 2280, 1800, 2760},
    {DNZLftMid, 960, 1200, 1680, 1680},
    {DNZLftTop, 960, 480, 1680, 960},
}};
constexpr std::array<DumpOut, 3> DumpOutRight{{
    {DNZRghtTop, 6240, 240, 6120, 720},
    {DNZRghtMid, 6240, 1200, 6120, 1680},
    {DNZRghtBtm, 6480, 2160, 6360, 2640},
}};

// The end an out-of-rink code names; none for the codes of a dump out of a defensive zone, which keep
// their neutral-zone dot.
std::optional<End> EndOfOutCode(PlayCodeWord code) {
  if (code == OORLft || code == OORSlapLft || code == OORRbdLft) return End::Left;
  if (code == OORRght || code == OORSlapRght || code == OORRbdRght) return End::Right;
  return std::nullopt;
}

}  // namespace

bool IsDumpFromDefence(PlayCodeWord code) {
  return code == DOZ0to10tp || code == DOZ0to10Btm || code == DOZBtm10to0 || code == DOZTop10to0;
}

void DefZone::Check() {
  kit_.CountUsed(kind::CHK);
  kit_.AddCheck(state.CardSide);
  if (auto end = DefEnd()) {
    state.PlayCode = ByEnd(*end, CheckLeft, CheckRght);
    state.PuckZone = ZoneWordOf(*end);
    state.PoseIndex = ByEnd(*end, 4, 3);
    state.PuckSide = PuckSideOf(*end);
  }
  turnFlow().TickClockPlay();
}

void DefZone::DumpNeutral() {
  kit_.CountUsed(kind::DNZ);
  kit_.OnlyNeutralFlag();
  state.PuckZone = PuckZoneWord::NEUTzone;
  if (auto end = DefEnd()) {
    state.PoseIndex = ByEnd(*end, 7, 8);
    state.PuckSide = PuckSideOf(*end);
  }
  // ThreeWay less one indexes the three rows, so its result is used as 1 to 3; the draw is made
  // even when no row is used.
  const auto variant = static_cast<std::size_t>(kit_.ThreeWay() - 1);
  // The pictures and the code follow the puck side, which keeps its old value when there is no
  // defended end; a neutral puck side leaves the previous code and pictures.
  if (state.PuckSide == PuckSideWord::LeftPck || state.PuckSide == PuckSideWord::RghtPck) {
    const End end = state.PuckSide == PuckSideWord::LeftPck ? End::Left : End::Right;
    const DumpOut& out = (end == End::Left ? DumpOutLeft : DumpOutRight)[variant];
    board.ImgJoueur.setPicture(library::Pose(ByEnd(end, 7, 8)));
    state.PlayCode = out.code;
    board.ImgJoueur.move(out.poseLeft, out.poseTop);
    PlaceMarker(end, out.markerLeft, out.markerTop);
  }
  // Cleared, so that no earlier dump or pass word reaches OutOfRink or StrayPass through this
  // play.
  state.LastPlayCode = PlayCodeWord::none;
  turnFlow().TickClockPlay();
}

void DefZone::DumpOffensive(const DumpStarts& starts) {
  kit_.CountUsed(kind::DOZ);
  state.DumpSide = state.CardSide;
  state.PuckInNZ = state.PuckAtLeft = state.PuckAtRight = false;
  const std::optional<End> def = DefEnd();

  // The switch reads the zone word from before the dump; the zone word is only overwritten
  // afterwards, at the end.
  switch (state.PuckZone) {
    case PuckZoneWord::NEUTzone:
      if (def) {
        state.PoseIndex = ByEnd(*def, 10, 9);
        // The flag goes to the end the card side attacks, and the code then follows whichever end
        // flag is set; if neither flag is set, the previous code stays.
        kit_.SetFlag(ByEnd(*def, End::Right, End::Left));
      }
      state.PuckSide = PuckSideWord::PckNZ;
      if (state.PuckAtRight) state.PlayCode = DOZciRght;
      if (state.PuckAtLeft) state.PlayCode = DOZciLeft;
      state.DumpFindsStart = true;
      break;
    case PuckZoneWord::LEFTzone:
      state.PoseIndex = 10;
      state.PuckAtRight = true;
      state.PuckSide = PuckSideWord::LeftPck;
      // The starting pictures are drawn only when this zone is the card side's own end; the flag
      // and the code are set either way.
      if (def == End::Left) {
        kit_.ShowPoseAt(10, starts.left.poseLeft, starts.left.poseTop);
        PlaceMarker(End::Left, starts.left.markerLeft, starts.left.markerTop);
      }
      state.PlayCode = kit_.FirstHalf() ? DOZ0to10tp : DOZ0to10Btm;
      break;
    case PuckZoneWord::RIGHTzone:
      state.PoseIndex = 9;
      state.PuckAtLeft = true;
      state.PuckSide = PuckSideWord::RghtPck;
      if (def == End::Right) {
        kit_.ShowPoseAt(9, starts.right.poseLeft, starts.right.poseTop);
        PlaceMarker(End::Right, starts.right.markerLeft, starts.right.markerTop);
      }
      state.PlayCode = kit_.FirstHalf() ? DOZTop10to0 : DOZBtm10to0;
      break;
    case PuckZoneWord::none: break;
  }
  // Kept so that an interception or an out-of-rink card after this dump can tell an end-to-end
  // dump from a dump to the circle.
  state.LastPlayCode = state.PlayCode;
  if (def) state.PuckZone = ZoneWordOf(*def);
  turnFlow().TickClockPlay();
}

void DefZone::Icing() {
  kit_.CountUsed(kind::ICG);
  state.PuckInNZ = state.PuckAtLeft = state.PuckAtRight = false;
  // The code, the zone word and the puck side name the end the puck is shot from; the flag names the far
  // end, where the face-off will be.
  if (auto end = DefEnd()) {
    state.PlayCode = ByEnd(*end, IcingLeft, IcingRight);
    state.PuckZone = ZoneWordOf(*end);
    state.PoseIndex = ByEnd(*end, 14, 58);
    kit_.SetFlag(ByEnd(*end, End::Right, End::Left));
    state.PuckSide = PuckSideOf(*end);
  }
  const bool top = kit_.FirstHalf();
  // For example, IcingLeft gives FORightTop in the first half and FORightBtm in the second; any
  // code other than the two icing words leaves the dot unchanged.
  if (state.PlayCode == IcingLeft) state.FaceOffSpot = top ? FaceOffSpotCode::FORightTop : FaceOffSpotCode::FORightBtm;
  if (state.PlayCode == IcingRight) state.FaceOffSpot = top ? FaceOffSpotCode::FOLeftTop : FaceOffSpotCode::FOLeftBtm;
  state.SpotX = 666;
  turnFlow().TickClockPlay();
}

void DefZone::InterceptDumpFromDefence() {
  // Acts only after an end-to-end offensive dump. The callers run it after setting their own
  // interception, so it overrides that play's code, zone and pose.
  if (state.PrevCardCode != kind::DOZ || !IsDumpFromDefence(state.LastPlayCode)) return;
  kit_.OnlyNeutralFlag();
  state.PuckSide = PuckSideWord::PckNZ;
  state.PuckZone = PuckZoneWord::NEUTzone;
  state.PlayCode = ItceptNtrlZn;
  if (auto end = DefEnd()) state.PoseIndex = ByEnd(*end, 15, 16);
}

void DefZone::Offside() {
  kit_.CountUsed(kind::OS);
  kit_.OnlyNeutralFlag();
  state.PoseIndex = 22;
  if (auto end = DefEnd()) {
    state.PlayCode = ByEnd(*end, OffSideLeft, OffSideRght);
    state.PuckSide = PuckSideOf(*end);
  }
  state.PuckNowCode = PuckNowWord::OffSide;
  const bool top = kit_.FirstHalf();
  // A left puck side in the first half gives NZTL; a neutral puck side leaves the dot unchanged.
  if (state.PuckSide == PuckSideWord::LeftPck) state.FaceOffSpot = top ? FaceOffSpotCode::NZTL : FaceOffSpotCode::NZBL;
  if (state.PuckSide == PuckSideWord::RghtPck) state.FaceOffSpot = top ? FaceOffSpotCode::NZTR : FaceOffSpotCode::NZBR;
  if (state.PlayCode == OffSideLeft) state.PuckZone = PuckZoneWord::LEFTzone;
  if (state.PlayCode == OffSideRght) state.PuckZone = PuckZoneWord::RIGHTzone;
  turnFlow().TickClockPlay();
}

void DefZone::OutOfRink() {
  kit_.CountUsed(kind::OOR);
  const std::optional<End> def = DefEnd();
  // At most one branch below applies: the previous card kind picks DOZ, SLP or RBD, and the two
  // dump branches test different words.
  const bool afterDump = state.PrevCardCode == kind::DOZ;

  // Out of a dump from the neutral zone.
  if (afterDump && (state.LastPlayCode == DOZciRght || state.LastPlayCode == DOZciLeft)) {
    if (def) {
      state.PlayCode = ByEnd(*def, OORLft, OORRght);
      state.ZoneBefore = PuckZoneWord::NEUTzone;
    }
    state.OutOfRinkFrom = kind::DOZ;
  }
  // Out of a dump from a defensive zone: the face-off in the neutral zone, on the dump's way.
  if (afterDump && IsDumpFromDefence(state.LastPlayCode)) {
    kit_.OnlyNeutralFlag();
    if (def) {
      state.PlayCode = ByEnd(*def, OORLftFrDZ, OORRghtFrDZ);
      state.ZoneBefore = ZoneWordOf(*def);
    }
    const bool first = kit_.FirstHalf();
    // For example, DOZ0to10tp in the first half gives NZBL, and in the second half NZTL.
    const bool towardsRight = state.LastPlayCode == DOZ0to10tp || state.LastPlayCode == DOZ0to10Btm;
    state.FaceOffSpot = towardsRight ? (first ? FaceOffSpotCode::NZBL : FaceOffSpotCode::NZTL)
                                     : (first ? FaceOffSpotCode::NZBR : FaceOffSpotCode::NZTR);
    state.PuckZone = PuckZoneWord::NEUTzone;
    state.OutOfRinkFrom = kind::DOZ;
  }
  if (state.PrevCardCode == kind::SLP) {
    if (def) state.PlayCode = ByEnd(*def, OORSlapLft, OORSlapRght);
    state.OutOfRinkFrom = kind::SLP;
  }
  if (state.PrevCardCode == kind::RBD) {
    if (def) state.PlayCode = ByEnd(*def, OORRbdLft, OORRbdRght);
    state.OutOfRinkFrom = kind::RBD;
  }

  // When the code names an end, the zone word and an end dot follow it; for example, OORSlapRght
  // in the first half gives RIGHTzone and FORightTop.
  const std::optional<End> codeEnd = EndOfOutCode(state.PlayCode);
  if (codeEnd) state.PuckZone = ZoneWordOf(*codeEnd);
  const bool top = kit_.FirstHalf();
  if (codeEnd == End::Right) state.FaceOffSpot = top ? FaceOffSpotCode::FORightTop : FaceOffSpotCode::FORightBtm;
  if (codeEnd == End::Left) state.FaceOffSpot = top ? FaceOffSpotCode::FOLeftTop : FaceOffSpotCode::FOLeftBtm;

  // A slap shot that was not deflected rests at a height of its own against the boards.
  const bool slap = state.PlayCode == OORSlapRght || state.PlayCode == OORSlapLft;
  if (slap && !state.GameFlags[flag::DeflectedSlap]) {
    state.StepY = 1320 + Draw(840);
    board.TimerPukZoom1.setEnabled(false);
    if (state.PlayCode == OORSlapRght) PlaceMarker(End::Right, 6000, state.StepY);
    else PlaceMarker(End::Left, 1800, state.StepY);
  }

  // The two defensive-zone codes get an end only here, so FetchOutOfRink draws the skater at that
  // end while the zone word and the dot stay neutral.
  std::optional<End> fetchEnd = codeEnd;
  if (state.PlayCode == OORLftFrDZ) fetchEnd = End::Left;
  if (state.PlayCode == OORRghtFrDZ) fetchEnd = End::Right;
  FetchOutOfRink(fetchEnd);
}

void DefZone::PassOut() {
  kit_.CountUsed(kind::PSS);
  kit_.OnlyNeutralFlag();
  if (auto end = DefEnd()) {
    state.PlayCode = ByEnd(*end, NZPSSLft, NZPSSRght);
    state.PoseIndex = ByEnd(*end, 27, 26);
  }
  state.PuckSide = PuckSideWord::PckNZ;
  // StrayPass of the answering handler reads this to place a pass gone astray; NZPSSLft and
  // NZPSSRght fall in its neutral family.
  state.LastPlayCode = state.PlayCode;
  state.PuckZone = PuckZoneWord::NEUTzone;
  turnFlow().TickClockPlay();
}

void DefZone::Regain() {
  kit_.CountUsed(kind::RCVR);
  if (auto end = DefEnd()) {
    state.PlayCode = ByEnd(*end, RcverZoneLft, RcverZoneRght);
    state.PoseIndex = ByEnd(*end, 32, 33);
    state.PuckSide = PuckSideOf(*end);
    state.PuckZone = ZoneWordOf(*end);
  }
  turnFlow().TickClockPlay();
}

void DefZone::Save() {
  kit_.CountUsed(kind::SVE);
  state.ShotsTaken += 1;
  const std::optional<End> def = DefEnd();
  // After a penalty shot the puck is left with the neutral flag; otherwise it is flagged at the
  // defended end.
  if (state.PrevCardCode == kind::PST) kit_.OnlyNeutralFlag();
  else if (def) kit_.SetFlag(*def);
  kit_.AddShot(state.CardSide);
  if (def) {
    state.PlayCode = ByEnd(*def, SaveLft, SaveRght);
    state.PuckSide = PuckSideOf(*def);
    if (*def == End::Left) {
      kit_.ShowPoseAt(36, 600, 1320);
      PlaceMarker(End::Left, 1320, 1500);
    } else {
      kit_.ShowPoseAt(37, 6480, 1320);
      PlaceMarker(End::Right, 6480, 1500);
    }
    state.PuckZone = ZoneWordOf(*def);
  }
  turnFlow().TickClockPlay();
}

}  // namespace game
