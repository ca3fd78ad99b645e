// The exit screen's offer at every step of the updater's work: the link check's count, the link test, the
// fingerprint, the set-up arriving, the set-up taking its name and its notice. Whenever the site or the disk
// then answers, and whatever the player does next, the updater waits for one answer at a time, nothing
// answers it once it has closed, its count ends with the link test, what it offers works, and nothing stays
// half kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/ports.h"
#include "platform/sha256.h"
#include "services/exit_screen.h"
#include "services/frm_update.h"
#include "services/launcher.h"
#include "services/site_fixture.h"

namespace {

using namespace game;
using namespace sitetest;
namespace fs = std::filesystem;

enum class Stage { countdown, link, fingerprint, transfer, keep, notice };
// When the site (or, for the set-up and its notice, the disk) answers what the updater waits for: before
// the count a new check would start ends, after it, or not before the player's next step.
enum class Reply { beforeTheCount, afterIt, never };
enum class Next { waits, takesTelecharger, closesTheUpdater, quits };

struct Row {
  Stage stage;
  bool exitPress;
  Reply reply;
  Next next;
};

const char* const StageNames[] = {"Countdown", "LinkTest", "Fingerprint", "Transfer", "Keep", "Notice"};
const char* const ReplyNames[] = {"AnswerBeforeTheCount", "AnswerAfterIt", "NoAnswer"};
const char* const NextNames[] = {"Waits", "TakesTelecharger", "ClosesTheUpdater", "Quits"};

std::string RowName(const ::testing::TestParamInfo<Row>& info) {
  const Row& r = info.param;
  return std::string(StageNames[static_cast<int>(r.stage)]) + (r.exitPress ? "_ExitPress_" : "_NoPress_") +
         ReplyNames[static_cast<int>(r.reply)] + "_" + NextNames[static_cast<int>(r.next)];
}

constexpr std::int64_t Before = 2500;    // after the exit screen's press, inside a 3 s count
constexpr std::int64_t After = 5300;     // past a count and its link test
constexpr std::int64_t NextStep = 6000;  // the player's next step, after the press
constexpr std::int64_t Settle = 25LL * 60 * 1000;  // past every time-out of the updater's

struct ExitPress : SiteFixture, ::testing::WithParamInterface<Row> {
  const std::string Setup = "MZ le programme d'installation";
  const std::string Root = SiteUrl + "/";
  fs::path folder = h.dataDir() / "MiseaJour";
  static FrmUpdate& U() { return FrmUpdate::get(); }
  bool loaded() const { return session().FormLoadedFlags.FrmUpdateLoaded; }

  ExitPress() {
    pages[Root] = Page(200, "<html>Rondelix</html>");
    pages[SetupUrl + ".sha256"] = Page(200, platform::sha256Hex(platform::Bytes(Setup.begin(), Setup.end())) + "\n");
    pages[SetupUrl] = Page(200, Setup, 3000);
    h.rt().setStartupForm(&Form2::get());
    Form2::get().load();
    session().PlayGoesOn = true;
    Form1::get().unload();
    SiteVersion("5.40");
    session().GotNewVersion = false;
  }

  // The answer the stage waits for, asked `lead` ms before the press (after it, when negative), comes at
  // the row's moment after the press.
  Answer Timed(Answer a, std::int64_t lead) const {
    const Row& r = GetParam();
    if (r.reply == Reply::never) return Hangs();
    a.delayMs = lead + (r.reply == Reply::beforeTheCount ? Before : After);
    return a;
  }
  void AdvanceUntil(const std::function<bool()>& done, std::int64_t most = 20000) {
    for (std::int64_t ms = 0; ms < most && !done(); ++ms) h.advance(1);
    ASSERT_TRUE(done());
  }
  static std::string Content(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool Offered() {
    return loaded() && U().visible() && U().LblUpdater.caption() == "Télécharger" && U().LblUpdater.enabled() &&
           harness::PointOnTop(h.rt(), U().LblUpdater);
  }
  // The set-up, whole, with its notice; or nothing at all.
  void NothingHalfKept(bool obtained) {
    if (!obtained) {
      EXPECT_TRUE(!fs::exists(folder) || fs::is_empty(folder)) << "nothing of a download stays";
      return;
    }
    EXPECT_EQ(Content(folder / "RDXexercice.exe"), Setup);
    // A notice let go by a closed updater ends on the disk's own thread, whose time is not the game's.
    EXPECT_TRUE(harness::WaitBeside([&] { return fs::exists(folder / "Mise-A-Jour.txt"); }, "the notice"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 2) << "nothing else stays";
    EXPECT_TRUE(session().GotNewVersion);
  }
};

TEST_P(ExitPress, TheUpdaterAnswersOnlyWhatItAskedAndEndsClean) {
  const Row row = GetParam();
  const bool diskStage = row.stage == Stage::keep || row.stage == Stage::notice;
  // The stage is set up to wait for its answer when the press comes.
  if (row.stage == Stage::countdown) pages[Root] = Timed(pages[Root], -1800);
  if (row.stage == Stage::link) pages[Root] = Timed(pages[Root], 200);
  if (row.stage == Stage::fingerprint) pages[SetupUrl + ".sha256"] = Timed(pages[SetupUrl + ".sha256"], 200);
  if (row.stage == Stage::transfer) pages[SetupUrl] = Timed(pages[SetupUrl], 200);
  U().show();
  Press("frmUpdate", "LblUpdater");
  h.advance(row.stage == Stage::countdown ? 1000 : 3000);
  if (row.stage != Stage::countdown && row.stage != Stage::link) {
    AdvanceUntil([&] { return Offered(); });
    if (row.stage == Stage::keep) h.files().holdFlushes();
    if (row.stage == Stage::notice) h.files().holdFlushes("Mise-A-Jour.txt");
    Press("frmUpdate", "LblUpdater");
    if (row.stage == Stage::keep) AdvanceUntil([&] { return U().TimerEcriture.enabled() && U().UpdateState == 3; });
    if (row.stage == Stage::notice) AdvanceUntil([&] { return U().UpdateState == 5; });
  }
  h.advance(200);
  const int rootAsked = Requests(Root);

  if (row.exitPress) {
    const bool offers = !session().GotNewVersion;
    // Asked to leave as the menu's "Sortie" asks it, the updater already loaded.
    session().ExitCameFrom = "MnuXit";
    session().LeaveAsked = true;
    FormSortie::get().show();
    Press("FormSortie", "LblLveRnk");
    if (offers) {
      ASSERT_TRUE(loaded());
      EXPECT_EQ(h.rt().paintOrder().back(), &U()) << "the updater comes to the front";
    } else {
      EXPECT_TRUE(h.rt().ended()) << "the update obtained, the second offer quits";
    }
  }
  if (!h.rt().ended()) {
    if (diskStage && row.reply != Reply::never) {
      h.advance(row.reply == Reply::beforeTheCount ? Before : After);
      h.files().releaseFlushes();
      h.advance(NextStep - (row.reply == Reply::beforeTheCount ? Before : After));
    } else {
      h.advance(NextStep);
    }
    EXPECT_EQ(Requests(Root), row.stage == Stage::countdown ? 1 : rootAsked) << "the press asks the site nothing";
    switch (row.next) {
      case Next::waits:
        break;
      case Next::takesTelecharger:
        if (Offered()) Press("frmUpdate", "LblUpdater");
        break;
      case Next::closesTheUpdater:
        Press("frmUpdate", "ImgCloseWndw");
        ASSERT_FALSE(loaded());
        EXPECT_EQ(h.http().pending(), 0u) << "the closed updater asked nothing that is still under way";
        break;
      case Next::quits:
        h.rt().requestClose();
        ASSERT_TRUE(h.rt().ended());
        break;
    }
  }
  if (h.rt().ended()) {
    // As the program does once its loop has ended: the disk finishes, and the file store sees the writes
    // let go through before it goes.
    h.files().releaseFlushes();
    platform::ports().files.reset();
  }
  if (!h.rt().ended()) {
    h.files().releaseFlushes();
    h.advance(Settle);
    EXPECT_EQ(h.http().pending(), 0u);
    if (loaded()) {
      EXPECT_FALSE(U().TimerDownload.enabled()) << "the link check's count has ended";
      EXPECT_FALSE(U().LabelX3.visible() && U().LabelX3.caption().rfind("Vérifiant la liaison", 0) == 0);
    }
  }
  // What the stage had already made whole, or what the player let run with its answer, is kept.
  const bool answered = row.reply != Reply::never;
  bool obtained = diskStage;
  if (row.stage == Stage::countdown || row.stage == Stage::link)
    obtained = row.next == Next::takesTelecharger && answered;
  if (row.stage == Stage::fingerprint || row.stage == Stage::transfer) {
    const bool letRun = row.next == Next::waits || row.next == Next::takesTelecharger;
    // The fingerprint's late answer still leaves the set-up on its way at the player's next step.
    const bool wholeBy = row.stage == Stage::transfer || row.reply == Reply::beforeTheCount;
    obtained = answered && (letRun || wholeBy);
  }
  NothingHalfKept(obtained);

  // What the updater offers at the end works.
  if (!h.rt().ended() && Offered()) {
    for (auto& [url, answer] : pages) answer.delayMs = 20, answer.hang = false;
    Press("frmUpdate", "LblUpdater");
    h.advance(2000);
    EXPECT_EQ(U().LabelEtat1.caption(), "Transfert de fichier par téléchargement réussi.");
    NothingHalfKept(true);
  }
}

std::vector<Row> AllRows() {
  std::vector<Row> rows;
  for (Stage s : {Stage::countdown, Stage::link, Stage::fingerprint, Stage::transfer, Stage::keep, Stage::notice})
    for (bool press : {false, true})
      for (Reply r : {Reply::beforeTheCount, Reply::afterIt, Reply::never})
        for (Next n : {Next::waits, Next::takesTelecharger, Next::closesTheUpdater, Next::quits})
          rows.push_back({s, press, r, n});
  return rows;
}

INSTANTIATE_TEST_SUITE_P(EveryStage, ExitPress, ::testing::ValuesIn(AllRows()), RowName);

}  // namespace
