/*
 * Checks the record of games won, lost and played that ReadRecordFiles and WriteRecordFiles keep
 * in two files of the harness's data folder, RDXsimple.bin and its copy HRX.bin. A write puts the
 * same 18-byte encoding in both, replacing the copy before the primary; a read takes the counters
 * from a file it accepts and otherwise leaves the session's three int16 counters as they stand.
 * The RecordFile fixture sets and reads those counters, while HostileFolder spoils a file or the
 * folder between a write of Old and the reads and write that follow, through the real filesystem
 * and the harness's file store switches failReplace, unreadableFiles and readOnlyFolder. The last
 * test runs the game twice over one folder.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <map>
#include <regex>

#include "rink/hockey_rx_form.h"
#include "services/form2.h"
#include "services/record_file.h"
#include "shared/globals.h"
#include "support/harness.h"
#include "support/launcher_road.h"

namespace game {
// Lets SCOPED_TRACE and failure messages print a record as won/lost/played; it lives in namespace
// game so argument-dependent lookup finds it for game::RecordValues.
std::ostream& operator<<(std::ostream& out, const RecordValues& v) {
  return out << v.GamesWon << "/" << v.GamesLost << "/" << v.GamesPlayed;
}
}  // namespace game

namespace {

namespace fs = std::filesystem;
using game::session;

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
// Creates or truncates the file and writes the bytes exactly, with no newline translation.
void spit(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

struct RecordFile : ::testing::Test {
  harness::Harness h;
  fs::path primary() { return h.dataDir() / "RDXsimple.bin"; }
  fs::path copy() { return h.dataDir() / "HRX.bin"; }
  void SetUp() override { game::Form2::get().load(); }
  // The casts narrow to int16, so the counts passed here stay within -32768 to 32767 to mean what
  // they say.
  void setCounters(int won, int lost, int played) {
    session().GamesWon = static_cast<std::int16_t>(won);
    session().GamesLost = static_cast<std::int16_t>(lost);
    session().GamesPlayed = static_cast<std::int16_t>(played);
  }
  void setCounters(const game::RecordValues& v) { setCounters(v.GamesWon, v.GamesLost, v.GamesPlayed); }
  // Returns the three counters as one RecordValues so a test compares them in a single
  // expectation.
  game::RecordValues counters() { return {session().GamesWon, session().GamesLost, session().GamesPlayed}; }
};


// An empty record file is not a failure: both files exist with no bytes, the counters read as zero
// and RecordFileReady is set to neither YES nor NO.
TEST_F(RecordFile, AFirstRunCreatesBothFilesEmptyAndReadsZero) {
  game::ReadRecordFiles();
  EXPECT_TRUE(fs::exists(primary()));
  EXPECT_TRUE(fs::exists(copy()));
  EXPECT_EQ(fs::file_size(primary()), 0u);
  EXPECT_EQ(session().GamesWon, 0);
  EXPECT_EQ(session().GamesPlayed, 0);
  EXPECT_EQ(game::session().RecordFileReady, "");
}

TEST_F(RecordFile, BothFilesHoldTheSameEighteenBytes) {
  setCounters(9999, 3, 12);
  // The stamp the write puts in the record.
  h.calendar().stamp = "2026121309";
  ASSERT_TRUE(game::WriteRecordFiles());
  std::string bytes = slurp(primary());
  EXPECT_EQ(bytes, slurp(copy()));
  ASSERT_EQ(bytes.size(), 18u);
  // 9999 is 0x270F, so the won counter sits in bytes 0 and 1, low byte first.
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0x0F);
  EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0x27);
  // Byte 6 holds the stamp's length, 10, and the ten stamp characters fill bytes 8 to 17.
  EXPECT_EQ(bytes[6], 10);
  EXPECT_EQ(bytes.substr(8), "2026121309");
  setCounters(0, 0, 0);
  game::ReadRecordFiles();
  EXPECT_EQ(session().GamesWon, 9999);
  EXPECT_EQ(session().GamesLost, 3);
  EXPECT_EQ(session().GamesPlayed, 12);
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
  // A length byte of 4 no longer matches the ten characters that follow.
  wrongStamp[6] = 4;
  std::string negative = good;
  // A high byte of 0xFF makes the won counter negative as a signed 16-bit value.
  negative[1] = static_cast<char>(0xFF);
  const Case cases[] = {
      {"empty", ""}, {"short", good.substr(0, 10)}, {"wrong stamp length", wrongStamp}, {"negative counter", negative}};
  // Whatever the copy holds, the counters come from the primary: 5 won and 7 played.
  for (const auto& c : cases) {
    spit(copy(), c.copyBytes);
    setCounters(0, 0, 0);
    game::ReadRecordFiles();
    EXPECT_EQ(session().GamesWon, 5) << c.what;
    EXPECT_EQ(session().GamesPlayed, 7) << c.what;
  }
}

TEST_F(RecordFile, AWriteKeepsBytesBeyondTheRecord) {
  // A primary of 22 bytes: the write replaces the first 18 and keeps the last four, so the size
  // stays 22 and byte 0 is 1, the low byte of won.
  spit(primary(), std::string(18, 'x') + "TAIL");
  setCounters(1, 2, 3);
  ASSERT_TRUE(game::WriteRecordFiles());
  std::string bytes = slurp(primary());
  EXPECT_EQ(bytes.size(), 22u);
  EXPECT_EQ(bytes.substr(18), "TAIL");
  EXPECT_EQ(bytes[0], 1);
}

TEST_F(RecordFile, AnUnwritableFolderAnswersNo) {
  // A regular file stands where the data folder should be, so nothing can be created in it.
  fs::remove_all(h.dataDir());
  spit(h.dataDir(), "a file where the folder should be");
  setCounters(1, 1, 1);
  EXPECT_FALSE(game::WriteRecordFiles());
  EXPECT_EQ(game::session().RecordFileReady, "NO");
  session().RecordFilePath = game::RecordPathFor("RDXsimple.bin");
  game::session().RecordFileName = "RDXsimple.bin";
  // MakeRecordFile with the primary's own name also fails here and answers NO.
  game::MakeRecordFile();
  EXPECT_EQ(game::session().RecordFileReady, "NO");
  setCounters(4, 4, 4);
  game::ReadRecordFiles();
  EXPECT_EQ(session().GamesWon, 4);  // counters kept
  // fs::remove suffices since the data folder path now names a file.
  fs::remove(h.dataDir());
}

// A record the reader would refuse is never written: it would cost the record kept before.
TEST_F(RecordFile, CountersTheReaderWouldRefuseAreNotWritten) {
  // 32767, the largest int16, is still written and read back, so the refusals below come from the
  // negative counts.
  setCounters(5, 6, 32767);
  ASSERT_TRUE(game::WriteRecordFiles()) << "the largest count the file holds";
  const std::string kept = slurp(primary());
  // One negative counter in each of the three places, -1 or the int16 minimum -32768.
  for (const game::RecordValues refused : {game::RecordValues{-1, 6, 7}, game::RecordValues{5, -32768, 7},
                                           game::RecordValues{5, 6, -32768}}) {
    SCOPED_TRACE(testing::PrintToString(refused));
    setCounters(refused);
    EXPECT_FALSE(game::WriteRecordFiles());
    // A refused write leaves both files byte for byte as they were, and the read gives back
    // 5/6/32767.
    EXPECT_EQ(slurp(primary()), kept);
    EXPECT_EQ(slurp(copy()), kept);
    setCounters(0, 0, 0);
    game::ReadRecordFiles();
    EXPECT_EQ(counters(), (game::RecordValues{5, 6, 32767}));
  }
}

// A save that fails is said on standard error, naming the folder: once, and again only after a save has
// gone through since.
TEST_F(RecordFile, AFailedSaveIsSaidOnce) {
  // Runs one write with standard error captured, checks its answer and returns what it printed.
  auto said = [](bool written) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(game::WriteRecordFiles(), written);
    return testing::internal::GetCapturedStderr();
  };
  const std::string line =
      "rondelix: the record of games won, lost and played could not be saved in " + h.dataDir().string() + "\n";
  setCounters(1, 2, 3);
  h.files().failReplace.insert("HRX.bin");  // a full disk
  EXPECT_EQ(said(false), line);
  // The flag set by a failed save stays set until a save goes through.
  EXPECT_TRUE(session().RecordUnsaved);
  EXPECT_EQ(said(false), "") << "said once";
  h.files().failReplace.clear();
  EXPECT_EQ(said(true), "");
  EXPECT_FALSE(session().RecordUnsaved);
  // A different failure after the success is said again, with the same line.
  h.files().readOnlyFolder = true;
  EXPECT_EQ(said(false), line) << "failing again after a save went through";
}

// Without a data folder the game runs without a record: nothing is read or written anywhere, and the
// record says nothing more (the data folder has said it).
TEST_F(RecordFile, WithoutADataFolderNothingIsKept) {
  // An empty data folder path: reads and writes must neither fall back on the working folder nor
  // print anything.
  platform::ports().data = std::make_unique<harness::FakeDataFolder>(fs::path());
  setCounters(4, 4, 4);
  testing::internal::CaptureStderr();
  game::ReadRecordFiles();
  EXPECT_EQ(counters(), (game::RecordValues{4, 4, 4}));
  EXPECT_FALSE(game::WriteRecordFiles());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(session().RecordUnsaved) << "the end screen reads the record as not kept";
  for (const char* name : {"RDXsimple.bin", "HRX.bin"}) {
    // symlink_status makes even a dangling link at the name count as made; the remove clears
    // whatever a failing run left.
    EXPECT_FALSE(fs::exists(fs::symlink_status(name))) << name << " made in the working folder";
    fs::remove(name);
  }
}

TEST_F(RecordFile, OnlyTheNamedFileIsCreated) {
  fs::remove(copy());  // made by the launcher's reading
  // The path names HRX.bin while the name given is something.bin; the mismatch ends with NO and
  // creates nothing at the copy's path.
  session().RecordFilePath = game::RecordPathFor("HRX.bin");
  game::session().RecordFileName = "something.bin";
  game::MakeRecordFile();
  EXPECT_EQ(game::session().RecordFileReady, "NO");
  EXPECT_FALSE(fs::exists(copy()));
}

// What stands in the data folder where the record files should be, as a careless or hostile hand may
// leave it. Before each case the game has written the record Old; the case then spoils a file or the
// folder, the game reads, writes New and reads again.
struct HostileFolder : RecordFile {
  // Bad is what planted records hold and no case expects to read it, so reading Bad shows a spoilt
  // file was taken; None is what a read leaves when it takes nothing.
  static constexpr game::RecordValues None{0, 0, 0}, Old{5, 6, 7}, New{8, 9, 10}, Bad{66, 66, 66};
  fs::path outside;  // where a link may lead, outside the data folder
  void SetUp() override {
    RecordFile::SetUp();
    // A sibling of the data folder, so links can lead out of it.
    outside = h.dataDir().string() + "-outside";
    fs::create_directories(outside);
  }
  void TearDown() override { fs::remove_all(outside); }
  // Maps each file name in outside to its bytes, compared before and after a case to catch a write
  // through a link.
  std::map<std::string, std::string> outsideContent() {
    std::map<std::string, std::string> content;
    for (const auto& entry : fs::directory_iterator(outside)) content[entry.path().filename()] = slurp(entry.path());
    return content;
  }
  // Runs a step of the record code, failing the case (rather than hanging the suite) when the step blocks;
  // a pipe it blocks on is then opened from this side to let it go.
  void withinLimit(const std::string& what, const std::function<void()>& step) {
    auto done = std::async(std::launch::async, step);
    // done.get() rethrows into the test any exception the step raised.
    if (done.wait_for(std::chrono::seconds(20)) == std::future_status::ready) return done.get();
    ADD_FAILURE() << what << ": the record code blocked";
    // On Linux, opening a FIFO for both reading and writing does not wait, and it gives a blocked
    // open in the step its other end; get() then waits for the step to finish.
    for (const auto& entry : fs::directory_iterator(h.dataDir()))
      if (entry.is_fifo()) ::close(::open(entry.path().c_str(), O_RDWR | O_NONBLOCK));
    done.get();
  }
};

TEST_F(HostileFolder, NothingBlocksNothingOutsideChangesAndTheRecordNeverGoesBackwards) {
  // Root ignores permission bits, so for root the read-only folder is also set in the file store.
  const bool root = ::geteuid() == 0;
  using Plant = std::function<void(HostileFolder&, const fs::path& target)>;
  auto content = [](const std::string& bytes) -> Plant {
    return [bytes](HostileFolder&, const fs::path& target) { spit(target, bytes); };
  };
  auto link = [](const fs::path& to) -> Plant {
    return [to](HostileFolder&, const fs::path& target) {
      fs::remove(target);
      fs::create_symlink(to, target);
    };
  };
  // A well-formed record of Bad, planted where it must not be taken.
  const std::string bad = game::EncodeRecord(Bad, "2026010100");
  // Another user's file, or one of mode 000: the store finds it unreadable, whoever runs the test.
  const Plant unreadable = [](HostileFolder& f, const fs::path& target) {
    fs::permissions(target, fs::perms::none);
    f.h.files().unreadableFiles.insert(target.filename());
  };
  const Plant readOnlyFolder = [root](HostileFolder& f, const fs::path&) {
    fs::permissions(f.h.dataDir(), fs::perms::owner_read | fs::perms::owner_exec);
    if (root) f.h.files().readOnlyFolder = true;
  };
  // Links at the .tmp names lead outside; a write that used those names would change the outside
  // files, which the snapshot would catch.
  const Plant linksAtTemporaryNames = [](HostileFolder& f, const fs::path&) {
    for (const char* name : {"RDXsimple.bin", "HRX.bin"}) {
      spit(f.outside / name, "not to be written");
      fs::create_symlink(f.outside / name, f.h.dataDir() / (std::string(name) + ".tmp"));
    }
  };
  // An empty target makes the plant act on the data folder itself.
  const std::string primaryName = "RDXsimple.bin", copyName = "HRX.bin", folder = "";
  struct Case {
    const char* what;
    std::string target;  // the file spoilt; empty for the folder
    Plant plant;
    bool writes;
    game::RecordValues before, after;  // read before the write of New, and after it
  };
  std::vector<Case> cases;
  // Spoiling either file leaves the other holding Old, so the first read still gives Old and the
  // write then replaces both files with New.
  auto onEachFile = [&](const char* what, Plant plant) {
    cases.push_back({what, copyName, plant, true, Old, New});
    cases.push_back({what, primaryName, plant, true, Old, New});
  };
  onEachFile("empty", content(""));
  onEachFile("1 byte", content("\x05"));
  // One byte short of a record.
  onEachFile("17 bytes", content(bad.substr(0, 17)));
  // The right length, but 0xFFFF in each counter reads as -1.
  onEachFile("18 bytes of 0xFF", content(std::string(18, '\xFF')));
  // A well-formed record followed by 10 << 20 (10485760) more bytes; expecting Old shows a file of
  // that size is not taken.
  onEachFile("10 MB", content(bad + std::string(10 << 20, 'x')));
  // Opening a FIFO for reading waits for a writer, the kind of block withinLimit guards against.
  onEachFile("a FIFO", [](HostileFolder&, const fs::path& target) {
    fs::remove(target);
    ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0);
  });
  onEachFile("a link to a file outside", [&](HostileFolder& f, const fs::path& target) {
    spit(f.outside / "elsewhere.bin", bad);
    link(f.outside / "elsewhere.bin")(f, target);
  });
  // /dev/zero never ends and reads as zeros.
  onEachFile("a link to /dev/zero", link("/dev/zero"));
  // A file that cannot be read may hold a record: it is never written over, and nothing is saved.
  cases.push_back({"an unreadable file", copyName, unreadable, false, Old, Old});
  cases.push_back({"an unreadable file", primaryName, unreadable, false, Old, Old});
  const Plant directory = [](HostileFolder&, const fs::path& target) {
    fs::remove(target);
    fs::create_directories(target / "inside");
  };
  cases.push_back({"a directory", copyName, directory, false, Old, Old});
  // At the copy the write stops before anything is replaced, so Old is read after; at the primary
  // the copy has already been replaced with New, so the read after takes New from it.
  cases.push_back({"a directory", primaryName, directory, false, Old, New});
  // With the folder read-only nothing can be replaced, so Old stays.
  cases.push_back({"a read-only folder", folder, readOnlyFolder, false, Old, Old});
  // No folder to read from: both reads leave None.
  cases.push_back({"a file in place of the folder", folder,
                   [](HostileFolder& f, const fs::path&) {
                     fs::remove_all(f.h.dataDir());
                     spit(f.h.dataDir(), "not a folder");
                   },
                   false, None, None});
  cases.push_back({"links at the temporary names", folder, linksAtTemporaryNames, true, Old, New});
  // These names match the leftover pattern, so the closing check requires the write or the reads
  // to have removed them.
  cases.push_back({"temporary files a killed write left", folder,
                   [bad](HostileFolder& f, const fs::path&) {
                     spit(f.h.dataDir() / ".RDXsimple.bin.rondelix-temp-q7Xk2P", bad);
                     spit(f.h.dataDir() / ".HRX.bin.rondelix-temp-Z0a9Bc", "");
                   },
                   true, Old, New});
  // Failing the copy means nothing is replaced and Old is read after; failing the primary comes
  // after the copy holds New, which the read after takes.
  cases.push_back({"a failing copy write", folder,
                   [](HostileFolder& f, const fs::path&) { f.h.files().failReplace.insert("HRX.bin"); }, false, Old,
                   Old});
  cases.push_back({"a failing primary write", folder,
                   [](HostileFolder& f, const fs::path&) { f.h.files().failReplace.insert("RDXsimple.bin"); }, false,
                   Old, New});

  // A dot, one of the two file names, and the temporary suffix with six letters or digits.
  const std::regex leftover(R"(\.(RDXsimple|HRX)\.bin\.rondelix-temp-[A-Za-z0-9]{6})");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + (c.target.empty() ? "" : " at " + c.target));
    // Each case starts from a new data folder, a new outside folder and a new file store, then
    // saves Old.
    fs::remove_all(h.dataDir());
    fs::create_directories(h.dataDir());
    fs::remove_all(outside);
    fs::create_directories(outside);
    h.files() = harness::FakeFileStore();
    setCounters(Old);
    ASSERT_TRUE(game::WriteRecordFiles());
    c.plant(*this, c.target.empty() ? h.dataDir() : h.dataDir() / c.target);
    // Taken after planting, so files the plant made outside count as the state before.
    const auto outsideBefore = outsideContent();

    setCounters(None);
    withinLimit("reading", [] { game::ReadRecordFiles(); });
    EXPECT_EQ(counters(), c.before) << "read before the write";

    setCounters(New);
    // Cleared so that replaced lists only this write's replacements.
    h.files().replaced.clear();
    bool written = false;
    testing::internal::CaptureStderr();
    withinLimit("writing", [&written] { written = game::WriteRecordFiles(); });
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(written, c.writes);
    // The failure line must appear exactly when the write answers false.
    EXPECT_EQ(said.find("could not be saved in " + h.dataDir().string()) != std::string::npos, !c.writes)
        << "a failed save is said: " << said;
    EXPECT_EQ(session().RecordFileReady, c.writes ? "YES" : "NO");
    if (c.writes) {
      EXPECT_EQ(h.files().replaced, (std::vector<std::string>{"HRX.bin", "RDXsimple.bin"})) << "the copy first";
      const std::string expected = game::EncodeRecord(New, h.calendar().stamp);
      for (const fs::path& file : {primary(), copy()}) {
        // symlink_status does not follow a link, so each name must end as a regular file of its
        // own.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << file;
        EXPECT_EQ(slurp(file), expected) << file;
      }
    }

    setCounters(None);
    withinLimit("reading again", [] { game::ReadRecordFiles(); });
    EXPECT_EQ(counters(), c.after) << "read after the write";
    EXPECT_EQ(outsideContent(), outsideBefore) << "nothing outside the folder changes";

    // Owner permissions come back on the folder and on each entry except links, whose permissions
    // would be changed at their targets, so the next case's remove_all can clear them.
    fs::permissions(h.dataDir(), fs::perms::owner_all, fs::perm_options::add);
    if (fs::is_directory(h.dataDir()))
      for (const auto& entry : fs::directory_iterator(h.dataDir())) {
        const std::string name = entry.path().filename();
        EXPECT_FALSE(std::regex_match(name, leftover)) << "a temporary file left behind: " << name;
        if (!entry.is_symlink()) fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
      }
  }
}

// What the match saves as it plays is what the next run starts from: goals are scored on the rink, the
// program ends as the user ends it, and starts again in the same data folder.
TEST(RecordAcrossRuns, TheCountersSavedInPlayAreReadBackWhenTheGameStartsAgain) {
  // The process id keeps concurrent runs of the suite apart.
  const fs::path folder = fs::temp_directory_path() / ("rondelix-record-runs-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  auto startGame = [&folder](harness::Harness& h) {
    h.useDataDir(folder);
    auto& services = game::Form2::get();
    h.rt().setStartupForm(&services);
    services.load();
  };
  {
    // This harness is destroyed at the end of the block, before the second run builds its own.
    harness::Harness h;
    startGame(h);
    EXPECT_EQ(session().GamesPlayed, 0) << "a first run";
    ASSERT_TRUE(harness::LaunchMatch(h, game::MatchModeWord::none));
    ASSERT_TRUE(h.runUntil([] { return session().FormLoadedFlags.HockeyRXFormLoaded; }, 10000));
    auto& rink = game::HockeyRXForm::get();
    ASSERT_TRUE(h.runUntil([&] { return rink.LblShuffle.visible(); }, 30000));
    // A goal of each side, through the board's update after a scoring card: each goal saves the record.
    auto goal = [&rink](game::TurnCode side) {
      // The scoring setup for side: its turn and card, the SCRS table and side's goal mark, then
      // the board update.
      rink.state.TurnSide = rink.state.CardSide = side;
      rink.state.TableKind = game::kind::SCRS;
      rink.state.LastPlayCode = game::GoalMarkOf(side);
      rink.match.UpdateBoardAfterCard();
    };
    goal(game::TurnCode::PlyrTurn);
    goal(game::TurnCode::CompTurn);
    goal(game::TurnCode::PlyrTurn);
    // Two player goals and one computer goal give won 2, lost 1, played 1.
    EXPECT_EQ(session().GamesWon, 2);
    EXPECT_EQ(session().GamesLost, 1);
    EXPECT_EQ(session().GamesPlayed, 1);
    game::QuitAll();
    // The program ends through QuitAll, with the record already saved by the goals.
    ASSERT_TRUE(h.rt().ended());
  }
  {
    harness::Harness h;
    startGame(h);
    // The end-of-period form, loaded hidden by the launcher's fourth tick (6 s), reads the record 3 s later.
    h.advance(9500);
    EXPECT_EQ(session().GamesWon, 2);
    EXPECT_EQ(session().GamesLost, 1);
    EXPECT_EQ(session().GamesPlayed, 1);
  }
  fs::remove_all(folder);
}

}  // namespace
