#include "rules/answer_tables.h"

#include <array>

#include "rules/option_rows.h"

namespace game {

namespace {

using namespace kind;
using option_rows::Row;

constexpr int PenaltyIcon = 29;

// By the kind on the table. CHK and PSS have no row: their zone sets them. A dump whose play is none of
// the six dumps, and the Period card, can be answered by nothing.
constexpr std::array ByKind{
    Row(BS, {18, 20, 21, 36, 38}, {{SVE, 36}, {HP, 13}, {RBD, 35}, {ITCP, 16}, {MN, 19}}),
    Row(BRK, {25, 31, 32, 34}, {{OS, 22}, {PTYTRP, PenaltyIcon}, {PTYHK, PenaltyIcon}, {PTYINT, PenaltyIcon}}),
    Row(DS, {17}, {{FO, 11}}),
    Row(DNZ, {26, 37, 20}, {{ITCP, 16}, {OOR, 23}, {RCVR, 32}}),
    Row(DOZ, When::ShortDump, {19, 26, 37, 20}, {{ICG, 14}, {ITCP, 16}, {OOR, 23}, {RCVR, 32}}),
    Row(DOZ, When::CircleDumpIcing, {19, 26, 37}, {{ICG, 14}, {OOR, 23}, {RCVR, 32}}),
    Row(DOZ, When::CircleDumpNoIcing, {26, 37}, {{OOR, 23}, {RCVR, 32}}),
    Row(DOZ, When::Always, {}, {}),
    Row(FO, {13, 37}, {{CHK, 4}, {RCVR, 32}}),
    Row(HP, When::PrevPST, {17}, {{FO, 11}}),
    Row(HP, {13, 37, 42}, {{CHK, 4}, {RCVR, 32}, {WA, 44}}),
    Row(ICG, {17}, {{FO, 11}}),
    Row(ITCP, {13, 37}, {{CHK, 4}, {RCVR, 32}}),
    Row(MN, {27, 37}, {{PSS, 26}, {RCVR, 32}}),
    Row(MP, {37}, {{RCVR, 32}}),
    Row(NZ, {13, 29, 30, 31, 32, 33, 34}, {{CHK, 4}, {PenaltyRow, PenaltyIcon}}),
    Row(OZ, {13, 25, 29, 30, 31, 32, 33, 34}, {{CHK, 4}, {OS, 22}, {PenaltyRow, PenaltyIcon}}),
    Row(OS, {17}, {{FO, 11}}),
    Row(OOR, {17}, {{FO, 11}}),
    Row(PST, {18, 38}, {{SVE, 36}, {HP, 13}}),
    Row(PTYCC, {17}, {{FO, 11}}),
    Row(PTYELB, {17}, {{FO, 11}}),
    Row(PTYRGH, {17}, {{FO, 11}}),
    // A hook, interference or trip that stopped a breakaway gives the fouled side a penalty shot.
    Row(PTYHK, When::BreakawayFoulNoPenalty, {28, 17}, {{FO, 11}, {PST, 31}}),
    Row(PTYHK, {17}, {{FO, 11}}),
    Row(PTYINT, When::BreakawayFoulNoPenalty, {28, 17}, {{FO, 11}, {PST, 31}}),
    Row(PTYINT, {17}, {{FO, 11}}),
    Row(PTYTRP, When::BreakawayFoulNoPenalty, {28, 17}, {{FO, 11}, {PST, 31}}),
    Row(PTYTRP, {17}, {{FO, 11}}),
    Row(RBD, {13, 37, 42}, {{CHK, 4}, {RCVR, 32}, {WA, 44}}),
    Row(RCVR, {13, 29, 30, 31, 32, 33, 34}, {{CHK, 4}, {PenaltyRow, PenaltyIcon}}),
    Row(SVE, When::PrevPST, {17}, {{FO, 11}}, true),
    Row(SVE, {17}, {{FO, 11}}),
    Row(SCRS, {17}, {{FO, 11}}),
    Row(SLP, {18, 21, 26, 36, 38}, {{SVE, 36}, {RBD, 35}, {HP, 13}, {OOR, 23}, {MN, 19}}),
    Row(TLP, {17}, {{FO, 11}}),
    Row(WA, {18, 36, 38}, {{SVE, 36}, {RBD, 35}, {HP, 13}}),
    Row(WS, {18, 20, 21, 36, 38}, {{SVE, 36}, {RBD, 35}, {ITCP, 16}, {HP, 13}, {MN, 19}}),
};

// The puck at the end the answering side attacks.
constexpr std::array Offensive{
    Row(CHK, {13, 37, 29, 30, 31, 32, 33, 34}, {{CHK, 4}, {RCVR, 32}, {PenaltyRow, PenaltyIcon}}),
    Row(PSS, {20, 22}, {{ITCP, 16}, {MP, 17}}),
};

// The puck at the end the answering side defends: a pass into it may be offside; one that ended in the
// neutral zone may be a two-line pass.
constexpr std::array Defensive{
    Row(CHK, {13, 15, 16, 37, 29, 30, 31, 32, 33, 34}, {{CHK, 4}, {RCVR, 32}, {DNZ, 8}, {DOZ, 9}, {PenaltyRow, PenaltyIcon}}),
    Row(PSS, When::PassIntoZone, {20, 22, 25}, {{OS, 22}, {ITCP, 16}, {MP, 17}}),
    Row(PSS, When::PassEndsNeutral, {20, 22, 41}, {{ITCP, 16}, {MP, 17}, {TLP, 42}}),
    Row(PSS, When::PassInsideZone, {20, 22}, {{ITCP, 16}, {MP, 17}}),
    Row(PSS, When::Always, {}, {}),
};

// The puck in the neutral zone: a second pass in a row cannot be a two-line pass.
constexpr std::array Neutral{
    Row(CHK, {13, 16, 37, 29, 30, 31, 32, 33, 34}, {{CHK, 4}, {RCVR, 32}, {DOZ, 9}, {PenaltyRow, PenaltyIcon}}),
    Row(PSS, When::PassIntoZone, {20, 22, 25}, {{OS, 22}, {ITCP, 16}, {MP, 17}}),
    Row(PSS, When::PassEndsNeutralNotAfterPass, {20, 22, 41}, {{ITCP, 16}, {MP, 17}, {TLP, 42}}),
    Row(PSS, When::PassEndsNeutral, {20, 22}, {{ITCP, 16}, {MP, 17}}),
    Row(PSS, When::PassInsideZone, {20, 22}, {{ITCP, 16}, {MP, 17}}),
    Row(PSS, When::Always, {}, {}),
};

}  // namespace

const std::span<const OptionsTableRow> AnswerTable{ByKind};
const std::span<const OptionsTableRow> AnswerOZ{Offensive};
const std::span<const OptionsTableRow> AnswerDZ{Defensive};
const std::span<const OptionsTableRow> AnswerNZ{Neutral};

}  // namespace game
