#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QPointer>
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

int runGame(int argc, char** argv, const std::function<void()>& start, const std::function<void()>& onQuitRequest) {
  std::unique_ptr<forms::Runtime> own;
  std::unique_ptr<QApplication> app;
  // Routed before anything slow starts: a stop request while the program starts ends it as it would later.
  std::unique_ptr<QuitSignals> quitSignals;
  if (onQuitRequest) quitSignals = std::make_unique<QuitSignals>();
  if (!forms::hasRuntime()) own = std::make_unique<forms::Runtime>(std::make_unique<forms::SeededChance>(std::random_device{}()));
  if (!QCoreApplication::instance()) {
    app = std::make_unique<QApplication>(argc, argv);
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
  return code;
}

}  // namespace platform::qt
