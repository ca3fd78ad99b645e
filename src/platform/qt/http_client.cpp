#include "platform/qt/http_client.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>
#include <map>

#include "platform/qt/qt_platform.h"

namespace platform::qt {

namespace {

using Failure = HttpClient::Failure;

// What a reply holds before its reader takes it: a body comes a little at a time, the transfer waiting
// while the game is busy, and a large one never sits whole in memory.
constexpr qint64 ReadPiece = 64 * 1024;

bool webScheme(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return scheme == "http" || scheme == "https";
}

bool secure(const QUrl& url) { return url.scheme().toLower() == "https"; }

bool sameSite(const QUrl& from, const QUrl& to) {
  return secure(to) && from.host().compare(to.host(), Qt::CaseInsensitive) == 0 && from.port(443) == to.port(443);
}

// A refused address as the error names it, never with a user name or password. An address with no host
// ("https:user:secret@host/...") holds them where no parser takes them for what they are: it is not named.
std::string refusedAddress(const QUrl& to) {
  return to.host().isEmpty() ? "an address without a host" : to.toString(QUrl::RemoveUserInfo).toStdString();
}

// Why a transfer ended, from its own error: a status of the site's is its answer, not a failure.
Failure failureOf(QNetworkReply::NetworkError error, int status) {
  switch (error) {
    case QNetworkReply::NoError:
      return Failure::none;
    case QNetworkReply::SslHandshakeFailedError:
      return Failure::certificate;
    // The client's own stops carry their own cause: a cancelled transfer is one that fell silent.
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
      return Failure::silence;
    default:
      break;
  }
  const bool transport = error < QNetworkReply::ContentAccessDenied;
  return !transport && status > 0 ? Failure::none : Failure::network;
}

class QtHttpClient final : public HttpClient {
 public:
  explicit QtHttpClient(HttpLimits limits) : limits_(limits) {
    ensureGuiApplication();
    manager_ = std::make_unique<QNetworkAccessManager>();
  }

  ~QtHttpClient() override {
    // Nobody is left to hear the answers: drop the callbacks first, then stop the transfers.
    std::map<int, Pending> pending;
    pending.swap(pending_);
    for (auto& [id, p] : pending)
      if (p.reply) p.reply->abort();
    manager_.reset();
  }

  int get(const std::string& url, std::function<void(const Reply&)> done,
          std::function<void(const Progress&)> progress, Arrived arrived) override {
    const int id = nextId_++;
    Pending& pending = pending_[id];
    pending.done = std::move(done);
    pending.progress = std::move(progress);
    pending.arrived = std::move(arrived);
    const QUrl target(QString::fromStdString(url), QUrl::StrictMode);
    if (!target.isValid() || !webScheme(target) || target.host().isEmpty()) {
      failLater(id, Failure::network, "not a web address: " + url);
      return id;
    }
    if (limits_.siteOnly && !secure(target)) {
      failLater(id, Failure::network, "not a secure address: " + url);
      return id;
    }
    pending.origin = target;
    send(id, target);
    return id;
  }

  void cancel(int id) override {
    auto it = pending_.find(id);
    if (it == pending_.end()) return;
    QNetworkReply* reply = it->second.reply;
    pending_.erase(it);
    if (reply) reply->abort();
  }

 private:
  struct Pending {
    QUrl origin;  // the address asked for, before any redirection
    QNetworkReply* reply = nullptr;
    std::function<void(const Reply&)> done;
    std::function<void(const Progress&)> progress;
    Arrived arrived;
    QByteArray body;  // kept for the answer when nobody takes it piece by piece
    std::int64_t received = 0;
    int redirects = 0;
    std::string error;  // our own reason to stop, which the reply's error would hide
    Failure failure = Failure::none;
  };

  void send(int id, const QUrl& url) {
    QNetworkRequest request(url);
    // Redirections are followed here, each by a request of its own (redirectTo).
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(limits_.silenceMs);
    // HTTP/1.1, whose transfer waits while the reply is full: the body comes no faster than it is taken.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setHeader(QNetworkRequest::UserAgentHeader, "Rondelix");
    // Bodies come as they are sent: a compressed answer is never inflated here, so that a small answer
    // cannot grow past the size cap in memory.
    request.setRawHeader("Accept-Encoding", "identity");
    // No cookie goes out and none is kept: a request says nothing of the ones before it.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    if (!limits_.trustedCaPem.empty()) {
      QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
      tls.setCaCertificates(QSslCertificate::fromData(QByteArray::fromStdString(limits_.trustedCaPem)));
      request.setSslConfiguration(tls);
    }
    QNetworkReply* reply = manager_->get(request);
    reply->setReadBufferSize(ReadPiece);
    pending_[id].reply = reply;
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [this, id, reply] { headersCame(id, reply); });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [this, id](qint64 received, qint64 total) {
      auto it = pending_.find(id);
      if (it == pending_.end() || !it->second.error.empty()) return;
      // A copy runs: the listener may cancel the request, and with it the listener kept here.
      if (const auto progress = it->second.progress) progress(Progress{received, total > 0 ? total : -1});
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [this, id, reply] { take(id, reply); });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, id, reply] { finish(id, reply); });
  }

  void headersCame(int id, QNetworkReply* reply) {
    auto it = pending_.find(id);
    if (it == pending_.end() || !it->second.error.empty()) return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Read raw: Qt's parsed header takes no relative address.
    const QByteArray location = reply->rawHeader("Location");
    if (status / 100 == 3 && !location.isEmpty()) {
      redirectTo(id, it->second, status, reply->url().resolved(QUrl::fromEncoded(location)));
      return;
    }
    bool known = false;
    const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (known && length > limits_.maxBytes) fail(id, Failure::tooLarge, "too large");
  }

  // The redirection's own answer is dropped unread; the next address is asked for when it may be: for the
  // game only on its own site, never from https down to http, never past the limit, and never one that
  // brings a user name or password, which the client would then send on the site's asking.
  void redirectTo(int id, Pending& p, int status, const QUrl& to) {
    QNetworkReply* from = p.reply;
    QObject::disconnect(from, nullptr, from, nullptr);
    from->abort();
    from->deleteLater();
    p.reply = nullptr;
    const bool allowed =
        to.userInfo().isEmpty() &&
        (limits_.siteOnly ? sameSite(p.origin, to) : webScheme(to) && !(secure(p.origin) && !secure(to)));
    if (!allowed) {
      failLater(id, Failure::redirect, "redirection refused: " + refusedAddress(to), status);
      return;
    }
    if (++p.redirects > limits_.maxRedirects) {
      failLater(id, Failure::redirect, "too many redirections", status);
      return;
    }
    send(id, to);
  }

  void fail(int id, Failure failure, const std::string& why) {
    auto it = pending_.find(id);
    if (it == pending_.end() || !it->second.error.empty()) return;
    it->second.error = why;
    it->second.failure = failure;
    if (it->second.reply) it->second.reply->abort();
  }

  // A failure with no transfer under way is answered through the event loop, as every answer is.
  void failLater(int id, Failure failure, const std::string& why, int status = 0) {
    QTimer::singleShot(0, manager_.get(), [this, id, failure, why, status] {
      auto it = pending_.find(id);
      if (it == pending_.end()) return;
      Pending p = std::move(it->second);
      pending_.erase(it);
      Reply r;
      r.status = status;
      r.error = why;
      r.failure = failure;
      if (p.done) p.done(r);
    });
  }

  // What has come is handed over, or kept for the answer; the cap holds on the bytes received, whatever
  // was announced.
  void take(int id, QNetworkReply* reply) {
    auto it = pending_.find(id);
    if (it == pending_.end() || !it->second.error.empty()) return;
    Pending& p = it->second;
    const QByteArray piece = reply->readAll();
    p.received += piece.size();
    if (p.received > limits_.maxBytes) {
      fail(id, Failure::tooLarge, "too large");
      return;
    }
    if (!p.arrived) {
      p.body.append(piece);
      return;
    }
    if (piece.isEmpty()) return;
    const Arrived arrived = p.arrived;  // the taker may cancel the request, and with it the taker kept here
    arrived(reinterpret_cast<const std::uint8_t*>(piece.constData()), static_cast<std::size_t>(piece.size()));
  }

  void finish(int id, QNetworkReply* reply) {
    reply->deleteLater();
    if (reply->isOpen() && reply->bytesAvailable() > 0) take(id, reply);
    auto it = pending_.find(id);
    if (it == pending_.end()) return;
    Pending p = std::move(it->second);
    pending_.erase(it);
    Reply r;
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!p.error.empty()) {
      r.error = p.error;
      r.failure = p.failure;
    } else {
      r.body.assign(p.body.begin(), p.body.end());
      if (reply->error() != QNetworkReply::NoError) r.error = reply->errorString().toStdString();
      r.failure = failureOf(reply->error(), r.status);
      r.ok = reply->error() == QNetworkReply::NoError && r.status >= 200 && r.status < 300;
    }
    if (p.done) p.done(r);
  }

  HttpLimits limits_;
  std::unique_ptr<QNetworkAccessManager> manager_;
  std::map<int, Pending> pending_;
  int nextId_ = 1;
};

}  // namespace

// The game reaches only its maker's site, and only over https; its largest download is its set-up.
HttpLimits GameHttpLimits() {
  HttpLimits web;
  web.siteOnly = true;
  web.silenceMs = 20000;
  web.maxRedirects = 5;
  return web;
}

std::unique_ptr<HttpClient> makeHttpClient(HttpLimits limits) { return std::make_unique<QtHttpClient>(limits); }

}  // namespace platform::qt
