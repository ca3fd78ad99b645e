#include "platform/qt/qt_ports.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <QUrl>

#include "platform/qt/http_client.h"
#include "platform/qt/qt_platform.h"
#include "platform/sdl/sdl_audio.h"

namespace platform::qt {

namespace {

class DesktopUrlOpener final : public UrlOpener {
 public:
  explicit DesktopUrlOpener(std::function<bool(const std::string&)> launch) : launch_(std::move(launch)) {}
  bool open(const std::string& url) override {
    QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
    // Only web pages: anything else could run or open something on the player's machine.
    const QString scheme = parsed.scheme().toLower();
    if (!parsed.isValid() || (scheme != "http" && scheme != "https") || parsed.host().isEmpty()) return false;
    if (launch_) return launch_(parsed.toString(QUrl::FullyEncoded).toStdString());
    return QDesktopServices::openUrl(parsed);
  }

 private:
  std::function<bool(const std::string&)> launch_;
};

class SystemBeeper final : public Beeper {
 public:
  void beep() override { QApplication::beep(); }
};

class LockFileGuard final : public InstanceGuard {
 public:
  explicit LockFileGuard(const QString& path) : lock_(path) {
    // A running copy holds its lock however long it runs; a crashed one is found out by its process id.
    lock_.setStaleLockTime(0);
  }
  bool anotherIsRunning() override {
    if (lock_.isLocked()) return false;
    if (lock_.tryLock(0)) return false;
    return lock_.error() == QLockFile::LockFailedError;
  }

 private:
  QLockFile lock_;
};

class AppDataFolder final : public DataFolder {
 public:
  std::filesystem::path path() override {
    QString where = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(where);
    return std::filesystem::path(where.toStdString());
  }
};

}  // namespace

std::unique_ptr<UrlOpener> makeUrlOpener(std::function<bool(const std::string&)> launch) {
  return std::make_unique<DesktopUrlOpener>(std::move(launch));
}

std::unique_ptr<Beeper> makeBeeper() { return std::make_unique<SystemBeeper>(); }

std::unique_ptr<InstanceGuard> makeInstanceGuard(const std::string& lockPath) {
  QString path = QString::fromStdString(lockPath);
  if (path.isEmpty()) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    path = folder + "/rondelix.lock";
  }
  return std::make_unique<LockFileGuard>(path);
}

std::unique_ptr<DataFolder> makeDataFolder() { return std::make_unique<AppDataFolder>(); }

void installRealPorts() {
  ensureGuiApplication();
  Ports& p = ports();
  p.sound = sdl::makeSoundPlayer();
  p.midi = sdl::makeMidiDevice();
  p.url = makeUrlOpener();
  p.beeper = makeBeeper();
  p.instance = makeInstanceGuard();
  p.data = makeDataFolder();
  p.http = makeHttpClient();
}

}  // namespace platform::qt
