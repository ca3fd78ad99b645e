#include "platform/qt/qt_ports.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/posix/data_folder.h"
#include "platform/posix/file_store.h"
#include "platform/posix/instance_lock.h"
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

}  // namespace

std::unique_ptr<UrlOpener> makeUrlOpener(std::function<bool(const std::string&)> launch) {
  return std::make_unique<DesktopUrlOpener>(std::move(launch));
}

std::unique_ptr<Beeper> makeBeeper() { return std::make_unique<SystemBeeper>(); }

std::unique_ptr<InstanceGuard> makeInstanceGuard(const std::string& lockPath) {
  std::vector<std::filesystem::path> places;
  if (!lockPath.empty()) {
    places.emplace_back(lockPath);
  } else {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    for (const QString& folder : {runtime, QDir::tempPath()}) {
      if (folder.isEmpty()) continue;
      const std::filesystem::path place = QFile::encodeName(folder).toStdString() + "/rondelix.lock";
      if (std::find(places.begin(), places.end(), place) == places.end()) places.push_back(place);
    }
  }
  return posix::makeInstanceLock(std::move(places));
}

void installRealPorts() {
  ensureGuiApplication();
  Ports& p = ports();
  p.sound = sdl::makeSoundPlayer();
  p.midi = sdl::makeMidiDevice();
  p.url = makeUrlOpener();
  p.beeper = makeBeeper();
  p.instance = makeInstanceGuard();
  p.data = posix::makeDataFolder();
  p.files = posix::makeFileStore();
  p.http = makeHttpClient();
}

}  // namespace platform::qt
