#pragma once
// Drives the program as a user would, in virtual time and with fake drivers: click, double-click, right
// press and move over named controls, type, let time pass, script the chance, read back the sounds and
// tunes asked for, trace how controls move, and render forms to PNG files for review.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "forms/forms.h"
#include "support/fakes.h"
#include "support/one_puck_check.h"

namespace harness {

struct TraceRow {
  std::int64_t time;
  std::string control;  // "Form.Control(3)"
  double left, top, width, height;
  bool visible;
};

// What the harness checks of the game besides what a test asks: every test runs under the tests' checks
// (never two pucks on the ice); a benchmark times the game alone, under none of them.
enum class Checks { Tests, None };

class Harness {
 public:
  static constexpr std::uint64_t DefaultSeed = 12345;
  // The program's chance falls back to a generator seeded with `seed` once the scripted draws run out.
  explicit Harness(std::uint64_t seed = DefaultSeed, Checks checks = Checks::Tests);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  forms::Runtime& rt() { return *runtime_; }
  forms::ScriptedChance& chance() { return *chance_; }

  // Controls by form name, control name and index; fails the test when absent.
  forms::Control& control(const std::string& form, const std::string& name, int index = -1);
  forms::Component& component(const std::string& form, const std::string& name, int index = -1);

  void click(const std::string& form, const std::string& name, int index = -1);
  void doubleClick(const std::string& form, const std::string& name, int index = -1);
  void rightPress(const std::string& form, const std::string& name, int index = -1);
  void moveOver(const std::string& form, const std::string& name, int index = -1);
  void focus(const std::string& form, const std::string& name, int index = -1);
  void type(const std::string& text);

  // Virtual time. While a stall check is set, both look at it before every tick and stop at a stall,
  // failing the test with what the check says.
  void advance(std::int64_t ms);
  bool runUntil(const std::function<bool()>& condition, std::int64_t limitMs);
  void setStallCheck(std::function<std::string()> check) { stallCheck_ = std::move(check); }
  std::int64_t now() { return rt().scheduler().now(); }

  // The next uniform draws; expectedN checks the range each one is drawn from (0: any).
  void script(std::initializer_list<int> values) { chance_->push(values); }
  void scriptDraw(int value, int expectedN) { chance_->push(value, expectedN); }
  // The next draw from 1..n, letting draws from other ranges (the skaters' line-up, say) pass before it.
  void scriptDrawAmid(int value, int n) { chance_->pushAmid(value, n); }

  const std::vector<std::string>& sounds() const { return sound_->played; }
  const std::vector<std::string>& midiCommands() const { return midi_->commands; }
  FakeMidiDevice& midi() { return *midi_; }
  FakeUrlOpener& urls() { return *url_; }
  FakeBeeper& beeper() { return *beeper_; }
  FakeInstanceGuard& instance() { return *instance_; }
  FakeHttpClient& http() { return *http_; }
  FakeCalendar& calendar() { return *calendar_; }
  FakeFileStore& files() { return *files_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }
  // Points the data folder at a folder of the test's, which outlives this harness (a second run of the
  // program in the same folder).
  void useDataDir(const std::filesystem::path& dir);

  // Never two pucks on the ice: checked at every change of the rink unless a test puts two there on purpose.
  void checkOnePuck(bool on);

  void startTrace();
  const std::vector<TraceRow>& trace() const { return trace_; }
  std::vector<TraceRow> traceOf(const std::string& control) const;

  // Renders a form (or the whole screen) to <review dir>/<name>.png and returns the path.
  std::string renderPng(const forms::Form& form, const std::string& name);
  std::string renderScreenPng(const std::string& name);
  static std::filesystem::path reviewDir();

 private:
  forms::ScriptedChance* chance_;
  std::unique_ptr<forms::Runtime> runtime_;
  FakeSoundPlayer* sound_;
  FakeMidiDevice* midi_;
  FakeUrlOpener* url_;
  FakeBeeper* beeper_;
  FakeInstanceGuard* instance_;
  FakeHttpClient* http_;
  FakeCalendar* calendar_;
  FakeFileStore* files_;
  std::filesystem::path dataDir_;
  std::filesystem::path ownDataDir_;
  std::vector<TraceRow> trace_;
  bool tracing_ = false;
  OnePuckCheck onePuck_;
  std::function<std::string()> stallCheck_;
  bool stalled();
  // Follows every change of a control's place, size or visibility for the trace and the puck check, from
  // the first that asks for them on.
  void watchChanges();
};

// Five minutes of real time: far past what a thread, a process or an exchange on the loopback address beside
// the game takes on the busiest machine. A test still waiting for one then is hung, and fails.
int HungAfterMs();
// The bound as a failure says it: "300 s", "0.2 s".
std::string HungAfterText();

// While it lives, a test is hung after these milliseconds instead: the test of the hung check itself waits
// for ever on purpose, and would otherwise wait five minutes to see it fail.
class HungAfter {
 public:
  explicit HungAfter(int ms);
  ~HungAfter();
  HungAfter(const HungAfter&) = delete;
  HungAfter& operator=(const HungAfter&) = delete;

 private:
  int before_;
};

// Wait in real time until done holds, for what runs beside the game: the first for a thread (the disk's,
// say), the second running the event loop, for a socket or a process. False, the test failed with what it
// waited for, once hung.
bool WaitBeside(const std::function<bool()>& done, const std::string& what);
bool RunEventsUntil(const std::function<bool()>& done, const std::string& what);

}  // namespace harness
