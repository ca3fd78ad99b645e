// Every play code the zone rules write, with the family that shows it: the dispatcher finds the family's
// routine, the routine shows the play on its own clock, and the computer's card hands back exactly once.
// Over the path families,
// with the draws left to chance, every stage ends, and a skater stands exactly on his target.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "animation/animation_fixture.h"
#include "animation/dispatch_tables.h"
#include "animation/play_routines.h"

namespace {

using namespace game;
using P = PlayCodeWord;
using R = PlayRoutine;

// One row per play code: the routine the dispatcher must return for it, the card kind handed to
// Launch, and the pose Prepare writes before the play; both tests walk this one table, so a row
// added here is checked by each.
struct FamilyRow {
  const char* family;
  P code;
  // Compared with what DispatchedRoutine returns, and also used by the second test to choose which
  // rows it runs and where a skater must end.
  R routine;
  CardCode kind;  // the card that plays it
  int pose;       // the pose the rule writes with it; 100: none
};

// The words of the zone rules, by family.
const FamilyRow Families[] = {
    {"shots at the net", P::SaveLft, R::AnimSave, kind::SVE, 100},
    {"shots at the net", P::SaveRght, R::AnimSave, kind::SVE, 100},
    {"shots at the net", P::RbndLft, R::AnimRebound, kind::RBD, 100},
    {"shots at the net", P::RbndRght, R::AnimRebound, kind::RBD, 100},
    {"shots at the net", P::BSLft, R::AnimBackhand, kind::BS, 100},
    {"shots at the net", P::BSRght, R::AnimBackhand, kind::BS, 100},
    {"shots at the net", P::BSdoLftdo, R::AnimBackhand, kind::BS, 100},
    {"shots at the net", P::BSdoRght, R::AnimBackhand, kind::BS, 100},
    {"shots at the net", P::MNLftA, R::AnimMissNet, kind::MN, 100},
    {"shots at the net", P::MNRghtB, R::AnimMissNet, kind::MN, 100},
    {"goal", P::ScresLft, R::AnimScores, kind::SCRS, 100},
    {"goal", P::ScresRght, R::AnimScores, kind::SCRS, 100},
    {"stray passes", P::MPLftTp, R::AnimMisPass, kind::MP, 100},
    {"stray passes", P::MPLftCtr, R::AnimMisPass, kind::MP, 100},
    {"stray passes", P::MPRghtTp, R::AnimMisPass, kind::MP, 100},
    {"stray passes", P::MPRghtCtr, R::AnimMisPass, kind::MP, 100},
    {"stray passes", P::MPRghtBtm, R::AnimMisPass, kind::MP, 100},
    {"stray passes", P::MPNZTpLft, R::AnimMisPass, kind::MP, 100},
    {"stray passes", P::MPNZBtm, R::AnimMisPass, kind::MP, 100},
    {"stray passes", P::MPNZCtrLft, R::AnimMisPass, kind::MP, 100},
    {"stray passes", P::MPNZCtrRght, R::AnimMisPass, kind::MP, 100},
    {"dumps", P::DNZLftTop, R::AnimDumpNZ, kind::DNZ, 100},
    {"dumps", P::DNZLftMid, R::AnimDumpNZ, kind::DNZ, 100},
    {"dumps", P::DNZLftBtm, R::AnimDumpNZ, kind::DNZ, 100},
    {"dumps", P::DNZRghtTop, R::AnimDumpNZ, kind::DNZ, 100},
    {"dumps", P::DNZRghtMid, R::AnimDumpNZ, kind::DNZ, 100},
    {"dumps", P::DNZRghtBtm, R::AnimDumpNZ, kind::DNZ, 100},
    {"dumps", P::DOZ0to10tp, R::AnimDumpOZ, kind::DOZ, 100},
    {"dumps", P::DOZ0to10Btm, R::AnimDumpOZ, kind::DOZ, 100},
    {"dumps", P::DOZTop10to0, R::AnimDumpOZ, kind::DOZ, 100},
    {"dumps", P::DOZBtm10to0, R::AnimDumpOZ, kind::DOZ, 100},
    {"dumps", P::DOZciLeft, R::AnimDumpOZ, kind::DOZ, 100},
    {"dumps", P::DOZciRght, R::AnimDumpOZ, kind::DOZ, 100},
    {"icing and out of rink", P::IcingLeft, R::AnimIcing, kind::ICG, 100},
    {"icing and out of rink", P::IcingRight, R::AnimIcing, kind::ICG, 100},
    {"icing and out of rink", P::OORLft, R::AnimOutOfRink, kind::OOR, 100},
    {"icing and out of rink", P::OORRght, R::AnimOutOfRink, kind::OOR, 100},
    {"icing and out of rink", P::OORLftFrDZ, R::AnimOutOfRink, kind::OOR, 100},
    {"icing and out of rink", P::OORRghtFrDZ, R::AnimOutOfRink, kind::OOR, 100},
    {"icing and out of rink", P::OORSlapLft, R::AnimOutOfRink, kind::OOR, 100},
    {"icing and out of rink", P::OORSlapRght, R::AnimOutOfRink, kind::OOR, 100},
    {"icing and out of rink", P::OORRbdLft, R::AnimOutOfRink, kind::OOR, 100},
    {"icing and out of rink", P::OORRbdRght, R::AnimOutOfRink, kind::OOR, 100},
    {"icing and out of rink", P::OORNZfrLft, R::AnimOutOfRink, kind::OOR, 100},
    {"icing and out of rink", P::OORNZfrRght, R::AnimOutOfRink, kind::OOR, 100},
    {"icing and out of rink", P::OORNZfrLft2, R::AnimOutOfRink, kind::OOR, 100},
    {"icing and out of rink", P::OORNZfrRght2, R::AnimOutOfRink, kind::OOR, 100},
    {"hit of the post", P::HPLft, R::AnimHitPost, kind::HP, 100},
    {"hit of the post", P::HPRght, R::AnimHitPost, kind::HP, 100},
    {"pass", P::PASSLft, R::AnimPass, kind::PSS, 100},
    {"pass", P::PASSRght, R::AnimPass, kind::PSS, 100},
    {"pass", P::NZPSSLft, R::AnimPass, kind::PSS, 100},
    {"pass", P::NZPSSRght, R::AnimPass, kind::PSS, 100},
    {"pass", P::NzPSSBluLeft, R::AnimPass, kind::PSS, 100},
    {"pass", P::NzPSSBluRght, R::AnimPass, kind::PSS, 100},
    {"pass", P::NZLftPssNZRght, R::AnimPass, kind::PSS, 100},
    {"pass", P::NZRghtPssNZLft, R::AnimPass, kind::PSS, 100},
    {"pass", P::LeftPSSLeft, R::AnimPass, kind::PSS, 100},
    {"pass", P::RghtPSSRght, R::AnimPass, kind::PSS, 100},
    {"pass", P::OZPSSLeft, R::AnimPass, kind::PSS, 100},
    {"pass", P::OZPSSRight, R::AnimPass, kind::PSS, 100},
    {"offside and two-zone pass", P::OffSideLeft, R::AnimOffside, kind::OS, 100},
    {"offside and two-zone pass", P::OffSideRght, R::AnimOffside, kind::OS, 100},
    {"offside and two-zone pass", P::TwoLPLeft, R::AnimTwoLinePass, kind::TLP, 100},
    {"offside and two-zone pass", P::TwoLPRght, R::AnimTwoLinePass, kind::TLP, 100},
    {"breakaway and neutral-zone skate", P::BAwayLeft, R::AnimBreakaway, kind::BRK, 100},
    {"breakaway and neutral-zone skate", P::BAwayRght, R::AnimBreakaway, kind::BRK, 100},
    {"breakaway and neutral-zone skate", P::NeutZfrLeft, R::AnimNeutralZone, kind::NZ, 100},
    {"breakaway and neutral-zone skate", P::NeutZfrRght, R::AnimNeutralZone, kind::NZ, 100},
    {"slap and wrist shots", P::SlpLftZone, R::AnimSlapShot, kind::SLP, 100},
    {"slap and wrist shots", P::SlpRghtZone, R::AnimSlapShot, kind::SLP, 100},
    {"slap and wrist shots", P::SlapLftDiv, R::AnimSlapShot, kind::SLP, 100},
    {"slap and wrist shots", P::SlapDivRt, R::AnimSlapShot, kind::SLP, 100},
    {"slap and wrist shots", P::WSLftZone, R::AnimWristShot, kind::WS, 100},
    {"slap and wrist shots", P::WSRghtZone, R::AnimWristShot, kind::WS, 100},
    {"slap and wrist shots", P::WSLftTop, R::AnimWristShot, kind::WS, 100},
    {"slap and wrist shots", P::WSRghtTop, R::AnimWristShot, kind::WS, 100},
    {"slap and wrist shots", P::WSDivLeft, R::AnimWristShot, kind::WS, 100},
    {"slap and wrist shots", P::WSDivRgt, R::AnimWristShot, kind::WS, 100},
    {"body check", P::CheckLeft, R::AnimCheck, kind::CHK, 3},
    {"body check", P::CheckNZ, R::AnimCheck, kind::CHK, 4},
    {"body check", P::CheckRght, R::AnimCheck, kind::CHK, 3},
    {"regain and interception", P::RcverZoneLft, R::AnimRecover, kind::RCVR, 32},
    {"regain and interception", P::RcverZoneRght, R::AnimRecover, kind::RCVR, 33},
    {"regain and interception", P::RcverNtrlZne, R::AnimRecover, kind::RCVR, 32},
    {"regain and interception", P::ItceptLeft, R::AnimIntercept, kind::ITCP, 15},
    {"regain and interception", P::ItceptRight, R::AnimIntercept, kind::ITCP, 16},
    {"regain and interception", P::ItceptNtrlZn, R::AnimIntercept, kind::ITCP, 15},
    {"offensive-zone skate", P::OZoneLeft, R::AnimOffZone, kind::OZ, 100},
    {"offensive-zone skate", P::OZoneRght, R::AnimOffZone, kind::OZ, 100},
};

// Each row runs in one fixture: Prepare lays the same starting state before every launch, and
// StopClocks shuts the clocks after it, so no row inherits the previous row's state or running
// timers.
struct PlayFamilies : animtest::AnimationFixture {
  void Prepare(const FamilyRow& row) {
    // Comes first so that what the first test counts for a row, DispatchTurn calls and
    // celebrations, belongs to that row alone.
    ClearCalls();
    s().ShowState = ShowStateWord::na;
    // Reset per row so the goal check can expect exactly 1 for the two goal codes and 0 for all
    // the others.
    show->celebrations = 0;
    // Rows with no pose write 100; the check, regain and interception rows write their own pose,
    // such as 3 or 4 for a check.
    s().PoseIndex = row.pose;
    s().PlaySoundFile = "na";
    // Every row is shown as if the card before it was a pass.
    s().PrevCardCode = kind::PSS;
    // What the rules lay for the shots that fly their path: the deflection's path, the top shot's height.
    s().PathDir = row.code == P::SlapLftDiv || row.code == P::WSDivLeft ? PathDirWord::LeftMTopP : PathDirWord::LeftPTopP;
    s().StepX = 150;
    s().StepY = 900;
    // An icing follows the route of the play before it: the clearing out of the defending zone.
    if (row.code == P::IcingLeft) s().LastPlayCode = P::DOZciLeft;
    if (row.code == P::IcingRight) s().LastPlayCode = P::DOZciRght;
    // Both puck markers are put back at the same spots each row, 1500 and 6000 across at 900 down,
    // whatever the previous play left.
    rink->ShpePuckLeft.move(1500, 900);
    rink->ShpePuckRight.move(6000, 900);
  }
  // Turns off the four clocks after each play, so that a later row's "on its own clock" check or
  // stage wait can't be met by a timer still running from an earlier play.
  void StopClocks() {
    for (auto* t : {&rink->TimerPukZoom1, &rink->TimerPukZoom2, &rink->TimerGdPck, &rink->TimerToutUsage})
      t->setEnabled(false);
  }
};

// Goal codes are answered without a table; any other code is looked up in the first table, and
// only when that gives None, in the second. A code found in neither comes back as None, which
// matches no row's routine.
PlayRoutine DispatchedRoutine(P code) {
  if (IsGoalCode(code)) return R::AnimScores;
  const R first = RoutineIn(FirstDispatchTable(), code);
  return first != R::None ? first : RoutineIn(SecondDispatchTable(), code);
}

// For each row this checks that the code is unique, dispatched to its family's routine and that
// the routine exists, then shows it as the computer's card and waits for exactly one hand-back.
TEST_F(PlayFamilies, EveryPlayCodeTheRulesWriteIsShownByItsFamilyAndHandsBack) {
  std::set<P> codes;
  int shown = 0;
  for (const FamilyRow& row : Families) {
    SCOPED_TRACE(testing::Message() << row.family << ": " << row.code);
    // set::insert returns false in .second for a code already seen, so a duplicate row fails here.
    EXPECT_TRUE(codes.insert(row.code).second) << "listed twice";
    EXPECT_EQ(DispatchedRoutine(row.code), row.routine);
    // ASSERT rather than EXPECT: a missing routine ends the test before a play is launched with
    // nothing to show it.
    ASSERT_TRUE(HasRoutine(row.routine)) << "its family has its routine";
    Prepare(row);
    Launch(row.code, TurnCode::CompTurn, PuckPaceWord::OldCard, row.kind);
    EXPECT_TRUE(rink->TimerGdPck.enabled() || rink->TimerPukZoom2.enabled()) << "on its own clock";
    // Waits up to 60000 for the first hand-back, either a DispatchTurn call or a celebration.
    EXPECT_TRUE(h.runUntil([&] { return Count("DispatchTurn") > 0 || Celebrating(); }, 60000));
    // The extra 20000 gives a second, late hand-back time to show up, so the count below catches a
    // double hand-back.
    h.advance(20000);
    // A goal hands back through its celebration and every other play through DispatchTurn, so the
    // sum is 1 in either case.
    EXPECT_EQ(Count("DispatchTurn") + show->celebrations, 1) << "one hand-back";
    EXPECT_EQ(show->celebrations, IsGoalCode(row.code) ? 1 : 0);
    EXPECT_EQ(s().PlayCode, PlayCodeWord::NoPuckMove);
    StopClocks();
    ++shown;
  }
  // 90 rows and 90 distinct codes: a duplicate or a dropped row changes one of the two counts.
  EXPECT_EQ(codes.size(), 90u) << "every play code but NoPuckMove";
  EXPECT_EQ(shown, 90);
}

// With the draws left to chance, over many plays of each path family: each of three stages of the
// player's card ends, and a skater's stage ends with him exactly on his target.
TEST_F(PlayFamilies, EveryStageOfThePathFamiliesEnds) {
  // The loop leaves out pass and hit-post cards and the save and score routines; every other row
  // gets 6 runs of 3 stages.
  int stages = 0;
  for (const FamilyRow& row : Families) {
    if (row.kind == kind::PSS || row.kind == kind::HP) continue;
    if (row.routine == R::AnimSave || row.routine == R::AnimScores) continue;
    SCOPED_TRACE(testing::Message() << row.family << ": " << row.code);
    // The draws are not scripted, so six launches of the same row cover different random paths.
    for (int run = 0; run < 6; ++run) {
      Prepare(row);
      // The player's card, unlike the computer's in the first test, which is why the play runs
      // through three stages here rather than handing back.
      Launch(row.code, TurnCode::PlyrTurn, PuckPaceWord::OldCard, row.kind);
      for (int stage = 1; stage <= 3; ++stage) {
        // A stage counts as ended once TimerPukZoom1 comes on within 8000; the ASSERT stops the
        // whole test at the first stage that never ends.
        ASSERT_TRUE(h.runUntil([&] { return rink->TimerPukZoom1.enabled(); }, 8000)) << "stage " << stage;
        const bool skater = row.routine == R::AnimNeutralZone || row.routine == R::AnimOffZone ||
                            row.routine == R::AnimRecover || row.routine == R::AnimIntercept;
        if (skater) {
          // The static_cast gives both branches of the conditional one type. The regain skates to
          // the ring ShapeCircumFO, and the other skaters skate to the middle puck marker.
          const forms::Control& target =
              row.routine == R::AnimRecover ? static_cast<const forms::Control&>(rink->ShapeCircumFO) : rink->ShpePuckMid;
          // Exact equality: a skater stopping even one unit short of his target fails.
          EXPECT_EQ(rink->ImgJoueur.left(), target.left());
          EXPECT_EQ(rink->ImgJoueur.top(), target.top());
        }
        // During the stages the row's code stays in PlayCode, whereas after a computer's play the
        // first test expects NoPuckMove.
        EXPECT_EQ(s().PlayCode, row.code);
        ++stages;
        // Advances one full TimerPukZoom1 interval so the pause ends and the next stage can start.
        h.advance(static_cast<std::int64_t>(rink->TimerPukZoom1.interval()));
      }
      StopClocks();
    }
  }
  // The bound is 29 × 6 × 3 = 522, a floor rather than an exact count, so rows added to the table
  // that pass the filter still satisfy it.
  EXPECT_GE(stages, 29 * 6 * 3) << "the stages of the families built";
}

}  // namespace
