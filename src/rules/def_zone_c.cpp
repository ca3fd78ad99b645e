#include "rules/def_zone_c.h"

#include "match/turn_flow.h"
#include "rules/rules_engine.h"
#include "rules/zone_rules.h"

namespace game {

// The dumping skater of a follow-up starts high in the defensive end.
constexpr DumpStarts FollowUpDumpStarts{{1080, 360, 1560, 480}, {6140, 480, 6240, 720}};

void DefZoneC::Play() {
  kit_.ZonePrologue(Zone::Defensive);
  switch (state.TableKind) {
    case kind::CHK: Check(); break;
    case kind::DNZ: DumpNeutral(); break;
    case kind::DOZ: DumpOffensive(FollowUpDumpStarts); break;
    case kind::FO: FaceOff(false, DefEnd()); break;
    case kind::ICG: Icing(); break;
    case kind::ITCP: Intercept(); break;
    case kind::MP: zones().PlayDefZoneB(); break;  // a pass gone astray is answered in full, prologue and all
    case kind::NZ: SkateOut(); break;
    case kind::OS: Offside(); break;
    case kind::OOR: OutOfRink(); break;
    case kind::PSS: PassOut(); break;
    case kind::PST: kit_.PenaltyShot(false); break;
    case kind::PTYCC: case kind::PTYELB: case kind::PTYHK: case kind::PTYINT: case kind::PTYRGH: case kind::PTYTRP: rules().CallPenalty(); break;
    case kind::RCVR: Regain(); break;
    case kind::SVE: Save(); break;
    default: kit_.NoRule(); break;
  }
}

// Unless the puck came from the card side's offensive end, the interception is made at its defensive end.
void DefZoneC::Intercept() {
  kit_.CountUsed(kind::ITCP);
  const std::optional<End> def = DefEnd();
  const std::optional<End> off = OffEnd();
  if (def && state.ZoneBefore != ZoneWordOf(*off)) {
    state.PlayCode = *def == End::Left ? PlayCodeWord::ItceptLeft : PlayCodeWord::ItceptRight;
    state.PuckZone = ZoneWordOf(*def);
    state.PoseIndex = *def == End::Left ? 15 : 16;
    state.PuckSide = PuckSideOf(*def);
  }
  InterceptDumpFromDefence();
  turnFlow().TickClockPlay();
}

void DefZoneC::SkateOut() {
  kit_.CountUsed(kind::NZ);
  kit_.OnlyNeutralFlag();
  state.PuckZone = PuckZoneWord::NEUTzone;
  if (auto def = DefEnd()) {
    state.PuckSide = PuckSideOf(*def);
    state.PlayCode = *def == End::Left ? PlayCodeWord::NeutZfrLeft : PlayCodeWord::NeutZfrRght;
    state.PoseIndex = *def == End::Left ? 20 : 21;
  }
  turnFlow().TickClockPlay();
}

}  // namespace game
