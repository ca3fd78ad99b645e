// The team-mates' 28 bench messages of each side and the draw that picks one.
#include <array>
#include <optional>

#include "computer/mate_quotes.h"

namespace game {

namespace {

// The standing of the match and the names seen from the side whose team-mates speak.
struct BenchView {
  // Any side other than CompTurn is read as side 1.
  bool side1 = true;
  int ownGoals = 0, otherGoals = 0;
  int ownShots = 0, otherShots = 0;
  bool ownHome = false, otherHome = false;
  bool ownPenalised = false, otherPenalised = false;
  int ownPowerPlayGoals = 0, otherPowerPlayGoals = 0;
  std::string ownName, otherName;
  int periodGoals = 0;  // the side's goals of the exercise as message 20 counts them
};

// Scores, power-play goals and names are swapped so that "own" always means the speaking side.
BenchView ViewOf(const MatchState& s, const BenchTeams& teams, TurnCode side) {
  BenchView v;
  v.side1 = side != TurnCode::CompTurn;
  const TurnCode other = v.side1 ? TurnCode::CompTurn : TurnCode::PlyrTurn;
  v.ownGoals = v.side1 ? s.PlyrScore : s.CompScore;
  v.otherGoals = v.side1 ? s.CompScore : s.PlyrScore;
  // Both flags are false when homeSide names neither side.
  v.ownHome = teams.homeSide == (v.side1 ? TurnCode::PlyrTurn : TurnCode::CompTurn);
  v.otherHome = teams.homeSide == other;
  // Shots and penalties are counted for the home and the visiting team; with neither side at home they
  // count for neither.
  v.ownShots = v.ownHome ? s.HomeShots : v.otherHome ? s.VisitorShots : 0;
  // Own team at home reads HomeShots for itself; own team visiting reads VisitorShots for itself
  // and HomeShots for the other team.
  v.otherShots = v.ownHome ? s.VisitorShots : v.otherHome ? s.HomeShots : 0;
  // The side is penalised through whichever count matches its role: home penalties when it is at
  // home, visitor penalties when the other side is at home.
  v.ownPenalised = (v.ownHome && s.HomePenalties >= 1) || (v.otherHome && s.VisitorPenalties >= 1);
  v.otherPenalised = (v.otherHome && s.HomePenalties >= 1) || (v.ownHome && s.VisitorPenalties >= 1);
  v.ownPowerPlayGoals = v.side1 ? s.PowerPlayGoalsPlyr : s.PowerPlayGoalsComp;
  v.otherPowerPlayGoals = v.side1 ? s.PowerPlayGoalsComp : s.PowerPlayGoalsPlyr;
  v.ownName = v.side1 ? teams.playerTeam : teams.computerTeam;
  v.otherName = v.side1 ? teams.computerTeam : teams.playerTeam;
  // Side 1 adds the team-mates' and the player's goal counts, while side 2 uses its whole match
  // score.
  v.periodGoals = v.side1 ? s.MateGoalCount + s.PlyrGoalCount : s.CompScore;
  return v;
}

// The messages that say the same whatever the match: a text, or the own team's name between two texts.
struct FixedMessage {
  int number;
  const char* before;
  const char* afterName;  // nullptr: the message names no team
};
// Entries with a second text are built as before + own team name + afterName. The numbers 1, 11,
// 15, 16, 18, 19, 20 and 28 are built in MessageText instead. No message 17 exists for either
// side.
constexpr auto FixedMessages = std::to_array<FixedMessage>({
    {2, " Toi prends soin de ce problème! Débarras?", nullptr},
    {3, " c'est toi le Capitaine. TU répares ce gâchis!  Débarras?", nullptr},
    {4, " en tant que Capitaine c'est ta décision! Quoi, Débarras?", nullptr},
    {5, " Capitaine, on peut rien faire! Prends les choses en main!  Débarras?", nullptr},
    {6, " on comptes sur toi, Capitaine. Faits quelque chose!  Débarras?", nullptr},
    {7, " notre équipe est perplexe Capitaine. Quoi maintenant?  Débarras?", nullptr},
    {8, " Capitaine! Avec un peu de chance... Que faire?  Débarras?", nullptr},
    {9, " reste pas grand chose à faire Capitaine! Et maintenant?  Débarras?", nullptr},
    {10, " pas de choix. Il faut se regroupers!  Débarras?", nullptr},
    {12, " montrons-leur ce que c'est que le hockey!  Débarras?", nullptr},
    {13, "il faudra de la patience et jouer avec intelligence!  Débarras...?", nullptr},
    {14, "notre jeu de puissance pourrait engendrer leur défaite!  Débarras...?", nullptr},
    {21, " ", " a un problème!  Prends soin de cela. Débarras?"},
    {22, " tu est Capitaine de ", " c'est ta décision! ...Débarras?"},
    {23, " Capitaine, ", " peut rien! Prends cela en main!  Débarras?"},
    {24, "", " est perplexe capitaine Que faire maintenant?  Débarras?"},
    {25, " Capitaine, ", " a besoin de chance... Que faire?  Débarras?"},
    {26, " peu de choses que ", " peut faire. Et maintenant?  Débarras?"},
    {27, " on a pas de choix. ", " doit se regrouper!  Débarras?"},
});

// The default message of each side, set before the drawn one is applied.
constexpr int Side1Default = 5;
constexpr int Side2Default = 9;
// Where a repeat pushed past 28 lands.
constexpr int Side1PastEnd = 10;
constexpr int Side2PastEnd = 13;

// Message i with the conditions it reads; none when they all fail.
std::optional<std::string> MessageText(int i, const BenchView& v) {
  // The fixed list is searched first, so a number found there never reaches the switch.
  for (const FixedMessage& m : FixedMessages)
    if (m.number == i) return m.afterName ? m.before + v.ownName + m.afterName : std::string(m.before);
  std::optional<std::string> text;
  switch (i) {
    case 1:
      if (v.ownGoals > v.otherGoals)
        text = " nous gagnons, donc, empêchons-les de compters!  Débarras?";
      else if (v.ownGoals < v.otherGoals)
        text = " nous perdons, donc,  n'oublie pas de compters!  Débarras?";
      else
        text = " on est à égalité. Il faut démontrer ce qu'on peut faire! Débarras?";
      break;
    // With neither side at home this message has no text.
    case 11:
      if (v.ownHome)
        text = " Il faut montrer à nos partisans qu'on peut réussir!  Débarras?";
      else if (v.otherHome)
        text = " ces spectateurs nous aiment pas beaucoup!  Débarras?";
      break;
    // Later assignments override earlier ones, so with 0–0 the second text is kept.
    case 15:
      if (v.otherGoals == 0) text = "souhaitons que notre gardien obtient son blanchissage!  Débarras...?";
      if (v.ownGoals == 0) text = "nous devons détruire le blanchissage de leur gardien!  Débarras...?";
      if (v.ownGoals >= 1 && v.otherGoals >= 1)
        text = "personne obtiendra de blanchissage, la foule est excitée!  Débarras...?";
      break;
    // The last condition that holds wins. A text is always set, so message 16 is never empty.
    case 16:
      text = "le jeu de puissance pourrait être la cause de la victoire!  Débarras...?";
      if (v.otherPowerPlayGoals >= 1)
        text = v.side1 ? std::string("leur équipe a un bon jeu de puissance, prudence!  Débarras...?")
                       : v.otherName + " a un bon jeu de puissance, prudence!  Débarras...?";
      if (v.ownPowerPlayGoals >= 1) text = "notre équipe a un bon jeu de puissance, bon travaille!  Débarras...?";
      if (v.ownPenalised && v.otherPowerPlayGoals == 0)
        text = "leur jeu de puissance est faible, gardons ça comme ça!  Débarras...?";
      if (v.otherPenalised && v.ownPowerPlayGoals == 0)
        text = "nous devons amélioré notre jeu de puissance!  Débarras...?";
      break;
    case 18:
      if (v.ownShots < 7)
        text = "nous devons lancer plus souvent au filet pour compter!  Débarras...?";
      else
        text = "c'est bien, continuons de bombarder le filet de lancers!   Débarras...?";
      break;
    // The limit is 9 shots for the other team at home and 6 for it visiting. With neither side at
    // home there is no text.
    case 19:
      // The other team is held to fewer shots at home than away.
      if ((v.otherHome && v.otherShots < 9) || (v.ownHome && v.otherShots < 6))
        text = "continuons de les empêchers de lancer sur notre filet!   Débarras...?";
      else if (v.otherHome || v.ownHome)
        text = "essayons de les empêchers de lancer moins souvent!   Débarras...?";
      break;
    case 20: {
      const int g = v.periodGoals;
      if (g == 0)
        text = "nous devons compter un But le plus rapidement possible !   Débarras...?";
      else if (g == 1)
        text = "il nous faut compter un autre But maintenant !    Débarras...?";
      else if (v.side1 ? g <= 3 : g == 2)
        text = "on a comptés quelques Buts en cette période, bravo!   Débarras...?";
      else
        text = "on en comptes pas mal dans cette période, fabuleux!    Débarras...?";
      break;
    }
    case 28:
      if (v.ownGoals < v.otherGoals)
        text = v.otherName + " gagnent... donc, éfforce toi de compters!  Débarras?";
      else if (v.ownGoals > v.otherGoals)
        text = " empêche " + v.otherName + " de compter, nous gagnons!  Débarras?";
      else
        text = " on est à égalité. Montre-leur ce que " + v.ownName + " peut faire! Débarras?";
      break;
    // Numbers handled nowhere, 17 among them, yield no text.
    default:
      break;
  }
  return text;
}

}  // namespace

BenchMessageChoice BenchMessage(const MatchState& s, const BenchTeams& teams, TurnCode side, forms::Chance& chance) {
  const BenchView v = ViewOf(s, teams, side);
  const int fallback = v.side1 ? Side1Default : Side2Default;
  // Both defaults are fixed messages, so the fallback always has text.
  BenchMessageChoice out{*MessageText(fallback, v), fallback};
  int i = chance.uniform(28);
  // A repeat of the side's last message moves on by two. For example, a repeat of 27 becomes 29
  // and then falls back to 10 or 13.
  if (i == (v.side1 ? s.LastBenchIndex : s.LastBenchIndexSide2)) i += 2;
  if (i > 28) i = v.side1 ? Side1PastEnd : Side2PastEnd;
  // Side 1 says message 16 for 17; side 2 has no message 17 and keeps its default.
  if (i == 17 && v.side1) i = 16;
  // A drawn message with no text, such as 11 with neither side at home, leaves the default in
  // place. The returned index is the one actually used.
  if (auto text = MessageText(i, v)) out = {*text, i};
  return out;
}

}  // namespace game
