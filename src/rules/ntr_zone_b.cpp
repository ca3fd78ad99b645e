#include "rules/ntr_zone_b.h"

#include "match/turn_flow.h"
#include "rules/misdirected_pass.h"
#include "rules/next_options.h"
#include "rules/rules_engine.h"

namespace game {

namespace {

using P = PlayCodeWord;
using S = PuckSideWord;
using Z = PuckZoneWord;
using Flag = ZonePlay::Flag;
using PassReach = NtrZoneRules::PassReach;

using namespace kind;

// The plain moves of an answer in the neutral zone; the check is made at other places than a side's own
// check, and the intercept and the recovery leave the puck at the left marker whichever way they go.
constexpr std::array<KindPlays, 4> Moves{{
    {BRK, {P::BAwayRght, 2, Flag::Right, S::RghtPck, Z::RIGHTzone},
     {P::BAwayLeft, 1, Flag::Left, S::LeftPck, Z::LEFTzone}},
    {CHK, {P::CheckNZ, 4, Flag::Neutral, S::PckNZ, Z::NEUTzone, {true, 3360, 1200, 3600, 2520}},
     {P::CheckNZ, 3, Flag::Neutral, S::PckNZ, Z::NEUTzone, {true, 3840, 240, 4200, 1560}}},
    {ITCP, {P::ItceptNtrlZn, 15, Flag::Neutral, S::LeftPck, Z::NEUTzone},
     {P::ItceptNtrlZn, 16, Flag::Neutral, S::LeftPck, Z::NEUTzone}},
    {RCVR, {P::RcverNtrlZne, 32, Flag::Neutral, S::LeftPck, Z::NEUTzone},
     {P::RcverNtrlZne, 33, Flag::Neutral, S::LeftPck, Z::NEUTzone}},
}};

constexpr NtrZoneRules::DumpPlaces DumpAt{{1080, 2160}, {1560, 2380}, {6240, 2360}, {6000, 2760}};
// The answer's out-of-rink dot comes out bottom first.
constexpr NtrZoneRules::OutOfRinkPlaces OutOfRinkAt{{3000, 2040}, {4440, 180}, {2900, 240}, {4440, 2160}, false};

}  // namespace

void NtrZoneB::Play() {
  kit_.ZonePrologue(Zone::Neutral);
  const CardCode kind = KindOf(state.TableKind);
  if (const KindPlays* move = FindPlays(Moves, kind)) return rules_.Move(*move);
  switch (kind) {
    case DOZ: return rules_.Dump(DumpAt);
    case FO: return rules_.FaceOff();
    case MP: return MisdirectedPass();
    case OOR: return rules_.OutOfRink(OutOfRinkAt);
    case PSS: return AnsweringPass();
    case PST: return kit_.PenaltyShot(true);
    case PTYCC: case PTYELB: case PTYHK: case PTYINT: case PTYRGH: case PTYTRP: return rules().CallPenalty();  // the penalty cards
    case TLP: return rules_.TwoLinePass();
    default: return rules_.NoRule();
  }
}

// The misdirected pass stays in the neutral zone; its variant follows where the last pass ended.
void NtrZoneB::MisdirectedPass() {
  kit_.CountUsed(MP);
  kit_.OnlyNeutralFlag();
  state.PuckSide = S::PckNZ;
  kit_.ShowPose(17);
  MisdirectedPassVariant(kit_, state, board);
  turnFlow().TickClockPlay();
}

// A pass answering a pass goes deep or to the blue line, or, from an end zone, also stays in the neutral
// zone. Any other answered card played from the neutral zone gives a neutral-zone pass; played from an
// end zone, the pass leaves the card side's own end, or goes nowhere from the end it attacks.
void NtrZoneB::AnsweringPass() {
  kit_.CountUsed(PSS);
  const bool fromNeutral = state.ZoneBefore == Z::NEUTzone;
  if (state.PrevCardCode == PSS) {
    const int d = Draw(fromNeutral ? 4 : 6);
    return rules_.PassTo(d <= 2 ? PassReach::Deep : d <= 4 ? PassReach::BlueLine : PassReach::NeutralZone);
  }
  if (fromNeutral) return rules_.PassTo(PassReach::NeutralZone);

  state.PuckZone = Z::NEUTzone;
  const End defended = kit_.DefendingEnd(state.CardSide);
  if (state.ZoneBefore != ZoneWordOf(defended)) return rules_.PassTo(PassReach::None);
  ApplyPlay(defended == End::Left ? ZonePlay{P::NZPSSLft, 27, Flag::Neutral, S::PckNZ, Z::NEUTzone}
                                  : ZonePlay{P::NZPSSRght, 26, Flag::Neutral, S::PckNZ, Z::NEUTzone},
            state, board);
  state.LastPlayCode = state.PlayCode;
  turnFlow().TickClockPlay();
}

}  // namespace game
