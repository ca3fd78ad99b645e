#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QRegularExpression>
#include <array>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <random>
#include <string_view>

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
// To tell a display that did not open from a plugin that did not load, the start also reads what Qt says
// only when asked (the loader's reasons) and what the player's logging rules may have silenced; of those,
// only what the rules let through is ever said. Qt's message handler and category filter are plain
// functions, so what they keep lives in statics.
class PlatformStart {
 public:
  explicit PlatformStart(const WhyNoWindow& whyNoWindow) {
    {
      const std::lock_guard lock(guard());
      held().whyNoWindow = &whyNoWindow;
      held().sayingAll = askedToSayAll();
      held().previous = qInstallMessageHandler(hold);
    }
    // Outside the guard: Qt calls the filter with its registry locked, and the filter takes the guard.
    const QLoggingCategory::CategoryFilter previousFilter = QLoggingCategory::installFilter(read);
    const std::lock_guard lock(guard());
    held().previousFilter = previousFilter;
  }
  // A platform opened: what was held is said, in its order, as Qt would have said it, and the player's
  // rules hold again.
  ~PlatformStart() {
    QLoggingCategory::CategoryFilter previousFilter;
    {
      const std::lock_guard lock(guard());
      previousFilter = held().previousFilter;
    }
    QLoggingCategory::installFilter(previousFilter);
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
  // What the start reads, whatever the rules say: the plugins Qt tried, the X11 plugin's connection and
  // the loader's reasons.
  struct Read {
    const char* category;
    QtMsgType type;
  };
  static constexpr std::array<Read, 4> ReadAlways{{{"qt.qpa.plugin", QtInfoMsg},
                                                   {"qt.qpa.plugin", QtWarningMsg},
                                                   {"qt.qpa.xcb", QtWarningMsg},
                                                   {"qt.core.library", QtDebugMsg}}};
  struct Held {
    QtMessageHandler previous = nullptr;
    QLoggingCategory::CategoryFilter previousFilter = nullptr;
    const WhyNoWindow* whyNoWindow = nullptr;
    bool sayingAll = false;
    std::vector<Message> messages;
    // Of what the start reads always, what the player's rules let through.
    std::array<bool, ReadAlways.size()> ruled{};
    // The platforms tried so far, and what was told of the one being tried.
    std::vector<PlatformTried> tried;
    bool notConnected = false;
    std::string loaderSaid;
  };
  static std::mutex& guard() {
    static std::mutex mutex;
    return mutex;
  }
  static Held& held() {
    static Held held;
    return held;
  }

  // Qt's own test of these variables: set and not "0".
  static bool asked(const char* variable) {
    const QByteArray value = qgetenv(variable);
    bool number = false;
    return !value.isEmpty() && (value.toInt(&number, 0) != 0 || !number);
  }
  static bool askedToSayAll() {
    return asked("QT_DEBUG_PLUGINS") || asked("QT_FATAL_WARNINGS") || asked("QT_FATAL_CRITICALS");
  }

  static std::optional<std::size_t> readAlways(const char* category, QtMsgType type) {
    for (std::size_t i = 0; i < ReadAlways.size(); ++i)
      if (category && std::strcmp(category, ReadAlways[i].category) == 0 && type == ReadAlways[i].type) return i;
    return std::nullopt;
  }

  static void read(QLoggingCategory* category) {
    QLoggingCategory::CategoryFilter previous;
    {
      const std::lock_guard lock(guard());
      previous = held().previousFilter;
    }
    if (previous) previous(category);
    const std::lock_guard lock(guard());
    for (std::size_t i = 0; i < ReadAlways.size(); ++i) {
      if (std::strcmp(category->categoryName(), ReadAlways[i].category) != 0) continue;
      held().ruled[i] = category->isEnabled(ReadAlways[i].type);
      category->setEnabled(ReadAlways[i].type, true);
    }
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
  // in "" even though it was found.' for one that did not start, 'Could not find ...' for one it has no
  // plugin for. Before the first, the X11 plugin says 'could not connect to display :1' and the Wayland
  // plugin 'Failed to create wl_display (...)' where their display did not open, and the library loader
  // '"/.../libqxcb.so" cannot load: Cannot load library ...' where the plugin could not be loaded.
  static void notePlatform(const char* category, const QString& text) {
    Held& h = held();
    const std::string_view from = category ? category : "";
    if (from == "qt.core.library") {
      static const QLatin1String cannotLoad(" cannot load: ");
      if (const qsizetype at = text.indexOf(cannotLoad); at >= 0) h.loaderSaid = text.mid(at + cannotLoad.size()).toStdString();
      return;
    }
    if ((from == "qt.qpa.xcb" && text.startsWith(QLatin1String("could not connect to display"))) ||
        text.startsWith(QLatin1String("Failed to create wl_display"))) {
      h.notConnected = true;
      return;
    }
    if (from != "qt.qpa.plugin") return;
    static const QRegularExpression told(QStringLiteral("^Could not (load|find) the Qt platform plugin \"([^\"]*)\""));
    const QRegularExpressionMatch match = told.match(text);
    if (!match.hasMatch()) return;
    using Failure = PlatformTried::Failure;
    PlatformTried platform{match.captured(2).toStdString(), Failure::other, {}};
    if (match.captured(1) == QLatin1String("find")) platform.failure = Failure::missing;
    else if (h.notConnected) platform.failure = Failure::display;
    else if (!h.loaderSaid.empty()) platform = {platform.name, Failure::plugin, h.loaderSaid};
    h.tried.push_back(std::move(platform));
    h.notConnected = false;
    h.loaderSaid.clear();
  }

  static void hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::lock_guard lock(guard());
    Held& h = held();
    notePlatform(context.category, text);
    const std::optional<std::size_t> always = readAlways(context.category, type);
    const bool ruledIn = !always || h.ruled[*always];
    if (type == QtFatalMsg && text.contains(QLatin1String("no Qt platform plugin could be initialized"))) {
      if (h.sayingAll) h.previous(type, context, text);
      const std::string line = (*h.whyNoWindow)(h.tried);
      std::fputs(line.c_str(), stderr);
      std::fflush(stderr);
      // Not exit(): nothing is to be torn down half-way through the application's construction.
      ::_exit(1);
    }
    if (!ruledIn) return;
    h.messages.push_back({type, context.file, context.function, context.category, context.line, text});
    // A debug line the rules let through: the player asked Qt to tell all of its start.
    if (type == QtDebugMsg) h.sayingAll = true;
    // Any other end is Qt's own, and so is a warning it was asked to end at: all it said goes out first.
    if (type == QtFatalMsg || h.sayingAll) sayHeld();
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
