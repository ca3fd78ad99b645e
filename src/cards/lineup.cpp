/*
 * Rates the eight deck cards at one hand's positions in five player categories, and shows the
 * result on the six line-up labels and the assistant coach's label. RateHand depends on the deck
 * alone. It marks the kinds present, counts them per category, grades each count, orders the lines
 * from the starred category on and builds the coach's comment. Show writes that rating into the
 * match state and picks each line's colour. Player1Deck displays side 1's rating; in the two-human
 * mode Player2Deck stores side 2's in LineupStore, and clicks on the sixth label alternate between
 * the two.
 */
#include "cards/lineup.h"

#include <cstdint>
#include <initializer_list>

#include "cards/card_model.h"
#include "forms/runtime.h"
#include "shared/draws.h"
#include "shared/globals.h"

namespace game {

namespace {

// The order is the index into Categories and into every per-category array of LineupRating.
enum Category { Defence, Offence, Rough, Wings, Centres };

// A set of kinds, one bit per CardIndex.
constexpr std::uint64_t KindSet(std::initializer_list<CardIndex> kinds) {
  std::uint64_t set = 0;
  // Only kinds below 64 fit in the set; the table below uses kinds 1..33.
  for (CardIndex k : kinds) set |= std::uint64_t{1} << k;
  return set;
}

struct CategoryDef {
  std::uint64_t kinds;
  StarLineWord star;
  std::array<const char*, 5> grades;
  const char* sampling;
  // A kind may belong to several categories. For example, kind 4 counts in every category except
  // DÉFENSE.
  constexpr bool holds(CardIndex k) const { return (kinds >> k) & 1U; }
};

// The kinds of each category (several cards of one kind count once; the Period card counts nowhere),
// its grade texts and the sampling text shown when it is starred.
constexpr std::array<CategoryDef, 5> Categories{{
    {KindSet({5, 6, 8, 9, 10, 11, 12, 15, 16, 19, 20, 21, 22, 23, 24, 26, 28, 31}),
     StarLineWord::starDEF,
     {"DÉFENSE Faible", "DÉFENSE Médiocre", "DÉFENSE 3 Étoiles", "DÉFENSE 4 Étoiles", "DÉFENSE 5 Étoiles"},
     "Environ 40% du paquet examiné "},
    {KindSet({1, 2, 4, 13, 14, 17, 18, 27, 29, 30, 32, 33}),
     StarLineWord::starOFF,
     {"OFFENSIVE Faible", "OFFENSIVE Médiocre", "OFFENSIVE 3 Étoiles", "OFFENSIVE 4 Étoiles", "OFFENSIVE 5 Étoiles"},
     "Environ 50% du paquet examiné "},
    {KindSet({3, 4, 9, 10, 12, 15, 16, 19, 20, 21, 22, 23, 24, 27, 29}),
     StarLineWord::starRough,
     {"ROBUSTE Faible", "ROBUSTE Médiocre", "ROBUSTE 3 Étoiles", "ROBUSTE 4 Étoiles", "ROBUSTE 5 Étoiles"},
     "Environ 45% du paquet examiné "},
    {KindSet({1, 4, 10, 13, 14, 15, 16, 17, 27, 29, 30, 32, 33}),
     StarLineWord::starWing,
     {"AILIERS Faible", "AILIERS Médiocre", "AILIERS 3 Étoiles", "AILIERS 4 Étoiles", "AILIERS 5 Étoiles"},
     "Examiné 55% du paquet "},
    {KindSet({1, 2, 4, 7, 12, 13, 14, 15, 16, 17, 27, 29, 30, 32, 33}),
     StarLineWord::starCenter,
     {"CENTRES Faible", "CENTRES Médiocre", "CENTRES 3 Étoiles", "CENTRES  4 Étoiles", "CENTRES  5 Étoiles"},
     "Environ 70% du paquet examiné"},
}};

// Grade 1..5 by the count of kinds present; DÉFENSE has the larger set and grades by its own steps.
int GradeOf(Category category, int count) {
  // DÉFENSE grades 0 or 1 kinds as 1, 2 as 2, 3 as 3, 4 or 5 as 4, and 6 or more as 5.
  if (category == Defence) {
    if (count <= 1) return 1;
    if (count == 2) return 2;
    if (count == 3) return 3;
    if (count <= 5) return 4;
    return 5;
  }
  // Other categories grade up to 2 kinds as 1 and 6 or more as 5, and otherwise the count less
  // one: a count of 4 grades 3, a count of 5 grades 4.
  if (count <= 2) return 1;
  if (count >= 6) return 5;
  return count - 1;
}

// Worked example: D=4, O=2, R=3, A=2, C=2 match only the D == 4 test, so the comment is the lead
// plus the "si personne contrôle" text.
std::string CoachComment(const std::array<int, 5>& counts) {
  const int D = counts[Defence], O = counts[Offence], R = counts[Rough], A = counts[Wings], C = counts[Centres];
  std::string p1, p2;
  // Three passes may each overwrite p1, and sometimes p2, so a later matching test wins. With R=4
  // and C=4 (O and A not 4), the first pass sets the penalties text and the second replaces both
  // parts with the "percer leur lignes" text.
  if (R == 4)
    p1 = "efficace mais enclin aux Pénalités ";
  else if (D == 4)
    p1 = "si personne contrôle la rondelle ça peut aider ";
  else if (C == 4)
    p1 = "nos joueurs attendent la Mise au Jeu ";

  if (O == 4 && C == 4)
    p1 = p2 = "le talent est dans notre attaque ";
  else if (O == 4 || A == 4)
    p1 = "ces joueurs savent transporter la rondelle ";
  else if (R == 4 && C == 4)
    p1 = p2 = "assurément, on peut percer leur lignes ";

  // C >= 5 with A and O below 5 wins first in this pass. The O >= 5 && C >= 5 test is reached only
  // with O of 6 or more, since O == 5 stops at the test before it.
  if (C >= 5 && A < 5 && O < 5)
    p1 = p2 = "grande maîtrise de la rondelle ";
  else if (R == 5)
    p1 = "les muscles peuvent suffire, ";
  else if (D == 5)
    p1 = "de bons Gardiens Défense solide ";
  else if (O == 5 || A == 5)
    p1 = p2 = "bonne maîtrise de la rondelle";
  else if (O >= 5 && C >= 5)
    p1 = "bonne force de frappe et bonne maîtrise de la rondelle";
  else if (R >= 5 && C >= 5)
    p1 = p2 = "attaquants puissants sont très utile ";

  auto all = [&](auto test) { return test(D) && test(O) && test(R) && test(A) && test(C); };
  // A hand with every count at 3 or less replaces whatever the passes chose.
  if (all([](int n) { return n <= 3; })) {
    p1 = "beaucoup de Recrues ici ";
    p2 = "Entraînons les bien";
  }

  const std::string lead = "Assistant Entraîneur, ";
  // p2 is added only when it is set and differs from p1, so when p1 and p2 are the same text it
  // appears once.
  std::string comment = lead + p1 + (!p2.empty() && p2 != p1 ? p2 : "");
  // Combinations of 6 or more replace the whole comment. The all-at-2-or-less test comes last and
  // overrides everything, including the recruits text.
  if (O >= 6 && A >= 6 && C >= 6)
    comment = lead + "de très bon Compteurs";
  else if (D >= 6 && R >= 6)
    comment = lead + "avec ceux-là nos Gardiens sont solide - méfier les Pénalités";
  else if (C >= 6 && A >= 6 && R >= 6)
    comment = lead + "nos chances de Compter sont bonnes - gare aux Pénalités";
  else if (C >= 6 && A >= 6 && D >= 5)
    comment = lead + "excellente maîtrise de rondelle - solide en notre zone";
  if (all([](int n) { return n <= 2; }))
    comment = lead + "Souhaitez entraîner l'équipe la plus basse de la ligue ? ? ? ?";
  return comment;
}

}  // namespace

LineupRating RateHand(const OneBased<CardIndex, DeckSize>& deck, int firstPosition, StarLineWord starLine,
                      const std::string& teamName, const std::string& otherTeamName, bool humVsHum) {
  std::array<bool, CardKinds + 1> present{};
  // Indexed by kind, so several cards of one kind mark it once; each kind value must lie in
  // 0..CardKinds.
  for (int p = firstPosition; p < firstPosition + 8; ++p) present[static_cast<std::size_t>(deck[p])] = true;

  LineupRating rating;
  for (std::size_t c = 0; c < 5; ++c) {
    for (CardIndex kind = 1; kind <= CardKinds; ++kind)
      if (Categories[c].holds(kind) && present[static_cast<std::size_t>(kind)]) rating.counts[c] += 1;
    rating.grades[c] = GradeOf(static_cast<Category>(c), rating.counts[c]);
    rating.gradeTexts[c] = Categories[c].grades[static_cast<std::size_t>(rating.grades[c] - 1)];
    // starred stays 0 (DÉFENSE) when no category's star equals starLine.
    if (starLine == Categories[c].star) rating.starred = static_cast<int>(c);
  }
  for (int line = 1; line <= 5; ++line) {
    const int c = (rating.starred + line - 1) % 5;
    rating.lineCategory[static_cast<std::size_t>(line - 1)] = c;
    rating.lines[static_cast<std::size_t>(line - 1)] = rating.gradeTexts[static_cast<std::size_t>(c)] + " dans " + teamName;
  }
  // In the two-human mode the sixth line asks the other team to click; otherwise it shows the
  // starred category's sampling text.
  rating.lines[5] = humVsHum ? otherTeamName + " appuyer ici pour connaître vos joueurs"
                             : std::string(Categories[static_cast<std::size_t>(rating.starred)].sampling);
  rating.comment = CoachComment(rating.counts);
  return rating;
}

// Shows a rating on the six lines and the coach's label, and returns it as the store keeps it.
StoredRating Lineup::Show(int firstPosition, const std::string& teamName, const std::string& otherTeamName) {
  const LineupRating rating =
      RateHand(state.DeckCards, firstPosition, state.StarLine, teamName, otherTeamName, HumVsHum());
  state.GameFlags.fill(1, CardKinds, false);
  // GameFlags ends up marking only this hand's kinds. Because Player2Deck runs after Player1Deck
  // in the two-human mode, side 2's flags and counts are the ones left in state.
  for (int p = firstPosition; p < firstPosition + 8; ++p) state.GameFlags[state.DeckCards[p]] = true;
  state.LineupDefenceCount = rating.counts[Defence];
  state.LineupOffenceCount = rating.counts[Offence];
  state.LineupRoughCount = rating.counts[Rough];
  state.LineupWingCount = rating.counts[Wings];
  state.LineupCenterCount = rating.counts[Centres];
  state.LineupGrades = rating.gradeTexts;

  StoredRating stored;
  for (std::size_t line = 0; line < 6; ++line) stored.lines[line] = rating.lines[line];
  for (std::size_t line = 0; line < 5; ++line) {
    const int grade = rating.grades[static_cast<std::size_t>(rating.lineCategory[line])];
    // The back colours of Lbl5ChoixLineup(1..5) serve as the grade palette: a line of grade 3
    // takes label 3's back colour as its text colour.
    stored.colours[line] = board.Lbl5ChoixLineup(grade).backColor();
  }
  stored.comment = rating.comment;

  // When Draw(6) gives 3 or less the coach's label goes to left 10300, otherwise to left 400.
  if (Draw(6) <= 3)
    board.LblAsstCoach.move(10300, 6600);
  else
    board.LblAsstCoach.move(400, 6600);
  board.Lbl5ChoixLineup(6).move(7700, 7000);
  board.Lbl5ChoixLineup(6).setForeColor(forms::colors::White);
  board.LblAsstCoach.setVisible(true);
  return stored;
}

void Lineup::Player1Deck() {
  const StoredRating rating = Show(1, session().PlayerTeamName, session().ComputerTeamName);
  for (int line = 1; line <= 6; ++line) {
    board.Lbl5ChoixLineup(line).setCaption(rating.lines[static_cast<std::size_t>(line - 1)]);
    if (line <= 5) board.Lbl5ChoixLineup(line).setForeColor(rating.colours[static_cast<std::size_t>(line - 1)]);
  }
  board.LblAsstCoach.setCaption(rating.comment);
  // Only in combat mode is side 1's rating stored for the toggle, and only then does the sixth
  // line take the custom cursor.
  if (session().CombatMode) {
    state.LineupStore[1] = rating;
    board.Lbl5ChoixLineup(6).setMouseIcon(board.ImgAnimCur(1).picture());
    board.Lbl5ChoixLineup(6).setMousePointer(forms::MousePointer::Custom);
  }
  for (int line = 1; line <= 6; ++line) board.Lbl5ChoixLineup(line).setVisible(true);
  PlateLines();
  // Side 2's rating is computed after side 1's lines are up; its lines are not put on the labels.
  if (HumVsHum()) Player2Deck();
}

void Lineup::Player2Deck() {
  state.LineupStore[2] = Show(9, session().ComputerTeamName, session().PlayerTeamName);
  state.LineupShownNext = 2;
}

// The toggle follows the side whose rating comes next, so that two teams of the same name still alternate.
void Lineup::Lbl5ChoixLineup_Click(int index) {
  if (!HumVsHum() || index != 6 || state.LineupShownNext == 0) return;
  ShowStoredRating(state.LineupShownNext);
  state.LineupShownNext = state.LineupShownNext == 1 ? 2 : 1;
}

void Lineup::ClearStore() {
  state.LineupStore.fill(StoredRating{});
  state.LineupShownNext = 0;
}

void Lineup::ShowStoredRating(int side) {
  const StoredRating& rating = state.LineupStore[side];
  for (int line = 1; line <= 6; ++line) {
    board.Lbl5ChoixLineup(line).setCaption(rating.lines[static_cast<std::size_t>(line - 1)]);
    if (line <= 5) board.Lbl5ChoixLineup(line).setForeColor(rating.colours[static_cast<std::size_t>(line - 1)]);
  }
  board.LblAsstCoach.setCaption(rating.comment);
  PlateLines();
}

// Each line stands on a plate of its own, as large as its words and a little more: the blue of the third
// grade does not read on the black board. A plate takes the shade its line's colour stands out from most,
// pale under the blue, deep under the others.
void Lineup::PlateLines() {
  constexpr forms::Color Pale = forms::rgb(232, 238, 250), Deep = forms::rgb(12, 16, 34);
  constexpr double Pad = 3 * forms::TwipsPerPixel;
  // A colour stands out more from the pale plate when its light (with the flare the accessibility rules'
  // ratios add) lies below the two plates' geometric mean.
  const auto light = [](forms::Color c) { return forms::relativeLuminance(c) + 0.05; };
  for (int i = 1; i <= 6; ++i) {
    const forms::Label& line = board.Lbl5ChoixLineup(i);
    forms::Label& plate = board.LblLineupPlate(i);
    // The caption is measured wrapped at the label's width in pixels and then converted back to
    // twips, so the plate fits the words rather than the label box.
    const forms::SizeF text = forms::runtime().textMeasurer().measure(line.font(), line.caption(),
                                                                       line.width() / forms::TwipsPerPixel);
    plate.move(line.left() - Pad, line.top() - Pad, text.width * forms::TwipsPerPixel + 2 * Pad,
               text.height * forms::TwipsPerPixel + 2 * Pad);
    const double ink = light(line.foreColor());
    // Against Pale the contrast is light(Pale)/ink, against Deep it is ink/light(Deep); Pale wins
    // when ink squared is the smaller side. With the usual luminance, Pale is about 0.90 and Deep
    // about 0.056, a product near 0.050. Pure blue, 0.0722 + 0.05 = 0.12, squares to 0.015 and
    // takes Pale; white, 1.05, takes Deep.
    plate.setBackColor(ink * ink < light(Pale) * light(Deep) ? Pale : Deep);
    // A plate shows only when its line does.
    plate.setVisible(line.visible());
  }
}

}  // namespace game
