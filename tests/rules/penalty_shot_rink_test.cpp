// The penalty shot's rink picture in each of the six zone handlers: in front of the board for the
// neutral-zone cards and the offensive-zone answers, behind it for the defensive-zone cards and the
// offensive-zone follow-ups.
#include <algorithm>

#include "rules/zone_play_fixture.h"

namespace {

using namespace zoneplay;

struct PenaltyShotRink : ZoneFixture {};

TEST_F(PenaltyShotRink, InFrontOrBehindByTheHandler) {
  enum class Handler { DefZoneC, DefZoneB, NtrZoneC, NtrZoneB, OffZoneC, OffZoneB };
  struct Row {
    const char* what;
    Handler handler;
    bool answering;
    const char* zone;
    bool inFront;
  };
  const Row rows[] = {
      {"defensive follow-up", Handler::DefZoneC, false, "LEFTzone", false},
      {"defensive answer", Handler::DefZoneB, true, "LEFTzone", false},
      {"neutral follow-up", Handler::NtrZoneC, false, "NEUTzone", true},
      {"neutral answer", Handler::NtrZoneB, true, "NEUTzone", true},
      {"offensive follow-up", Handler::OffZoneC, false, "RIGHTzone", false},
      {"offensive answer", Handler::OffZoneB, true, "RIGHTzone", true},
  };
  const auto& board = *rink.imgCrdzRnk.container();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Prepare({"ODD", "PlyrTurn", 28, "BRK", "na", r.zone, "NEUTzone", "NonApp"}, r.answering);
    // Start from the middle of the stack, so that either move shows.
    rink.imgCrdzRnk.zOrder(0);
    board.children().front()->zOrder(0);
    ScriptPerm({1, 2, 3, 4});
    switch (r.handler) {
      case Handler::DefZoneC: rink.zones.PlayDefZoneC(); break;
      case Handler::DefZoneB: rink.zones.PlayDefZoneB(); break;
      case Handler::NtrZoneC: rink.zones.PlayNtrZoneC(); break;
      case Handler::NtrZoneB: rink.zones.PlayNtrZoneB(); break;
      case Handler::OffZoneC: rink.zones.PlayOffZoneC(); break;
      case Handler::OffZoneB: rink.zones.PlayOffZoneB(); break;
    }
    ExpectScriptSpent();
    EXPECT_EQ(rink.state.PoseIndex, 31) << "the penalty shot was played";
    EXPECT_TRUE(rink.imgCrdzRnk.visible());
    const auto& stack = board.children();
    EXPECT_EQ(stack.back() == &rink.imgCrdzRnk, r.inFront);
    EXPECT_EQ(stack.front() == &rink.imgCrdzRnk, !r.inFront);
  }
}

}  // namespace
