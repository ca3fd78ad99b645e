// What the rink shows under the pointer, decided without a form: the glow of each plain button, the tips of
// the hand cards, the discard pile and the penalty cards, the pulse's colour word and the preview holder.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "presentation/hover_choices.h"

namespace {

using namespace game;
using T = TurnCode;

// Turns an optional into quoted text, or into "unchanged" when it is empty. An empty optional
// (ButtonGlow or HandCardTip leaving that part alone) and an empty string "" therefore compare as
// different, and a failure prints readable values.
std::string Shown(const std::optional<std::string>& s) { return s ? "\"" + *s + "\"" : "unchanged"; }

// Each row gives the control, its current scheme, the turn and the table card, then the expected
// target, style and interval. The rows show the fallbacks. LblDiscardNo keeps a Brwn or Silver
// scheme as its style and falls back to BrwnG on any other, such as "NA", "BluFA" or "DÉFENSE
// B+". LblDiscardYs falls back to SilverA instead, "" included. Only the period controls carry an
// interval: 80 for the end frame and label, 70 for the two card labels.
TEST(ButtonGlow, EachPlainControlPointsTheGlowAsItsRowSays) {
  struct Row {
    const char* control;
    const char* scheme;
    T turn;
    CardCode table;
    std::optional<std::string> target, style;
    int interval;
  };
  // An empty optional here means ButtonGlow leaves that target or style as it was.
  const std::optional<std::string> same;
  const Row rows[] = {
      {"LblOverCardz", "BrwnG", T::PlyrTurn, 17, "NA", same, 0},
      {"LblDiscard", "BrwnG", T::PlyrTurn, 17, "NA", "NA", 0},
      {"FrameDiscard", "BrwnG", T::PlyrTurn, 17, "NA", "NA", 0},
      {"LblDiscardNo", "NA", T::PlyrTurn, 17, "NoDiscard", "BrwnG", 0},
      {"LblDiscardNo", "BrwnG", T::PlyrTurn, 17, "NoDiscard", "BrwnG", 0},
      {"LblDiscardNo", "BrwnUpG", T::PlyrTurn, 17, "NoDiscard", "BrwnUpG", 0},
      {"LblDiscardNo", "BrwnDwnUpG", T::PlyrTurn, 17, "NoDiscard", "BrwnDwnUpG", 0},
      {"LblDiscardNo", "SilverA", T::PlyrTurn, 17, "NoDiscard", "SilverA", 0},
      {"LblDiscardNo", "SilverUpA", T::PlyrTurn, 17, "NoDiscard", "SilverUpA", 0},
      {"LblDiscardNo", "SilverDwnUpA", T::PlyrTurn, 17, "NoDiscard", "SilverDwnUpA", 0},
      {"LblDiscardNo", "BluFA", T::PlyrTurn, 17, "NoDiscard", "BrwnG", 0},
      {"LblDiscardNo", "DÉFENSE  B+", T::PlyrTurn, 17, "NoDiscard", "BrwnG", 0},
      {"LblDiscardYs", "NA", T::PlyrTurn, 17, "YesDiscard", "SilverA", 0},
      {"LblDiscardYs", "BrwnG", T::PlyrTurn, 17, "YesDiscard", "BrwnG", 0},
      {"LblDiscardYs", "BrwnUpG", T::PlyrTurn, 17, "YesDiscard", "BrwnUpG", 0},
      {"LblDiscardYs", "BrwnDwnUpG", T::PlyrTurn, 17, "YesDiscard", "BrwnDwnUpG", 0},
      {"LblDiscardYs", "SilverA", T::PlyrTurn, 17, "YesDiscard", "SilverA", 0},
      {"LblDiscardYs", "SilverUpA", T::PlyrTurn, 17, "YesDiscard", "SilverUpA", 0},
      {"LblDiscardYs", "SilverDwnUpA", T::PlyrTurn, 17, "YesDiscard", "SilverDwnUpA", 0},
      {"LblDiscardYs", "", T::PlyrTurn, 17, "YesDiscard", "SilverA", 0},
      {"FramePeriodend", "BrwnG", T::PlyrTurn, 17, "NA", "NA", 80},
      {"LblPeriodnow", "BrwnG", T::PlyrTurn, 17, "NA", "NA", 80},
      {"LblPeriodCardNo", "BrwnG", T::PlyrTurn, 17, "NoPeriod", "SUNfrm", 70},
      {"LblPeriodCardYs", "BrwnG", T::PlyrTurn, 17, "YesPeriod", "SUNfrm", 70},
      {"LblShuffle", "BrwnG", T::PlyrTurn, 17, "Shuffle", same, 0},
      {"ImgHiYlw", "BrwnG", T::PlyrTurn, 17, "NA", same, 0},
      {"ImgHiYlw", "BrwnG", T::CompTurn, 29, "NA", same, 0},
      {"ImgHiYlw", "BrwnG", T::PlyrTurn, 28, same, same, 0},
      {"LblEndTurn", "BrwnG", T::PlyrTurn, 17, "EndTurn?", "BluFA", 0},
      {"LblEndTurn", "BrwnG", T::CompTurn, 17, "EndP2Turn", "YlwUpFA", 0},
      {"LblEndTurn", "BrwnG", T::na, 17, same, same, 0},
      {"LblPrdOT", "BrwnG", T::PlyrTurn, 17, same, same, 0},
      {"ImgDscrd", "BrwnG", T::PlyrTurn, 17, same, same, 0},
  };
  for (const Row& r : rows) {
    const GlowChoice got = ButtonGlow(r.control, r.scheme, r.turn, r.table);
    // Names the row in every failure message, because the same control appears in many rows.
    const std::string at = std::string(r.control) + " with " + r.scheme + ", " + std::string(word(r.turn)) + ", " +
                           std::to_string(r.table);
    EXPECT_EQ(Shown(got.target), Shown(r.target)) << at;
    EXPECT_EQ(Shown(got.style), Shown(r.style)) << at;
    EXPECT_EQ(got.intervalMs, r.interval) << at;
  }
}

// The count sits between single blanks on both sides, zero included.
TEST(DiscardPileTip, CountsTheCardsBetweenBlanks) {
  EXPECT_EQ(DiscardPileTip(0), " Pile à Débarras 0 ");
  EXPECT_EQ(DiscardPileTip(7), " Pile à Débarras 7 ");
  EXPECT_EQ(DiscardPileTip(23), " Pile à Débarras 23 ");
}

// When both marks are set, the tip depends only on whether the card is among the options, and the
// tips setting is ignored. When neither is set, the card's name shows unless tips are off, which
// gives "". When exactly one is set, tips on leave the tip unchanged and tips off blank it.
TEST(HandCardTip, OpeningHintsThenNamesByTheTwoMarksAndTheTipsSetting) {
  struct Row {
    bool noPlay, noBurn, tipsOff, among;
    std::optional<std::string> tip;
  };
  const std::optional<std::string> same;
  const Row rows[] = {
      {true, true, false, true, "Double-clique pour utiliser"},
      {true, true, false, false, "Clique-droit débarras sinon Équipiers"},
      {true, true, true, true, "Double-clique pour utiliser"},
      {true, true, true, false, "Clique-droit débarras sinon Équipiers"},
      {false, false, false, true, "Passe"},
      {false, false, false, false, "Passe"},
      {false, false, true, true, ""},
      {false, false, true, false, ""},
      {true, false, false, true, same},
      {false, true, false, false, same},
      {true, false, true, false, ""},
      {false, true, true, true, ""},
  };
  for (const Row& r : rows) {
    // The fifth field, "Passe", is the card name; the rows expecting "Passe" check that it is
    // passed through as the tip.
    const auto got = HandCardTip({r.noPlay, r.noBurn, r.tipsOff, r.among, "Passe"});
    EXPECT_EQ(Shown(got), Shown(r.tip)) << "no play " << r.noPlay << ", no burn " << r.noBurn << ", tips off "
                                        << r.tipsOff << ", among the options " << r.among;
  }
}

// A tip appears only on side 2's turn. Tables 13 and 37 name the second team given, 23 and 24 the
// first. Table 12 names the first team only for the three breakaway penalties. Tables 11, 17, 27,
// 28, 29, 38 and 43 give none, and so do keys that are not penalties on any table.
TEST(PenaltyTip, NamesThePenalisedTeamAfterSide2sCard) {
  const std::string six[] = {"PTYCC", "PTYELB", "PTYHK", "PTYINT", "PTYRGH", "PTYTRP"};
  struct Row {
    CardCode table;
    const char* key;
    T by;
    std::optional<std::string> tip;
  };
  const std::optional<std::string> none;
  // The rows hold key.c_str() pointers into `six`, which lives for the whole test, so the pointers
  // stay valid while the rows are checked.
  std::vector<Row> rows;
  for (const std::string& key : six) {
    // Only these three penalties name a team over table 12.
    const bool breakaway = key == "PTYHK" || key == "PTYINT" || key == "PTYTRP";
    for (CardCode table : {13, 37}) {
      rows.push_back({table, key.c_str(), T::CompTurn, "Pénalité à Vorqs Jouteurs"});
      rows.push_back({table, key.c_str(), T::PlyrTurn, none});
    }
    for (CardCode table : {23, 24}) {
      rows.push_back({table, key.c_str(), T::CompTurn, "Pénalité à Les Pingouins"});
      rows.push_back({table, key.c_str(), T::PlyrTurn, none});
    }
    const std::optional<std::string> onBreakaway =
        breakaway ? std::optional<std::string>("Pénalité à Les Pingouins") : none;
    rows.push_back({12, key.c_str(), T::CompTurn, onBreakaway});
    rows.push_back({12, key.c_str(), T::PlyrTurn, none});
    for (CardCode table : {11, 17, 27, 28, 29, 38, 43}) rows.push_back({table, key.c_str(), T::CompTurn, none});
  }
  // Keys that are not penalties get no tip, even over the tables that name a team for a penalty.
  for (const char* other : {"CHK", "RCVR", "PST", "PRD", "NZ"})
    for (CardCode table : {12, 13, 23, 24, 37}) rows.push_back({table, other, T::CompTurn, none});
  for (const Row& r : rows)
    EXPECT_EQ(Shown(PenaltyTip(r.key, r.table, r.by, "Les Pingouins", "Vorqs Jouteurs")), Shown(r.tip))
        << r.key << " over " << r.table << " by " << word(r.by);
}

// Only the exact colours match: rgb(0, 0, 254), one step off blue, already gives none, as do
// green, white and an arbitrary packed value.
TEST(PulseWordOf, TheBannersThreeInksAndNoOther) {
  EXPECT_EQ(PulseWordOf(forms::rgb(0, 0, 255)), PulseBaseWord::BLUE);
  EXPECT_EQ(PulseWordOf(forms::rgb(0, 0, 0)), PulseBaseWord::BLACK);
  EXPECT_EQ(PulseWordOf(forms::rgb(255, 0, 0)), PulseBaseWord::RED);
  for (forms::Color other :
       {forms::rgb(0, 255, 0), forms::rgb(255, 255, 255), forms::rgb(0, 0, 254), forms::Color{5584164}})
    EXPECT_EQ(PulseWordOf(other), PulseBaseWord::none) << other;
}

// The bound is inclusive: 500 still gives holder 1, and 501 already gives 8.
TEST(PreviewHolder, SideOnesHandFrameOnTheLeftUpTo500) {
  struct Row {
    double left;
    int holder;
  };
  for (const Row r : {Row{0, 1}, Row{499, 1}, Row{500, 1}, Row{501, 8}, Row{8000, 8}})
    EXPECT_EQ(PreviewHolder(r.left), r.holder) << r.left;
}

}  // namespace
