/*
 * Turns an exercise's numbers into the texts and draws of its end. PeriodCommentary sorts shots
 * and penalties into bands, then walks three constant tables in turn: tied, then goals, then rout.
 * A later match overwrites an earlier caption, and a caption still at "missed" gets the closing
 * fallback. The other three functions map a draw of 1..12 to an invitation, a tune or a trophy.
 */
#include "match/end_commentary.h"

#include <array>

#include "shared/draws.h"

namespace game {

namespace {

// Any appears only in table rows, where it stands for either shots band.
enum class Shots { SixOrMore, FiveOrFewer, Any };
enum class Penalties { ZeroOrOne, TwoOrThree, FourOrMore };
enum class GoalsGroup { Quiet, ThreeToFive, SixOrMore };

// Six shots give SixOrMore and five give FiveOrFewer.
Shots ShotsOf(int shots) { return shots >= 6 ? Shots::SixOrMore : Shots::FiveOrFewer; }
// Counts 0 and 1 give ZeroOrOne, 2 and 3 give TwoOrThree, and 4 or more give FourOrMore; a
// negative count falls in ZeroOrOne.
Penalties PenaltiesOf(int penalties) {
  if (penalties >= 4) return Penalties::FourOrMore;
  return penalties >= 2 ? Penalties::TwoOrThree : Penalties::ZeroOrOne;
}
bool Matches(Shots row, Shots shots) { return row == Shots::Any || row == shots; }

// The 1-1 phrases by PhraseSet (1-2, 3-4, 5-6, named by the first of each pair); past the first pair the
// computer team's name leads the phrase.
struct TiedRow {
  // Rows hold 1, 3 or 5, the value PeriodCommentary computes as pair.
  int phraseSet;
  Shots shots;
  Penalties penalties;
  const char* phrase;
};
// The phrases by the exercise's goals.
struct GoalsRow {
  GoalsGroup goals;
  Shots shots;
  Penalties penalties;
  const char* phrase;
};
// Side 1's rout, its team's name leading the phrase.
struct RoutRow {
  Penalties penalties;
  const char* phrase;
};

// Holds 3 pairs × 2 shots bands × 3 penalty bands, each combination once, so the loop matches at
// most one row.
constexpr TiedRow TableT[] = {
    {1, Shots::SixOrMore, Penalties::ZeroOrOne,
     "La ténacité de ces équipes était similaire. Les Gardiens n'ont pas chômers! L'arbitre n'a pas voulu sévir souvent !"},
    {1, Shots::SixOrMore, Penalties::TwoOrThree,
     "La ténacité de ces équipes était similaire. Les Gardiens n'ont pas chômers! L'arbitre est alerte, il a servi quelques Pénalités !"},
    {1, Shots::SixOrMore, Penalties::FourOrMore,
     "La ténacité de ces équipes était similaire. Les Gardiens n'ont pas chômers! L'arbitre a sévit plusieurs fois, c'était rude comme jeu"},
    {1, Shots::FiveOrFewer, Penalties::ZeroOrOne,
     "La ténacité de ces équipes était similaire. L'arbitre n'a pas voulu sévir très souvent ! Les Gardiens ont presque chômers !"},
    {1, Shots::FiveOrFewer, Penalties::TwoOrThree,
     "La ténacité de ces équipes était similaire. L'arbitre est alerte, il a servi des Pénalités. Les Gardiens ont presque chômers !"},
    {1, Shots::FiveOrFewer, Penalties::FourOrMore,
     "La ténacité de ces équipes était similaire. L'arbitre est alerte, il a servi plusieurs Pénalités! C'était rude comme jeu !"},
    {3, Shots::SixOrMore, Penalties::ZeroOrOne,
     " se sont bien défendus. Les Gardiens n'ont pas chômers! L'arbitre n'a pas voulu sévir souvent !"},
    {3, Shots::SixOrMore, Penalties::TwoOrThree,
     " se sont bien défendus. Les Gardiens n'ont pas chômers! L'arbitre est alerte, il a servi quelques Pénalités !"},
    {3, Shots::SixOrMore, Penalties::FourOrMore,
     " se sont bien défendus. Les Gardiens n'ont pas chômers! L'arbitre a sévit plusieurs fois, c'était rude comme jeu"},
    {3, Shots::FiveOrFewer, Penalties::ZeroOrOne,
     " se sont bien défendus. L'arbitre n'a pas voulu sévir très souvent ! Les Gardiens ont presque chômers !"},
    {3, Shots::FiveOrFewer, Penalties::TwoOrThree,
     " se sont bien défendus. L'arbitre est alerte, il a servi des Pénalités. Les Gardiens ont presque chômers !"},
    {3, Shots::FiveOrFewer, Penalties::FourOrMore,
     " se sont bien défendus. L'arbitre est alerte, il a servi plusieurs Pénalités! C'était rude comme jeu !"},
    {5, Shots::SixOrMore, Penalties::ZeroOrOne,
     " ont bien égalisé le pointage. Les Gardiens n'ont pas chômers! L'arbitre n'a pas voulu sévir souvent !"},
    {5, Shots::SixOrMore, Penalties::TwoOrThree,
     " ont bien égalisé le pointage. Les Gardiens n'ont pas chômers! L'arbitre est alerte, il a servi des Pénalités !"},
    {5, Shots::SixOrMore, Penalties::FourOrMore,
     " ont bien égalisé le pointage. Les Gardiens n'ont pas chômers! L'arbitre a servi plusieurs Pénalités !"},
    {5, Shots::FiveOrFewer, Penalties::ZeroOrOne,
     " ont bien égalisé le pointage. L'arbitre n'a pas voulu sévir très souvent! Les Gardiens ont chômers !"},
    {5, Shots::FiveOrFewer, Penalties::TwoOrThree,
     " ont bien égalisé le pointage. L'arbitre est alerte, il a servi des Pénalités! Les Gardiens ont chômers !"},
    {5, Shots::FiveOrFewer, Penalties::FourOrMore,
     " ont bien égalisé le pointage. L'arbitre est alerte, il a servi plusieurs Pénalités! Le jeu était rude !"},
};

// Quiet rows split by shots; the other groups use Any, so each group and band still matches at
// most one row.
constexpr GoalsRow TableG[] = {
    {GoalsGroup::Quiet, Shots::SixOrMore, Penalties::ZeroOrOne,
     "Les Gardiens n'ont pas chômers, les rondelles venaient de partout! L'arbitre n'a pas voulu sévir souvent!"},
    {GoalsGroup::Quiet, Shots::SixOrMore, Penalties::TwoOrThree,
     "Les Gardiens n'ont pas chômers, les rondelles venaient de partout! L'arbitre est alerte, il a servi quelques Pénalités!"},
    {GoalsGroup::Quiet, Shots::SixOrMore, Penalties::FourOrMore,
     "Les Gardiens n'ont pas chômers, les rondelles venaient de partout! L'arbitre a sévit plusieurs fois, c'était rude comme jeu!"},
    {GoalsGroup::Quiet, Shots::FiveOrFewer, Penalties::ZeroOrOne,
     "L'arbitre n'a pas voulu sévir très souvent! Par ailleurs, les Gardiens ont presque chômers dans cette Période!"},
    {GoalsGroup::Quiet, Shots::FiveOrFewer, Penalties::TwoOrThree,
     "L'arbitre est alerte, il a servi des Pénalités. Par contre, les Gardiens ont presque chômers dans cette Période!"},
    {GoalsGroup::Quiet, Shots::FiveOrFewer, Penalties::FourOrMore,
     "L'arbitre est alerte, il a servi plusieurs Pénalités! C'était rude comme jeu! Les Gardiens ont presque chômers!"},
    {GoalsGroup::ThreeToFive, Shots::Any, Penalties::TwoOrThree,
     "Beaucoup de buts ont été comptés dans cette action! L'arbitre est alerte, il a bien voulu accordé des Pénalités!"},
    {GoalsGroup::ThreeToFive, Shots::Any, Penalties::FourOrMore,
     "Beaucoup de buts ont été comptés dans cette action! L'arbitre a sévit plusieurs fois. C'était rude comme jeu!"},
    {GoalsGroup::ThreeToFive, Shots::Any, Penalties::ZeroOrOne,
     "Beaucoup de buts ont été comptés dans cette action! L'arbitre a permis aux joueurs de faire leur boulot!"},
    {GoalsGroup::SixOrMore, Shots::Any, Penalties::TwoOrThree,
     "Les compteurs étaient en pleine forme dans cette période! L'arbitre est alerte, il a bien voulu accordé des Pénalités!"},
    {GoalsGroup::SixOrMore, Shots::Any, Penalties::FourOrMore,
     "Les compteurs étaient en pleine forme dans cette période! L'arbitre a sévit plusieurs fois. C'était rude comme jeu!"},
    {GoalsGroup::SixOrMore, Shots::Any, Penalties::ZeroOrOne,
     "Les compteurs étaient en pleine forme dans cette période! L'arbitre a permis aux joueurs de faire leur boulot!"},
};

// One row for each penalty band.
constexpr RoutRow TableR[] = {
    {Penalties::TwoOrThree, " se sont moqués de leurs adversaires avec tant de buts! L'arbitre est alerte, avec les Pénalités!"},
    {Penalties::FourOrMore, " se sont moqués de leurs adversaires avec tant de buts! L'arbitre a sévit plusieurs fois. Du Jeu rude!"},
    {Penalties::ZeroOrOne, " se sont moqués de leurs adversaires avec tant de buts! L'arbitre laisse les joueurs faire leur boulot"},
};

// No goal, or only side 1's one or two goals.
bool QuietExercise(const CommentaryFacts& f) {
  // Two goals all by side 1 count as quiet, while two goals with PlyrScore 1 are neither quiet nor
  // ThreeToFive, so no goals row matches.
  return f.PeriodGoals == 0 || (f.PeriodGoals == 1 && f.PlyrScore == 1) || (f.PeriodGoals == 2 && f.PlyrScore == 2);
}

}  // namespace

std::string PeriodCommentary(const CommentaryFacts& f) {
  const Shots shots = ShotsOf(f.ShotsTaken);
  const Penalties penalties = PenaltiesOf(f.PenaltiesCalled);
  // A sentinel: only a caption still equal to it at the end gets the fallback.
  std::string caption = "missed";
  if (f.PlyrScore == 1 && f.CompScore == 1) {
    // PhraseSet 1–2 gives 1, 3–4 gives 3 and 5–6 gives 5; for example 4 gives 3, and anything
    // above 6 gives 5.
    const int pair = f.PhraseSet <= 2 ? 1 : (f.PhraseSet <= 4 ? 3 : 5);
    for (const TiedRow& row : TableT)
      if (row.phraseSet == pair && row.shots == shots && row.penalties == penalties)
        caption = pair == 1 ? std::string(row.phrase) : "Les " + f.ComputerTeamName + row.phrase;
  }
  // The goals rows can overwrite the tied phrase. A 1-1 exercise with PeriodGoals 2 matches no
  // goals group, though, and keeps its tied phrase.
  if (f.MatchStyle < 3) {
    const bool quiet = QuietExercise(f);
    const bool some = f.PeriodGoals >= 3 && f.PeriodGoals <= 5;
    const bool lots = f.PeriodGoals >= 6;
    for (const GoalsRow& row : TableG) {
      const bool group = (row.goals == GoalsGroup::Quiet && quiet) || (row.goals == GoalsGroup::ThreeToFive && some) ||
                         (row.goals == GoalsGroup::SixOrMore && lots);
      if (group && Matches(row.shots, shots) && row.penalties == penalties) caption = row.phrase;
    }
    // Needs MatchStyle 1, six or more goals and PlyrScore above 5; it overwrites the goals phrase.
    if (lots && f.MatchStyle == 1 && f.PlyrScore > 5)
      for (const RoutRow& row : TableR)
        if (row.penalties == penalties) caption = "Les " + f.PlayerTeamName + row.phrase;
  }
  if (caption == "missed")
    caption = "Les " + f.PlayerTeamName + " et les " + f.ComputerTeamName +
              " ont bien joués. Ils ont tous bien répondu avec une bonne dose d'esprit d'équipe.";
  return caption;
}

std::string TableHockeyInvitation(int draw) {
  static constexpr std::array<const char*, 6> Tips{"on joue ici",   "jouer maintenant", "vas-y on joue",
                                                   "c'est le temps", "on débute ici",   "c'est ici qu'on joue"};
  // (draw - 1) / 2 pairs up the draws: 1–2 give 0 and 11–12 give 5, so draw 7 gives "c'est le
  // temps".
  return Tips[static_cast<std::size_t>((draw - 1) / 2)];
}

std::string EndTune(int draw) {
  // Each of 1..12 appears in exactly one group; draw 5 gives "miditata57s".
  static constexpr std::array<CaseGroup<const char*>, 4> Tunes{{
      {{Val(1), Val(6), Val(8)}, "malegro1m15s"},
      {{Val(3), Val(5), Val(10)}, "miditata57s"},
      {{Val(4), Val(9), Val(11)}, "midinquiet36s"},
      {{Val(2), Val(7), Val(12)}, "mididfois40s"},
  }};
  return FirstCase(Tunes, draw);
}

TrophyPicture EndTrophy(int draw) {
  // Each of 1..12 appears in exactly one group; draw 5 gives ImgStar2.
  static constexpr std::array<CaseGroup<TrophyPicture>, 4> Trophies{{
      {{Val(2), Val(9), Val(11)}, TrophyPicture::ImgTrophyAlum},
      {{Val(3), Val(6), Val(8)}, TrophyPicture::ImgTrophyWht},
      {{Val(4), Val(10), Val(12)}, TrophyPicture::ImgStr40},
      {{Val(1), Val(5), Val(7)}, TrophyPicture::ImgStar2},
  }};
  return FirstCase(Trophies, draw);
}

}  // namespace game
