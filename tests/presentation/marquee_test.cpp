// The light show's sequencer and its two marquees: the skate-in's passes of play pictures until the deal
// (slots, heights, spot patterns, the pictures in turn, the shuffle button and the advice), a refused deck
// shuffled again pass after pass, and the goal celebration's nine passes that hand the turn back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "art/catalogue.h"
#include "cards/cards_dealing.h"
#include "match/turn_fixture.h"
#include "presentation/marquee.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace {

using namespace game;

// The left edges in twips of the 13 marquee slots, in slot order, so slot k starts at Slots[k -
// 1]. The first nine rise by 300 from 2640; the last four lie outside that run.
constexpr int Slots[] = {2640, 2940, 3240, 3540, 3840, 4140, 4440, 4740, 5040, 2340, 2040, 5340, 5640};
struct HeightRow {
  int top;
  bool advice;
};
// The 11 marquee heights. `advice` tells whether the advice label shows at that height, and with
// it which way round the deal label's colours are.
constexpr HeightRow HeightRows[] = {{2040, true}, {2240, true},  {2440, false}, {2640, true},
                                    {2840, false}, {3040, true}, {3240, true},  {3440, false},
                                    {3640, true}, {3840, false}, {4000, true}};
struct PatternRow {
  int pattern, first;
  std::vector<int> cycle;
};
// Patterns 66 to 77 in order, so a pattern indexes its row as pattern - 66. `first` is the frame a
// pass starts on and `cycle` is the order of the frames after it.
const std::vector<PatternRow> PatternRows{{66, 5, {6, 7, 8, 9}},     {67, 10, {9, 8, 7, 6}},
                                          {68, 2, {3, 2}},           {69, 10, {11, 12}},
                                          {70, 16, {17, 18}},        {71, 12, {13, 14, 15, 16}},
                                          {72, 17, {16, 15, 14, 13}}, {73, 3, {4, 10}},
                                          {74, 11, {12, 18}},        {75, 9, {10, 18}},
                                          {76, 4, {5, 11}},          {77, 0, {1, 4}}};
// Precondition: pattern lies in 66..77, or the index falls outside the vector.
const PatternRow& RowOf(int pattern) { return PatternRows[static_cast<size_t>(pattern - 66)]; }
// Returns the frame after `frame` in the cycle, wrapping at the end; a frame not in the cycle
// leads to the cycle's front. For pattern 66, first frame 5 is not in {6, 7, 8, 9}, so the next is
// 6. For pattern 68, first frame 2 is at index 1 of {3, 2}, so the next is 3.
int NextFrame(int pattern, int frame) {
  const auto& c = RowOf(pattern).cycle;
  for (size_t k = 0; k < c.size(); ++k)
    if (c[k] == frame) return c[(k + 1) % c.size()];
  return c.front();
}
// The pose shown on each pass, in pass order, and `SkateInNames` holds the caption at the same
// index. Pass p uses entry p % 22, so the list restarts after 22 passes.
constexpr int SkateInPictures[] = {0, 2, 4, 8, 9, 11, 14, 15, 17, 19, 20, 22, 23, 24, 27, 29, 32, 35, 36, 61, 42, 46};
const char* const SkateInNames[] = {"Lancer du Revers", "Échappé", "Mise en Échec", "Rejeter en Zone Neutre",
                                    "Rejeter en Zone Offensive", "Mise au Jeu", "Dégagement", "Interception",
                                    "Passe Mal Dirigée", "Rater le Filet", "Zone-Neutre", "Hors-Jeu",
                                    "Hors Patinoire", "Zone-Offensive", "PASSE", "Pénalité",
                                    "Reprends Possession", "Retour de Lancer", "ARRÊT", "Lancer Frappé",
                                    "Passe de 2 Zones", "Lancer du Poignet"};

// Returns the 1-based slot whose left edge is `left`, or 0 when none matches; the tests assert
// that it is not 0.
int SlotOf(int left) {
  for (int k = 0; k < 13; ++k)
    if (Slots[k] == left) return k + 1;
  return 0;
}

// Compares the marquee's own tables with the copies above. Each pattern is stepped from its first
// frame twice round its cycle, so both the entry into the cycle and the wrap-around are checked.
TEST(MarqueeTables, SlotsHeightsAndSpotPatternsAsTheArenaLaysThemOut) {
  for (int k = 0; k < 13; ++k) EXPECT_EQ(marquee::SlotLefts[static_cast<size_t>(k)], Slots[k]) << "slot " << k + 1;
  for (int k = 0; k < 11; ++k) {
    EXPECT_EQ(marquee::Heights[static_cast<size_t>(k)].top, HeightRows[k].top) << "height " << k + 1;
    EXPECT_EQ(marquee::Heights[static_cast<size_t>(k)].advice, HeightRows[k].advice) << "height " << k + 1;
  }
  for (const PatternRow& row : PatternRows) {
    EXPECT_EQ(marquee::PatternOf(row.pattern).first, row.first) << row.pattern;
    // From the first frame through the cycle twice.
    int frame = row.first;
    for (size_t k = 0; k < 2 * row.cycle.size(); ++k) {
      frame = marquee::NextSpotFrame(row.pattern, frame);
      EXPECT_EQ(frame, row.cycle[k % row.cycle.size()]) << row.pattern << " step " << k + 1;
    }
  }
}

// One step of the marquee picture as seen on the rink.
struct Step {
  // Virtual time in ms, taken from h.now() when the step was seen.
  std::int64_t at = 0;
  int left = 0, top = 0;
  // `spots` is an empty Picture when the spot image is hidden.
  forms::Picture picture, spots;
  int pattern = 0;
  // The caption of LblPenalized while it is visible, else "".
  std::string name;
  bool shuffleShown = false, shuffleEnabled = false, advice = false;
  forms::Color dealBack = 0, dealFore = 0, you = 0, youScore = 0, com = 0, comScore = 0;
  bool rinkShown = false, handShown = false;
  // A running total of times the goal sound has been heard so far, not a count for this step
  // alone.
  int goalSounds = 0;
};
using Pass = std::vector<Step>;

struct Marquees : matchtest::TurnFixture {
  void SetUp() override {
    Prepare();
    // Only the recording call stays in SetUp.
    RecordSteps(false);
  }
  MatchState& s() { return rink->state; }

  // Counts the entries of h.sounds() equal to `sound`, so comparing two counts gives the plays in
  // between.
  int Heard(const std::string& sound) const {
    int n = 0;
    for (const std::string& played : h.sounds()) n += played == sound;
    return n;
  }

  // The marquee picture's steps while time passes in 10 ms slices, until `done` holds or the limit.
  std::vector<Step> Watch(std::int64_t limitMs, const std::function<bool()>& done, const std::string& goalSound = "") {
    std::vector<Step> steps;
    auto& b = *rink;
    double lastLeft = -1;
    // The first iteration does not advance, so the state at the start is sampled too; after that,
    // time moves 10 ms per iteration.
    for (std::int64_t t = 0; t <= limitMs && !done(); t += 10) {
      if (t > 0) h.advance(10);
      // Records a step only when the picture is visible and has moved, so each 120 ms or 130 ms
      // move gives exactly one Step. lastLeft starts at -1 so the first visible position is always
      // recorded.
      if (!b.ImgSpotzRink.visible() || b.ImgSpotzRink.left() == lastLeft) continue;
      lastLeft = b.ImgSpotzRink.left();
      Step st;
      st.at = h.now();
      st.left = static_cast<int>(b.ImgSpotzRink.left());
      st.top = static_cast<int>(b.ImgSpotzRink.top());
      st.picture = b.ImgSpotzRink.picture();
      st.spots = b.ImgHiYlw.visible() ? b.ImgHiYlw.picture() : forms::Picture{};
      st.pattern = s().SpotPattern;
      st.name = b.LblPenalized.visible() ? b.LblPenalized.caption() : "";
      st.shuffleShown = b.LblShuffle.visible() && b.ImgShuffle.visible();
      st.shuffleEnabled = b.LblShuffle.enabled();
      st.advice = b.LblOverCardz.visible();
      st.dealBack = b.lblPlayerDeal.backColor();
      st.dealFore = b.lblPlayerDeal.foreColor();
      st.you = b.LblYou.foreColor();
      st.youScore = b.LblUScr.foreColor();
      st.com = b.LblCom.foreColor();
      st.comScore = b.LblCScr.foreColor();
      st.rinkShown = b.PicBxPUCK.visible();
      // Card 3 of either hand stands for the hands being shown.
      st.handShown = b.ImgPCards(3).visible() || b.imgIPyrCard(3).visible();
      st.goalSounds = goalSound.empty() ? 0 : Heard(goalSound);
      steps.push_back(st);
    }
    return steps;
  }
  // Steps gathered into passes: a pass moves on by `stride` twips a step.
  static std::vector<Pass> Passes(const std::vector<Step>& steps, int stride) {
    std::vector<Pass> passes;
    for (const Step& st : steps) {
      // The empty check comes first, because back() needs a pass to exist.
      if (passes.empty() || st.left != passes.back().back().left + stride) passes.emplace_back();
      passes.back().push_back(st);
    }
    return passes;
  }
};

TEST_F(Marquees, SkateInShowsThePlaysInTurnOverTheSpots) {
  const int soundsBefore = Heard("PokPSTxxx");
  ASSERT_TRUE(h.runUntil([&] { return s().ShowState == ShowStateWord::Patinez; }, 10000));
  // 23 full passes of 11 steps at 120 ms, plus 60 ms, end inside a 24th pass. That is why the
  // steps fall into 24 passes and only the last may hold fewer than 11.
  const std::vector<Step> steps = Watch(23 * 11 * 120 + 60, [] { return false; });
  const std::vector<Pass> passes = Passes(steps, 315);
  ASSERT_EQ(passes.size(), 24u);
  EXPECT_EQ(Heard("PokPSTxxx") - soundsBefore, 24) << "one sound a pass";

  int count = 0, frame = 0;  // the steps counted since the skate-in began, and the spot frame expected
  // Set one interval before the first step, so the first step passes the 120 ms check like the
  // rest.
  std::int64_t lastAt = steps.front().at - 120;
  for (size_t p = 0; p < passes.size(); ++p) {
    const Pass& pass = passes[p];
    const std::string at = "pass " + std::to_string(p + 1);
    // The last pass is cut off by the watch limit, so its length is not checked.
    if (p + 1 < passes.size()) {
      EXPECT_EQ(pass.size(), 11u) << at;
    }
    const int slot = SlotOf(pass.front().left);
    ASSERT_NE(slot, 0) << at << " starts at " << pass.front().left;
    const HeightRow* height = nullptr;
    for (const HeightRow& row : HeightRows)
      if (row.top == pass.front().top) height = &row;
    ASSERT_NE(height, nullptr) << at << " at top " << pass.front().top;
    const int picture = SkateInPictures[p % 22];
    // The shuffle button only from slot 5 on, before any shuffle; the advice by the height.
    EXPECT_EQ(pass.front().shuffleShown, slot >= 5) << at << " slot " << slot;
    if (slot >= 5) {
      EXPECT_TRUE(pass.front().shuffleEnabled) << at;
    }
    EXPECT_EQ(pass.front().advice, height->advice) << at;
    // The deal label's colours swap with the advice: black on yellow text where advice shows,
    // yellow on black text elsewhere.
    EXPECT_EQ(pass.front().dealBack, height->advice ? forms::colors::Black : forms::colors::Yellow) << at;
    EXPECT_EQ(pass.front().dealFore, height->advice ? forms::colors::Yellow : forms::colors::Black) << at;
    // Each pass restarts its spot frame at its pattern's first frame, but `count` runs on across
    // passes. With 11 steps a pass, the parity flips each pass. On pass 1 the first step is count
    // 1, so it moves to the next frame; on pass 2 the first step is count 12, so it still shows
    // the first frame.
    if (p < 22) frame = RowOf(pass.front().pattern).first;
    for (size_t k = 0; k < pass.size(); ++k) {
      const Step& st = pass[k];
      EXPECT_EQ(st.left, Slots[slot - 1] + 315 * static_cast<int>(k)) << at << " step " << k + 1;
      EXPECT_EQ(st.top, height->top) << at;
      EXPECT_EQ(st.at - lastAt, 120) << at << " step " << k + 1;
      lastAt = st.at;
      EXPECT_EQ(st.picture, library::Pose(picture)) << at << " step " << k + 1;
      EXPECT_EQ(st.name, SkateInNames[p % 22]) << at;
      EXPECT_EQ(st.pattern, pass.front().pattern) << at;
      // The spots step every second step, counted on across the passes (up to the pictures' restart).
      if (p >= 22) continue;
      if (++count % 2 == 1) frame = NextFrame(st.pattern, frame);
      EXPECT_EQ(st.spots, art::picture("RinkSPOTSetYLW.ImgSpotsRnk", frame)) << at << " step " << k + 1;
    }
  }
  // No shuffle has been made, so the advice still holds its opening text.
  EXPECT_EQ(rink->LblOverCardz.caption(), "BRASSER les cartes et débutez la période") << "no shuffle yet";
  EXPECT_FALSE(rink->ImgPCards(1).visible()) << "the hands wait for the deal";
}

TEST_F(Marquees, ARefusedDeckIsShuffledAgainAtEveryPassKeepingTheLastPattern) {
  // Waits for round 2 so a pass is already under way and its height and pattern are set.
  ASSERT_TRUE(h.runUntil([&] { return s().ShowState == ShowStateWord::Patinez && s().ShowRound == 2; }, 10000));
  // This caption marks the deck as refused, so the next pass shuffles again.
  rink->LblPeriodOver.setCaption(PlayersNotReady);
  rink->LblPeriodOver.setVisible(true);
  const int top = s().MarqueeTop, pattern = s().SpotPattern;
  const int sounds = Heard("PokPSTxxx");
  // Two refused decks, then one accepted.
  for (int slot : {7, 3, 9}) {
    // Each pass draws a slot out of 13 and an advice out of 9, then a deck is dealt. The first two
    // decks deal no face-off and are refused; the identity deck at slot 9 is accepted.
    h.scriptDraw(slot, 13);
    h.scriptDraw(4, 9);
    ScriptDeck(slot == 9 ? rinktest::IdentityDeck() : rinktest::NoFaceOffDealt(), 7);
    ASSERT_TRUE(h.runUntil([&] { return s().MarqueeSlot == slot; }, 3000)) << "slot " << slot;
    // Every shuffle resets the pass counter to 21, so it stays 21 across the refused passes.
    EXPECT_EQ(s().ShowRound, 21) << "the shuffle counts the passes from 21";
    h.advance(120);
    // One 120 ms step after the new slot, the picture stands one 315-twip stride past it.
    EXPECT_EQ(rink->ImgSpotzRink.left(), Slots[slot - 1] + 315) << "the step goes on from the new slot";
    EXPECT_EQ(rink->ImgSpotzRink.top(), top);
    EXPECT_EQ(s().SpotPattern, pattern);
    // A refused pass plays no pass sound, so the count stays at its value before the loop.
    EXPECT_EQ(Heard("PokPSTxxx"), sounds) << "no sound on a refused pass";
    if (slot != 9) {
      EXPECT_TRUE(rink->LblPeriodOver.visible());
      EXPECT_EQ(rink->LblPeriodOver.caption(), PlayersNotReady);
    }
  }
  // Accepting the deck replaces the refused caption.
  EXPECT_EQ(rink->LblPeriodOver.caption(), PlayersOnTheIce);
  ASSERT_TRUE(h.runUntil([&] { return s().ShowRound == 22; }, 3000));
  // Only the pass after the accepted deck plays its sound, so exactly one more is heard.
  EXPECT_EQ(Heard("PokPSTxxx"), sounds + 1) << "the pass after the accepted deck is a whole one";
  EXPECT_FALSE(rink->LblPeriodOver.visible());
  ExpectNoDrawMismatch();
}

// A goal's play has just been shown: the animation's last words, then the presentation takes over.
struct Celebrations : Marquees {
  // Puts the rink in the state a goal's play leaves, then starts the celebration. Every armed
  // timer is first disabled, so only the timers the celebration starts drive it. The scoreboard is
  // set green so the blink shows against a known colour. The hands and rink are shown so their
  // hiding and return can be seen. The recorded calls are cleared so HandBacks counts only this
  // celebration. `before` runs after all of this, so a timer it enables stays on.
  void Score(TurnCode side, const std::string& soundFile, const std::function<void()>& before = {}) {
    for (forms::Timer* t : h.rt().armedTimers()) t->setEnabled(false);
    auto& b = *rink;
    s().CometTag = CometTagWord::RINKrimNow;
    s().TableKind = kind::DS;
    s().CardSide = side;
    s().TurnSide = side == TurnCode::PlyrTurn ? TurnCode::GoalPlyr : TurnCode::GoalComp;
    s().PlaySoundFile = soundFile;
    s().PenaltyTeamTag = PenaltyTeamWord::none;
    s().GameFlags[flag::LineUpPending] = false;
    for (forms::Label* l : {&b.LblYou, &b.LblUScr, &b.LblCom, &b.LblCScr}) l->setForeColor(forms::colors::Green);
    for (int n = 1; n <= 8; ++n) b.ImgPCards(n).setVisible(true);
    b.PicBxPUCK.setVisible(true);
    b.TimerToutUsage.setInterval(1000);
    s().ShowState = ShowStateWord::LanceCompte;
    steps->calls.clear();
    if (before) before();
    b.presentation.CelebrateGoal();
  }
  // Counts the DispatchTurn calls recorded since Score, each being one hand-back of the turn.
  int HandBacks() const {
    int n = 0;
    for (const std::string& call : steps->calls) n += call == "DispatchTurn";
    return n;
  }
  // Watches for up to 30 s until the turn is handed back, then groups the steps by the
  // celebration's 420-twip stride.
  std::vector<Pass> Celebrate(const std::string& goalSound = "") {
    const std::vector<Step> steps = Watch(30000, [&] { return HandBacks() > 0; }, goalSound);
    return Passes(steps, 420);
  }
};

TEST_F(Celebrations, NinePassesOfTheScorerThenTheRinkAndTheTurnComeBack) {
  const struct Row {
    TurnCode side;
    std::string file, sound;
  } rows[] = {{TurnCode::PlyrTurn, "PokDS.wav", "PokDS"},
              {TurnCode::CompTurn, "PokSCRS.wav", "PokSCRS"},
              {TurnCode::CompTurn, "na", ""}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.file);
    auto& b = *rink;
    const int heardBefore = row.sound.empty() ? 0 : Heard(row.sound);
    const int otherBefore = Heard("PokDS") + Heard("PokSCRS");
    Score(row.side, row.file);
    const std::vector<Pass> passes = Celebrate(row.sound);
    ASSERT_EQ(passes.size(), 9u);
    const bool side1 = row.side == TurnCode::PlyrTurn;
    // Set one 130 ms interval before the first step, so the first step passes the timing check.
    std::int64_t lastAt = passes.front().front().at - 130;
    for (size_t p = 0; p < passes.size(); ++p) {
      const Pass& pass = passes[p];
      const int round = static_cast<int>(p) + 1;
      const std::string at = "pass " + std::to_string(round);
      ASSERT_EQ(pass.size(), 9u) << at;
      ASSERT_NE(SlotOf(pass.front().left), 0) << at;
      // Stick left and right in turn; a pass after the first starts and ends on 53.
      for (size_t k = 0; k < pass.size(); ++k) {
        // Nine steps alternate the two sticks. Pass 1 starts on 54 and ends on 54; every later
        // pass starts and ends on 53.
        const int stick = p == 0 ? (k % 2 == 0 ? 54 : 53) : (k % 2 == 0 ? 53 : 54);
        EXPECT_EQ(pass[k].picture, library::Pose(stick)) << at << " step " << k + 1;
        EXPECT_EQ(pass[k].left, pass.front().left + 420 * static_cast<int>(k)) << at;
        EXPECT_EQ(pass[k].at - lastAt, 130) << at << " step " << k + 1;
        lastAt = pass[k].at;
        EXPECT_FALSE(pass[k].rinkShown) << at;
        EXPECT_FALSE(pass[k].handShown) << at;
        EXPECT_FALSE(pass[k].shuffleShown) << at;
      }
      // The scorer blinks: unchanged on the first pass, blue on the even ones, red on the odd ones.
      const forms::Color blink = round == 1 ? forms::colors::Green
                                 : round % 2 == 0 ? forms::Color{16503420}
                                                  : forms::colors::Red;
      // The first pass keeps the green that Score set, so the blink starts one pass late.
      EXPECT_EQ(side1 ? pass.front().you : pass.front().com, blink) << at;
      EXPECT_EQ(side1 ? pass.front().youScore : pass.front().comScore, blink) << at;
      // The side that did not score keeps its green throughout.
      EXPECT_EQ(side1 ? pass.front().com : pass.front().you, forms::colors::Green) << at;
      // The goal sound again at the first and the sixth pass.
      if (!row.sound.empty()) {
        // The count is cumulative: 1 through pass 5, then 2 from pass 6, because the sound plays
        // again there.
        EXPECT_EQ(pass.front().goalSounds - heardBefore, round >= 6 ? 2 : 1) << at;
      }
    }
    if (row.sound.empty()) {
      EXPECT_EQ(Heard("PokDS") + Heard("PokSCRS"), otherBefore) << "no goal sound";
    }
    // The rink, the hands and the six skaters at centre ice; the line-up gave the turn back once.
    EXPECT_EQ(HandBacks(), 1);
    // After the celebration, side 1's labels are white and side 2's are yellow, whatever colour
    // they had before.
    EXPECT_EQ(b.LblYou.foreColor(), forms::colors::White);
    EXPECT_EQ(b.LblUScr.foreColor(), forms::colors::White);
    EXPECT_EQ(b.LblCom.foreColor(), forms::colors::Yellow);
    EXPECT_EQ(b.LblCScr.foreColor(), forms::colors::Yellow);
    EXPECT_TRUE(b.PicBxPUCK.visible());
    EXPECT_FALSE(b.ImgSpotzRink.visible());
    EXPECT_FALSE(b.ImgHiYlw.visible());
    for (int n = 1; n <= 8; ++n) EXPECT_TRUE(b.ImgPCards(n).visible()) << n;
    // The six skaters' centre-ice positions in twips, where the line-up leaves them.
    const struct {
      forms::Image* skater;
      int left, top;
    } centre[] = {{&b.ImgSBRghtT, 6320, 480}, {&b.ImgSBRghtB, 6320, 2280}, {&b.ImgSBLftT, 1200, 480},
                  {&b.ImgSBLftB, 1200, 2280}, {&b.ImgSBCIR, 4080, 1400},  {&b.ImgSBCIL, 3420, 1400}};
    for (const auto& c : centre) {
      EXPECT_TRUE(c.skater->visible()) << c.skater->name();
      EXPECT_EQ(c.skater->left(), c.left) << c.skater->name();
      EXPECT_EQ(c.skater->top(), c.top) << c.skater->name();
    }
    // The show ends in DanseButFini with the sequencer and marquee timers stopped.
    EXPECT_EQ(s().ShowState, ShowStateWord::DanseButFini);
    EXPECT_FALSE(b.TimerToutUsage.enabled());
    EXPECT_FALSE(b.TimerBoardz2.enabled());
  }
}

// The spot-lit rinks are large: a show over them gives their pixels back when it ends (the skate-in at the
// deal, a celebration as the rink comes back), and the next show draws them again as it shows them.
TEST_F(Celebrations, TheSpotLitRinksGiveTheirPixelsBackWhenTheirShowEnds) {
  auto& b = *rink;
  auto drawnSpots = [] {
    int n = 0;
    // Counts how many of the 18 spot frames report being drawn at 1.
    for (int frame = 1; frame <= 18; ++frame) n += art::picture("RinkSPOTSetYLW.ImgSpotsRnk", frame)->drawnAt(1);
    return n;
  };
  int mostDrawn = 0;
  // As the window would: the spots shown are drawn.
  auto painted = [&] {
    if (b.ImgHiYlw.visible() && b.ImgHiYlw.picture()) b.ImgHiYlw.picture()->pixels();
    mostDrawn = std::max(mostDrawn, drawnSpots());
  };
  ASSERT_TRUE(h.runUntil([&] { painted(); return b.LblShuffle.visible() && b.LblShuffle.enabled(); }, 30000));
  h.click("HockeyRXForm", "LblShuffle");
  ASSERT_TRUE(h.runUntil([&] { painted(); return b.lblPlayerDeal.visible(); }, 120000));
  // During the skate-in, at least two spot frames were drawn at one time.
  EXPECT_GE(mostDrawn, 2);
  h.click("HockeyRXForm", "lblPlayerDeal");
  // Clicking the deal ends the skate-in, which gives every spot frame back at once.
  EXPECT_EQ(drawnSpots(), 0) << "the skate-in is over";
  ASSERT_TRUE(h.runUntil([&] { return s().CardsDrawn >= 32; }, 60000));

  // A goal after the deal, with the peak counter reset so only the celebration's drawing counts.
  Score(TurnCode::PlyrTurn, "PokDS.wav");
  mostDrawn = 0;
  ASSERT_TRUE(h.runUntil([&] { painted(); return HandBacks() > 0; }, 30000));
  EXPECT_GE(mostDrawn, 2) << "drawn again for the celebration";
  EXPECT_EQ(drawnSpots(), 0) << "the celebration is over";
}

// Skaters still standing from the last line-up and the worker timer still ticking for it: the celebration
// runs whole all the same and the turn comes back once.
TEST_F(Celebrations, RunWholeWhileTheLastLineUpStillStands) {
  auto& b = *rink;
  for (forms::Image* skater : {&b.ImgSBRghtT, &b.ImgSBRghtB, &b.ImgSBLftT, &b.ImgSBLftB, &b.ImgSBCIR, &b.ImgSBCIL})
    skater->setVisible(true);
  // TimerRechaud is enabled inside `before` because Score disables all armed timers first; enabled
  // earlier, it would be switched off again.
  Score(TurnCode::PlyrTurn, "PokDS.wav", [&b] {
    b.TimerRechaud.setInterval(150);
    b.TimerRechaud.setEnabled(true);
  });
  EXPECT_EQ(Celebrate().size(), 9u);
  EXPECT_EQ(HandBacks(), 1);
}

TEST_F(Celebrations, ThePassCounterReturnsTo20AboveThirtyAndTheShuffleCountsFrom21) {
  // The shuffle sets 21 whatever the deck; a pass above 30 starts again from 20.
  rink->contracts.cards->ShuffleDeck();
  EXPECT_EQ(s().ShowRound, 21);
  // A Marquee built directly over the rink's state, so NextShowRound can be called once per row.
  Marquee marquee{MatchContext{rink->state, *rink, rink->contracts}};
  // Traced rows: 30 is not above 30, so it counts on to 31. 31 is above 30, so counting restarts
  // at 20 and the pass makes it 21. 21 counts on to 22.
  for (const auto& [before, after] : {std::pair{30, 31}, std::pair{31, 21}, std::pair{21, 22}}) {
    // Timers off and the show state reset on each row, so only this one NextShowRound call changes
    // the counter.
    for (forms::Timer* t : h.rt().armedTimers()) t->setEnabled(false);
    s().ShowState = ShowStateWord::Patinez;
    s().PuckNowCode = PuckNowWord::none;
    rink->LblPeriodOver.setCaption(PlayersOnTheIce);
    s().ShowRound = before;
    marquee.NextShowRound();
    EXPECT_EQ(s().ShowRound, after) << before;
  }
}

// The first shuffle, refused, with home ice announced meanwhile: the skate-in runs on and shuffles again
// until the deal is offered.
TEST_F(Marquees, TheSkateInRunsOnPastARefusedFirstShuffleUntilTheDeal) {
  ASSERT_TRUE(h.runUntil([&] { return rink->LblShuffle.visible() && rink->LblShuffle.enabled(); }, 30000));
  // The scripted deck deals no face-off, so the first shuffle is refused.
  ScriptDeck(rinktest::NoFaceOffDealt(), 7);
  h.click("HockeyRXForm", "LblShuffle");
  ASSERT_EQ(rink->LblPeriodOver.caption(), PlayersNotReady);
  ASSERT_TRUE(rink->LblIceAdv.visible()) << "home ice announced";
  // 12 s on, the skate-in is still running with its marquee timer on, not stopped by the refusal.
  h.advance(12000);
  EXPECT_EQ(s().ShowState, ShowStateWord::Patinez);
  EXPECT_TRUE(rink->TimerBoardz2.enabled());
  EXPECT_TRUE(h.runUntil([&] { return rink->lblPlayerDeal.visible(); }, 60000));
}

TEST_F(Marquees, TheSequencerMovesTheShowOnByItsStateAndRestsWhenIdle) {
  // Columns: show state and comet tag before one sequencer tick, then whether the sequencer,
  // comet, marquee and line-up timers are on after it, whether the rink shows, and the show state
  // after.
  const struct Row {
    ShowStateWord state;
    CometTagWord comet;
    bool sequencer, comet_, marquee, rink, lineUp;
    ShowStateWord after;
  } rows[] = {
      // A colour word once the comet is over: nothing to do, and the sequencer rests.
      {ShowStateWord::GREEN, CometTagWord::RINKrimNow, false, false, false, true, false, ShowStateWord::GREEN},
      {ShowStateWord::none, CometTagWord::RINKrimNow, false, false, false, true, false, ShowStateWord::none},
      // The comet comes first while it is due, even after a goal.
      {ShowStateWord::RED, CometTagWord::YLWrimFirst, false, true, false, true, false, ShowStateWord::RED},
      {ShowStateWord::LanceCompte, CometTagWord::YLWrimFirst, false, true, false, true, false,
       ShowStateWord::LanceCompte},
      {ShowStateWord::Vedettes, CometTagWord::RINKrimNow, false, false, true, true, false, ShowStateWord::Patinez},
      {ShowStateWord::LanceCompte, CometTagWord::RINKrimNow, false, false, true, false, false,
       ShowStateWord::LanceCompte},
      {ShowStateWord::DanseButFini, CometTagWord::RINKrimNow, false, false, false, true, true,
       ShowStateWord::DanseButFini},
  };
  auto& b = *rink;
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.state));
    // Every timer is disabled, then the sequencer alone is re-enabled, so each column reflects
    // what this one tick turned on or off.
    for (forms::Timer* t : h.rt().armedTimers()) t->setEnabled(false);
    b.PicBxPUCK.setVisible(true);
    s().GameFlags[flag::LineUpPending] = false;
    // LanceCompte rows also mark the puck as scoring, as after a goal.
    s().PuckNowCode = row.state == ShowStateWord::LanceCompte ? PuckNowWord::Scores : PuckNowWord::none;
    s().ShowState = row.state;
    s().CometTag = row.comet;
    s().CometLap = 0;
    b.TimerToutUsage.setInterval(1000);
    b.TimerToutUsage.setEnabled(true);
    // One direct call of the sequencer's handler, the tick under test.
    b.presentation.TimerToutUsage_Timer();
    EXPECT_EQ(b.TimerToutUsage.enabled(), row.sequencer);
    EXPECT_EQ(b.TimerRnkShowRim.enabled(), row.comet_);
    // Whenever the comet starts, it starts at 500 ms with three laps to go, from path step 0.
    if (row.comet_) {
      EXPECT_EQ(b.TimerRnkShowRim.interval(), 500);
      EXPECT_EQ(s().CometLap, 3);
      EXPECT_EQ(s().PathStep, 0);
    }
    EXPECT_EQ(b.TimerBoardz2.enabled(), row.marquee);
    EXPECT_EQ(b.PicBxPUCK.visible(), row.rink);
    EXPECT_EQ(b.TimerRechaud.enabled(), row.lineUp);
    // The line-up flag follows the line-up timer: both are set only for DanseButFini.
    EXPECT_EQ(s().GameFlags[flag::LineUpPending], row.lineUp);
    EXPECT_EQ(s().ShowState, row.after);
  }
}

// The advice under the rink by its number, once the shuffle button was used (and before, and after it).
struct Advice : Marquees {
  std::unique_ptr<Marquee> marquee;
  void SetUp() override {
    Marquees::SetUp();
    marquee = std::make_unique<Marquee>(MatchContext{rink->state, *rink, rink->contracts});
  }
  // One pass with this advice draw (the slot 7 and the height 1 around it).
  void Pass(int advice) {
    for (forms::Timer* t : h.rt().armedTimers()) t->setEnabled(false);
    s().ShowState = ShowStateWord::Patinez;
    s().PuckNowCode = PuckNowWord::none;
    h.scriptDrawAmid(7, 13);
    h.scriptDrawAmid(advice, 9);
    h.scriptDrawAmid(1, 11);
    marquee->NextShowRound();
  }
  // Puts a known caption, size and colour on the advice label, so a row can tell whether the pass
  // rewrote it. "avant" at size 11 in colour 1 is the marker for no change.
  void Label(const std::string& caption, double size, forms::Color colour) {
    rink->LblOverCardz.setCaption(caption);
    rink->LblOverCardz.setFontSize(size);
    rink->LblOverCardz.setForeColor(colour);
  }
};

TEST_F(Advice, EachNumberSaysItsOwnOnceShuffled) {
  const struct Row {
    int advice;
    FaceOffCueWord cue;
    const char* deck;
    std::string caption;
    double size;
    forms::Color colour;
    StarLineWord star;
  } rows[] = {
      {1, FaceOffCueWord::FO, PlayersOnTheIce, "Distribuer les cartes plus haut", 24, 15786186, StarLineWord::none},
      {2, FaceOffCueWord::FO, PlayersOnTheIce, "Distribuer les cartes plus haut", 24, 15786186, StarLineWord::none},
      {2, FaceOffCueWord::FO, "Period Started Now", "avant", 11, 1, StarLineWord::starWing},
      {3, FaceOffCueWord::FO, PlayersOnTheIce, "avant", 11, 1, StarLineWord::starWing},
      {4, FaceOffCueWord::FO, PlayersOnTheIce, "Brasser les Joueurs de l'équipe adverse", 18, 12950136,
       StarLineWord::starWing},
      {5, FaceOffCueWord::FO, PlayersOnTheIce, "Brasser pour une bonne DÉFENSIVE", 24, 15785162, StarLineWord::starDEF},
      {6, FaceOffCueWord::FO, PlayersOnTheIce, "Brasser pour une bonne OFFENSIVE", 24, 15785162, StarLineWord::starOFF},
      {7, FaceOffCueWord::FO, PlayersOnTheIce, "  Brasser pour du bon jeu RUDE", 24, 15785162,
       StarLineWord::starRough},
      {8, FaceOffCueWord::FO, PlayersOnTheIce, "Brasser pour de bons AILIERS", 24, 15785162, StarLineWord::starWing},
      {9, FaceOffCueWord::FO, PlayersOnTheIce, "Brasser pour des joueurs de CENTRE", 24, 15785162,
       StarLineWord::starCenter},
      // Before any shuffle in this rink form.
      {6, FaceOffCueWord::none, PlayersOnTheIce, "BRASSER les cartes et débutez la période", 24, 12950136,
       StarLineWord::none},
      // In a later exercise of the same rink form, before its shuffle.
      {6, FaceOffCueWord::na, PlayersOnTheIce, "avant", 11, 1, StarLineWord::starWing},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.advice);
    s().FaceOffCue = row.cue;
    s().StarLine = StarLineWord::starWing;
    // Clearing the last advice and its repeat count keeps rows from counting each other as
    // repeats.
    s().MarqueePic = 0;
    s().AdviceRepeat = 0;
    rink->LblPeriodOver.setCaption(row.deck);
    Label("avant", 11, 1);
    Pass(row.advice);
    EXPECT_EQ(rink->LblOverCardz.caption(), row.caption);
    EXPECT_EQ(rink->LblOverCardz.font().size, row.size);
    EXPECT_EQ(rink->LblOverCardz.foreColor(), row.colour);
    EXPECT_EQ(s().StarLine, row.star);
    // Whatever the label shows, the pass stores its drawn advice number.
    EXPECT_EQ(s().MarqueePic, row.advice) << "the pass keeps its advice for the next";
  }
}

TEST_F(Advice, TheFifthPassInARowOnTheSameAdviceTakesTheDealOrACentre) {
  s().FaceOffCue = FaceOffCueWord::FO;
  rink->LblPeriodOver.setCaption(PlayersOnTheIce);
  s().MarqueePic = 0;
  s().AdviceRepeat = 0;
  // Four passes on advice 6: the first differs from the stored 0 and counts 0, then the count
  // rises 1, 2, 3.
  for (int repeats : {0, 1, 2, 3}) {
    Pass(6);
    EXPECT_EQ(s().AdviceRepeat, repeats);
  }
  // A fifth pass would be the fourth repeat, so the pass offers the deal instead: advice 2, with
  // the count reset to 0.
  Pass(6);
  EXPECT_EQ(rink->LblOverCardz.caption(), "Distribuer les cartes plus haut");
  EXPECT_EQ(s().MarqueePic, 2);
  EXPECT_EQ(s().AdviceRepeat, 0);

  // Four passes on advice 3 (which says nothing new) while the deal is offered already: a centre.
  Label("Distribuer les cartes plus haut", 24, 15786186);
  // The first pass on 3 differs from the stored 2 and counts 0, so four passes leave the count at
  // 3.
  for (int k = 0; k < 4; ++k) Pass(3);
  EXPECT_EQ(s().AdviceRepeat, 3);
  // With the deal already on the label, the fifth pass in a row turns to the centre advice and
  // star line instead.
  Pass(3);
  EXPECT_EQ(rink->LblOverCardz.caption(), "Brasser pour des joueurs de CENTRE");
  EXPECT_EQ(s().StarLine, StarLineWord::starCenter);
}

}  // namespace
