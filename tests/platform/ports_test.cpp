/*
 * Exercises the game's platform ports on this system: the web-page opener, the single-instance
 * lock, the data folder and the order in which the installed drivers go as the program ends. Each
 * test builds a port through its factory, feeds it a prepared case (a planted lock name, a stubbed
 * environment, a recorded launcher) and checks both the answer and what it says on standard error.
 * Instance guards share state only through the lock file at one path, so a second guard made while
 * the first lives is how a running copy is seen. The last test runs the game loop with recording
 * drivers to read their destruction order.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "forms/runtime.h"
#include "platform/qt/qt_platform.h"
#include "platform/posix/data_folder.h"
#include "platform/posix/instance_lock.h"
#include "platform/qt/qt_ports.h"
#include "support/plain_user.h"

namespace {

namespace fs = std::filesystem;

TEST(Ports, UrlOpenerOpensOnlyWebPages) {
  platform::qt::ensureGuiApplication();
  std::vector<std::string> launched;
  // The launcher always succeeds, so any false from open comes from the opener's own refusal,
  // never from the launch.
  auto opener = platform::qt::makeUrlOpener([&launched](const std::string& url) {
    launched.push_back(url);
    return true;
  });
  struct Case {
    const char* url;
    bool opens;
  };
  const Case cases[] = {
      {"http://rondelix.example/aide", true},
      {"HTTPS://rondelix.example/mise-a-jour?v=5.30", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://rondelix.example/", false},
      {"mailto:jeu@rondelix.example", false},
      {"http://", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(opener->open(c.url), c.opens) << c.url;
  EXPECT_EQ(launched.size(), 2u);
}

TEST(Ports, InstanceGuardSeesASecondCopyButNotACrashedOne) {
  platform::qt::ensureGuiApplication();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string lock = folder.filePath("rondelix.lock").toStdString();

  auto first = platform::qt::makeInstanceGuard(lock);
  EXPECT_FALSE(first->anotherIsRunning());
  // A guard holding the lock itself must not count its own hold as another copy, however often it
  // asks.
  EXPECT_FALSE(first->anotherIsRunning()) << "asking again does not find itself";
  auto second = platform::qt::makeInstanceGuard(lock);
  EXPECT_TRUE(second->anotherIsRunning());
  // Destroying the first guard releases its lock, so the second guard's next ask finds no holder.
  first.reset();
  EXPECT_FALSE(second->anotherIsRunning()) << "the first copy has quit";
  second.reset();

  // What a copy that crashed leaves behind: a lock naming a process that is gone.
  QFile stale(QString::fromStdString(lock));
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  // A process number no process has plus this machine's host name: the file's text alone must not
  // make a copy count as running.
  stale.write("999999999\nrondelix\n" + QSysInfo::machineHostName().toUtf8() + "\n");
  stale.close();
  EXPECT_FALSE(platform::qt::makeInstanceGuard(lock)->anotherIsRunning());
}

// Whatever a crash or another hand leaves at the lock's name holds no running copy: the game starts and
// takes the lock (a second guard then finds it held). Links are never followed.
TEST(Ports, OnlyALiveCopyHoldingTheLockStopsTheStart) {
  platform::qt::ensureGuiApplication();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const fs::path lock = folder.filePath("rondelix.lock").toStdString();
  const fs::path outside = folder.filePath("outside.txt").toStdString();
  // Opening the stream truncates, so writing "" leaves an empty file at that name.
  auto write = [](const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; };
  struct Case {
    const char* what;
    std::function<void()> plant;
    bool taken;  // false: nothing can be locked there, and the game runs all the same
  };
  const Case cases[] = {
      {"nothing", [] {}, true},
      {"an empty file, as a crash between making and writing it leaves", [&] { write(lock, ""); }, true},
      {"random bytes", [&] { write(lock, std::string("\x93\0\xff\n\x01garbage\n", 14)); }, true},
      {"a lock naming a process that is gone", [&] { write(lock, "999999999\nrondelix\nsomewhere\n"); }, true},
      {"a lock naming this very process", [&] { write(lock, std::to_string(::getpid()) + "\nrondelix\n"); }, true},
      {"an empty folder", [&] { fs::create_directory(lock); }, true},
      {"a link to a file", [&] { fs::create_symlink(outside, lock); }, true},
      {"a dangling link", [&] { fs::create_symlink(folder.filePath("nowhere").toStdString(), lock); }, true},
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }, true},
      {"a folder holding a file", [&] { fs::create_directories(lock / "inside"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from nothing at the lock's name, and outside.txt is rewritten so the link
    // cases can show it is left untouched.
    fs::remove_all(lock);
    write(outside, "not the game's");
    c.plant();
    auto first = platform::qt::makeInstanceGuard(lock);
    // Standard error is captured across both guards, so the warning must appear exactly in the
    // case where nothing can be locked.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(first->anotherIsRunning()) << "the game starts";
    auto second = platform::qt::makeInstanceGuard(lock);
    EXPECT_EQ(second->anotherIsRunning(), c.taken) << "the first copy holds the lock";
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find("will not be detected") != std::string::npos, !c.taken) << said;
    // symlink_status sees a link as a link: where the lock was taken, a regular file of the game's
    // own now stands at the name instead of the planted link, pipe or folder.
    EXPECT_EQ(fs::is_regular_file(fs::symlink_status(lock)), c.taken);
    std::ifstream in(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not the game's");
    first.reset();
    if (c.taken) {
      // The lock file is removed with the guard that held it, and the remaining guard then sees no
      // running copy.
      EXPECT_FALSE(fs::exists(fs::symlink_status(lock))) << "the lock goes with the copy that held it";
      EXPECT_FALSE(second->anotherIsRunning());
    }
  }
}

// A lock file of the player's own that a crash left with no rights on it at all is the player's to take
// over, whatever its mode: the game takes it and a second copy is seen.
TEST(Ports, ALockFileOfTheUsersOwnIsTakenOverWhateverItsMode) {
  harness::SharedFolder folder;
  const std::string said = harness::AsPlainUser([&folder]() -> std::string {
    const fs::path lock = folder.path() + "/rondelix.lock";
    // O_EXCL makes a new file owned by the plain user, and chmod to 0 leaves it with no rights for
    // anyone.
    const int fd = ::open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0);
    // Each failure returns its own sentence, so the expectation below shows which step went wrong;
    // an empty string means all held.
    if (fd < 0 || ::close(fd) != 0 || ::chmod(lock.c_str(), 0) != 0) return "no lock file of mode 000 made";
    auto first = platform::posix::makeInstanceLock({lock});
    if (first->anotherIsRunning()) return "the first copy does not start";
    auto second = platform::posix::makeInstanceLock({lock});
    // The first instance lock took over the mode-000 file, so the second must see it held.
    if (!second->anotherIsRunning()) return "the lock of mode 000 was not taken over: a second copy is not seen";
    return {};
  });
  EXPECT_EQ(said, "");
}

TEST(Ports, InstanceGuardWithNowhereToLockLetsTheGameRunAndSaysSoOnce) {
  platform::qt::ensureGuiApplication();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // A file where the lock's folder should be: no lock file can be made there, whoever runs the test.
  QFile notAFolder(folder.filePath("runtime"));
  ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
  notAFolder.close();
  // The lock's parent is a regular file, so creating the lock fails whatever the user's rights.
  auto guard = platform::qt::makeInstanceGuard(folder.filePath("runtime/rondelix.lock").toStdString());
  testing::internal::CaptureStderr();
  EXPECT_FALSE(guard->anotherIsRunning());
  EXPECT_FALSE(guard->anotherIsRunning());
  const std::string said = testing::internal::GetCapturedStderr();
  // Two asks, both answering that no copy runs, yet a single line: the guard says it cannot lock
  // only once.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("a second copy of the game will not be detected"), std::string::npos) << said;
}

// The data folder is named from the environment's bytes as the XDG rules say, whatever their encoding;
// without a home there is none, and that is said once.
TEST(Ports, DataFolderFromTheEnvironment) {
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  const std::string root = QFile::encodeName(scratch.path()).toStdString();
  // The paths carry bytes that are not valid UTF-8, and native() is compared byte for byte, so any
  // re-encoding of the environment would fail.
  const std::string latin1Home = root + "/h\xe9me", otherData = root + "/donn\xe9\xff";
  const std::string homeData = latin1Home + "/.local/share/rondelix";
  struct Case {
    const char* what;
    std::map<std::string, std::string> environment;
    std::string expected;  // empty: no data folder
  };
  // A relative or empty XDG_DATA_HOME is ignored in favour of HOME/.local/share, while a relative
  // or empty HOME with no usable data home gives no folder at all.
  const Case cases[] = {
      {"a home in Latin-1", {{"HOME", latin1Home}}, homeData},
      {"an absolute data home", {{"HOME", latin1Home}, {"XDG_DATA_HOME", otherData}}, otherData + "/rondelix"},
      {"a relative data home", {{"HOME", latin1Home}, {"XDG_DATA_HOME", "donnees"}}, homeData},
      {"an empty data home", {{"HOME", latin1Home}, {"XDG_DATA_HOME", ""}}, homeData},
      {"a data home and no home", {{"XDG_DATA_HOME", otherData}}, otherData + "/rondelix"},
      {"no home", {}, ""},
      {"an empty home", {{"HOME", ""}}, ""},
      {"a relative home", {{"HOME", "maison"}, {"XDG_DATA_HOME", "donnees"}}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The environment is read only through this lookup, which gives nullptr for names the case
    // leaves unset, so the test's own environment never leaks in.
    auto data = platform::posix::makeDataFolder([&c](const char* name) -> const char* {
      auto found = c.environment.find(name);
      return found == c.environment.end() ? nullptr : found->second.c_str();
    });
    testing::internal::CaptureStderr();
    // path() is asked twice to show that the answer is stable and that the warning, when there is
    // no folder, is not repeated.
    const fs::path first = data->path(), again = data->path();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(first.native(), c.expected);
    EXPECT_EQ(again.native(), c.expected);
    if (c.expected.empty()) {
      EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
      EXPECT_NE(said.find("will not be kept"), std::string::npos) << said;
    } else {
      EXPECT_EQ(said, "");
      // A folder that was named but did not exist is created by path().
      EXPECT_TRUE(fs::is_directory(c.expected)) << "created when missing";
    }
  }
  // The relative values of the last case must not be used against the current working folder.
  EXPECT_FALSE(fs::exists("maison")) << "nothing is made relative to the working folder";
  EXPECT_FALSE(fs::exists("donnees"));
}

TEST(Ports, InstallPutsRealDriversInTheRuntime) {
  forms::Runtime rt;
  platform::qt::installRealPorts();
  bool answered = false;
  platform::ports().http->get("file:///etc/passwd", [&answered](const platform::HttpClient::Reply&) { answered = true; });
  // The real client answers only through the event loop, which has not run, so the callback cannot
  // have been called yet.
  EXPECT_FALSE(answered) << "the real client answers through the event loop";
  const platform::DataFolder& installed = *platform::ports().data;
  const auto xdg = platform::posix::makeDataFolder();
  // Comparing dynamic types shows the installed data folder is the XDG one rather than a test
  // double.
  EXPECT_EQ(typeid(installed), typeid(*xdg)) << "the data folder named by XDG_DATA_HOME or HOME";
}

}  // namespace

namespace {

// A driver that tells when it goes.
struct Goes {
  // The name is pushed into the shared list on destruction, so the list records the order in which
  // drivers go.
  Goes(std::vector<std::string>& gone, std::string name) : gone_(gone), name_(std::move(name)) {}
  ~Goes() { gone_.push_back(name_); }
  std::vector<std::string>& gone_;
  std::string name_;
};
// Only its going matters here; it never reports another copy.
struct RecordedLock final : platform::InstanceGuard, Goes {
  using Goes::Goes;
  bool anotherIsRunning() override { return false; }
};
// Every operation fails or is empty, as the program ends at once and writes nothing.
struct RecordedStore final : platform::FileStore, Goes {
  using Goes::Goes;
  bool exists(const fs::path&) override { return false; }
  bool createEmpty(const fs::path&) override { return false; }
  std::optional<platform::Bytes> read(const fs::path&, std::size_t) override { return std::nullopt; }
  bool unreadable(const fs::path&) override { return false; }
  bool replace(const fs::path&, const platform::Bytes&) override { return false; }
  bool makeFolder(const fs::path&) override { return false; }
  std::unique_ptr<platform::GrowingFile> startFile(const fs::path&, const std::string&) override { return nullptr; }
};

// The file store's going waits for the writes still under way; the single-instance lock goes only after
// it, as the program ends, so that no second copy starts while this one writes.
TEST(Ports, TheLockGoesAfterTheFileStoreAsTheProgramEnds) {
  forms::Runtime rt;
  std::vector<std::string> gone;
  // argv needs writable chars that outlive the call, hence a static array rather than a string
  // literal.
  static char name[] = "rondelix";
  char* argv[] = {name, nullptr};
  // The start callback swaps in the recording drivers and ends the program at once, so only their
  // teardown order is observed.
  platform::qt::runGame(1, argv, [&gone] {
    platform::ports().instance = std::make_unique<RecordedLock>(gone, "lock");
    platform::ports().files = std::make_unique<RecordedStore>(gone, "store");
    forms::runtime().endProgram();
  });
  // The store goes first and the lock after it.
  EXPECT_EQ(gone, (std::vector<std::string>{"store", "lock"}));
}

}  // namespace
