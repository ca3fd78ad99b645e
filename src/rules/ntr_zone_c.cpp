#include "rules/ntr_zone_c.h"

#include "rules/next_options.h"
#include "rules/rules_engine.h"
#include "rules/zone_rules.h"

namespace game {

namespace {

using P = PlayCodeWord;
using S = PuckSideWord;
using Z = PuckZoneWord;
using Flag = ZonePlay::Flag;
using PassReach = NtrZoneRules::PassReach;

using namespace kind;

// The plain moves of a side going on in the neutral zone. A neutral-zone skate ("NeutZfr...") is named
// after the end it comes from, and the intercept and the recovery leave the puck at the left marker
// whichever way they go.
constexpr std::array<KindPlays, 6> Moves{{
    {BRK, {P::BAwayRght, 2, Flag::Right, S::RghtPck, Z::RIGHTzone},
     {P::BAwayLeft, 1, Flag::Left, S::LeftPck, Z::LEFTzone}},
    {CHK, {P::CheckNZ, 4, Flag::Neutral, S::PckNZ, Z::NEUTzone, {true, 2880, 2160, 3080, 3360}},
     {P::CheckNZ, 3, Flag::Neutral, S::PckNZ, Z::NEUTzone, {true, 4440, 1200, 4800, 2520}}},
    {ITCP, {P::ItceptNtrlZn, 15, Flag::Neutral, S::LeftPck, Z::NEUTzone},
     {P::ItceptNtrlZn, 16, Flag::Neutral, S::LeftPck, Z::NEUTzone}},
    {NZ, {P::NeutZfrLeft, 20, Flag::Neutral, S::LeftPck, Z::NEUTzone},
     {P::NeutZfrRght, 21, Flag::Neutral, S::RghtPck, Z::NEUTzone}},
    {OZ, {P::OZoneRght, 24, Flag::Right, S::RghtPck, Z::RIGHTzone},
     {P::OZoneLeft, 25, Flag::Left, S::LeftPck, Z::LEFTzone}},
    {RCVR, {P::RcverNtrlZne, 32, Flag::Neutral, S::LeftPck, Z::NEUTzone},
     {P::RcverNtrlZne, 33, Flag::Neutral, S::LeftPck, Z::NEUTzone}},
}};

constexpr NtrZoneRules::DumpPlaces DumpAt{{1080, 360}, {1560, 480}, {6140, 480}, {6240, 720}};
constexpr NtrZoneRules::OutOfRinkPlaces OutOfRinkAt{{3000, 2040}, {4440, 680}, {2900, 240}, {4440, 2160}, true};

// The reach of the side's own pass, first matching row. A few rows read the draw d directly, a few
// against the zone permutation; the recovery row draws once more on its second half.
enum class ReachRule { One, PassFromNeutral, PassFromEnd, FromEnd, AfterIntercept, AfterSkate };
enum class Where { Any, Neutral, Other };
struct ReachRow {
  CardCode prev;
  bool allBut;  // any previous card but this one
  Where zone, zoneBefore;
  ReachRule rule;
};
constexpr std::array<ReachRow, 8> ReachRows{{
    {FO, false, Where::Neutral, Where::Any, ReachRule::One},
    {PSS, false, Where::Any, Where::Neutral, ReachRule::PassFromNeutral},
    {PSS, false, Where::Any, Where::Other, ReachRule::PassFromEnd},
    {FO, true, Where::Any, Where::Other, ReachRule::FromEnd},
    {ITCP, false, Where::Neutral, Where::Neutral, ReachRule::AfterIntercept},
    {CHK, false, Where::Neutral, Where::Neutral, ReachRule::One},
    {NZ, false, Where::Neutral, Where::Neutral, ReachRule::AfterSkate},
    {RCVR, false, Where::Neutral, Where::Neutral, ReachRule::AfterSkate},
}};

bool Holds(Where where, PuckZoneWord zone) {
  switch (where) {
    case Where::Any: return true;
    case Where::Neutral: return zone == Z::NEUTzone;
    case Where::Other: return zone != Z::NEUTzone;
  }
  return false;
}

}  // namespace

void NtrZoneC::Play() {
  kit_.ZonePrologue(Zone::Neutral);
  const CardCode kind = KindOf(state.TableKind);
  if (const KindPlays* move = FindPlays(Moves, kind)) {
    if (kind == BRK) state.PrevCardCode = BRK;
    return rules_.Move(*move);
  }
  switch (kind) {
    case DOZ: return rules_.Dump(DumpAt);
    case FO: return rules_.FaceOff();
    case MP: return zones().PlayNtrZoneB();  // the misdirected pass is the answer's own rule
    case OOR: return rules_.OutOfRink(OutOfRinkAt);
    case PSS:
      kit_.CountUsed(PSS);
      return rules_.PassTo(Reach());
    case PST: return kit_.PenaltyShot(true);
    case PTYCC: case PTYELB: case PTYHK: case PTYINT: case PTYRGH: case PTYTRP: return rules().CallPenalty();  // the penalty cards
    case TLP: return rules_.TwoLinePass();
    default: return rules_.NoRule();
  }
}

NtrZoneRules::PassReach NtrZoneC::Reach() {
  const int d = Draw(4);
  const bool firstHalf = d == kit_.e(1) || d == kit_.e(2);
  for (const ReachRow& row : ReachRows) {
    if ((state.PrevCardCode == row.prev) == row.allBut) continue;
    if (!Holds(row.zone, state.PuckZone) || !Holds(row.zoneBefore, state.ZoneBefore)) continue;
    switch (row.rule) {
      case ReachRule::One: return PassReach::NeutralZone;
      case ReachRule::PassFromNeutral: return d <= 2 ? PassReach::BlueLine : PassReach::Deep;
      case ReachRule::PassFromEnd: return d <= 2 ? PassReach::NeutralZone : PassReach::BlueLine;
      case ReachRule::FromEnd:
        return d <= 2 ? PassReach::BlueLine : d == 3 ? PassReach::NeutralZone : PassReach::Deep;
      case ReachRule::AfterIntercept: return firstHalf ? PassReach::BlueLine : PassReach::Deep;
      case ReachRule::AfterSkate:
        if (firstHalf) return PassReach::NeutralZone;
        return Draw(4) <= 2 ? PassReach::BlueLine : PassReach::Deep;
    }
  }
  return PassReach::None;
}

}  // namespace game
