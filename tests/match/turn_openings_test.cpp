#include "match/turn_openings.h"

#include <gtest/gtest.h>

#include "match/turn_fixture.h"
#include "board/turn_kit.h"

namespace {

using namespace game;
using matchtest::TurnFixture;

// Options 11..20 in entries 1..10, the face-off 17 among them; 40 and 43 only in entries 11..16.
OneBased<CardCode, 16> SomeOptions() {
  OneBased<CardCode, 16> options;
  const CardCode codes[16] = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 40, 40, 43, 43, 43, 43};
  for (int i = 1; i <= 16; ++i) options[i] = codes[i - 1];
  return options;
}

TEST(TurnOpenings, WhichCardsArePlayable) {
  const auto options = SomeOptions();
  struct Row {
    CardCode code;
    bool playable;
  };
  const Row rows[] = {{11, true},  {17, true},  {20, true},  {35, true},  // the Period card always
                      {40, false}, {43, false},                          // only in entries 11..16
                      {114, true},  {39, false},  {139, false},          // the two-human mode's DS and SCRS
                      {66, false},  {27, false}};
  for (const Row& r : rows) EXPECT_EQ(IsPlayable(r.code, options), r.playable) << r.code;
}

struct Openings : TurnFixture {
  void Hand(int first, std::initializer_list<CardCode> codes) {
    int n = first;
    for (CardCode c : codes) rink->state.HandCodes[n++] = c;
  }
};

TEST_F(Openings, AgainstTheComputerThePlayableCardsGetTheirLights) {
  Prepare();
  RecordSteps();
  auto& s = rink->state;
  s.TurnSide = TurnCode::PlyrTurn;
  s.NextOptions = SomeOptions();
  Hand(1, {11, 43, 35, 39, 20, 27, 40, 17});
  for (int n = 1; n <= 8; ++n) rink->imgIPyrCard(n).move(HolderRest[n].left, HolderRest[n].top);
  rink->match.OpenTurnSide1();
  const bool marked[8] = {true, false, true, false, true, false, false, true};
  for (int n = 1; n <= 8; ++n) {
    EXPECT_EQ(s.GameFlags[flag::Playable(n)], marked[n - 1]) << n;
    EXPECT_EQ(rink->ImgValide(n).visible(), marked[n - 1]) << n;
  }
  EXPECT_EQ(rink->ImgValide(5).left(), rink->imgIPyrCard(5).left()) << "the light lies over its card";
  EXPECT_EQ(rink->ImgValide(5).top(), rink->imgIPyrCard(5).top());
  EXPECT_TRUE(rink->state.CardLightsOn);

  // The opening turn's banner stays: the 3.5 s timer starts only once a card was played or burned.
  EXPECT_EQ(rink->LblPeriodOver.caption(), "JOUÉZ, Les Pingouins");
  EXPECT_EQ(h.sounds().back(), "PokFrmz");
  EXPECT_FALSE(rink->TimerPeriod.enabled());
  for (int n = 1; n <= 8; ++n) EXPECT_TRUE(rink->imgIPyrCard(n).enabled());
  s.NoPlayYet = s.NoBurnYet = false;
  rink->match.OpenTurnSide1();
  EXPECT_TRUE(rink->TimerPeriod.enabled());
  EXPECT_EQ(rink->TimerPeriod.interval(), 3500);
}

TEST_F(Openings, OnTheTwoSidedBoardThePlayableCardsFlash) {
  Prepare(MatchModeWord::HUMvsHUM);
  RecordSteps();
  auto& s = rink->state;
  s.NextOptions = SomeOptions();
  Hand(9, {43, 114, 12, 139, 35, 66, 40, 27});
  s.TurnSide = TurnCode::CompTurn;
  s.HandsLayout = HandsLayoutWord::P1onLEFT;
  rink->match.OpenTurnSide2();
  // The held DS plays as 14, offered; the held SCRS as 39, not offered.
  const bool marked[8] = {false, true, true, false, true, false, false, false};
  for (int n = 1; n <= 8; ++n) {
    EXPECT_EQ(s.PlayableSide2[n], marked[n - 1]) << n;
    EXPECT_EQ(s.GameFlags[flag::Playable(n)], marked[n - 1]) << n;
    EXPECT_TRUE(rink->Img2Human(n).enabled());
  }
  EXPECT_TRUE(rink->TmrHmnsBlnk.enabled());
  EXPECT_EQ(rink->Label2Human.caption(), "JOUÉZ, Vorqs Jouteurs");
  // Side 2's team-mate button stands over the middle holder next to its hand, on the right.
  EXPECT_EQ(rink->ImgEndTurn.left(), 6560);
  EXPECT_EQ(rink->LblEndTurn.left(), 6580);
  EXPECT_EQ(rink->LblEndTurn.top(), 7020);
  EXPECT_EQ(rink->LblEndTurn.backColor(), forms::rgb(216, 241, 252));
  EXPECT_TRUE(rink->LblEndTurn.visible());

  // A hand with nothing playable does not flash; after the third card no team-mate button is offered.
  rink->TmrHmnsBlnk.setEnabled(false);
  rink->LblEndTurn.setVisible(false);
  Hand(9, {43, 114, 139, 66, 66, 66, 40, 66});
  s.CardsThisTurn = 3;
  rink->match.OpenTurnSide2();
  EXPECT_FALSE(rink->TmrHmnsBlnk.enabled());
  EXPECT_FALSE(rink->LblEndTurn.visible());
}

TEST_F(Openings, Side1sTeamMateButtonFollowsTheBoardSide) {
  Prepare(MatchModeWord::HUMvsHUM);
  RecordSteps();
  auto& s = rink->state;
  s.TurnSide = TurnCode::PlyrTurn;
  struct Row {
    HandsLayoutWord layout;
    double picture, label;
    int holder;
  };
  const Row rows[] = {{HandsLayoutWord::P1onLEFT, 4560, 4580, 4}, {HandsLayoutWord::P1onRIGHT, 6560, 6580, 5}};
  for (const Row& r : rows) {
    s.HandsLayout = r.layout;
    rink->ImgPCards(r.holder).setPicture(nullptr);
    rink->match.OpenTurnSide1();
    EXPECT_EQ(rink->ImgEndTurn.left(), r.picture);
    EXPECT_EQ(rink->ImgEndTurn.top(), 6940);
    EXPECT_EQ(rink->LblEndTurn.left(), r.label);
    EXPECT_EQ(rink->LblEndTurn.caption(), " Jouer Équipier");
    EXPECT_EQ(rink->ImgPCards(r.holder).picture(), rink->ImgHum1Bck.picture());
  }
}

// A card put down is handed on to its sound from the opening, but a penalty card goes to its
// announcement instead, unless the team-mates played it.
TEST_F(Openings, TheCardJustPutDownGoesToItsSound) {
  Prepare();
  RecordSteps();
  auto& s = rink->state;
  struct Row {
    CardCode kind;
    bool matesPlayed;
    int cards;
    bool sound;
  };
  const Row rows[] = {{27, false, 1, true}, {31, false, 2, false}, {31, true, 1, true}, {27, false, 0, false}};
  for (const Row& r : rows) {
    s.TurnSide = TurnCode::PlyrTurn;
    s.TableKind = r.kind;
    s.PlyrTurnDone = r.matesPlayed;
    s.CardsThisTurn = r.cards;
    rules->calls.clear();
    rink->match.OpenTurnSide1();
    EXPECT_EQ(rules->count("PlayCardSound"), r.sound ? 1 : 0) << r.kind << " " << r.matesPlayed << " " << r.cards;
  }
}

TEST_F(Openings, ASideThatMustTakeNewCardsIsPrompted) {
  Prepare();
  RecordSteps();
  auto& s = rink->state;
  s.TurnSide = TurnCode::PlyrTurn;
  s.PlyrNeedsCards = true;
  rink->match.PromptNewCardsSide1();
  EXPECT_EQ(rink->LblPeriodOver.caption(), "prends de nouvelles cartes, Les Pingouins");
  EXPECT_EQ(rink->LblNewCards.caption(), " CARTES NEUVES");
  EXPECT_TRUE(rink->LblNewCards.visible() && rink->LblNewCards.enabled());
  EXPECT_EQ(rink->LblNewCards.toolTipText(), "Prendre Cartes");
  EXPECT_TRUE(rink->imgPack.enabled());
  EXPECT_EQ(rink->TimerPeriod.interval(), 3500);
  EXPECT_TRUE(rink->TimerPeriod.enabled());
  EXPECT_EQ(h.sounds().back(), "PokFrmz");
  for (int n = 1; n <= 8; ++n) EXPECT_FALSE(rink->imgIPyrCard(n).enabled());
}

TEST_F(Openings, OnTheTwoSidedBoardBothSidesArePrompted) {
  Prepare(MatchModeWord::HUMvsHUM);
  RecordSteps();
  auto& s = rink->state;
  s.TurnSide = TurnCode::PlyrTurn;
  s.PlyrNeedsCards = true;
  rink->match.PromptNewCardsSide1();
  EXPECT_EQ(rink->Label1Human.caption(), "prendre cartes, Les Pingouins");
  s.TurnSide = TurnCode::CompTurn;
  s.CompNeedsCards = true;
  rink->match.PromptNewCardsSide2();
  EXPECT_EQ(rink->Label2Human.caption(), "cartes neuves, Vorqs Jouteurs");
  EXPECT_TRUE(rink->LblNewCards.visible());
}

TEST_F(Openings, TheComputerOnTheTwoSidedBoardIsToldWhatToDo) {
  Prepare(MatchModeWord::COMvsCOM);
  RecordSteps();
  auto& s = rink->state;
  auto& relay = Form2::get().Tmr2PGvsComp;
  s.TurnSide = TurnCode::CompTurn;
  s.CompNeedsCards = true;
  rink->match.PromptNewCardsSide2();
  EXPECT_EQ(session().CombatCompStep, CombatCompStepWord::GetNewCards);
  EXPECT_TRUE(relay.enabled());
  // Prompted again with its options built and no card owed, it is asked for its move.
  s.CompNeedsCards = false;
  s.NextOpsStep[1] = 1;
  rink->match.PromptNewCardsSide2();
  EXPECT_EQ(session().CombatCompStep, CombatCompStepWord::P2BonOoPas);

  // Its card just played goes to its sound; otherwise it is asked for its next move.
  rules->soundUpdatesBoard = false;
  relay.setEnabled(false);
  s.CompNeedsCards = false;
  s.TwoSidedStep = TwoSidedStepWord::CardPlayed;
  s.TableKind = kind::PSS;
  s.CardsThisTurn = 1;
  rink->match.OpenTurnSide2();
  EXPECT_EQ(rules->count("PlayCardSound"), 1);
  EXPECT_EQ(s.TwoSidedStep, TwoSidedStepWord::none);
  EXPECT_FALSE(relay.enabled());
  rink->match.OpenTurnSide2();
  EXPECT_EQ(session().CombatCompStep, CombatCompStepWord::P2BonOoPas);
  EXPECT_TRUE(relay.enabled());
}

// The kind a scoring card would be burned as: drawn among seven kinds until one is not an option, within
// a bounded number of draws.
TEST_F(Openings, TheSwapKindDraw) {
  Prepare(MatchModeWord::HUMvsHUM);
  auto options = [](std::initializer_list<CardCode> codes) {
    OneBased<CardCode, 16> o;
    o.fill(66);
    int i = 1;
    for (CardCode c : codes) o[i++] = c;
    return o;
  };
  struct Row {
    const char* situation;
    std::initializer_list<CardCode> options;
    std::vector<std::pair<int, int>> draws;
    CardCode kind;
  };
  const Row rows[] = {
      {"the first draw", {13}, {{2, 5}}, 17},
      {"the fifth group draws again", {13}, {{5, 5}, {3, 3}}, 43},
      {"an option is drawn again", {13, 17}, {{1, 5}, {2, 5}, {4, 5}}, 27},
      {"after ten draws the first kind left", {13, 17, 20, 27, 11, 40},
       {{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {1, 3}, {5, 5}, {2, 3}, {1, 5}, {2, 5}, {3, 5}, {4, 5}}, 43},
      {"every kind an option", {13, 17, 20, 27, 11, 40, 43},
       {{1, 5}, {2, 5}, {3, 5}, {4, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {1, 5}, {2, 5}}, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.situation);
    for (auto [value, range] : r.draws) h.scriptDraw(value, range);
    EXPECT_EQ(DrawSwapKind(options(r.options)), r.kind);
    EXPECT_FALSE(h.chance().pending());
  }
  ExpectNoDrawMismatch();

  // The opening of the two-human mode writes it, at the first card of a turn only.
  auto& s = rink->state;
  RecordSteps();
  s.TurnSide = TurnCode::PlyrTurn;
  s.NextOptions = options({13});
  h.scriptDraw(4, 5);
  rink->match.OpenTurnSide1();
  EXPECT_EQ(s.ScoreSwapTag, kind::PSS);
  s.CardsThisTurn = 1;
  rink->match.OpenTurnSide1();
  EXPECT_EQ(s.ScoreSwapTag, kind::PSS);
}

}  // namespace
