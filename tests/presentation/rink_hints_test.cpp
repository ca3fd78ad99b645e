// The rink's help in words: the 28 tips in both ways of playing, the tip that follows a repeated draw,
// the shuffle hints, the game hints by number, way of playing and variant, and the hint button's wrap.
#include <gtest/gtest.h>

#include <string_view>

#include "presentation/rink_hints.h"

namespace {

using namespace game;

// A text in one form and another (against the computer and on the two-sided board, or the play's
// variants 1 and 2); no second text means the same in both.
struct Row {
  // The tip or hint number handed to the function under test, as the player sees it counted from
  // 1.
  int n;
  const char* first;
  // Left null when both forms share one text, so a row only spells out a second text where the two
  // forms differ.
  const char* second = nullptr;
  // Falls back to the first text when there is no second. It returns a string_view, so EXPECT_EQ
  // compares the characters and not the pointers.
  std::string_view other() const { return second ? second : first; }
};

// Tip 25 changes with the play's variant and not with the way of playing, so it has no Row. The
// second wording also turns up as game hint 11's variant 2 and as two-sided hints 20 and 21 in
// variant 2.
constexpr const char* RightPress1 = "Sur vos cartes appuyez sur le bouton de souris de Droite pour la Jeters";
constexpr const char* RightPress2 = "appuyer sur le bouton Droite de la souris pour Jeters une de vos cartes";

// Every tip from 1 to 28 is checked in both ways of playing and both variants: 27 table rows, plus
// tip 25 by itself.
TEST(RinkTips, EveryTipInBothWaysOfPlaying) {
  // The table skips 25; that tip is checked after the loop.
  const Row rows[] = {
      {1, "Statistiques: Avantage-numériques, Mise-au-Jeu, Temps dans les Zones"},
      {2, "Un Double-Clique sur vos cartes non-valides apparaîtera les options"},
      {3, "vos Co-Équipiers ne travaillent pas, ils jouent, ceci est un Exercice !"},
      {4, "Si vos Adversaires comptent un point, cet Exercice pourrait prendre fin !"},
      {5, " voyagez au-dessus de vos cartes: une Lumière indiquera les Bonnes",
       "en mode de Combat vos hommes clignotent si ils peuvent joués !"},
      {6, "  La bordure de la rondelle est Grise si l'équipe adverse la contrôle",
       "  La bordure de la rondelle est Grise quand l'équipe en visite la contrôle"},
      {7, "une Pénalité oblige l'équipe pénalisé à demeuré inactive pour 2 tours"},
      {8, "Le travaille d'équipe peut vous mener loin. Servez-vous de vos Équipiers."},
      {9, "à grands éfforts vos équipiers travaillent. Ils essayeront qu'une fois"},
      {10, "savez pas quoi faire de l'adversaire? Faites appel à un Équipier"},
      {11, "vos messages, comme ceux de vos équipiers, sont en Bleu",
       "les Messages pour l'équipe à domicile sont Bleu en mode Combat"},
      {12, "parce que ceci n'est qu'un Exercice vos équipiers vont jouer mollement"},
      {13, " voyagez au-dessus d'une carte Pénalité pour savoir qui peut la recevoir",
       "joueurs sur la patinoire de l'équipe à domicile clignotent en mode Combat"},
      {14, "dans un match à 2 Joueurs contre un ami on ne marque pas en Exercice !"},
      {15, "  à la page du Menu principal vous avez accès à tout les options du jeu"},
      {16, " Une fois cette Exercice terminée,  les joueurs voudront bien du repos"},
      {17, "les joueurs peuvent prendre un bon repos à la fin de cet Exercice",
       "en mode Combat l'équipe à domicile est toujours en blanc"},
      {18, "Deux amis peuvent jouer ensemble. Chacun jouera contre l'autre !"},
      {19, "En mode de Combat vos cartes restent cachées tant qu'elles sont pas jouées"},
      {20, " Vos Équipiers sont plus important que jamais en mode de Combat !",
       "en mode Combat l'équipe visiteuse est toujours en noir"},
      {21, "les messages pour votre ADVERSAIRE sont en NOIR",
       " en mode Combat les Messages sont en Noir pour l'équipe visiteuse"},
      {22, "La bordure de la rondelle est Jaune quand votre équipe la contrôle",
       "quand l'équipe à domicile contrôle la rondelle elle clignote en Jaune"},
      {23, "Appuyez sur une carte de la Pile-à-Buts pour regarder sa grande image"},
      {24, "Appuyez sur la Pile-à-Débarras pour agrandir l'image de cette carte"},
      {26, "prenez garde, l'Arbitre pénalisera l'équipe qui retiens trop longtemps"},
      {27, "méfiez-vous de l'Arbitre, il sévit ceux qui ne peuvent suivre le jeu"},
      {28, "L'individualité de l'adversaire est apparente par ses décisions prises",
       "Une équipe est choisie au hasard pour jouer à domicile"},
  };
  // The table must keep 27 rows, 28 tips less tip 25. A row dropped by accident would otherwise
  // just shrink the loop without a failure.
  ASSERT_EQ(std::size(rows), 27u);
  for (const Row& row : rows)
    for (int variant : {1, 2}) {
      // Against the computer (false) each tip gives its first text in both variants, so the
      // variant must never change these 27 tips.
      EXPECT_EQ(TipText(row.n, false, variant), row.first) << "tip " << row.n;
      // On the two-sided board, a row with a second text expects that text. Any other row expects
      // the same first text, through other().
      EXPECT_EQ(TipText(row.n, true, variant), row.other()) << "tip " << row.n;
    }
  // Tip 25 by the play's variant, in both ways of playing.
  for (bool twoSided : {false, true}) {
    // Tip 25 is the only tip that follows the variant, and it does so the same way whether
    // twoSided is false or true.
    EXPECT_EQ(TipText(25, twoSided, 1), RightPress1);
    EXPECT_EQ(TipText(25, twoSided, 2), RightPress2);
  }
}

// TipAfter takes the drawn tip and the last one shown, and gives the tip to show.
TEST(RinkTips, ARepeatedDrawGivesTheNextTipAndNeverTheSameTwice) {
  struct Repeat {
    int draw, last, shown;
  };
  // Worked cases. A draw of 7 is kept when the last tip was 0 (none yet) or 6. A draw of 7 after 7
  // moves on to 8, and 1 after 1 gives 2. At the top, 28 after 28 gives 3, not 1, and a draw of 3
  // after 28 stays 3.
  for (const Repeat& r : {Repeat{7, 0, 7}, Repeat{7, 6, 7}, Repeat{7, 7, 8}, Repeat{1, 1, 2}, Repeat{27, 27, 28},
                          Repeat{28, 28, 3}, Repeat{3, 28, 3}})
    EXPECT_EQ(TipAfter(r.draw, r.last), r.shown) << r.draw << " after " << r.last;
  // All pairs, from last 0 (nothing shown yet) to TipCount, and every draw from 1 to TipCount. The
  // shown tip must differ from the last one and stay within 1..TipCount, the wrap at the top
  // included.
  for (int last = 0; last <= TipCount; ++last)
    for (int draw = 1; draw <= TipCount; ++draw) {
      const int shown = TipAfter(draw, last);
      EXPECT_NE(shown, last) << draw << " after " << last;
      EXPECT_GE(shown, 1);
      EXPECT_LE(shown, TipCount);
    }
}

TEST(RinkHints, TheShuffleHints) {
  const char* hints[] = {"Brasser pour une bonne DÉFENSIVE, assistant commentera vos cartes",
                         "Brasser pour une bonne OFFENSIVE, assistant commentera vos cartes",
                         "Brasser pour du bon jeu RUDE, assistant commentera vos cartes",
                         "Brasser pour de bons AILIERS, assistant commentera vos cartes",
                         "Brasser pour des joueurs de CENTRE, assistant commentera vos cartes"};
  // Shuffle hints are numbered from 1, so hint n sits at hints[n - 1]. Only numbers 1 to 5 are
  // checked.
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(ShuffleHint(n), hints[n - 1]) << n;
}

// Game hints depend on the number, the way of playing and the variant. Numbers 1 to 15 are shared,
// and 16 upward differ by way of playing.
TEST(RinkHints, EveryGameHintByWayOfPlayingAndVariant) {
  // 1..15, the same in both ways of playing; variant 1, then 2.
  const Row common[] = {
      {1, "un Double-Clique sur une carte valide jouera cette carte"},
      {2, "un Double-Clique sur vos cartes non-valides apparaîtera les options"},
      {3, "vos Co-Équipiers ne travaillent pas, ils jouent, ceci est un Exercice !"},
      {4, "une Pénalité oblige l'équipe pénalisé à demeuré inactive pour 2 tours"},
      {5, "Le travaille d'équipe peut vous mener loin. Servez-vous de vos Équipiers"},
      {6, "l'équipe à domicile est choisie au hasard pour débuter la partie"},
      {7, "parce que ceci n'est qu'un Exercice vos équipiers vont jouer mollement"},
      {8, "voyagez au-dessus de la Pile-à-Pige pour connaître le nombre restant"},
      {9, "Appuyez sur une carte de Pile-à-Buts pour regarder sa grande image"},
      {10, "Appuyez sur la Pile-à-Débarras pour agrandir l'image de cette carte"},
      {11, "Sur vos cartes appuyez sur le bouton de souris de Droite pour la Jeters",
       "appuyer sur le bouton Droite de la souris pour Jeters une de vos cartes"},
      {12, "prenez garde, l'Arbitre pénalisera l'équipe qui retiens trop longtemps"},
      {13, "méfiez-vous de l'Arbitre, il sévit ceux qui ne peuvent suivre le jeu"},
      {14, "une équipe est choisie au hasard pour jouer à domicile"},
      {15, "à grands éfforts vos équipiers travaillent. Ils essayeront qu'une fois"},
  };
  // Hints 1 to 15 must not depend on twoSided. Of these, only hint 11 has a second text, so it is
  // the only one the variant changes.
  for (const Row& row : common)
    for (bool twoSided : {false, true}) {
      EXPECT_EQ(GameHintText(row.n, twoSided, 1), row.first) << "hint " << row.n;
      EXPECT_EQ(GameHintText(row.n, twoSided, 2), row.other()) << "hint " << row.n;
    }
  const char* againstComputer[] = {
      "Si vos Adversaires comptent un but, cet Exercice pourrait prendre fin !",
      "voyagez au-dessus de vos cartes: une Lumière indiquera les Bonnes",
      "La bordure de la rondelle est Grise si l'équipe adverse la contrôle",
      "les messages pour vous sont en Bleu, comme ceux de vos équipiers",
      "voyagez au-dessus d'une carte Pénalité pour savoir qui la recevra",
      "les messages pour votre Adversaire sont en NOIR",
      "La bordure de la rondelle est Jaune quand votre équipe la contrôle"};
  // Against the computer the game hints run 16..22, one text each, the same in both variants.
  // againstComputer[n - 16] lines hint 16 up with index 0.
  for (int n = 16; n <= 22; ++n)
    for (int variant : {1, 2}) EXPECT_EQ(GameHintText(n, false, variant), againstComputer[n - 16]) << "hint " << n;
  // 16..23 on the two-sided board; variant 1, then 2.
  const Row twoSided[] = {
      {16, "si votre adversaire marque un point cet exercice pourrait prendre fin"},
      {17, "en mode de Combat vos hommes clignotent quand ils sont prêt à jouer !"},
      {18, "La bordure de la rondelle est Grise quand l'équipe en visite la contrôle"},
      {19, "les Messages pour l'équipe à domicile sont Bleu en mode Combat"},
      {20, "joueurs sur la patinoire de l'équipe à domicile clignotent en mode Combat",
       "appuyer sur le bouton Droite de la souris pour Jeters une de vos cartes"},
      {21, "En mode de Combat contre un ami vos cartes restent cachées en tout temps",
       "appuyer sur le bouton Droite de la souris pour Jeters une de vos cartes"},
      {22, "les messages sont Noir pour l'équipe visiteuse en mode de Combat",
       "en mode Combat l'équipe à domicile est toujours en blanc"},
      {23, "quand l'équipe à domicile contrôle la rondelle elle clignote en Jaune",
       "en mode Combat l'équipe visiteuse est toujours en noir"},
  };
  // On the two-sided board the hints run up to 23. Hints 20 to 23 change with the variant, and 20
  // and 21 share one variant-2 text.
  for (const Row& row : twoSided) {
    EXPECT_EQ(GameHintText(row.n, true, 1), row.first) << "hint " << row.n;
    EXPECT_EQ(GameHintText(row.n, true, 2), row.other()) << "hint " << row.n;
  }
  // Numbers without a text.
  for (bool combat : {false, true}) EXPECT_TRUE(GameHintText(0, combat, 1).empty());
  // Against the computer, 23 is one past the last hint (22), so its text is empty.
  EXPECT_TRUE(GameHintText(23, false, 1).empty());
  // On the two-sided board the last hint is 23, so 24 is the first empty one.
  EXPECT_TRUE(GameHintText(24, true, 1).empty());
}

// NextHintIndex gives the hint the button shows next, from the current index, whether the deal has
// happened yet, and the way of playing.
TEST(RinkHints, TheButtonWrapsAfterItsLastHint) {
  struct Step {
    int index;
    bool beforeDeal, twoSided;
    int next;
  };
  // Before the deal the button cycles through 1..5 in both ways of playing: 4 goes to 5, and 5
  // wraps to 1. After the deal, 5 goes on to 6. It wraps after 22 against the computer and after
  // 23 on the two-sided board. Index 0 always starts at 1.
  for (const Step& s : {Step{0, true, false, 1}, Step{4, true, false, 5}, Step{5, true, false, 1},
                        Step{5, true, true, 1}, Step{5, false, false, 6}, Step{21, false, false, 22},
                        Step{22, false, false, 1}, Step{22, false, true, 23}, Step{23, false, true, 1},
                        Step{0, false, true, 1}})
    EXPECT_EQ(NextHintIndex(s.index, s.beforeDeal, s.twoSided), s.next)
        << s.index << (s.beforeDeal ? " before the deal" : " after it") << (s.twoSided ? ", two-sided" : "");
  // The counts match the last indices at which NextHintIndex wraps after the deal: 22 against the
  // computer and 23 on the two-sided board.
  EXPECT_EQ(GameHintCount(false), 22);
  EXPECT_EQ(GameHintCount(true), 23);
}

}  // namespace
