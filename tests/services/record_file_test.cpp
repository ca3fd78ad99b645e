#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "services/form2.h"
#include "services/record_file.h"
#include "shared/globals.h"
#include "support/harness.h"

namespace {

namespace fs = std::filesystem;
using game::g;

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
void spit(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

struct RecordFile : ::testing::Test {
  harness::Harness h;
  fs::path primary() { return h.dataDir() / "RDXsimple.bin"; }
  fs::path copy() { return h.dataDir() / "HRX.bin"; }
  void SetUp() override { game::Form2::get().load(); }
  void setCounters(int won, int lost, int played) {
    g().GamesWon = static_cast<std::int16_t>(won);
    g().GamesLost = static_cast<std::int16_t>(lost);
    g().GamesPlayed = static_cast<std::int16_t>(played);
  }
};

TEST_F(RecordFile, AFirstRunCreatesBothFilesEmptyAndReadsZero) {
  game::ReadRecordFiles();
  EXPECT_TRUE(fs::exists(primary()));
  EXPECT_TRUE(fs::exists(copy()));
  EXPECT_EQ(fs::file_size(primary()), 0u);
  EXPECT_EQ(g().GamesWon, 0);
  EXPECT_EQ(g().GamesPlayed, 0);
  EXPECT_EQ(game::g().RecordFileReady, "");
}

TEST_F(RecordFile, BothFilesHoldTheSameEighteenBytes) {
  setCounters(9999, 3, 12);
  h.calendar().stamp = "2026121309";
  ASSERT_TRUE(game::WriteRecordFiles());
  std::string bytes = slurp(primary());
  EXPECT_EQ(bytes, slurp(copy()));
  ASSERT_EQ(bytes.size(), 18u);
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0x0F);
  EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0x27);
  EXPECT_EQ(bytes[6], 10);
  EXPECT_EQ(bytes.substr(8), "2026121309");
  setCounters(0, 0, 0);
  game::ReadRecordFiles();
  EXPECT_EQ(g().GamesWon, 9999);
  EXPECT_EQ(g().GamesLost, 3);
  EXPECT_EQ(g().GamesPlayed, 12);
}

TEST_F(RecordFile, ADamagedCopyKeepsThePrimarysCounters) {
  setCounters(5, 6, 7);
  ASSERT_TRUE(game::WriteRecordFiles());
  std::string good = slurp(primary());
  struct Case {
    const char* what;
    std::string copyBytes;
  };
  std::string wrongStamp = good;
  wrongStamp[6] = 4;
  std::string negative = good;
  negative[1] = static_cast<char>(0xFF);
  const Case cases[] = {
      {"empty", ""}, {"short", good.substr(0, 10)}, {"wrong stamp length", wrongStamp}, {"negative counter", negative}};
  for (const auto& c : cases) {
    spit(copy(), c.copyBytes);
    setCounters(0, 0, 0);
    game::ReadRecordFiles();
    EXPECT_EQ(g().GamesWon, 5) << c.what;
    EXPECT_EQ(g().GamesPlayed, 7) << c.what;
  }
}

TEST_F(RecordFile, AWriteKeepsBytesBeyondTheRecord) {
  spit(primary(), std::string(18, 'x') + "TAIL");
  setCounters(1, 2, 3);
  ASSERT_TRUE(game::WriteRecordFiles());
  std::string bytes = slurp(primary());
  EXPECT_EQ(bytes.size(), 22u);
  EXPECT_EQ(bytes.substr(18), "TAIL");
  EXPECT_EQ(bytes[0], 1);
}

TEST_F(RecordFile, AnUnwritableFolderAnswersNo) {
  fs::remove_all(h.dataDir());
  spit(h.dataDir(), "a file where the folder should be");
  setCounters(1, 1, 1);
  EXPECT_FALSE(game::WriteRecordFiles());
  EXPECT_EQ(game::g().RecordFileReady, "NO");
  g().RecordFilePath = game::RecordPathFor("RDXsimple.bin");
  game::g().RecordFileName = "RDXsimple.bin";
  game::MakeRecordFile();
  EXPECT_EQ(game::g().RecordFileReady, "NO");
  setCounters(4, 4, 4);
  game::ReadRecordFiles();
  EXPECT_EQ(g().GamesWon, 4);  // counters kept
  fs::remove(h.dataDir());
}

TEST_F(RecordFile, OnlyTheNamedFileIsCreated) {
  g().RecordFilePath = game::RecordPathFor("HRX.bin");
  game::g().RecordFileName = "something.bin";
  game::MakeRecordFile();
  EXPECT_EQ(game::g().RecordFileReady, "NO");
  EXPECT_FALSE(fs::exists(copy()));
}

}  // namespace
