#include "match/penalty_announcement.h"

#include <gtest/gtest.h>

#include "match/turn_fixture.h"
#include "shared/picture_library.h"

namespace {

using namespace game;
using matchtest::TurnFixture;

using T = TurnCode;
using P = PenaltyStateWord;

struct Announcement : TurnFixture {
  // A penalty just called on a side; side 1 played the card and its turn is over, unless a test says else.
  void Called(P punished, int step) {
    auto& s = rink->state;
    s.PenaltyState = punished;
    s.PenaltyMode = PenaltyModeWord::Ptygive;
    s.PenaltySignStep = step;
    s.PenaltyFresh = true;
    s.InfractionName = "ACCROCHAGE";
    s.PlaySoundFile = "PokPTYr3.wav";
    s.CardSide = T::PlyrTurn;
    s.TurnSide = T::PlyrTurn;
    s.CardsThisTurn = 3;  // side 1's turn is over: the hub gets the turn
    rink->TimerPTY.setEnabled(true);
  }
  int Whistles() const {
    int n = 0;
    for (const std::string& sound : h.sounds()) n += sound == "PokPTYr3";
    return n;
  }
};

// The eight steps of the blink from a fresh call: which tick blows the whistle and which hands on, and
// the length of each step.
TEST_F(Announcement, TheStepsFromZeroAndFromFour) {
  Prepare();
  RecordSteps(false);
  struct Row {
    bool novice;
    int start;
    int whistleTick, handOnTick;
  };
  const Row rows[] = {{true, 0, 3, 6}, {false, 0, 5, 6}, {false, 4, 1, 2}};
  for (const Row& r : rows) {
    settings().NoviceSpeed = r.novice;
    Called(P::comPunis, r.start);
    ClearCalls();
    const int whistlesBefore = Whistles();
    int whistleTick = 0, handOnTick = 0;
    for (int tick = 1; tick <= 16; ++tick) {
      const int step = rink->state.PenaltySignStep;
      rink->match.TimerPTY_Timer();
      // Even steps show "PÉNALITÉ" for 2 s, odd ones the infraction for 0.5 s.
      EXPECT_EQ(rink->TimerPTY.interval(), step % 2 == 0 ? 2000 : 500);
      EXPECT_EQ(rink->LblPenalized.caption(), step % 2 == 0 ? "PÉNALITÉ" : "ACCROCHAGE");
      EXPECT_EQ(rink->ImgPtyNoGo.picture(), library::Pose(step % 2 == 0 ? 48 : 49));
      EXPECT_EQ(rink->state.PenaltySignStep, (step + 1) % 8);
      if (Whistles() > whistlesBefore && !whistleTick) whistleTick = tick;
      if (!steps->calls.empty() && !handOnTick) handOnTick = tick;
    }
    EXPECT_EQ(whistleTick, r.whistleTick) << r.start << (r.novice ? " novice" : "");
    EXPECT_EQ(handOnTick, r.handOnTick) << r.start << (r.novice ? " novice" : "");
    // One whistle and one hand-on a call; the sign goes on blinking.
    EXPECT_EQ(Whistles(), whistlesBefore + 1);
    EXPECT_EQ(steps->calls, (std::vector<std::string>{"DispatchTurn"}));
    EXPECT_FALSE(rink->state.PenaltyFresh);
  }
}

// The punished team's name keeps the plate its ink reads on at every step of the sign, long after the call:
// red on the red banners' deep plate while "PÉNALITÉ" shows, black on the ice's own colour while the
// infraction's name does.
TEST_F(Announcement, TheTeamsNameKeepsItsPlateAtEveryStep) {
  Prepare();
  RecordSteps(false);
  settings().RinkColour = forms::rgb(236, 244, 250);
  constexpr forms::Color DeepRed = forms::rgb(28, 8, 10);
  Called(P::pyrPunis, 0);
  for (int tick = 1; tick <= 16; ++tick) {
    const bool lit = rink->state.PenaltySignStep % 2 == 0;
    rink->match.TimerPTY_Timer();
    const forms::Label& who = rink->LblPtyNmeWho;
    EXPECT_FALSE(who.transparent()) << "tick " << tick;
    EXPECT_EQ(who.foreColor(), lit ? forms::colors::Red : forms::colors::Black) << "tick " << tick;
    EXPECT_EQ(who.backColor(), lit ? DeepRed : settings().RinkColour) << "tick " << tick;
  }
}

TEST_F(Announcement, NothingMovesWithNoPenaltyRunning) {
  Prepare();
  RecordSteps(false);
  Called(P::finiPuni, 5);
  rink->match.TimerPTY_Timer();
  EXPECT_EQ(rink->state.PenaltySignStep, 5);
  EXPECT_TRUE(rink->state.PenaltyFresh);
  EXPECT_TRUE(steps->calls.empty());
}

// The infraction's name leans toward the punished side's half, unless it fills the sign.
TEST_F(Announcement, TheNameLeansTowardThePunishedSide) {
  using A = forms::Alignment;
  using L = SideLayoutWord;
  EXPECT_EQ(InfractionAlignment(P::comPunis, L::ODD, "ACCROCHAGE"), A::Right);
  EXPECT_EQ(InfractionAlignment(P::pyrPunis, L::EVEN, "Coup de Coude"), A::Right);
  EXPECT_EQ(InfractionAlignment(P::comPunis, L::EVEN, "OBSTRUCTION"), A::Left);
  EXPECT_EQ(InfractionAlignment(P::pyrPunis, L::ODD, "BÂTON ÉLEVÉ"), A::Left);
  for (const char* name : {"TRÉBUCHER", "Double-Échec", "RUDESSE", "RETENIR"})
    EXPECT_EQ(InfractionAlignment(P::comPunis, L::ODD, name), A::Center) << name;
}

TEST(AnnouncementHandOn, WhoGetsTheTurn) {
  using H = HandOn;
  struct Row {
    T cardSide;
    P punished;
    bool combat;
    int cards;
    bool turnDone, matesPhase;
    H to;
  };
  const Row rows[] = {
      {T::PlyrTurn, P::pyrPunis, false, 1, false, false, H::Side1Took},
      {T::PlyrTurn, P::pyrPunis, true, 2, true, true, H::Side1Took},
      {T::PlyrTurn, P::comPunis, false, 3, false, false, H::Side1TurnOver},
      {T::PlyrTurn, P::comPunis, false, 1, true, false, H::Side1TurnOver},
      {T::CompTurn, P::pyrPunis, false, 2, false, false, H::CompPlaysOn},
      {T::CompTurn, P::pyrPunis, false, 3, false, false, H::Side2TurnOver},
      {T::CompTurn, P::pyrPunis, true, 3, false, false, H::Side2TurnOver},
      {T::CompTurn, P::pyrPunis, false, 1, false, true, H::Side2MatesOver},
      {T::CompTurn, P::pyrPunis, true, 1, false, true, H::Side2MatesOver},
      {T::CompTurn, P::comPunis, false, 1, false, false, H::Side2Took},
      {T::CompTurn, P::comPunis, true, 3, false, true, H::Side2Took},
      {T::PlyrTurn, P::comPunis, false, 2, false, false, H::Side1PlaysOn},
      {T::PlyrTurn, P::comPunis, true, 0, false, false, H::Side1PlaysOn},
      {T::CompTurn, P::pyrPunis, true, 2, false, false, H::Side2PlaysOn},
      {T::na, P::comPunis, false, 1, false, false, H::None},
      {T::PlyrTurn, P::finiPuni, false, 1, false, false, H::None},
  };
  for (const Row& r : rows) {
    MatchState s;
    s.CardSide = r.cardSide;
    s.PenaltyState = r.punished;
    s.CardsThisTurn = r.cards;
    s.PlyrTurnDone = r.turnDone;
    s.CompMatesPhase = r.matesPhase;
    EXPECT_EQ(AnnouncementHandOn(s, r.combat), r.to) << word(r.cardSide) << " " << word(r.punished) << " " << r.cards;
    // A stalling penalty always goes back to the turn hub.
    s.StallPenaltyDue = true;
    EXPECT_EQ(AnnouncementHandOn(s, r.combat), H::Hub);
  }
}

// The computer penalised by the player's card while the player has played fewer than three cards: the
// player plays on, and with the penalty card still on the table only a face-off may follow.
TEST_F(Announcement, SideOnePlaysOnWithTheFaceOffAlone) {
  Prepare();
  RecordSteps(false);
  Called(P::comPunis, 5);
  auto& s = rink->state;
  s.CardsThisTurn = 1;
  s.TableKind = kind::PTYRGH;
  s.NextOptions.fill(13);
  rink->imgPack.setEnabled(false);
  for (int n = 1; n <= 8; ++n) rink->imgIPyrCard(n).setEnabled(false);
  rink->match.TimerPTY_Timer();
  EXPECT_EQ(steps->calls, (std::vector<std::string>{"OpenTurnSide1"}));
  EXPECT_EQ(s.PossessionSide, T::PlyrTurn);
  for (int i = 1; i <= 16; ++i) EXPECT_EQ(s.NextOptions[i], FaceOffCode);
  EXPECT_EQ(rink->FrameNextOps.height(), 680);
  EXPECT_EQ(rink->LblOpsNxt1(1).caption(), "Mise au Jeu");
  EXPECT_EQ(rink->ImgNxtOppz(1).picture(), library::OptionIcon(11));
  EXPECT_TRUE(rink->imgPack.enabled());
  EXPECT_TRUE(rink->imgIPyrCard(4).enabled());
  EXPECT_TRUE(rink->LblEndTurn.visible());
}

// Side 2 of the two-human mode penalised side 1 with its first card: it plays on beside its hand.
TEST_F(Announcement, SideTwoPlaysOnOnTheTwoSidedBoard) {
  Prepare(MatchModeWord::HUMvsHUM);
  RecordSteps(false);
  Called(P::pyrPunis, 5);
  auto& s = rink->state;
  s.CardSide = s.TurnSide = T::CompTurn;
  s.CardsThisTurn = 1;
  s.TableKind = kind::PTYHK;
  s.HandsLayout = HandsLayoutWord::P1onRIGHT;
  rink->match.TimerPTY_Timer();
  EXPECT_EQ(steps->calls, (std::vector<std::string>{"OpenTurnSide2"}));
  EXPECT_EQ(s.PossessionSide, T::CompTurn);
  EXPECT_EQ(s.NextOptions[1], FaceOffCode);
  EXPECT_EQ(rink->ImgEndTurn.left(), 4560);
  EXPECT_EQ(rink->LblEndTurn.left(), 4640);
  EXPECT_EQ(rink->LblEndTurn.top(), 7040);
  EXPECT_TRUE(rink->Img2Human(3).enabled());
  EXPECT_EQ(rink->ImgPCards(4).picture(), rink->ImgHum1Bck.picture());
}

}  // namespace
