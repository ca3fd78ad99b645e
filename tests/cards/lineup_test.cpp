/*
 * Checks how an eight-card hand is rated for the line-up display and how that rating reaches the
 * rink form. The first test calls RateHand directly on scripted decks, with no form loaded. The
 * fixture tests write hands into DeckCards, set StarLine, script the random draws and call
 * Player1Deck, then read the labels' captions, colours, positions and plates. On the two-human
 * board, side 2's rating is also kept in LineupStore, and a click on the sixth line swaps which
 * side's rating is shown; against the computer that click changes nothing.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "cards/lineup.h"
#include "rink/exercise_watch.h"
#include "rink/rink_fixture.h"
#include "support/captions.h"
#include "support/contrast.h"
#include "support/presses.h"
#include "support/render.h"

namespace {

using namespace game;
using namespace rinktest;

// Fixture that loads the rink form for each test and names both teams, so every rated line ends in
// " dans Les Pingouins" unless a test renames a team.
struct Lineup : RinkFixture {
  // Bound as a member initialiser, so the form is loaded before the constructor body sets the team
  // names.
  HockeyRXForm& rink = LoadRink();
  Lineup() {
    session().PlayerTeamName = "Les Pingouins";
    session().ComputerTeamName = "Essoreurs";
  }
  // Writes eight card kinds into DeckCards from firstPosition on: Hand(1, ...) fills positions
  // 1..8 and Hand(9, ...) fills 9..16, which the two-sided tests rate as side 2's hand. Nothing
  // checks that firstPosition + 7 stays inside the deck.
  void Hand(int firstPosition, const std::array<CardIndex, 8>& kinds) {
    for (int k = 0; k < 8; ++k) rink.state.DeckCards[static_cast<size_t>(firstPosition + k)] = kinds[static_cast<size_t>(k)];
  }
  // Same category order as Case::counts (DÉFENSE, OFFENSIVE, ROBUSTE, AILIERS, CENTRES), so the
  // two arrays compare directly.
  std::array<int, 5> Counts() const {
    return {rink.state.LineupDefenceCount, rink.state.LineupOffenceCount, rink.state.LineupRoughCount, rink.state.LineupWingCount,
            rink.state.LineupCenterCount};
  }
};

// The rating is a function of the deck alone: no form is loaded.
TEST(LineupRating, ScriptedHandsAreRatedAndCommented) {
  // One scripted hand: the star line that picks which category is listed first, the expected
  // counts, the six expected lines and the coach's comment.
  struct Case {
    const char* what;
    std::array<CardIndex, 8> hand;
    const char* starLine;
    std::array<int, 5> counts;  // DÉFENSE, OFFENSIVE, ROBUSTE, AILIERS, CENTRES
    std::array<const char*, 6> lines;
    const char* comment;
  };
  const std::string team = " dans Les Pingouins";
  // The five lines are a rotation of DÉFENSE, OFFENSIVE, ROBUSTE, AILIERS, CENTRES that starts at
  // the star line's category; starRough, for example, gives ROBUSTE, AILIERS, CENTRES, DÉFENSE,
  // OFFENSIVE. The expected counts grow with distinct kinds, not repeats: in {5, 6, 8, 9, 5, 5, 5,
  // 5} the extra 5s add nothing, giving DÉFENSE 4. Adding kind 11 makes the count 5, yet the grade
  // stays at 4 stars.
  const Case cases[] = {
      {"eight face-offs", {7, 7, 7, 7, 7, 7, 7, 7}, "starDEF", {0, 0, 0, 0, 1},
       {"DÉFENSE Faible", "OFFENSIVE Faible", "ROBUSTE Faible", "AILIERS Faible", "CENTRES Faible",
        "Environ 40% du paquet examiné "},
       "Assistant Entraîneur, Souhaitez entraîner l'équipe la plus basse de la ligue ? ? ? ?"},
      {"the Period card counts nowhere", {25, 25, 25, 25, 25, 25, 25, 25}, "starOFF", {0, 0, 0, 0, 0},
       {"OFFENSIVE Faible", "ROBUSTE Faible", "AILIERS Faible", "CENTRES Faible", "DÉFENSE Faible",
        "Environ 50% du paquet examiné "},
       "Assistant Entraîneur, Souhaitez entraîner l'équipe la plus basse de la ligue ? ? ? ?"},
      {"a later phrase joins an earlier one", {4, 27, 29, 3, 19, 2, 3, 19}, "starRough", {1, 4, 5, 3, 4},
       {"ROBUSTE 4 Étoiles", "AILIERS Médiocre", "CENTRES 3 Étoiles", "DÉFENSE Faible", "OFFENSIVE 3 Étoiles",
        "Environ 45% du paquet examiné "},
       "Assistant Entraîneur, les muscles peuvent suffire, le talent est dans notre attaque "},
      {"four defensive kinds", {5, 6, 8, 9, 5, 5, 5, 5}, "starWing", {4, 0, 1, 0, 0},
       {"AILIERS Faible", "CENTRES Faible", "DÉFENSE 4 Étoiles", "OFFENSIVE Faible", "ROBUSTE Faible",
        "Examiné 55% du paquet "},
       "Assistant Entraîneur, si personne contrôle la rondelle ça peut aider "},
      {"five defensive kinds still read four stars", {5, 6, 8, 9, 11, 5, 5, 5}, "starCenter", {5, 0, 1, 0, 0},
       {"CENTRES Faible", "DÉFENSE 4 Étoiles", "OFFENSIVE Faible", "ROBUSTE Faible", "AILIERS Faible",
        "Environ 70% du paquet examiné"},
       "Assistant Entraîneur, de bons Gardiens Défense solide "},
      {"strong scorers", {1, 2, 4, 13, 14, 17, 30, 33}, "starOFF", {0, 8, 1, 7, 8},
       {"OFFENSIVE 5 Étoiles", "ROBUSTE Faible", "AILIERS 5 Étoiles", "CENTRES  5 Étoiles", "DÉFENSE Faible",
        "Environ 50% du paquet examiné "},
       "Assistant Entraîneur, de très bon Compteurs"},
  };
  for (const Case& c : cases) {
    // A fresh one-based deck for each case, so no hand leaks into the next one.
    OneBased<CardIndex, DeckSize> deck;
    // The hand sits at positions 9..16, and RateHand is given 9 as its start, so the rating reads
    // only from the position it is told.
    for (int k = 0; k < 8; ++k) deck[9 + k] = c.hand[static_cast<size_t>(k)];
    // Dereferencing fromWord assumes every starLine word in the table names a StarLineWord; of the
    // two team names, only the first appears in the expected lines.
    const LineupRating rating = RateHand(deck, 9, *fromWord<StarLineWord>(c.starLine), "Les Pingouins", "Essoreurs", false);
    EXPECT_EQ(rating.counts, c.counts) << c.what;
    for (int line = 1; line <= 5; ++line)
      EXPECT_EQ(rating.lines[static_cast<size_t>(line - 1)], c.lines[static_cast<size_t>(line - 1)] + team) << c.what;
    // The sixth line carries no team name.
    EXPECT_EQ(rating.lines[5], c.lines[5]) << c.what;
    EXPECT_EQ(rating.comment, c.comment) << c.what;
  }
}

// Same hand as the table's "strong scorers" case, now carried by Player1Deck onto the form's
// labels and the assistant coach.
TEST_F(Lineup, TheRatedHandIsShownOnTheSixLines) {
  Hand(1, {1, 2, 4, 13, 14, 17, 30, 33});
  rink.state.StarLine = StarLineWord::starOFF;
  // Fixes the next draw over six values to 2; ExpectNoDrawMismatch at the end fails if the code
  // drew with another range or did not use the script.
  h.scriptDraw(2, 6);
  rink.cards.Player1Deck();
  EXPECT_EQ(Counts(), (std::array<int, 5>{0, 8, 1, 7, 8}));
  EXPECT_EQ(rink.Lbl5ChoixLineup(1).caption(), "OFFENSIVE 5 Étoiles dans Les Pingouins");
  EXPECT_EQ(rink.Lbl5ChoixLineup(6).caption(), "Environ 50% du paquet examiné ");
  EXPECT_EQ(rink.LblAsstCoach.caption(), "Assistant Entraîneur, de très bon Compteurs");
  // Every one of the six lines is made visible, the sixth included.
  for (int line = 1; line <= 6; ++line) EXPECT_TRUE(rink.Lbl5ChoixLineup(line).visible());
  ExpectNoDrawMismatch();
}

TEST_F(Lineup, LinesTakeTheirGradeColourAndTheCoachItsDrawnPlace) {
  // Expected lines here: ROBUSTE 4 stars, AILIERS "Médiocre", CENTRES 3 stars, DÉFENSE "Faible",
  // OFFENSIVE 3 stars.
  Hand(1, {4, 27, 29, 3, 19, 2, 3, 19});  // ROBUSTE 4 stars first, then AILIERS 2 ... DÉFENSE 1
  rink.state.StarLine = StarLineWord::starRough;
  h.scriptDraw(5, 6);
  rink.cards.Player1Deck();
  EXPECT_EQ(rink.Lbl5ChoixLineup(1).foreColor(), 16776960u);
  EXPECT_EQ(rink.Lbl5ChoixLineup(2).foreColor(), 11298489u);
  EXPECT_EQ(rink.Lbl5ChoixLineup(4).foreColor(), 255u);
  EXPECT_EQ(rink.Lbl5ChoixLineup(6).foreColor(), forms::colors::White);
  // With the draw at 5, the coach stands at left 400 and the sixth line at top 7000.
  EXPECT_EQ(rink.LblAsstCoach.left(), 400);
  EXPECT_EQ(rink.Lbl5ChoixLineup(6).top(), 7000);
  // Rating again with a draw of 3 moves the coach to (10300, 6600): the same hand, so the coach's
  // place follows only the draw.
  h.scriptDraw(3, 6);
  rink.cards.Player1Deck();
  EXPECT_EQ(rink.LblAsstCoach.left(), 10300);
  EXPECT_EQ(rink.LblAsstCoach.top(), 6600);
}

// The lines are written on the black board in their grades' colours: each stands on a plate that takes in
// its words, in the shade its colour reads on (the blue of three stars among them), for either team's
// rating on the two-sided board.
TEST_F(Lineup, EachLineStandsOnAPlateItReadsOn) {
  // Real text is switched on so the layout checks below measure the captions as written.
  review::useRealText();
  session().CombatMode = true;
  session().MatchMode = MatchModeWord::HUMvsHUM;
  // A long computer team name made of wide letters makes side 2's captions the widest, so the
  // plates must grow to take them in.
  session().ComputerTeamName = "WWWWWWWWWWW";
  Hand(1, {4, 27, 29, 3, 19, 2, 3, 19});  // grades 4, 2, 3, 2 and 1: cyan, purple, blue, purple, red
  Hand(9, {1, 2, 4, 13, 14, 17, 30, 33});
  rink.state.StarLine = StarLineWord::starRough;
  rink.cards.Player1Deck();
  // For each of the six lines: the plate must be shown, opaque, in enough contrast with the line's
  // colour to pass contrast::BodyText, and large enough to enclose the laid-out text.
  const auto expectPlated = [this](const char* rating) {
    for (int i = 1; i <= 6; ++i) {
      const forms::Label& line = rink.Lbl5ChoixLineup(i);
      const forms::Label& plate = rink.LblLineupPlate(i);
      const std::string what = std::string(rating) + ", line " + std::to_string(i) + " \"" + line.caption() + "\"";
      ASSERT_TRUE(plate.visible()) << what;
      EXPECT_FALSE(plate.transparent()) << what;
      EXPECT_GE(contrast::ratio(contrast::luminanceOf(line.foreColor()), contrast::luminanceOf(plate.backColor())),
                contrast::BodyText)
          << what;
      // The text's box starts at text.room and takes text.text's size; the plate's rectangle in
      // the form must cover it on all four sides.
      const captions::CaptionLayout text = captions::layoutOf(line);
      const forms::RectF under = plate.rectInForm();
      EXPECT_LE(under.x, text.room.x) << what;
      EXPECT_LE(under.y, text.room.y) << what;
      EXPECT_GE(under.x + under.width, text.room.x + text.text.width) << what;
      EXPECT_GE(under.y + under.height, text.room.y + text.text.height) << what;
    }
  };
  EXPECT_EQ(rink.Lbl5ChoixLineup(3).foreColor(), 16711680u) << "the blue of three stars";
  expectPlated("side 1's rating");
  // Shows the form and writes a PNG for inspection; the picture itself is not asserted.
  rink.show();
  h.renderPng(rink, "rink_lineup_ratings");
  rink.cards.Lbl5ChoixLineup_Click(6);
  expectPlated("side 2's rating");
}

// The plates go with their lines: after a rated deck, the player shuffles again while the show offers no
// star line-up, and neither a line nor a plate stays standing on the board.
TEST_F(Lineup, AShuffleWithNoRatingLeavesNoPlate) {
  rink.match.IceAdvantage();
  // Waits up to 60000 for the shuffle label to be usable and reachable at a point on top, sets the
  // star line, scripts the deck, then clicks that point as a user would.
  const auto shuffle = [this](StarLineWord star) {
    ASSERT_TRUE(h.runUntil([this] { return Usable(rink.LblShuffle) && harness::PointOnTop(h.rt(), rink.LblShuffle); },
                           60000));
    rink.state.StarLine = star;
    ScriptDeck(IdentityDeck(), 14);
    harness::Perform(h.rt(), harness::Gesture::Click, *harness::PointOnTop(h.rt(), rink.LblShuffle));
  };
  // A rated shuffle first, so the second shuffle starts with all six plates standing.
  ASSERT_NO_FATAL_FAILURE(shuffle(StarLineWord::starDEF));
  for (int i = 1; i <= 6; ++i) ASSERT_TRUE(rink.LblLineupPlate(i).visible()) << "the rated deck's plate " << i;
  // StarLineWord::none offers no line-up: the shuffle must hide the lines and also their plates.
  ASSERT_NO_FATAL_FAILURE(shuffle(StarLineWord::none));
  for (int i = 1; i <= 6; ++i) {
    EXPECT_FALSE(rink.Lbl5ChoixLineup(i).visible()) << "line " << i;
    EXPECT_FALSE(rink.LblLineupPlate(i).visible()) << "plate " << i;
  }
}

// Both teams share one name, so the captions cannot tell the sides apart; LineupStore and
// LineupShownNext show which side is which.
TEST_F(Lineup, TwoHumansToggleBetweenTheTeamsRatings) {
  session().CombatMode = true;
  session().MatchMode = MatchModeWord::HUMvsHUM;
  session().ComputerTeamName = "Les Pingouins";  // both teams carry the same name
  // Side 1 gets a weak hand and side 2 a strong one, so their first lines differ.
  Hand(1, {7, 7, 7, 7, 7, 7, 7, 7});
  Hand(9, {1, 2, 4, 13, 14, 17, 30, 33});
  rink.state.StarLine = StarLineWord::starOFF;
  rink.cards.Player1Deck();
  const std::string side1Line = rink.Lbl5ChoixLineup(1).caption();
  EXPECT_EQ(side1Line, "OFFENSIVE Faible dans Les Pingouins");
  // On the two-sided board the sixth line becomes a prompt naming the team, not the share of the
  // deck examined.
  EXPECT_EQ(rink.Lbl5ChoixLineup(6).caption(), "Les Pingouins appuyer ici pour connaître vos joueurs");
  // Side 2's rating is kept at LineupStore[2], and LineupShownNext 2 means the next toggle shows
  // it.
  EXPECT_EQ(rink.state.LineupStore[2].lines[0], "OFFENSIVE 5 Étoiles dans Les Pingouins");
  EXPECT_EQ(rink.state.LineupShownNext, 2);

  rink.cards.Lbl5ChoixLineup_Click(6);
  EXPECT_EQ(rink.Lbl5ChoixLineup(1).caption(), "OFFENSIVE 5 Étoiles dans Les Pingouins");
  EXPECT_EQ(rink.LblAsstCoach.caption(), "Assistant Entraîneur, de très bon Compteurs");
  rink.cards.Lbl5ChoixLineup_Click(6);
  EXPECT_EQ(rink.Lbl5ChoixLineup(1).caption(), side1Line);
  // A click on any other line does not toggle.
  rink.cards.Lbl5ChoixLineup_Click(3);
  EXPECT_EQ(rink.Lbl5ChoixLineup(1).caption(), side1Line);
}

// With the default match mode the sixth line shows the share of the deck examined, and clicking it
// leaves the lines as they were.
TEST_F(Lineup, AgainstTheComputerTheSixthLineIsNoToggle) {
  Hand(1, {7, 7, 7, 7, 7, 7, 7, 7});
  rink.state.StarLine = StarLineWord::starDEF;
  rink.cards.Player1Deck();
  const std::string before = rink.Lbl5ChoixLineup(1).caption();
  rink.cards.Lbl5ChoixLineup_Click(6);
  EXPECT_EQ(rink.Lbl5ChoixLineup(1).caption(), before);
  EXPECT_EQ(rink.state.LineupStore[1], StoredRating{});  // the store is kept only on the two-sided board
}

}  // namespace
