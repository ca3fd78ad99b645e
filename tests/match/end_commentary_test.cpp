// The end of an exercise in words, typed from the game's tables: the commentary by score, goals, shots
// and penalties (the tied table, the goals table, the rout table and the fallback, typos included), the
// invitation to table hockey, the end tune and the trophy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/end_commentary.h"

namespace {

using namespace game;

// Each case fills a fresh CommentaryFacts, so no field carries over from the case before, and
// compares PeriodCommentary with the whole expected phrase. The team names are fixed as
// "VingtCoeurs" and "Essoreurs" so that the expected strings can quote them. PeriodGoals is given
// apart from the two scores: the goals cases pass it as the sum of the two scores.
TEST(EndCommentary, PhrasesByScoreShotsAndPenalties) {
  // The fields follow the order of the initialisers below: phrase set, side 1's score, side 2's
  // score, goals, shots, penalties, match style, then the expected phrase.
  struct Case {
    int phraseSet, plyr, comp, goals, shots, penalties, matchStyle;
    const char* expected;
  };
  // The rout cases show what MatchStyle changes. {1, 6, 1, 7, 4, 1, 1} and {1, 6, 1, 7, 4, 1, 2}
  // differ only in style. Style 1 gives "Les VingtCoeurs se sont moqués...", and style 2 gives
  // "Les compteurs étaient en pleine forme...". Under style 1, 6-1, 7-0 and 6-2 take the rout
  // phrase. A 5-1 score with six goals, and side 2's 4 against 2, still take the "compteurs"
  // phrase.
  const Case cases[] = {
      // Score 1-1: by the phrase set, shots and penalties; past the first pair the computer team leads.
      {4, 1, 1, 2, 7, 2, 1,
       "Les Essoreurs se sont bien défendus. Les Gardiens n'ont pas chômers! L'arbitre est alerte, il a servi "
       "quelques Pénalités !"},
      {1, 1, 1, 2, 6, 1, 2,
       "La ténacité de ces équipes était similaire. Les Gardiens n'ont pas chômers! L'arbitre n'a pas voulu sévir "
       "souvent !"},
      {2, 1, 1, 2, 5, 4, 1,
       "La ténacité de ces équipes était similaire. L'arbitre est alerte, il a servi plusieurs Pénalités! C'était "
       "rude comme jeu !"},
      {2, 1, 1, 2, 9, 5, 1,
       "La ténacité de ces équipes était similaire. Les Gardiens n'ont pas chômers! L'arbitre a sévit plusieurs "
       "fois, c'était rude comme jeu"},
      {3, 1, 1, 2, 0, 0, 2,
       "Les Essoreurs se sont bien défendus. L'arbitre n'a pas voulu sévir très souvent ! Les Gardiens ont presque "
       "chômers !"},
      {6, 1, 1, 2, 6, 3, 1,
       "Les Essoreurs ont bien égalisé le pointage. Les Gardiens n'ont pas chômers! L'arbitre est alerte, il a "
       "servi des Pénalités !"},
      {5, 1, 1, 2, 8, 4, 1,
       "Les Essoreurs ont bien égalisé le pointage. Les Gardiens n'ont pas chômers! L'arbitre a servi plusieurs "
       "Pénalités !"},
      {5, 1, 1, 2, 5, 7, 2,
       "Les Essoreurs ont bien égalisé le pointage. L'arbitre est alerte, il a servi plusieurs Pénalités! Le jeu "
       "était rude !"},
      {6, 1, 1, 2, 2, 2, 1,
       "Les Essoreurs ont bien égalisé le pointage. L'arbitre est alerte, il a servi des Pénalités! Les Gardiens "
       "ont chômers !"},
      // No goal, or only side 1's one or two.
      {1, 0, 0, 0, 3, 0, 1,
       "L'arbitre n'a pas voulu sévir très souvent! Par ailleurs, les Gardiens ont presque chômers dans cette "
       "Période!"},
      {3, 0, 0, 0, 6, 4, 2,
       "Les Gardiens n'ont pas chômers, les rondelles venaient de partout! L'arbitre a sévit plusieurs fois, "
       "c'était rude comme jeu!"},
      {2, 2, 0, 2, 8, 2, 1,
       "Les Gardiens n'ont pas chômers, les rondelles venaient de partout! L'arbitre est alerte, il a servi "
       "quelques Pénalités!"},
      {5, 1, 0, 1, 5, 3, 2,
       "L'arbitre est alerte, il a servi des Pénalités. Par contre, les Gardiens ont presque chômers dans cette "
       "Période!"},
      {6, 2, 0, 2, 1, 6, 1,
       "L'arbitre est alerte, il a servi plusieurs Pénalités! C'était rude comme jeu! Les Gardiens ont presque "
       "chômers!"},
      {1, 1, 0, 1, 12, 0, 1,
       "Les Gardiens n'ont pas chômers, les rondelles venaient de partout! L'arbitre n'a pas voulu sévir souvent!"},
      // Side 2's one or two goals: no rule applies.
      {1, 0, 1, 1, 9, 2, 1,
       "Les VingtCoeurs et les Essoreurs ont bien joués. Ils ont tous bien répondu avec une bonne dose d'esprit "
       "d'équipe."},
      {4, 0, 2, 2, 3, 0, 2,
       "Les VingtCoeurs et les Essoreurs ont bien joués. Ils ont tous bien répondu avec une bonne dose d'esprit "
       "d'équipe."},
      // Three to five goals, whatever the shots.
      {2, 2, 1, 3, 2, 2, 1,
       "Beaucoup de buts ont été comptés dans cette action! L'arbitre est alerte, il a bien voulu accordé des "
       "Pénalités!"},
      {3, 3, 2, 5, 9, 0, 2,
       "Beaucoup de buts ont été comptés dans cette action! L'arbitre a permis aux joueurs de faire leur boulot!"},
      {1, 1, 3, 4, 0, 4, 1,
       "Beaucoup de buts ont été comptés dans cette action! L'arbitre a sévit plusieurs fois. C'était rude comme "
       "jeu!"},
      // Six goals or more; side 1's rout under "ODD" (MatchStyle 1) takes the rout table.
      {1, 6, 1, 7, 4, 1, 1,
       "Les VingtCoeurs se sont moqués de leurs adversaires avec tant de buts! L'arbitre laisse les joueurs faire "
       "leur boulot"},
      {1, 6, 1, 7, 4, 1, 2,
       "Les compteurs étaient en pleine forme dans cette période! L'arbitre a permis aux joueurs de faire leur "
       "boulot!"},
      {2, 7, 0, 7, 9, 4, 1,
       "Les VingtCoeurs se sont moqués de leurs adversaires avec tant de buts! L'arbitre a sévit plusieurs fois. "
       "Du Jeu rude!"},
      {6, 6, 2, 8, 3, 3, 1,
       "Les VingtCoeurs se sont moqués de leurs adversaires avec tant de buts! L'arbitre est alerte, avec les "
       "Pénalités!"},
      {3, 5, 1, 6, 3, 2, 1,
       "Les compteurs étaient en pleine forme dans cette période! L'arbitre est alerte, il a bien voulu accordé "
       "des Pénalités!"},
      {5, 2, 4, 6, 7, 5, 1,
       "Les compteurs étaient en pleine forme dans cette période! L'arbitre a sévit plusieurs fois. C'était rude "
       "comme jeu!"},
  };
  // The message streamed after EXPECT_EQ names the score, the phrase set, the shots, the penalties
  // and the style, so a failing case can be found in the table.
  for (const Case& c : cases) {
    CommentaryFacts f;
    f.PhraseSet = c.phraseSet;
    f.PlyrScore = c.plyr;
    f.CompScore = c.comp;
    f.PeriodGoals = c.goals;
    f.ShotsTaken = c.shots;
    f.PenaltiesCalled = c.penalties;
    f.MatchStyle = c.matchStyle;
    f.PlayerTeamName = "VingtCoeurs";
    f.ComputerTeamName = "Essoreurs";
    EXPECT_EQ(PeriodCommentary(f), c.expected) << c.plyr << "-" << c.comp << " set " << c.phraseSet << ", "
                                               << c.shots << " shots, " << c.penalties << " penalties, style "
                                               << c.matchStyle;
  }
}

// Draws 1 to 12 each map to a fixed entry in three tables. Slot 0 of each table is a blank
// placeholder, so the tables can be indexed by the draw itself. The invitations come in pairs,
// with draws 2k-1 and 2k sharing one. Each of the four tunes comes up on three draws;
// malegro1m15s, for example, comes up on 1, 6 and 8. Each of the four trophy pictures also comes
// up on three draws.
TEST(EndCommentary, TableHockeyInvitationsEndTunesAndTrophiesByTheirDraws) {
  const char* tips[13] = {"",
                          "on joue ici",    "on joue ici",     "jouer maintenant", "jouer maintenant",
                          "vas-y on joue",  "vas-y on joue",   "c'est le temps",   "c'est le temps",
                          "on débute ici",  "on débute ici",   "c'est ici qu'on joue", "c'est ici qu'on joue"};
  const char* tunes[13] = {"",
                           "malegro1m15s",  "mididfois40s",  "miditata57s",  "midinquiet36s", "miditata57s",
                           "malegro1m15s",  "mididfois40s",  "malegro1m15s", "midinquiet36s", "miditata57s",
                           "midinquiet36s", "mididfois40s"};
  using T = TrophyPicture;
  const T trophies[13] = {T::none,          T::ImgStar2,     T::ImgTrophyAlum, T::ImgTrophyWht, T::ImgStr40,
                          T::ImgStar2,      T::ImgTrophyWht, T::ImgStar2,      T::ImgTrophyWht, T::ImgTrophyAlum,
                          T::ImgStr40,      T::ImgTrophyAlum, T::ImgStr40};
  // Only draws 1 through 12 are checked. Draw 0 is never passed to any of the three functions.
  for (int draw = 1; draw <= 12; ++draw) {
    EXPECT_EQ(TableHockeyInvitation(draw), tips[draw]) << draw;
    EXPECT_EQ(EndTune(draw), tunes[draw]) << draw;
    EXPECT_EQ(EndTrophy(draw), trophies[draw]) << draw;
  }
}

// Table T whole: at 1-1 every phrase by its pair of phrase sets, its shots and its penalties, each at both
// ends of its ranges; past the first pair the computer team's name leads the phrase.
TEST(EndCommentary, TheTiedTableWhole) {
  // Each row is one cell of the tied table: 3 phrase-set pairs times 2 shot ranges times 3 penalty
  // ranges gives the 18 rows below.
  struct Row {
    int set;             // the first of the pair: 1, 3 or 5
    bool manyShots;      // 6 or more, else 5 or fewer
    int fewestPenalties;  // 0, 2 or 4: the range 0-1, 2-3 or 4 and more
    const char* phrase;
  };
  // The phrases of sets 3 and 5 start with a space because the loop puts the computer team's name
  // in front of them.
  const Row rows[] = {
      {1, true, 0, "La ténacité de ces équipes était similaire. Les Gardiens n'ont pas chômers! L'arbitre n'a pas voulu sévir souvent !"},
      {1, true, 2, "La ténacité de ces équipes était similaire. Les Gardiens n'ont pas chômers! L'arbitre est alerte, il a servi quelques Pénalités !"},
      {1, true, 4, "La ténacité de ces équipes était similaire. Les Gardiens n'ont pas chômers! L'arbitre a sévit plusieurs fois, c'était rude comme jeu"},
      {1, false, 0, "La ténacité de ces équipes était similaire. L'arbitre n'a pas voulu sévir très souvent ! Les Gardiens ont presque chômers !"},
      {1, false, 2, "La ténacité de ces équipes était similaire. L'arbitre est alerte, il a servi des Pénalités. Les Gardiens ont presque chômers !"},
      {1, false, 4, "La ténacité de ces équipes était similaire. L'arbitre est alerte, il a servi plusieurs Pénalités! C'était rude comme jeu !"},
      {3, true, 0, " se sont bien défendus. Les Gardiens n'ont pas chômers! L'arbitre n'a pas voulu sévir souvent !"},
      {3, true, 2, " se sont bien défendus. Les Gardiens n'ont pas chômers! L'arbitre est alerte, il a servi quelques Pénalités !"},
      {3, true, 4, " se sont bien défendus. Les Gardiens n'ont pas chômers! L'arbitre a sévit plusieurs fois, c'était rude comme jeu"},
      {3, false, 0, " se sont bien défendus. L'arbitre n'a pas voulu sévir très souvent ! Les Gardiens ont presque chômers !"},
      {3, false, 2, " se sont bien défendus. L'arbitre est alerte, il a servi des Pénalités. Les Gardiens ont presque chômers !"},
      {3, false, 4, " se sont bien défendus. L'arbitre est alerte, il a servi plusieurs Pénalités! C'était rude comme jeu !"},
      {5, true, 0, " ont bien égalisé le pointage. Les Gardiens n'ont pas chômers! L'arbitre n'a pas voulu sévir souvent !"},
      {5, true, 2, " ont bien égalisé le pointage. Les Gardiens n'ont pas chômers! L'arbitre est alerte, il a servi des Pénalités !"},
      {5, true, 4, " ont bien égalisé le pointage. Les Gardiens n'ont pas chômers! L'arbitre a servi plusieurs Pénalités !"},
      {5, false, 0, " ont bien égalisé le pointage. L'arbitre n'a pas voulu sévir très souvent! Les Gardiens ont chômers !"},
      {5, false, 2, " ont bien égalisé le pointage. L'arbitre est alerte, il a servi des Pénalités! Les Gardiens ont chômers !"},
      {5, false, 4, " ont bien égalisé le pointage. L'arbitre est alerte, il a servi plusieurs Pénalités! Le jeu était rude !"},
  };
  for (const Row& r : rows) {
    // For the first pair the phrase stands alone. For the others, "Les Essoreurs" is joined to its
    // front: " se sont bien défendus. ..." becomes "Les Essoreurs se sont bien défendus. ...".
    const std::string expected = r.set == 1 ? std::string(r.phrase) : "Les Essoreurs" + std::string(r.phrase);
    // Each row is checked at both sets of its pair, at both ends of its shot range and at both
    // ends of its penalty range. That makes 8 calls a row and 144 in all.
    for (int set : {r.set, r.set + 1})
      for (int shots : r.manyShots ? std::vector<int>{6, 31} : std::vector<int>{0, 5})
        for (int penalties : {r.fewestPenalties, r.fewestPenalties == 4 ? 12 : r.fewestPenalties + 1}) {
          CommentaryFacts f;
          f.PhraseSet = set;
          // The score stays at 1-1 with 2 goals and MatchStyle 1 throughout. Only the set, the
          // shots and the penalties vary, so any mismatch comes from those three.
          f.PlyrScore = f.CompScore = 1;
          f.PeriodGoals = 2;
          f.ShotsTaken = shots;
          f.PenaltiesCalled = penalties;
          f.MatchStyle = 1;
          f.PlayerTeamName = "VingtCoeurs";
          f.ComputerTeamName = "Essoreurs";
          EXPECT_EQ(PeriodCommentary(f), expected) << "set " << set << ", " << shots << " shots, " << penalties
                                                   << " penalties";
        }
  }
}

}  // namespace
