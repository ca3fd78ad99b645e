// A wait in real time that never ends fails the test as hung once the bound is past, saying what it waited
// for, and a run against the hostile site that never ends fails and starts no other. The bound is shortened
// here: at five minutes a check that never fires would look the same as one that does, only later. Nor does
// the first test wait on the bound it checks: one that never fires fails it within a minute, rather than
// leaving it hung until ctest ends the whole shard with no word of why. The hostile site's runs need no such
// guard: the game's client gives up on a silent site after 20 s of its own, so that with the runs' bound
// off the test still ends, failed, within a minute.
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
// Far past the shortened bound on the busiest machine, and far short of the shard's time-out.
constexpr std::chrono::seconds GiveUpAfter{60};

TEST(HungWaits, AWaitThatNeverEndsFailsAsHungOnceTheBoundIsPast) {
  platform::qt::ensureGuiApplication();
  EXPECT_EQ(harness::HungAfterMs(), 300000);
  {
    const harness::HungAfter shortBound(ShortBoundMs);
    // What the wait is for never comes: only the test's own giving up, a minute on, ends it as if it had
    // come, with no hung failure seen.
    const auto giveUp = std::chrono::steady_clock::now() + GiveUpAfter;
    const auto never = [giveUp] { return std::chrono::steady_clock::now() > giveUp; };
    struct Wait {
      const char* what;
      bool (*until)(const std::function<bool()>&, const std::string&);
    };
    for (const Wait wait : {Wait{"a thread beside the game", harness::WaitBeside},
                            Wait{"a socket on the event loop", harness::RunEventsUntil}}) {
      SCOPED_TRACE(wait.what);
      bool ended = true;
      const auto from = std::chrono::steady_clock::now();
      EXPECT_NONFATAL_FAILURE(ended = wait.until(never, wait.what),
                              std::string(wait.what) + ": not over after 0.2 s of real time; the test is hung");
      EXPECT_FALSE(ended) << "the bound never fired: the test gave the wait up after " << GiveUpAfter.count()
                          << " s of real time";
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
