// Penalties, burns and the Period card in whole exercises in virtual time, with the rules engine, under
// the stall detector: two people at one screen, and the user against the computer.
#include <gtest/gtest.h>

#include "board/turn_kit.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "computer/null_computer_players.h"
#include "rink/exercise_watch.h"
#include "rink/rink_fixture.h"
#include "services/launcher.h"
#include "shared/card_table.h"
#include "shared/globals.h"
#include "shared/home_ice.h"
#include "shared/picture_library.h"

namespace {

using namespace game;
using namespace rinktest;

using T = TurnCode;

// Card numbers by kind.
constexpr int FO1 = 31, FO2 = 32, FO3 = 33, FO4 = 34, FO5 = 35, FO6 = 36, CHK1 = 8, CHK2 = 9, CHK3 = 10,
              PSS1 = 83, PSS2 = 84, PSS3 = 85, PSS4 = 86, PSS5 = 87, PSS6 = 88, PSS7 = 89, PSS8 = 90, WS1 = 138,
              WS2 = 139, WS3 = 140, BS1 = 1, BS2 = 2, BS3 = 3, SLP1 = 127, SLP2 = 128, OZ1 = 71, OZ2 = 72, NZ1 = 68,
              NZ2 = 69, RGH = 103, ELB = 100, ICG1 = 51, RBD1 = 106, PRD = 105;

struct PenaltyExercise : RinkFixture {
  HockeyRXForm* rink = nullptr;
  std::unique_ptr<harness::StallDetector> watch;

  MatchState& s() { return rink->state; }

  std::string team;
  void TeamFirst(const std::string& name) { team = name; }
  void Start(MatchModeWord mode, T home, const DeckOrder& deck) {
    ChooseMode(mode);
    if (!team.empty()) session().ComputerTeamName = team;
    rink = &LoadRink();
    s().MatchStyle = 1;
    GiveHomeIce(home);
    rink->match.IceAdvantage();
    ASSERT_TRUE(h.runUntil([this] { return rink->LblShuffle.visible() && rink->LblShuffle.enabled(); }, 30000));
    ScriptDeck(deck, 14);
    const int hints = session().CombatMode ? 23 : 22;
    for (int k = 1; k <= hints; ++k) h.scriptDraw(k, hints);
    h.click("HockeyRXForm", "LblShuffle");
    ASSERT_TRUE(h.runUntil([this] { return rink->lblPlayerDeal.visible(); }, 5000));
    ExpectNoDrawMismatch();
    h.click("HockeyRXForm", "lblPlayerDeal");
    watch = std::make_unique<harness::StallDetector>(h, ExerciseStallRules(*rink));
  }

  const char* Hand(T side) { return rinktest::HandName(side); }
  forms::Image& Card(T side, int n) { return rinktest::HandCard(*rink, side, n); }
  bool Playable(T side, int n) { return rinktest::MarkedPlayable(rink->state, side, n); }
  int PlaceOf(T side, CardCode code) {
    const int first = side == T::PlyrTurn ? 0 : 8;
    for (int n = 1; n <= 8; ++n)
      if (s().HandCodes[first + n] == code) return n;
    return 0;
  }
  std::string Debug() {
    std::string t = " turn " + std::string(word(s().TurnSide)) + " cards " + std::to_string(s().CardsThisTurn) +
                    " table " + std::to_string(s().TableKind) + " penalty " + std::string(word(s().PenaltyState)) +
                    " stage " + std::to_string(s().PenaltyStage) + " options " + std::to_string(s().NextOptions[1]) +
                    " timers";
    for (auto* x : h.rt().armedTimers()) t += " " + x->name();
    return t;
  }

  // The side in turn may act: its new cards, a card it may play or, before its first card, burn, or its
  // end-of-turn button.
  bool MayAct(T side) {
    if (s().TurnSide != side) return false;
    if (Usable(rink->LblNewCards)) return true;
    for (int n = 1; n <= 8; ++n)
      if ((Playable(side, n) || s().CardsThisTurn == 0) && Usable(Card(side, n))) return true;
    return s().CardsThisTurn > 0 && Usable(rink->LblEndTurn);
  }
  void WaitFor(T side) { ASSERT_TRUE(h.runUntil([&] { return MayAct(side); }, 60000)) << word(side) << Debug(); }
  // Takes the side's new cards when they wait.
  void TakeNewCards(T side) {
    WaitFor(side);
    if (!Usable(rink->LblNewCards)) return;
    h.click("HockeyRXForm", "LblNewCards");
    // The new cards come into the captain's empty places.
    ASSERT_TRUE(h.runUntil([&] { return PlaceOf(side, EmptySlotMark) == 0; }, 30000)) << Debug();
  }
  void Play(T side, CardCode code) {
    TakeNewCards(side);
    const int n = PlaceOf(side, code);
    ASSERT_GT(n, 0) << "no " << code << " in the hand of " << word(side) << Debug();
    ASSERT_TRUE(h.runUntil([&] { return Playable(side, n) && Usable(Card(side, n)); }, 60000))
        << code << " is not playable" << Debug();
    h.doubleClick("HockeyRXForm", Hand(side), n);
  }
  // The side hands the rest of its turn to its team-mates, who hold nothing they may play here (the
  // scripted deck's turns stay as they are): they praise the captain's cards and the turn ends.
  void EndTurn(T side) {
    WaitFor(side);
    ASSERT_TRUE(Usable(rink->LblEndTurn)) << Debug();
    CardCode spare = 0;
    for (CardCode code = 11; code <= 43 && spare == 0; ++code)
      if (code != PeriodCardCode && !(code >= 29 && code <= 34) && !AmongOptions(code, s().NextOptions)) spare = code;
    const HandSlot first = side == T::PlyrTurn ? 17 : 25;
    for (HandSlot slot = first; slot < first + 8; ++slot)
      if (s().HandCodes[slot] != EmptySlotMark) s().HandCodes[slot] = spare;
    h.click("HockeyRXForm", "LblEndTurn");
  }
  // The side burns the card in place n ("OUI"), or opens the question and answers "NON".
  void Burn(T side, int n, bool yes = true) {
    TakeNewCards(side);
    WaitFor(side);
    // A press while new cards are still turning over is ignored.
    ASSERT_TRUE(h.runUntil([&] { return !(rink->TimerShrnkNewCrds.enabled() && s().NewCardsSettling); }, 5000));
    h.rightPress("HockeyRXForm", Hand(side), n);
    ASSERT_TRUE(rink->FrameDiscard.visible()) << Debug();
    h.advance(600);  // the card blinks while the question is open
    h.click("HockeyRXForm", yes ? "LblDiscardYs" : "LblDiscardNo");
  }

  // The rink banner shows a serving message with the punished team's name.
  void ExpectServing(int stage, const std::string& team) {
    ASSERT_TRUE(h.runUntil([&] { return s().PenaltyStage == stage; }, 60000)) << Debug();
    const char* text = stage == 1 ? " une PÉNALITÉ  est attribuée à " : " la BOÎTE à PÉNALITÉS retiens un joueur de ";
    EXPECT_EQ(rink->LblPeriodOver.caption(), text + team);
    EXPECT_TRUE(rink->LblPeriodOver.visible());
    EXPECT_EQ(h.sounds().back(), stage == 1 ? "PokPTYBox1" : "PokPTYBox2");
    EXPECT_TRUE(rink->LblPenalized.visible() && rink->ImgPtyNoGo.visible());
  }
  // The penalty is over and its display gone.
  void ExpectServed() {
    ASSERT_TRUE(h.runUntil([&] { return s().PenaltyState == PenaltyStateWord::finiPuni; }, 60000)) << Debug();
    EXPECT_EQ(s().PenaltyMode, PenaltyModeWord::na);
    EXPECT_EQ(s().PenaltyStage, 0);
    EXPECT_FALSE(rink->TimerPTY.enabled());
    for (const forms::Control* c : {static_cast<forms::Control*>(&rink->LblPenalized),
                                    static_cast<forms::Control*>(&rink->ImgJoueurREF),
                                    static_cast<forms::Control*>(&rink->ShapePty)})
      EXPECT_FALSE(c->visible()) << c->name();
  }
  // From the call on, the punished team's name stands on a plate, so that the rink's red lines do not run
  // through its words: the ice's colour under it in black, the red banners' deep plate under it in red.
  void ExpectNameOnTheIce() {
    const forms::Label& who = rink->LblPtyNmeWho;
    EXPECT_FALSE(who.transparent());
    EXPECT_EQ(who.backColor(), who.foreColor() == forms::colors::Red ? forms::rgb(28, 8, 10) : settings().RinkColour);
  }
  // The side's turn has passed to the other side.
  void WaitTurn(T side) { ASSERT_TRUE(h.runUntil([&] { return s().TurnSide == side; }, 60000)) << Debug(); }

  // The Period card in place n of side 1's hand, as a refill would leave it.
  void GivePeriodCard(int n) {
    s().HandKeys[n] = "PRD";
    s().HandCodes[n] = PeriodCardCode;
    rink->imgIPyrCard(n).setPicture(library::CardFace(25));
  }
  void PeriodCardEndsTheExercise() {
    WaitFor(T::PlyrTurn);
    GivePeriodCard(5);
    h.doubleClick("HockeyRXForm", Hand(T::PlyrTurn), 5);
    ASSERT_TRUE(rink->FramePeriodend.visible());
    EXPECT_EQ(rink->LblPeriodOver.caption(), "Ce match est à égalité en ce moment ...");
    h.renderPng(*rink, std::string("period_card_question_") + (session().CombatMode ? "two_sided" : "computer"));
    // "NON": the side goes on with its turn.
    h.click("HockeyRXForm", "LblPeriodCardNo");
    EXPECT_FALSE(rink->FramePeriodend.visible());
    EXPECT_FALSE(s().PeriodOver);
    WaitFor(T::PlyrTurn);
    h.doubleClick("HockeyRXForm", Hand(T::PlyrTurn), 5);
    ASSERT_TRUE(rink->FramePeriodend.visible());
    h.click("HockeyRXForm", "LblPeriodCardYs");
    EXPECT_TRUE(s().PeriodOver);
    EXPECT_EQ(h.sounds().back(), "PokPRD");
    EXPECT_TRUE(rink->ImgScrZoom(1).visible());
    h.renderPng(*rink, std::string("period_card_played_") + (session().CombatMode ? "two_sided" : "computer"));
    h.advance(10000);  // the exercise is over: nothing is expected any more
    EXPECT_EQ(rink->LblTime.caption(), "00 : 00");
  }
};

// Side 1: two face-offs and roughing; side 2: two checks. The refills bring side 2 a face-off for the end
// of the penalty.
DeckOrder CheckAndRoughing() {
  return DeckStarting({FO1, RGH, FO2, PSS1, PSS2, WS1, BS1, SLP1, CHK1, CHK2, PSS3, PSS4, WS2, BS2, OZ1, NZ1,
                       PSS5, PSS6, BS3, SLP2, ICG1, RBD1, OZ2, NZ2, CHK3, PSS7, PSS8, WS3, FO5, FO6, ELB, RBD1 + 1,
                       FO3, BS3 + 1, WS3 + 1, FO4});
}

// Two people: side 2 thinks of burning a card and keeps it; it checks, side 1 answers with roughing. Side
// 2 is punished: side 1 plays on (a face-off only), side 2 loses its next two turns while side 1 burns,
// and at its third the penalty ends and side 2 takes the face-off the linesman calls.
TEST_F(PenaltyExercise, TwoPeopleAPenaltyAgainstACheck) {
  Start(MatchModeWord::HUMvsHUM, T::PlyrTurn, CheckAndRoughing());
  Play(T::PlyrTurn, FaceOffCode);
  EndTurn(T::PlyrTurn);

  Burn(T::CompTurn, 3, false);
  EXPECT_FALSE(rink->FrameDiscard.visible());
  EXPECT_EQ(s().HandCodes[11], 27) << "the card is back in its place";
  EXPECT_TRUE(rink->Img2Human(3).visible());
  EXPECT_EQ(s().TurnSide, T::CompTurn);
  Play(T::CompTurn, 13);
  EndTurn(T::CompTurn);

  Play(T::PlyrTurn, 33);
  EXPECT_EQ(s().PenaltyMode, PenaltyModeWord::Ptygive);
  EXPECT_EQ(s().PenaltyState, PenaltyStateWord::comPunis);
  EXPECT_EQ(rink->LblPtyNmeWho.caption(), "ÉQUIPE DEUX");
  ExpectNameOnTheIce();
  EXPECT_FALSE(rink->Frame2Human.visible()) << "the punished side's hand is out";
  h.renderPng(*rink, "penalty_two_people_called");
  const auto called = h.now();
  // The announcement hands the turn back to side 1 about seven seconds later, the whistle blown on the way.
  WaitFor(T::PlyrTurn);
  EXPECT_GE(h.now() - called, 6000);
  EXPECT_FALSE(s().PenaltyFresh);
  for (int i = 1; i <= 16; ++i) EXPECT_EQ(s().NextOptions[i], FaceOffCode);
  EndTurn(T::PlyrTurn);

  ExpectServing(1, "ÉQUIPE DEUX");
  EXPECT_TRUE(rink->ImgJoueurREF.visible() && rink->ShapePty.visible() && rink->ImgNmePty.visible());
  h.renderPng(*rink, "penalty_two_people_stage1");
  WaitTurn(T::PlyrTurn);
  Burn(T::PlyrTurn, 3);
  ExpectServing(2, "ÉQUIPE DEUX");
  WaitTurn(T::PlyrTurn);
  Burn(T::PlyrTurn, 4);
  EXPECT_EQ(s().BurnStreak, 0) << "burns are not counted while a penalty runs";
  ExpectServed();
  EXPECT_TRUE(rink->Frame2Human.visible());
  EXPECT_TRUE(rink->ImgREFLR.visible()) << "no dot is set: the linesman calls the face-off";
  // Side 2's place emptied by its check is refilled with the face-off at its turn.
  ASSERT_TRUE(h.runUntil([&] { return s().TurnSide == T::CompTurn && Usable(rink->LblNewCards); }, 60000)) << Debug();
  Play(T::CompTurn, FaceOffCode);
  EXPECT_EQ(s().TableKind, FaceOffCode);
  EXPECT_EQ(s().CardSide, T::CompTurn);
  h.renderPng(*rink, "penalty_two_people_faceoff");
  ExpectNoDrawMismatch();
}

// Against the computer: after the computer's recovery is shown, side 1 thinks of burning a card, keeps
// it, then burns another; the turn goes on. Side 1 checks, and the computer answers with an elbow: side 1
// is punished and loses its next two turns while the computer plays on; at its third it plays.
TEST_F(PenaltyExercise, AgainstTheComputerItsElbowOnACheck) {
  // A team that plays a penalty card before anything else the options allow, under "ODD".
  TeamFirst("Railleurs Rusé");
  Start(MatchModeWord::none, T::PlyrTurn,
        DeckStarting({FO1, CHK1, FO2, PSS1, PSS2, WS1, BS1, SLP1, RBD1 + 2, ELB, WS2, BS2, SLP2, WS3, BS3, NZ1,
                      PSS3, PSS4, PSS5, PSS6, ICG1, RBD1, OZ2, NZ2, CHK3, PSS7, PSS8, OZ1, FO5, FO6, CHK2, RBD1 + 1,
                      BS3 + 1, WS3 + 1, SLP2 + 1, SLP2 + 2, WS3 + 2, OZ2 + 1}));
  Play(T::PlyrTurn, FaceOffCode);
  EndTurn(T::PlyrTurn);
  // The computer answers the face-off, then recovers: a recovery that keeps the puck in the neutral zone.
  ASSERT_TRUE(h.runUntil([&] { return s().CardSide == T::CompTurn && s().CardsThisTurn == 1; }, 60000)) << Debug();
  for (int v : {1, 2, 4, 3}) h.scriptDrawAmid(v, 4);
  // The computer's recovery is shown on the rink, then the turn comes back.
  ASSERT_TRUE(h.runUntil([&] { return s().TableKind == kind::RCVR && s().PlayCode != PlayCodeWord::NoPuckMove; }, 60000))
      << Debug();
  WaitFor(T::PlyrTurn);
  Burn(T::PlyrTurn, 6, false);
  EXPECT_EQ(s().HandCodes[6], 43);
  EXPECT_TRUE(rink->imgIPyrCard(6).visible());
  Burn(T::PlyrTurn, 6);
  EXPECT_EQ(rink->ImgDscrd.picture(), library::CardFace(CardIndexOfKey("WS")));
  // A burn after an animated card hands the turn on: the computer's turn opens.
  WaitTurn(T::CompTurn);
  Play(T::PlyrTurn, 13);
  EndTurn(T::PlyrTurn);

  ASSERT_TRUE(h.runUntil([&] { return s().PenaltyState != PenaltyStateWord::finiPuni; }, 60000)) << Debug();
  EXPECT_EQ(s().TableKey, "PTYELB");
  EXPECT_EQ(s().PenaltyMode, PenaltyModeWord::Ptygive);
  EXPECT_EQ(s().PenaltyState, PenaltyStateWord::pyrPunis);
  EXPECT_EQ(rink->LblPtyNmeWho.caption(), "MON  ÉQUIPE");
  ExpectNameOnTheIce();
  // The sign's word, right-aligned at the right half, ends short of the window's edge (the board is 11970
  // wide).
  // The pile of the card played last comes to the front: the computer's elbow lies over side 1's check.
  const auto& piles = rink->PixScrCom.container()->children();
  EXPECT_GT(std::find(piles.begin(), piles.end(), &rink->PixScrCom),
            std::find(piles.begin(), piles.end(), &rink->PixScrPlyr));
  EXPECT_EQ(rink->LblPenalized.left(), 9960);
  EXPECT_LE(rink->LblPenalized.left() + rink->LblPenalized.width(), 11970 - 60);
  h.renderPng(*rink, "penalty_against_computer_called");
  ExpectServing(1, "MON  ÉQUIPE");
  // The referee's call shows while the elbow is on the table; the computer plays on under it.
  if (s().TableKind == kind::PTYELB) {
    EXPECT_TRUE(rink->ImgJoueurREF.visible() && rink->ShapePty.visible() && rink->ImgNmePty.visible());
  }
  h.renderPng(*rink, "penalty_against_computer_stage1");
  ExpectServing(2, "MON  ÉQUIPE");
  ExpectServed();
  WaitFor(T::PlyrTurn);
  EXPECT_EQ(s().PenaltyState, PenaltyStateWord::finiPuni) << "at its third turn side 1 plays";
  ExpectNoDrawMismatch();
}

// Nine burns in a row on the opening face-off with a stalling limit of 8: side 2 held a check that could
// have answered it, so side 2 is penalised for stalling; side 1 takes the face-off, and the penalty is
// served.
TEST_F(PenaltyExercise, TwoPeopleStallWithBurns) {
  Start(MatchModeWord::HUMvsHUM, T::PlyrTurn,
        DeckStarting({FO1, PSS1, FO2, PSS2, WS1, BS1, SLP1, OZ1, CHK1, PSS3, PSS4, WS2, BS2, SLP2, WS3, BS3}));
  s().BurnLimitTag = 8;
  Play(T::PlyrTurn, FaceOffCode);
  EndTurn(T::PlyrTurn);
  for (int burn = 1; burn <= 9; ++burn) {
    const T side = burn % 2 ? T::CompTurn : T::PlyrTurn;
    WaitTurn(side);
    Burn(side, side == T::CompTurn ? 2 : 4);
    if (HasFatalFailure()) return;
    // The hand-over timer carries the discard's tick on the two-sided board.
    ASSERT_TRUE(h.runUntil([&] { return s().DiscardPileCount == burn; }, 5000)) << Debug();
    if (burn < 9) {
      EXPECT_EQ(s().BurnStreak, burn - 1);
    }
  }
  EXPECT_EQ(s().PenaltyState, PenaltyStateWord::comPunis);
  EXPECT_TRUE(s().StallPenaltyDue);
  EXPECT_TRUE(rink->LblPtyWhat.visible());
  const std::string infraction = rink->LblPtyWhat.caption();
  EXPECT_TRUE(infraction == "RETENIR" || infraction == "BÂTON ÉLEVÉ" || infraction == "TROP D'HOMMES") << infraction;
  EXPECT_GE(s().BurnLimitTag, 8);
  h.renderPng(*rink, "stalling_two_people");
  Play(T::PlyrTurn, FaceOffCode);
  EXPECT_FALSE(s().StallPenaltyDue) << "the face-off after the stalling penalty";
  EndTurn(T::PlyrTurn);
  ExpectServing(1, "ÉQUIPE DEUX");
  WaitTurn(T::PlyrTurn);
  Burn(T::PlyrTurn, 4);
  ExpectServing(2, "ÉQUIPE DEUX");
  WaitTurn(T::PlyrTurn);
  Burn(T::PlyrTurn, 4);
  ExpectServed();
  WaitFor(T::CompTurn);
}

// Against the computer, which has nothing in its captain hand to answer the face-off with and burns in
// its turns: the burns of both sides on the same face-off count in one streak, and with a limit of 8 the
// computer's fifth burn (the ninth in a row) tests stalling. Its team-mates held a check or a recovery
// that could have answered, so the computer is penalised; side 1 takes the face-off and the penalty is
// served.
TEST_F(PenaltyExercise, AgainstTheComputerStallWithBurns) {
  Start(MatchModeWord::none, T::PlyrTurn,
        DeckStarting({FO1, PSS1, FO2, PSS2, WS1, BS1, SLP1, OZ1, WS2, BS2, SLP2, WS3, BS3, NZ1, OZ2, NZ2}));
  s().BurnLimitTag = 8;
  // The computer paces its turns and burns its captain's first card whenever it is to answer; its
  // team-mates, who could answer, are never asked.
  struct BurningComputer : NullComputerPlayers {
    HockeyRXForm* rink = nullptr;
    void CompTurnStart() override { rink->computer.CompTurnStart(); }
    void CompDecide() override { rink->computer.CompDecide(); }
    void CompFollowUp() override { rink->computer.CompDiscard(); }
    void CompChooseCard() override { rink->computer.CompDiscard(); }
    void CompDiscard() override { rink->computer.CompDiscard(); }
    void MateDiscard() override { rink->computer.MateDiscard(); }
  } burning;
  burning.rink = rink;
  rink->contracts.computer = &burning;
  Play(T::PlyrTurn, FaceOffCode);
  EndTurn(T::PlyrTurn);
  for (int burn = 1; burn <= 4; ++burn) {
    WaitTurn(T::PlyrTurn);
    Burn(T::PlyrTurn, 4);
    if (HasFatalFailure()) return;
    EXPECT_EQ(s().BurnStreak, 2 * (burn - 1)) << "side 1's burn " << burn;
    EXPECT_EQ(s().PenaltyState, PenaltyStateWord::finiPuni);
  }
  ASSERT_TRUE(h.runUntil([&] { return s().PenaltyState != PenaltyStateWord::finiPuni; }, 60000)) << Debug();
  EXPECT_EQ(s().DiscardPileCount, 9);
  EXPECT_EQ(s().PenaltyState, PenaltyStateWord::comPunis);
  EXPECT_TRUE(s().StallPenaltyDue);
  EXPECT_EQ(s().BurnStreak, 0) << "the stalling penalty starts the streak over";
  EXPECT_EQ(s().TurnSide, T::PlyrTurn) << "the computer burned last";
  bool answers = false;
  for (HandSlot slot = 25; slot <= 32; ++slot)
    answers = answers || s().HandCodes[slot] == 13 || s().HandCodes[slot] == 37;
  EXPECT_TRUE(answers) << "a team-mate of the computer could have answered";
  EXPECT_EQ(rink->LblPtyNmeWho.caption(), "Essoreurs");
  ExpectNameOnTheIce();
  h.renderPng(*rink, "stalling_against_computer");
  Play(T::PlyrTurn, FaceOffCode);
  EXPECT_FALSE(s().StallPenaltyDue) << "the face-off after the stalling penalty";
  EndTurn(T::PlyrTurn);
  ExpectServing(1, "Essoreurs");
  WaitTurn(T::PlyrTurn);
  Burn(T::PlyrTurn, 4);
  EXPECT_EQ(s().BurnStreak, 0) << "burns are not counted while a penalty runs";
  ExpectServing(2, "Essoreurs");
  WaitTurn(T::PlyrTurn);
  Burn(T::PlyrTurn, 5);
  ExpectServed();
  const int pile = s().DiscardPileCount;
  ASSERT_TRUE(h.runUntil([&] { return s().CardSide == T::CompTurn || s().DiscardPileCount > pile; }, 60000))
      << "the computer plays or burns at its third turn" << Debug();
  ExpectNoDrawMismatch();
}

TEST_F(PenaltyExercise, TwoPeopleThePeriodCard) {
  Start(MatchModeWord::HUMvsHUM, T::PlyrTurn, CheckAndRoughing());
  PeriodCardEndsTheExercise();
}

TEST_F(PenaltyExercise, AgainstTheComputerThePeriodCard) {
  Start(MatchModeWord::none, T::PlyrTurn, CheckAndRoughing());
  PeriodCardEndsTheExercise();
}

// The computer finding side 2 punished on its own turn, before it decides (a stage-0 call), has the turn hub
// serve that turn: the penalty runs to its end, against the user and with both hands on the board.
struct ServedToItsEnd : PenaltyExercise {
  void Run(MatchModeWord mode) {
    if (mode == MatchModeWord::COMvsCOM) {
      Form2::get().load();  // the relay timer is the services form's
      Form1::get().unload();
    }
    Start(mode, T::PlyrTurn, CheckAndRoughing());
    Play(T::PlyrTurn, FaceOffCode);
    EndTurn(T::PlyrTurn);
    const auto computerToDecide = [&] {
      if (s().TurnSide != T::CompTurn || s().CardsThisTurn != 0) return false;
      return session().CombatMode ? session().CombatCompStep == CombatCompStepWord::P2BonOoPas
                                  : rink->TimerCompSlow.enabled();
    };
    ASSERT_TRUE(h.runUntil(computerToDecide, 30000)) << Debug();
    s().PenaltyMode = PenaltyModeWord::Ptygive;
    s().PenaltyState = PenaltyStateWord::comPunis;
    s().PenaltyStage = 0;
    ExpectServing(1, "Essoreurs");
    EXPECT_EQ(s().CardSide, T::PlyrTurn) << "side 2 played no card";
    WaitTurn(T::PlyrTurn);
    Burn(T::PlyrTurn, 4);
    ExpectServing(2, "Essoreurs");
    WaitTurn(T::PlyrTurn);
    Burn(T::PlyrTurn, 5);
    ExpectServed();
    ASSERT_TRUE(h.runUntil([&] { return s().CardSide == T::CompTurn; }, 60000)) << "side 2 plays at its third turn";
  }
};

TEST_F(ServedToItsEnd, AgainstTheUser) { Run(MatchModeWord::none); }
TEST_F(ServedToItsEnd, BothHandsOnTheBoard) { Run(MatchModeWord::COMvsCOM); }

}  // namespace
