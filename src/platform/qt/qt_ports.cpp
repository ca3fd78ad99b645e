#include "platform/qt/qt_ports.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/posix/data_folder.h"
#include "platform/posix/file_store.h"
#include "platform/posix/instance_lock.h"
#include "platform/qt/http_client.h"
#include "platform/qt/qt_platform.h"
#include "platform/sdl/sdl_audio.h"

namespace platform::qt {

namespace {

// The music waits for the screen's first frame: opening a tune opens the sound device and makes the
// synthesiser read its sound font, which would hold the window's first appearance back by a tenth of a
// second. Until the screen has been painted once the device's commands are kept, in order, and answered
// as a device that takes the tune answers; then they are carried out. A tune the device refuses then
// stays silent, as a failed tune does.
class FirstFrameMidi final : public MidiDevice {
 public:
  explicit FirstFrameMidi(std::unique_ptr<MidiDevice> device) : state_(std::make_shared<State>()) {
    state_->device = std::move(device);
    // Carried out from the event loop once the frame is out, after whatever else waited for it.
    whenScreenPainted([weak = std::weak_ptr<State>(state_)] {
      QTimer::singleShot(0, qApp, [weak] {
        const std::shared_ptr<State> state = weak.lock();
        if (!state) return;
        state->painted = true;
        for (auto& command : state->kept) command(*state->device);
        state->kept.clear();
      });
    });
  }
  bool open(const std::string& name, const Bytes& midi) override {
    if (state_->painted) return state_->device->open(name, midi);
    keep([name, midi](MidiDevice& d) { d.open(name, midi); });
    return !midi.empty();
  }
  bool play() override { return run([](MidiDevice& d) { return d.play(); }); }
  bool pause() override { return run([](MidiDevice& d) { return d.pause(); }); }
  bool rewind() override { return run([](MidiDevice& d) { return d.rewind(); }); }
  void close() override {
    run([](MidiDevice& d) {
      d.close();
      return true;
    });
  }

 private:
  struct State {
    std::unique_ptr<MidiDevice> device;
    bool painted = false;
    std::vector<std::function<void(MidiDevice&)>> kept;
  };
  void keep(std::function<void(MidiDevice&)> command) { state_->kept.push_back(std::move(command)); }
  bool run(const std::function<bool(MidiDevice&)>& command) {
    if (state_->painted) return command(*state_->device);
    keep([command](MidiDevice& d) { command(d); });
    return true;
  }
  std::shared_ptr<State> state_;
};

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
  p.midi = std::make_unique<FirstFrameMidi>(sdl::makeMidiDevice());
  p.url = makeUrlOpener();
  p.beeper = makeBeeper();
  p.instance = makeInstanceGuard();
  p.data = posix::makeDataFolder();
  p.files = posix::makeFileStore();
  p.http = makeHttpClient(GameHttpLimits());
}

}  // namespace platform::qt
