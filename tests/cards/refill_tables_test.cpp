// The tables of the refills and the new-card slides, typed from the game's own description: the
// team-mates' callouts and goal talk, the aged ice, the refill's hand-over, the two-sided slide orders and
// steps, the start relay, the computer's slide steps and follow-ups, and the played card's shrink.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/comp_new_cards.h"
#include "cards/refill_callouts.h"
#include "cards/refills.h"
#include "cards/two_sided_slides.h"
#include "support/harness.h"

namespace {

using namespace game;

// One row of the callout table: each side's line and its optional check line.
struct CalloutRowCase {
  int row;
  const char* side1;
  const char* side2;
  const char* check1;  // nullptr: no check line
  const char* check2;
};
// Rows 1..27, in the order of the numbers drawn; check lines exist only on rows 1, 6, 12, 13, 22
// and 23.
const CalloutRowCase RefillCalloutRows[] = {
    {1, "Écoute bien", "On l'aura Bientôt", "Coup Solide !", "Coup Solide !"},
    {2, "   PAR   ICI", "   PAR   ICI", nullptr, nullptr},
    {3, "C'est le moment", "Lâche pas le boulot", nullptr, nullptr},
    {4, "peut-être que ? ? ?", "peut-être que ? ? ?", nullptr, nullptr},
    {5, "Sans Relâche", "Sans Relâche", nullptr, nullptr},
    {6, "Comptes à rendre", "Comptes à rendre", "Bien Frappé !", "Bien Frappé !"},
    {7, "Bien ESSAYÉ", "Bien ESSAYÉ", nullptr, nullptr},
    {8, "Je suis à découvert", "Je suis à découvert", nullptr, nullptr},
    {9, "Laisse moi faire", "Laisse moi faire", nullptr, nullptr},
    {10, " FAUT TENTÉ", " FAUT TENTÉ", nullptr, nullptr},
    {11, "c'est vite dit !", "c'est vite dit !", nullptr, nullptr},
    {12, "J'ai Ton Numéro", "J'ai Ton Numéro", "Dommage pour lui", "Dommage pour lui"},
    {13, "à Savoir Si ?", " Je Suis Chanceux", "Malheur à Lui !", "DANGER PRÈS"},
    {14, "quel Match !", "quel Match !", nullptr, nullptr},
    {15, "donne-la MOI", "donne-la MOI", nullptr, nullptr},
    {16, "Je Peut Bien ...", "C'est  la Destiné", nullptr, nullptr},
    {17, " # ! # ! # ouch", " # ! # ! # ouch", nullptr, nullptr},
    {18, " Prends  ça calme", "Fais Ton Possible", nullptr, nullptr},
    {19, "qu'est-ce que ?", "Comptes sur Moi", nullptr, nullptr},
    {20, "ici mon vieux", "ici mon vieux", nullptr, nullptr},
    {21, "ON S'Y RENDRA", "ON S'Y RENDRA", nullptr, nullptr},
    {22, "  Tu Dis   ?..HEH..?", "Joue pour Gagner", "ça semble Pénible", "ça semble Pénible"},
    {23, "Voyons Donc", "Voyons Donc", "perdu son casque !", "perdu son casque !"},
    {24, " FAIS VOIRE!", " FAIS VOIRE!", nullptr, nullptr},
    {25, " IL ME Cherche", " IL ME Cherche", nullptr, nullptr},
    {26, "J'vais la trouver", " Bâton Chanceux", nullptr, nullptr},
    {27, "J'tomberai dessus", "TÔT ou TARD", nullptr, nullptr},
};

// Turns an absent value into "(none)", so an optional result and a null table entry compare and
// print alike.
std::string Or(const std::optional<std::string>& s) { return s ? *s : "(none)"; }
std::string Or(const char* s) { return s ? s : "(none)"; }

TEST(RefillCallouts, TheTwentySevenLinesOfEachSideAndTheirCheckLines) {
  for (const CalloutRowCase& c : RefillCalloutRows) {
    EXPECT_EQ(Or(CalloutLine(true, c.row, false)), c.side1) << c.row;
    EXPECT_EQ(Or(CalloutLine(false, c.row, false)), c.side2) << c.row;
    EXPECT_EQ(Or(CalloutLine(true, c.row, true)), Or(c.check1)) << c.row;
    EXPECT_EQ(Or(CalloutLine(false, c.row, true)), Or(c.check2)) << c.row;
  }
  // No line past row 27.
  EXPECT_FALSE(CalloutLine(true, 28, false));
}

// GoalTalkLine takes the talk word, that side's goal count and the play variant; from three goals
// on, both words give the same line.
TEST(RefillCallouts, GoalTalkByTheGoalsAndThePlaysVariant) {
  struct Case {
    GoalTalkWord talk;
    int goals;
    const char* variant1;
    const char* variant2;
  };
  const Case cases[] = {
      {GoalTalkWord::PGM, 0, " Prépares ton But", "  TU Compteras"},
      {GoalTalkWord::PGM, 1, " T'as déjà un But!", " Bravo! Beau But"},
      {GoalTalkWord::PGM, 2, " T'as déjà deux Buts", " Bientôt! But  # 3"},
      {GoalTalkWord::TMM, 0, "Où  est mon But?", " Je veux un BUT"},
      {GoalTalkWord::TMM, 1, " J'ai  déjà un But", "J'tomberai dessus"},
      {GoalTalkWord::TMM, 2, " J'ai déjà deux Buts", " Bientôt! But  # 3"},
      {GoalTalkWord::PGM, 3, " Tour du Chapeau", " Tour du Chapeau"},
      {GoalTalkWord::TMM, 5, " Tour du Chapeau", " Tour du Chapeau"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Or(GoalTalkLine(c.talk, c.goals, 1)), c.variant1) << word(c.talk) << " " << c.goals;
    EXPECT_EQ(Or(GoalTalkLine(c.talk, c.goals, 2)), c.variant2) << word(c.talk) << " " << c.goals;
  }
  // Another variant has nothing to say below three goals.
  EXPECT_FALSE(GoalTalkLine(GoalTalkWord::PGM, 1, 3));
}

// The callout draws: the goal-talk word from 1..6 (2, 3, 4: "PGM"; 1, 5, 6: "TMM"), then the line from
// 1..30, the last line's number moving one on and 31 coming round to 1.
struct CalloutDraws : ::testing::Test {
  harness::Harness h;
  MatchState s;
  // Scripts two draws: the goal-talk word from 1..6, then the line from 1..30, and fails if
  // DrawCallout uses other ranges.
  Callout Draw(bool side1, int talkDraw, int lineDraw, int side2Goals = 0) {
    h.scriptDraw(talkDraw, 6);
    h.scriptDraw(lineDraw, 30);
    Callout c = DrawCallout(side1, s, side2Goals);
    EXPECT_TRUE(h.chance().mismatches().empty());
    return c;
  }
};

TEST_F(CalloutDraws, NeverTheSameLineTwiceInARow) {
  struct Case {
    int last;  // 0: none yet
    int drawn;
    int number;
  };
  // A draw equal to the last one moves one on, and 31 comes round to 1. Draws 28..30 give goal
  // talk, numbered 30. Only the drawn value is compared with the last, so 28 after 30 still gives
  // 30.
  const Case cases[] = {
      // 27 after 27 moves on to 28: goal talk, numbered 30.
      {0, 17, 17},   {17, 17, 18}, {16, 17, 17}, {27, 27, 30},
      {30, 30, 1},  {30, 28, 30}, {30, 29, 30}, {12, 12, 13}, {5, 30, 30},
  };
  for (const Case& c : cases) {
    s.LastCalloutTag = c.last;
    EXPECT_EQ(Draw(true, 1, c.drawn).number, c.number) << "after " << c.last << " drew " << c.drawn;
  }
  s.LastCalloutTag = 17;
  // 17 after 17 becomes 18, and the text is row 18's side-1 line.
  EXPECT_EQ(*Draw(true, 1, 17).text, " Prends  ça calme");
  s.LastCalloutTagSide2 = 30;
  // Side 2 keeps its own last tag: 30 after 30 comes round to row 1's side-2 line.
  EXPECT_EQ(*Draw(false, 1, 30).text, "On l'aura Bientôt");
}

// After the other side's check, side 1 says the drawn row's check line: 13 gives row 13's check
// line, numbered 12.
TEST_F(CalloutDraws, AfterTheOtherSidesCheckTheCheckLineNumberedTwelve) {
  s.TableKind = kind::CHK;
  s.CardSide = TurnCode::CompTurn;
  Callout c = Draw(true, 1, 13);
  EXPECT_EQ(*c.text, "Malheur à Lui !");
  EXPECT_EQ(c.number, 12);
  // A row without a check line says its own line.
  c = Draw(true, 1, 2);
  EXPECT_EQ(*c.text, "   PAR   ICI");
  EXPECT_EQ(c.number, 2);
  // The same check line may follow at once: only 12 itself is avoided.
  s.LastCalloutTag = 12;
  c = Draw(true, 1, 13);
  EXPECT_EQ(*c.text, "Malheur à Lui !");
  c = Draw(true, 1, 12);
  EXPECT_EQ(*c.text, "Malheur à Lui !") << "12 moves on to 13";
  // Side 2 says its check lines after side 1's check; its own check does not count.
  c = Draw(false, 1, 13);
  EXPECT_EQ(*c.text, " Je Suis Chanceux");
  s.CardSide = TurnCode::PlyrTurn;
  c = Draw(false, 1, 13);
  EXPECT_EQ(*c.text, "DANGER PRÈS");
}

// Draw 3 picks PGM, which counts PlyrGoalCount (1 goal); draw 5 picks TMM, which counts
// MateGoalCount (2 goals); both are numbered 30.
TEST_F(CalloutDraws, GoalTalkCountsTheSidesGoals) {
  s.PlayVariant = 1;
  s.PlyrGoalCount = 1;
  s.MateGoalCount = 2;
  Callout c = Draw(true, 3, 28);
  EXPECT_EQ(c.goalTalk, GoalTalkWord::PGM);
  EXPECT_EQ(*c.text, " T'as déjà un But!");
  EXPECT_EQ(c.number, 30);
  c = Draw(true, 5, 29);
  EXPECT_EQ(c.goalTalk, GoalTalkWord::TMM);
  EXPECT_EQ(*c.text, " J'ai déjà deux Buts");
  // Side 2 counts its score under either word.
  s.PlayVariant = 2;
  // Side 2 takes its goals from the side2Goals argument under either word: 0 gives variant 2's PGM
  // line, and 1 gives its TMM line.
  EXPECT_EQ(*Draw(false, 2, 29, 0).text, "  TU Compteras");
  EXPECT_EQ(*Draw(false, 6, 29, 1).text, "J'tomberai dessus");
  // Another variant writes nothing: the previous callout stays.
  s.PlayVariant = 0;
  c = Draw(true, 2, 28);
  EXPECT_FALSE(c.text);
  EXPECT_EQ(c.number, 30);
}

TEST(AgedIce, ThePictureAndTheColourFollowThePlayClock) {
  struct Case {
    int units;
    std::optional<int> picture;
    std::optional<forms::Color> colour;
  };
  const Case cases[] = {
      {120, std::nullopt, 16575180}, {99, std::nullopt, 16575180}, {98, 2, 16575180}, {86, 2, 16575180},
      {85, 3, std::nullopt},         {71, 3, std::nullopt},        {70, 4, std::nullopt}, {55, 4, std::nullopt},
      {54, 5, 15721165},             {36, 5, 15721165},            {35, 6, std::nullopt}, {19, 6, std::nullopt},
      {18, 7, std::nullopt},         {0, 7, std::nullopt},
  };
  for (const Case& c : cases) {
    const AgedIce aged = AgedIceAt(c.units);
    EXPECT_EQ(aged.picture, c.picture) << c.units;
    EXPECT_EQ(aged.colour, c.colour) << c.units;
  }
}

// Side 1's turn: its own possession at step 0 follows up, the other side's answers, and no
// possessor gives a face-off at any step. A nonzero step with a possessor opens play; another turn
// hands over nothing.
TEST(RefillHandOverTable, Side1) {
  using T = TurnCode;
  using H = RefillHandOver;
  struct Case {
    T turn, possession;
    int step;
    H then;
  };
  const Case cases[] = {
      {T::PlyrTurn, T::PlyrTurn, 0, H::FollowUp}, {T::PlyrTurn, T::CompTurn, 0, H::Answer},
      {T::PlyrTurn, T::na, 0, H::FaceOff},        {T::PlyrTurn, T::na, 17, H::FaceOff},
      {T::PlyrTurn, T::na, 1, H::FaceOff},        {T::PlyrTurn, T::PlyrTurn, 1, H::Open},
      {T::PlyrTurn, T::CompTurn, 17, H::Open},    {T::CompTurn, T::PlyrTurn, 0, H::nothing},
      {T::GoalPlyr, T::na, 0, H::nothing},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Side1HandOver(c.turn, c.possession, c.step), c.then) << c.turn << " " << c.possession << " " << c.step;
}

// Side 2 takes only the possession and the step, with the same outcomes as side 1 on its own turn.
TEST(RefillHandOverTable, Side2) {
  EXPECT_EQ(Side2HandOver(TurnCode::CompTurn, 0), RefillHandOver::FollowUp);
  EXPECT_EQ(Side2HandOver(TurnCode::PlyrTurn, 0), RefillHandOver::Answer);
  EXPECT_EQ(Side2HandOver(TurnCode::na, 0), RefillHandOver::FaceOff);
  EXPECT_EQ(Side2HandOver(TurnCode::PlyrTurn, 1), RefillHandOver::Open);
  EXPECT_EQ(Side2HandOver(TurnCode::CompTurn, 17), RefillHandOver::Open);
}

// Cards n and n + 4 share a column. A left hand goes from column 4 down and a right hand from
// column 1 up, each column's two cards together.
TEST(TwoSidedSlideTables, OrdersNearestTheCentreFirst) {
  EXPECT_EQ((std::vector<int>(SlideOrder(true).begin(), SlideOrder(true).end())),
            (std::vector<int>{4, 8, 3, 7, 2, 6, 1, 5}));
  EXPECT_EQ((std::vector<int>(SlideOrder(false).begin(), SlideOrder(false).end())),
            (std::vector<int>{1, 5, 2, 6, 3, 7, 4, 8}));
}

TEST(TwoSidedSlideTables, StepsByChoiceAndColumn) {
  using C = CombatChoiceWord;
  struct Case {
    C choice;
    bool leftHand;
    int card;
    int ordinal;
    int step;
  };
  // Under choiceONE, a left hand's column (card - 1) % 4 + 1 gives 4→300, 3→250, 2→200 and 1→150,
  // so card 6 gives 200. A right hand runs the other way, so card 8 gives 150. choiceTWO is always
  // 300, and none gives 0.
  const Case cases[] = {
      // "choiceONE": a left hand's column 4 300, 3 250, 2 200, 1 150; a right hand's the other way round.
      {C::choiceONE, true, 4, 1, 300}, {C::choiceONE, true, 8, 1, 300},  {C::choiceONE, true, 3, 1, 250},
      {C::choiceONE, true, 6, 2, 200}, {C::choiceONE, true, 1, 3, 150},  {C::choiceONE, true, 5, 1, 150},
      {C::choiceONE, false, 1, 1, 300}, {C::choiceONE, false, 5, 1, 300}, {C::choiceONE, false, 2, 1, 250},
      {C::choiceONE, false, 7, 1, 200}, {C::choiceONE, false, 4, 1, 150}, {C::choiceONE, false, 8, 2, 150},
      {C::choiceTWO, true, 1, 1, 300}, {C::choiceTWO, false, 8, 3, 300},
      {C::choiceTHREE, true, 4, 1, 250}, {C::choiceTHREE, false, 4, 2, 250},
      // Beyond the third card of a slide, the "choiceTHREE" step.
      {C::choiceONE, true, 4, 4, 250}, {C::choiceTWO, false, 1, 5, 250},
      {C::none, true, 4, 1, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NewCardSlideStep(c.choice, c.leftHand, c.card, c.ordinal), c.step)
        << c.choice << (c.leftHand ? " left " : " right ") << c.card << " #" << c.ordinal;
}

// The sixteen start steps interleave SlideOrder(true) for the left hand with SlideOrder(false) for
// the right, left first.
TEST(TwoSidedSlideTables, TheStartRelayAlternatesTheHands) {
  const RelayStep expected[] = {{true, 4}, {false, 1}, {true, 8}, {false, 5}, {true, 3}, {false, 2},
                                {true, 7}, {false, 6}, {true, 2}, {false, 3}, {true, 6}, {false, 7},
                                {true, 1}, {false, 4}, {true, 5}, {false, 8}};
  for (std::size_t k = 0; k < 16; ++k) {
    EXPECT_EQ(StartRelay[k].leftHand, expected[k].leftHand) << k;
    EXPECT_EQ(StartRelay[k].card, expected[k].card) << k;
  }
  using C = CombatChoiceWord;
  // The start step by choice and column; 0 means a card that keeps the current step.
  EXPECT_EQ(StartSlideStep(C::choiceONE, 4), 300);
  EXPECT_EQ(StartSlideStep(C::choiceONE, 3), 250);
  EXPECT_EQ(StartSlideStep(C::choiceONE, 2), 200);
  EXPECT_EQ(StartSlideStep(C::choiceONE, 1), 150);
  EXPECT_EQ(StartSlideStep(C::choiceONE, 0), 0) << "another card keeps the step";
  EXPECT_EQ(StartSlideStep(C::choiceTWO, 0), 300);
  EXPECT_EQ(StartSlideStep(C::choiceTHREE, 2), 250);
}

// A three-card slide goes 0 → 2 → 3 → all in: progress is 2 after the first arrival and grows by
// one until it has reached the slide's count.
TEST(TwoSidedSlideTables, ProgressAfterEachArrival) {
  struct Case {
    int cards;
    int progress;  // M for "SlideM", 0 for none yet, SlideAllIn for "CMX"
    int after;
    bool allIn;
  };
  const Case cases[] = {
      {1, 0, SlideAllIn, true},          {1, 2, SlideAllIn, true},    {2, 2, SlideAllIn, true},
      {2, 0, 2, false},      {2, 3, 2, false}, {3, 3, SlideAllIn, true},
      {3, 2, 3, false}, {3, 0, 2, false},
      // Slides of more cards go on counting.
      {5, 3, 4, false}, {5, 5, SlideAllIn, true},    {8, 7, 8, false},
  };
  for (const Case& c : cases) {
    const SlideProgress p = ProgressAfterArrival(c.cards, c.progress);
    EXPECT_EQ(p.progress, c.after) << c.cards << " " << c.progress;
    EXPECT_EQ(p.allIn, c.allIn) << c.cards << " " << c.progress;
  }
}

// A word that is empty or unknown to NewCardsFollowWord becomes none, which gives nothing.
TEST(ComputerSlideTables, FollowUps) {
  using F = SlideFollowUp;
  using T = TurnCode;
  struct Case {
    const char* word;
    bool discardDone;
    T turn;
    F then;
  };
  const Case cases[] = {
      {"PyrDiscard", true, T::PlyrTurn, F::TickClockDiscard}, {"PyrDiscard", false, T::PlyrTurn, F::nothing},
      {"PyrDiscard", true, T::CompTurn, F::nothing},          {"PyrMATE", false, T::CompTurn, F::DispatchTurn},
      {"MATErebut", true, T::PlyrTurn, F::TickClockDiscard},  {"MATErebut", true, T::CompTurn, F::nothing},
      {"Comz1stCard", false, T::CompTurn, F::CompTurnStart},  {"", true, T::PlyrTurn, F::nothing},
      {"OK", true, T::PlyrTurn, F::nothing},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FollowUpOf(fromWord<NewCardsFollowWord>(c.word).value_or(NewCardsFollowWord::none), c.discardDone, c.turn), c.then) << c.word << " " << c.discardDone << " " << c.turn;
}

// Six frames, from step 8 down to 3, each shrinking the played card's offset and size.
TEST(ComputerSlideTables, TheSixFramesOfThePlayedCardsShrink) {
  const ShrinkFrame expected[] = {{8, 100, 175, 1780, 3145}, {7, 300, 525, 1380, 2445}, {6, 500, 875, 980, 1745},
                                  {5, 700, 1225, 580, 1045}, {4, 900, 1575, 180, 345},  {3, 945, 1660, 90, 170}};
  for (std::size_t k = 0; k < 6; ++k) {
    const ShrinkFrame& f = FlyGoodFrames[k];
    EXPECT_EQ(f.step, expected[k].step);
    EXPECT_EQ(f.dx, expected[k].dx) << f.step;
    EXPECT_EQ(f.dy, expected[k].dy) << f.step;
    EXPECT_EQ(f.width, expected[k].width) << f.step;
    EXPECT_EQ(f.height, expected[k].height) << f.step;
    // Every frame is centred on the holder's centre (990, about 1747 in).
    EXPECT_EQ(f.dx + f.width / 2, 990) << f.step;
    EXPECT_NEAR(f.dy + f.height / 2.0, 1747.5, 3) << f.step;
  }
}

}  // namespace
