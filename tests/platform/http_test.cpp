#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/runtime.h"
#include "platform/qt/http_client.h"
#include "platform/qt/qt_platform.h"
#include "support/harness.h"

namespace {

using platform::HttpClient;

// An answer written a little at a time: its head at once, then its body piece by piece, one piece every
// gapMs, and the connection closed after the last.
struct Trickle {
  std::string head;
  std::string body;
  int piece = 1;
  int gapMs = 1;
};

// A web server on the loopback address that answers each path with a canned response, whole or trickled;
// a path it does not know is never answered (the connection stays open), so that a test can cancel it.
class LoopbackServer {
 public:
  LoopbackServer() {
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
      while (QTcpSocket* s = server_.nextPendingConnection()) serve(s);
    });
  }
  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
  }
  std::map<std::string, std::string> responses;
  std::map<std::string, Trickle> trickled;
  int requests = 0;
  int hungUp = 0;  // connections the client closed while the server still held them

 private:
  void serve(QTcpSocket* s) {
    auto buffer = std::make_shared<QByteArray>();
    QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, buffer] {
      buffer->append(s->readAll());
      if (!buffer->contains("\r\n\r\n")) return;
      ++requests;
      std::string path = buffer->split(' ').value(1).toStdString();
      buffer->clear();
      if (auto t = trickled.find(path); t != trickled.end()) {
        trickle(s, t->second);
        return;
      }
      auto it = responses.find(path);
      if (it == responses.end()) {
        QObject::connect(s, &QTcpSocket::disconnected, s, [this] { ++hungUp; });
        return;
      }
      s->write(it->second.data(), static_cast<qint64>(it->second.size()));
      s->disconnectFromHost();
    });
    QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
  }
  static void trickle(QTcpSocket* s, const Trickle& t) {
    s->write(t.head.data(), static_cast<qint64>(t.head.size()));
    auto left = std::make_shared<std::string>(t.body);
    auto* pace = new QTimer(s);
    QObject::connect(pace, &QTimer::timeout, s, [s, left, pace, piece = static_cast<std::size_t>(t.piece)] {
      const std::size_t n = std::min(piece, left->size());
      s->write(left->data(), static_cast<qint64>(n));
      s->flush();
      left->erase(0, n);
      if (!left->empty()) return;
      pace->stop();
      s->disconnectFromHost();
    });
    pace->start(t.gapMs);
  }
  QTcpServer server_;
};

std::string response(const std::string& status, const std::string& headers, const std::string& body) {
  return "HTTP/1.1 " + status + "\r\n" + headers + "Content-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

struct HttpTest : ::testing::Test {
  forms::Runtime rt;
  LoopbackServer server;
  // The server's socket needs the application's event loop from the start.
  static void SetUpTestSuite() { platform::qt::ensureGuiApplication(); }
  HttpTest() {
    server.responses["/ok"] = response("200 OK", "Content-Type: text/plain\r\n", "bonjour");
    server.responses["/missing"] = response("404 Not Found", "", "introuvable");
    server.responses["/to-ok"] = response("302 Found", "Location: /ok\r\n", "");
    server.responses["/to-ftp"] = response("302 Found", "Location: ftp://127.0.0.1/file\r\n", "");
    server.responses["/to-credentials"] =
        response("302 Found", "Location: " + server.url("/ok").insert(7, "joueur:secret@") + "\r\n", "");
    server.responses["/big"] = response("200 OK", "", std::string(5000, 'x'));
    server.responses["/big-unannounced"] = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string(5000, 'x');
    server.responses["/loop"] = response("302 Found", "Location: /loop\r\n", "");
    for (int n = 1; n <= 4; ++n)
      server.responses["/chain" + std::to_string(n)] =
          response("302 Found", "Location: " + (n < 4 ? "/chain" + std::to_string(n + 1) : std::string("/ok")) + "\r\n", "");
  }
  std::optional<HttpClient::Reply> fetch(HttpClient& client, const std::string& url,
                                         std::vector<HttpClient::Progress>* progress = nullptr,
                                         HttpClient::Arrived arrived = {}) {
    std::optional<HttpClient::Reply> reply;
    client.get(
        url, [&reply](const HttpClient::Reply& r) { reply = r; },
        [progress](const HttpClient::Progress& p) {
          if (progress) progress->push_back(p);
        },
        std::move(arrived));
    EXPECT_FALSE(reply) << "answers come through the event loop, never from within get()";
    harness::RunEventsUntil([&reply] { return reply.has_value(); }, url);
    return reply;
  }
};

TEST_F(HttpTest, AnswersAndRefusals) {
  platform::qt::HttpLimits limits;
  limits.maxBytes = 1000;
  limits.maxRedirects = 3;
  auto client = platform::qt::makeHttpClient(limits);
  using Failure = HttpClient::Failure;
  struct Case {
    const char* what;
    std::string url;
    bool ok;
    int status;
    std::string body;
    std::string error;  // a part of the error, when there is one
    Failure failure;
  };
  const Case cases[] = {
      {"a page", server.url("/ok"), true, 200, "bonjour", "", Failure::none},
      {"a missing page keeps its status and body", server.url("/missing"), false, 404, "introuvable", "Not Found",
       Failure::none},
      {"a redirect within the web is followed", server.url("/to-ok"), true, 200, "bonjour", "", Failure::none},
      {"a redirect out of the web is refused", server.url("/to-ftp"), false, 302, "", "redirection refused",
       Failure::redirect},
      {"a redirect that brings a user name and password is refused", server.url("/to-credentials"), false, 302, "",
       "redirection refused", Failure::redirect},
      {"a redirect loop is refused", server.url("/loop"), false, 302, "", "too many redirections", Failure::redirect},
      {"a redirect chain past the limit is refused", server.url("/chain1"), false, 302, "", "too many redirections",
       Failure::redirect},
      {"a body announced over the cap is dropped", server.url("/big"), false, 200, "", "too large", Failure::tooLarge},
      {"a body received over the cap is dropped", server.url("/big-unannounced"), false, 200, "", "too large",
       Failure::tooLarge},
      {"only web addresses are fetched", "file:///etc/passwd", false, 0, "", "not a web address", Failure::network},
      {"no server", "http://127.0.0.1:1/", false, 0, "", "refused", Failure::network},
  };
  for (const Case& c : cases) {
    auto reply = fetch(*client, c.url);
    ASSERT_TRUE(reply) << c.what;
    EXPECT_EQ(reply->ok, c.ok) << c.what;
    EXPECT_EQ(reply->status, c.status) << c.what;
    EXPECT_EQ(std::string(reply->body.begin(), reply->body.end()), c.body) << c.what;
    EXPECT_NE(reply->error.find(c.error), std::string::npos) << c.what << ": " << reply->error;
    EXPECT_EQ(reply->error.empty(), c.ok) << c.what << ": " << reply->error;
    EXPECT_EQ(reply->failure, c.failure) << c.what << ": " << reply->error;
    EXPECT_EQ(reply->error.find("secret"), std::string::npos) << c.what << ": " << reply->error;
  }
}

// The cap holds on the bytes received in all, not on each piece: a body that announces no size and comes
// in many pieces, each far below the cap, is taken up to the cap exactly and dropped one piece past it,
// whether it is kept for the answer or handed over as it comes. Nothing past the cap is ever handed over.
TEST_F(HttpTest, TheCapHoldsOnAllTheBytesOfABodyThatComesInSmallPieces) {
  platform::qt::HttpLimits limits;
  limits.maxBytes = 1000;
  auto client = platform::qt::makeHttpClient(limits);
  const std::string head = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
  server.trickled["/cap"] = {head, std::string(1000, 'c'), 100, 2};
  server.trickled["/past-cap"] = {head, std::string(1100, 'c'), 100, 2};
  struct Case {
    const char* path;
    bool handedOver;
    bool ok;
  };
  for (const Case c : {Case{"/cap", false, true}, Case{"/cap", true, true}, Case{"/past-cap", false, false},
                       Case{"/past-cap", true, false}}) {
    SCOPED_TRACE(std::string(c.path) + (c.handedOver ? ", handed over" : ", kept"));
    std::size_t handed = 0;
    int pieces = 0;
    HttpClient::Arrived arrived;
    if (c.handedOver)
      arrived = [&handed, &pieces](const std::uint8_t*, std::size_t size) {
        handed += size;
        ++pieces;
      };
    auto reply = fetch(*client, server.url(c.path), nullptr, arrived);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->ok, c.ok) << reply->error;
    EXPECT_EQ(reply->failure, c.ok ? HttpClient::Failure::none : HttpClient::Failure::tooLarge);
    if (c.handedOver) {
      EXPECT_GT(pieces, 2) << "the body came in pieces";
      EXPECT_LE(handed, 1000u);
      if (c.ok) {
        EXPECT_EQ(handed, 1000u);
      }
      EXPECT_TRUE(reply->body.empty());
    } else {
      EXPECT_EQ(reply->body.size(), c.ok ? 1000u : 0u);
    }
  }
}

// The silence limit counts from the request to the first byte of the body, however the status line and
// headers trickle in before it; from then on it counts between the body's bytes, never over the whole
// transfer: the body trickles for three times the limit in all, one byte every twentieth of it. The limit is
// the client's own, in real time, and the pace that wide a margin below it so that a busy machine that holds
// the server's thread back for a while does not end the body's trickle; the head's trickle (over five
// seconds) still outlasts it.
TEST_F(HttpTest, TheSilenceLimitCountsToTheBodyThenBetweenItsBytes) {
  platform::qt::HttpLimits limits;
  limits.silenceMs = 2000;
  const int pace = limits.silenceMs / 20;
  const std::string body(3 * limits.silenceMs / pace, 'c');
  auto client = platform::qt::makeHttpClient(limits);
  const std::string head =
      "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";
  server.trickled["/slow-head"] = {"", head + body, 1, pace};
  server.trickled["/slow-body"] = {head, body, 1, pace};
  auto slowHead = fetch(*client, server.url("/slow-head"));
  ASSERT_TRUE(slowHead);
  EXPECT_EQ(slowHead->failure, HttpClient::Failure::silence) << slowHead->error;
  auto slowBody = fetch(*client, server.url("/slow-body"));
  ASSERT_TRUE(slowBody);
  EXPECT_TRUE(slowBody->ok) << slowBody->error;
  EXPECT_EQ(std::string(slowBody->body.begin(), slowBody->body.end()), body);
}

// A body taken piece by piece is handed over as it comes and not kept in the answer.
TEST_F(HttpTest, ABodyTakenPieceByPieceIsHandedOver) {
  auto client = platform::qt::makeHttpClient();
  std::string pieces;
  auto reply = fetch(*client, server.url("/big-unannounced"), nullptr, [&pieces](const std::uint8_t* data, std::size_t size) {
    pieces.append(reinterpret_cast<const char*>(data), size);
  });
  ASSERT_TRUE(reply && reply->ok);
  EXPECT_TRUE(reply->body.empty());
  EXPECT_EQ(pieces, std::string(5000, 'x'));
}

TEST_F(HttpTest, ProgressReportsWhatArrived) {
  auto client = platform::qt::makeHttpClient();
  std::vector<HttpClient::Progress> progress;
  auto reply = fetch(*client, server.url("/big"), &progress);
  ASSERT_TRUE(reply && reply->ok);
  EXPECT_EQ(reply->body.size(), 5000u);
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.back().received, 5000);
  EXPECT_EQ(progress.back().total, 5000);
}

TEST_F(HttpTest, CancelDropsTheAnswerAndTheConnection) {
  auto client = platform::qt::makeHttpClient();
  bool answered = false;
  int id = client->get(server.url("/never"), [&answered](const HttpClient::Reply&) { answered = true; });
  ASSERT_TRUE(harness::RunEventsUntil([this] { return server.requests == 1; }, "the request"));
  client->cancel(id);
  ASSERT_TRUE(harness::RunEventsUntil([this] { return server.hungUp == 1; }, "the hang-up"));
  EXPECT_FALSE(answered);

  // A client that goes away with a request in flight calls nobody back.
  client->get(server.url("/never"), [&answered](const HttpClient::Reply&) { answered = true; });
  ASSERT_TRUE(harness::RunEventsUntil([this] { return server.requests == 2; }, "the second request"));
  client.reset();
  ASSERT_TRUE(harness::RunEventsUntil([this] { return server.hungUp == 2; }, "the second hang-up"));
  EXPECT_FALSE(answered);
}

}  // namespace
