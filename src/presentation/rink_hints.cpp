/*
 * Looks up the rink's help texts by number: tips through TipText, shuffle hints through
 * ShuffleHint and game hints through GameHintText. Each lookup returns an empty view for a number
 * out of range. The right-press text is kept apart and chosen by the play's variant; it fills the
 * blank 25th tip and the blank 11th game hint. TipAfter and NextHintIndex choose the next number,
 * which the rink controls keep in state and pass back on the next click.
 */
#include "presentation/rink_hints.h"

#include <array>

namespace game {

namespace {

// A text against the computer and on the two-sided board; an empty second text means the same in both.
struct ByWay {
  std::string_view againstComputer;
  // TipText uses this only on the two-sided board and only when it is not empty, so the tips left
  // empty here read the same both ways.
  std::string_view twoSided;
};

// The right press that burns a card, told in the play's variant 1 or 2 (a tip and a game hint).
constexpr std::array<std::string_view, 2> RightPressText{
    "Sur vos cartes appuyez sur le bouton de souris de Droite pour la Jeters",
    "appuyer sur le bouton Droite de la souris pour Jeters une de vos cartes"};
// The 25th entry of Tips is blank; TipText answers for it from RightPressText before it reads the
// table.
constexpr int RightPressTip = 25;
// The 11th entry of CommonHints is blank, so GameHintText answers for it from RightPressText
// before it reads that table.
constexpr int RightPressHint = 11;

// Indexed by tip number minus one, so entry 1 is tip 1 and the table holds exactly TipCount
// entries.
constexpr std::array<ByWay, TipCount> Tips{{
    {"Statistiques: Avantage-numériques, Mise-au-Jeu, Temps dans les Zones", ""},
    {"Un Double-Clique sur vos cartes non-valides apparaîtera les options", ""},
    {"vos Co-Équipiers ne travaillent pas, ils jouent, ceci est un Exercice !", ""},
    {"Si vos Adversaires comptent un point, cet Exercice pourrait prendre fin !", ""},
    {" voyagez au-dessus de vos cartes: une Lumière indiquera les Bonnes",
     "en mode de Combat vos hommes clignotent si ils peuvent joués !"},
    {"  La bordure de la rondelle est Grise si l'équipe adverse la contrôle",
     "  La bordure de la rondelle est Grise quand l'équipe en visite la contrôle"},
    {"une Pénalité oblige l'équipe pénalisé à demeuré inactive pour 2 tours", ""},
    {"Le travaille d'équipe peut vous mener loin. Servez-vous de vos Équipiers.", ""},
    {"à grands éfforts vos équipiers travaillent. Ils essayeront qu'une fois", ""},
    {"savez pas quoi faire de l'adversaire? Faites appel à un Équipier", ""},
    {"vos messages, comme ceux de vos équipiers, sont en Bleu",
     "les Messages pour l'équipe à domicile sont Bleu en mode Combat"},
    {"parce que ceci n'est qu'un Exercice vos équipiers vont jouer mollement", ""},
    {" voyagez au-dessus d'une carte Pénalité pour savoir qui peut la recevoir",
     "joueurs sur la patinoire de l'équipe à domicile clignotent en mode Combat"},
    {"dans un match à 2 Joueurs contre un ami on ne marque pas en Exercice !", ""},
    {"  à la page du Menu principal vous avez accès à tout les options du jeu", ""},
    {" Une fois cette Exercice terminée,  les joueurs voudront bien du repos", ""},
    {"les joueurs peuvent prendre un bon repos à la fin de cet Exercice",
     "en mode Combat l'équipe à domicile est toujours en blanc"},
    {"Deux amis peuvent jouer ensemble. Chacun jouera contre l'autre !", ""},
    {"En mode de Combat vos cartes restent cachées tant qu'elles sont pas jouées", ""},
    {" Vos Équipiers sont plus important que jamais en mode de Combat !",
     "en mode Combat l'équipe visiteuse est toujours en noir"},
    {"les messages pour votre ADVERSAIRE sont en NOIR",
     " en mode Combat les Messages sont en Noir pour l'équipe visiteuse"},
    {"La bordure de la rondelle est Jaune quand votre équipe la contrôle",
     "quand l'équipe à domicile contrôle la rondelle elle clignote en Jaune"},
    {"Appuyez sur une carte de la Pile-à-Buts pour regarder sa grande image", ""},
    {"Appuyez sur la Pile-à-Débarras pour agrandir l'image de cette carte", ""},
    {"", ""},  // the right press, by the play's variant
    {"prenez garde, l'Arbitre pénalisera l'équipe qui retiens trop longtemps", ""},
    {"méfiez-vous de l'Arbitre, il sévit ceux qui ne peuvent suivre le jeu", ""},
    {"L'individualité de l'adversaire est apparente par ses décisions prises",
     "Une équipe est choisie au hasard pour jouer à domicile"},
}};

// Indexed by hint number minus one; ShuffleHint returns an empty view for 0 or anything past 5.
constexpr std::array<std::string_view, ShuffleHintCount> ShuffleHints{
    "Brasser pour une bonne DÉFENSIVE, assistant commentera vos cartes",
    "Brasser pour une bonne OFFENSIVE, assistant commentera vos cartes",
    "Brasser pour du bon jeu RUDE, assistant commentera vos cartes",
    "Brasser pour de bons AILIERS, assistant commentera vos cartes",
    "Brasser pour des joueurs de CENTRE, assistant commentera vos cartes"};

// Game hints 1..15, the same in every way of playing (11 is the right press).
constexpr std::array<std::string_view, 15> CommonHints{
    "un Double-Clique sur une carte valide jouera cette carte",
    "un Double-Clique sur vos cartes non-valides apparaîtera les options",
    "vos Co-Équipiers ne travaillent pas, ils jouent, ceci est un Exercice !",
    "une Pénalité oblige l'équipe pénalisé à demeuré inactive pour 2 tours",
    "Le travaille d'équipe peut vous mener loin. Servez-vous de vos Équipiers",
    "l'équipe à domicile est choisie au hasard pour débuter la partie",
    "parce que ceci n'est qu'un Exercice vos équipiers vont jouer mollement",
    "voyagez au-dessus de la Pile-à-Pige pour connaître le nombre restant",
    "Appuyez sur une carte de Pile-à-Buts pour regarder sa grande image",
    "Appuyez sur la Pile-à-Débarras pour agrandir l'image de cette carte",
    "",
    "prenez garde, l'Arbitre pénalisera l'équipe qui retiens trop longtemps",
    "méfiez-vous de l'Arbitre, il sévit ceux qui ne peuvent suivre le jeu",
    "une équipe est choisie au hasard pour jouer à domicile",
    "à grands éfforts vos équipiers travaillent. Ils essayeront qu'une fois"};

// Game hints 16..22 against the computer.
constexpr std::array<std::string_view, 7> AgainstComputerHints{
    "Si vos Adversaires comptent un but, cet Exercice pourrait prendre fin !",
    "voyagez au-dessus de vos cartes: une Lumière indiquera les Bonnes",
    "La bordure de la rondelle est Grise si l'équipe adverse la contrôle",
    "les messages pour vous sont en Bleu, comme ceux de vos équipiers",
    "voyagez au-dessus d'une carte Pénalité pour savoir qui la recevra",
    "les messages pour votre Adversaire sont en NOIR",
    "La bordure de la rondelle est Jaune quand votre équipe la contrôle"};

// Game hints 16..23 on the two-sided board, in the play's variant 1 and 2 (empty: as in variant 1).
constexpr std::array<std::array<std::string_view, 2>, 8> TwoSidedHints{{
    {"si votre adversaire marque un point cet exercice pourrait prendre fin", ""},
    {"en mode de Combat vos hommes clignotent quand ils sont prêt à jouer !", ""},
    {"La bordure de la rondelle est Grise quand l'équipe en visite la contrôle", ""},
    {"les Messages pour l'équipe à domicile sont Bleu en mode Combat", ""},
    {"joueurs sur la patinoire de l'équipe à domicile clignotent en mode Combat",
     "appuyer sur le bouton Droite de la souris pour Jeters une de vos cartes"},
    {"En mode de Combat contre un ami vos cartes restent cachées en tout temps",
     "appuyer sur le bouton Droite de la souris pour Jeters une de vos cartes"},
    {"les messages sont Noir pour l'équipe visiteuse en mode de Combat",
     "en mode Combat l'équipe à domicile est toujours en blanc"},
    {"quand l'équipe à domicile contrôle la rondelle elle clignote en Jaune",
     "en mode Combat l'équipe visiteuse est toujours en noir"},
}};

// Only variant 2 picks the second wording; every other value, including 0, gets the first.
std::string_view RightPress(int playVariant) { return RightPressText[playVariant == 2 ? 1 : 0]; }

}  // namespace

// Example: tip 6 on the two-sided board gives the "en visite" wording. Tip 1 there falls back to
// its only text because its second text is empty.
std::string_view TipText(int tip, bool twoSided, int playVariant) {
  if (tip < 1 || tip > TipCount) return {};
  if (tip == RightPressTip) return RightPress(playVariant);
  const ByWay& t = Tips[static_cast<std::size_t>(tip - 1)];
  // An empty two-sided text falls back to the text for play against the computer.
  return twoSided && !t.twoSided.empty() ? t.twoSided : t.againstComputer;
}

// Examples: draw 7 after tip 9 gives 7, and draw 7 after tip 7 gives 8. Draw 28 after tip 28 gives
// 3, so tips 1 and 2 are never chosen as a replacement.
int TipAfter(int draw, int lastTip) {
  if (draw != lastTip) return draw;
  return draw == TipCount ? 3 : draw + 1;
}

std::string_view ShuffleHint(int n) {
  if (n < 1 || n > ShuffleHintCount) return {};
  return ShuffleHints[static_cast<std::size_t>(n - 1)];
}

// The count is 15 common hints plus 7 hints against the computer (22), or plus 8 two-sided hints
// (23).
int GameHintCount(bool twoSided) { return twoSided ? 23 : 22; }

std::string_view GameHintText(int number, bool twoSided, int playVariant) {
  // This range check guarantees that the index worked out below stays inside the table the way of
  // playing uses.
  if (number < 1 || number > GameHintCount(twoSided)) return {};
  if (number == RightPressHint) return RightPress(playVariant);
  // Numbers 1..15 read the common table whatever the way of playing; hint 11 has already been
  // answered above.
  if (number <= static_cast<int>(CommonHints.size())) return CommonHints[static_cast<std::size_t>(number - 1)];
  // Numbers 16 and up index the later tables from 0. Example: hint 20 against the computer is
  // entry 4, the penalty-card hint.
  const auto later = static_cast<std::size_t>(number - 16);
  if (!twoSided) return AgainstComputerHints[later];
  const auto& texts = TwoSidedHints[later];
  // Example: hint 21 on the two-sided board in variant 2 is entry 5, whose second text is the
  // right press. In variant 1 the first text shows instead.
  return playVariant == 2 && !texts[1].empty() ? texts[1] : texts[0];
}

// Because the last number depends on the phase, an index left over from the game hints (say 15)
// jumps back to 1 before the first deal, since 16 is past 5.
int NextHintIndex(int index, bool beforeDeal, bool twoSided) {
  const int last = beforeDeal ? ShuffleHintCount : GameHintCount(twoSided);
  // Examples: index 0 gives 1, and index 5 before the deal gives 1. Index 23 on the two-sided
  // board also wraps to 1.
  return index + 1 > last ? 1 : index + 1;
}

}  // namespace game
