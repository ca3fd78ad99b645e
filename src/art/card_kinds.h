#pragma once
// The 33 kinds of cards as the pictures need them: the key and titles each picture list carries, the
// French name printed on the face, and the kind of play that gives the face its colours.
#include <QColor>
#include <QString>

namespace art::cards {

enum class Family { Attack, Defence, Shot, Stoppage, Penalty, Period };

struct Kind {
  const char* key;          // CardKey: the key of the item in the three card lists
  const char* english;      // the tag of the detailed face in FrmPeriod.CardDeck
  const char* french;       // the name the rink uses (CardNames), printed on the faces
  const char* shortFrench;  // the tag of the small picture in SmPlyrCrds
  Family family;
};

inline constexpr int KindCount = 33;

// In CardIndex order (index 0 is CardIndex 1).
inline constexpr Kind Kinds[KindCount] = {
    {"BS", "Backhand Shot", "Lancer du Revers", "Lancer du Revers", Family::Shot},
    {"BRK", "Breakaway", "Échappé", "Echappe", Family::Attack},
    {"CHK", "Check", "Mise en Échec", "Mise en Échec", Family::Defence},
    {"DS", "Deflection Scores", "Dévier et Comptes", "Dévier Comptes", Family::Shot},
    {"DNZ", "Dump in NZ", "Rejeter Zone-Neutre", "Rejeter en Zone Neutre", Family::Attack},
    {"DOZ", "Dump in OZ", "Rejeter Zone-Offensive", "Rejeter en Zone Offensive", Family::Attack},
    {"FO", "Face-Off", "Mise au Jeu", "Mise au Jeu", Family::Stoppage},
    {"HP", "Hit the Post", "Frappe le Poteau", "Frappe le Poteau", Family::Shot},
    {"ICG", "Icing", "Dégagement", "Dégagement", Family::Stoppage},
    {"ITCP", "Intercept", "Interception", "Interception", Family::Defence},
    {"MN", "Miss the Net", "Rater le Filet", "Rater le Filet", Family::Shot},
    {"MP", "Miss Pass", "Passe Mal Dirigée", "Passe Mal Dirigée", Family::Defence},
    {"NZ", "Neutral Zone", "Zone-Neutre", "Zone Neutre", Family::Attack},
    {"OZ", "Offensive Zone", "Zone-Offensive", "Zone Offensive", Family::Attack},
    {"OS", "Off-Side", "Hors-Jeu", "Hors-Jeu", Family::Stoppage},
    {"OOR", "Out of Rink", "Hors Patinoire", "Hors Patinoire", Family::Stoppage},
    {"PSS", "Pass", "PASSE", "Passe", Family::Attack},
    {"PST", "Penalty Shot", "Tir de Pénalité", "Tir de Pénalité", Family::Shot},
    {"PTYCC", "Cross Checking", "Double-Échec", "Double Échec", Family::Penalty},
    {"PTYELB", "Elbowing", "Coup de Coude", "Coup de Coude", Family::Penalty},
    {"PTYHK", "Hooking", "Accrochage", "Accrochage", Family::Penalty},
    {"PTYINT", "Interference", "Obstruction", "Obstruction", Family::Penalty},
    {"PTYRGH", "Roughing", "Rudesse", "Rudesse", Family::Penalty},
    {"PTYTRP", "Tripping", "Trébucher", "Trébucher", Family::Penalty},
    {"PRD", "Period Card", "Période", "Période", Family::Period},
    {"RBD", "Rebound", "Retour de Lancer", "Retour de Lancer", Family::Shot},
    {"RCVR", "Recover Puck", "Reprends Possession", "Reprends Possession", Family::Defence},
    {"SVE", "Save", "ARRÊT", "Arrêt", Family::Defence},
    {"SCRS", "Scores", "Comptes", "Comptes", Family::Shot},
    {"SLP", "Slap Shot", "Lancer Frappé", "Lancer Frappé", Family::Shot},
    {"TLP", "Two-Line-Pass", "Passe de Deux Zones", "Passe de Deux Zones", Family::Stoppage},
    {"WA", "Wrap-Around", "Tour du Filet", "Tour du Filet", Family::Shot},
    {"WS", "Wrist Shot", "Lancer du Poignet", "Lancer du Poignet", Family::Shot},
};

inline const Kind& kind(int cardIndex) { return Kinds[cardIndex - 1]; }
inline QString u8(const char* s) { return QString::fromUtf8(s); }

QColor familyColor(Family f);
// The word printed at the foot of a detailed face, so that the colour has a name too.
const char* familyLabel(Family f);

}  // namespace art::cards
