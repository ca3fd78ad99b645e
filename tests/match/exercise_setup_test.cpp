/*
 * These tests drive the exercise set-up of IceAdvantage with every random draw scripted in
 * advance. SetupDraws holds one value per draw, with defaults that each test changes only where it
 * looks. Script lays the values out with their ranges, in the order the set-up consumes them. Run
 * scripts the draws, calls IceAdvantage, and fails if any scripted draw is left over or
 * mismatched. The tests then read the resulting rink state, the labels, the images and the session
 * fields.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "rink/rink_fixture.h"
#include "support/captions.h"

namespace {

using namespace game;
using namespace rinktest;

// Every draw of IceAdvantage and SetupMatch, in order; a test changes the draws it looks at.
struct SetupDraws {
  // Tests reason from these positions, for example in the home-ice rule, the colour mapping and
  // the comet words.
  std::array<int, 6> P{3, 1, 4, 6, 2, 5};  // the permutations as drawn: no value comes up twice
  int homeFirst = 3, homeGroup = 1;        // only while MatchStyle is 0
  // These single draws are listed in the same order as Script makes them. Their ranges are given
  // there, not here.
  int tune = 1, burnStyle = 1, stalling = 1, callout = 1, side1Callout = 1, cometWay = 1;
  int boardTitle = 1, scoreboard = 1, goalRing = 1, stoppage = 1, cometColour = 1, clock = 1;
  // Q is a permutation of 1 to 4. The tests of the side layout and of the caps read it by
  // position.
  std::array<int, 4> Q{2, 4, 1, 3};
  int side = 1, length = 1, combatChoice = 1;
  // There is one draw per cap row. Script gives row 6 the range 1..7, row 9 the range 1..6, and
  // every other row the range 1..4.
  std::array<int, 12> caps{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  std::vector<int> homeAgain;  // a home draw of SetupMatch (two values), when no side has home ice
};

// The rink is loaded when the fixture is built. The constructor names both teams, and the home-ice
// tests compare HomeTeamName against these names.
struct ExerciseSetup : RinkFixture {
  HockeyRXForm& rink = LoadRink();
  ExerciseSetup() {
    session().PlayerTeamName = "Les Pingouins";
    session().ComputerTeamName = "Essoreurs";
  }

  // The order of scriptDraw calls must be the order in which IceAdvantage draws. Some draws happen
  // only under a condition, so they are scripted only then. The home draws are made while
  // MatchStyle is 0, the side 1 callout and the combat choice in combat mode, and homeAgain when a
  // test fills it. Any extra or missing draw would shift every later value onto the wrong draw.
  void Script(const SetupDraws& d) {
    // The combat flag is read once here, so that both of its conditional draws agree with each
    // other.
    const bool combat = session().CombatMode;
    for (int v : d.P) h.scriptDraw(v, 6);
    if (rink.state.MatchStyle == 0) {
      h.scriptDraw(d.homeFirst, 6);
      h.scriptDraw(d.homeGroup, 40);
    }
    h.scriptDraw(d.tune, 10);
    h.scriptDraw(d.burnStyle, 10);
    h.scriptDraw(d.stalling, 6);
    h.scriptDraw(d.callout, 6);
    if (combat) h.scriptDraw(d.side1Callout, 6);
    h.scriptDraw(d.cometWay, 6);
    h.scriptDraw(d.boardTitle, 4);
    h.scriptDraw(d.scoreboard, 15);
    h.scriptDraw(d.goalRing, 8);
    h.scriptDraw(d.stoppage, 5);
    h.scriptDraw(d.cometColour, 5);
    h.scriptDraw(d.clock, 25);
    for (int v : d.Q) h.scriptDraw(v, 4);
    h.scriptDraw(d.side, 4);
    h.scriptDraw(d.length, 12);
    // homeAgain must hold two values when it is not empty. They use the ranges of the first home
    // draw: 6, then 40.
    if (!d.homeAgain.empty()) {
      h.scriptDraw(d.homeAgain[0], 6);
      h.scriptDraw(d.homeAgain[1], 40);
    }
    if (combat) h.scriptDraw(d.combatChoice, 6);
    const int capRanges[12] = {4, 4, 4, 4, 4, 4, 7, 4, 4, 6, 4, 4};
    for (int k = 0; k < 12; ++k) h.scriptDraw(d.caps[static_cast<size_t>(k)], capRanges[k]);
  }

  // Run adds its own checks to those of each test. A script that does not match the draws the
  // set-up makes fails here even when the test's own expectations hold.
  void Run(const SetupDraws& d) {
    Script(d);
    rink.match.IceAdvantage();
    EXPECT_FALSE(h.chance().pending()) << "every scripted draw was used";
    ExpectNoDrawMismatch();
  }
};

// With P = (3, 1, 4, 6, 2, 5): FIRST is a draw of 3, 1 or 4; group A holds 1, group B 3.
TEST_F(ExerciseSetup, HomeIceDraw) {
  // Against the comment above: first draw 3 is in FIRST, and with group 1 side 1 gets home ice,
  // while group 3 gives it to side 2. A first draw of 2 is not in FIRST, and it reverses both
  // outcomes. Group 39 goes like group 1 and group 40 like group 3. A first draw of 6 with group 2
  // gives side 2.
  struct Case {
    int first, group;
    TurnCode home;
  };
  for (const Case& c : {Case{3, 1, TurnCode::PlyrTurn}, Case{3, 3, TurnCode::CompTurn}, Case{2, 1, TurnCode::CompTurn},
                        Case{2, 3, TurnCode::PlyrTurn}, Case{4, 39, TurnCode::PlyrTurn},
                        Case{4, 40, TurnCode::CompTurn}, Case{6, 2, TurnCode::CompTurn}}) {
    // MatchStyle is put back to 0 on every pass. Only then does the set-up make, and Script
    // supply, the two home draws. After a Run the style is 1 or 2.
    rink.state.MatchStyle = 0;
    SetupDraws d;
    d.homeFirst = c.first;
    d.homeGroup = c.group;
    Run(d);
    EXPECT_EQ(session().HomeSide, c.home) << c.first << " " << c.group;
    EXPECT_EQ(rink.state.TurnSide, c.home) << "the home team plays first";
    EXPECT_EQ(session().HomeTeamName, c.home == TurnCode::PlyrTurn ? "Les Pingouins" : "Essoreurs");
  }
}

// One value u serves as both the tune draw and the burn-style draw. Each case therefore checks the
// tune, the discard style and the computer team's burn style together.
TEST_F(ExerciseSetup, TuneBurnStyleStallingLimitAndCallout) {
  struct Case {
    int u;
    const char* tune;
    const char* burnStyle;
    const char* computerStyle;  // the computer team's burn style for "Essoreurs"
  };
  const Case cases[] = {
      {1, "prdmoon6m27s", "ONEway", "ONEway"},  {2, "prdcane2m52s", "AlterWays", "kept"},
      {3, "prdrondo1m27s", "ONEway", "ONEway"}, {4, "prdmapl2m52s", "TWOways", "TWOways"},
      {5, "prdmoon6m27s", "AlterWays", "kept"}, {6, "prd5th6m30s", "TWOways", "TWOways"},
      {7, "prd5th6m30s", "AlterWays", "kept"},  {8, "prdrondo1m27s", "ONEway", "ONEway"},
      {9, "prdcane2m52s", "AlterWays", "kept"}, {10, "prdmapl2m52s", "TWOways", "TWOways"},
  };
  for (const Case& c : cases) {
    // TeamBurnStyle starts at none on each pass, so a case that leaves it untouched reads as the
    // empty word. "kept" marks such a case: every AlterWays draw does this in the table.
    rink.state.TeamBurnStyle = BurnStyle::none;
    SetupDraws d;
    d.tune = d.burnStyle = c.u;
    Run(d);
    EXPECT_EQ(session().NextTune, c.tune) << c.u;
    EXPECT_EQ(word(rink.state.DiscardStyle), c.burnStyle) << c.u;
    EXPECT_EQ(word(rink.state.TeamBurnStyle), std::string(c.computerStyle) == "kept" ? "" : c.computerStyle) << c.u;
  }
  // Here the stalling draw and the callout draw share one value. Draw 3, for example, gives a burn
  // limit of 10 and the callout "Laisse moi faire".
  struct Limit {
    int u;
    const char* limit;
    const char* callout;
  };
  const Limit limits[] = {{3, "10", "Laisse moi faire"}, {4, "11", "Je suis à découvert"}, {2, "12", "C'est le moment"},
                          {1, "13", "ici mon vieux"},    {6, "9", "   PAR   ICI"},         {5, "8", "donne-la MOI"}};
  for (const Limit& c : limits) {
    SetupDraws d;
    d.stalling = d.callout = c.u;
    Run(d);
    EXPECT_EQ(std::to_string(rink.state.BurnLimitTag), c.limit) << c.u;
    EXPECT_EQ(rink.state.MateCalloutTag, c.callout) << c.u;
  }
}

// With Q = (2, 4, 1, 3): "ODD" for 2 and 4.
TEST_F(ExerciseSetup, SideLayoutAndExerciseLength) {
  // The side draw picks the layout by Q's positions: draws 2 and 4 give ODD, 1 and 3 give EVEN.
  // The length draws in the table set the exercise ticks: 1 gives 120, 12 gives 108, 5 gives 96,
  // 10 gives 84, 9 gives 72 and 11 gives 60. The clock shows 12 ticks as one minute, so 120 reads
  // "10 : 00".
  struct Case {
    int side;
    int length;
    const char* layout;
    int ticks;
    const char* shown;
  };
  const Case cases[] = {{2, 1, "ODD", 120, "10 : 00"}, {1, 12, "EVEN", 108, "09 : 00"},
                        {4, 5, "ODD", 96, "08 : 00"},  {3, 10, "EVEN", 84, "07 : 00"},
                        {2, 9, "ODD", 72, "06 : 00"},  {1, 11, "EVEN", 60, "05 : 00"}};
  for (const Case& c : cases) {
    SetupDraws d;
    d.side = c.side;
    d.length = c.length;
    Run(d);
    const bool odd = std::string(c.layout) == "ODD";
    EXPECT_EQ(word(rink.state.SideLayout), c.layout);
    // ODD sets MatchStyle 1, LblYou at 40 and LblCom at 10180, and ShowBackward false. EVEN sets
    // style 2, swaps the two labels and sets ShowBackward true.
    EXPECT_EQ(rink.state.MatchStyle, odd ? 1 : 2);
    EXPECT_EQ(rink.state.ExerciseTicksLeft, c.ticks);
    EXPECT_EQ(rink.LblTime2.caption(), c.shown);
    EXPECT_EQ(rink.LblYou.left(), odd ? 40 : 10180);
    EXPECT_EQ(rink.LblCom.left(), odd ? 10180 : 40);
    EXPECT_EQ(rink.state.ShowBackward, !odd);
  }
}

// Each case changes one cap draw and leaves the other eleven at 1. Row 6 sets the BS and OZ caps
// together; row 9 sets only the SCRS cap.
TEST_F(ExerciseSetup, BurnCapsFollowTheirColumns) {
  struct Case {
    int row;  // 6: BS and OZ, drawn 1..7; 9: SCRS, drawn 1..6
    int u;
    int first, second;
  };
  // Q = (2, 4, 1, 3): Q(1) is 2, Q(2) is 4, Q(3) is 1, Q(4) is 3.
  const Case cases[] = {{6, 2, 2, 3}, {6, 4, 3, 2}, {6, 1, 1, 3}, {6, 3, 2, 2}, {6, 7, 2, 3}, {6, 6, 3, 2},
                        {6, 5, 3, 1}, {9, 2, 4, 0}, {9, 1, 2, 0}, {9, 5, 4, 0}, {9, 6, 2, 0}};
  for (const Case& c : cases) {
    SetupDraws d;
    d.caps[static_cast<size_t>(c.row)] = c.u;
    Run(d);
    if (c.row == 6) {
      EXPECT_EQ(rink.state.Caps.DiscardCapBS, c.first) << c.u;
      EXPECT_EQ(rink.state.Caps.DiscardCapOZ, c.second) << c.u;
    } else {
      EXPECT_EQ(rink.state.Caps.DiscardCapSCRS, c.first) << c.u;
    }
  }
  // All twelve cap draws are set at once here, and every cap is then read. Caps set together are
  // compared together: DS, OOR and MP as one group, ICG, OS and NZ as another, and BRK and DNZ as
  // a pair.
  SetupDraws d;
  d.caps = {2, 4, 1, 3, 2, 1, 1, 4, 1, 3, 3, 4};
  Run(d);
  const DiscardCaps& caps = rink.state.Caps;
  EXPECT_EQ(caps.DiscardCapFO, 8);
  EXPECT_EQ(caps.DiscardCapPSS, 7);
  EXPECT_EQ(caps.DiscardCapCHK, 8);
  EXPECT_EQ(caps.DiscardCapRCVR, 5);
  EXPECT_EQ(caps.DiscardCapITCP, 4);
  EXPECT_EQ((std::array<int, 3>{caps.DiscardCapDS, caps.DiscardCapOOR, caps.DiscardCapMP}),
            (std::array<int, 3>{2, 1, 1}));
  EXPECT_EQ(caps.DiscardCapWS, 3);
  EXPECT_EQ(caps.DiscardCapSLP, 2);
  EXPECT_EQ(caps.DiscardCapSCRS, 4);
  EXPECT_EQ((std::array<int, 3>{caps.DiscardCapICG, caps.DiscardCapOS, caps.DiscardCapNZ}),
            (std::array<int, 3>{2, 1, 2}));
  EXPECT_EQ((std::array<int, 2>{caps.DiscardCapBRK, caps.DiscardCapDNZ}), (std::array<int, 2>{2, 2}));
}

// The scoreboard draw, in the range 1..15, sets the colour of the first caption and the colour of
// the counts. Draws 14 and 3 give the same light blue with white counts. Draws 1 and 5 give yellow
// counts.
TEST_F(ExerciseSetup, BoardColoursAndTheCometsWords) {
  struct Case {
    int u;
    forms::Color captions;
    forms::Color counts;
  };
  // P = (3, 1, 4, 6, 2, 5).
  const Case cases[] = {
      {14, forms::rgb(124, 210, 251), forms::colors::White}, {3, forms::rgb(124, 210, 251), forms::colors::White},
      {1, forms::rgb(204, 234, 252), forms::colors::Yellow}, {8, forms::rgb(0, 184, 255), forms::colors::White},
      {6, forms::rgb(181, 181, 181), forms::colors::White},  {5, forms::rgb(245, 183, 87), forms::colors::Yellow},
      {15, forms::rgb(154, 154, 154), forms::colors::White}};
  for (const Case& c : cases) {
    SetupDraws d;
    d.scoreboard = c.u;
    Run(d);
    EXPECT_EQ(rink.Label1(0).foreColor(), c.captions) << c.u;
    EXPECT_EQ(rink.LblVisGoals.foreColor(), c.counts) << c.u;
  }
  struct Comet {
    int w;
    const char* word;
  };
  // 5 is P(6): it becomes P(5) = 2, which is P(5) again: "BLUE".
  for (const Comet& c : {Comet{4, "GREY"}, Comet{1, "GREEN"}, Comet{3, "RED"}, Comet{2, "BLUE"}, Comet{5, "BLUE"}}) {
    SetupDraws d;
    d.cometColour = c.w;
    d.cometWay = c.w;
    Run(d);
    EXPECT_EQ(word(rink.state.ShowState), c.word) << c.w;
    EXPECT_EQ(rink.state.CometWay, c.w == 3 || c.w == 6 || c.w == 2 ? CometWayWord::TopRight : CometWayWord::TopLeft) << c.w;
  }
  // Other fixed draws are checked in a single run. Clock 15 turns both clock labels green and sets
  // the clock's tooltip. Board title 3 and goal ring 3 set their colours. Stoppage 5 sets
  // StoppageLimit to 7.
  SetupDraws d;
  d.clock = 15;
  d.boardTitle = 3;
  d.goalRing = 3;
  d.stoppage = 5;
  Run(d);
  EXPECT_EQ(rink.LblTime.foreColor(), forms::rgb(0, 255, 0));
  EXPECT_EQ(rink.LblTime2.foreColor(), forms::rgb(0, 255, 0));
  EXPECT_EQ(rink.LblTime2.toolTipText(), "horloge Exercice sans arrêt");
  EXPECT_EQ(rink.LblBoardTtl.foreColor(), forms::rgb(243, 251, 254));
  EXPECT_EQ(rink.ShapeCompte.borderColor(), forms::rgb(1, 128, 254));
  EXPECT_EQ(rink.state.StoppageLimit, 7) << "Seven";
}

// A player team named "JOUEUR ZUK" gets home ice even though the draw gives it to side 2. The
// rematch runs with MatchStyle already set by the first exercise, so no home draw is scripted, and
// side 1 still plays first.
TEST_F(ExerciseSetup, JoueurZukKeepsHomeIceInEveryExercise) {
  session().PlayerTeamName = "JOUEUR ZUK";
  SetupDraws d;
  d.homeFirst = 3;
  d.homeGroup = 3;  // the draw gives home ice to side 2
  Run(d);
  EXPECT_EQ(session().HomeTeamName, "JOUEUR ZUK");
  EXPECT_EQ(rink.state.TurnSide, TurnCode::PlyrTurn);
  Run(SetupDraws{});  // a rematch
  EXPECT_EQ(rink.state.TurnSide, TurnCode::PlyrTurn);
}

// With two human players, the name "JOUEUR ZUK" held by side 2 gives home ice to side 2, against a
// draw that favours side 1.
TEST_F(ExerciseSetup, SecondPlayerZukHasHomeIceOnlyWhenHoldingSide2) {
  session().Player2TeamName = "JOUEUR ZUK";
  session().CombatMode = true;
  session().MatchMode = MatchModeWord::HUMvsHUM;
  session().ComputerTeamName = "JOUEUR ZUK";
  SetupDraws d;
  d.homeGroup = 1;  // the draw gives home ice to side 1
  Run(d);
  EXPECT_EQ(rink.state.TurnSide, TurnCode::CompTurn);
  EXPECT_EQ(session().HomeTeamName, "JOUEUR ZUK");

  // Against the computer the stored name matches no side: the set-up draws home ice so a side plays first.
  session().CombatMode = false;
  session().MatchMode = MatchModeWord::none;
  session().ComputerTeamName = "Essoreurs";
  SetupDraws rematch;
  rematch.homeAgain = {2, 1};  // LAST with group A: side 2
  Run(rematch);
  EXPECT_EQ(rink.state.TurnSide, TurnCode::CompTurn);
  EXPECT_EQ(session().HomeTeamName, "Essoreurs");
}

TEST_F(ExerciseSetup, ARematchKeepsTheHomeTeamAndANewGameDrawsIt) {
  SetupDraws d;
  d.homeGroup = 3;  // side 2
  Run(d);
  ASSERT_EQ(rink.state.TurnSide, TurnCode::CompTurn);
  // Three rematches with side draws 1 to 3 change the layout. None of them moves home ice away
  // from side 2.
  for (int k = 0; k < 3; ++k) {
    SetupDraws again;
    again.side = k + 1;
    Run(again);  // no home draw is scripted: it would leave a draw unused or out of range
    EXPECT_EQ(rink.state.TurnSide, TurnCode::CompTurn);
  }
  // A new game after an exercise (MatchStyle still 1 or 2): the name is cleared and drawn again.
  session().NewGamePending = true;
  SetupDraws fresh;
  fresh.homeAgain = {3, 1};  // FIRST with group A: side 1
  Script(fresh);
  rink.match.NewPeriod();
  ExpectNoDrawMismatch();
  EXPECT_EQ(rink.state.TurnSide, TurnCode::PlyrTurn);
  EXPECT_FALSE(session().NewGamePending);
}

// The scoreboard's counts stand where the board's layout puts them (shots at top 560, penalties at 1040,
// checks at 1320, the checks further right than the shots and the penalties), and each side's three figures
// end on one right edge, as a column of figures does; with the home side on the left and on the right. Each
// caption reads on its count's line, clear of a count of two figures, larger than the design's 6.75 points.
TEST_F(ExerciseSetup, EachSidesCountsEndOnOneEdgeUnderItsHeading) {
  // textRight finds where the caption's text ends within its room. Right-aligned text ends at the
  // room's right edge. Centred text ends at room.x + (room.width + text.width) / 2: a room at x 0,
  // 100 wide, with text 40 wide gives 70. Left-aligned text ends at room.x + text.width.
  const auto textRight = [](const forms::Label& l) {
    const captions::CaptionLayout c = captions::layoutOf(l);
    if (l.alignment() == forms::Alignment::Right) return c.room.x + c.room.width;
    if (l.alignment() == forms::Alignment::Center) return c.room.x + (c.room.width + c.text.width) / 2;
    return c.room.x + c.text.width;
  };
  // Records whether home is on the left for each of side draws 1 and 2. The final check requires
  // that both layouts occurred.
  std::set<bool> layouts;
  for (int side : {1, 2}) {
    SetupDraws d;
    d.side = side;
    Run(d);
    const bool homeOnLeft = rink.LblBoardTtl.caption() == "  DOMICILE     VISITEUR";
    layouts.insert(homeOnLeft);
    struct Column {
      forms::Label *shots, *penalties, *checks;
      double left, checksLeft;
    };
    // The home column stands at 480, with its third count at 820, when home is on the left.
    // Otherwise it stands at 1640, with the third count at 1960. The visitors' column takes the
    // other position. Each column's third label is its goals label, checked here at the place of
    // the checks.
    const Column columns[] = {
        {&rink.LblHomeSOG, &rink.LblHomePnltys, &rink.LblHomeGoals, homeOnLeft ? 480. : 1640., homeOnLeft ? 820. : 1960.},
        {&rink.LblVisSOG, &rink.LblVisPnltys, &rink.LblVisGoals, homeOnLeft ? 1640. : 480., homeOnLeft ? 1960. : 820.},
    };
    for (const Column& c : columns) {
      EXPECT_EQ(c.shots->left(), c.left) << c.shots->name();
      EXPECT_EQ(c.penalties->left(), c.left) << c.penalties->name();
      EXPECT_EQ(c.checks->left(), c.checksLeft) << c.checks->name();
      EXPECT_EQ(c.shots->top(), 560) << c.shots->name();
      EXPECT_EQ(c.penalties->top(), 1040) << c.penalties->name();
      EXPECT_EQ(c.checks->top(), 1320) << c.checks->name();
      // Every count gets a two-figure caption, so the check on the right edges measures text of a
      // real width.
      c.shots->setCaption("12");
      c.penalties->setCaption("13");
      c.checks->setCaption("17");
      const double edge = textRight(*c.shots);
      EXPECT_NEAR(textRight(*c.penalties), edge, 0.5) << c.penalties->name();
      EXPECT_NEAR(textRight(*c.checks), edge, 0.5) << c.checks->name();
    }
    // Caption i belongs to the count in row i / 2: 0 is shots, 1 penalties, 2 checks. A caption
    // starting within 40 of the scoreboard frame's x is on the left side, and that side picks the
    // column.
    for (int i = 0; i <= 5; ++i) {
      const forms::Label& caption = rink.Label1(i);
      const bool left = caption.rectInForm().x < rink.FrameScrBoard.rectInForm().x + 40;
      const Column& c = columns[left == homeOnLeft ? 0 : 1];
      const forms::Label& count = *(i / 2 == 0 ? c.shots : i / 2 == 1 ? c.penalties : c.checks);
      const captions::CaptionLayout words = captions::layoutOf(caption), figures = captions::layoutOf(count);
      const std::string what = caption.caption() + " by " + count.name();
      // The caption and its count must share a centre line to within 1, and the caption's text
      // must end before the count's figures begin.
      EXPECT_NEAR(words.room.y + words.room.height / 2, figures.room.y + figures.room.height / 2, 1) << what;
      EXPECT_LT(words.room.x + words.text.width, textRight(count) - figures.text.width) << what;
      EXPECT_GT(caption.font().size, 6.75) << what;
    }
  }
  EXPECT_EQ(layouts.size(), 2u);
}

// Two teams of one name: home ice still goes by the draw, to the side it names.
TEST_F(ExerciseSetup, TeamsOfTheSameNameAreToldApartBySide) {
  // Both teams carry one name, so only the side chosen by the draw can decide where home ice, the
  // board title and the period picture go.
  session().ComputerTeamName = "Les Pingouins";
  SetupDraws d;
  d.homeGroup = 3;  // side 2
  d.side = 2;       // ODD: side 1 at the left, so the home side is on the right
  Run(d);
  EXPECT_EQ(rink.state.TurnSide, TurnCode::CompTurn);
  EXPECT_EQ(rink.LblBoardTtl.caption(), "  VISITEUR     DOMICILE");
  EXPECT_EQ(rink.state.PeriodPicTag, PeriodPicWord::CmpRight);
  EXPECT_EQ(rink.LblHomeSOG.left(), 1640);
}

TEST_F(ExerciseSetup, TwoSidedHandsStandAtTheirEndsWithTheirBacks) {
  session().CombatMode = true;
  session().MatchMode = MatchModeWord::HUMvsHUM;
  struct Case {
    int side;  // 2: ODD, 1: EVEN
    int homeGroup;
    int backPlyr, backComp;
    double frame1Left;
  };
  // ODD cases put Frame1Human at 0 and EVEN cases at 8000. Frame2Human stands at 8000 minus that.
  // Group 1 gives side 1 home ice and a white LblYou, and group 3 gives side 2 home ice and a
  // yellow LblYou. The team backs change with both the layout and the home side.
  for (const Case& c : {Case{2, 1, 3, 2, 0}, Case{1, 1, 4, 1, 8000}, Case{2, 3, 1, 4, 0}, Case{1, 3, 2, 3, 8000}}) {
    rink.state.MatchStyle = 0;
    SetupDraws d;
    d.side = c.side;
    d.homeGroup = c.homeGroup;
    // The combat choice is drawn in combat mode only, and a draw of 3 gives "choiceTWO".
    d.combatChoice = 3;
    Run(d);
    EXPECT_EQ(rink.state.TeamBackPlyr, c.backPlyr);
    EXPECT_EQ(rink.state.TeamBackComp, c.backComp);
    EXPECT_EQ(rink.state.TeamBlinkPlyr, c.backPlyr + 51);
    EXPECT_EQ(rink.Frame1Human.left(), c.frame1Left);
    EXPECT_EQ(rink.Frame2Human.left(), 8000 - c.frame1Left);
    EXPECT_EQ(word(rink.state.CombatChoiceTag), "choiceTWO");
    EXPECT_EQ(rink.LblYou.foreColor(), c.homeGroup == 1 ? forms::colors::White : forms::colors::Yellow);
  }
}

// On the two-sided board against the computer the player's own side is marked on either layout: a rim
// round side 1's hand frame, behind its cards, letting the pointer through to them, and a plate under side
// 1's name with the name in its middle. Nothing marks a side against the computer on the classic board, nor
// between two people.
TEST_F(ExerciseSetup, ThePlayersOwnSideIsMarkedOnTheTwoSidedBoardAgainstTheComputer) {
  struct Case {
    MatchModeWord mode;
    int side;  // 2: ODD, 1: EVEN
    bool marked;
  };
  // The board is marked against the computer in both layouts. It is not marked on the classic
  // board (mode none) or between two people (HUMvsHUM).
  for (const Case& c : {Case{MatchModeWord::COMvsCOM, 2, true}, Case{MatchModeWord::COMvsCOM, 1, true},
                        Case{MatchModeWord::none, 2, false}, Case{MatchModeWord::HUMvsHUM, 1, false}}) {
    // The two-sided board is on for every mode except none.
    session().CombatMode = c.mode != MatchModeWord::none;
    session().MatchMode = c.mode;
    SetupDraws d;
    d.side = c.side;
    Run(d);
    const std::string what = std::string(word(c.mode)) + " " + std::string(word(rink.state.SideLayout));
    auto* rim = dynamic_cast<forms::Image*>(rink.find("ImgHum1Rim"));
    auto* plate = dynamic_cast<forms::Image*>(rink.find("ImgYouPlate"));
    // The images are looked up by name. The assertion stops the case before a missing image would
    // be dereferenced.
    ASSERT_TRUE(rim && plate) << "the marks of the player's side";
    EXPECT_EQ(rim->visible(), c.marked) << what;
    EXPECT_EQ(plate->visible(), c.marked) << what;
    EXPECT_EQ(rink.LblYou.alignment(), c.marked ? forms::Alignment::Center : forms::Alignment::Left) << what;
    if (!c.marked) continue;
    EXPECT_EQ(rim->container(), &rink.Frame1Human) << what;
    // The rim is the first child of the hand frame, which puts it behind the cards, and it must
    // not take the mouse, so clicks reach them.
    EXPECT_EQ(rink.Frame1Human.children().front(), rim) << what << ": the rim lies behind the cards";
    EXPECT_FALSE(rim->takesMouse()) << what;
    EXPECT_EQ(rim->left(), 0) << what;
    EXPECT_EQ(rim->top(), 0) << what;
    EXPECT_LE(rink.Frame1Human.left() + rim->width(), rink.width()) << what << ": inside the board";
    EXPECT_GE(rim->width(), rink.Frame1Human.width() - 30) << what;
    EXPECT_EQ(rim->height(), rink.Frame1Human.height()) << what;
    EXPECT_FALSE(plate->takesMouse()) << what;
    const forms::RectF p = plate->rectInForm(), name = rink.LblYou.rectInForm();
    // The name's text is measured in LblYou's font and placed in the middle of the label. Its left
    // edge is name.x + (name.width - text) / 2, and that edge must leave at least 2 of margin
    // inside the plate on each side.
    const double text = forms::runtime().textMeasurer().measure(rink.LblYou.font(), rink.LblYou.caption(), 0).width;
    const double textLeft = name.x + (name.width - text) / 2;
    EXPECT_GE(textLeft, p.x + 2) << what;
    EXPECT_LE(textLeft + text, p.x + p.width - 2) << what;
    EXPECT_NEAR(textLeft - p.x, p.x + p.width - (textLeft + text), 1) << what << ": the name in the plate's middle";
    EXPECT_GE(p.x, 0) << what;
    // The plate's rectangle is compared with the board's width in twips divided by TwipsPerPixel.
    EXPECT_LE(p.x + p.width, rink.width() / forms::TwipsPerPixel) << what;
  }
}

// On the first exercise with no count-down form loaded, the set-up completes the handshake and
// shows and enables the rink. It starts TimerToutUsage at 1000 and loads the chosen tune. It also
// leaves the pack of 144 undrawn, with no play or burn made yet.
TEST_F(ExerciseSetup, FirstExerciseCompletesTheHandshakeAndStartsTheShow) {
  Run(SetupDraws{});
  EXPECT_EQ(word(session().RinkLoadHandshake), "Completed");
  EXPECT_TRUE(rink.visible());
  EXPECT_TRUE(rink.enabled());
  EXPECT_TRUE(rink.ImgCDtime.visible());
  EXPECT_TRUE(rink.TimerToutUsage.enabled()) << "no count-down: Debute1Go starts play";
  EXPECT_EQ(rink.TimerToutUsage.interval(), 1000);
  EXPECT_EQ(session().GlowTarget, "Shuffle");
  EXPECT_TRUE(session().FormLoadedFlags.RinkSPOTSetYLWLoaded);
  EXPECT_TRUE(rink.state.PeriodNotBegun) << "PRD begin";
  EXPECT_EQ(rink.lblRemain.caption(), "144");
  EXPECT_EQ(rink.state.CardsDrawn, 0);
  EXPECT_EQ(rink.state.NextOptions[16], 0);
  EXPECT_TRUE(rink.state.NoPlayYet) << "empty";
  EXPECT_TRUE(rink.state.NoBurnYet) << "NoPlyrNo";
  EXPECT_FALSE(rink.imgPack.enabled());
  EXPECT_FALSE(rink.ImgPCards(3).enabled());
  EXPECT_EQ(rink.ImgPCards(8).left(), 9990);
  EXPECT_EQ(rink.ShpePuckMid.left(), 5880);
  EXPECT_EQ(h.midi().loaded, session().NextTune);
}

// With the count-down form loaded, the set-up leaves the usage timer off and only sets the comet's
// pacing: YLWrimFirst with 3 laps.
TEST_F(ExerciseSetup, WithTheCountDownLoadedOnlyThePacingIsDrawn) {
  session().FormLoadedFlags.FormCountDownLoaded = true;
  Run(SetupDraws{});
  EXPECT_EQ(word(session().RinkLoadHandshake), "Completed");
  EXPECT_FALSE(rink.TimerToutUsage.enabled());
  EXPECT_EQ(rink.state.CometTag, CometTagWord::YLWrimFirst);
  EXPECT_EQ(rink.state.CometLap, 3);
}

}  // namespace
