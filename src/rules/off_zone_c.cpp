#include "rules/off_zone_c.h"

#include "match/turn_flow.h"
#include "rules/def_zone.h"
#include "rules/rules_engine.h"
#include "rules/zone_rules.h"

namespace game {

using enum PlayCodeWord;

void OffZoneC::Play() {
  kit_.ZonePrologue(Zone::Offensive);
  // The scoring kinds of the two-human mode (114, 139) have no rule here: such a card is never offered.
  switch (state.TableKind) {
    case kind::BS: case kind::SCRS: BackhandOrGoal(); break;
    case kind::CHK: Check(); break;
    case kind::DS: DeflectionGoal(); break;
    case kind::FO: FaceOff(false, OffEnd()); break;
    case kind::ITCP: Intercept(); break;
    case kind::MP: zones().PlayOffZoneB(); break;  // a pass gone astray is answered in full, entry steps and all
    case kind::OOR: OutOfRink(); break;
    case kind::PSS: Pass(); break;
    case kind::PST: kit_.PenaltyShot(false); break;
    case kind::PTYCC: case kind::PTYELB: case kind::PTYHK: case kind::PTYINT: case kind::PTYRGH: case kind::PTYTRP: rules().CallPenalty(); break;
    case kind::RCVR: Regain(); break;
    case kind::SLP: SlapShot(); break;
    case kind::WA: WrapAround(); break;
    case kind::WS: WristShot(); break;
    default: kit_.NoRule(); break;
  }
}

// Poses follow the direction of play: at the right end the check, interception and regain poses that
// the defensive zones use at the left end, and the reverse.
void OffZoneC::Check() {
  kit_.CountUsed(kind::CHK);
  kit_.AddCheck(state.CardSide);
  if (auto off = OffEnd()) {
    state.PlayCode = *off == End::Right ? CheckRght : CheckLeft;
    state.PoseIndex = *off == End::Right ? 4 : 3;
    state.PuckSide = PuckSideOf(*off);
  }
  if (state.PlayCode == CheckLeft) state.PuckZone = PuckZoneWord::LEFTzone;
  if (state.PlayCode == CheckRght) state.PuckZone = PuckZoneWord::RIGHTzone;
  turnFlow().TickClockPlay();
}

// An interception of a dump out of a defensive zone sends the puck back to the neutral zone; the play is
// shown there only when the dump came from this end, else the end-zone play stays on the board.
void OffZoneC::Intercept() {
  kit_.CountUsed(kind::ITCP);
  const std::optional<End> off = OffEnd();
  if (off) {
    state.PlayCode = *off == End::Right ? ItceptRight : ItceptLeft;
    state.PoseIndex = *off == End::Right ? 15 : 16;
    state.PuckSide = PuckSideOf(*off);
  }
  if (state.PrevCardCode == kind::DOZ && IsDumpFromDefence(state.LastPlayCode)) {
    kit_.OnlyNeutralFlag();
    state.PuckSide = PuckSideWord::PckNZ;
    if (off && state.ZoneBefore == ZoneWordOf(*off)) {
      state.PlayCode = ItceptNtrlZn;
      state.PoseIndex = *off == End::Right ? 15 : 16;
    }
    state.PuckZone = PuckZoneWord::NEUTzone;
  }
  if (state.PlayCode == ItceptLeft) state.PuckZone = PuckZoneWord::LEFTzone;
  if (state.PlayCode == ItceptRight) state.PuckZone = PuckZoneWord::RIGHTzone;
  turnFlow().TickClockPlay();
}

// Only a rebound is sent out of the rink here. Its code names the card side's defensive end, as the
// defensive zones' code does, so the face-off dot is drawn at that end.
void OffZoneC::OutOfRink() {
  kit_.CountUsed(kind::OOR);
  if (state.PrevCardCode == kind::RBD) {
    if (auto def = DefEnd()) {
      state.PlayCode = *def == End::Left ? OORRbdLft : OORRbdRght;
      state.PuckZone = ZoneWordOf(*def);
    }
    state.OutOfRinkFrom = kind::RBD;
  }
  const bool top = kit_.FirstHalf();
  std::optional<End> codeEnd;
  if (state.PlayCode == OORRbdRght) {
    state.FaceOffSpot = top ? FaceOffSpotCode::FORightTop : FaceOffSpotCode::FORightBtm;
    codeEnd = End::Right;
  }
  if (state.PlayCode == OORRbdLft) {
    state.FaceOffSpot = top ? FaceOffSpotCode::FOLeftTop : FaceOffSpotCode::FOLeftBtm;
    codeEnd = End::Left;
  }
  FetchOutOfRink(codeEnd);
}

// A pass after a pass, or after anything but a face-off, keeps the puck in the offensive end; after a
// face-off it does so only when the face-off was taken there. A face-off elsewhere leaves the pass no
// place in this zone, so play stops and the face-off is taken again where it stood.
void OffZoneC::Pass() {
  kit_.CountUsed(kind::PSS);
  state.PuckAtLeft = state.PuckAtRight = false;
  const std::optional<End> off = OffEnd();
  const PuckZoneWord zoneAtEntry = state.PuckZone;
  const bool afterFaceOff = state.PrevCardCode == kind::FO;
  if (off && (!afterFaceOff || zoneAtEntry == ZoneWordOf(*off))) {
    if (afterFaceOff) state.PlayCode = *off == End::Right ? RghtPSSRght : LeftPSSLeft;
    else state.PlayCode = *off == End::Right ? OZPSSRight : OZPSSLeft;
    state.PoseIndex = *off == End::Right ? 27 : 26;
    PuckAt(*off);
  }
  state.LastPlayCode = state.PlayCode;
  if (state.PlayCode == OZPSSLeft || state.PlayCode == LeftPSSLeft) state.PuckZone = PuckZoneWord::LEFTzone;
  if (state.PlayCode == OZPSSRight || state.PlayCode == RghtPSSRght) state.PuckZone = PuckZoneWord::RIGHTzone;
  if (afterFaceOff && state.PlayCode == NoPuckMove) FaceOffWhereItStood(zoneAtEntry);
  turnFlow().TickClockPlay();
}

void OffZoneC::Regain() {
  kit_.CountUsed(kind::RCVR);
  if (auto off = OffEnd()) {
    state.PlayCode = *off == End::Right ? RcverZoneRght : RcverZoneLft;
    state.PoseIndex = *off == End::Right ? 32 : 33;
    state.PuckSide = PuckSideOf(*off);
  }
  if (state.PlayCode == RcverZoneLft) state.PuckZone = PuckZoneWord::LEFTzone;
  if (state.PlayCode == RcverZoneRght) state.PuckZone = PuckZoneWord::RIGHTzone;
  turnFlow().TickClockPlay();
}

}  // namespace game
