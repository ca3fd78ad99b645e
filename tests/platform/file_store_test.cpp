// The file store on POSIX calls, on its own: the size limit is exact, nothing at a file's name is followed,
// neither when a file is made nor when it is replaced, a write cleans up after a killed one but never
// under one still going, and a file the user cannot read is told from one that is missing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/posix/file_store.h"
#include "support/plain_user.h"

namespace {

namespace fs = std::filesystem;

struct FileStore : ::testing::Test {
  fs::path folder;
  std::unique_ptr<platform::FileStore> store = platform::posix::makeFileStore();
  void SetUp() override {
    folder = fs::temp_directory_path() / ("rondelix-files-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "inside");
  }
  void TearDown() override { fs::remove_all(folder); }
  static void write(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }
  static std::string content(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(FileStore, ReadsRegularFilesUpToTheLimitExactly) {
  const fs::path file = folder / "inside" / "f.bin";
  struct Case {
    std::size_t size;
    bool read;
  };
  for (const Case c : {Case{0, true}, Case{17, true}, Case{18, true}, Case{19, false}}) {
    write(file, std::string(c.size, 'r'));
    auto bytes = store->read(file, 18);
    ASSERT_EQ(bytes.has_value(), c.read) << c.size;
    if (c.read) {
      EXPECT_EQ(bytes->size(), c.size);
    }
  }
  EXPECT_FALSE(store->read(folder / "inside" / "missing.bin", 18));
}

TEST_F(FileStore, ALinkAtTheNameIsNeitherFollowedNorWrittenThrough) {
  const fs::path target = folder / "target.bin", name = folder / "inside" / "f.bin";
  write(target, "outside");
  fs::create_symlink(target, name);
  EXPECT_TRUE(store->exists(name));
  EXPECT_FALSE(store->read(name, 100));
  EXPECT_FALSE(store->createEmpty(name));
  ASSERT_TRUE(store->replace(name, {'n', 'e', 'w'}));
  EXPECT_FALSE(fs::is_symlink(name));
  EXPECT_EQ(content(name), "new");
  EXPECT_EQ(content(target), "outside");

  // A dangling link: making the file would make it where the link points.
  const fs::path dangling = folder / "inside" / "g.bin", nowhere = folder / "nowhere.bin";
  fs::create_symlink(nowhere, dangling);
  EXPECT_TRUE(store->exists(dangling));
  EXPECT_FALSE(store->createEmpty(dangling));
  EXPECT_FALSE(fs::exists(nowhere));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder / "inside"), {}), 2) << "no temporary file left behind";
}

// A write killed between making its temporary file and renaming it leaves that file behind; the next write
// of the same file takes such regular files away: only the game's own shape of name, ".f.bin.rondelix-temp-"
// and six letters or digits, never a file the player may have named (a copy "f.bin.backup", say).
TEST_F(FileStore, AWriteTakesAwayOnlyTheTemporaryFilesAKilledWriteLeft) {
  const fs::path inside = folder / "inside";
  write(folder / "target.bin", "outside");
  struct Entry {
    const char* name;
    bool stays;
  };
  const Entry entries[] = {
      {".f.bin.rondelix-temp-a1B2c3", false},     {".f.bin.rondelix-temp-ZZZZZZ", false},
      {"f.bin.backup", true},                     {"f.bin.a1B2c3", true},
      {"f.bin.rondelix-temp-a1B2c3", true},       {".f.bin.rondelix-temp-a1B2c", true},
      {".f.bin.rondelix-temp-a1B2c3d", true},     {".f.bin.rondelix-temp-a1-2c3", true},
      {".f.bin.rondelix-temp-a1B2c3.keep", true}, {".g.bin.rondelix-temp-a1B2c3", true},
      {".xf.bin.rondelix-temp-a1B2c3", true},     {".f.bin.rondelix-tmp-a1B2c3", true},
  };
  for (const Entry& e : entries) write(inside / e.name, "left");
  fs::create_symlink(folder / "target.bin", inside / ".f.bin.rondelix-temp-Link00");
  fs::create_directory(inside / ".f.bin.rondelix-temp-Fold00");
  ASSERT_EQ(::mkfifo((inside / ".f.bin.rondelix-temp-Fifo00").c_str(), 0600), 0);
  // A write still under way, as another copy of the game holds it.
  const fs::path held = inside / ".f.bin.rondelix-temp-Held00";
  write(held, "en cours");
  const int holder = ::open(held.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
  ASSERT_TRUE(store->replace(inside / "f.bin", {'n', 'e', 'w'}));
  EXPECT_EQ(content(inside / "f.bin"), "new");
  for (const Entry& e : entries) EXPECT_EQ(fs::exists(inside / e.name), e.stays) << e.name;
  EXPECT_TRUE(fs::is_symlink(inside / ".f.bin.rondelix-temp-Link00")) << "a link is not the game's";
  EXPECT_EQ(content(folder / "target.bin"), "outside");
  EXPECT_TRUE(fs::is_directory(inside / ".f.bin.rondelix-temp-Fold00"));
  EXPECT_TRUE(fs::is_fifo(inside / ".f.bin.rondelix-temp-Fifo00"));
  EXPECT_EQ(content(held), "en cours") << "a file that a write holds is that write's";
  // Once its write is gone without renaming it, it is a leftover like the others.
  ::close(holder);
  ASSERT_TRUE(store->replace(inside / "f.bin", {'n', 'e', 'w'}));
  EXPECT_FALSE(fs::exists(held));
}

}  // namespace

namespace {

std::string keptName(platform::GrowingFile& file) { return file.waitKept(); }

const std::uint8_t* text(const char* s) { return reinterpret_cast<const std::uint8_t*>(s); }

std::vector<std::string> names(const fs::path& folder) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(folder)) found.push_back(entry.path().filename());
  std::sort(found.begin(), found.end());
  return found;
}

// A growing file takes, once kept, the first name at which nothing stands: never through a link, never in
// place of anything, never executable; until then, or when dropped, it is only a temporary file of its
// own. One written anew takes the place of a file or a link, never of a folder. A folder is made where
// nothing stands and taken as it is where a folder stands, never through a link.
TEST_F(FileStore, AGrowingFileTakesOnlyAFreeName) {
  const fs::path inside = folder / "inside";
  write(folder / "target.bin", "outside");
  fs::create_symlink(folder / "target.bin", inside / "link.bin");
  write(inside / "there.bin", "kept");
  write(inside / ".new.bin.rondelix-temp-a1B2c3", "left by a killed write");

  auto grown = store->startFile(inside, "new.bin");
  ASSERT_TRUE(grown);
  ASSERT_TRUE(grown->append(reinterpret_cast<const std::uint8_t*>("ne"), 2));
  ASSERT_TRUE(grown->append(reinterpret_cast<const std::uint8_t*>("w"), 1));
  std::vector<std::string> now = names(inside);
  ASSERT_EQ(now.size(), 3u) << "the left-over went, the growing file came";
  const fs::path growing = inside / now[0];
  EXPECT_EQ(now[0].substr(0, 23), ".new.bin.rondelix-temp-");
  EXPECT_EQ(content(growing), "new");
  EXPECT_EQ(fs::status(growing).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
  grown->keep({"link.bin", "there.bin", "new.bin"});
  EXPECT_EQ(keptName(*grown), "new.bin");
  EXPECT_EQ(names(inside), (std::vector<std::string>{"link.bin", "new.bin", "there.bin"}));
  EXPECT_EQ(content(inside / "new.bin"), "new");
  EXPECT_EQ(content(inside / "there.bin"), "kept");
  EXPECT_EQ(content(folder / "target.bin"), "outside");
  EXPECT_TRUE(fs::is_symlink(inside / "link.bin"));
  EXPECT_EQ(fs::status(inside / "new.bin").permissions(), fs::perms::owner_read | fs::perms::owner_write);

  // No free name: nothing is kept and nothing stays; dropped unkept, likewise.
  auto crowded = store->startFile(inside, "there.bin");
  ASSERT_TRUE(crowded);
  crowded->keep({"there.bin", "link.bin"});
  EXPECT_EQ(keptName(*crowded), "");
  auto dropped = store->startFile(inside, "gone.bin");
  ASSERT_TRUE(dropped && dropped->append(reinterpret_cast<const std::uint8_t*>("x"), 1));
  dropped.reset();
  grown.reset();
  EXPECT_EQ(names(inside), (std::vector<std::string>{"link.bin", "new.bin", "there.bin"}));

  // A file written anew takes the place of what stands at its name, a link not followed, but not a
  // folder's.
  auto anew = [this, &inside](const std::string& name) {
    auto file = store->startFile(inside, name);
    EXPECT_TRUE(file && file->append(reinterpret_cast<const std::uint8_t*>("anew"), 4));
    file->keepInPlaceOf(name);
    return keptName(*file);
  };
  EXPECT_EQ(anew("there.bin"), "there.bin");
  EXPECT_EQ(content(inside / "there.bin"), "anew");
  EXPECT_EQ(anew("link.bin"), "link.bin");
  EXPECT_FALSE(fs::is_symlink(inside / "link.bin"));
  EXPECT_EQ(content(folder / "target.bin"), "outside");
  fs::create_directory(inside / "folder.bin");
  EXPECT_EQ(anew("folder.bin"), "");
  EXPECT_TRUE(fs::is_directory(inside / "folder.bin"));
  EXPECT_EQ(names(inside), (std::vector<std::string>{"folder.bin", "link.bin", "new.bin", "there.bin"}));

  fs::create_directory(folder / "elsewhere");
  fs::create_directory_symlink(folder / "elsewhere", inside / "linked");
  EXPECT_FALSE(store->startFile(inside / "linked", "f.bin")) << "a link is no folder here";
  EXPECT_FALSE(store->startFile(inside / "there.bin", "f.bin"));
  EXPECT_TRUE(fs::is_empty(folder / "elsewhere"));

  EXPECT_TRUE(store->makeFolder(inside / "made"));
  EXPECT_TRUE(fs::is_directory(inside / "made"));
  EXPECT_TRUE(store->makeFolder(inside / "made")) << "a folder already there is taken";
  EXPECT_FALSE(store->makeFolder(inside / "linked"));
  EXPECT_FALSE(store->makeFolder(inside / "there.bin"));
}

// A keep holds its temporary file until the file has its name, however long the disk takes to flush it,
// also once its caller has let it go (the updater closed meanwhile): a new file of the same name started
// meanwhile takes it for no leftover, and each takes a name of its own.
TEST_F(FileStore, ANewFileLeavesTheFileOfAKeepUnderWay) {
  const fs::path inside = folder / "inside";
  std::promise<void> flushing, flushed;
  std::future<void> started = flushing.get_future();
  std::atomic<bool> first{true};
  // A slow disk for the first flush: it ends when the test says.
  auto slow = platform::posix::makeFileStore([&flushing, disk = flushed.get_future().share(), &first](int fd) {
    if (first.exchange(false)) {
      flushing.set_value();
      disk.wait();
    }
    return ::fsync(fd) == 0;
  });
  auto letGo = slow->startFile(inside, "new.bin");
  ASSERT_TRUE(letGo && letGo->append(text("premier"), 7));
  letGo->keep({"new.bin", "new-2.bin"});
  started.wait();
  letGo.reset();
  auto next = slow->startFile(inside, "new.bin");
  ASSERT_TRUE(next && next->append(text("second"), 6));
  EXPECT_EQ(names(inside).size(), 2u) << "the temporary file of the keep under way stays";
  next->keep({"new.bin", "new-2.bin"});
  EXPECT_EQ(keptName(*next), "new.bin");
  flushed.set_value();
  // The store and its last file gone, the keep let go is over.
  next.reset();
  slow.reset();
  EXPECT_EQ(names(inside), (std::vector<std::string>{"new-2.bin", "new.bin"}));
  EXPECT_EQ(content(inside / "new-2.bin"), "premier");
  EXPECT_EQ(content(inside / "new.bin"), "second");
}

// A file that cannot be read, as a player meets it (another user's, or of mode 000), is said unreadable:
// what it holds is not known. Nothing else is: a readable file, nothing, a link, a folder.
TEST(FileStoreRights, AFileThatCannotBeReadIsSaidUnreadable) {
  harness::SharedFolder shared;
  const fs::path folder = shared.path();
  std::ofstream(folder / "open.bin") << "record";
  std::ofstream(folder / "closed.bin") << "record";
  fs::permissions(folder / "open.bin", fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(folder / "closed.bin", fs::perms::none);
  fs::create_symlink(folder / "closed.bin", folder / "link.bin");
  fs::create_directory(folder / "folder.bin");
  const std::string said = harness::AsPlainUser([&folder]() -> std::string {
    auto store = platform::posix::makeFileStore();
    std::string wrong;
    for (const auto& [name, unreadable] : {std::pair<const char*, bool>{"closed.bin", true}, {"open.bin", false},
                                           {"missing.bin", false}, {"link.bin", false}, {"folder.bin", false}})
      if (store->unreadable(folder / name) != unreadable) wrong += std::string(name) + " ";
    return wrong;
  });
  EXPECT_EQ(said, "");
}

}  // namespace
