// The updater's download of a set-up of 64 MiB, the largest it takes, from an https server on the loopback
// address (in a thread of its own), through the game's own network client and file store, driven as the
// game's event loop runs it. Measured: the longest the event loop was held at one time (a timer due every
// millisecond, and how late it came), the most processor time the game's thread spent between two of
// those ticks (its longest step, whatever else the machine runs), and the peak of the process's resident
// memory over what it held at rest just before the download. Goals: no step of 16 ms or more; a few MiB
// over rest. Then the same download closed by the player while the set-up is flushed to disk before it
// takes its name: how long the close holds the game's thread. Goal: less than a frame, 16 ms. The harness
// that drives the updater checks nothing of its own at the game's changes: the figures are the game's.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "platform/posix/file_store.h"
#include "platform/sha256.h"
#include "services/hostile_site.h"

namespace {

using namespace game;

constexpr std::int64_t SetupSize = platform::LargestDownload;

// The site, honest, in a thread of its own: its work is not the game's. It answers from its making to its
// end.
class SiteThread : public QThread {
 public:
  explicit SiteThread(std::string fingerprint) : fingerprint_(std::move(fingerprint)) {
    start();
    ready_.acquire();
  }
  ~SiteThread() override {
    quit();
    wait();
  }
  std::string address() const { return "https://127.0.0.1:" + std::to_string(port_); }

 protected:
  void run() override {
    hostile::Site site;
    site.paths = hostile::HonestPaths("", fingerprint_);
    site.paths[hostile::SetupPath] = hostile::Streamed(SetupSize, true);
    port_ = site.port();
    ready_.release();
    exec();
  }

 private:
  std::string fingerprint_;
  int port_ = 0;
  QSemaphore ready_;
};

std::string StreamFingerprint() {
  platform::Sha256 sha;
  const std::string& block = hostile::StreamBlock();
  for (std::int64_t sent = 0; sent < SetupSize; sent += static_cast<std::int64_t>(block.size()))
    sha.add(reinterpret_cast<const std::uint8_t*>(block.data()), block.size());
  return sha.hex();
}

// The processor time of the calling thread: the game's own work, whatever else the machine runs.
double ThreadCpuMs() {
  timespec t{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1000 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A figure of /proc/self/status, in KiB.
long StatusKiB(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;)
    if (word == key + ":") {
      long kib = 0;
      status >> kib;
      return kib;
    }
  return -1;
}

// The updater linked to the site and offering "Télécharger", through the game's own client and file store;
// false when the site was not reached. The link check runs in virtual time a little fast: it is not measured.
bool LinkedUpdater(harness::Harness& h, const std::string& address) {
  ::setenv("RDX_SITE_URL", address.c_str(), 1);
  platform::qt::HttpLimits limits = platform::qt::GameHttpLimits();
  limits.trustedCaPem = harness::LoopbackCertificatePem;
  platform::ports().http = platform::qt::makeHttpClient(limits);
  platform::ports().files = platform::posix::makeFileStore();
  Form2::get().LblVERnumSite.setCaption("5.40");
  auto& updater = FrmUpdate::get();
  updater.show();
  h.click("frmUpdate", "LblUpdater");
  QElapsedTimer linking;
  linking.start();
  QTimer wake;
  wake.start(2);
  while (updater.UpdateState != 3 && updater.LblUpdater.enabled() == false && linking.elapsed() < 30000) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    h.advance(20);
  }
  return updater.UpdateState == 3;
}

// Runs the event loop, the game's time going with the real time, until done or two minutes have passed.
void RunUntil(harness::Harness& h, const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  std::int64_t advanced = 0;
  while (!done() && clock.elapsed() < 120000) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    h.advance(clock.elapsed() - advanced);
    advanced = clock.elapsed();
  }
}

void BM_DownloadTheLargestSetup(benchmark::State& state) {
  platform::qt::ensureGuiApplication();
  const std::string fingerprint = StreamFingerprint();
  double longestStallMs = 0, longestWorkMs = 0, peakOverRestMiB = 0;
  std::string outcome;
  for (auto _ : state) {
    {
      SiteThread site(fingerprint);
      harness::Harness h(harness::Harness::DefaultSeed, harness::Checks::None);
      const bool linked = LinkedUpdater(h, site.address());
      auto& updater = FrmUpdate::get();
      // The game at rest, then the download.
      std::ofstream("/proc/self/clear_refs") << "5";
      const long rest = StatusKiB("VmRSS");
      QElapsedTimer clock;
      QElapsedTimer sinceTick;
      double longest = 0, longestWork = 0, workAtTick = ThreadCpuMs();
      QTimer tick;
      tick.setTimerType(Qt::PreciseTimer);
      QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = std::max(longest, sinceTick.nsecsElapsed() / 1e6 - 1);
        sinceTick.restart();
        const double work = ThreadCpuMs();
        longestWork = std::max(longestWork, work - workAtTick);
        workAtTick = work;
      });
      clock.start();
      sinceTick.start();
      tick.start(1);
      if (linked) h.click("frmUpdate", "LblUpdater");
      RunUntil(h, [&updater] { return !updater.TimerCNT.enabled(); });
      tick.stop();
      state.SetIterationTime(static_cast<double>(clock.elapsed()) / 1000);
      ::unsetenv("RDX_SITE_URL");
      outcome = linked ? updater.LabelEtat1.caption() : "the site was not reached";
      longestStallMs = std::max(longestStallMs, longest);
      longestWorkMs = std::max(longestWorkMs, longestWork);
      peakOverRestMiB = std::max(peakOverRestMiB, static_cast<double>(StatusKiB("VmHWM") - rest) / 1024);
    }
    if (outcome != "Transfert de fichier par téléchargement réussi.") {
      state.SkipWithError(("the download failed: " + outcome).c_str());
      break;
    }
  }
  state.counters["longest_stall_ms"] = longestStallMs;
  state.counters["longest_step_cpu_ms"] = longestWorkMs;
  state.counters["peak_over_rest_MiB"] = peakOverRestMiB;
}
BENCHMARK(BM_DownloadTheLargestSetup)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The player closes the updater as soon as the set-up, whole and verified, is being flushed to disk (the
// data folder on the disk, not in memory): the time measured is the close alone, on the game's thread. The
// set-up still takes its name, on its own, a little later.
void BM_CloseTheUpdaterDuringTheFinalFlush(benchmark::State& state) {
  platform::qt::ensureGuiApplication();
  const std::string fingerprint = StreamFingerprint();
  double longestHoldMs = 0;
  int flushing = 0, kept = 0, closes = 0;
  std::string failure;
  for (auto _ : state) {
    {
      SiteThread site(fingerprint);
      harness::Harness h(harness::Harness::DefaultSeed, harness::Checks::None);
      const std::filesystem::path setup = h.dataDir() / "MiseaJour" / "RDXexercice.exe";
      auto& updater = FrmUpdate::get();
      if (LinkedUpdater(h, site.address())) {
        QTimer wake;
        wake.start(2);
        h.click("frmUpdate", "LblUpdater");
        RunUntil(h, [&updater] { return updater.TimerEcriture.enabled() || !updater.TimerCNT.enabled(); });
      }
      ::unsetenv("RDX_SITE_URL");
      if (!updater.TimerEcriture.enabled()) {
        failure = "the set-up was not kept: " + updater.LabelEtat1.caption();
      } else {
        flushing += !std::filesystem::exists(setup);
        QElapsedTimer hold;
        hold.start();
        h.click("frmUpdate", "ImgCloseWndw");
        const double heldMs = static_cast<double>(hold.nsecsElapsed()) / 1e6;
        state.SetIterationTime(heldMs / 1000);
        longestHoldMs = std::max(longestHoldMs, heldMs);
        ++closes;
        for (int waited = 0; waited < 60000 && !std::filesystem::exists(setup); ++waited)
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
        kept += std::filesystem::exists(setup);
      }
    }
    if (!failure.empty()) {
      state.SkipWithError(failure.c_str());
      break;
    }
  }
  state.counters["longest_hold_ms"] = longestHoldMs;
  state.counters["closed_while_flushing"] = flushing;
  state.counters["kept_after_close"] = kept;
  state.counters["closes"] = closes;
}
BENCHMARK(BM_CloseTheUpdaterDuringTheFinalFlush)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
