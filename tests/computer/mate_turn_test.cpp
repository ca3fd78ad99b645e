// What the team-mates of either side do with the rest of the turn, case by case: the usable cards, the
// face-off mood, standing down, the breakaway habit, the intent against a penalty, the forced answer to a
// face-off or an interception, the Period card, the bench message (and on the two-sided board the
// computer captain's burn in its place), the pass hold, the wrap-around and the random pick.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "computer/comp_state.h"
#include "computer/mate_turn.h"

namespace {

using namespace game;
using comptest::Hold;
using comptest::Offer;
using End = MateTurn::End;
using T = TurnCode;

struct Row {
  const char* name;
  T side;
  MatchModeWord mode;
  std::function<void(MatchState&)> set;
  std::vector<std::pair<int, int>> draws;  // value, range
  End end;
  HandSlot slot;
  int usable;
  MateMoodWord mood;
};

MatchState Turn(T side) {
  MatchState s = comptest::CompState();
  s.TurnSide = side;
  s.CardSide = side;
  s.TableKind = 23;
  s.PlayVariant = 1;
  s.CardsThisTurn = 0;
  return s;
}

MateTurn RunRow(const Row& row, MatchState& s, forms::ScriptedChance& chance) {
  s = Turn(row.side);
  row.set(s);
  for (const auto& [value, n] : row.draws) chance.push(value, n);
  return ChooseMateTurn(s, {.side = row.side, .mode = row.mode}, chance);
}

void Check(const Row& row) {
  SCOPED_TRACE(row.name);
  MatchState s;
  forms::ScriptedChance chance;
  const MateTurn turn = RunRow(row, s, chance);
  EXPECT_TRUE(chance.mismatches().empty()) << chance.mismatches().front();
  EXPECT_FALSE(chance.pending()) << "draws left over";
  EXPECT_EQ(chance.log().size(), row.draws.size()) << "no draw beyond the script";
  EXPECT_EQ(turn.end, row.end);
  EXPECT_EQ(turn.slot, row.slot);
  EXPECT_EQ(turn.usable, row.usable);
  EXPECT_EQ(turn.after.MateMood, row.mood);
}

constexpr auto None = MatchModeWord::none;
constexpr auto Humans = MatchModeWord::HUMvsHUM;
constexpr auto Computer = MatchModeWord::COMvsCOM;
constexpr auto NoMood = MateMoodWord::none;
// The bench draw missing: three cells and a fourth draw on none of them.
const std::vector<std::pair<int, int>> BenchMiss{{1, 6}, {2, 6}, {3, 6}, {4, 6}};

std::vector<std::pair<int, int>> Then(std::vector<std::pair<int, int>> a, const std::vector<std::pair<int, int>>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(MateTurnSteps, UsableCardsMoodAndStandingDown) {
  const Row rows[] = {
      {"a face-off among the options: no stand-down draw, the pick", T::PlyrTurn, None,
       [](MatchState& s) { Hold(s, {{17, 17}}); Offer(s, {17}); }, {{1, 8}}, End::PutDown, 17, 1,
       MateMoodWord::NoFaceOff},
      {"standing down, 2 in 10 (third draw on the second cell)", T::PlyrTurn, None,
       [](MatchState& s) { Hold(s, {{18, 23}}); Offer(s, {23}); },
       Then({{3, 10}, {7, 10}, {7, 10}}, BenchMiss), End::NoCard, 0, 0, MateMoodWord::TakeItEasy},
      {"not standing down: the pick's misses, then the usable card", T::PlyrTurn, None,
       [](MatchState& s) { Hold(s, {{18, 23}}); Offer(s, {23}); },
       {{3, 10}, {7, 10}, {5, 10}, {1, 8}, {2, 8}}, End::PutDown, 18, 1, NoMood},
      {"side 2 standing down keeps no mood", T::CompTurn, None,
       [](MatchState& s) { Hold(s, {{26, 23}}); Offer(s, {23}); },
       Then({{3, 10}, {7, 10}, {3, 10}}, BenchMiss), End::NoCard, 0, 0, NoMood},
      {"side 2 not standing down: the mood is emptied all the same", T::CompTurn, None,
       [](MatchState& s) { Hold(s, {{25, 23}, {26, 17}}); Offer(s, {23, 17}); }, {{2, 8}}, End::PutDown, 26, 2,
       NoMood},
      {"side 2 never uses the scoring cards", T::CompTurn, None,
       [](MatchState& s) { Hold(s, {{25, 14}, {26, 39}}); Offer(s, {14, 39}); }, BenchMiss, End::NoCard, 0, 0,
       NoMood},
      {"side 1 uses them against the computer", T::PlyrTurn, None,
       [](MatchState& s) { Hold(s, {{17, 14}, {18, 39}}); Offer(s, {14, 39, 17}); }, {{2, 8}}, End::PutDown, 18, 2,
       MateMoodWord::NoFaceOff},
      {"side 1 with two people at the screen does not", T::PlyrTurn, Humans,
       [](MatchState& s) { Hold(s, {{17, 14}, {18, 39}}); Offer(s, {14, 39, 17}); }, BenchMiss, End::NoCard, 0, 0,
       NoMood},
      {"entries 11..16 are not looked at", T::PlyrTurn, None,
       [](MatchState& s) { Hold(s, {{17, 23}}); Offer(s, {17}); s.NextOptions[11] = 23; }, BenchMiss, End::NoCard, 0,
       0, NoMood},
      {"after its own breakaway, level: the captain goes on 4 in 10", T::PlyrTurn, None,
       [](MatchState& s) {
         Hold(s, {{17, 24}});
         Offer(s, {24, 17});
         s.TableKind = 12;
         s.CardsThisTurn = 1;
       },
       {{1, 10}, {2, 10}, {3, 10}, {4, 10}, {4, 10}}, End::NoCard, 0, 0, MateMoodWord::NoFaceOff},
      {"after its own breakaway, ahead: no such draw", T::PlyrTurn, None,
       [](MatchState& s) {
         Hold(s, {{17, 24}});
         Offer(s, {24, 17});
         s.TableKind = 12;
         s.CardsThisTurn = 1;
         s.PlyrScore = 1;
       },
       {{1, 8}}, End::PutDown, 17, 1, MateMoodWord::NoFaceOff},
  };
  for (const Row& row : rows) Check(row);
}

// After the other side's neutral-zone card, team-mates holding a penalty card keep to checks; the count
// grows by the marks set again without a fresh start. In the attacking zone only checks and offsides stay
// usable, yet the count stays: the pick's 30 draws all miss.
TEST(MateTurnSteps, NoPenaltyIntent) {
  const Row rows[] = {
      {"NZnoPtyNZ: the options all checks, the count doubled", T::PlyrTurn, None,
       [](MatchState& s) {
         Hold(s, {{17, 24}, {18, 29}});
         Offer(s, {24, 17});
         s.CardSide = T::CompTurn;
         s.TableKind = 23;
       },
       {{1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10}, {3, 10}, {1, 8}}, End::PutDown, 17, 2,
       MateMoodWord::NoFaceOff},
      {"no intent (draw off the cells, level): the count as it was", T::PlyrTurn, None,
       [](MatchState& s) {
         Hold(s, {{17, 24}, {18, 29}});
         Offer(s, {24, 17});
         s.CardSide = T::CompTurn;
         s.TableKind = 23;
       },
       {{1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10}, {9, 10}, {1, 8}}, End::PutDown, 17, 1,
       MateMoodWord::NoFaceOff},
  };
  for (const Row& row : rows) Check(row);

  // "OZnoPtyOZ" with neither a check nor an offside held.
  std::vector<std::pair<int, int>> draws{{1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10}, {9, 10}};
  for (int n = 0; n < 30; ++n) draws.emplace_back(1 + n % 8, 8);
  const Row oz{"OZnoPtyOZ", T::PlyrTurn, None,
               [](MatchState& s) {
                 Hold(s, {{17, 23}, {18, 29}});
                 Offer(s, {23, 17});
                 s.CardSide = T::CompTurn;
                 s.TableKind = 24;
               },
               draws, End::NoCard, 0, 1, MateMoodWord::NoFaceOff};
  Check(oz);
  MatchState s;
  forms::ScriptedChance chance;
  const MateTurn turn = RunRow(oz, s, chance);
  EXPECT_EQ(turn.after.NextOptions[1], 13);
  EXPECT_EQ(turn.after.NextOptions[16], 25);
  EXPECT_FALSE(turn.after.PtyCardMark);
}

// The answer to side 2's face-off: a lone check is withheld by the level drawn and the second draw, in
// the first way to play on a low draw, in the second on a high one; a lone recover a point less often.
TEST(MateTurnSteps, AnswerToAFaceOffOrAnInterception) {
  struct Case {
    CardCode held;
    int variant;
    int rank;  // 0, 1, 2: levels 40, 50, 60 (check) or 50, 60, 70 (recover)
    int e;
    bool withheld;
  };
  const Case cases[] = {
      {13, 1, 0, 6, true},  {13, 1, 0, 7, false}, {13, 1, 1, 5, true},  {13, 1, 1, 6, false},
      {13, 1, 2, 4, true},  {13, 1, 2, 5, false}, {13, 2, 0, 5, true},  {13, 2, 0, 4, false},
      {13, 2, 1, 6, true},  {13, 2, 1, 5, false}, {13, 2, 2, 7, true},  {13, 2, 2, 6, false},
      {37, 1, 0, 5, true},  {37, 1, 0, 6, false}, {37, 1, 1, 4, true},  {37, 1, 1, 5, false},
      {37, 1, 2, 3, true},  {37, 1, 2, 4, false}, {37, 2, 0, 6, true},  {37, 2, 0, 5, false},
      {37, 2, 1, 7, true},  {37, 2, 1, 6, false}, {37, 2, 2, 8, true},  {37, 2, 2, 7, false},
  };
  for (const Case& c : cases) {
    // Cells 2, 1, 3 of the random order; the level's draw falls on the cell of the rank.
    const int cellOfRank[] = {2, 1, 3};
    std::vector<std::pair<int, int>> draws{{1, 10}, {2, 10}, {5, 10}, {2, 3}, {1, 3}, {3, 3},
                                           {cellOfRank[c.rank], 3}, {c.e, 10}};
    if (c.withheld) draws = Then(draws, BenchMiss);
    const std::string name = std::to_string(c.held) + " variant " + std::to_string(c.variant) + " rank " +
                             std::to_string(c.rank) + " draw " + std::to_string(c.e);
    const CardCode held = c.held;
    const int variant = c.variant;
    Check({name.c_str(), T::PlyrTurn, None,
           [held, variant](MatchState& s) {
             Hold(s, {{19, held}});
             Offer(s, {held});
             s.CardSide = T::CompTurn;
             s.TableKind = 17;
             s.PlayVariant = variant;
           },
           draws, c.withheld ? End::NoCard : End::PutDown, c.withheld ? HandSlot{0} : HandSlot{19},
           c.withheld ? 0 : 1, NoMood});
  }
  // Both held: level or ahead, the check 4 in 10; behind, the recover.
  const auto both = [](int own, int other) {
    return [own, other](MatchState& s) {
      Hold(s, {{19, 13}, {20, 37}, {21, 37}});
      Offer(s, {13, 37});
      s.CardSide = T::CompTurn;
      s.TableKind = 20;
      s.PlyrScore = own;
      s.CompScore = other;
    };
  };
  const std::vector<std::pair<int, int>> easy{{1, 10}, {2, 10}, {5, 10}};
  const std::vector<std::pair<int, int>> cells{{1, 10}, {2, 10}, {3, 10}, {4, 10}};
  Check({"both, level, on the cells: the check", T::PlyrTurn, None, both(0, 0), Then(Then(easy, cells), {{4, 10}}),
         End::PutDown, 19, 3, NoMood});
  Check({"both, level, off the cells: the lowest recover", T::PlyrTurn, None, both(0, 0),
         Then(Then(easy, cells), {{9, 10}}), End::PutDown, 20, 3, NoMood});
  Check({"both, behind: the recover", T::PlyrTurn, None, both(0, 1), Then(Then(easy, cells), {{4, 10}}),
         End::PutDown, 20, 3, NoMood});
}

TEST(MateTurnSteps, PeriodCardAndBench) {
  const auto holding = [](int own, int other, int drawn, PenaltyStateWord penalty) {
    return [=](MatchState& s) {
      Hold(s, {{22, 35}, {24, 35}, {17, 23}});
      Offer(s, {17});
      s.PlyrScore = own;
      s.CompScore = other;
      s.CardsDrawn = drawn;
      s.PenaltyState = penalty;
    };
  };
  const auto free = PenaltyStateWord::finiPuni;
  const Row rows[] = {
      {"ahead, deck far enough: the highest Period card", T::PlyrTurn, None, holding(1, 0, 100, free),
       {{60, 100}, {6, 6}}, End::PeriodCard, 24, 0, NoMood},
      {"the threshold drawn above the cards drawn", T::PlyrTurn, None, holding(1, 0, 99, free),
       Then({{60, 100}, {6, 6}}, BenchMiss), End::NoCard, 0, 0, NoMood},
      {"no goal yet: no threshold", T::PlyrTurn, None, holding(0, 0, 144, free), Then({{60, 100}}, BenchMiss),
       End::NoCard, 0, 0, NoMood},
      {"behind: no threshold", T::PlyrTurn, None, holding(1, 2, 144, free), Then({{60, 100}}, BenchMiss),
       End::NoCard, 0, 0, NoMood},
      {"side 2 penalised: not considered", T::PlyrTurn, None, holding(1, 0, 144, PenaltyStateWord::comPunis),
       BenchMiss, End::NoCard, 0, 0, NoMood},
      {"side 2's own, side 1 penalised: not considered", T::CompTurn, None,
       [](MatchState& s) {
         Hold(s, {{30, 35}});
         s.CompScore = 1;
         s.CardsDrawn = 144;
         s.PenaltyState = PenaltyStateWord::pyrPunis;
       },
       BenchMiss, End::NoCard, 0, 0, NoMood},
      {"the bench draw hits", T::PlyrTurn, None, [](MatchState& s) { Hold(s, {{17, 23}}); Offer(s, {17}); },
       {{1, 6}, {2, 6}, {3, 6}, {2, 6}, {4, 28}}, End::Bench, 0, 0, NoMood},
      {"no bench message after a card of the captain", T::PlyrTurn, None,
       [](MatchState& s) {
         Hold(s, {{17, 23}});
         Offer(s, {17});
         s.CardsThisTurn = 1;
       },
       {}, End::NoCard, 0, 0, NoMood},
  };
  for (const Row& row : rows) Check(row);

  // The message drawn never repeats the last one: a repeat of 27 becomes message 10 for side 1.
  MatchState s = Turn(T::PlyrTurn);
  s.LastBenchIndex = 27;
  forms::ScriptedChance chance;
  chance.push({1, 2, 3, 2});
  chance.push(27, 28);
  const MateTurn turn = ChooseMateTurn(s, {.side = T::PlyrTurn}, chance);
  EXPECT_EQ(turn.end, End::Bench);
  EXPECT_EQ(turn.bench.number, 10);
  EXPECT_EQ(turn.after.LastBenchIndex, 10);
  EXPECT_FALSE(turn.after.PlyrTurnDone);
}

// On the two-sided board the computer's team-mates show no bench message: the captain burns instead,
// 3 in 6, 7 in 10 or 5 in 8 by the first draw, with its word.
TEST(MateTurnSteps, TheComputersCaptainBurnsInPlaceOfTheBenchMessage) {
  struct Case {
    CombatCompStepWord in;
    int a, n, b;
    CombatCompStepWord out;
  };
  using W = CombatCompStepWord;
  const Case cases[] = {
      {W::ComP1nothing, 1, 6, 2, W::Com1DiscardOnly},   {W::ComTeamDiscard, 4, 10, 10, W::Com1DiscardOnly},
      {W::ComDontPlay, 7, 8, 8, W::Com1DisOnlyXXX},     {W::ComTeamDiscardXXX, 3, 6, 3, W::Com1DisOnlyXXX},
      {W::none, 9, 8, 5, W::Com1DiscardOnly},           {W::ComP1nothing, 1, 6, 1, W::ComP1nothing},
      {W::ComDontPlay, 5, 10, 6, W::ComDontPlay},       {W::ComTeamDiscard, 8, 8, 4, W::ComTeamDiscard},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b));
    MatchState s = Turn(T::CompTurn);
    forms::ScriptedChance chance;
    chance.push({1, 2, 3, 2});  // the bench draw hits, and is replaced
    chance.push(c.a, 9);
    chance.push(c.b, c.n);
    const MateTurn turn = ChooseMateTurn(s, {.side = T::CompTurn, .mode = Computer, .step = c.in}, chance);
    EXPECT_TRUE(chance.mismatches().empty());
    EXPECT_FALSE(chance.pending());
    EXPECT_EQ(turn.end, End::NoCard);
    EXPECT_EQ(turn.step, c.out);
    EXPECT_EQ(turn.after.CompMatesPhase, c.out == c.in);
  }
}

// A lone pass in side 1's attacking zone is weighed; with three or more usable cards the veto stays.
TEST(MateTurnSteps, PassHoldWrapAroundAndEntryWords) {
  const auto pass = [](CardCode table, std::vector<std::pair<HandSlot, CardCode>> cards) {
    return [table, cards](MatchState& s) {
      for (const auto& [slot, code] : cards) s.HandCodes[slot] = code;
      Offer(s, {27, 17, 23, 13});
      s.TableKind = table;
      s.CardSide = T::PlyrTurn;
      s.PuckZone = PuckZoneWord::RIGHTzone;
    };
  };
  const Row rows[] = {
      {"one usable pass after an interception, drawn to be held", T::PlyrTurn, None, pass(20, {{17, 27}}),
       Then({{3, 5}, {3, 5}}, {}), End::NoCard, 0, 0, MateMoodWord::NoFaceOff},
      {"one usable pass after an interception, drawn to go", T::PlyrTurn, None, pass(20, {{17, 27}}),
       {{3, 5}, {4, 5}, {1, 8}}, End::PutDown, 17, 1, MateMoodWord::NoFaceOff},
      {"one usable pass after another card, no cell drawn: held", T::PlyrTurn, None, pass(23, {{17, 27}}), {},
       End::NoCard, 0, 0, MateMoodWord::NoFaceOff},
      {"two passes after another card: held", T::PlyrTurn, None, pass(23, {{17, 27}, {18, 27}}), {}, End::NoCard, 0,
       0, MateMoodWord::NoFaceOff},
      {"a pass and another card: no hold", T::PlyrTurn, None, pass(23, {{17, 27}, {18, 13}}), {{2, 8}}, End::PutDown,
       18, 2, MateMoodWord::NoFaceOff},
      {"the wrap-around beyond option 10", T::PlyrTurn, None,
       [](MatchState& s) {
         Hold(s, {{17, 17}, {20, 42}, {22, 42}});
         Offer(s, {17});
         s.NextOptions[12] = 42;
         s.TableKind = 36;
         s.CardSide = T::CompTurn;
         s.PuckZone = PuckZoneWord::RIGHTzone;
       },
       {}, End::PutDown, 22, 1, MateMoodWord::NoFaceOff},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    MatchState s;
    forms::ScriptedChance chance;
    const MateTurn turn = RunRow(row, s, chance);
    EXPECT_FALSE(chance.pending());
    EXPECT_EQ(turn.end, row.end);
    EXPECT_EQ(turn.slot, row.slot);
    EXPECT_EQ(turn.usable, row.usable);
  }

  // A team-mates' card the computer's follow-up put down already: nothing more is chosen nor drawn.
  MatchState s = Turn(T::CompTurn);
  Hold(s, {{25, 23}});
  Offer(s, {23});
  s.CardsThisTurn = 1;
  forms::ScriptedChance chance;
  const MateTurn turn =
      ChooseMateTurn(s, {.side = T::CompTurn, .mode = Computer, .step = CombatCompStepWord::ComTMusedCard}, chance);
  EXPECT_TRUE(chance.log().empty());
  EXPECT_EQ(turn.end, End::PutDown);
  EXPECT_EQ(turn.slot, 0);
}

}  // namespace
