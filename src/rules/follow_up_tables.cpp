#include "rules/follow_up_tables.h"

#include <array>

#include "rules/option_rows.h"

namespace game {

namespace {

using namespace kind;
using option_rows::Row;

// By the kind on the table. CHK, FO, ITCP, MP, PSS and RCVR have no row: their zone sets them. The
// Period card has none either: nothing follows it.
constexpr std::array ByKind{
    Row(BS, {14, 39}, {{SCRS, 53}, {DS, 5}}),
    Row(BRK, {11, 40, 43}, {{SLP, 62}, {WS, 47}, {BS, 0}}),
    Row(DS, {17}, {{FO, 11}}),
    Row(DNZ, {37}, {{RCVR, 32}}),
    Row(DOZ, {37}, {{RCVR, 33}}),
    Row(HP, When::PrevPST, {17}, {{FO, 11}}),
    Row(HP, {13, 15, 16, 37}, {{CHK, 4}, {DNZ, 8}, {DOZ, 9}, {RCVR, 32}}),
    Row(ICG, {17}, {{FO, 11}}),
    Row(MN, {13, 15, 16, 37}, {{CHK, 4}, {DNZ, 8}, {DOZ, 9}, {RCVR, 32}}),
    Row(NZ, {16, 24, 27}, {{PSS, 26}, {OZ, 24}, {DOZ, 9}}),
    Row(OZ, {11, 27, 40, 43}, {{PSS, 26}, {SLP, 62}, {WS, 47}, {BS, 0}}),
    Row(OS, {17}, {{FO, 11}}),
    Row(OOR, {17}, {{FO, 11}}),
    Row(PST, {39}, {{SCRS, 53}}),
    Row(PTYCC, {17}, {{FO, 11}}),
    Row(PTYELB, {17}, {{FO, 11}}),
    Row(PTYHK, {17}, {{FO, 11}}),
    Row(PTYINT, {17}, {{FO, 11}}),
    Row(PTYRGH, {17}, {{FO, 11}}),
    Row(PTYTRP, {17}, {{FO, 11}}),
    Row(RBD, {13, 15, 16, 26, 37}, {{CHK, 4}, {OOR, 23}, {RCVR, 32}, {DNZ, 8}, {DOZ, 9}}),
    Row(SVE, When::PrevPST, {17}, {{FO, 11}}, true),
    Row(SVE, {15, 16, 17, 27}, {{PSS, 26}, {FO, 11}, {DNZ, 8}, {DOZ, 9}}),
    Row(SCRS, {17}, {{FO, 11}}),
    Row(SLP, {14, 39}, {{SCRS, 53}, {DS, 5}}),
    Row(TLP, {17}, {{FO, 11}}),
    Row(WA, {39}, {{SCRS, 53}}),
    Row(WS, {14, 39}, {{SCRS, 53}, {DS, 5}}),
};

// The puck at the end the side to play attacks.
constexpr std::array Offensive{
    Row(CHK, {27, 37}, {{PSS, 26}, {RCVR, 33}}),
    Row(FO, {27}, {{PSS, 26}}),
    Row(ITCP, {11, 40, 43}, {{SLP, 62}, {WS, 47}, {BS, 0}}),
    Row(MP, {37}, {{RCVR, 33}}),
    Row(PSS, {11, 27, 40, 43}, {{PSS, 26}, {SLP, 62}, {WS, 47}, {BS, 0}}),
    Row(RCVR, {11, 27, 40, 42, 43}, {{PSS, 26}, {SLP, 62}, {WS, 47}, {WA, 44}, {BS, 0}}),
};

// The puck at the end the side to play defends. A misdirected pass that left the puck in the neutral zone
// offers nothing.
constexpr std::array Defensive{
    Row(CHK, {15, 16, 27, 37}, {{PSS, 26}, {DNZ, 8}, {DOZ, 9}, {RCVR, 32}}),
    Row(FO, {15, 16, 23, 27}, {{PSS, 26}, {NZ, 20}, {DNZ, 8}, {DOZ, 9}}),
    Row(ITCP, {15, 16, 23, 27}, {{PSS, 26}, {NZ, 20}, {DNZ, 8}, {DOZ, 9}}),
    Row(RCVR, {15, 16, 23, 27}, {{PSS, 26}, {NZ, 20}, {DNZ, 8}, {DOZ, 9}}),
    Row(MP, When::PuckAtEndFromNeutral, {19, 25, 37}, {{ICG, 14}, {OS, 22}, {RCVR, 32}}),
    Row(MP, When::PuckAtEnd, {37}, {{RCVR, 32}}),
    Row(MP, When::Always, {}, {}),
    Row(PSS, When::PuckInNeutral, {12, 16, 24, 27}, {{PSS, 26}, {BRK, 2}, {OZ, 24}, {DOZ, 9}}),
    Row(PSS, {15, 16, 23, 27}, {{PSS, 26}, {NZ, 20}, {DNZ, 8}, {DOZ, 9}}),
};

// The puck in the neutral zone.
constexpr std::array Neutral{
    Row(CHK, {16, 27, 37}, {{PSS, 26}, {RCVR, 33}, {DOZ, 9}}),
    Row(FO, {16, 24, 27}, {{PSS, 26}, {OZ, 24}, {DOZ, 9}}),
    Row(ITCP, When::InterceptAfterCircleDump, {15, 16, 23, 27}, {{PSS, 26}, {NZ, 20}, {DNZ, 8}, {DOZ, 9}}),
    Row(ITCP, {12, 16, 24, 27}, {{PSS, 26}, {BRK, 2}, {OZ, 24}, {DOZ, 9}}),
    Row(MP, {37}, {{RCVR, 32}}),
    Row(PSS, When::PassIntoZone, {11, 27, 40, 43}, {{PSS, 26}, {SLP, 62}, {WS, 47}, {BS, 0}}),
    Row(PSS, When::PrevFO, {16, 24, 27}, {{PSS, 26}, {OZ, 24}, {DOZ, 9}}),
    Row(PSS, {12, 16, 24, 27}, {{PSS, 26}, {BRK, 2}, {OZ, 24}, {DOZ, 9}}),
    Row(RCVR, {16, 24, 27}, {{PSS, 26}, {OZ, 24}, {DOZ, 9}}),
};

}  // namespace

const std::span<const OptionsTableRow> FollowUpTable{ByKind};
const std::span<const OptionsTableRow> FollowUpOZ{Offensive};
const std::span<const OptionsTableRow> FollowUpDZ{Defensive};
const std::span<const OptionsTableRow> FollowUpNZ{Neutral};

}  // namespace game
