#include "platform/qt/qt_ports.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QUrl>
#include <cstdio>
#include <vector>

#include "platform/posix/file_store.h"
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

// The lock is taken in the first folder where it can be; without any, the game still runs, and says once
// that it cannot tell a second copy.
class LockFileGuard final : public InstanceGuard {
 public:
  explicit LockFileGuard(const QStringList& paths) {
    for (const QString& path : paths) {
      auto& lock = locks_.emplace_back(std::make_unique<QLockFile>(path));
      // A running copy holds its lock however long it runs; a crashed one is found out by its process id.
      lock->setStaleLockTime(0);
    }
  }
  bool anotherIsRunning() override {
    if (held_) return false;
    QStringList folders;
    for (auto& lock : locks_) {
      if (lock->tryLock(0)) {
        held_ = true;
        return false;
      }
      if (lock->error() == QLockFile::LockFailedError) return true;
      folders << QFileInfo(lock->fileName()).absolutePath();
    }
    if (!warned_) {
      warned_ = true;
      std::fprintf(stderr, "rondelix: no lock file could be made in %s; a second copy of the game will not be "
                   "detected\n", qPrintable(folders.join(" or ")));
    }
    return false;
  }

 private:
  std::vector<std::unique_ptr<QLockFile>> locks_;
  bool held_ = false;
  bool warned_ = false;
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
  QStringList paths;
  if (!lockPath.empty()) {
    paths << QString::fromStdString(lockPath);
  } else {
    for (const QString& folder : {QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), QDir::tempPath()})
      if (!folder.isEmpty() && !paths.contains(folder + "/rondelix.lock")) paths << folder + "/rondelix.lock";
  }
  return std::make_unique<LockFileGuard>(paths);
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
  p.files = posix::makeFileStore();
  p.http = makeHttpClient();
}

}  // namespace platform::qt
