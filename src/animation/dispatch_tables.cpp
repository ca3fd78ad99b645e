/*
 * Maps each play code to the animation routine that draws it, using three fixed lookup tables: two
 * for the dispatcher and one that the frame clock walks. The tables are constexpr arrays with
 * internal linkage. The three accessors hand them out as spans, and RoutineIn scans whichever one
 * it is given for a code. The same code can lead to different routines depending on the table
 * asked: CheckLeft, CheckRght and CheckNZ give AnimCheck in the second table but AnimCheckHit in
 * the frame table. A caller therefore picks the table first, then asks RoutineIn, which gives None
 * for codes that table lacks.
 */
#include "animation/dispatch_tables.h"

#include <array>

namespace game {

namespace {

using P = PlayCodeWord;
using R = PlayRoutine;

// Class template argument deduction takes both the element type and the size from the
// initializers. Every element must therefore be spelled as a DispatchRow, and adding or removing a
// row needs no size edit. Several codes, such as the left and right forms of one play, share a
// routine.
constexpr std::array FirstTable{
    DispatchRow{P::NeutZfrLeft, R::AnimNeutralZone},  DispatchRow{P::NeutZfrRght, R::AnimNeutralZone},
    DispatchRow{P::RcverZoneLft, R::AnimRecover},     DispatchRow{P::RcverZoneRght, R::AnimRecover},
    DispatchRow{P::RcverNtrlZne, R::AnimRecover},     DispatchRow{P::ItceptLeft, R::AnimIntercept},
    DispatchRow{P::ItceptNtrlZn, R::AnimIntercept},   DispatchRow{P::ItceptRight, R::AnimIntercept},
    DispatchRow{P::SlapDivRt, R::AnimSlapShot},       DispatchRow{P::SlapLftDiv, R::AnimSlapShot},
    DispatchRow{P::SlpLftZone, R::AnimSlapShot},      DispatchRow{P::SlpRghtZone, R::AnimSlapShot},
    DispatchRow{P::WSRghtTop, R::AnimWristShot},      DispatchRow{P::WSLftTop, R::AnimWristShot},
    DispatchRow{P::WSDivRgt, R::AnimWristShot},       DispatchRow{P::WSDivLeft, R::AnimWristShot},
    DispatchRow{P::WSRghtZone, R::AnimWristShot},     DispatchRow{P::WSLftZone, R::AnimWristShot},
    DispatchRow{P::BAwayLeft, R::AnimBreakaway},      DispatchRow{P::BAwayRght, R::AnimBreakaway},
    DispatchRow{P::OORLft, R::AnimOutOfRink},         DispatchRow{P::OORLftFrDZ, R::AnimOutOfRink},
    DispatchRow{P::OORRght, R::AnimOutOfRink},        DispatchRow{P::OORRghtFrDZ, R::AnimOutOfRink},
    DispatchRow{P::OORSlapRght, R::AnimOutOfRink},    DispatchRow{P::OORSlapLft, R::AnimOutOfRink},
    DispatchRow{P::OORRbdRght, R::AnimOutOfRink},     DispatchRow{P::OORRbdLft, R::AnimOutOfRink},
    DispatchRow{P::OORNZfrLft, R::AnimOutOfRink},     DispatchRow{P::OORNZfrRght, R::AnimOutOfRink},
    DispatchRow{P::OORNZfrLft2, R::AnimOutOfRink},    DispatchRow{P::OORNZfrRght2, R::AnimOutOfRink},
    DispatchRow{P::SaveRght, R::AnimSave},            DispatchRow{P::SaveLft, R::AnimSave},
    DispatchRow{P::RbndLft, R::AnimRebound},          DispatchRow{P::RbndRght, R::AnimRebound},
    DispatchRow{P::BSLft, R::AnimBackhand},           DispatchRow{P::BSRght, R::AnimBackhand},
    DispatchRow{P::BSdoRght, R::AnimBackhand},        DispatchRow{P::BSdoLftdo, R::AnimBackhand},
    DispatchRow{P::HPLft, R::AnimHitPost},            DispatchRow{P::HPRght, R::AnimHitPost},
    DispatchRow{P::TwoLPLeft, R::AnimTwoLinePass},    DispatchRow{P::TwoLPRght, R::AnimTwoLinePass},
    DispatchRow{P::MNLftA, R::AnimMissNet},           DispatchRow{P::MNRghtB, R::AnimMissNet},
};

// Many codes here also appear in the frame table: the DNZ, DOZ, icing, mispass and check codes. A
// row added or retargeted here may need its counterpart changed there. The check codes are the
// exception: they map to AnimCheckHit in the frame table rather than AnimCheck.
constexpr std::array SecondTable{
    DispatchRow{P::PASSLft, R::AnimPass},          DispatchRow{P::PASSRght, R::AnimPass},
    DispatchRow{P::NZPSSLft, R::AnimPass},         DispatchRow{P::NZPSSRght, R::AnimPass},
    DispatchRow{P::NzPSSBluLeft, R::AnimPass},     DispatchRow{P::NzPSSBluRght, R::AnimPass},
    DispatchRow{P::NZLftPssNZRght, R::AnimPass},   DispatchRow{P::NZRghtPssNZLft, R::AnimPass},
    DispatchRow{P::RghtPSSRght, R::AnimPass},      DispatchRow{P::LeftPSSLeft, R::AnimPass},
    DispatchRow{P::OZPSSLeft, R::AnimPass},        DispatchRow{P::OZPSSRight, R::AnimPass},
    DispatchRow{P::OZoneLeft, R::AnimOffZone},     DispatchRow{P::OZoneRght, R::AnimOffZone},
    DispatchRow{P::IcingLeft, R::AnimIcing},       DispatchRow{P::IcingRight, R::AnimIcing},
    DispatchRow{P::DNZLftBtm, R::AnimDumpNZ},      DispatchRow{P::DNZLftMid, R::AnimDumpNZ},
    DispatchRow{P::DNZLftTop, R::AnimDumpNZ},      DispatchRow{P::DNZRghtBtm, R::AnimDumpNZ},
    DispatchRow{P::DNZRghtMid, R::AnimDumpNZ},     DispatchRow{P::DNZRghtTop, R::AnimDumpNZ},
    DispatchRow{P::DOZciRght, R::AnimDumpOZ},      DispatchRow{P::DOZciLeft, R::AnimDumpOZ},
    DispatchRow{P::DOZ0to10tp, R::AnimDumpOZ},     DispatchRow{P::DOZ0to10Btm, R::AnimDumpOZ},
    DispatchRow{P::DOZBtm10to0, R::AnimDumpOZ},    DispatchRow{P::DOZTop10to0, R::AnimDumpOZ},
    DispatchRow{P::OffSideLeft, R::AnimOffside},   DispatchRow{P::OffSideRght, R::AnimOffside},
    DispatchRow{P::MPLftTp, R::AnimMisPass},       DispatchRow{P::MPLftCtr, R::AnimMisPass},
    DispatchRow{P::MPRghtTp, R::AnimMisPass},      DispatchRow{P::MPRghtCtr, R::AnimMisPass},
    DispatchRow{P::MPNZTpLft, R::AnimMisPass},     DispatchRow{P::MPNZCtrRght, R::AnimMisPass},
    DispatchRow{P::MPNZBtm, R::AnimMisPass},       DispatchRow{P::MPNZCtrLft, R::AnimMisPass},
    DispatchRow{P::MPRghtBtm, R::AnimMisPass},     DispatchRow{P::CheckLeft, R::AnimCheck},
    DispatchRow{P::CheckRght, R::AnimCheck},       DispatchRow{P::CheckNZ, R::AnimCheck},
};

// The frame clock calls these on every tick, tested in this order.
constexpr std::array FrameTable{
    DispatchRow{P::DNZLftBtm, R::AnimDumpNZ},     DispatchRow{P::DNZLftMid, R::AnimDumpNZ},
    DispatchRow{P::DNZLftTop, R::AnimDumpNZ},     DispatchRow{P::DNZRghtBtm, R::AnimDumpNZ},
    DispatchRow{P::DNZRghtMid, R::AnimDumpNZ},    DispatchRow{P::DNZRghtTop, R::AnimDumpNZ},
    DispatchRow{P::DOZ0to10tp, R::AnimDumpOZ},    DispatchRow{P::DOZ0to10Btm, R::AnimDumpOZ},
    DispatchRow{P::DOZBtm10to0, R::AnimDumpOZ},   DispatchRow{P::DOZTop10to0, R::AnimDumpOZ},
    DispatchRow{P::DOZciRght, R::AnimDumpOZ},     DispatchRow{P::DOZciLeft, R::AnimDumpOZ},
    DispatchRow{P::IcingLeft, R::AnimIcing},      DispatchRow{P::IcingRight, R::AnimIcing},
    DispatchRow{P::MPRghtTp, R::AnimMisPass},     DispatchRow{P::MPLftTp, R::AnimMisPass},
    DispatchRow{P::MPLftCtr, R::AnimMisPass},     DispatchRow{P::MPRghtBtm, R::AnimMisPass},
    DispatchRow{P::MPNZTpLft, R::AnimMisPass},    DispatchRow{P::MPNZBtm, R::AnimMisPass},
    DispatchRow{P::MPRghtCtr, R::AnimMisPass},    DispatchRow{P::MPNZCtrRght, R::AnimMisPass},
    DispatchRow{P::MPNZCtrLft, R::AnimMisPass},   DispatchRow{P::OORLft, R::AnimOutOfRink},
    DispatchRow{P::OORLftFrDZ, R::AnimOutOfRink}, DispatchRow{P::OORRght, R::AnimOutOfRink},
    DispatchRow{P::OORRghtFrDZ, R::AnimOutOfRink}, DispatchRow{P::OORNZfrLft, R::AnimOutOfRink},
    DispatchRow{P::OORNZfrRght, R::AnimOutOfRink}, DispatchRow{P::OORNZfrLft2, R::AnimOutOfRink},
    DispatchRow{P::OORNZfrRght2, R::AnimOutOfRink}, DispatchRow{P::OORRbdRght, R::AnimOutOfRink},
    DispatchRow{P::OORRbdLft, R::AnimOutOfRink},  DispatchRow{P::OORSlapRght, R::AnimOutOfRink},
    DispatchRow{P::OORSlapLft, R::AnimOutOfRink}, DispatchRow{P::CheckLeft, R::AnimCheckHit},
    DispatchRow{P::CheckRght, R::AnimCheckHit},   DispatchRow{P::CheckNZ, R::AnimCheckHit},
    DispatchRow{P::HPLft, R::AnimHitPost},        DispatchRow{P::HPRght, R::AnimHitPost},
    DispatchRow{P::BSLft, R::AnimBackhand},       DispatchRow{P::BSRght, R::AnimBackhand},
    DispatchRow{P::MNLftA, R::AnimMissNet},       DispatchRow{P::MNRghtB, R::AnimMissNet},
    DispatchRow{P::RbndLft, R::AnimRebound},      DispatchRow{P::RbndRght, R::AnimRebound},
    DispatchRow{P::SaveRght, R::AnimSave},        DispatchRow{P::SaveLft, R::AnimSave},
    DispatchRow{P::ScresRght, R::AnimScores},     DispatchRow{P::ScresLft, R::AnimScores},
    DispatchRow{P::WSRghtTop, R::AnimWristShot},  DispatchRow{P::WSLftTop, R::AnimWristShot},
};

}  // namespace

// The returned spans view arrays with static storage duration, so they stay valid for the whole
// run and a caller may keep them. The rows are read-only through the span.
std::span<const DispatchRow> FirstDispatchTable() { return FirstTable; }
std::span<const DispatchRow> SecondDispatchTable() { return SecondTable; }
// The frame table's row order is the order in which codes are tested, and RoutineIn keeps that
// order by scanning from the front.
std::span<const DispatchRow> FrameClockTable() { return FrameTable; }

// The search is linear and the first matching row wins, so a code listed twice would never reach
// its later row. Example: RoutineIn(FrameClockTable(), PlayCodeWord::CheckNZ) returns
// AnimCheckHit, while the same call on SecondDispatchTable() returns AnimCheck.
PlayRoutine RoutineIn(std::span<const DispatchRow> table, PlayCodeWord code) {
  // Codes are compared by enum equality only, so no range or family of codes is matched by one
  // row.
  for (const DispatchRow& row : table)
    if (row.code == code) return row.routine;
  // This is reached for an empty span, or for a code absent from the table, such as ScresLft asked
  // of the first table. None is the enum's first value, so a caller can test for it to skip the
  // code.
  return PlayRoutine::None;
}

}  // namespace game
