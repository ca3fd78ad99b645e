#pragma once
// The match's shared vocabulary: how a card kind, a deck card and a hand place are told apart, and the
// state words that several subsystems compare. Words are compared exactly, case included.
#include <string>

namespace game {

// A card kind as the position of its picture in the card lists, 1..33.
using CardIndex = int;
// A card kind as hands, rules and players compare it: 10 + CardIndex, 11..43; in the two-human mode
// the two kinds that score by themselves are held as 114 and 139.
using CardCode = int;
// The short key of a kind, "BS" .. "WS".
using CardKey = std::string;
// One physical card of the deck, 1..144; fixed ranges of numbers give each kind its count.
using CardNumber = int;
// A hand place, 1..32: 1-8 side 1's captain, 9-16 side 2's, 17-24 side 1's team-mates, 25-32 side 2's.
using HandSlot = int;

inline constexpr int CardKinds = 33;
inline constexpr int DeckSize = 144;
inline constexpr int HandSlots = 32;
inline constexpr int CardsDealtFirst = 32;
inline constexpr int CardCodeOffset = 10;
inline constexpr CardCode EmptySlotMark = 66;
inline constexpr CardCode DeflectionScoresHumVsHum = 114;
inline constexpr CardCode ScoresHumVsHum = 139;
inline constexpr CardCode FaceOffCode = 17;
inline constexpr CardCode PeriodCardCode = 35;

// Whose turn it is, in TurnSide, CardSide and PossessionSide.
namespace TurnCode {
inline constexpr const char* PlyrTurn = "PlyrTurn";
inline constexpr const char* CompTurn = "CompTurn";
inline constexpr const char* GoalPlyr = "GoalPlyr";
inline constexpr const char* GoalComp = "GoalComp";
}  // namespace TurnCode

// Which end each team defends: side 1 defends the left end under "ODD".
namespace SideLayout {
inline constexpr const char* ODD = "ODD";
inline constexpr const char* EVEN = "EVEN";
}  // namespace SideLayout

// Form2.Label1.Tag with CombatMode on.
namespace MatchMode {
inline constexpr const char* HUMvsHUM = "HUMvsHUM";
inline constexpr const char* COMvsCOM = "COMvsCOM";
}  // namespace MatchMode

// Form2.Label6.Tag while the count-down loads the rink.
namespace RinkLoadHandshake {
inline constexpr const char* initiate = "initiate";
inline constexpr const char* NEW_GAME_ONLY = "NEW GAME ONLY";
inline constexpr const char* Completed = "Completed";
inline constexpr const char* dance_now = "dance-now";
}  // namespace RinkLoadHandshake

namespace CompStateWord {
inline constexpr const char* waiting = "waiting";
inline constexpr const char* Cplay = "Cplay";
}  // namespace CompStateWord

namespace ShowStateWord {
inline constexpr const char* LanceCompte = "LanceCompte";
inline constexpr const char* DanseButFini = "DanseButFini";
}  // namespace ShowStateWord

namespace PuckZoneWord {
inline constexpr const char* LEFTzone = "LEFTzone";
inline constexpr const char* NEUTzone = "NEUTzone";
inline constexpr const char* RIGHTzone = "RIGHTzone";
}  // namespace PuckZoneWord

namespace PenaltyStateWord {
inline constexpr const char* pyrPunis = "pyrPunis";
inline constexpr const char* comPunis = "comPunis";
inline constexpr const char* finiPuni = "finiPuni";
}  // namespace PenaltyStateWord

inline constexpr const char* NoPuckMove = "NoPuckMove";
inline constexpr const char* NZCtrIce = "NZCtrIce";

// The rink's messages about the deck.
inline constexpr const char* PlayersNotReady = "Les joueurs sont pas prêts";
inline constexpr const char* PlayersOnTheIce = "Les Joueurs sont sur la Patinoire";

// Flags kept in integers hold -1 for true and 0 for false.
inline constexpr int FlagOn = -1;
inline constexpr int FlagOff = 0;

}  // namespace game
