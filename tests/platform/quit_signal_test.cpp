// The real program, started as a user would start it, ends cleanly (status 0, its lock file gone) when the
// system asks it to stop, its terminal's Ctrl+C reaches it or its terminal closes, also while it is still
// starting; started under nohup it keeps ignoring its terminal's close; started again by a session manager
// it plays; while it runs, its lock tells a second copy, until it is killed; once its lock is released it
// ends whatever the toolkit's teardown does; on a display that cannot be opened it says which in one line,
// and it plays wherever Qt opens a window on Wayland.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/qt/qt_ports.h"

#ifndef RDX_GAME_EXECUTABLE
#error "RDX_GAME_EXECUTABLE must name the game's executable"
#endif

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A real process runs in real time: these only bound the waits (a sanitizer build starts slowly).
constexpr auto StartLimit = std::chrono::seconds(60);
constexpr auto EndLimit = std::chrono::seconds(30);

// A home and XDG folders of its own, so that the program touches nothing real.
struct Sandbox {
  fs::path root;
  Sandbox() {
    std::string pattern = (fs::temp_directory_path() / "rondelix-quit-XXXXXX").string();
    root = ::mkdtemp(pattern.data());
    for (const char* sub : {"home", "data", "config", "cache", "runtime"}) fs::create_directory(root / sub);
    fs::permissions(root / "runtime", fs::perms::owner_all, fs::perm_options::replace);
  }
  ~Sandbox() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  fs::path lockFile() const { return root / "runtime" / "rondelix.lock"; }

  // The variables named in unset are left out before those of extra go in.
  std::vector<std::string> environment(const std::map<std::string, std::string>& extra,
                                       const std::vector<std::string>& unset = {}) const {
    std::map<std::string, std::string> vars;
    for (char** e = environ; *e; ++e) {
      std::string entry = *e;
      auto eq = entry.find('=');
      if (eq != std::string::npos) vars[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    vars.erase("DISPLAY");
    vars.erase("WAYLAND_DISPLAY");
    vars.erase("DBUS_SESSION_BUS_ADDRESS");
    vars["QT_QPA_PLATFORM"] = "offscreen";
    vars["SDL_AUDIODRIVER"] = "dummy";
    vars["HOME"] = (root / "home").string();
    vars["XDG_DATA_HOME"] = (root / "data").string();
    vars["XDG_CONFIG_HOME"] = (root / "config").string();
    vars["XDG_CACHE_HOME"] = (root / "cache").string();
    vars["XDG_RUNTIME_DIR"] = (root / "runtime").string();
    for (const std::string& name : unset) vars.erase(name);
    for (const auto& [name, value] : extra) vars[name] = value;
    std::vector<std::string> out;
    for (const auto& [name, value] : vars) out.push_back(name + "=" + value);
    return out;
  }
};

// The program started in that environment; its standard output and error where the actions put them.
pid_t spawnGame(std::vector<std::string> env, std::vector<std::string> arguments,
                const posix_spawn_file_actions_t* actions = nullptr) {
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string path = RDX_GAME_EXECUTABLE;
  std::vector<char*> argv{path.data()};
  for (auto& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (::posix_spawn(&pid, path.c_str(), actions, nullptr, argv.data(), envp.data()) != 0) return -1;
  return pid;
}

pid_t startGame(const Sandbox& sandbox, const std::map<std::string, std::string>& extra = {},
                std::vector<std::string> arguments = {}) {
  return spawnGame(sandbox.environment(extra), std::move(arguments));
}

// The exit status once the process has ended within the limit; empty while it still runs.
std::optional<int> waitForEnd(pid_t pid, Clock::duration limit) {
  const auto until = Clock::now() + limit;
  do {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) return status;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  } while (Clock::now() < until);
  return std::nullopt;
}

// Waits until ready() holds, while the program runs; false (the program killed) when it ended first or did
// not get there within the start limit.
bool waitWhileRunning(pid_t pid, const std::function<bool()>& ready) {
  const auto until = Clock::now() + StartLimit;
  int status = 0;
  while (!ready()) {
    if (::waitpid(pid, &status, WNOHANG) == pid) {
      ADD_FAILURE() << "the program ended before it was asked to, status " << status;
      return false;
    }
    if (Clock::now() >= until) {
      ::kill(pid, SIGKILL);
      waitForEnd(pid, EndLimit);
      ADD_FAILURE() << "the program did not start within the limit";
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// Whether the process holds its lock on the file, as /proc/locks tells ("1: FLOCK  ADVISORY  WRITE <pid>
// <major>:<minor>:<inode> 0 EOF"; a waiter's line carries "->" and is no holder).
bool holdsLockOn(pid_t pid, const fs::path& file) {
  struct stat st;
  if (::stat(file.c_str(), &st) != 0) return false;
  std::ifstream locks("/proc/locks");
  const std::string inode = ":" + std::to_string(st.st_ino);
  for (std::string line; std::getline(locks, line);) {
    std::istringstream words(line);
    std::string number, kind, advisory, mode, owner, where;
    words >> number >> kind >> advisory >> mode >> owner >> where;
    if (kind == "FLOCK" && owner == std::to_string(pid) && where.ends_with(inode)) return true;
  }
  return false;
}

// The launcher takes the single-instance lock as it loads. The file shows a moment before it is locked: a
// signal or a second copy's look in that moment would find no copy holding it.
bool waitForTheLock(pid_t pid, const Sandbox& sandbox) {
  return waitWhileRunning(pid, [&] { return holdsLockOn(pid, sandbox.lockFile()); });
}

void expectACleanEnd(pid_t pid, const Sandbox& sandbox, int signal) {
  std::optional<int> end = waitForEnd(pid, EndLimit);
  if (!end) {
    ::kill(pid, SIGKILL);
    waitForEnd(pid, EndLimit);
    FAIL() << "the program is still running after " << strsignal(signal);
  }
  ASSERT_TRUE(WIFEXITED(*end)) << "ended by signal " << (WIFSIGNALED(*end) ? WTERMSIG(*end) : 0);
  EXPECT_EQ(WEXITSTATUS(*end), 0);
  EXPECT_FALSE(fs::exists(sandbox.lockFile())) << "the lock outlived the program";
}

struct QuitSignal : ::testing::TestWithParam<int> {};

TEST_P(QuitSignal, EndsTheProgramCleanly) {
  Sandbox sandbox;
  pid_t pid = startGame(sandbox);
  ASSERT_GT(pid, 0) << "could not start " << RDX_GAME_EXECUTABLE;
  if (!waitForTheLock(pid, sandbox)) return;
  ASSERT_EQ(::kill(pid, GetParam()), 0);
  expectACleanEnd(pid, sandbox, GetParam());
}

// The program reads its logging rules as it builds its application, before its fonts, sound and window:
// with a pipe at the rules' name it waits there until the test has sent the signal and closed the pipe.
TEST_P(QuitSignal, EndsTheProgramCleanlyWhileItStarts) {
  Sandbox sandbox;
  const fs::path rules = sandbox.root / "logging-rules";
  ASSERT_EQ(::mkfifo(rules.c_str(), 0600), 0);
  pid_t pid = startGame(sandbox, {{"QT_LOGGING_CONF", rules.string()}});
  ASSERT_GT(pid, 0) << "could not start " << RDX_GAME_EXECUTABLE;
  // A writer opens the pipe without waiting only once its reader has it open.
  int writer = -1;
  if (!waitWhileRunning(pid, [&] { return (writer = ::open(rules.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) >= 0; }))
    return;
  ASSERT_EQ(::kill(pid, GetParam()), 0);
  ::close(writer);  // no rules: the start goes on
  expectACleanEnd(pid, sandbox, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignal, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string("SIG") + sigabbrev_np(info.param);
                         });

// A signal mask line of /proc/<pid>/status ("SigIgn:", "SigCgt:"): bit n-1 stands for signal n.
std::uint64_t signalMask(pid_t pid, const std::string& line) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string text; std::getline(status, text);)
    if (text.rfind(line, 0) == 0) return std::stoull(text.substr(line.size()), nullptr, 16);
  return 0;
}

bool holds(std::uint64_t mask, int signal) { return (mask >> (signal - 1)) & 1; }

// Started the way nohup starts it (SIGHUP ignored), the program leaves SIGHUP ignored once it runs, while
// it still catches the other stop requests.
TEST(QuitSignalUnderNohup, TheTerminalsCloseStaysIgnored) {
  Sandbox sandbox;
  struct sigaction ignore {}, previous {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ASSERT_EQ(::sigaction(SIGHUP, &ignore, &previous), 0);
  pid_t pid = startGame(sandbox);
  ::sigaction(SIGHUP, &previous, nullptr);
  ASSERT_GT(pid, 0) << "could not start " << RDX_GAME_EXECUTABLE;
  if (!waitForTheLock(pid, sandbox)) return;
  EXPECT_TRUE(holds(signalMask(pid, "SigIgn:"), SIGHUP));
  EXPECT_FALSE(holds(signalMask(pid, "SigCgt:"), SIGHUP));
  EXPECT_TRUE(holds(signalMask(pid, "SigCgt:"), SIGTERM));
  ASSERT_EQ(::kill(pid, SIGTERM), 0);
  expectACleanEnd(pid, sandbox, SIGTERM);
}

// The program as started, shown in a failure.
std::string Started(const std::map<std::string, std::string>& variables, const std::vector<std::string>& arguments) {
  std::string started;
  for (const auto& [name, value] : variables) started += name + "='" + value + "' ";
  started += "rondelix";
  for (const std::string& a : arguments) started += " '" + a + "'";
  return started;
}

// Started with Qt's own options, as a desktop's session manager starts the game again at login or as one
// starts any Qt program, it plays (it takes its lock) and ends as usual, the options left to Qt.
TEST(QtOptions, TheGameStartedWithQtsOwnOptionsPlays) {
  const std::vector<std::string> lines[] = {
      {"-session", "10d1e2f3a4b5c6_1734400000_123456", "-name", "rondelix"},
      {"-nograb", "--dograb", "-title", "Rondelix", "-icon", "rondelix.png", "-visual", "0x21"},
      {"-testability", "-qmljsdebugger=port:3768", "-qdevel"},
  };
  for (const std::vector<std::string>& arguments : lines) {
    SCOPED_TRACE(Started({}, arguments));
    Sandbox sandbox;
    pid_t pid = startGame(sandbox, {}, arguments);
    ASSERT_GT(pid, 0) << "could not start " << RDX_GAME_EXECUTABLE;
    if (!waitForTheLock(pid, sandbox)) continue;
    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    expectACleanEnd(pid, sandbox, SIGTERM);
  }
}

// A copy killed while it runs leaves its lock file behind; only while it lived did the lock stop another.
TEST(SecondCopy, ALiveCopyStopsTheStartAndAKilledOneDoesNot) {
  Sandbox sandbox;
  pid_t pid = startGame(sandbox);
  ASSERT_GT(pid, 0) << "could not start " << RDX_GAME_EXECUTABLE;
  if (!waitForTheLock(pid, sandbox)) return;
  EXPECT_TRUE(platform::qt::makeInstanceGuard(sandbox.lockFile())->anotherIsRunning()) << "the running copy";
  ASSERT_EQ(::kill(pid, SIGKILL), 0);
  ASSERT_TRUE(waitForEnd(pid, EndLimit));
  EXPECT_TRUE(fs::exists(sandbox.lockFile())) << "a killed copy leaves its lock file";
  EXPECT_FALSE(platform::qt::makeInstanceGuard(sandbox.lockFile())->anotherIsRunning());
}

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The program with the tests' teardown plugin loaded by Qt, told how to go wrong; its standard error in `err`.
pid_t startWithTheTeardownPlugin(const Sandbox& sandbox, const std::string& how, const fs::path& err) {
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const pid_t pid = spawnGame(sandbox.environment({{"QT_PLUGIN_PATH", RDX_TEST_QT_PLUGINS},
                                                   {"QT_QPA_GENERIC_PLUGINS", "rdxteardown:" + how}}),
                              {}, &actions);
  ::posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// The toolkit's teardown is all that is left once the game has released its lock: whatever it does, hang
// in the application's destruction as Qt's Wayland client can, or in the process's exit, the program ends
// within a few seconds with the status it would have had, and says why on standard error.
TEST(TheEnd, ComesWhateverTheToolkitsTeardownDoes) {
  for (const char* how : {"hang", "atexit"}) {
    SCOPED_TRACE(std::string("the teardown plugin's ") + how);
    Sandbox sandbox;
    const fs::path err = sandbox.root / "err";
    const pid_t pid = startWithTheTeardownPlugin(sandbox, how, err);
    ASSERT_GT(pid, 0) << "could not start " << RDX_GAME_EXECUTABLE;
    if (!waitForTheLock(pid, sandbox)) continue;
    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    expectACleanEnd(pid, sandbox, SIGTERM);
    EXPECT_NE(contents(err).find("rondelix: the toolkit's teardown did not end within 5 s"), std::string::npos)
        << contents(err);
  }
}

#ifdef RDX_LEAK_CHECKED
// ... and where the teardown ends, the sanitizer's leak check still runs after it, and finds what it left.
TEST(TheEnd, TheLeakCheckStillFollowsATeardownThatEnds) {
  Sandbox sandbox;
  const fs::path err = sandbox.root / "err";
  const pid_t pid = startWithTheTeardownPlugin(sandbox, "leak", err);
  ASSERT_GT(pid, 0) << "could not start " << RDX_GAME_EXECUTABLE;
  if (!waitForTheLock(pid, sandbox)) return;
  ASSERT_EQ(::kill(pid, SIGTERM), 0);
  const std::optional<int> end = waitForEnd(pid, EndLimit);
  ASSERT_TRUE(end) << "the program is still running";
  EXPECT_FALSE(WIFEXITED(*end) && WEXITSTATUS(*end) == 0) << "a leak passed";
  EXPECT_NE(contents(err).find("LeakSanitizer: detected memory leaks"), std::string::npos) << contents(err);
}
#endif

// What points Qt to a display is each case's own: no platform, display, session type nor desktop of the
// test's environment.
const std::vector<std::string> DisplayVariables{"QT_QPA_PLATFORM",     "DISPLAY",          "WAYLAND_DISPLAY",
                                                "WAYLAND_SOCKET",      "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP",
                                                "XDG_SESSION_DESKTOP"};

struct Ended {
  int status;  // as waitpid gives it
  std::string out, err;
};

// The program run until it ends by itself, what it writes kept in files of the sandbox; empty, the program
// killed, when it still runs past the start limit.
std::optional<Ended> runToItsEnd(const Sandbox& sandbox, const std::map<std::string, std::string>& variables,
                                 std::vector<std::string> arguments) {
  const fs::path out = sandbox.root / "out", err = sandbox.root / "err";
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const pid_t pid = spawnGame(sandbox.environment(variables, DisplayVariables), std::move(arguments), &actions);
  ::posix_spawn_file_actions_destroy(&actions);
  if (pid <= 0) {
    ADD_FAILURE() << "could not start " << RDX_GAME_EXECUTABLE;
    return std::nullopt;
  }
  const std::optional<int> status = waitForEnd(pid, StartLimit);
  if (!status) {
    ::kill(pid, SIGKILL);
    waitForEnd(pid, EndLimit);
    ADD_FAILURE() << "the program is still running";
    return std::nullopt;
  }
  return Ended{*status, contents(out), contents(err)};
}

// A folder to put first on LD_LIBRARY_PATH, whose empty library stands in for one Qt's X11 plugin needs: the
// plugin is there and cannot be loaded, while the program itself is not linked with that library.
fs::path UnloadableXcbPlugin(const Sandbox& sandbox) {
  const fs::path folder = sandbox.root / "broken-libraries";
  fs::create_directories(folder);
  std::ofstream(folder / "libxcb-icccm.so.4").flush();
  return folder;
}

// Where no window opens, Qt aborts (a core, and six lines on its plugins ending in a plea to reinstall).
// The program says in one line which display it could not open, or which of Qt's platforms it could not
// start, and ends with status 1: it names a display only where Qt could not connect to it, not for a plugin
// that cannot be loaded nor for a platform whose name Qt does not know.
TEST(Display, OneThatCannotBeOpenedEndsTheGameWithOneLineNamingIt) {
  Sandbox sandbox;
  const std::string runtime = (sandbox.root / "runtime").string();
  const std::string broken = UnloadableXcbPlugin(sandbox).string();
  struct Case {
    std::map<std::string, std::string> variables;
    std::vector<std::string> arguments;
    std::vector<std::string> named;     // what the line names
    std::vector<std::string> notNamed = {};  // and what it does not
  };
  const Case cases[] = {
      {{}, {}, {"DISPLAY", "WAYLAND_DISPLAY"}},  // no display at all
      {{}, {"-session", "10d1e2f3a4b5c6_1734400000_123456"}, {"DISPLAY", "WAYLAND_DISPLAY"}},
      {{{"DISPLAY", ":60000"}}, {}, {"X11 display ':60000'"}},
      {{{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":60000"}}, {}, {"X11 display ':60000'"}},
      {{}, {"-display", ""}, {"X11 display ''"}},
      {{{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "nosuch"}}, {}, {"Wayland display '" + runtime + "/nosuch'"}},
      {{{"WAYLAND_DISPLAY", "nosuch"}}, {}, {"Wayland display '" + runtime + "/nosuch'", "DISPLAY is not set"}},
      {{{"QT_QPA_PLATFORM", "wayland"}}, {}, {"Wayland display '" + runtime + "/wayland-0'"}},
      {{{"DISPLAY", ":60000"}, {"LD_LIBRARY_PATH", broken}},
       {},
       {"Qt's platform 'xcb', whose plugin could not be loaded: Cannot load library ", "libxcb-icccm.so.4"},
       {"':60000'"}},
      {{{"LD_LIBRARY_PATH", broken}}, {}, {"Qt's platform 'xcb', whose plugin could not be loaded"}, {"DISPLAY"}},
      {{{"QT_QPA_PLATFORM", "nosuch"}}, {}, {"Qt's platform 'nosuch', which is not installed"}, {"DISPLAY"}},
      {{{"QT_QPA_PLATFORM", "nosuch"}, {"DISPLAY", ":60000"}},
       {},
       {"Qt's platform 'nosuch', which is not installed"},
       {"':60000'"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Started(c.variables, c.arguments));
    const std::optional<Ended> ended = runToItsEnd(sandbox, c.variables, c.arguments);
    if (!ended) continue;
    if (!WIFEXITED(ended->status)) {
      ADD_FAILURE() << "ended by signal " << WTERMSIG(ended->status) << ", saying:\n" << ended->err;
      continue;
    }
    EXPECT_EQ(WEXITSTATUS(ended->status), 1);
    EXPECT_EQ(ended->out, "");
    EXPECT_TRUE(ended->err.starts_with("rondelix: ") && ended->err.find('\n') == ended->err.size() - 1)
        << "not one line:\n" << ended->err;
    for (const std::string& name : c.named) EXPECT_NE(ended->err.find(name), std::string::npos) << ended->err;
    for (const std::string& name : c.notNamed) EXPECT_EQ(ended->err.find(name), std::string::npos) << ended->err;
  }
}

// Where the player asked Qt to tell more of its start, or to end at a warning, what Qt says is said, not
// held back: the one line follows it where no window opens, and Qt ends where it was asked to.
TEST(Display, WhatQtWasAskedToSayIsSaid) {
  Sandbox sandbox;
  const std::string broken = UnloadableXcbPlugin(sandbox).string();
  struct Case {
    std::map<std::string, std::string> variables;
    std::vector<std::string> said;  // Qt's words
    int signal;                     // the end Qt was asked for; 0 where the program ends with its line
    std::string line;               // its last line then
  };
  const std::string x11 = "rondelix: cannot open the window on the X11 display ':60000'\n";
  const Case cases[] = {
      {{{"DISPLAY", ":60000"}, {"QT_DEBUG_PLUGINS", "1"}}, {"could not connect to display :60000"}, 0, x11},
      {{{"DISPLAY", ":60000"}, {"QT_LOGGING_RULES", "qt.core.library.debug=true"}},
       {"libqxcb.so\" loaded library", "could not connect to display :60000"},
       0,
       x11},
      {{{"DISPLAY", ":60000"}, {"LD_LIBRARY_PATH", broken}, {"QT_LOGGING_RULES", "qt.core.library.debug=true"}},
       {"libqxcb.so\" cannot load: Cannot load library"},
       0,
       "rondelix: cannot open the window on Qt's platform 'xcb', whose plugin could not be loaded: "},
      {{{"DISPLAY", ":60000"}, {"QT_FATAL_WARNINGS", "1"}}, {"could not connect to display :60000"}, SIGABRT, ""},
      {{{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "nosuch"}, {"QT_FATAL_CRITICALS", "1"}},
       {"Failed to create wl_display"},
       SIGABRT,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Started(c.variables, {}));
    const std::optional<Ended> ended = runToItsEnd(sandbox, c.variables, {});
    if (!ended) continue;
    for (const std::string& words : c.said) EXPECT_NE(ended->err.find(words), std::string::npos) << ended->err;
    if (c.signal) {
      EXPECT_TRUE(WIFSIGNALED(ended->status) && WTERMSIG(ended->status) == c.signal) << "status " << ended->status;
      continue;
    }
    ASSERT_TRUE(WIFEXITED(ended->status)) << "ended by signal " << WTERMSIG(ended->status) << ":\n" << ended->err;
    EXPECT_EQ(WEXITSTATUS(ended->status), 1);
    const std::size_t last = ended->err.rfind('\n', ended->err.size() - 2);
    const std::string lastLine = ended->err.substr(last == std::string::npos ? 0 : last + 1);
    EXPECT_TRUE(lastLine.starts_with(c.line)) << ended->err;
  }
}

// A headless Weston of the test's own, listening on wayland-0 in its folder, ended with the test. deps.sh
// brings it, and Qt's Wayland plugin.
class Compositor {
 public:
  explicit Compositor(fs::path folder) : folder_(std::move(folder)) {
    fs::create_directories(folder_);
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::replace);
    const char* path = std::getenv("PATH");
    std::vector<std::string> env{"XDG_RUNTIME_DIR=" + folder_.string(), "HOME=" + folder_.string(),
                                 std::string("PATH=") + (path ? path : "/usr/bin:/bin")};
    std::vector<std::string> arguments{"weston", "--backend=headless-backend.so", "--shell=kiosk-shell.so",
                                       "--no-config", "--socket=wayland-0"};
    std::vector<char*> envp, argv;
    for (auto& e : env) envp.push_back(e.data());
    for (auto& a : arguments) argv.push_back(a.data());
    envp.push_back(nullptr);
    argv.push_back(nullptr);
    const fs::path log = folder_ / "weston.log";
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    if (::posix_spawnp(&pid_, "weston", &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    ::posix_spawn_file_actions_destroy(&actions);
  }
  ~Compositor() {
    if (pid_ <= 0 || ended_) return;
    ::kill(pid_, SIGTERM);
    if (waitForEnd(pid_, EndLimit)) return;
    ::kill(pid_, SIGKILL);
    waitForEnd(pid_, EndLimit);
  }
  Compositor(const Compositor&) = delete;
  Compositor& operator=(const Compositor&) = delete;

  fs::path socket() const { return folder_ / "wayland-0"; }

  // A new client's end of a connection to it; -1 when it does not take one.
  int connect(bool closeOnExec) const {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | (closeOnExec ? SOCK_CLOEXEC : 0), 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socket().c_str(), sizeof address.sun_path - 1);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
  }

  // Waits, within the start limit, until it takes connections; false, the test failed with its log, when it
  // does not.
  bool listens() {
    if (pid_ <= 0) {
      ADD_FAILURE() << "weston could not be started: ./deps.sh installs it";
      return false;
    }
    const auto until = Clock::now() + StartLimit;
    for (;;) {
      if (const int fd = connect(true); fd >= 0) {
        ::close(fd);
        return true;
      }
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        ended_ = true;
        ADD_FAILURE() << "weston ended with status " << status << ":\n" << contents(folder_ / "weston.log");
        return false;
      }
      if (Clock::now() >= until) {
        ADD_FAILURE() << "weston takes no connection:\n" << contents(folder_ / "weston.log");
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

 private:
  fs::path folder_;
  pid_t pid_ = -1;
  bool ended_ = false;
};

// Where Qt can open a window on Wayland, the game plays there, whether or not WAYLAND_DISPLAY names the
// display: libwayland's default wayland-0, Qt choosing Wayland by the session's type, or a connection handed
// over in WAYLAND_SOCKET (the game's runtime folder then holding no compositor at all).
TEST(Display, TheGamePlaysWhereverQtOpensAWaylandWindow) {
  struct Case {
    const char* way;
    std::map<std::string, std::string> variables;
    bool handsASocket;
  };
  const Case cases[] = {
      {"wayland-0 in XDG_RUNTIME_DIR", {{"QT_QPA_PLATFORM", "wayland"}}, false},
      {"the session's type", {{"XDG_SESSION_TYPE", "wayland"}}, false},
      {"WAYLAND_SOCKET", {{"QT_QPA_PLATFORM", "wayland"}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    Sandbox sandbox;
    Compositor compositor(sandbox.root / (c.handsASocket ? "compositor" : "runtime"));
    if (!compositor.listens()) continue;
    // Qt's window decorations would start Mesa's EGL, whose driver keeps memory to the end of the process
    // and is unloaded before the leak check, where no suppression can name it. The game paints without EGL.
    std::map<std::string, std::string> variables = c.variables;
    variables["QT_WAYLAND_DISABLE_WINDOWDECORATION"] = "1";
    const int handed = c.handsASocket ? compositor.connect(false) : -1;
    if (c.handsASocket) {
      ASSERT_GE(handed, 0);
      variables["WAYLAND_SOCKET"] = std::to_string(handed);
    }
    const pid_t pid = spawnGame(sandbox.environment(variables, DisplayVariables), {});
    if (handed >= 0) ::close(handed);
    ASSERT_GT(pid, 0) << "could not start " << RDX_GAME_EXECUTABLE;
    if (!waitForTheLock(pid, sandbox)) continue;
    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    expectACleanEnd(pid, sandbox, SIGTERM);
  }
}

}  // namespace
