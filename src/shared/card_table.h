#pragma once
// The 33 kinds of card and the fixed composition of the 144-card deck: the one source of the kinds'
// keys, names and counts. The card picture lists are filled from this table.
#include <array>
#include <string_view>

#include "shared/match_types.h"

namespace game {

struct CardKind {
  CardIndex index;
  const char* key;         // CardKey, the key of the kind's pictures
  CardNumber firstNumber;  // the deck's card numbers of this kind
  CardNumber lastNumber;
  const char* title;      // English title, the tag of its picture in FrmPeriod.CardDeck
  const char* name;       // French name, in CardNames
  const char* shortName;  // short French name, the tag of its small picture in SmPlyrCrds
  constexpr int count() const { return lastNumber - firstNumber + 1; }
  constexpr CardCode code() const { return CardCodeOffset + index; }
};

inline constexpr std::array<CardKind, CardKinds> CardTable{{
    {1, "BS", 1, 4, "Backhand Shot", "Lancer du Revers", "Lancer du Revers"},
    {2, "BRK", 5, 7, "Breakaway", "Échappé", "Echappe"},
    {3, "CHK", 8, 19, "Check", "Mise en Échec", "Mise en Échec"},
    {4, "DS", 20, 24, "Deflection Scores", "Dévier et Comptes", "Dévier Comptes"},
    {5, "DNZ", 25, 27, "Dump in NZ", "Rejeter Zone-Neutre", "Rejeter en Zone Neutre"},
    {6, "DOZ", 28, 30, "Dump in OZ", "Rejeter Zone-Offensive", "Rejeter en Zone Offensive"},
    {7, "FO", 31, 48, "Face-Off", "Mise au Jeu", "Mise au Jeu"},
    {8, "HP", 49, 50, "Hit the Post", "Frappe le Poteau", "Frappe le Poteau"},
    {9, "ICG", 51, 53, "Icing", "Dégagement", "Dégagement"},
    {10, "ITCP", 54, 61, "Intercept", "Interception", "Interception"},
    {11, "MN", 62, 63, "Miss the Net", "Rater le Filet", "Rater le Filet"},
    {12, "MP", 64, 67, "Miss Pass", "Passe Mal Dirigée", "Passe Mal Dirigée"},
    {13, "NZ", 68, 70, "Neutral Zone", "Zone-Neutre", "Zone Neutre"},
    {14, "OZ", 71, 76, "Offensive Zone", "Zone-Offensive", "Zone Offensive"},
    {15, "OS", 77, 79, "Off-Side", "Hors-Jeu", "Hors-Jeu"},
    {16, "OOR", 80, 82, "Out of Rink", "Hors Patinoire", "Hors Patinoire"},
    {17, "PSS", 83, 97, "Pass", "PASSE", "Passe"},
    {18, "PST", 98, 98, "Penalty Shot", "Tir de Pénalité", "Tir de Pénalité"},
    {19, "PTYCC", 99, 99, "Cross Checking", "Double-Échec", "Double Échec"},
    {20, "PTYELB", 100, 100, "Elbowing", "Coup de Coude", "Coup de Coude"},
    {21, "PTYHK", 101, 101, "Hooking", "Accrochage", "Accrochage"},
    {22, "PTYINT", 102, 102, "Interference", "Obstruction", "Obstruction"},
    {23, "PTYRGH", 103, 103, "Roughing", "Rudesse", "Rudesse"},
    {24, "PTYTRP", 104, 104, "Tripping", "Trébucher", "Trébucher"},
    {25, "PRD", 105, 105, "Period Card", "Période", "Période"},
    {26, "RBD", 106, 107, "Rebound", "Retour de Lancer", "Retour de Lancer"},
    {27, "RCVR", 108, 117, "Recover Puck", "Reprends Possession", "Reprends Possession"},
    {28, "SVE", 118, 119, "Save", "ARRÊT", "Arrêt"},
    {29, "SCRS", 120, 126, "Scores", "Comptes", "Comptes"},
    {30, "SLP", 127, 133, "Slap Shot", "Lancer Frappé", "Lancer Frappé"},
    {31, "TLP", 134, 135, "Two-Line-Pass", "Passe de Deux Zones", "Passe de Deux Zones"},
    {32, "WA", 136, 137, "Wrap-Around", "Tour du Filet", "Tour du Filet"},
    {33, "WS", 138, 144, "Wrist Shot", "Lancer du Poignet", "Lancer du Poignet"},
}};

// The kinds the acceptance rule and the deal look for.
inline constexpr CardIndex FaceOffIndex = 7;
inline constexpr CardNumber PeriodCardNumber = 105;
inline constexpr CardIndex DeflectionScoresIndex = 4;
inline constexpr CardIndex ScoresIndex = 29;

// The kind of a 1..33 index.
constexpr const CardKind& cardKind(CardIndex index) { return CardTable[static_cast<std::size_t>(index - 1)]; }

// The kind whose number range holds a deck card; 0 outside 1..144.
constexpr CardIndex CardIndexOfNumber(CardNumber number) {
  for (const CardKind& k : CardTable)
    if (number >= k.firstNumber && number <= k.lastNumber) return k.index;
  return 0;
}

// The kind of a CardKey; 0 for any other word.
constexpr CardIndex CardIndexOfKey(std::string_view key) {
  for (const CardKind& k : CardTable)
    if (key == k.key) return k.index;
  return 0;
}

// The CardCode of a CardKey; 0 for any other word.
constexpr CardCode CardCodeOfKey(std::string_view key) {
  const CardIndex index = CardIndexOfKey(key);
  return index == 0 ? 0 : CardCodeOffset + index;
}

}  // namespace game
