// The file store on POSIX calls, on its own: the size limit is exact, nothing at a file's name is followed,
// neither when a file is made nor when it is replaced, and a write cleans up after a killed one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/posix/file_store.h"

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
// of the same file takes such regular files away, and nothing else.
TEST_F(FileStore, AWriteTakesAwayTheTemporaryFilesAKilledWriteLeft) {
  const fs::path inside = folder / "inside";
  write(folder / "target.bin", "outside");
  struct Entry {
    const char* name;
    bool stays;
  };
  const Entry entries[] = {
      {"f.bin.a1B2c3", false}, {"f.bin.ZZZZZZ", false},     {"f.bin.a1B2c", true},  {"f.bin.a1B2c3d", true},
      {"f.bin.a1-2c3", true},  {"f.bin.a1B2c3.keep", true}, {"g.bin.a1B2c3", true}, {"xf.bin.a1B2c3", true},
  };
  for (const Entry& e : entries) write(inside / e.name, "left");
  fs::create_symlink(folder / "target.bin", inside / "f.bin.Link00");
  fs::create_directory(inside / "f.bin.Fold00");
  ASSERT_TRUE(store->replace(inside / "f.bin", {'n', 'e', 'w'}));
  EXPECT_EQ(content(inside / "f.bin"), "new");
  for (const Entry& e : entries) EXPECT_EQ(fs::exists(inside / e.name), e.stays) << e.name;
  EXPECT_TRUE(fs::is_symlink(inside / "f.bin.Link00")) << "a link is not the game's";
  EXPECT_EQ(content(folder / "target.bin"), "outside");
  EXPECT_TRUE(fs::is_directory(inside / "f.bin.Fold00"));
}

}  // namespace

namespace {

// A new file is made only where nothing stands, never through a link, and never executable; a folder is
// made where nothing stands and taken as it is where a folder stands, never through a link.
TEST_F(FileStore, ANewFileAndAFolderAreMadeOnlyWhereNothingStands) {
  const fs::path inside = folder / "inside";
  write(folder / "target.bin", "outside");
  fs::create_symlink(folder / "target.bin", inside / "link.bin");
  write(inside / "there.bin", "kept");
  EXPECT_FALSE(store->createNew(inside / "link.bin", {'x'}));
  EXPECT_FALSE(store->createNew(inside / "there.bin", {'x'}));
  EXPECT_EQ(content(folder / "target.bin"), "outside");
  EXPECT_EQ(content(inside / "there.bin"), "kept");
  ASSERT_TRUE(store->createNew(inside / "new.bin", {'n', 'e', 'w'}));
  EXPECT_EQ(content(inside / "new.bin"), "new");
  const auto perms = fs::status(inside / "new.bin").permissions();
  EXPECT_EQ(perms & (fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec), fs::perms::none);
  EXPECT_EQ(perms & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);

  EXPECT_TRUE(store->makeFolder(inside / "made"));
  EXPECT_TRUE(fs::is_directory(inside / "made"));
  EXPECT_TRUE(store->makeFolder(inside / "made")) << "a folder already there is taken";
  fs::create_directory(folder / "elsewhere");
  fs::create_directory_symlink(folder / "elsewhere", inside / "linked");
  EXPECT_FALSE(store->makeFolder(inside / "linked"));
  EXPECT_FALSE(store->makeFolder(inside / "there.bin"));
}

}  // namespace
