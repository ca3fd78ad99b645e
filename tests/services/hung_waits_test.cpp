// A wait in real time that never ends fails the test as hung once the bound is past, saying what it waited
// for, and a run against the hostile site that never ends fails and starts no other. The bound is shortened
// here: at five minutes a check that never fires would look the same as one that does, only later.
#include <gtest/gtest-spi.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>

#include "services/hostile_site.h"
#include "support/harness.h"

namespace {

constexpr int ShortBoundMs = 200;

TEST(HungWaits, AWaitThatNeverEndsFailsAsHungOnceTheBoundIsPast) {
  platform::qt::ensureGuiApplication();
  EXPECT_EQ(harness::HungAfterMs(), 300000);
  {
    const harness::HungAfter shortBound(ShortBoundMs);
    struct Wait {
      const char* what;
      bool (*until)(const std::function<bool()>&, const std::string&);
    };
    for (const Wait wait : {Wait{"a thread beside the game", harness::WaitBeside},
                            Wait{"a socket on the event loop", harness::RunEventsUntil}}) {
      SCOPED_TRACE(wait.what);
      bool ended = true;
      const auto from = std::chrono::steady_clock::now();
      EXPECT_NONFATAL_FAILURE(ended = wait.until([] { return false; }, wait.what),
                              std::string(wait.what) + ": not over after 0.2 s of real time; the test is hung");
      EXPECT_FALSE(ended);
      EXPECT_GE(std::chrono::steady_clock::now() - from, std::chrono::milliseconds(ShortBoundMs));
    }
  }
  // The shortened bound was the one test's: the next waits its five minutes again.
  EXPECT_EQ(harness::HungAfterMs(), 300000);
}

// A site that never answers (a machine so slow that none of its answers comes): the first run fails at its
// first step, the connection check, and no run starts after it.
TEST(HungWaits, TheFirstHungRunAgainstTheHostileSiteEndsTheRuns) {
  platform::qt::ensureGuiApplication();
  if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS back-end";
  const harness::HungAfter shortBound(ShortBoundMs);
  hostile::Site site;
  site.answerAfterTurns = std::numeric_limits<int>::max();
  int started = 0;
  EXPECT_NONFATAL_FAILURE(hostile::PlayEach(3,
                                            [&](std::size_t, harness::Harness& h) {
                                              ++started;
                                              return hostile::Play(site, h);
                                            }),
                          "the connection check: not over after 0.2 s of real time; the run is hung");
  ::unsetenv("RDX_SITE_URL");
  EXPECT_EQ(started, 1);
}

}  // namespace
