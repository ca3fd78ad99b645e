// The team-mates' callouts stand whole in their small box: every text they say (either side's lines, the
// lines after the other side's check, the goal talk) is written in the team-mate button's box as the card
// cursor writes it, on the classic board and on the two-sided one, and the review pictures' text check reads
// each: a word wider than the box, or a third line under it, would be cut at the box's edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cards/refill_callouts.h"
#include "rink/hands_in_turn.h"
#include "support/text_layout.h"

namespace {

using namespace game;
using namespace rinktest;

std::vector<std::string> EveryCallout() {
  std::vector<std::string> texts;
  const auto add = [&](const std::optional<std::string>& text) {
    if (text && std::find(texts.begin(), texts.end(), *text) == texts.end()) texts.push_back(*text);
  };
  for (bool side1 : {true, false})
    for (int row = 1; row <= 27; ++row)
      for (bool afterCheck : {false, true}) add(CalloutLine(side1, row, afterCheck));
  for (GoalTalkWord talk : {GoalTalkWord::PGM, GoalTalkWord::TMM})
    for (int goals = 0; goals <= 3; ++goals)
      for (int variant : {1, 2}) add(GoalTalkLine(talk, goals, variant));
  return texts;
}

struct BoardCase {
  const char* name;
  MatchModeWord mode;
  const char* picture;
};
void PrintTo(const BoardCase& board, std::ostream* out) { *out << board.name; }

constexpr BoardCase Boards[] = {
    {"the classic board", MatchModeWord::none, "rink_callout_classic"},
    {"the two-sided board", MatchModeWord::HUMvsHUM, "rink_callout_two_sided"},
};

struct CalloutBox : HandsInTurn, ::testing::WithParamInterface<BoardCase> {};

TEST_P(CalloutBox, EveryCalloutStandsWholeInIt) {
  Start(GetParam().mode);
  WaitFor(T::PlyrTurn);
  // The pointer rests on a card of the hand: the card cursor turns the button into the callout's box.
  Press(harness::Gesture::MoveOver, Hand(T::PlyrTurn), 2);
  const std::vector<std::string> texts = EveryCallout();
  // Side 1's 27 lines, side 2's 9 of its own, 7 after a check and 11 of goal talk.
  ASSERT_EQ(texts.size(), 54u);
  for (const std::string& text : texts) {
    s().MateCalloutTag = text;
    h.advance(300);
    ASSERT_EQ(rink->LblEndTurn.caption(), text);
    ASSERT_EQ(rink->LblEndTurn.borderStyle(), 1) << "the button is a callout's box";
    for (const std::string& fault : layout::textFaults(*rink))
      if (fault.find("LblEndTurn") != std::string::npos) ADD_FAILURE() << "\"" << text << "\": " << fault;
  }
  s().MateCalloutTag = "  TU Compteras";
  h.advance(300);
  h.renderPng(*rink, GetParam().picture);
}

INSTANTIATE_TEST_SUITE_P(Boards, CalloutBox, ::testing::ValuesIn(Boards));

}  // namespace
