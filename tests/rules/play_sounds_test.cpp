/*
 * Tests how a card's sound is chosen and how it is played. SoundDrawRange and ChooseCardSound are
 * checked against a table of each kind's files and order positions. The crowd cases check the
 * check and face-off sounds by playing side and home sides. SoundAtOnce decides which files are
 * heard as the card lands. The CardSound fixture runs PlayCardSound on the rink with scripted
 * draws, eight for the play's order and then the variant draw, and watches the sounds, the stored
 * file and the zoom timers.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "rules/play_sounds.h"
#include "rules/rules_fixture.h"
#include "shared/picture_library.h"

namespace {

using namespace game;
using namespace rulestest;

// One sound file and the order positions that pick it. Empty positions make it the kind's only
// file. nine marks the file picked by draw 9, which no position of an eight-long order can hold.
struct Variant {
  const char* file;
  std::vector<int> positions;  // positions of the drawn order
  bool nine = false;           // the value 9, listed by itself
};
// range is what SoundDrawRange must report for the kind: 0 when there is a single file and no
// variant draw. variants are checked in their listed order.
struct KindCase {
  CardCode kind;
  int range;
  std::vector<Variant> variants;
};

// Each kind's sounds and the positions that pick them.
const std::vector<KindCase> KindCases{
    {11, 0, {{"PokBS.wav", {}}}},
    {12, 0, {{"PokBRK.wav", {}}}},
    {14, 8, {{"PokDS.wav", {1, 3, 6, 7}}, {"PokSCRS.wav", {2, 4, 5, 8}}}},
    {15, 0, {{"PokDNZ.wav", {}}}},
    {16, 0, {{"PokDOZ.wav", {}}}},
    {17, 8, {{"PokFO2Crwd.wav", {3, 4}}, {"PokFO3Crwd.wav", {5, 6}}, {"PokFO4Crwd.wav", {7, 8}}}},
    {18, 0, {{"PokHP.wav", {}}}},
    {19, 0, {{"PokICG.wav", {}}}},
    {20, 0, {{"PokITCP.wav", {}}}},
    {21, 0, {{"PokMN.wav", {}}}},
    {22, 0, {{"PokMP.wav", {}}}},
    {23, 8, {{"PokNZ1.wav", {1, 3, 5, 8}}, {"PokNZOZ.wav", {2, 4, 6, 7}}}},
    {24, 9, {{"PokNZOZ.wav", {1, 2}, true}, {"PokOZ1.wav", {3, 4, 5}}, {"PokOZ2.wav", {6, 7, 8}}}},
    {25, 0, {{"PokOS.wav", {}}}},
    {26, 9, {{"PokOOR1.wav", {1, 2, 3}}, {"PokOOR2.wav", {4, 6, 8}}, {"PokOOR3.wav", {5, 7}, true}}},
    {27, 8, {{"PokSPass1.wav", {2, 3, 6, 8}}, {"PokSPass2.wav", {1, 4, 5, 7}}}},
    {28, 0, {{"PokPSTxxx.wav", {}}}},
    {36, 0, {{"PokRBD.wav", {}}}},
    {37, 0, {{"PokRCVR.wav", {}}}},
    {40, 8, {{"PokSLP1.wav", {5, 6, 7, 8}}, {"PokSLP2.wav", {1, 2, 3, 4}}}},
    {41, 0, {{"PokTLP.wav", {}}}},
    {42, 0, {{"PokWA.wav", {}}}},
    {39, 8, {{"PokDS.wav", {2, 5, 7, 8}}, {"PokSCRS.wav", {1, 3, 4, 6}}}},
    {43, 8, {{"PokWS1.wav", {1, 2, 3, 4}}, {"PokWS2.wav", {5, 6, 7, 8}}}},
};

// The sound a draw d picks: the variant holding a position p of the order with order(p) = d.
std::optional<std::string> Expected(const KindCase& k, const Permutation& order, int d) {
  // The first variant that matches wins, so a file listed with empty positions answers every draw,
  // including 0.
  for (const Variant& v : k.variants) {
    if (v.positions.empty()) return v.file;
    if (d == 9 && v.nine) return v.file;
    // Example with the order 3 7 1 8 2 6 4 5 and kind 23, draw 7: order(2) is 7, and position 2 is
    // in PokNZOZ's list, so PokNZOZ is expected.
    for (int p : v.positions)
      if (order(p) == d) return v.file;
  }
  return std::nullopt;  // the face-off's crowd positions, tested with the crowds
}

// The second order shuffles the positions, so a list that matched draw values instead of positions
// would fail on it.
TEST(PlaySounds, EachKindsVariantsByThePositionsOfTheDrawnOrder) {
  // No home side, so the face-off's crowd positions pick nothing here, as the crowd test's last
  // two cases also show.
  const CrowdSides neither{};
  for (const Permutation& order : {Permutation({1, 2, 3, 4, 5, 6, 7, 8}), Permutation({6, 3, 8, 1, 5, 7, 2, 4})}) {
    for (const KindCase& k : KindCases) {
      EXPECT_EQ(SoundDrawRange(k.kind), k.range) << k.kind;
      // Kinds with range 0 are called only with draw 0. The others are called with every draw from
      // 1 to their range.
      for (int d = k.range > 0 ? 1 : 0; d <= k.range; ++d) {
        const auto chosen = ChooseCardSound(k.kind, TurnCode::PlyrTurn, neither, order, d);
        EXPECT_EQ(chosen ? std::optional<std::string>(*chosen) : std::nullopt, Expected(k, order, d))
            << "kind " << k.kind << " d " << d << " order " << order(1) << order(2) << order(3);
      }
    }
  }
  // The penalty cards, the Period card and the save choose nothing.
  for (CardCode kind : {29, 30, 31, 32, 33, 34, 35, 38}) {
    // Even with both crowds at home and the computer playing, these kinds report no range and
    // choose no file.
    EXPECT_EQ(SoundDrawRange(kind), 0) << kind;
    EXPECT_EQ(ChooseCardSound(kind, TurnCode::CompTurn, {true, true}, Permutation({1, 2, 3, 4, 5, 6, 7, 8}), 0),
              std::nullopt)
        << kind;
  }
}

TEST(PlaySounds, TheCrowdReactsToTheHomeOrTheVisitingTeam) {
  // Each draw below is order(p), so the position p, not the draw's value, is what the expectations
  // depend on.
  const Permutation order({4, 8, 2, 6, 1, 7, 3, 5});
  struct Case {
    TurnCode side;
    CrowdSides home;
    const char* check;    // outside positions 2, 3
    const char* faceOff;  // positions 1, 2
  };
  const Case cases[] = {
      {TurnCode::PlyrTurn, {true, false}, "PokCHKCrowdRoar.wav", "PokFO2Crwd.wav"},
      {TurnCode::CompTurn, {false, true}, "PokCHKCrowdRoar.wav", "PokFO3Crwd.wav"},
      {TurnCode::CompTurn, {true, false}, "PokCHKCrowdBoo.wav", "PokFO1ohh.wav"},
      {TurnCode::PlyrTurn, {false, true}, "PokCHKCrowdBoo.wav", "PokFO1ohh.wav"},
      {TurnCode::PlyrTurn, {true, true}, "PokCHKCrowdRoar.wav", "PokFO1ohh.wav"},
      {TurnCode::CompTurn, {true, true}, "PokCHKCrowdRoar.wav", "PokFO1ohh.wav"},
      {TurnCode::PlyrTurn, {false, false}, nullptr, nullptr},
      {TurnCode::CompTurn, {false, false}, nullptr, nullptr},
  };
  // Maps no sound to the word nothing, so expectations of nothing compare as strings and read
  // plainly in failures.
  auto text = [](std::optional<std::string_view> f) { return f ? std::string(*f) : std::string("nothing"); };
  for (const Case& c : cases) {
    const std::string what = std::string(word(c.side)) + " home " + std::to_string(c.home.side1Home) +
                             std::to_string(c.home.side2Home);
    for (int p : {2, 3})
      EXPECT_EQ(text(ChooseCardSound(13, c.side, c.home, order, order(p))), "PokCHKCrowdX.wav") << what;
    // A roar when the playing side's crowd is home (PlyrTurn with side 1, CompTurn with side 2, or
    // both home). A boo when only the other side's crowd is home. Nothing when neither crowd is
    // home.
    for (int p : {1, 4, 5, 6, 7, 8})
      EXPECT_EQ(text(ChooseCardSound(13, c.side, c.home, order, order(p))), c.check ? c.check : "nothing") << what;
    for (int p : {1, 2})
      EXPECT_EQ(text(ChooseCardSound(17, c.side, c.home, order, order(p))), c.faceOff ? c.faceOff : "nothing")
          << what;
  }
}

// Kind and file together decide this: PokSCRS is heard for kind 39 but not for kind 38, and PokDS
// is heard for both 14 and 39.
TEST(PlaySounds, WhatIsHeardAsTheCardLands) {
  struct Case {
    CardCode kind;
    const char* file;
    const char* heard;
  };
  const Case cases[] = {
      {14, "PokDS.wav", "PokDS"},          {14, "PokSCRS.wav", "PokSCRS"},     {39, "PokDS.wav", "PokDS"},
      {39, "PokSCRS.wav", "PokSCRS"},      {17, "PokFO1ohh.wav", "PokFO1ohh"}, {17, "PokFO2Crwd.wav", "PokFO2Crwd"},
      {17, "PokFO3Crwd.wav", "PokFO3Crwd"}, {17, "PokFO4Crwd.wav", "PokFO4Crwd"}, {28, "PokPSTxxx.wav", "PokPSTxxx"},
      {42, "PokWA.wav", "PokWA"},
      // A face-off whose crowd chose nothing is heard only if the earlier play was a face-off.
      {17, "PokCHKCrowdX.wav", nullptr},   {13, "PokCHKCrowdRoar.wav", nullptr}, {43, "PokWS1.wav", nullptr},
      {23, "PokNZ1.wav", nullptr},         {38, "PokSCRS.wav", nullptr},       {40, "PokSLP1.wav", nullptr},
  };
  for (const Case& c : cases) {
    const auto heard = SoundAtOnce(c.kind, c.file);
    // An empty string stands for a sound not heard at once.
    EXPECT_EQ(heard ? std::string(*heard) : "", c.heard ? c.heard : "") << c.kind << " " << c.file;
  }
}

// The home team is the player's team, so the player's side has the home crowd in these tests.
struct CardSound : RulesFixture {
  CardSound() {
    session().PlayerTeamName = "Les Pingouins";
    session().ComputerTeamName = "Vorqs Jouteurs";
    session().HomeTeamName = "Les Pingouins";
    // A preset file shows whether PlayCardSound replaced it. The save, penalty and Period test
    // relies on it staying.
    state.PlaySoundFile = "PokRBD.wav";
  }
  // The order of the play, then the variant's draw when the kind has one.
  void Script(std::initializer_list<int> order, CardCode kind = 0, int d = 0) {
    for (int v : order) h.scriptDraw(v, 8);
    // The variant draw is scripted with the kind's own range, so draw 9 fits only range-9 kinds. A
    // draw of 0 scripts no variant draw.
    if (d > 0) h.scriptDraw(d, SoundDrawRange(kind));
  }
  void Play(CardCode kind, TurnCode side) {
    state.TableKind = kind;
    state.CardSide = side;
    calls.clear();
    rink.rules.PlayCardSound();
    // Whatever the kind, the only step handed on is the board update.
    EXPECT_EQ(calls, (Calls{"UpdateBoardAfterCard"})) << kind;
  }
};

TEST_F(CardSound, ScriptedDrawsChooseAndTheLandingSoundsPlayAtOnce) {
  // The order 3 7 1 8 2 6 4 5: position 2 holds 7.
  Script({3, 7, 1, 8, 2, 6, 4, 5}, 23, 7);
  Play(23, TurnCode::PlyrTurn);
  EXPECT_EQ(state.PlaySoundFile, "PokNZOZ.wav");
  EXPECT_TRUE(h.sounds().empty()) << "the animation plays it";

  // Draw 7 is again at position 2, which kind 39 lists under PokDS.
  Script({3, 7, 1, 8, 2, 6, 4, 5}, 39, 7);
  Play(39, TurnCode::CompTurn);
  EXPECT_EQ(state.PlaySoundFile, "PokDS.wav");
  // Unlike kind 23's file, kind 39's file is heard as the card lands.
  EXPECT_EQ(h.sounds(), (std::vector<std::string>{"PokDS"}));

  // A face-off by the home side at position 1: the home crowd.
  Script({3, 7, 1, 8, 2, 6, 4, 5}, 17, 3);
  Play(17, TurnCode::PlyrTurn);
  EXPECT_EQ(state.PlaySoundFile, "PokFO2Crwd.wav");
  EXPECT_EQ(h.sounds().back(), "PokFO2Crwd");

  // A visitors' check outside positions 2 and 3: booed.
  Script({3, 7, 1, 8, 2, 6, 4, 5}, 13, 5);
  Play(13, TurnCode::CompTurn);
  EXPECT_EQ(state.PlaySoundFile, "PokCHKCrowdBoo.wav");
  // The count stays at the two earlier sounds, PokDS and PokFO2Crwd, so the boo is not played as
  // the card lands.
  EXPECT_EQ(h.sounds().size(), 2u) << "a check is heard with its play";

  // The value 9 of an out-of-rink.
  Script({3, 7, 1, 8, 2, 6, 4, 5}, 26, 9);
  Play(26, TurnCode::CompTurn);
  EXPECT_EQ(state.PlaySoundFile, "PokOOR3.wav");
  // Every scripted draw was taken, and no chance draw is left waiting.
  ExpectNoDrawMismatch();
  EXPECT_FALSE(h.chance().pending());
}

TEST_F(CardSound, ASaveAPenaltyOrThePeriodCardKeepsTheEarlierSound) {
  for (CardCode kind : {38, 29, 34, 35}) {
    Script({8, 7, 6, 5, 4, 3, 2, 1});
    // Draw count before the play, so the check below shows that exactly the eight order draws were
    // taken.
    const auto draws = h.chance().log().size();
    Play(kind, TurnCode::PlyrTurn);
    EXPECT_EQ(h.chance().log().size(), draws + 8) << "the order only, no variant draw";
    EXPECT_EQ(state.PlaySoundFile, "PokRBD.wav");
  }
  EXPECT_TRUE(h.sounds().empty());
  ExpectNoDrawMismatch();
}

TEST_F(CardSound, TheComputersPenaltyShotAndWrapAroundEndOnTheirOwnTimers) {
  // Nonzero frames and slot show that the player's penalty shot resets both to 0 and starts no
  // timer.
  state.ZoomFrame = 9;
  state.BurnSlot = 4;
  Script({1, 2, 3, 4, 5, 6, 7, 8});
  Play(28, TurnCode::PlyrTurn);
  EXPECT_EQ(h.sounds().back(), "PokPSTxxx");
  EXPECT_FALSE(rink.TimerPukZoom2.enabled());
  EXPECT_EQ(state.ZoomFrame, 0);
  EXPECT_EQ(state.BurnSlot, 0);

  Script({1, 2, 3, 4, 5, 6, 7, 8});
  Play(28, TurnCode::CompTurn);
  EXPECT_TRUE(rink.TimerPukZoom2.enabled());
  EXPECT_EQ(rink.TimerPukZoom2.interval(), 700);
  // Its blink: the picture in colour on odd frames, in black and white on even ones, the shot heard at each
  // frame; the eleventh frame hands the turn back.
  state.CompDeciding = true;
  calls.clear();
  const auto heard = h.sounds().size();
  for (int frame = 1; frame <= 10; ++frame) {
    h.advance(700);
    EXPECT_EQ(state.ZoomFrame, frame);
    EXPECT_EQ(rink.ImgHiYlw.picture(), frame % 2 ? library::Pose(31) : library::PoseBW(31)) << frame;
  }
  EXPECT_TRUE(calls.empty());
  h.advance(700);
  EXPECT_EQ(rink.ImgHiYlw.picture(), library::Pose(31));
  // Ten frames plus the eleventh, all taken after the play's own sound.
  EXPECT_EQ(h.sounds().size(), heard + 11);
  EXPECT_EQ(h.sounds().back(), "PokPSTxxx");
  EXPECT_EQ(state.ZoomFrame, 30);
  EXPECT_FALSE(state.CompDeciding);
  EXPECT_EQ(state.CompState, CompStateWord::waiting);
  EXPECT_EQ(calls, (Calls{"DispatchTurn"}));
  EXPECT_FALSE(rink.TimerPukZoom2.enabled());

  // The wrap-around: a timer only against the computer.
  session().CombatMode = true;
  Script({1, 2, 3, 4, 5, 6, 7, 8});
  Play(42, TurnCode::CompTurn);
  EXPECT_EQ(h.sounds().back(), "PokWA");
  EXPECT_FALSE(rink.TimerPukZoom1.enabled());
  session().CombatMode = false;
  Script({1, 2, 3, 4, 5, 6, 7, 8});
  Play(42, TurnCode::PlyrTurn);
  EXPECT_FALSE(rink.TimerPukZoom1.enabled());
  Script({1, 2, 3, 4, 5, 6, 7, 8});
  Play(42, TurnCode::CompTurn);
  EXPECT_TRUE(rink.TimerPukZoom1.enabled());
  EXPECT_EQ(rink.TimerPukZoom1.interval(), 4000);
  // Two PokPSTxxx from the plays, eleven from the frames and three PokWA: 16.
  EXPECT_EQ(h.sounds().size(), 16u);
  ExpectNoDrawMismatch();
}

}  // namespace
