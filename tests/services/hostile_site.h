#pragma once
// The maker's site played by a real https server on the loopback address, whose certificate only the
// tests trust: each path answers with one behaviour, honest or not, and the game's run against it goes
// through the game's own network client, with the game's own limits.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/qt/http_client.h"
#include "platform/qt/qt_platform.h"
#include "services/form2.h"
#include "services/frm_update.h"
#include "services/launcher.h"
#include "services/site.h"
#include "shared/globals.h"
#include "support/harness.h"
#include "support/test_certificate.h"

namespace hostile {

inline const std::string SetupPath = "/miscGame/RDXExercice/RDXexercice.exe";

// How the server answers one path.
struct Behaviour {
  enum Kind { Whole, Hang, Drip, HalfThenClose, HalfThenReset, Stream } kind = Whole;
  std::string head;  // status line and headers, without the blank line
  std::string body;
  std::int64_t length = -1;  // Stream: how many bytes of StreamBlock() over and over; endless when negative
};

inline Behaviour Answer(const std::string& status, const std::string& body, const std::string& headers = "") {
  return {Behaviour::Whole,
          "HTTP/1.1 " + status + "\r\n" + headers + "Content-Length: " + std::to_string(body.size()) +
              "\r\nConnection: close",
          body};
}
inline Behaviour Kind(Behaviour::Kind kind, const std::string& head, const std::string& body) {
  return {kind, head, body};
}
// A body sent as fast as the client takes it, announced or not.
inline Behaviour Streamed(std::int64_t length, bool announced) {
  std::string head = "HTTP/1.1 200 OK\r\nConnection: close";
  if (announced) head += "\r\nContent-Length: " + std::to_string(length);
  return {Behaviour::Stream, head, "", length};
}

// 64 KiB of varied bytes, the pattern of a streamed body.
inline const std::string& StreamBlock() {
  static const std::string block = [] {
    std::string b(64 * 1024, '\0');
    std::uint32_t x = 2463534242u;
    for (char& c : b) {
      x ^= x << 13, x ^= x >> 17, x ^= x << 5;
      c = static_cast<char>(x & 0xFF);
    }
    return b;
  }();
  return block;
}

class Site {
 public:
  std::map<std::string, Behaviour> paths;
  // Once this path has been answered, the server shows a certificate nobody trusts.
  std::string untrustedAfter;

  Site() {
    trustAgain();
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::pendingConnectionAvailable, &server_, [this] {
      while (QTcpSocket* s = server_.nextPendingConnection()) serve(s);
    });
  }
  std::string address() const { return "https://127.0.0.1:" + std::to_string(port()); }
  int port() const { return server_.serverPort(); }
  // The certificate the tests trust, shown again from the next connection on.
  void trustAgain() { server_.setSslConfiguration(Tls(harness::LoopbackCertificatePem, harness::LoopbackKeyPem)); }

 private:
  static QSslConfiguration Tls(const char* certificate, const char* key) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(QByteArray(certificate)));
    tls.setPrivateKey(QSslKey(QByteArray(key), QSsl::Ec));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    return tls;
  }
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
      if (path == untrustedAfter)
        server_.setSslConfiguration(Tls(harness::UntrustedCertificatePem, harness::UntrustedKeyPem));
    });
  }
  static void answer(QTcpSocket* s, const Behaviour& b) {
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
      case Behaviour::Stream: {
        s->write(head);
        // Written as the client takes it, a little ahead: the server never holds much of the body, plain
        // or encrypted.
        auto* tls = static_cast<QSslSocket*>(s);
        auto sent = std::make_shared<std::int64_t>(0);
        const std::int64_t length = b.length;
        auto pump = [tls, sent, length] {
          const std::string& block = StreamBlock();
          while (tls->bytesToWrite() + tls->encryptedBytesToWrite() < 256 * 1024 && (length < 0 || *sent < length)) {
            const auto n = static_cast<qint64>(
                length < 0 ? block.size() : std::min<std::int64_t>(block.size(), length - *sent));
            if (tls->write(block.data(), n) != n) return;  // the client has gone
            *sent += n;
          }
          if (length >= 0 && *sent >= length) tls->disconnectFromHost();
        };
        QObject::connect(tls, &QSslSocket::encryptedBytesWritten, tls, pump);
        pump();
        break;
      }
    }
  }
  QSslServer server_;
};

// The site as an honest one answers, publishing version 5.40 and a set-up with its fingerprint.
inline std::map<std::string, Behaviour> HonestPaths(const std::string& setup, const std::string& fingerprint) {
  return {{"/dateRDX.php", Answer("200 OK", "<html><td>VERnum 5.40</td></html>")},
          {"/", Answer("200 OK", "<html>Rondelix</html>")},
          {SetupPath + ".sha256", Answer("200 OK", fingerprint + "  RDXexercice.exe\n")},
          {SetupPath, Answer("200 OK", setup, "Content-Type: application/octet-stream\r\n")}};
}

struct Outcome {
  std::string outcome;  // the download's first state line; empty when no download was offered
  std::string log;      // the download log
  std::int64_t longestGapMs = 0;
};

// The game's run against the site: the connection check, then, for a newer version, the updater's check
// and download, driven as the player would, through the game's own network client. Virtual time goes on
// 20 ms for each turn of the event loop; a download time-out of the test's shortens the updater's own.
inline Outcome Play(const std::string& siteAddress, harness::Harness& h, int downloadTimeoutMs = 0) {
  ::setenv("RDX_SITE_URL", siteAddress.c_str(), 1);
  platform::qt::HttpLimits limits = platform::qt::GameHttpLimits();
  limits.trustedCaPem = harness::LoopbackCertificatePem;
  platform::ports().http = platform::qt::makeHttpClient(limits);
  Outcome run;
  QElapsedTimer clock;
  clock.start();
  QTimer wake;
  wake.start(2);
  auto pumpUntil = [&](const std::function<bool()>& done) {
    while (!done() && clock.elapsed() < 120000) {
      QElapsedTimer turn;
      turn.start();
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      h.advance(20);
      run.longestGapMs = std::max<std::int64_t>(run.longestGapMs, turn.elapsed());
    }
    return done();
  };
  using namespace game;
  auto& services = Form2::get();
  h.rt().setStartupForm(&services);
  services.load();
  // The launcher goes, as when a match starts: the turns measured are the network's and the updater's.
  session().PlayGoesOn = true;
  Form1::get().unload();
  services.CheckConnection();
  EXPECT_TRUE(pumpUntil([&] { return !services.TimerSiteCheck.enabled(); }));
  if (!NewerVersionKnown()) return run;
  auto& updater = FrmUpdate::get();
  if (downloadTimeoutMs > 0) updater.DownloadTimeoutMs = downloadTimeoutMs;
  updater.show();
  h.click("frmUpdate", "LblUpdater");
  EXPECT_TRUE(pumpUntil([&] { return updater.UpdateState == 3 || updater.LblUpdater.enabled(); }));
  if (updater.UpdateState != 3) return run;
  h.click("frmUpdate", "LblUpdater");
  EXPECT_TRUE(pumpUntil([&] { return !updater.TimerCNT.enabled(); }));
  run.outcome = updater.LabelEtat1.caption();
  run.log = updater.Infos.text();
  return run;
}

}  // namespace hostile
