// A kind with no rule in a handler leaves the puck where it was and only runs the handler's entry steps;
// the clock still ticks, so the turn goes on.
#include "rules/zone_case.h"

namespace {

using namespace zonetest;

struct NoRuleKinds {
  Handler handler;
  std::vector<int> kinds;
};

const NoRuleKinds Kinds[] = {
    {Handler::DefZoneC, {11, 12, 14, 114, 18, 21, 24, 35, 36, 39, 139, 40, 41, 42, 43}},
    {Handler::DefZoneB, {11, 12, 14, 114, 23, 24, 35, 39, 139, 40, 42, 43}},
    {Handler::OffZoneC, {12, 15, 16, 18, 19, 21, 23, 24, 25, 35, 36, 38, 41, 114, 139}},
};

using ZoneFallback = ZoneTable;

TEST_F(ZoneFallback, AKindWithoutARuleTicksTheClockAndMovesNothing) {
  for (const NoRuleKinds& set : Kinds)
    for (int kind : set.kinds) {
      SCOPED_TRACE("handler " + std::to_string(static_cast<int>(set.handler)) + ", kind " + std::to_string(kind));
      for (int side : {1, 2}) {
        const Row row{.what = "no rule", .layout = side == 1 ? "ODD" : "EVEN", .side = side, .kind = kind};
        Arrange(set.handler, row);
        MatchState expected = rink->state;
        ScriptPerm(row.perm);
        Play(set.handler);

        // The entry steps: no pose, the Next Options rows emptied, the zone counted, the flag of the
        // handler's own end.
        expected.PoseIndex = 100;
        expected.OptionRowEmpty.fill(true);
        const bool offensive = set.handler == Handler::OffZoneC;
        (offensive ? (side == 1 ? expected.PlyrOZPlays : expected.CompOZPlays)
                   : (side == 1 ? expected.PlyrDZPlays : expected.CompDZPlays)) += 1;
        const bool left = OwnEndZone(set.handler, expected.SideLayout, side) == PuckZoneWord::LEFTzone;
        (left ? expected.PuckAtLeft : expected.PuckAtRight) = true;
        EXPECT_EQ(rink->state, expected);
        EXPECT_EQ(word(rink->state.PlayCode), "NoPuckMove");
        EXPECT_EQ(clock.ticks, 1);
        EXPECT_TRUE(calls.empty());
        EXPECT_FALSE(h.chance().pending());
      }
    }
}

}  // namespace
