/*
 * A test harness built on a Qt GUI application. It makes a runtime with a seeded scripted
 * generator and a Qt text measurer, and a temporary data folder for each harness. It puts fakes
 * into platform::ports and keeps raw pointers to them, which the ports own. Virtual time runs
 * through the runtime scheduler. When a stall check is set, time steps from one due timer to the
 * next so a stall is caught where it starts. The harness also renders forms and the screen to PNGs
 * and checks their texts. Free functions wait in real time up to a limit of real time that can be
 * changed for a scope.
 */
#include "support/harness.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "platform/qt/qt_platform.h"
#include "support/text_layout.h"

namespace harness {

namespace fs = std::filesystem;

Harness::Harness(std::uint64_t seed, Checks checks) {
  platform::qt::ensureGuiApplication();
  auto chance = std::make_unique<forms::ScriptedChance>(seed);
  chance_ = chance.get();
  runtime_ = std::make_unique<forms::Runtime>(std::move(chance));
  runtime_->setTextMeasurer(platform::qt::makeTextMeasurer());

  static int counter = 0;
  // The process id keeps separate processes apart, and the static counter keeps harnesses within
  // one process apart.
  dataDir_ = fs::temp_directory_path() / ("rondelix-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
  fs::create_directories(dataDir_);
  // The created folder is kept apart from dataDir_, so useDataDir never makes the destructor
  // remove a folder the harness did not create.
  ownDataDir_ = dataDir_;

  auto& p = platform::ports();
  auto sound = std::make_unique<FakeSoundPlayer>();
  sound_ = sound.get();
  p.sound = std::move(sound);
  auto midi = std::make_unique<FakeMidiDevice>();
  midi_ = midi.get();
  p.midi = std::move(midi);
  auto url = std::make_unique<FakeUrlOpener>();
  url_ = url.get();
  p.url = std::move(url);
  auto beeper = std::make_unique<FakeBeeper>();
  beeper_ = beeper.get();
  p.beeper = std::move(beeper);
  auto instance = std::make_unique<FakeInstanceGuard>();
  instance_ = instance.get();
  p.instance = std::move(instance);
  p.data = std::make_unique<FakeDataFolder>(dataDir_);
  auto http = std::make_unique<FakeHttpClient>();
  http_ = http.get();
  p.http = std::move(http);
  auto calendar = std::make_unique<FakeCalendar>();
  calendar_ = calendar.get();
  p.calendar = std::move(calendar);
  auto files = std::make_unique<FakeFileStore>();
  files_ = files.get();
  p.files = std::move(files);
  // Under no checks the runtime calls nothing of the harness at a control's change, as in the game, until a
  // trace starts.
  checkOnePuck(checks == Checks::Tests);
}

void Harness::watchChanges() {
  // The hook is installed once and serves both tracing and the one-puck check. Rows are recorded
  // only while tracing, while onePuck_ hears of every change.
  if (runtime_->onGeometryChange) return;
  runtime_->onGeometryChange = [this](const forms::Control& c) {
    if (tracing_) trace_.push_back({now(), c.path(), c.left(), c.top(), c.width(), c.height(), c.visible()});
    onePuck_.changed(c, now());
  };
}

void Harness::useDataDir(const fs::path& dir) {
  dataDir_ = dir;
  platform::ports().data = std::make_unique<FakeDataFolder>(dir);
}

Harness::~Harness() {
  // The runtime goes first, then the own folder is removed, with errors ignored.
  runtime_.reset();
  std::error_code ec;
  fs::remove_all(ownDataDir_, ec);
}

forms::Component& Harness::component(const std::string& form, const std::string& name, int index) {
  forms::Form* f = rt().findForm(form);
  if (!f) {
    ADD_FAILURE() << "no form " << form;
    // The failure is recorded, then the throw stops the test's current step.
    throw std::runtime_error("no form " + form);
  }
  // An empty name, or the form's own name, gives the form itself.
  if (name.empty() || name == form) return *f;
  forms::Component* c = f->find(name, index);
  if (!c) {
    ADD_FAILURE() << "no control " << form << "." << name << "(" << index << ")";
    throw std::runtime_error("no control " + name);
  }
  return *c;
}

forms::Control& Harness::control(const std::string& form, const std::string& name, int index) {
  auto* c = dynamic_cast<forms::Control*>(&component(form, name, index));
  // This throws without recording a failure through gtest.
  if (!c) throw std::runtime_error(name + " is not a control");
  return *c;
}

void Harness::click(const std::string& form, const std::string& name, int index) {
  rt().clickControl(control(form, name, index));
}
void Harness::doubleClick(const std::string& form, const std::string& name, int index) {
  rt().doubleClickControl(control(form, name, index));
}
void Harness::rightPress(const std::string& form, const std::string& name, int index) {
  rt().clickControl(control(form, name, index), forms::RightButton);
}
void Harness::moveOver(const std::string& form, const std::string& name, int index) {
  rt().moveOverControl(control(form, name, index));
}
void Harness::focus(const std::string& form, const std::string& name, int index) {
  rt().setFocus(&control(form, name, index));
}
void Harness::type(const std::string& text) { rt().typeText(text); }

bool Harness::stalled() {
  // Without a stall check nothing ever counts as stalled. A stall is reported with the virtual
  // time at which it was found.
  if (!stallCheck_) return false;
  const std::string why = stallCheck_();
  if (why.empty()) return false;
  ADD_FAILURE() << "stalled at " << now() << " ms: " << why;
  return true;
}

void Harness::advance(std::int64_t ms) {
  auto& scheduler = rt().scheduler();
  if (!stallCheck_) {
    scheduler.advance(ms);
    return;
  }
  // Time jumps to each due timer in turn and checks for a stall before each. From 0 with 100 ms
  // and timers at 30 and 70, the steps are 30, 40 and 30. On a stall it returns short of the end.
  const std::int64_t end = now() + ms;
  while (!stalled()) {
    auto due = scheduler.nextDue();
    if (!due || *due > end) {
      scheduler.advance(end - now());
      return;
    }
    scheduler.advance(*due - now());
  }
}

bool Harness::runUntil(const std::function<bool()>& condition, std::int64_t limitMs) {
  auto& scheduler = rt().scheduler();
  // The condition is tested before the stall check. At the limit, time runs to the end and the
  // condition decides the result.
  if (!stallCheck_) return scheduler.runUntil(condition, limitMs);
  const std::int64_t end = now() + limitMs;
  while (!condition()) {
    if (stalled()) return false;
    auto due = scheduler.nextDue();
    if (!due || *due > end) {
      scheduler.advance(end - now());
      return condition();
    }
    scheduler.advance(*due - now());
  }
  return true;
}

void Harness::startTrace() {
  // Rows from any earlier trace are dropped.
  trace_.clear();
  tracing_ = true;
  watchChanges();
}

void Harness::checkOnePuck(bool on) {
  onePuck_.setOn(on);
  if (on) watchChanges();
}

std::vector<TraceRow> Harness::traceOf(const std::string& control) const {
  std::vector<TraceRow> out;
  for (const auto& row : trace_)
    if (row.control == control) out.push_back(row);
  return out;
}

fs::path Harness::reviewDir() {
  const char* env = std::getenv("RDX_TEST_OUTPUT");
  // An unset or empty RDX_TEST_OUTPUT gives a folder in the temporary directory. A failure to
  // create it is ignored.
  fs::path dir = env && *env ? fs::path(env) : fs::temp_directory_path() / "rondelix-review";
  std::error_code ec;
  fs::create_directories(dir, ec);
  return dir;
}

std::string Harness::renderPng(const forms::Form& form, const std::string& name) {
  std::string path = (reviewDir() / (name + ".png")).string();
  const forms::Bitmap shown = platform::qt::renderForm(form);
  EXPECT_TRUE(platform::qt::savePng(shown, path)) << "could not render " << path;
  // Once the PNG is saved, the texts are checked against the same rendered bitmap.
  layout::expectTextsRead(form, name, shown);
  return path;
}

std::string Harness::renderScreenPng(const std::string& name) {
  std::string path = (reviewDir() / (name + ".png")).string();
  const forms::Bitmap shown = platform::qt::renderScreen();
  EXPECT_TRUE(platform::qt::savePng(shown, path)) << "could not render " << path;
  layout::expectScreenTextsRead(name, shown);
  return path;
}

namespace {

// The default limit is 300000 ms of real time, which HungAfterText shows as "300 s". HungAfter
// swaps it for its own lifetime and restores it afterwards.
int hungAfterMs = 300000;

bool WaitUntil(const std::function<bool()>& done, const std::string& what, const std::function<void()>& wait) {
  // The deadline is fixed once, when the wait starts. done is polled, with wait called between
  // polls.
  const auto hung = std::chrono::steady_clock::now() + std::chrono::milliseconds(HungAfterMs());
  while (!done()) {
    if (std::chrono::steady_clock::now() > hung) {
      ADD_FAILURE() << what << ": not over after " << HungAfterText() << " of real time; the test is hung";
      return false;
    }
    wait();
  }
  return true;
}

}  // namespace

int HungAfterMs() { return hungAfterMs; }

std::string HungAfterText() {
  std::ostringstream text;
  text << hungAfterMs / 1000.0 << " s";
  return text.str();
}

HungAfter::HungAfter(int ms) : before_(hungAfterMs) { hungAfterMs = ms; }
HungAfter::~HungAfter() { hungAfterMs = before_; }

bool WaitBeside(const std::function<bool()>& done, const std::string& what) {
  // Each poll sleeps 1 ms, for work done on other threads.
  return WaitUntil(done, what, [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
}

bool RunEventsUntil(const std::function<bool()>& done, const std::string& what) {
  QTimer wake;
  // The repeating 50 ms timer wakes processEvents at least that often, so done and the deadline
  // are checked even when no other event comes.
  wake.start(50);
  return WaitUntil(done, what, [] { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); });
}

}  // namespace harness
