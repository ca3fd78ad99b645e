#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QPointer>
#include <QRegularExpression>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <random>

#include "platform/ports.h"
#include "platform/qt/place_report.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/quit_signals.h"
#include "platform/qt/realtime_driver.h"
#include "platform/qt/screen_window.h"

namespace platform::qt {

namespace {

// The application's name is also the class of its window (WM_CLASS), which the desktop entry's
// StartupWMClass names, and the desktop file name is that entry's: the dock groups the window under it.
constexpr const char* AppName = "rondelix";

void nameApplication() {
  QCoreApplication::setApplicationName(AppName);
  QGuiApplication::setApplicationDisplayName("Rondelix");
  QGuiApplication::setDesktopFileName(RDX_APP_ID);
  // The window's close box asks the program, which ends the loop itself.
  QGuiApplication::setQuitOnLastWindowClosed(false);
}

QPointer<ScreenWindow>& runningScreen() {
  static QPointer<ScreenWindow> screen;
  return screen;
}

std::vector<std::function<void()>>& paintWaiters() {
  static std::vector<std::function<void()>> waiters;
  return waiters;
}

// Qt aborts when it can start none of its platforms, after a line on each plugin it tried and a plea to
// reinstall the program: a player with no display where the environment points is better told so in one
// line. What Qt says while it builds the application is therefore held back until a platform has opened.
// Qt's message handler is a plain function, so what it keeps lives in statics.
class PlatformStart {
 public:
  explicit PlatformStart(const WhyNoWindow& whyNoWindow) {
    const std::lock_guard lock(guard());
    held().whyNoWindow = &whyNoWindow;
    held().previous = qInstallMessageHandler(hold);
  }
  // A platform opened: what was held is said, in its order, as Qt would have said it.
  ~PlatformStart() {
    const std::lock_guard lock(guard());
    qInstallMessageHandler(held().previous);
    sayHeld();
    held() = {};
  }
  PlatformStart(const PlatformStart&) = delete;
  PlatformStart& operator=(const PlatformStart&) = delete;

 private:
  struct Message {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
  };
  struct Held {
    QtMessageHandler previous = nullptr;
    const WhyNoWindow* whyNoWindow = nullptr;
    std::vector<Message> messages;
    std::vector<std::string> unopened, missing;
  };
  static std::mutex& guard() {
    static std::mutex mutex;
    return mutex;
  }
  static Held& held() {
    static Held held;
    return held;
  }

  static const char* orNull(const QByteArray& bytes) { return bytes.isNull() ? nullptr : bytes.constData(); }

  static void sayHeld() {
    for (const Message& m : held().messages) {
      const QMessageLogContext context(orNull(m.file), m.line, orNull(m.function), orNull(m.category));
      held().previous(m.type, context, m.text);
    }
    held().messages.clear();
  }

  // Qt's plugin loader tells of each platform it tried in vain: 'Could not load the Qt platform plugin "xcb"
  // in "" even though it was found.' for one that did not open, 'Could not find ...' for one it has no
  // plugin for.
  static void notePlatform(const QString& text) {
    static const QRegularExpression told(QStringLiteral("^Could not (load|find) the Qt platform plugin \"([^\"]*)\""));
    const QRegularExpressionMatch match = told.match(text);
    if (!match.hasMatch()) return;
    (match.captured(1) == QLatin1String("load") ? held().unopened : held().missing)
        .push_back(match.captured(2).toStdString());
  }

  static void hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::lock_guard lock(guard());
    if (context.category && std::strcmp(context.category, "qt.qpa.plugin") == 0) notePlatform(text);
    if (type == QtFatalMsg && text.contains(QLatin1String("no Qt platform plugin could be initialized"))) {
      const std::string line = (*held().whyNoWindow)(held().unopened, held().missing);
      std::fputs(line.c_str(), stderr);
      std::fflush(stderr);
      // Not exit(): nothing is to be torn down half-way through the application's construction.
      ::_exit(1);
    }
    if (type == QtFatalMsg) {
      // Any other end is Qt's own: all it said goes out before it aborts.
      sayHeld();
      held().previous(type, context, text);
      return;
    }
    held().messages.push_back({type, context.file, context.function, context.category, context.line, text});
  }
};

}  // namespace

void ensureGuiApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "rondelix";
  static char* argv[] = {name, nullptr};
  // Lives for the rest of the process: tests build many runtimes on one application.
  new QApplication(argc, argv);
  nameApplication();
}

void whenScreenPainted(std::function<void()> f) {
  if (ScreenWindow* screen = runningScreen()) screen->afterNextPaint(std::move(f));
  else paintWaiters().push_back(std::move(f));
}

int runGame(int argc, char** argv, const std::function<void()>& start, const std::function<void()>& onQuitRequest,
            const WhyNoWindow& whyNoWindow, const std::function<void(int status)>& workDone) {
  std::unique_ptr<forms::Runtime> own;
  std::unique_ptr<QApplication> app;
  // Routed before anything slow starts: a stop request while the program starts ends it as it would later.
  std::unique_ptr<QuitSignals> quitSignals;
  if (onQuitRequest) quitSignals = std::make_unique<QuitSignals>();
  if (!forms::hasRuntime()) own = std::make_unique<forms::Runtime>(std::make_unique<forms::SeededChance>(std::random_device{}()));
  if (!QCoreApplication::instance()) {
    {
      std::optional<PlatformStart> heldBack;
      if (whyNoWindow) heldBack.emplace(whyNoWindow);
      app = std::make_unique<QApplication>(argc, argv);
    }
    nameApplication();
  }
  forms::Runtime& rt = forms::runtime();
  rt.setTextMeasurer(makeTextMeasurer());
  installRealPorts();

  int code = 0;
  {
    ScreenWindow screen;
    runningScreen() = &screen;
    const std::unique_ptr<PlaceReport> places = PlaceReport::ifAsked(screen);
    for (auto& f : paintWaiters()) screen.afterNextPaint(std::move(f));
    paintWaiters().clear();
    RealTimeDriver driver(&screen);
    auto previousEnd = rt.onEnd;
    rt.onEnd = [previousEnd] {
      if (previousEnd) previousEnd();
      QCoreApplication::exit(0);
    };
    // Should the program put its own end handler in place of this one, the loop still ends with it.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &screen, [&rt] {
      if (rt.ended()) QCoreApplication::exit(0);
    });
    if (quitSignals) {
      quitSignals->listen([&rt, &screen, &onQuitRequest] {
        if (rt.ended()) return;
        onQuitRequest();
        screen.syncWithModel();
      });
    }
    start();
    if (!rt.ended()) {
      screen.show();
      code = QCoreApplication::exec();
    }
    rt.onEnd = previousEnd;
    runningScreen() = nullptr;
    quitSignals.reset();
  }
  // The drivers and the measurer lean on the application: they go before it does. The single-instance lock
  // goes last, once the file store has seen its unfinished writes through: a second copy starts only when
  // this one writes no more.
  std::unique_ptr<InstanceGuard> lock = std::move(ports().instance);
  ports() = Ports();
  lock.reset();
  rt.setTextMeasurer(std::make_unique<forms::ApproximateTextMeasurer>());
  if (workDone) workDone(code);
  return code;
}

}  // namespace platform::qt
