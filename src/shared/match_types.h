#pragma once
// The match's shared vocabulary: how a card kind, a deck card and a hand place are told apart, and the
// state words that several subsystems compare. Words are compared exactly, case included.
#include <string>

#include "shared/match_words.h"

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

// The rink's messages about the deck.
inline constexpr const char* PlayersNotReady = "Les joueurs sont pas prêts";
inline constexpr const char* PlayersOnTheIce = "Les Joueurs sont sur la Patinoire";

}  // namespace game
