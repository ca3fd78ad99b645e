/*
 * Tests how a played card is resolved. SituationOf maps the side in turn, the layout, three puck
 * flags and possession to a play situation. CarryOverWhistle places the puck from the previous
 * card, and BringPuckBackIn places a puck returning from out of the rink. The Resolution fixture
 * drives rink.rules.ResolvePlay and checks which zone handler runs, that TickClockPlay follows it,
 * and what state and controls are reset first. Within one TEST_F the state carries over between
 * successive ResolvePlay calls, so each later expectation depends on the steps before it.
 */
#include <gtest/gtest.h>

#include "shared/card_table.h"
#include "rules/card_resolution.h"
#include "rules/rules_fixture.h"
#include "services/frm_period.h"
#include "shared/picture_library.h"

namespace {

using namespace game;
using namespace rulestest;

using T = TurnCode;
using L = SideLayoutWord;
using S = SituationCode;

// The three puck-position flags in rink order: left end, neutral zone, right end. Cases set or
// expect all three together.
struct Flags {
  bool left, nz, right;
};

TEST(Situation, WhereThePuckIsSeenFromTheSideInTurn) {
  struct Case {
    T turn;
    L layout;
    Flags flags;
    T possession;
    S situation;
  };
  const Flags Left{true, false, false}, Right{false, false, true}, Neutral{false, true, false};
  // C means the side in turn holds possession, B that the other side does. Which end is offensive
  // flips with the layout and the side: side 1 defends the left end under ODD and the right end
  // under EVEN. For example, PlyrTurn, ODD, left flag, CompTurn in possession gives DefZoneB,
  // while the same under EVEN gives OffZoneB.
  const Case cases[] = {
      // The table of the ends.
      {T::PlyrTurn, L::ODD, Left, T::CompTurn, S::DefZoneB},
      {T::PlyrTurn, L::ODD, Left, T::PlyrTurn, S::DefZoneC},
      {T::PlyrTurn, L::ODD, Right, T::PlyrTurn, S::OffZoneC},
      {T::PlyrTurn, L::EVEN, Left, T::CompTurn, S::OffZoneB},
      {T::PlyrTurn, L::EVEN, Right, T::PlyrTurn, S::DefZoneC},
      {T::CompTurn, L::ODD, Left, T::CompTurn, S::OffZoneC},
      {T::CompTurn, L::ODD, Right, T::PlyrTurn, S::DefZoneB},
      {T::CompTurn, L::EVEN, Left, T::CompTurn, S::DefZoneC},
      {T::CompTurn, L::EVEN, Right, T::PlyrTurn, S::OffZoneB},
      {T::PlyrTurn, L::ODD, Neutral, T::PlyrTurn, S::NtrZoneC},
      {T::CompTurn, L::EVEN, Neutral, T::PlyrTurn, S::NtrZoneB},
      // Left, then the neutral zone, then right, each overriding the one before.
      {T::PlyrTurn, L::ODD, {true, false, true}, T::CompTurn, S::OffZoneB},
      {T::PlyrTurn, L::ODD, {true, true, false}, T::CompTurn, S::NtrZoneB},
      {T::CompTurn, L::ODD, {false, true, true}, T::CompTurn, S::DefZoneC},
      {T::CompTurn, L::EVEN, {true, true, true}, T::CompTurn, S::OffZoneC},
      // No flag, or no side in turn or in possession: the previous situation stands.
      {T::PlyrTurn, L::ODD, {false, false, false}, T::PlyrTurn, S::OffZoneB},
      {T::GoalPlyr, L::ODD, Left, T::PlyrTurn, S::OffZoneB},
      {T::PlyrTurn, L::ODD, Left, T::na, S::OffZoneB},
      {T::PlyrTurn, L::EVEN, Right, T::GoalComp, S::OffZoneB},
  };
  for (const Case& c : cases) {
    MatchState s;
    // Every case starts from OffZoneB, so getting OffZoneB back in the last group shows the
    // previous situation stood.
    s.PlaySituation = S::OffZoneB;
    s.TurnSide = c.turn;
    s.SideLayout = c.layout;
    s.PuckAtLeft = c.flags.left;
    s.PuckInNZ = c.flags.nz;
    s.PuckAtRight = c.flags.right;
    s.PossessionSide = c.possession;
    EXPECT_EQ(SituationOf(s), c.situation) << word(c.turn) << " " << word(c.layout) << " " << c.flags.left
                                           << c.flags.nz << c.flags.right << " " << word(c.possession);
  }
}

TEST(CarriedOverWhistle, TheCardBeforePlacesThePuck) {
  struct Case {
    const char* prev;
    PuckNowWord puckNow;
    T possession;
    L layout;
    Flags flags;
    FaceOffSpotCode spot;
  };
  const auto NonApp = FaceOffSpotCode::NonApp, Centre = FaceOffSpotCode::NZCtrIce;
  // OS places the puck in the neutral zone only while PuckNowCode is OffSide; after FOdone it sets
  // no flag. DS and SCRS place it in the neutral zone and pick the centre-ice dot. ICG sets the
  // end the possessing side attacks, or no flag without possession. TLP sets nothing, even with
  // OffSide.
  const Case cases[] = {
      {"OS", PuckNowWord::OffSide, T::PlyrTurn, L::ODD, {false, true, false}, NonApp},
      {"OS", PuckNowWord::FOdone, T::PlyrTurn, L::ODD, {false, false, false}, NonApp},
      {"DS", PuckNowWord::none, T::CompTurn, L::EVEN, {false, true, false}, Centre},
      {"SCRS", PuckNowWord::Scores, T::PlyrTurn, L::ODD, {false, true, false}, Centre},
      // Icing: the end the side in possession attacks.
      {"ICG", PuckNowWord::none, T::PlyrTurn, L::ODD, {false, false, true}, NonApp},
      {"ICG", PuckNowWord::none, T::PlyrTurn, L::EVEN, {true, false, false}, NonApp},
      {"ICG", PuckNowWord::none, T::CompTurn, L::ODD, {true, false, false}, NonApp},
      {"ICG", PuckNowWord::none, T::CompTurn, L::EVEN, {false, false, true}, NonApp},
      {"ICG", PuckNowWord::none, T::na, L::EVEN, {false, false, false}, NonApp},
      {"TLP", PuckNowWord::OffSide, T::PlyrTurn, L::ODD, {false, false, false}, NonApp},
  };
  for (const Case& c : cases) {
    MatchState s;
    s.PrevCardCode = CardCodeOfKey(c.prev);
    s.PuckNowCode = c.puckNow;
    s.PossessionSide = c.possession;
    s.SideLayout = c.layout;
    // The dot starts NonApp, so only a key that chooses a dot changes it.
    s.FaceOffSpot = NonApp;
    CarryOverWhistle(s);
    EXPECT_EQ(s.PuckAtLeft, c.flags.left) << c.prev << " " << word(c.possession) << " " << word(c.layout);
    EXPECT_EQ(s.PuckInNZ, c.flags.nz) << c.prev;
    EXPECT_EQ(s.PuckAtRight, c.flags.right) << c.prev << " " << word(c.possession) << " " << word(c.layout);
    EXPECT_EQ(s.FaceOffSpot, c.spot) << c.prev;
  }
}

TEST(FollowOutRink, WhereThePuckComesBackIn) {
  struct Case {
    const char* from;
    PlayCodeWord last;
    T possession;
    const char* dumpSide;
    L layout;
    Flags flags;
  };
  using P = PlayCodeWord;
  const Flags Left{true, false, false}, Right{false, false, true}, Neutral{false, true, false}, None{false, false, false};
  // DNZ with a circle dump still comes back to the neutral zone. An unknown dump side, a DOZ with
  // a non-dump play code, or an unknown source key leave no flag set.
  const Case cases[] = {
      // A rebound or a slap shot: the end the side in possession defends.
      {"RBD", P::na, T::PlyrTurn, "Finis", L::ODD, Left},
      {"SLP", P::na, T::PlyrTurn, "Finis", L::EVEN, Right},
      {"RBD", P::na, T::CompTurn, "Finis", L::ODD, Right},
      {"SLP", P::na, T::CompTurn, "Finis", L::EVEN, Left},
      {"DNZ", P::DOZciLeft, T::PlyrTurn, "CompTurn", L::ODD, Neutral},
      // A dump to the circle: the end the dumping side attacks.
      {"DOZ", P::DOZciRght, T::CompTurn, "PlyrTurn", L::ODD, Right},
      {"DOZ", P::DOZciLeft, T::CompTurn, "PlyrTurn", L::EVEN, Left},
      {"DOZ", P::DOZciLeft, T::PlyrTurn, "CompTurn", L::ODD, Left},
      {"DOZ", P::DOZciRght, T::PlyrTurn, "CompTurn", L::EVEN, Right},
      {"DOZ", P::DOZciRght, T::PlyrTurn, "Finis", L::EVEN, None},
      // An end-to-end dump: the neutral zone.
      {"DOZ", P::DOZ0to10tp, T::PlyrTurn, "PlyrTurn", L::ODD, Neutral},
      {"DOZ", P::DOZ0to10Btm, T::PlyrTurn, "PlyrTurn", L::ODD, Neutral},
      {"DOZ", P::DOZBtm10to0, T::CompTurn, "CompTurn", L::EVEN, Neutral},
      {"DOZ", P::DOZTop10to0, T::CompTurn, "CompTurn", L::EVEN, Neutral},
      {"DOZ", P::PASSLft, T::CompTurn, "CompTurn", L::EVEN, None},
      {"Finis", P::DOZciRght, T::PlyrTurn, "PlyrTurn", L::ODD, None},
  };
  for (const Case& c : cases) {
    MatchState s;
    s.OutOfRinkFrom = CardCodeOfKey(c.from);
    s.LastPlayCode = c.last;
    s.PossessionSide = c.possession;
    // value_or(TurnCode::na) gives na for any word that fromWord cannot read.
    s.DumpSide = fromWord<TurnCode>(c.dumpSide).value_or(TurnCode::na);
    s.SideLayout = c.layout;
    // All three flags start true, so each expectation shows BringPuckBackIn both setting and
    // clearing them; None means all three were cleared.
    s.PuckAtLeft = s.PuckInNZ = s.PuckAtRight = true;
    BringPuckBackIn(s);
    // Built only for failure messages, naming the source key, last play code and dump side.
    const std::string what = std::string(c.from) + " " + std::string(word(c.last)) + " " + c.dumpSide;
    EXPECT_EQ(s.PuckAtLeft, c.flags.left) << what;
    EXPECT_EQ(s.PuckInNZ, c.flags.nz) << what;
    EXPECT_EQ(s.PuckAtRight, c.flags.right) << what;
  }
}

struct Resolution : RulesFixture {
  // Side 1 to play under "ODD", answering side 2's card, the puck in the neutral zone.
  Resolution() {
    state.TurnSide = state.CardSide = TurnCode::PlyrTurn;
    state.PossessionSide = TurnCode::CompTurn;
    state.SideLayout = SideLayoutWord::ODD;
    state.PuckInNZ = true;
    state.PuckZone = PuckZoneWord::NEUTzone;
    // The table card is PSS with CHK before it; tests overwrite TableKind when a rule depends on
    // it.
    state.TableKind = kind::PSS;
    state.PrevCardCode = kind::CHK;
  }
};

TEST_F(Resolution, TheHandlerOfTheSituation) {
  struct Case {
    Flags flags;
    T possession;
    const char* handler;
  };
  const Case cases[] = {
      {{true, false, false}, T::PlyrTurn, "PlayDefZoneC"}, {{false, false, true}, T::PlyrTurn, "PlayOffZoneC"},
      {{false, true, false}, T::PlyrTurn, "PlayNtrZoneC"}, {{true, false, false}, T::CompTurn, "PlayDefZoneB"},
      {{false, false, true}, T::CompTurn, "PlayOffZoneB"}, {{false, true, false}, T::CompTurn, "PlayNtrZoneB"},
  };
  // The stubbed rule ticks the clock itself, so exactly one TickClockPlay in the expected calls
  // shows ResolvePlay adds no second tick.
  zones.rule = [this] { turnFlow.TickClockPlay(); };
  for (const Case& c : cases) {
    calls.clear();
    state.PuckAtLeft = c.flags.left;
    state.PuckInNZ = c.flags.nz;
    state.PuckAtRight = c.flags.right;
    state.PossessionSide = c.possession;
    rink.rules.ResolvePlay();
    EXPECT_EQ(calls, (Calls{c.handler, "TickClockPlay"}));
    // The handler name without its first four letters, for example "PlayDefZoneC" leaves
    // "DefZoneC".
    EXPECT_EQ(state.NextFaceOff, std::string(c.handler).substr(4)) << "the situation is kept for the turn openings";
  }
}

// A kind the chosen handler has no rule for would stop the game: the puck stays and the clock ticks.
TEST_F(Resolution, ACardWithoutARuleStillReachesThePlayClock) {
  // No zone rule is set. Side 1 in turn and side 2 holding the puck in the neutral zone select
  // PlayNtrZoneB, which does nothing, and ResolvePlay still ticks the clock. The unchanged flag
  // and NoPuckMove show nothing moved.
  rink.rules.ResolvePlay();
  EXPECT_EQ(calls, (Calls{"PlayNtrZoneB", "TickClockPlay"}));
  EXPECT_TRUE(state.PuckInNZ);
  EXPECT_EQ(state.PlayCode, PlayCodeWord::NoPuckMove);

  // A rule that reached the clock is not ticked twice; the penalty call, whose announcement hands the turn
  // on, is not ticked at all.
  calls.clear();
  zones.rule = [this] { turnFlow.TickClockPlay(); };
  rink.rules.ResolvePlay();
  EXPECT_EQ(calls, (Calls{"PlayNtrZoneB", "TickClockPlay"}));
  calls.clear();
  state.TableKind = kind::PTYHK;
  // CallPenalty enables TimerPTY, and ResolvePlay then adds no TickClockPlay of its own.
  zones.rule = [this] { rink.rules.CallPenalty(); };
  rink.rules.ResolvePlay();
  EXPECT_EQ(calls, (Calls{"PlayNtrZoneB"}));
  EXPECT_TRUE(rink.TimerPTY.enabled());

  // No situation at all: no handler, and still the clock.
  calls.clear();
  // With situation na and no flag, SituationOf keeps na, so no Play handler is called.
  state.PlaySituation = SituationCode::na;
  state.PuckAtLeft = state.PuckInNZ = state.PuckAtRight = false;
  rink.rules.ResolvePlay();
  EXPECT_EQ(calls, (Calls{"TickClockPlay"}));
}

TEST_F(Resolution, ThePreviousPlayIsClearedBeforeTheHandler) {
  state.PlayCode = PlayCodeWord::CheckNZ;
  state.ZoomFrame = 7;
  state.GameFlags[flag::FirstFrame] = true;
  state.FaceOffSpot = FaceOffSpotCode::NZTL;
  state.FaceOffStaged = true;
  state.NextOpsStep[1] = 1;
  state.OutOfRinkFrom = kind::DOZ;
  state.PuckZone = PuckZoneWord::LEFTzone;
  state.ZoneNow = PuckZoneWord::RIGHTzone;
  rink.TimerFOCircum.setEnabled(true);
  state.FOLightStep = 5;
  rink.ShapeCircumFO.setVisible(true);
  state.CardLightsOn = true;
  for (int n = 1; n <= 8; ++n) rink.ImgValide(n).setVisible(true);
  rink.ShapeValide.setVisible(true);
  rink.ImgJoueurREF.setTag("x");

  // The rule copies the whole state when it runs, so seen records what ResolvePlay had cleared
  // before the handler.
  MatchState seen;
  zones.rule = [&] { seen = state; };
  rink.rules.ResolvePlay();
  EXPECT_EQ(seen.PathDir, PathDirWord::NA);
  EXPECT_EQ(seen.PlayCode, PlayCodeWord::NoPuckMove);
  EXPECT_EQ(seen.ZoomFrame, 0);
  EXPECT_FALSE(seen.GameFlags[flag::FirstFrame]);
  EXPECT_EQ(seen.FaceOffSpot, FaceOffSpotCode::NonApp);
  EXPECT_FALSE(seen.FaceOffStaged);
  EXPECT_EQ(seen.NextOpsStep[1], 0);
  EXPECT_EQ(seen.OutOfRinkFrom, 0);
  // ZoneNow is set back to PuckZone (left here), not to a fixed zone.
  EXPECT_EQ(seen.ZoneNow, PuckZoneWord::LEFTzone);
  EXPECT_FALSE(rink.TimerFOCircum.enabled());
  EXPECT_EQ(seen.FOLightStep, 0);
  EXPECT_FALSE(rink.ShapeCircumFO.visible());
  // Flags and controls are read after the call, since seen holds only the MatchState.
  EXPECT_FALSE(state.CardLightsOn);
  for (int n = 1; n <= 8; ++n) EXPECT_FALSE(rink.ImgValide(n).visible());
  EXPECT_FALSE(rink.ShapeValide.visible());
  EXPECT_EQ(rink.ImgJoueurREF.tag(), "");

  // Nothing moved: the path keeps its direction.
  state.PathDir = PathDirWord::LeftP;
  // PlayCode was already NoPuckMove after the first run, and the direction set just before is
  // kept. In the first run, with CheckNZ, the rule saw PathDir NA.
  rink.rules.ResolvePlay();
  EXPECT_EQ(state.PathDir, PathDirWord::LeftP);
}

TEST_F(Resolution, TheFirstCardTakesPossessionAndAGoalCardMarksItsSide) {
  // Without possession the card's side (side 1) takes it, and with the puck in the neutral zone
  // that gives NtrZoneC.
  state.PossessionSide = TurnCode::na;
  state.TableKind = kind::SCRS;
  rink.rules.ResolvePlay();
  EXPECT_EQ(state.PossessionSide, TurnCode::PlyrTurn);
  EXPECT_EQ(state.PlaySituation, SituationCode::NtrZoneC);
  EXPECT_EQ(state.LastPlayCode, PlayCodeWord::PlyrTurn);

  // Switching the card to side 2 makes LastPlayCode read CompTurn for DS, just as it read PlyrTurn
  // for SCRS.
  state.TurnSide = state.CardSide = TurnCode::CompTurn;
  state.TableKind = kind::DS;
  rink.rules.ResolvePlay();
  EXPECT_EQ(state.LastPlayCode, PlayCodeWord::CompTurn);
}

TEST_F(Resolution, FaceOffs) {
  // A face-off keeps its dot, and one at an end-zone dot is resolved at that end.
  state.TableKind = kind::FO;
  state.PuckInNZ = false;
  // No flag is set, so the dot places the puck: FORightBtm puts it at the right end, side 1's
  // attacking end under ODD. With side 2 in possession, that gives OffZoneB.
  state.FaceOffSpot = FaceOffSpotCode::FORightBtm;
  rink.rules.ResolvePlay();
  EXPECT_EQ(state.FaceOffSpot, FaceOffSpotCode::FORightBtm);
  EXPECT_TRUE(state.FaceOffStaged);
  EXPECT_EQ(state.PlaySituation, SituationCode::OffZoneB);

  // The right flag is cleared so the left dot decides, giving side 1's defensive end: DefZoneB.
  state.PuckAtRight = false;
  state.FaceOffSpot = FaceOffSpotCode::FOLeftTop;
  rink.rules.ResolvePlay();
  EXPECT_EQ(state.PlaySituation, SituationCode::DefZoneB);

  // After a penalty shot the face-off is at centre ice.
  state.PuckAtLeft = false;
  state.PuckInNZ = true;
  state.FaceOffSpot = FaceOffSpotCode::FOLeftTop;
  // The penalty-shot flag overrides the end dot with centre ice and is consumed by this
  // resolution.
  state.PenaltyShotFaceOff = true;
  rink.rules.ResolvePlay();
  EXPECT_EQ(state.FaceOffSpot, FaceOffSpotCode::NZCtrIce);
  EXPECT_FALSE(state.PenaltyShotFaceOff);

  // The opening face-off of the exercise.
  state.FaceOffCue = FaceOffCueWord::FO;
  state.PuckInNZ = false;
  state.PuckAtLeft = true;
  state.PrevCardCode = kind::CHK;
  state.PuckZone = PuckZoneWord::LEFTzone;
  rink.rules.ResolvePlay();
  EXPECT_TRUE(state.PuckInNZ);
  EXPECT_EQ(state.PuckNowCode, PuckNowWord::FOdone);
  EXPECT_EQ(state.PrevCardCode, 0);
  EXPECT_EQ(state.PuckZone, PuckZoneWord::NEUTzone);
  EXPECT_EQ(state.ZoneNow, PuckZoneWord::NEUTzone);
  EXPECT_EQ(state.PlaySituation, SituationCode::NtrZoneB);

  // A penalty called before any play sends the face-off to a neutral-zone dot: the dot places the puck.
  state.FaceOffCue = FaceOffCueWord::na;
  // All flags are cleared and the situation is na, so only the neutral-zone dot NZBL can place the
  // puck.
  state.PuckInNZ = state.PuckAtLeft = state.PuckAtRight = false;
  state.PlaySituation = SituationCode::na;
  state.FaceOffSpot = FaceOffSpotCode::NZBL;
  rink.rules.ResolvePlay();
  EXPECT_TRUE(state.PuckInNZ);
  EXPECT_EQ(state.PlaySituation, SituationCode::NtrZoneB);
  // A puck already at an end stays there.
  state.PuckInNZ = false;
  state.PuckAtLeft = true;
  state.FaceOffSpot = FaceOffSpotCode::NZTR;
  rink.rules.ResolvePlay();
  EXPECT_FALSE(state.PuckInNZ);
}

TEST_F(Resolution, ACardAfterAGoalIsPlayedAtCentreIce) {
  // After SCRS the right-end flag still decides the situation. Only with no end flag set, and the
  // neutral flag already cleared here, is the card played at centre ice.
  state.PuckInNZ = false;
  state.PuckAtRight = true;
  state.PrevCardCode = kind::SCRS;
  state.TableKind = kind::CHK;
  rink.rules.ResolvePlay();
  EXPECT_EQ(state.PlaySituation, SituationCode::OffZoneB) << "the right end still wins";
  state.PuckAtRight = false;
  rink.rules.ResolvePlay();
  EXPECT_EQ(state.PlaySituation, SituationCode::NtrZoneB);
  EXPECT_EQ(state.FaceOffSpot, FaceOffSpotCode::NZCtrIce);
}

TEST_F(Resolution, APuckOutOfTheRinkRestsAtTheMarkerOfItsFlag) {
  struct Case {
    Flags flags;
    PuckSideWord side;
  };
  // The marker follows the same left, neutral, right order as SituationOf, with later flags
  // winning, so left plus neutral gives PckNZ. No flag leaves OutRink.
  const Case cases[] = {{{true, false, false}, PuckSideWord::LeftPck},
                        {{true, true, false}, PuckSideWord::PckNZ},
                        {{false, true, true}, PuckSideWord::RghtPck},
                        {{false, false, false}, PuckSideWord::OutRink}};
  for (const Case& c : cases) {
    state.PuckSide = PuckSideWord::OutRink;
    state.PuckAtLeft = c.flags.left;
    state.PuckInNZ = c.flags.nz;
    state.PuckAtRight = c.flags.right;
    rink.rules.ResolvePlay();
    EXPECT_EQ(state.PuckSide, c.side);
  }
  // Through FollowOutRink: a rebound sent out comes back at the end side 2 (in possession) defends.
  state.PuckSide = PuckSideWord::OutRink;
  state.OutOfRinkFrom = kind::RBD;
  calls.clear();
  rink.rules.FollowOutRink();
  EXPECT_EQ(state.PuckSide, PuckSideWord::RghtPck);
  EXPECT_EQ(calls, (Calls{"PlayOffZoneB", "TickClockPlay"}));
}

TEST_F(Resolution, RefereeQuips) {
  const char* quips[] = {"Je vous surveille", "J'ai tout vu",   "Patinez, vous-là",   "Retenez pas",    "Prudence",
                         "On se calme",       "Ça j'ai pas vu", "Suivez la Rondelle", "C'est légal ça", "Bâton plus bas"};
  state.TurnSide = state.CardSide = TurnCode::CompTurn;
  // A quip is drawn only for the first card of a turn played as variant 2. Draw d from 1 to 10
  // shows quip d.
  state.PlayVariant = 2;
  state.CardsThisTurn = 1;
  for (int d = 1; d <= 10; ++d) {
    h.scriptDraw(d, 10);
    rink.rules.ResolvePlay();
    EXPECT_EQ(rink.ImgREFLR.toolTipText(), quips[d - 1]);
  }
  // Not on the second card of the turn.
  state.CardsThisTurn = 2;
  rink.rules.ResolvePlay();
  EXPECT_EQ(rink.ImgREFLR.toolTipText(), quips[9]);
  // The stoppages, goals and face-offs draw none and clear the quip; the stoppages the skater's tip too.
  state.CardsThisTurn = 1;
  // Each of these kinds clears the quip without drawing. The skater's tip survives only for 14
  // (DS), 17 (FO) and 39 (SCRS).
  for (int kind : {14, 17, 19, 25, 26, 29, 30, 31, 32, 33, 34, 39, 41}) {
    rink.ImgREFLR.setToolTipText("x");
    rink.ImgJoueurREF.setToolTipText("y");
    state.TableKind = kind;
    rink.rules.ResolvePlay();
    EXPECT_EQ(rink.ImgREFLR.toolTipText(), "") << kind;
    EXPECT_EQ(rink.ImgJoueurREF.toolTipText(), kind == 14 || kind == 17 || kind == 39 ? "y" : "") << kind;
  }
  // The first card of a turn played in the other manner clears it.
  state.TableKind = kind::CHK;
  // Variant 1 on a first card clears the quip; no draw is scripted for it either.
  state.PlayVariant = 1;
  rink.ImgREFLR.setToolTipText("x");
  rink.rules.ResolvePlay();
  EXPECT_EQ(rink.ImgREFLR.toolTipText(), "");
  // Every scripted draw matched a request and none is left pending, so the clearing cases drew
  // nothing.
  ExpectNoDrawMismatch();
  EXPECT_FALSE(h.chance().pending());
}

TEST_F(Resolution, TheTwoSidedBoardIsLockedWhileTheCardIsResolved) {
  session().CombatMode = true;
  // These numbers choose the back pictures: side 1's eight images must show TeamBack(2), and side
  // 2's TeamBack(3).
  state.TeamBackPlyr = 2;
  state.TeamBackComp = 3;
  state.PackClickGuard = true;
  rink.TmrHmnsBlnk.setEnabled(true);
  // The period form's button animation is stopped as well as the rink's blink timer.
  FrmPeriod::get().TimerButonAnim.setEnabled(true);
  for (int n = 1; n <= 8; ++n) {
    rink.Img1Human(n).setTag("good");
    rink.Img2Human(n).setTag("good");
  }
  rink.rules.ResolvePlay();
  EXPECT_FALSE(rink.TmrHmnsBlnk.enabled());
  EXPECT_FALSE(FrmPeriod::get().TimerButonAnim.enabled());
  EXPECT_FALSE(state.PackClickGuard);
  for (int n = 1; n <= 8; ++n) {
    EXPECT_FALSE(rink.Img1Human(n).enabled());
    EXPECT_EQ(rink.Img1Human(n).tag(), "");
    EXPECT_EQ(rink.Img1Human(n).picture(), library::TeamBack(2));
    EXPECT_FALSE(rink.Img2Human(n).enabled());
    EXPECT_EQ(rink.Img2Human(n).picture(), library::TeamBack(3));
  }
  // The puck, discard, score, menu and pack controls must all be disabled; name() identifies any
  // that is not.
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &rink.Rondelix, &rink.ImgDscrd, &rink.PixDscrd, &rink.ImgScrCom, &rink.ImgScrPlyr, &rink.PixScrCom,
           &rink.PixScrPlyr, &rink.ImgMenuezX2(0), &rink.ImgMenuezX2(1), &rink.imgPack})
    EXPECT_FALSE(c->enabled()) << c->name();
}

}  // namespace
