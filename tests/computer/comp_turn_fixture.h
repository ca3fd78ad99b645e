#pragma once
// A rink whose computer players are the rink's own, with the recording rules engine: the computer's turn
// opened against the user, its decision to come.
#include "cards/card_model.h"
#include "match/turn_fixture.h"
#include "shared/card_table.h"

namespace comptest {

struct CompTurnFixture : matchtest::TurnFixture {
  void Open(game::MatchModeWord mode = game::MatchModeWord::none) {
    using namespace game;
    Prepare(mode);
    rink->contracts.computer = &rink->computer;
    RecordSteps(false);
    auto& s = rink->state;
    s.HandCodes.fill(EmptySlotMark);
    s.CompSlotsToFill.fill(true);
    s.TurnSide = TurnCode::CompTurn;
    s.CompState = CompStateWord::waiting;
    s.CompDeciding = s.CompNeedsCards = s.CompRefillDue = false;
    s.CardsThisTurn = 0;
    s.PossessionSide = TurnCode::PlyrTurn;
    s.CardSide = TurnCode::PlyrTurn;
    s.NextOpsStep[1] = 0;
    s.TableKind = kind::PSS;
    s.TableKey = "PSS";
    s.NextFaceOff.clear();
    s.PuckZone = PuckZoneWord::NEUTzone;
    s.SideLayout = SideLayoutWord::ODD;
    s.MatchStyle = 1;
    s.PuckSide = PuckSideWord::PckNZ;
    ClearCalls();
  }
  // Side 2's card at a hand place, with its key.
  void Hold(game::HandSlot slot, const char* key) {
    auto& s = rink->state;
    s.HandKeys[slot] = key;
    s.HandCodes[slot] = game::GetCardCode(game::CardIndexOfKey(key));
    s.CompSlotsToFill[slot <= 16 ? slot - 8 : slot - 16] = false;
  }
};

}  // namespace comptest
