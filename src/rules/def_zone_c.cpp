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
    case 13: Check(); break;
    case 15: DumpNeutral(); break;
    case 16: DumpOffensive(FollowUpDumpStarts); break;
    case 17: FaceOff(false, DefEnd()); break;
    case 19: Icing(); break;
    case 20: Intercept(); break;
    case 22: zones().PlayDefZoneB(); break;  // a pass gone astray is answered in full, prologue and all
    case 23: SkateOut(); break;
    case 25: Offside(); break;
    case 26: OutOfRink(); break;
    case 27: PassOut(); break;
    case 28: kit_.PenaltyShot(false); break;
    case 29: case 30: case 31: case 32: case 33: case 34: rules().CallPenalty(); break;
    case 37: Regain(); break;
    case 38: Save(); break;
    default: kit_.NoRule(); break;
  }
}

// Unless the puck came from the card side's offensive end, the interception is made at its defensive end.
void DefZoneC::Intercept() {
  kit_.CountUsed(20);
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
  kit_.CountUsed(23);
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
