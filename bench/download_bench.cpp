// The updater's download of a set-up of 64 MiB, the largest it takes, from an https server on the loopback
// address (in a thread of its own), through the game's own network client and file store, driven as the
// game's event loop runs it. Measured: the longest the event loop was held at one time (a timer due every
// millisecond, and how late it came), the most processor time the game's thread spent between two of
// those ticks (its longest step, whatever else the machine runs), and the peak of the process's resident
// memory over what it held at rest just before the download. Goals: no step of 16 ms or more; a few MiB
// over rest.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <ctime>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/posix/file_store.h"
#include "platform/sha256.h"
#include "services/hostile_site.h"

namespace {

using namespace game;

constexpr std::int64_t SetupSize = platform::LargestDownload;

// The site, honest, in a thread of its own: its work is not the game's.
class SiteThread : public QThread {
 public:
  explicit SiteThread(std::string fingerprint) : fingerprint_(std::move(fingerprint)) {}
  std::string address() const { return "https://127.0.0.1:" + std::to_string(port_); }
  void waitReady() { ready_.acquire(); }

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

void BM_DownloadTheLargestSetup(benchmark::State& state) {
  platform::qt::ensureGuiApplication();
  const std::string fingerprint = StreamFingerprint();
  double longestStallMs = 0, longestWorkMs = 0, peakOverRestMiB = 0;
  std::string outcome;
  for (auto _ : state) {
    SiteThread site(fingerprint);
    site.start();
    site.waitReady();
    {
      harness::Harness h;
      ::setenv("RDX_SITE_URL", site.address().c_str(), 1);
      platform::qt::HttpLimits limits = platform::qt::GameHttpLimits();
      limits.trustedCaPem = harness::LoopbackCertificatePem;
      platform::ports().http = platform::qt::makeHttpClient(limits);
      platform::ports().files = platform::posix::makeFileStore();
      Form2::get().LblVERnumSite.setCaption("5.40");
      auto& updater = FrmUpdate::get();
      updater.show();
      // The link check, in virtual time run a little fast: it is not measured.
      h.click("frmUpdate", "LblUpdater");
      QElapsedTimer linking;
      linking.start();
      QTimer wake;
      wake.start(2);
      while (updater.UpdateState != 3 && updater.LblUpdater.enabled() == false && linking.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        h.advance(20);
      }
      wake.stop();
      const bool linked = updater.UpdateState == 3;
      // The game at rest, then the download, the game's time running with the real time.
      std::ofstream("/proc/self/clear_refs") << "5";
      const long rest = StatusKiB("VmRSS");
      QElapsedTimer clock;
      QElapsedTimer sinceTick;
      std::int64_t advanced = 0;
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
      while (updater.TimerCNT.enabled() && clock.elapsed() < 120000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        h.advance(clock.elapsed() - advanced);
        advanced = clock.elapsed();
      }
      tick.stop();
      state.SetIterationTime(static_cast<double>(clock.elapsed()) / 1000);
      ::unsetenv("RDX_SITE_URL");
      outcome = linked ? updater.LabelEtat1.caption() : "the site was not reached";
      longestStallMs = std::max(longestStallMs, longest);
      longestWorkMs = std::max(longestWorkMs, longestWork);
      peakOverRestMiB = std::max(peakOverRestMiB, static_cast<double>(StatusKiB("VmHWM") - rest) / 1024);
    }
    site.quit();
    site.wait();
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

}  // namespace

BENCHMARK_MAIN();
