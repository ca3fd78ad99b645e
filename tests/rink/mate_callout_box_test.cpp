// The team-mates' callouts stand whole in their small box, as large as it leaves room for: every text they
// say (either side's lines, the lines after the other side's check, the goal talk) is written in the
// team-mate button's box as the card cursor writes it, on the classic board and for either side on the
// two-sided one, and the review pictures' text check reads each: a word wider than the box, or a third line
// under it, would be cut at the box's edges, and a quarter point more than it is written at would cut it
// unless it stands at the button's own 8.25 points. The button's own words are at 8.25 points whatever
// callout stood there last.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cards/refill_callouts.h"
#include "platform/qt/qt_platform.h"
#include "rink/hands_in_turn.h"
#include "support/text_layout.h"

namespace {

using namespace game;
using namespace rinktest;

constexpr double ButtonSize = 8.25;
constexpr double FitStep = 0.25;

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

// The faults the review pictures' text check finds with the team-mate button's words.
std::vector<std::string> ButtonFaults(const HockeyRXForm& rink) {
  std::vector<std::string> faults;
  for (const std::string& fault : layout::textFaults(rink))
    if (fault.find("LblEndTurn") != std::string::npos) faults.push_back(fault);
  return faults;
}

struct BoardCase {
  const char* name;
  MatchModeWord mode;
  TurnCode side;  // whose hand the pointer rests on, in that side's turn
  const char* picture;
};
void PrintTo(const BoardCase& board, std::ostream* out) { *out << board.name; }

constexpr BoardCase Boards[] = {
    {"the classic board", MatchModeWord::none, TurnCode::PlyrTurn, "rink_callout_classic"},
    {"the two-sided board, side 1", MatchModeWord::HUMvsHUM, TurnCode::PlyrTurn, "rink_callout_two_sided"},
    {"the two-sided board, side 2", MatchModeWord::HUMvsHUM, TurnCode::CompTurn, "rink_callout_two_sided_side2"},
};

struct MateButton : HandsInTurn {
  // The side's turn open: side 2's after side 1's opening face-off.
  void OpenTurn(MatchModeWord mode, TurnCode side) {
    Start(mode);
    if (side == T::CompTurn) {
      Play(T::PlyrTurn, FaceOffCode);
      EndTurn();
    }
    WaitFor(side);
  }
  // The pointer rests on a card of the side's hand: the card cursor turns the button into the callout's box.
  void PointerOnTheHand(TurnCode side) { Press(harness::Gesture::MoveOver, Hand(side), 2); }
  // The callout the side's team-mates say, as the card cursor writes it at its next frame.
  void Say(TurnCode side, const std::string& text) {
    (side == T::CompTurn ? s().TwoSidedCalloutTag : s().MateCalloutTag) = text;
    h.advance(300);
  }
};

struct CalloutBox : MateButton, ::testing::WithParamInterface<BoardCase> {};

TEST_P(CalloutBox, EveryCalloutStandsWholeInIt) {
  const BoardCase& board = GetParam();
  OpenTurn(board.mode, board.side);
  PointerOnTheHand(board.side);
  const std::vector<std::string> texts = EveryCallout();
  // Side 1's 27 lines, side 2's 9 of its own, 7 after a check and 11 of goal talk.
  ASSERT_EQ(texts.size(), 54u);
  auto& label = rink->LblEndTurn;
  for (const std::string& text : texts) {
    Say(board.side, text);
    ASSERT_EQ(label.caption(), text);
    ASSERT_EQ(label.borderStyle(), 1) << "the button is a callout's box";
    for (const std::string& fault : ButtonFaults(*rink)) ADD_FAILURE() << "\"" << text << "\": " << fault;
    // As large as the box leaves room for: a quarter point more and it would no longer stand whole.
    const double size = label.font().size;
    EXPECT_LE(size, ButtonSize) << "\"" << text << "\"";
    if (size >= ButtonSize) continue;
    label.setFontSize(size + FitStep);
    EXPECT_NE(ButtonFaults(*rink), std::vector<std::string>{})
        << "\"" << text << "\" is written at " << size << " pt where " << size + FitStep << " stands whole";
    label.setFontSize(size);
  }
  Say(board.side, "  TU Compteras");
  h.renderPng(*rink, board.picture);
}

INSTANTIATE_TEST_SUITE_P(Boards, CalloutBox, ::testing::ValuesIn(Boards));

// A road on which the button's own words come back after a callout of the side's team-mates: the turn
// moving on, or the pointer going up from the hand onto the rink.
struct Road {
  const char* name;
  MatchModeWord mode;
  TurnCode side;    // whose team-mates' callout stands in the box
  bool faceOffFirst;  // side 1 plays its opening face-off before the callout, so that it may hand the turn on
  void (*onwards)(MateButton&);
  TurnCode turnAfter;  // whose button shows its words then
};
void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }

const Road Roads[] = {
    {"the classic board, side 1's next turn", MatchModeWord::none, TurnCode::PlyrTurn, true,
     [](MateButton& t) {
       t.EndTurn();
       ASSERT_TRUE(t.h.runUntil([&] { return t.s().TurnSide == TurnCode::CompTurn; }, 60000));
       t.TakeNewCards(TurnCode::PlyrTurn);
     },
     TurnCode::PlyrTurn},
    {"the two-sided board, side 2's turn", MatchModeWord::HUMvsHUM, TurnCode::PlyrTurn, true,
     [](MateButton& t) { t.EndTurn(); }, TurnCode::CompTurn},
    {"the classic board, the pointer up onto the rink", MatchModeWord::none, TurnCode::PlyrTurn, false,
     [](MateButton& t) { t.Press(harness::Gesture::MoveOver, "PicBxPUCK"); }, TurnCode::PlyrTurn},
    {"the two-sided board, side 2's pointer up onto the rink", MatchModeWord::HUMvsHUM, TurnCode::CompTurn, false,
     [](MateButton& t) { t.Press(harness::Gesture::MoveOver, "PicBxPUCK"); }, TurnCode::CompTurn},
};

struct ButtonAfterCallout : MateButton, ::testing::WithParamInterface<Road> {};

// Where the button's words are painted, in size.
std::vector<forms::SizeF> PaintedSizes(const forms::Label& label) {
  std::vector<forms::SizeF> sizes;
  for (const forms::RectF& box : platform::qt::paintedCaption(label)) sizes.push_back({box.width, box.height});
  return sizes;
}

// A callout of long words, written smaller than the button's own, stands in the box; after it " Jouer
// Équipier" is back at 8.25 points, painted in the same room as at the turn's opening, not at the size the
// callout was fitted to.
TEST_P(ButtonAfterCallout, TheButtonsOwnWordsComeBackAtTheirSize) {
  const Road& road = GetParam();
  OpenTurn(road.mode, road.side);
  const auto& label = rink->LblEndTurn;
  ASSERT_EQ(label.caption(), " Jouer Équipier");
  EXPECT_EQ(label.font().size, ButtonSize) << "at the turn's opening";
  const std::vector<forms::SizeF> opening = PaintedSizes(label);
  ASSERT_FALSE(opening.empty());
  if (road.faceOffFirst) {
    Play(T::PlyrTurn, FaceOffCode);
    ASSERT_TRUE(h.runUntil([&] { return Usable(rink->LblEndTurn); }, 60000));
  }
  PointerOnTheHand(road.side);
  Say(road.side, "Laisse-moi Prouver");
  ASSERT_EQ(label.borderStyle(), 1) << "the button is a callout's box";
  ASSERT_LT(label.font().size, ButtonSize) << "a callout written smaller than the button's words";
  road.onwards(*this);
  ASSERT_TRUE(h.runUntil(
      [&] {
        return s().TurnSide == road.turnAfter && label.visible() && label.borderStyle() == 0 &&
               label.caption() == " Jouer Équipier";
      },
      60000))
      << "the button's own words back";
  EXPECT_EQ(label.font().size, ButtonSize);
  const std::vector<forms::SizeF> back = PaintedSizes(label);
  ASSERT_EQ(back.size(), opening.size());
  for (std::size_t k = 0; k < back.size(); ++k) {
    EXPECT_NEAR(back[k].width, opening[k].width, 0.01) << "line box " << k;
    EXPECT_NEAR(back[k].height, opening[k].height, 0.01) << "line box " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Roads, ButtonAfterCallout, ::testing::ValuesIn(Roads));

}  // namespace
