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

// The kinds by CardCode, by their keys.
namespace kind {
inline constexpr CardCode BS = 11, BRK = 12, CHK = 13, DS = 14, DNZ = 15, DOZ = 16, FO = 17, HP = 18, ICG = 19,
                          ITCP = 20, MN = 21, MP = 22, NZ = 23, OZ = 24, OS = 25, OOR = 26, PSS = 27, PST = 28,
                          PTYCC = 29, PTYELB = 30, PTYHK = 31, PTYINT = 32, PTYRGH = 33, PTYTRP = 34, PRD = 35,
                          RBD = 36, RCVR = 37, SVE = 38, SCRS = 39, SLP = 40, TLP = 41, WA = 42, WS = 43;
// One row of the panel standing for the six penalty cards ("Carte PÉNALITÉ").
inline constexpr CardCode PenaltyRow = 1;
}  // namespace kind

// The kind a held code plays as: the two-human mode's 114 and 139 are DS and SCRS.
constexpr CardCode KindOf(CardCode code) {
  if (code == DeflectionScoresHumVsHum) return kind::DS;
  if (code == ScoresHumVsHum) return kind::SCRS;
  return code;
}

// The rink's messages about the deck.
inline constexpr const char* PlayersNotReady = "Les joueurs sont pas prêts";
inline constexpr const char* PlayersOnTheIce = "Les Joueurs sont sur la Patinoire";

}  // namespace game
