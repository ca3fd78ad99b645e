// The connection check and the updater against a hostile site: a real https server on the loopback
// address, whose certificate only the test trusts, plays one bad behaviour a run while the game's own
// network client talks to it. Only the one honest run may end in "réussi"; nothing is kept but in the
// download folder, nothing kept can be run, and the event loop is never held up.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/qt/http_client.h"
#include "platform/qt/qt_platform.h"
#include "platform/sha256.h"
#include "services/form2.h"
#include "services/frm_update.h"
#include "services/launcher.h"
#include "services/site.h"
#include "shared/globals.h"
#include "support/harness.h"
#include "support/test_certificate.h"

namespace {

using namespace game;
namespace fs = std::filesystem;

const std::string SetupPath = "/miscGame/RDXExercice/RDXexercice.exe";
const std::string SetupBytes(20000, 'S');

// How the server answers one path.
struct Behaviour {
  enum Kind { Whole, Hang, Drip, HalfThenClose, HalfThenReset, Endless } kind = Whole;
  std::string head;  // status line and headers, without the blank line
  std::string body;
};

Behaviour Answer(const std::string& status, const std::string& body, const std::string& headers = "") {
  return {Behaviour::Whole,
          "HTTP/1.1 " + status + "\r\n" + headers + "Content-Length: " + std::to_string(body.size()) +
              "\r\nConnection: close",
          body};
}
Behaviour Kind(Behaviour::Kind kind, const std::string& head = "HTTP/1.1 200 OK\r\nContent-Length: 20000",
               const std::string& body = SetupBytes) {
  return {kind, head, body};
}

class HostileSite {
 public:
  std::map<std::string, Behaviour> paths;

  HostileSite() {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(QByteArray(harness::LoopbackCertificatePem)));
    tls.setPrivateKey(QSslKey(QByteArray(harness::LoopbackKeyPem), QSsl::Ec));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    server_.setSslConfiguration(tls);
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::pendingConnectionAvailable, &server_, [this] {
      while (QTcpSocket* s = server_.nextPendingConnection()) serve(s);
    });
  }
  std::string address() const { return "https://127.0.0.1:" + std::to_string(server_.serverPort()); }

 private:
  void serve(QTcpSocket* s) {
    auto buffer = std::make_shared<QByteArray>();
    QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, buffer] {
      buffer->append(s->readAll());
      if (!buffer->contains("\r\n\r\n")) return;
      const std::string path = buffer->split(' ').value(1).toStdString();
      buffer->clear();
      auto it = paths.find(path);
      answer(s, it == paths.end() ? Answer("404 Not Found", "introuvable") : it->second);
    });
  }
  void answer(QTcpSocket* s, const Behaviour& b) {
    const QByteArray head = QByteArray::fromStdString(b.head + "\r\n\r\n");
    const QByteArray body = QByteArray::fromStdString(b.body);
    switch (b.kind) {
      case Behaviour::Whole:
        s->write(head + body);
        s->disconnectFromHost();
        break;
      case Behaviour::Hang:
        break;
      case Behaviour::Drip: {
        s->write(head);
        auto* drip = new QTimer(s);
        QObject::connect(drip, &QTimer::timeout, s, [s] { s->write("S"); });
        drip->start(40);
        break;
      }
      case Behaviour::HalfThenClose:
        s->write(head + body.left(body.size() / 2));
        s->disconnectFromHost();
        break;
      case Behaviour::HalfThenReset:
        s->write(head + body.left(body.size() / 2));
        s->flush();
        QTimer::singleShot(50, s, [s] { s->abort(); });
        break;
      case Behaviour::Endless: {
        s->write(head);
        auto* pump = new QTimer(s);
        QObject::connect(pump, &QTimer::timeout, s, [s] {
          if (s->bytesToWrite() < 256 * 1024) s->write(QByteArray(64 * 1024, 'E'));
        });
        pump->start(1);
        break;
      }
    }
  }
  QSslServer server_;
};

struct Outcome {
  std::string versionRead;  // the site version after the connection check
  bool offered = false;     // a newer version: the updater went on to the site
  std::string outcome;      // the download's first state line
  std::int64_t longestGapMs = 0;
};

// The game's run against the site: the connection check, then, for a newer version, the updater's check
// and download, driven as the player would. Virtual time goes on 20 ms for each turn of the event loop.
Outcome Play(HostileSite& site, harness::Harness& h) {
  ::setenv("RDX_SITE_URL", site.address().c_str(), 1);
  platform::qt::HttpLimits limits;
  limits.httpsOnly = true;
  limits.trustedCaPem = harness::LoopbackCertificatePem;
  limits.silenceMs = 5000;
  limits.maxRedirects = 5;
  platform::ports().http = platform::qt::makeHttpClient(limits);
  Outcome run;
  QElapsedTimer clock;
  clock.start();
  QTimer wake;
  wake.start(2);
  auto pumpUntil = [&](const std::function<bool()>& done) {
    while (!done() && clock.elapsed() < 60000) {
      QElapsedTimer turn;
      turn.start();
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      h.advance(20);
      run.longestGapMs = std::max<std::int64_t>(run.longestGapMs, turn.elapsed());
    }
    return done();
  };
  auto& services = Form2::get();
  h.rt().setStartupForm(&services);
  services.load();
  // The launcher goes, as when a match starts: the turns measured are the network's and the updater's.
  session().PlayGoesOn = true;
  Form1::get().unload();
  services.CheckConnection();
  EXPECT_TRUE(pumpUntil([&] { return !services.TimerSiteCheck.enabled(); }));
  run.versionRead = SiteVersionCaption();
  if (!NewerVersionKnown()) return run;
  run.offered = true;
  auto& updater = FrmUpdate::get();
  updater.SetupCap = 1000 * 1000;
  updater.DownloadTimeoutMs = 30000;
  updater.show();
  h.click("frmUpdate", "LblUpdater");
  EXPECT_TRUE(pumpUntil([&] { return updater.UpdateState == 3 || updater.LblUpdater.enabled(); }));
  if (updater.UpdateState != 3) return run;
  h.click("frmUpdate", "LblUpdater");
  EXPECT_TRUE(pumpUntil([&] { return !updater.TimerCNT.enabled(); }));
  run.outcome = updater.LabelEtat1.caption();
  return run;
}

TEST(HostileSite, OnlyTheHonestSiteEndsInReussi) {
  platform::qt::ensureGuiApplication();
  if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS back-end";
  const std::string fingerprint = platform::sha256Hex(platform::Bytes(SetupBytes.begin(), SetupBytes.end()));
  const std::string info = "<html><td>VERnum 5.40</td></html>";
  struct Case {
    const char* what;
    std::map<std::string, Behaviour> paths;  // over the honest site's
    bool reussi;
  };
  const Case cases[] = {
      {"the honest site", {}, true},
      {"a slow drip", {{SetupPath, Kind(Behaviour::Drip)}}, false},
      {"a 500 with a body", {{SetupPath, Answer("500 Internal Server Error", SetupBytes)}}, false},
      {"a redirect to http", {{SetupPath, Answer("302 Found", "", "Location: http://127.0.0.1:1/RDXexercice.exe\r\n")}}, false},
      {"a redirect loop", {{SetupPath, Answer("302 Found", "", "Location: " + SetupPath + "\r\n")}}, false},
      {"a size announced larger", {{SetupPath, Kind(Behaviour::HalfThenClose, "HTTP/1.1 200 OK\r\nContent-Length: 40000", SetupBytes + SetupBytes)}}, false},
      {"a wrong fingerprint", {{SetupPath, Answer("200 OK", std::string(20000, 'T'))}}, false},
      {"a truncated body", {{SetupPath, Kind(Behaviour::HalfThenClose)}}, false},
      {"a huge body announced", {{SetupPath, Kind(Behaviour::Drip, "HTTP/1.1 200 OK\r\nContent-Length: 10000000000")}}, false},
      {"a huge body unannounced", {{SetupPath, Kind(Behaviour::Endless, "HTTP/1.1 200 OK\r\nConnection: close")}}, false},
      {"an HTML error page", {{SetupPath, Answer("200 OK", "<html><h1>404 Not Found</h1></html>", "Content-Type: text/html\r\n")}}, false},
      {"a garbage version", {{"/dateRDX.php", Answer("200 OK", "VERnum ../../etc/passwd<")}}, false},
      {"an older version", {{"/dateRDX.php", Answer("200 OK", "VERnum 5.20<")}}, false},
      {"an equal version", {{"/dateRDX.php", Answer("200 OK", "VERnum 5.30<")}}, false},
      {"no answer to the set-up", {{SetupPath, Kind(Behaviour::Hang)}}, false},
      {"a reset mid-body", {{SetupPath, Kind(Behaviour::HalfThenReset)}}, false},
      {"no fingerprint published", {{SetupPath + ".sha256", Answer("404 Not Found", "introuvable")}}, false},
      {"an HTML page for the fingerprint", {{SetupPath + ".sha256", Answer("200 OK", "<html>" + fingerprint + "</html>")}}, false},
      {"a site that never answers its root", {{"/", Kind(Behaviour::Hang)}}, false},
      {"a compressed set-up", {{SetupPath, Answer("200 OK", std::string(20000, '\0'), "Content-Encoding: gzip\r\n")}}, false},
      {"a version page that never ends", {{"/dateRDX.php", Kind(Behaviour::Endless, "HTTP/1.1 200 OK\r\nConnection: close")}}, false},
  };
  std::int64_t longest = 0;
  for (const Case& c : cases) {
    harness::Harness h;
    HostileSite site;
    site.paths = {{"/dateRDX.php", Answer("200 OK", info)},
                  {"/", Answer("200 OK", "<html>Rondelix</html>")},
                  {SetupPath + ".sha256", Answer("200 OK", fingerprint + "  RDXexercice.exe\n")},
                  {SetupPath, Answer("200 OK", SetupBytes, "Content-Type: application/octet-stream\r\n")}};
    for (const auto& [path, b] : c.paths) site.paths[path] = b;
    const Outcome run = Play(site, h);
    longest = std::max(longest, run.longestGapMs);
    const bool reussi = run.outcome == "Transfert de fichier par téléchargement réussi.";
    EXPECT_EQ(reussi, c.reussi) << c.what << ": " << run.outcome;
    if (!c.reussi && run.offered && !run.outcome.empty()) {
      EXPECT_EQ(run.outcome.rfind("Erreur: ", 0), 0u) << c.what << ": " << run.outcome;
    }
    // What the data folder holds beside the record: the set-up and its notice after the honest run, never
    // anything else.
    std::vector<std::string> kept;
    for (const auto& entry : fs::recursive_directory_iterator(h.dataDir())) {
      const std::string name = fs::relative(entry.path(), h.dataDir()).string();
      if (name != "RDXsimple.bin" && name != "HRX.bin") kept.push_back(name);
      struct stat st;
      if (entry.is_regular_file() && ::stat(entry.path().c_str(), &st) == 0) {
        EXPECT_EQ(st.st_mode & 0111, 0u) << c.what << ": " << entry.path() << " can be run";
      }
    }
    std::sort(kept.begin(), kept.end());
    const std::vector<std::string> honest{"MiseaJour", "MiseaJour/Mise-A-Jour.txt", "MiseaJour/RDXexercice.exe"};
    if (c.reussi) {
      EXPECT_EQ(kept, honest) << c.what;
    } else {
      EXPECT_TRUE(kept.empty() || kept == std::vector<std::string>{"MiseaJour"}) << c.what << ": " << kept.size();
    }
  }
  ::unsetenv("RDX_SITE_URL");
  // The longest the event loop waited between two turns; a request that held the game up would take
  // seconds here (the drip and the silent server stay silent for 30 s of the game's time).
  std::printf("longest turn of the event loop: %lld ms\n", static_cast<long long>(longest));
  EXPECT_LT(longest, 1000);
}

}  // namespace
