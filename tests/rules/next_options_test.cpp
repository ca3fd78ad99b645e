/*
 * Checks the options logic at three levels. ChooseRefinement picks the zone refinement from the
 * side to play, combat mode, the decision flag, the computer state, the layout and the zone.
 * ChooseHandOff picks who is given the list once it is built. The OptionsPanel fixture then drives
 * rink.rules.NextOpsFollowUp and NextOpsAnswer. It checks the five rows of captions and icons, the
 * frame's size, the 16-entry NextOptions array, NextOpsStep, OptionsZone and the calls recorded in
 * the fixture's calls list. Some cases in one test reuse the state left by the case before, and
 * they set session().CombatMode along the way.
 */
#include <gtest/gtest.h>

#include "rules/next_options.h"
#include "rules/options_cases.h"
#include "rules/rules_fixture.h"
#include "shared/picture_library.h"
#include "support/render.h"

namespace {

using namespace game;
using namespace rulestest;

// Side 1's refinement ignores combat mode. Side 2 gets a mirrored refinement only in combat, or
// once the computer is deciding. When the computer is deciding with CompState Cplay, it gets none,
// yet Cplay does not block the combat case. Outside the neutral zone, the computer gets none when
// it is neither in combat nor deciding.
TEST(NextOptionsZone, TheRefinementBySideModeAndZone) {
  struct Case {
    TurnCode side;
    bool combat;
    bool deciding;
    CompStateWord comp;
    SideLayoutWord layout;
    PuckZoneWord zone;
    OptionsZoneWord refinement;
  };
  using T = TurnCode;
  using L = SideLayoutWord;
  using Z = PuckZoneWord;
  using O = OptionsZoneWord;
  // W is the computer state for every row except those that test Cplay.
  const auto W = CompStateWord::waiting;
  const Case cases[] = {
      // The neutral zone, whatever the side and mode.
      {T::PlyrTurn, false, false, W, L::ODD, Z::NEUTzone, O::NZ},
      {T::CompTurn, false, false, CompStateWord::Cplay, L::EVEN, Z::NEUTzone, O::NZ},
      {T::GoalComp, false, false, W, L::ODD, Z::NEUTzone, O::NZ},
      // Side 1.
      {T::PlyrTurn, false, false, W, L::ODD, Z::RIGHTzone, O::OZ},
      {T::PlyrTurn, true, false, W, L::EVEN, Z::RIGHTzone, O::DZ},
      {T::PlyrTurn, false, false, W, L::EVEN, Z::LEFTzone, O::OZ},
      {T::PlyrTurn, false, false, W, L::ODD, Z::LEFTzone, O::DZ},
      // Side 2 of the two-sided board.
      {T::CompTurn, true, false, W, L::ODD, Z::LEFTzone, O::OZ},
      {T::CompTurn, true, false, CompStateWord::Cplay, L::EVEN, Z::LEFTzone, O::DZ},
      {T::CompTurn, true, false, W, L::EVEN, Z::RIGHTzone, O::OZ},
      {T::CompTurn, true, false, W, L::ODD, Z::RIGHTzone, O::DZ},
      // The computer, once its decision has started.
      {T::CompTurn, false, true, W, L::ODD, Z::LEFTzone, O::OZ},
      {T::CompTurn, false, true, W, L::ODD, Z::RIGHTzone, O::DZ},
      {T::CompTurn, false, true, W, L::EVEN, Z::RIGHTzone, O::OZ},
      {T::CompTurn, false, true, W, L::EVEN, Z::LEFTzone, O::DZ},
      {T::CompTurn, false, false, W, L::ODD, Z::LEFTzone, O::none},
      {T::CompTurn, false, true, CompStateWord::Cplay, L::ODD, Z::LEFTzone, O::none},
      // Any other turn word or zone word.
      {T::GoalPlyr, false, false, W, L::ODD, Z::RIGHTzone, O::none},
      {T::na, true, true, W, L::EVEN, Z::LEFTzone, O::none},
      {T::PlyrTurn, false, false, W, L::ODD, Z::none, O::none},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh default MatchState, so no field carries over between rows. The
    // second field of the braced argument is zero in every call here.
    MatchState s;
    s.TurnSide = c.side;
    s.CompDeciding = c.deciding;
    s.CompState = c.comp;
    s.SideLayout = c.layout;
    s.ZoneNow = c.zone;
    EXPECT_EQ(ChooseRefinement(s, {c.combat, 0}), c.refinement)
        << word(c.side) << " combat " << c.combat << " deciding " << c.deciding << " " << word(c.layout) << " "
        << word(c.zone);
  }
}

// Side 1 is always opened, whatever the mode or the flag. CompTurn opens side 2 in combat when not
// deciding, and goes to CompFollowUp when deciding outside combat. It gets no hand-off when
// neither holds, and GoalPlyr gets none even with both set.
TEST(NextOptionsHandOff, WhoChoosesOnceTheListIsBuilt) {
  struct Case {
    TurnCode side;
    bool combat;
    bool deciding;
    HandOff handOff;
  };
  const Case cases[] = {
      {TurnCode::PlyrTurn, false, false, HandOff::OpenTurnSide1},
      {TurnCode::PlyrTurn, true, true, HandOff::OpenTurnSide1},
      {TurnCode::CompTurn, true, false, HandOff::OpenTurnSide2},
      {TurnCode::CompTurn, false, true, HandOff::CompFollowUp},
      {TurnCode::CompTurn, false, false, HandOff::None},
      {TurnCode::GoalPlyr, true, true, HandOff::None},
  };
  for (const Case& c : cases) {
    MatchState s;
    s.TurnSide = c.side;
    s.CompDeciding = c.deciding;
    EXPECT_EQ(ChooseHandOff(s, {c.combat, 0}), c.handOff) << word(c.side) << " " << c.combat << " " << c.deciding;
  }
}

struct OptionsPanel : RulesFixture {
  // Side 1 to play under "ODD".
  void SetUp(int tableKind, TurnCode possession, PuckZoneWord zone) {
    state.TurnSide = TurnCode::PlyrTurn;
    state.PossessionSide = possession;
    state.SideLayout = SideLayoutWord::ODD;
    state.TableKind = tableKind;
    state.ZoneNow = state.PuckZone = zone;
    state.PrevCardCode = 0;
  }
  // Five rows are always checked. Each row past the list's length must show the caption "Hide"
  // with icon 49, and the back image must match the frame's height and width.
  void ExpectRows(const std::vector<std::pair<std::string, int>>& rows, int height) {
    for (int r = 1; r <= 5; ++r) {
      const bool shown = r <= static_cast<int>(rows.size());
      const auto& row = shown ? rows[static_cast<size_t>(r - 1)] : std::pair<std::string, int>{"Hide", 49};
      EXPECT_EQ(rink.LblOpsNxt1(r).caption(), row.first) << "row " << r;
      EXPECT_EQ(rink.ImgNxtOppz(r).picture(), library::OptionIcon(row.second)) << "row " << r;
    }
    EXPECT_EQ(rink.FrameNextOps.height(), height);
    EXPECT_EQ(rink.ImgFrameNxtOpsBack.height(), rink.FrameNextOps.height());
    EXPECT_EQ(rink.ImgFrameNxtOpsBack.width(), rink.FrameNextOps.width());
  }
};

// The frame height follows the row count: one row gives 680, two give 1000, three give 1280, four
// give 1575 and five give 1935.
TEST_F(OptionsPanel, RowsShowTheKindsNamesAndPosesAndTheFrameFollowsTheirNumber) {
  SetUp(28, TurnCode::PlyrTurn, PuckZoneWord::LEFTzone);  // after a penalty shot, the goal only
  rink.rules.NextOpsFollowUp();
  ExpectRows({{"Comptes", 53}}, 680);

  SetUp(11, TurnCode::PlyrTurn, PuckZoneWord::RIGHTzone);
  rink.rules.NextOpsFollowUp();
  ExpectRows({{"Comptes", 53}, {"Dévier et Comptes", 5}}, 1000);

  SetUp(12, TurnCode::PlyrTurn, PuckZoneWord::RIGHTzone);
  rink.rules.NextOpsFollowUp();
  ExpectRows({{"Lancer Frappé", 62}, {"Lancer du Poignet", 47}, {"Lancer du Revers", 0}}, 1280);

  // A breakaway may be answered by offside, or by one of three penalty cards, each on its own row.
  SetUp(12, TurnCode::CompTurn, PuckZoneWord::LEFTzone);
  // NextOpsAnswer builds the list for the side answering the card, with possession on side 2 here.
  rink.rules.NextOpsAnswer();
  ExpectRows({{"Hors-Jeu", 22}, {"Trébucher", 29}, {"Accrochage", 29}, {"Obstruction", 29}}, 1575);
  // The frame is made visible before the render so that the snapshot shows the panel.
  rink.FrameNextOps.setVisible(true);
  rink.show();
  h.renderPng(rink, "next_options_four_rows");
  review::snapshot(rink, "next_options_four_rows", 2.0);

  // A check answered in the answering side's defensive zone: ten options on five rows, the six penalty
  // cards behind one.
  SetUp(13, TurnCode::CompTurn, PuckZoneWord::LEFTzone);
  rink.rules.NextOpsAnswer();
  ExpectRows({{"Mise en Échec", 4}, {"Reprends Possession", 32}, {"Rejeter Zone-Neutre", 8},
              {"Rejeter Zone-Offensive", 9}, {"Carte PÉNALITÉ", 29}},
             1935);
  h.renderPng(rink, "next_options_five_rows");

  // A list with no option empties the rows and leaves the frame as it was.
  SetUp(35, TurnCode::PlyrTurn, PuckZoneWord::NEUTzone);
  rink.rules.NextOpsFollowUp();
  // The frame keeps the 1935 left by the five-row case before. Comparing with a default-built
  // array shows that an empty list also resets NextOptions.
  ExpectRows({}, 1935);
  OneBased<CardCode, 16> none;
  EXPECT_EQ(state.NextOptions, none);
}

TEST_F(OptionsPanel, FaceOffOnlyIsSeventeenEverywhere) {
  for (int kind : {14, 19, 25, 26, 29, 39, 41}) {
    SetUp(kind, TurnCode::PlyrTurn, PuckZoneWord::RIGHTzone);
    // Clearing the array first proves that a face-off-only list writes 17 into all 16 entries
    // rather than leaving old values.
    state.NextOptions.fill(0);
    rink.rules.NextOpsFollowUp();
    for (int n = 1; n <= 16; ++n) EXPECT_EQ(state.NextOptions[n], 17) << "kind " << kind << " entry " << n;
  }
  // A penalty shot answered: 28 then 17, and 28 again in every entry after.
  SetUp(31, TurnCode::CompTurn, PuckZoneWord::NEUTzone);
  state.PrevCardCode = kind::BRK;
  rink.rules.NextOpsAnswer();
  EXPECT_EQ(state.NextOptions[1], 28);
  EXPECT_EQ(state.NextOptions[2], 17);
  for (int n = 3; n <= 16; ++n) EXPECT_EQ(state.NextOptions[n], 28) << n;
}

TEST_F(OptionsPanel, ARefinementOpensTheTurnOfTheSideToPlay) {
  // A face-off in the neutral zone for side 1 refines to NZ, opens side 1's turn, sets step 1 to
  // 1, and leaves DOZ (16) first.
  SetUp(17, TurnCode::PlyrTurn, PuckZoneWord::NEUTzone);  // a face-off won in the neutral zone
  rink.rules.NextOpsFollowUp();
  EXPECT_EQ(calls, (Calls{"OpenTurnSide1"}));
  EXPECT_EQ(state.NextOpsStep[1], 1);
  EXPECT_EQ(state.OptionsZone, OptionsZoneWord::NZ);
  EXPECT_EQ(state.NextOptions[1], 16);

  // Side 2 of the two-sided board.
  calls.clear();
  // In combat, side 2 answering under ODD at the right end gets the DZ refinement and
  // OpenTurnSide2.
  session().CombatMode = true;
  SetUp(17, TurnCode::PlyrTurn, PuckZoneWord::RIGHTzone);
  state.TurnSide = TurnCode::CompTurn;
  rink.rules.NextOpsAnswer();
  EXPECT_EQ(calls, (Calls{"OpenTurnSide2"}));
  EXPECT_EQ(state.OptionsZone, OptionsZoneWord::DZ);

  // The computer, deciding.
  calls.clear();
  session().CombatMode = false;
  state.CompDeciding = true;
  // The step is reset to 0, so that reading 1 afterwards proves CompFollowUp's path set it.
  state.NextOpsStep[1] = 0;
  rink.rules.NextOpsAnswer();
  EXPECT_EQ(calls, (Calls{"CompFollowUp"}));
  EXPECT_EQ(state.NextOpsStep[1], 1);
}

TEST_F(OptionsPanel, TheComputerNotYetDecidingIsNotAsked) {
  // At an end the table alone builds the list: no refinement, nobody asked.
  SetUp(20, TurnCode::PlyrTurn, PuckZoneWord::LEFTzone);
  state.TurnSide = TurnCode::CompTurn;
  state.CompDeciding = false;
  // OptionsZone is preset to OZ, so that finding it unchanged shows no refinement wrote it.
  state.OptionsZone = OptionsZoneWord::OZ;
  rink.rules.NextOpsAnswer();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(state.NextOpsStep[1], 0);
  EXPECT_EQ(state.OptionsZone, OptionsZoneWord::OZ);
  EXPECT_EQ(state.NextOptions[1], 13);

  // In the neutral zone the list is refined, and still nobody is asked.
  state.TableKind = kind::CHK;
  state.ZoneNow = PuckZoneWord::NEUTzone;
  rink.rules.NextOpsAnswer();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(state.OptionsZone, OptionsZoneWord::NZ);
  EXPECT_EQ(state.NextOptions[2], 16);
  EXPECT_EQ(state.NextOpsStep[1], 0);
}

TEST_F(OptionsPanel, SideTwoServingItsPenaltyOnItsTurnChangesNothing) {
  SetUp(11, TurnCode::CompTurn, PuckZoneWord::RIGHTzone);
  state.TurnSide = TurnCode::CompTurn;
  state.CompDeciding = true;
  state.PenaltyState = PenaltyStateWord::comPunis;
  state.NextOptions.fill(17);
  // Side 2 serving its penalty on its own deciding turn makes both calls return without touching
  // the state, the row captions or the calls list.
  const MatchState before = state;
  const std::string row1 = rink.LblOpsNxt1(1).caption();
  rink.rules.NextOpsFollowUp();
  rink.rules.NextOpsAnswer();
  EXPECT_EQ(state, before);
  EXPECT_EQ(rink.LblOpsNxt1(1).caption(), row1);
  EXPECT_TRUE(calls.empty());

  // Side 1 penalised, or side 2 penalised on side 1's turn: built as usual.
  state.TurnSide = TurnCode::PlyrTurn;
  rink.rules.NextOpsAnswer();
  EXPECT_EQ(state.NextOptions[1], 18);
}

TEST_F(OptionsPanel, TheSaveOfAPenaltyShotPutsThePuckBackInTheNeutralZone) {
  // A save after a penalty shot clears both end flags, sets PuckInNZ and leaves face-off only,
  // here checked through the last entry.
  SetUp(38, TurnCode::PlyrTurn, PuckZoneWord::LEFTzone);
  state.PrevCardCode = kind::PST;
  state.PuckAtLeft = state.PuckAtRight = true;
  rink.rules.NextOpsFollowUp();
  EXPECT_TRUE(state.PuckInNZ);
  EXPECT_FALSE(state.PuckAtLeft);
  EXPECT_FALSE(state.PuckAtRight);
  EXPECT_EQ(state.NextOptions[16], 17);
}

}  // namespace
