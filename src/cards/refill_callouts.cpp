/*
 * Builds the team-mate's refill callout from fixed tables. DrawCallout draws a goal-talk word from
 * a 1..6 draw and a line number from 1..30 that steps past the side's last number. Numbers 28..30
 * become goal talk through GoalTalkLine. Numbers 1..27 go through CalloutLine, which picks the
 * check line when the other side has just checked and that row has one. A missing line comes back
 * as nullopt, so the caller keeps its previous text.
 */
#include "cards/refill_callouts.h"

#include <array>

#include "shared/draws.h"

namespace game {

namespace {

// In every row, checkSide1 and checkSide2 are either both set or both null.
struct CalloutRow {
  const char* side1;
  const char* side2;       // nullptr: side 1's line
  const char* checkSide1;  // nullptr: no check line in this row
  const char* checkSide2;
};

// RefillCallouts, rows 1..27 (row 0 unused). A check line is numbered 12 whatever its row.
constexpr std::array<CalloutRow, 28> RefillCallouts{{
    {nullptr, nullptr, nullptr, nullptr},
    {"Écoute bien", "On l'aura Bientôt", "Coup Solide !", "Coup Solide !"},                     // 1
    {"   PAR   ICI", nullptr, nullptr, nullptr},                                                 // 2
    {"C'est le moment", "Lâche pas le boulot", nullptr, nullptr},                                // 3
    {"peut-être que ? ? ?", nullptr, nullptr, nullptr},                                          // 4
    {"Sans Relâche", nullptr, nullptr, nullptr},                                                 // 5
    {"Comptes à rendre", nullptr, "Bien Frappé !", "Bien Frappé !"},                             // 6
    {"Bien ESSAYÉ", nullptr, nullptr, nullptr},                                                  // 7
    {"Je suis à découvert", nullptr, nullptr, nullptr},                                          // 8
    {"Laisse moi faire", nullptr, nullptr, nullptr},                                             // 9
    {" FAUT TENTÉ", nullptr, nullptr, nullptr},                                                  // 10
    {"c'est vite dit !", nullptr, nullptr, nullptr},                                             // 11
    {"J'ai Ton Numéro", nullptr, "Dommage pour lui", "Dommage pour lui"},                        // 12
    {"à Savoir Si ?", " Je Suis Chanceux", "Malheur à Lui !", "DANGER PRÈS"},                    // 13
    {"quel Match !", nullptr, nullptr, nullptr},                                                 // 14
    {"donne-la MOI", nullptr, nullptr, nullptr},                                                 // 15
    {"Je Peut Bien ...", "C'est  la Destiné", nullptr, nullptr},                                 // 16
    {" # ! # ! # ouch", nullptr, nullptr, nullptr},                                              // 17
    {" Prends  ça calme", "Fais Ton Possible", nullptr, nullptr},                                // 18
    {"qu'est-ce que ?", "Comptes sur Moi", nullptr, nullptr},                                    // 19
    {"ici mon vieux", nullptr, nullptr, nullptr},                                                // 20
    {"ON S'Y RENDRA", nullptr, nullptr, nullptr},                                                // 21
    {"  Tu Dis   ?..HEH..?", "Joue pour Gagner", "ça semble Pénible", "ça semble Pénible"},     // 22
    {"Voyons Donc", nullptr, "perdu son casque !", "perdu son casque !"},                        // 23
    {" FAIS VOIRE!", nullptr, nullptr, nullptr},                                                 // 24
    {" IL ME Cherche", nullptr, nullptr, nullptr},                                               // 25
    {"J'vais la trouver", " Bâton Chanceux", nullptr, nullptr},                                  // 26
    {"J'tomberai dessus", "TÔT ou TARD", nullptr, nullptr},                                      // 27
}};
// A 1..30 draw above this count falls into goal talk.
constexpr int CalloutRows = 27;
constexpr int GoalTalkNumber = 30;
constexpr int CheckNumber = 12;

struct GoalTalkRow {
  GoalTalkWord talk;
  int goals;
  const char* variant1;
  const char* variant2;
};
// Rows are looked up by talk word and a goal count of 0..2; three or more goals go to HatTrick
// before this table is searched.
constexpr std::array<GoalTalkRow, 6> GoalTalk{{
    {GoalTalkWord::PGM, 0, " Prépares ton But", "  TU Compteras"},
    {GoalTalkWord::PGM, 1, " T'as déjà un But!", " Bravo! Beau But"},
    {GoalTalkWord::PGM, 2, " T'as déjà deux Buts", " Bientôt! But  # 3"},
    {GoalTalkWord::TMM, 0, "Où  est mon But?", " Je veux un BUT"},
    {GoalTalkWord::TMM, 1, " J'ai  déjà un But", "J'tomberai dessus"},
    {GoalTalkWord::TMM, 2, " J'ai déjà deux Buts", " Bientôt! But  # 3"},
}};
constexpr const char* HatTrick = " Tour du Chapeau";

// Draw values 2, 3 and 4 give PGM; values 1, 5 and 6 give TMM.
constexpr std::array<CaseGroup<GoalTalkWord>, 2> GoalTalkDraw{{
    {{Val(2), Val(3), Val(4)}, GoalTalkWord::PGM},
    {{Val(1), Val(5), Val(6)}, GoalTalkWord::TMM},
}};

}  // namespace

// Rows outside 1..27 give nullopt. Side 2 falls back to side 1's line when its own is null, so a
// row such as 2 gives both sides the same line; check lines have no such fallback.
std::optional<std::string> CalloutLine(bool side1, int row, bool checkLine) {
  if (row < 1 || row > CalloutRows) return std::nullopt;
  const CalloutRow& r = RefillCallouts[static_cast<std::size_t>(row)];
  const char* line = checkLine ? (side1 ? r.checkSide1 : r.checkSide2) : (side1 || !r.side2 ? r.side1 : r.side2);
  if (!line) return std::nullopt;
  return std::string(line);
}

// Example: PGM with 1 goal and variant 2 gives that row's second text. A variant other than 1 or 2
// gives nullopt unless there are already 3 or more goals.
std::optional<std::string> GoalTalkLine(GoalTalkWord talk, int goals, int playVariant) {
  if (goals >= 3) return std::string(HatTrick);
  if (playVariant != 1 && playVariant != 2) return std::nullopt;
  for (const GoalTalkRow& row : GoalTalk)
    if (row.talk == talk && row.goals == goals) return std::string(playVariant == 1 ? row.variant1 : row.variant2);
  return std::nullopt;
}

Callout DrawCallout(bool side1, const MatchState& s, int side2Goals) {
  Callout out;
  out.goalTalk = DrawCase(6, GoalTalkDraw);
  const int last = side1 ? s.LastCalloutTag : s.LastCalloutTagSide2;
  // To avoid a repeat, a draw equal to the last number moves up one, and 31 wraps to 1; so with
  // last=30, a draw of 30 gives 1. A last value of 0 never matches a draw.
  int d = Draw(30);
  if (d == last) d += 1;
  if (d == 31) d = 1;

  if (d > CalloutRows) {
    // Side 2 uses the goals passed in. Side 1 counts its own goals for PGM and the mate's goals
    // for TMM.
    const int goals = !side1 ? side2Goals : out.goalTalk == GoalTalkWord::PGM ? s.PlyrGoalCount : s.MateGoalCount;
    out.text = GoalTalkLine(out.goalTalk, goals, s.PlayVariant);
    out.number = GoalTalkNumber;
    return out;
  }
  // Right after the other side's check the team-mate says something about it, where the row has a line.
  const TurnCode other = side1 ? TurnCode::CompTurn : TurnCode::PlyrTurn;
  const bool afterCheck = s.TableKind == kind::CHK && s.CardSide == other;
  if (afterCheck) {
    if (auto line = CalloutLine(side1, d, true)) {
      out.text = line;
      out.number = CheckNumber;
      return out;
    }
  }
  // The number stays d even when the row has no text, so the repeat rule still sees it next time.
  out.text = CalloutLine(side1, d, false);
  out.number = d;
  return out;
}

}  // namespace game
