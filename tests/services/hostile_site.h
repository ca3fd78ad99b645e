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
#include <QUrl>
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
  // A slow machine: each answer goes out only after the event loop has turned this many times since its
  // request came. The turns cost next to no real time: a slow run stays a quick test.
  int answerAfterTurns = 0;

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
  // Whether the server holds a request for this path on purpose (it never answers, or drips between two
  // bytes) and the client has taken every byte of the body sent so far: then nothing but time is awaited.
  // The path is the one asked for: a request held at the end of a redirection is not seen as held.
  bool holds(const std::string& path, std::int64_t taken) const {
    return std::any_of(open_.begin(), open_.end(), [&](const auto& c) {
      return c.second.held && c.second.path == path && c.second.bodySent == taken;
    });
  }
  // Every connection is dropped: those a client gone before left open hold nothing for the next.
  void hangUpAll() {
    const auto open = std::move(open_);
    open_.clear();
    for (const auto& c : open) delete c.first;
  }

 private:
  struct Connection {
    std::string path;
    bool held = false;          // answered as far as it will be for now, on purpose
    std::int64_t bodySent = 0;  // while held
  };

  static QSslConfiguration Tls(const char* certificate, const char* key) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(QByteArray(certificate)));
    tls.setPrivateKey(QSslKey(QByteArray(key), QSsl::Ec));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    return tls;
  }
  void serve(QTcpSocket* s) {
    auto buffer = std::make_shared<QByteArray>();
    open_[s];
    QObject::connect(s, &QTcpSocket::disconnected, s, [this, s] {
      open_.erase(s);
      s->deleteLater();
    });
    QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, buffer] {
      buffer->append(s->readAll());
      if (!buffer->contains("\r\n\r\n")) return;
      const std::string path = buffer->split(' ').value(1).toStdString();
      buffer->clear();
      if (auto c = open_.find(s); c != open_.end()) c->second.path = path;
      afterTurns(s, answerAfterTurns, [this, s, path] {
        auto it = paths.find(path);
        answer(s, it == paths.end() ? Answer("404 Not Found", "introuvable") : it->second);
        if (path == untrustedAfter)
          server_.setSslConfiguration(Tls(harness::UntrustedCertificatePem, harness::UntrustedKeyPem));
      });
    });
  }
  // A timer of no interval fires once each turn of the event loop.
  static void afterTurns(QTcpSocket* s, int turns, const std::function<void()>& then) {
    if (turns <= 0) {
      then();
      return;
    }
    auto* turn = new QTimer(s);
    QObject::connect(turn, &QTimer::timeout, s, [turn, turns, then, left = turns]() mutable {
      if (--left > 0) return;
      turn->stop();
      then();
    });
    turn->start(0);
  }
  // The connection is held on purpose from now on, these bytes of its body sent.
  void hold(QTcpSocket* s, std::int64_t bodyBytes) {
    if (auto c = open_.find(s); c != open_.end()) {
      c->second.held = true;
      c->second.bodySent += bodyBytes;
    }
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
        hold(s, 0);
        break;
      case Behaviour::Drip: {
        // Its first byte goes with the head: a client that has taken it has read the head.
        s->write(head + "S");
        hold(s, 1);
        auto* drip = new QTimer(s);
        QObject::connect(drip, &QTimer::timeout, s, [this, s, drip] {
          // A socket hung up goes only once an event loop runs, which the tests' turns never start.
          if (s->state() != QAbstractSocket::ConnectedState) {
            drip->stop();
            return;
          }
          s->write("S");
          hold(s, 1);
        });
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
  std::map<QTcpSocket*, Connection> open_;  // outlives the server, whose sockets hang up as it goes
  QSslServer server_;
};

// The site as an honest one answers, publishing version 5.40 and a set-up with its fingerprint.
inline std::map<std::string, Behaviour> HonestPaths(const std::string& setup, const std::string& fingerprint) {
  return {{"/dateRDX.php", Answer("200 OK", "<html><td>VERnum 5.40</td></html>")},
          {"/", Answer("200 OK", "<html>Rondelix</html>")},
          {SetupPath + ".sha256", Answer("200 OK", fingerprint + "  RDXexercice.exe\n")},
          {SetupPath, Answer("200 OK", setup, "Content-Type: application/octet-stream\r\n")}};
}

// The game's own client as the test watches it: the requests under way, by path, and how much of each
// body the game has taken.
class WatchedClient final : public platform::HttpClient {
 public:
  struct UnderWay {
    std::string path;
    std::int64_t handedOver = 0;  // the pieces the game took
    std::int64_t reported = 0;    // the progress last told
    std::int64_t taken() const { return std::max(handedOver, reported); }
  };
  explicit WatchedClient(std::unique_ptr<platform::HttpClient> client) : client_(std::move(client)) {}
  const std::map<int, UnderWay>& underWay() const { return underWay_; }

  int get(const std::string& url, std::function<void(const Reply&)> done, std::function<void(const Progress&)> progress,
          Arrived arrived) override {
    const int id = nextId_++;
    underWay_[id].path = QUrl(QString::fromStdString(url)).path(QUrl::FullyEncoded).toStdString();
    auto ended = [this, id, done = std::move(done)](const Reply& r) {
      underWay_.erase(id);
      ids_.erase(id);
      if (done) done(r);
    };
    auto told = [this, id, progress = std::move(progress)](const Progress& p) {
      if (auto it = underWay_.find(id); it != underWay_.end()) it->second.reported = p.received;
      if (progress) progress(p);
    };
    // Without a taker the client keeps the body for the answer: none is put in its place.
    Arrived taken;
    if (arrived)
      taken = [this, id, arrived = std::move(arrived)](const std::uint8_t* data, std::size_t size) {
        if (auto it = underWay_.find(id); it != underWay_.end()) it->second.handedOver += static_cast<std::int64_t>(size);
        arrived(data, size);
      };
    const int own = client_->get(url, std::move(ended), std::move(told), std::move(taken));
    if (underWay_.count(id)) ids_[id] = own;
    return id;
  }
  void cancel(int id) override {
    underWay_.erase(id);
    auto it = ids_.find(id);
    if (it == ids_.end()) return;
    const int own = it->second;
    ids_.erase(it);
    client_->cancel(own);
  }

 private:
  std::unique_ptr<platform::HttpClient> client_;
  std::map<int, UnderWay> underWay_;
  std::map<int, int> ids_;  // ours to the client's
  int nextId_ = 1;
};

struct Outcome {
  std::string outcome;  // the download's first state line; empty when no download was offered
  std::string log;      // the download log
  std::int64_t longestGapMs = 0;
  bool hung = false;  // a step was not over when the test gave up on it, and the test failed
};

// The game's run against the site: the connection check, then, for a newer version, the updater's check
// and download, driven as the player would, through the game's own network client. The game's time goes
// on, 20 ms a turn of the event loop, only while nothing but time is awaited: no request under way, or
// each one held by the site on purpose with all it sent taken. While the site owes an answer or the
// client has not taken what came, it stands still, however long the machine takes: each run ends the
// same on a slow machine as on a fast one. A download time-out of the test's shortens the updater's own.
// A step hung ends the run there: the steps after it would only wait out the bound again.
inline Outcome Play(Site& site, harness::Harness& h, int downloadTimeoutMs = 0) {
  constexpr std::int64_t GameSafetyMs = 600000;  // far past the game's longest time-out
  ::setenv("RDX_SITE_URL", site.address().c_str(), 1);
  platform::qt::HttpLimits limits = platform::qt::GameHttpLimits();
  limits.trustedCaPem = harness::LoopbackCertificatePem;
  auto watched = std::make_unique<WatchedClient>(platform::qt::makeHttpClient(limits));
  const WatchedClient& client = *watched;
  platform::ports().http = std::move(watched);
  site.hangUpAll();
  Outcome run;
  auto onlyTimeAwaited = [&] {
    return std::all_of(client.underWay().begin(), client.underWay().end(),
                       [&](const auto& r) { return site.holds(r.second.path, r.second.taken()); });
  };
  QTimer wake;
  wake.start(2);
  auto pumpUntil = [&](const char* step, const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    const std::int64_t from = h.now();
    while (!done()) {
      const bool realTime = clock.elapsed() > harness::HungAfterMs();
      if (realTime || h.now() - from > GameSafetyMs) {
        ADD_FAILURE() << step << ": not over after "
                      << (realTime ? harness::HungAfterText() + " of real time"
                                   : std::to_string(GameSafetyMs / 1000) + " s of the game's time")
                      << "; the run is hung, " << client.underWay().size() << " request(s) under way";
        // Its requests go with the client, unanswered: none comes back into the game of a later run.
        platform::ports().http = std::make_unique<harness::FakeHttpClient>();
        run.hung = true;
        return false;
      }
      QElapsedTimer turn;
      turn.start();
      QCoreApplication::processEvents(onlyTimeAwaited() ? QEventLoop::AllEvents : QEventLoop::WaitForMoreEvents);
      if (onlyTimeAwaited()) h.advance(20);
      run.longestGapMs = std::max<std::int64_t>(run.longestGapMs, turn.elapsed());
    }
    return true;
  };
  using namespace game;
  auto& services = Form2::get();
  h.rt().setStartupForm(&services);
  services.load();
  // The launcher goes, as when a match starts: the turns measured are the network's and the updater's.
  session().PlayGoesOn = true;
  Form1::get().unload();
  services.CheckConnection();
  if (!pumpUntil("the connection check", [&] { return !services.TimerSiteCheck.enabled(); })) return run;
  if (!NewerVersionKnown()) return run;
  auto& updater = FrmUpdate::get();
  if (downloadTimeoutMs > 0) updater.DownloadTimeoutMs = downloadTimeoutMs;
  updater.show();
  h.click("frmUpdate", "LblUpdater");
  if (!pumpUntil("the link check", [&] { return updater.UpdateState == 3 || updater.LblUpdater.enabled(); }))
    return run;
  if (updater.UpdateState != 3) return run;
  h.click("frmUpdate", "LblUpdater");
  if (!pumpUntil("the download", [&] { return !updater.TimerCNT.enabled(); })) return run;
  run.outcome = updater.LabelEtat1.caption();
  run.log = updater.Infos.text();
  return run;
}

// The runs of a test one after another, each in a harness of its own: play(i, h) plays the i-th and checks
// how it ended. The first run hung ends them all, the test failed: each run after it would wait out the
// bound again, for hours over a whole list.
inline void PlayEach(std::size_t runs, const std::function<Outcome(std::size_t, harness::Harness&)>& play) {
  for (std::size_t i = 0; i < runs; ++i) {
    harness::Harness h;
    if (play(i, h).hung) return;
  }
}

}  // namespace hostile
