// Over every play code of the shots at the nets, the goal, the stray passes, the dumps, the icing and the
// puck out of the rink, with either variant and the plays before that pick their routes (and plays before
// that pick none): every stage ends in the stage pause with the frame clock stopped, the puck in sight stays
// on or near the rink at a size of 60 to 195, and the computer's card hands back once.
#include <gtest/gtest.h>

#include <vector>

#include "animation/dispatch_tables.h"
#include "animation/frame_run.h"
#include "board/carried_puck.h"

namespace {

using namespace game;
using P = PlayCodeWord;

struct NetAndStoppageInvariants : animtest::FrameRun {};

const std::vector<PlayRoutine> Families{PlayRoutine::AnimBackhand, PlayRoutine::AnimRebound, PlayRoutine::AnimMissNet,
                                        PlayRoutine::AnimSave,     PlayRoutine::AnimMisPass, PlayRoutine::AnimDumpNZ,
                                        PlayRoutine::AnimDumpOZ,   PlayRoutine::AnimIcing,   PlayRoutine::AnimOutOfRink};

CardCode KindOf(PlayRoutine r, P code) {
  switch (r) {
    case PlayRoutine::AnimBackhand: return kind::BS;
    case PlayRoutine::AnimRebound: return kind::RBD;
    case PlayRoutine::AnimMissNet: return kind::MN;
    case PlayRoutine::AnimSave: return kind::SVE;
    case PlayRoutine::AnimMisPass: return kind::MP;
    case PlayRoutine::AnimDumpNZ: return kind::DNZ;
    case PlayRoutine::AnimDumpOZ: return kind::DOZ;
    case PlayRoutine::AnimIcing: return kind::ICG;
    case PlayRoutine::AnimOutOfRink: return kind::OOR;
    default: return IsGoalCode(code) ? kind::SCRS : kind::PSS;
  }
}

TEST_F(NetAndStoppageInvariants, EveryStageEndsAndEveryComputerCardHandsBackOnce) {
  std::vector<DispatchRow> rows;
  for (auto table : {FirstDispatchTable(), SecondDispatchTable()})
    for (const DispatchRow& row : table)
      for (PlayRoutine family : Families)
        if (row.routine == family) rows.push_back(row);
  rows.push_back({P::ScresLft, PlayRoutine::AnimScores});
  rows.push_back({P::ScresRght, PlayRoutine::AnimScores});
  EXPECT_EQ(rows.size(), 47u);
  // The plays before that pick the routes of the stray passes and the icings, and some that pick none.
  const std::vector<P> befores{P::na,           P::PASSLft,     P::PASSRght,    P::NZPSSRght,   P::NzPSSBluLeft,
                               P::DOZciRght,    P::DOZTop10to0, P::DOZ0to10Btm, P::LeftPSSLeft, P::RghtPSSRght};
  forms::Shape& puck = rink->ShpePuckXample2;
  for (const DispatchRow& row : rows)
    for (int variant : {1, 2})
      for (P before : row.routine == PlayRoutine::AnimMisPass || row.routine == PlayRoutine::AnimIcing
                          ? befores
                          : std::vector<P>{P::na}) {
        SCOPED_TRACE(testing::Message() << row.code << " variant " << variant << " after " << before);
        const CardCode kind = KindOf(row.routine, row.code);
        const bool slap = row.code == P::OORSlapLft || row.code == P::OORSlapRght;
        for (bool deflected : slap ? std::vector<bool>{false, true} : std::vector<bool>{false}) {
          s().LastPlayCode = before;
          s().GameFlags[flag::DeflectedSlap] = deflected;
          s().DumpFindsStart = true;
          s().PathDir = PathDirWord::LeftPTopP;
          s().StepX = 120;
          s().StepY = 40;
          puck.move(4000, 1700, 195, 195);
          ShowThePuck(s(), *rink, rink->ShpePuckLeft);
          // The player's card: three stages in a row, each ending in the pause.
          Pace(variant);
          Launch(row.code, TurnCode::PlyrTurn, PuckPaceWord::OldCard, kind);
          for (int stage = 0; stage < (IsGoalCode(row.code) ? 1 : 3); ++stage) {
            bool paused = false;
            h.runUntil(
                [&] {
                  if (puck.visible()) {
                    EXPECT_TRUE(puck.left() > -400 && puck.left() < 8400 && puck.top() > -400 && puck.top() < 4000)
                        << puck.left() << ", " << puck.top();
                  }
                  EXPECT_TRUE(puck.width() >= 60 && puck.width() <= 195 && puck.width() == puck.height());
                  paused = rink->TimerPukZoom1.enabled();
                  return paused;
                },
                20000);
            ASSERT_TRUE(paused) << "stage " << stage << " ends";
            EXPECT_FALSE(rink->TimerPukZoom2.enabled());
            if (!IsGoalCode(row.code)) h.advance(rink->TimerPukZoom1.interval());
          }
          for (auto* t : {&rink->TimerPukZoom1, &rink->TimerPukZoom2, &rink->TimerGdPck, &rink->TimerToutUsage})
            t->setEnabled(false);
          if (IsGoalCode(row.code) || deflected) continue;
          // The computer's card: exactly one hand-back.
          ClearCalls();
          Pace(variant);
          Launch(row.code, TurnCode::CompTurn, variant == 1 ? PuckPaceWord::NewCard : PuckPaceWord::OldCard, kind);
          h.runUntil([&] { return Count("DispatchTurn") > 0; }, 60000);
          h.advance(20000);
          EXPECT_EQ(Count("DispatchTurn"), 1);
          for (auto* t : {&rink->TimerPukZoom1, &rink->TimerPukZoom2, &rink->TimerGdPck}) t->setEnabled(false);
        }
      }
}

}  // namespace
