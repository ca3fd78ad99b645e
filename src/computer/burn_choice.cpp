#include "computer/burn_choice.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "computer/card_choice.h"
#include "computer/team_prefs.h"

namespace game {

namespace {

constexpr HandSlot MatesFirst = 17;

bool Offered(const MatchState& s, CardCode code) {
  for (int n = 1; n <= 10; ++n)
    if (s.NextOptions[n] == code) return true;
  return false;
}

// A random order of 1..4 and one more draw: the scan by slot on the order's first two values.
BurnScanWord DrawMateScan(forms::Chance& chance) {
  std::array<int, 4> order{};
  for (std::size_t n = 0; n < order.size(); ++n) {
    int v = 0;
    do v = chance.uniform(4);
    while (std::find(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(n), v) !=
           order.begin() + static_cast<std::ptrdiff_t>(n));
    order[n] = v;
  }
  const int draw = chance.uniform(4);
  return draw == order[0] || draw == order[1] ? BurnScanWord::FirstWays : BurnScanWord::CardWays;
}

}  // namespace

MateBurn ChooseMateBurn(const MatchState& s, const MateBurnContext& context, forms::Chance& chance) {
  MateBurn result{.lastDiscard = s.MateLastDiscard, .scan = s.BurnScan};
  BurnHand hand{.first = MatesFirst, .excludedKey = s.MateLastDiscard};
  auto code = [&](int index) { return s.HandCodes[hand.slot(index)]; };
  auto burn = [&](int index, bool keyAtOnce) {
    result.slot = hand.slot(index);
    if (keyAtOnce) result.lastDiscard = s.HandKeys[result.slot];
    return result;
  };

  // The cards the team-mates could use are kept back: the scoring cards on offer on the two-sided board,
  // and everything on offer when they stand down of their own choice (never the whole hand).
  const bool scoringOffered = Offered(s, 14) || Offered(s, 39);
  for (int i = 1; i <= 8; ++i) {
    const CardCode c = code(i);
    if (context.twoSided && (c == 14 || c == 39) && Offered(s, c)) hand.shielded[i] = true;
    if (context.takeItEasy) {
      if (Offered(s, c)) hand.shielded[i] = true;
      if (context.twoSided && (c == 114 || c == 139) && s.CardSide == TurnCode::PlyrTurn && scoringOffered)
        hand.shielded[i] = true;
    }
  }
  if (context.takeItEasy && std::all_of(hand.shielded.begin() + 1, hand.shielded.end(), [](bool b) { return b; }))
    hand.shielded[static_cast<std::size_t>(chance.uniform(8))] = false;

  // Cards held three times, then duplicates; a duplicate's mark also counts in group A's draw.
  for (int i = 1; i <= 7; ++i) {
    if (code(i) == EmptySlotMark) continue;
    int matches = 0;
    for (int j = i + 1; j <= 8; ++j) matches += code(j) == code(i) ? 1 : 0;
    if (matches > 0) hand.alsoGroupA[i] = true;
    if (i <= 6 && matches >= 2 && !hand.shielded[i]) return burn(i, true);
  }
  for (int i = 1; i <= 8; ++i)
    if (hand.alsoGroupA[i] && !hand.shielded[i]) return burn(i, true);

  result.scan = DrawMateScan(chance);
  const int scanned = result.scan == BurnScanWord::CardWays ? BurnByKind(s, hand) : BurnBySlot(s, hand);
  if (scanned != 0) return burn(scanned, false);
  if (const GroupBurn g = BurnByGroups(s, hand, chance); g.index != 0) return burn(g.index, false);
  if (const int any = BurnAtRandom(s, hand, chance); any != 0) return burn(any, false);
  return result;
}

namespace {

using Team = ComputerTeam;

// The duplicated kinds each team gives up, by match style.
bool TeamGivesUp(Team team, int style, std::string_view key) {
  auto any = [team](std::initializer_list<Team> teams) { return std::find(teams.begin(), teams.end(), team) != teams.end(); };
  if (key == "CHK" || key == "ITCP")
    return style == 1 ? any({Team::RailleursRuse, Team::Essoreurs})
                      : any({Team::Essoreurs, Team::EtourdisInfame, Team::VorqsJouteurs});
  if (key == "DNZ" || key == "DOZ")
    return style == 1 ? any({Team::VorqsJouteurs, Team::RailleursRuse}) : any({Team::VorqsJouteurs, Team::Essoreurs});
  if (key == "OOR") return style == 1 ? any({Team::EtourdisInfame, Team::Essoreurs}) : any({Team::RailleursRuse});
  return false;
}

bool InList(CardCode code, std::initializer_list<CardCode> list) {
  return std::find(list.begin(), list.end(), code) != list.end();
}

}  // namespace

CompBurn ChooseCompBurn(const MatchState& s, const std::string& teamName, const CompBurnContext& context,
                        forms::Chance& chance) {
  CompBurn result{.lastDiscard = s.CompLastDiscard, .teamStyle = s.TeamBurnStyle};
  if (s.DiscardStyle == BurnStyle::AlterWays) {
    const int d = chance.uniform(8);
    result.teamStyle = d == 1 || d == 2 || d == 5 || d == 8 ? BurnStyle::TWOways : BurnStyle::ONEway;
  }
  if (s.TurnSide == TurnCode::PlyrTurn) return result;
  const BurnHand hand{.first = context.mates ? HandSlot{25} : HandSlot{9}, .excludedKey = s.CompLastDiscard};
  auto code = [&](int index) { return s.HandCodes[hand.slot(index)]; };
  auto key = [&](int index) { return s.HandKeys[hand.slot(index)]; };
  auto held = [&](int index) { return code(index) != EmptySlotMark; };
  auto burn = [&](int index) {
    result.index = index;
    return result;
  };
  const Team team = TeamOfName(teamName);

  // Surplus penalty cards: the highest-coded one goes with three or more, with two by the team's habit.
  int penalties = 0, highest = 0;
  for (int i = 1; i <= 8; ++i)
    if (code(i) >= 29 && code(i) <= 34) {
      ++penalties;
      if (highest == 0 || code(i) > code(highest)) highest = i;
    }
  const bool givesUpPair = (s.MatchStyle == 1 && (team == Team::EtourdisInfame || team == Team::VorqsJouteurs)) ||
                           (s.MatchStyle == 2 && (team == Team::RailleursRuse || team == Team::Essoreurs));
  if (penalties >= 3 || (penalties == 2 && givesUpPair)) return burn(highest);

  // Cards held three times go at once; pairs by the team's habit, then any pair but a recovery.
  std::array<bool, 9> paired{};
  for (int i = 1; i <= 7; ++i) {
    if (code(i) == EmptySlotMark) continue;
    int matches = 0;
    for (int j = i + 1; j <= 8; ++j) matches += code(j) == code(i) ? 1 : 0;
    if (matches > 0) paired[static_cast<std::size_t>(i)] = true;
    if (i <= 6 && matches >= 2) {
      result.lastDiscard = key(i);
      return burn(i);
    }
  }
  for (int i = 1; i <= 7; ++i)
    if (paired[static_cast<std::size_t>(i)] && key(i) != s.CompLastDiscard && TeamGivesUp(team, s.MatchStyle, key(i)))
      return burn(i);
  for (int i = 1; i <= 7; ++i) {
    const std::string& k = key(i);
    if (!paired[static_cast<std::size_t>(i)] || k == s.CompLastDiscard) continue;
    if (k != "CHK" && k != "DNZ" && k != "DOZ" && k != "ITCP" && k != "OOR" && k != "RCVR") return burn(i);
  }

  // A card that cannot be played, drawn, the Period card among them; an empty place counts as a miss, since
  // burning it would burn nothing.
  if (context.unplayableStep)
    for (int n = 0; n < 30; ++n) {
      const int i = chance.uniform(8);
      if (held(i) && !InOptions(s, code(i))) return burn(i);
    }

  // The captain keeps the cards of its zone and burns one of the others, the Period card too, when the rule
  // is armed; a draw on an empty place is a miss.
  if (!context.mates) {
    const int arm = chance.uniform(8);
    const bool armed = arm == 1 || arm == 4 || arm == 6 || arm == 8;
    const bool defending = InCompDefendingZone(s), attacking = InCompAttackingZone(s);
    if (armed && (defending || attacking)) {
      std::array<bool, 9> kept{};
      int marked = 0;
      for (int i = 1; i <= 8; ++i) {
        const CardCode c = code(i);
        kept[static_cast<std::size_t>(i)] =
            defending ? InList(c, {13, 15, 16, 18, 20, 21, 23, 26, 27, 36, 37, 38})
                      : InList(c, {11, 13, 14, 27, 37, 39, 40, 42, 43});
        marked += kept[static_cast<std::size_t>(i)] ? 1 : 0;
      }
      if (marked >= 1 && marked < 8)
        for (int n = 0; n < 10; ++n) {
          const int i = chance.uniform(8);
          if (!kept[static_cast<std::size_t>(i)] && held(i)) return burn(i);
        }
    }
  }

  const bool odd = s.SideLayout == SideLayoutWord::ODD;
  int scanned = 0;
  if (result.teamStyle == BurnStyle::TWOways) scanned = odd ? BurnByKind(s, hand) : BurnBySlot(s, hand);
  else if (result.teamStyle == BurnStyle::ONEway) scanned = BurnBySlot(s, hand);
  if (scanned != 0) return burn(scanned);
  if (const GroupBurn g = BurnByGroups(s, hand, chance); g.index != 0) return burn(g.index);
  result.lastResort = true;
  return burn(BurnAtRandom(s, hand, chance));
}

}  // namespace game

namespace game {

int BurnShowDelay(bool noviceSpeed, forms::Chance& chance) {
  const int d = chance.uniform(9);
  const int column = d % 3;  // 2, 5, 8 | 1, 4, 7 | 3, 6, 9
  constexpr std::array<int, 3> novice{2000, 1500, 1000}, brisk{1200, 1000, 700};
  return (noviceSpeed ? novice : brisk)[static_cast<std::size_t>(column)];
}

}  // namespace game
