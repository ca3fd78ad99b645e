// The count-down over a fake rink: what each tick from 18 down to 0 asks of the rink and shows on the
// backdrop, the handshake's stages, the progress bar's steps and the loading pictures' turns.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/rink_entry.h"
#include "services/backdrop.h"
#include "services/count_down.h"
#include "services/form2.h"
#include "services/form_pix.h"
#include "shared/picture_library.h"
#include "shared/globals.h"
#include "support/harness.h"

namespace {

using game::HandshakeWord;
using game::session;

// A rink that writes the handshake as the rink form does: "NEW GAME ONLY" when loaded, "Completed" once
// the exercise is set up (unless told to be late), and says what it was asked, at which count.
struct FakeRink : game::RinkEntry {
  std::vector<std::string> asked;
  game::MatchState match;
  bool setUpCompletes = true;
  FakeRink() { game::seatRinkEntry(this); }
  ~FakeRink() override { game::seatRinkEntry(nullptr); }
  void note(const std::string& what) {
    const int count = game::FormCountDown::exists() ? game::FormCountDown::get().Count : -1;
    asked.push_back(std::to_string(count) + " " + what);
  }
  void Show() override {
    note("Show");
    session().FormLoadedFlags.HockeyRXFormLoaded = true;
    session().RinkLoadHandshake = HandshakeWord::NEW_GAME_ONLY;
  }
  void Hide() override { note("Hide"); }
  void Unload() override { note("Unload"); }
  double Top() const override { return 0; }
  void IceAdvantage() override {
    note("IceAdvantage");
    if (setUpCompletes) session().RinkLoadHandshake = HandshakeWord::Completed;
  }
  void NewPeriod() override {}
  void ToutCesse() override {}
  void Jeu2PGvsComp() override {}
  void OpenTableHockey() override {}
  game::MatchState& Match() override { return match; }
  void SetExerciseClockLabel(const std::string&) override {}
  void SetDiscardCountDownLabel(const std::string& count) override { note("count " + count); }
  void StartRimShow() override { note("StartRimShow"); }
  void EndDiscardCountDown() override { note("EndDiscardCountDown"); }
};

struct CountDown : ::testing::Test {
  harness::Harness h;
  FakeRink rink;
  game::Form3& backdrop = game::Form3::get();
  CountDown() {
    backdrop.show();
    backdrop.hide();
  }
  void start() { game::StartCountDown(); }
};

TEST_F(CountDown, TicksOnceASecondThroughItsStages) {
  start();
  EXPECT_TRUE(session().FormLoadedFlags.FormCountDownLoaded);
  EXPECT_EQ(backdrop.ProgressBar.value(), 10);
  std::vector<std::string> labels;
  for (int second = 1; second <= 19; ++second) {
    h.advance(1000);
    if (second <= 18) labels.push_back(backdrop.LblCntDwnClock.caption());
    if (second == 5) {
      EXPECT_TRUE(session().FormLoadedFlags.HockeyRXFormLoaded);
    }
  }
  std::vector<std::string> inOrder{
      "14 Show", "14 Hide", "7 count 7", "6 IceAdvantage", "6 count 6", "5 count 5", "4 count 4",
      "3 StartRimShow", "3 count 3", "2 count 2", "1 count 1", "0 EndDiscardCountDown"};
  EXPECT_EQ(rink.asked, inOrder);
  EXPECT_EQ(session().RinkLoadHandshake, HandshakeWord::dance_now);
  EXPECT_EQ(h.sounds(), (std::vector<std::string>{"PokPRD"}));
  EXPECT_EQ(labels, (std::vector<std::string>{"./", "./", "./", "./", "./", "./", "./", "./", "./", "./", "./", "7",
                                              "6", "5", "4", "3", "2", "1"}));
  EXPECT_FALSE(session().FormLoadedFlags.FormCountDownLoaded) << "unloaded by its last tick";
  EXPECT_FALSE(game::FormCountDown::exists());
}

TEST_F(CountDown, EachStageWaitsForTheWordOfTheStageBefore) {
  struct Case {
    bool rinkAnswers;      // the rink's Load writes "NEW GAME ONLY"
    int completedAtCount;  // the set-up's "Completed" comes at this count (-1: never)
    int rimShowAt;         // -1: no light show
  };
  const Case cases[] = {{true, 6, 3}, {true, 5, 3}, {true, 2, 2}, {true, 0, 0}, {true, -1, -1}, {false, -1, -1}};
  for (const Case& c : cases) {
    harness::Harness run;
    FakeRink fake;
    fake.setUpCompletes = c.completedAtCount == 6;
    auto& b = game::Form3::get();
    b.show();
    b.hide();
    game::StartCountDown();
    int iceAdvantage = 0, rimShow = -1;
    for (int count = 18; count >= 0; --count) {
      if (count == 14 && !c.rinkAnswers) {
        run.advance(1000);
        session().RinkLoadHandshake = HandshakeWord::initiate;
        continue;
      }
      if (c.completedAtCount >= 0 && c.completedAtCount < 6 && count == c.completedAtCount)
        session().RinkLoadHandshake = HandshakeWord::Completed;
      const std::size_t before = fake.asked.size();
      run.advance(1000);
      for (std::size_t k = before; k < fake.asked.size(); ++k) {
        if (fake.asked[k].find("IceAdvantage") != std::string::npos) ++iceAdvantage;
        if (fake.asked[k].find("StartRimShow") != std::string::npos) rimShow = count;
      }
    }
    EXPECT_EQ(iceAdvantage, c.rinkAnswers ? 1 : 0) << c.completedAtCount;
    EXPECT_EQ(rimShow, c.rimShowAt) << c.completedAtCount;
  }
}

// At 0 a small screen loses its backdrop; a large one keeps it behind the rink.
TEST_F(CountDown, OnlyASmallScreenHidesTheBackdropAtTheEnd) {
  for (bool large : {true, false}) {
    harness::Harness run;
    FakeRink fake;
    if (!large) {
      run.rt().screen().width = 800 * forms::TwipsPerPixel;
      run.rt().screen().height = 600 * forms::TwipsPerPixel;
    }
    auto& b = game::Form3::get();
    b.show();
    game::StartCountDown();
    EXPECT_EQ(session().IsLargeScreen, large);
    run.advance(19000);
    EXPECT_FALSE(session().FormLoadedFlags.FormCountDownLoaded);
    EXPECT_EQ(b.visible(), large);
  }
}

// The progress bar's value and the coloured bar's width at each count, by the progress style.
TEST(CountDownProgress, StepsByStyle) {
  struct Row {
    int count;
    std::optional<game::CountDownProgress> firstTry, playAgain;
  };
  using P = game::CountDownProgress;
  const Row rows[] = {
      {17, P{15, 30}, P{15, 30}}, {16, P{25, 50}, std::nullopt}, {15, P{30, 60}, P{20, 40}},
      {14, P{35, 70}, std::nullopt}, {13, P{40, 80}, P{25, 50}}, {12, P{50, 100}, P{35, 70}},
      {11, P{55, 110}, P{45, 90}}, {10, P{60, 120}, P{55, 110}}, {9, P{70, 140}, P{65, 130}},
      {8, P{80, 160}, P{75, 150}}, {7, P{90, 180}, P{80, 160}}, {6, P{100, 200}, P{90, 180}},
      {5, P{100, 200}, P{100, 200}}, {4, P{100, 200}, P{100, 200}}, {3, P{100, 200}, P{100, 200}},
      {2, P{100, 200}, P{100, 200}}, {1, P{100, 200}, P{100, 200}}, {18, std::nullopt, std::nullopt},
  };
  for (const Row& r : rows) {
    for (bool firstTry : {true, false}) {
      const auto got = game::ProgressAt(r.count, firstTry);
      const auto& want = firstTry ? r.firstTry : r.playAgain;
      ASSERT_EQ(got.has_value(), want.has_value()) << r.count << " " << firstTry;
      if (want) {
        EXPECT_EQ(got->bar, want->bar) << r.count << " " << firstTry;
        EXPECT_EQ(got->width, want->width) << r.count << " " << firstTry;
      }
    }
  }
}

TEST(CountDownProgress, TheColouredBarsColourByItsDraw) {
  const forms::Color colours[9] = {0x0079695E, 0x0088544F, 0x00DC7314, 0x007B4E35, 0x00000000,
                                   0x00FE8001, 0x00553524, 0x0068F7F7, 0x000000C0};
  for (int draw = 1; draw <= 9; ++draw) EXPECT_EQ(game::ProgressColourFor(draw), colours[draw - 1]) << draw;
}

TEST(CountDownProgress, TheNextLoadingPictureByTheSlotsLeft) {
  struct Case {
    bool done[3];
    int draw;
    int slot;
  };
  const Case cases[] = {
      {{false, false, false}, 1, 1}, {{false, false, false}, 2, 1}, {{false, false, false}, 3, 2},
      {{false, false, false}, 4, 2}, {{false, false, false}, 5, 3}, {{false, false, false}, 6, 3},
      {{true, false, false}, 3, 2},  {{true, false, false}, 4, 3},  {{false, true, false}, 1, 1},
      {{false, true, false}, 6, 3},  {{false, false, true}, 3, 1},  {{false, false, true}, 4, 2},
      {{true, true, false}, 0, 3},   {{false, true, true}, 0, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(game::NextLoadingSlot(c.done, c.draw), c.slot) << c.draw;
}

// With "First-try" the bar runs up to 100 and the picture and the coloured bar go at 0; with "Play-Again"
// they stay; with no style only the clock shows.
TEST_F(CountDown, TheProgressStyleDecidesWhatShowsAndWhatGoes) {
  struct Case {
    const char* style;
    bool barShown;
    bool pictureAfter;
  };
  for (const Case& c : {Case{"First-try", true, false}, Case{"Play-Again", true, true}, Case{"", false, false}}) {
    harness::Harness run;
    FakeRink fake;
    auto& b = game::Form3::get();
    b.show();
    session().ProgressStyle = c.style;
    b.ProgressBar.setValue(0);
    b.ProgressBar.setVisible(c.barShown);
    game::StartCountDown();
    EXPECT_EQ(b.ImgPix.visible(), c.barShown) << c.style;
    EXPECT_EQ(b.LabelBack.width(), c.barShown ? 20 : b.LabelBack.width());
    run.advance(2000);
    if (c.barShown) {
      EXPECT_EQ(b.ProgressBar.value(), 15) << c.style;
      EXPECT_EQ(b.LabelBack.width(), 30) << c.style;
    }
    run.advance(12000);
    if (std::string(c.style) == "First-try") {
      EXPECT_EQ(b.ProgressBar.value(), 100);
      EXPECT_EQ(b.LabelBack.width(), 200);
    }
    run.advance(5000);
    EXPECT_FALSE(b.ProgressBar.visible()) << c.style;
    EXPECT_EQ(b.ProgressBar.value(), c.barShown ? 0 : 10) << c.style << ": with no style the bar keeps its 10";
    EXPECT_EQ(b.ImgPix.visible(), c.pictureAfter) << c.style;
    EXPECT_TRUE(session().ProgressStyle.empty());
  }
}

// Over three count-downs each loading picture slot shows once, in random order; the fourth starts a new
// turn.
TEST_F(CountDown, TheThreeLoadingPicturesShowInTurn) {
  std::vector<int> shownSlots;
  for (int run = 1; run <= 4; ++run) {
    start();
    int slot = 0;
    for (int k = 1; k <= 3; ++k)
      if (backdrop.ImgPix.picture() == backdrop.ImgPixVar(k).picture()) slot = k;
    shownSlots.push_back(slot);
    h.advance(19000);
  }
  EXPECT_EQ(std::set<int>(shownSlots.begin(), shownSlots.begin() + 3), (std::set<int>{1, 2, 3}));
  int done = 0;
  for (int slot = 1; slot <= 3; ++slot) done += backdrop.ImgPixVar(slot).tag() == "done" ? 1 : 0;
  EXPECT_EQ(done, 1) << "a new turn";
}

}  // namespace

namespace {

// The match pictures come at 18 and go at the first tick below 16 that finds them placed; the random ice's
// form, drawn with them, goes below 15.
TEST_F(CountDown, TheMatchPicturesComeAtEighteenAndGoBelowSixteen) {
  struct Seen {
    int count;
    bool pictures;
  };
  start();
  std::vector<Seen> seen;
  for (int count = 18; count >= 13; --count) {
    h.advance(1000);
    seen.push_back({count, session().FormLoadedFlags.FormPixLoaded});
  }
  const bool expected[] = {true, true, true, false, false, false};
  for (std::size_t k = 0; k < seen.size(); ++k) EXPECT_EQ(seen[k].pictures, expected[k]) << seen[k].count;
}

// Each draw of the match pictures, scripted: the two colours (the second drawn again while it equals the
// first), each team's pair, the Period card, the referee's look and frames, the three loading pictures.
TEST_F(CountDown, TheMatchPicturesByTheirDraws) {
  using game::library::matchPictures;
  game::settings().CardBack = "PShot BACK";
  h.scriptDraw(6, 7);   // team 1 red: block 29
  h.scriptDraw(6, 7);   // the same again: drawn anew
  h.scriptDraw(2, 7);   // team 2 yellow: block 41
  h.scriptDraw(5, 6);   // first pair: 29, 30
  h.scriptDraw(4, 6);   // second pair: 43, 44
  h.scriptDraw(7, 9);   // ImPrd3
  h.scriptDraw(16, 20);  // referee looks 13, 14
  h.scriptDraw(10, 10);  // referee frames 33..40
  h.scriptDraw(4, 20);
  h.scriptDraw(4, 20);  // taken: drawn anew
  h.scriptDraw(20, 20);
  h.scriptDraw(1, 20);
  auto& pix = game::FormPix::get();
  pix.show();
  pix.hide();
  EXPECT_TRUE(h.chance().mismatches().empty()) << h.chance().mismatches().front();
  EXPECT_FALSE(h.chance().pending());
  const auto& m = matchPictures();
  EXPECT_EQ(m.teamBacks[1], pix.ImgStandBy(29).picture());
  EXPECT_EQ(m.teamBacks[2], pix.ImgStandBy(30).picture());
  EXPECT_EQ(m.teamBacks[3], pix.ImgStandBy(43).picture());
  EXPECT_EQ(m.teamBacks[4], pix.ImgStandBy(44).picture());
  EXPECT_EQ(game::library::TeamBack(3), pix.ImgStandBy(43).picture()) << "the library hands the match's picture";
  EXPECT_EQ(m.periodCard, pix.ImPrd3.picture());
  EXPECT_EQ(m.cardBack, pix.ImgDosCrte(2).picture());
  EXPECT_EQ(m.pack, pix.ImgDckDosvar(2).picture());
  EXPECT_EQ(m.refLookR, pix.ImgRefPix(13).picture());
  EXPECT_EQ(m.refLookL, pix.ImgRefPix(14).picture());
  for (int k = 0; k < 8; ++k) EXPECT_EQ(m.refereeFrames[static_cast<std::size_t>(k)], pix.ImgZRef(33 + k).picture());
  EXPECT_EQ(backdrop.ImgPixVar(1).picture(), pix.Imgprogress(4).picture());
  EXPECT_EQ(backdrop.ImgPixVar(2).picture(), pix.Imgprogress(20).picture());
  EXPECT_EQ(backdrop.ImgPixVar(3).picture(), pix.Imgprogress(1).picture());
  EXPECT_EQ(pix.ImPrd2.tag(), "All-Done");
}

// The Period card of the match by every draw of nine: 1, 4 or 5 the first picture of its own, 2, 7 or 9 the
// second, 3, 6 or 8 the Period card of the deck.
TEST(MatchPictures, ThePeriodCardByEachOfItsNineDraws) {
  enum class Card { Own1, Own2, Deck };
  const Card byDraw[] = {Card::Own1, Card::Own2, Card::Deck, Card::Own1, Card::Own1,
                         Card::Deck, Card::Own2, Card::Deck, Card::Own2};
  for (int draw = 1; draw <= 9; ++draw) {
    harness::Harness h;
    for (auto [value, n] : {std::pair{1, 7}, {2, 7}, {1, 6}, {1, 6}, {draw, 9}, {1, 20}, {1, 10}})
      h.scriptDraw(value, n);
    auto& pix = game::FormPix::get();
    pix.SetMatchPictures();
    const forms::Picture own1 = pix.ImPrd2.picture(), own2 = pix.ImPrd3.picture(), deck = game::library::CardFace(25);
    ASSERT_TRUE(own1 != own2 && own1 != deck && own2 != deck);
    const Card want = byDraw[draw - 1];
    EXPECT_EQ(game::library::matchPictures().periodCard, want == Card::Own1 ? own1 : want == Card::Own2 ? own2 : deck)
        << draw;
    EXPECT_TRUE(h.chance().mismatches().empty()) << h.chance().mismatches().front();
  }
}

// Team colours always differ; each block's pairs by the draw of six; the Period card and the referee's
// sets by their draws.
TEST(MatchPictures, EveryDrawOfTheTablesLandsWhereTheTablesSay) {
  struct Row {
    int pairDraw, offset;
  };
  const Row pairs[] = {{1, 0}, {5, 0}, {2, 2}, {4, 2}, {3, 4}, {6, 4}};
  const int blocks[8] = {0, 1, 41, 11, 17, 23, 29, 35};  // by colour: Blue, Yellow, Gold, Green, Purple, Red, Turquoise
  for (int colour = 1; colour <= 7; ++colour) {
    for (const Row& p : pairs) {
      harness::Harness h;
      const int other = colour == 1 ? 2 : 1;
      h.script({colour, other, p.pairDraw, 1, 3, 1, 1, 1, 2, 3});
      auto& pix = game::FormPix::get();
      pix.SetMatchPictures();
      const auto& m = game::library::matchPictures();
      EXPECT_EQ(m.teamBacks[1], pix.ImgStandBy(blocks[colour] + p.offset).picture()) << colour << " " << p.pairDraw;
      EXPECT_EQ(m.teamBacks[2], pix.ImgStandBy(blocks[colour] + p.offset + 1).picture());
      EXPECT_EQ(m.periodCard, game::library::CardFace(25)) << "a Period card of the deck for 3";
    }
  }
  const int looks[21] = {0, 9, 7, 1, 11, 5, 13, 17, 1, 7, 11, 19, 9, 19, 5, 15, 13, 3, 17, 15, 3};
  const int sets[11] = {0, 17, 1, 25, 9, 17, 9, 33, 1, 25, 33};
  for (int draw = 1; draw <= 20; ++draw) {
    harness::Harness h;
    h.script({1, 2, 1, 1, 1, draw, draw <= 10 ? draw : 1});
    auto& pix = game::FormPix::get();
    pix.SetMatchPictures();
    const auto& m = game::library::matchPictures();
    EXPECT_EQ(m.refLookR, pix.ImgRefPix(looks[draw]).picture()) << draw;
    EXPECT_EQ(m.refLookL, pix.ImgRefPix(looks[draw] + 1).picture()) << draw;
    if (draw <= 10) {
      EXPECT_EQ(m.refereeFrames[0], pix.ImgZRef(sets[draw]).picture()) << draw;
    }
    EXPECT_EQ(m.periodCard, pix.ImPrd2.picture()) << "1 gives ImPrd2";
  }
}

}  // namespace
