#pragma once
// The light show's two marquees over the spot-lit rink. Before the first deal the teams skate in: play
// pictures slide across the rink one pass after another, each named under the rink, while the advice text
// offers a line-up to shuffle for and the shuffle and deal buttons are offered. After a goal the scorer's
// stick pictures slide across for nine passes while the scorer's name and score blink; then the rink and
// its skaters come back and the sequencer hands the turn back through the line-up.
// A pass draws a start slot, a height and a spot pattern, then steps its picture rightwards on TimerBoardz2
// while the spots play the pattern's frames; 3361 twips on, the next pass begins.
#include <array>
#include <string>
#include <string_view>

#include "board/match_part.h"

namespace game {

namespace marquee {

// The left of the picture at the start of a pass, by slot 1..13.
inline constexpr std::array<int, 13> SlotLefts{2640, 2940, 3240, 3540, 3840, 4140, 4440,
                                               4740, 5040, 2340, 2040, 5340, 5640};
inline constexpr int PassLength = 3361;

// The pass's height, drawn 1..11: the picture's top, and whether the skate-in shows its advice meanwhile.
struct Height {
  int top;
  bool advice;
};
inline constexpr std::array<Height, 11> Heights{{{2040, true},
                                                 {2240, true},
                                                 {2440, false},
                                                 {2640, true},
                                                 {2840, false},
                                                 {3040, true},
                                                 {3240, true},
                                                 {3440, false},
                                                 {3640, true},
                                                 {3840, false},
                                                 {4000, true}}};

// The spot patterns 66..77: the frame a pass starts on, then the frames it cycles through.
struct SpotCycle {
  int first;
  int length;
  std::array<int, 4> cycle;
};
inline constexpr int FirstPattern = 66, LastPattern = 77;
inline constexpr std::array<SpotCycle, 12> SpotPatterns{{{5, 4, {6, 7, 8, 9}},
                                                         {10, 4, {9, 8, 7, 6}},
                                                         {2, 2, {3, 2}},
                                                         {10, 2, {11, 12}},
                                                         {16, 2, {17, 18}},
                                                         {12, 4, {13, 14, 15, 16}},
                                                         {17, 4, {16, 15, 14, 13}},
                                                         {3, 2, {4, 10}},
                                                         {11, 2, {12, 18}},
                                                         {9, 2, {10, 18}},
                                                         {4, 2, {5, 11}},
                                                         {0, 2, {1, 4}}}};
const SpotCycle& PatternOf(int pattern);
// One frame step: the next entry of the pattern's cycle, or its first entry from a frame outside it.
int NextSpotFrame(int pattern, int frame);

// The play pictures the skate-in leaves out, each replaced by the next it shows; tested one after the
// other, so that a replacement may itself be replaced further on.
struct Skip {
  int from, to;
};
inline constexpr std::array<Skip, 15> SkippedPictures{{{1, 2},
                                                       {3, 4},
                                                       {5, 8},
                                                       {10, 11},
                                                       {12, 14},
                                                       {16, 17},
                                                       {18, 19},
                                                       {21, 22},
                                                       {25, 27},
                                                       {28, 29},
                                                       {30, 32},
                                                       {33, 35},
                                                       {37, 61},
                                                       {62, 42},
                                                       {43, 46}}};
int SkipUnshown(int picture);
inline constexpr int PicturesDone = 47;  // the count once the last picture has had its pass

// The advice under the rink once the shuffle button was used: advice 5..9 offers a line-up to shuffle for.
struct StarAdvice {
  StarLineWord star;
  std::string_view caption;
};
inline constexpr std::array<StarAdvice, 5> StarAdvices{{{StarLineWord::starDEF, "Brasser pour une bonne DÉFENSIVE"},
                                                        {StarLineWord::starOFF, "Brasser pour une bonne OFFENSIVE"},
                                                        {StarLineWord::starRough, "  Brasser pour du bon jeu RUDE"},
                                                        {StarLineWord::starWing, "Brasser pour de bons AILIERS"},
                                                        {StarLineWord::starCenter, "Brasser pour des joueurs de CENTRE"}}};
inline constexpr std::string_view DealAdvice = "Distribuer les cartes plus haut";
inline constexpr std::string_view OpponentAdvice = "Brasser les Joueurs de l'équipe adverse";
inline constexpr std::string_view FirstAdvice = "BRASSER les cartes et débutez la période";

// The scorer's name and score blink between these on the celebration's passes.
inline constexpr forms::Color ScorerBlue = 16503420;
inline constexpr int CelebrationPasses = 9;

}  // namespace marquee

class Marquee : public MatchPart {
 public:
  using MatchPart::MatchPart;

  void NextShowRound();
  void PickSpotPattern();
  void TimerBoardz2_Timer();

 private:
  void SlideSkateMarquee();
  void ShowPlayName(const std::string& caption);
  void SlideGoalMarquee();
  void OfferShuffle(bool scored);
  int DrawAdvice();
  void ShowAdvice(int advice);
  void CountRepeats(int advice);
  void ShowSpots();
  void EndCelebration();
  bool Celebrating() const { return state.ShowState == ShowStateWord::LanceCompte; }
  bool SkatingIn() const { return state.ShowState == ShowStateWord::Patinez; }
  int SlotLeft() const { return marquee::SlotLefts[static_cast<std::size_t>(state.MarqueeSlot - 1)]; }
};

}  // namespace game
