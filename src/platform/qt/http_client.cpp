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

bool webScheme(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return scheme == "http" || scheme == "https";
}

bool secure(const QUrl& url) { return url.scheme().toLower() == "https"; }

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
          std::function<void(const Progress&)> progress) override {
    const int id = nextId_++;
    pending_[id] = Pending{nullptr, std::move(done), std::move(progress), {}};
    QUrl target(QString::fromStdString(url), QUrl::StrictMode);
    if (!target.isValid() || !webScheme(target) || target.host().isEmpty()) {
      failLater(id, "not a web address: " + url);
      return id;
    }
    if (limits_.httpsOnly && !secure(target)) {
      failLater(id, "not a secure address: " + url);
      return id;
    }
    QNetworkRequest request(target);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(limits_.maxRedirects);
    request.setTransferTimeout(limits_.silenceMs);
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
    pending_[id].reply = reply;
    QObject::connect(reply, &QNetworkReply::redirected, reply, [this, id, reply, target](const QUrl& to) {
      const bool downgrade = (limits_.httpsOnly || secure(target)) && !secure(to);
      if (webScheme(to) && !downgrade) {
        emit reply->redirectAllowed();
        return;
      }
      fail(id, "redirection refused: " + to.toString().toStdString());
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [this, id, reply] {
      bool known = false;
      const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
      if (known && length > limits_.maxBytes) fail(id, "too large");
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [this, id](qint64 received, qint64 total) {
      auto it = pending_.find(id);
      if (it == pending_.end() || !it->second.error.empty()) return;
      if (received > limits_.maxBytes || total > limits_.maxBytes) {
        fail(id, "too large");
        return;
      }
      if (it->second.progress) it->second.progress(Progress{received, total > 0 ? total : -1});
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, id, reply] { finish(id, reply); });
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
    QNetworkReply* reply;
    std::function<void(const Reply&)> done;
    std::function<void(const Progress&)> progress;
    std::string error;  // our own reason to stop, which the reply's error would hide
  };

  void fail(int id, const std::string& why) {
    auto it = pending_.find(id);
    if (it == pending_.end() || !it->second.error.empty()) return;
    it->second.error = why;
    if (it->second.reply) it->second.reply->abort();
  }

  void failLater(int id, const std::string& why) {
    // Even a refusal is answered through the event loop, after get() has returned its id.
    QTimer::singleShot(0, manager_.get(), [this, id, why] {
      auto it = pending_.find(id);
      if (it == pending_.end()) return;
      Pending p = std::move(it->second);
      pending_.erase(it);
      Reply r;
      r.error = why;
      if (p.done) p.done(r);
    });
  }

  void finish(int id, QNetworkReply* reply) {
    reply->deleteLater();
    auto it = pending_.find(id);
    if (it == pending_.end()) return;
    Pending p = std::move(it->second);
    pending_.erase(it);
    Reply r;
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Qt itself stops at a redirection to a scheme it does not speak; say so in the same words.
    const QUrl location = reply->url().resolved(reply->header(QNetworkRequest::LocationHeader).toUrl());
    if (p.error.empty() && reply->error() != QNetworkReply::NoError && r.status / 100 == 3 && !webScheme(location))
      p.error = "redirection refused: " + location.toString().toStdString();
    if (!p.error.empty()) {
      r.error = p.error;
    } else {
      if (reply->isOpen()) {
        QByteArray body = reply->readAll();
        r.body.assign(body.begin(), body.end());
      }
      if (reply->error() != QNetworkReply::NoError) r.error = reply->errorString().toStdString();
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

// The game reaches only its maker's site, and only over https.
HttpLimits GameHttpLimits() {
  HttpLimits web;
  web.httpsOnly = true;
  web.silenceMs = 20000;
  web.maxRedirects = 5;
  return web;
}

std::unique_ptr<HttpClient> makeHttpClient(HttpLimits limits) { return std::make_unique<QtHttpClient>(limits); }

}  // namespace platform::qt
