// A Qt plugin of the tests' own that makes the game's end go wrong the ways a toolkit's can, in a program
// that knows nothing of it: Qt loads it by its own means (QT_PLUGIN_PATH and QT_QPA_GENERIC_PLUGINS, or
// -plugin) as it builds the application, and deletes the object it made as it destroys the application.
//   rdxteardown:hang   the application's destruction waits for ever, as a Wayland display's end waits for
//                      an event thread that waits for ever itself;
//   rdxteardown:atexit the process's exit waits for ever, in a handler the plugin registered;
//   rdxteardown:leak   the application's destruction leaves a block behind, for the leak check to find.
#include <QGenericPlugin>
#include <QObject>
#include <condition_variable>
#include <cstdlib>
#include <mutex>

namespace {

[[noreturn]] void waitForEver() {
  std::mutex mutex;
  std::condition_variable never;
  std::unique_lock lock(mutex);
  for (;;) never.wait(lock);
}

void* volatile lost = nullptr;

class Teardown : public QObject {
 public:
  explicit Teardown(QString how) : how_(std::move(how)) {
    if (how_ == QLatin1String("atexit")) std::atexit(waitForEver);
  }
  ~Teardown() override {
    if (how_ == QLatin1String("hang")) waitForEver();
    if (how_ == QLatin1String("leak")) {
      lost = std::malloc(4096);
      lost = nullptr;
    }
  }

 private:
  QString how_;
};

}  // namespace

class TeardownPlugin : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "teardown_plugin.json")

 public:
  QObject* create(const QString&, const QString& how) override { return new Teardown(how); }
};

#include "teardown_plugin.moc"
