// The speed bands of the puck's flights at their edges, which the drawn spots (on grids of 20 twips and
// more) cannot reach: the pass and the breakaway (short, middle, long), and the zone shots' factors by
// their dominant axis, typed from the bands' own limits.
#include <gtest/gtest.h>

#include <vector>

#include "animation/path_kit.h"
#include "animation/shot_speeds.h"

namespace {

using namespace game;

TEST(SpeedBands, PassAndBreakawayFlights) {
  struct Row {
    int dx, dy;
    FlightBand band;
  };
  const Row rows[] = {
      {1000, 0, FlightBand::Short},   {0, 1000, FlightBand::Short},    {1000, 999, FlightBand::Short},
      {999, 999, FlightBand::Long},   {1000, 1000, FlightBand::Long},  {1001, 0, FlightBand::Middle},
      {0, 1001, FlightBand::Middle},  {0, 1800, FlightBand::Middle},   {0, 1801, FlightBand::Long},
      {1800, 1801, FlightBand::Long}, {2000, 0, FlightBand::Middle},   {2001, 0, FlightBand::Long},
      {1801, 1800, FlightBand::Middle}, {1500, 1500, FlightBand::Long}, {2000, 1999, FlightBand::Middle},
  };
  for (const Row& r : rows)
    EXPECT_EQ(FlightBandOf(r.dx, r.dy), r.band) << "dx " << r.dx << ", dy " << r.dy;
}

TEST(SpeedBands, ZoneShots) {
  const std::vector<int> fastest{200, 210, 220, 230, 240, 250};
  const std::vector<int> slapMiddle{170, 180, 190, 200}, wristMiddle{150, 160, 170, 180};
  const std::vector<int> slapLong{150, 160, 170, 180}, wristLong{120, 130, 140, 150};
  const std::vector<int> slapFar{130, 140, 150, 160}, wristFar{110, 120, 130, 140};
  struct Row {
    int dx, dy;
    std::vector<int> slap, wrist;
  };
  const Row rows[] = {
      // More down than across.
      {0, 600, fastest, fastest},
      {0, 601, slapMiddle, wristMiddle},
      {599, 600, fastest, fastest},
      {0, 1000, slapMiddle, wristMiddle},
      {0, 1001, slapLong, wristLong},
      {0, 1500, slapLong, wristLong},
      {0, 1501, {}, {}},
      // Across, and as far across as down.
      {700, 0, fastest, fastest},
      {700, 700, fastest, fastest},
      {650, 650, fastest, fastest},
      {701, 0, slapMiddle, wristMiddle},
      {1000, 1000, slapMiddle, wristMiddle},
      {1001, 0, slapLong, wristLong},
      {1400, 1400, slapLong, wristLong},
      {1401, 0, slapFar, wristFar},
      {1450, 1450, slapFar, wristFar},
      {7000, 0, slapFar, wristFar},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "dx " << r.dx << ", dy " << r.dy);
    const auto slap = ZoneShotFactors(r.dx, r.dy, true), wrist = ZoneShotFactors(r.dx, r.dy, false);
    EXPECT_EQ(std::vector<int>(slap.begin(), slap.end()), r.slap);
    EXPECT_EQ(std::vector<int>(wrist.begin(), wrist.end()), r.wrist);
  }
}

}  // namespace
