#include "cards/lineup.h"

#include <cstdint>
#include <initializer_list>

#include "rink/hockey_rx_form.h"
#include "services/form2.h"
#include "shared/draws.h"
#include "shared/globals.h"

namespace game {

namespace {

enum Category { Defence, Offence, Rough, Wings, Centres };

// A set of kinds, one bit per CardIndex.
constexpr std::uint64_t KindSet(std::initializer_list<CardIndex> kinds) {
  std::uint64_t set = 0;
  for (CardIndex k : kinds) set |= std::uint64_t{1} << k;
  return set;
}

struct CategoryDef {
  std::uint64_t kinds;
  const char* starWord;  // StarLine
  std::array<const char*, 5> grades;
  const char* sampling;
  constexpr bool holds(CardIndex k) const { return (kinds >> k) & 1U; }
};

// The kinds of each category (several cards of one kind count once; the Period card counts nowhere),
// its grade texts and the sampling text shown when it is starred.
constexpr std::array<CategoryDef, 5> Categories{{
    {KindSet({5, 6, 8, 9, 10, 11, 12, 15, 16, 19, 20, 21, 22, 23, 24, 26, 28, 31}),
     "starDEF",
     {"DÉFENSE Faible", "DÉFENSE Médiocre", "DÉFENSE 3 Étoiles", "DÉFENSE 4 Étoiles", "DÉFENSE 5 Étoiles"},
     "Environ 40% du paquet examiné "},
    {KindSet({1, 2, 4, 13, 14, 17, 18, 27, 29, 30, 32, 33}),
     "starOFF",
     {"OFFENSIVE Faible", "OFFENSIVE Médiocre", "OFFENSIVE 3 Étoiles", "OFFENSIVE 4 Étoiles", "OFFENSIVE 5 Étoiles"},
     "Environ 50% du paquet examiné "},
    {KindSet({3, 4, 9, 10, 12, 15, 16, 19, 20, 21, 22, 23, 24, 27, 29}),
     "starRough",
     {"ROBUSTE Faible", "ROBUSTE Médiocre", "ROBUSTE 3 Étoiles", "ROBUSTE 4 Étoiles", "ROBUSTE 5 Étoiles"},
     "Environ 45% du paquet examiné "},
    {KindSet({1, 4, 10, 13, 14, 15, 16, 17, 27, 29, 30, 32, 33}),
     "starWing",
     {"AILIERS Faible", "AILIERS Médiocre", "AILIERS 3 Étoiles", "AILIERS 4 Étoiles", "AILIERS 5 Étoiles"},
     "Examiné 55% du paquet "},
    {KindSet({1, 2, 4, 7, 12, 13, 14, 15, 16, 17, 27, 29, 30, 32, 33}),
     "starCenter",
     {"CENTRES Faible", "CENTRES Médiocre", "CENTRES 3 Étoiles", "CENTRES  4 Étoiles", "CENTRES  5 Étoiles"},
     "Environ 70% du paquet examiné"},
}};

// Grade 1..5 by the count of kinds present; DÉFENSE has the larger set and grades by its own steps.
int GradeOf(Category category, int count) {
  if (category == Defence) {
    if (count <= 1) return 1;
    if (count == 2) return 2;
    if (count == 3) return 3;
    if (count <= 5) return 4;
    return 5;
  }
  if (count <= 2) return 1;
  if (count >= 6) return 5;
  return count - 1;
}

std::string CoachComment(const std::array<int, 5>& counts) {
  const int D = counts[Defence], O = counts[Offence], R = counts[Rough], A = counts[Wings], C = counts[Centres];
  std::string p1, p2;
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
  if (all([](int n) { return n <= 3; })) {
    p1 = "beaucoup de Recrues ici ";
    p2 = "Entraînons les bien";
  }

  const std::string lead = "Assistant Entraîneur, ";
  std::string comment = lead + p1 + (!p2.empty() && p2 != p1 ? p2 : "");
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

bool HumVsHum() { return g().CombatMode && Form2::get().Label1.tag() == MatchMode::HUMvsHUM; }

}  // namespace

Lineup::Rating Lineup::RateHand(int firstPosition, const std::string& teamName, const std::string& otherTeamName) {
  auto& flags = rink.GameFlags;
  for (int i = 1; i <= CardKinds; ++i) flags[static_cast<std::size_t>(i)] = 0;
  for (int p = firstPosition; p < firstPosition + 8; ++p)
    flags[static_cast<std::size_t>(rink.DeckCards[static_cast<std::size_t>(p)])] = FlagOn;

  Rating rating;
  std::array<int, 5> grades{};
  for (int c = 0; c < 5; ++c) {
    for (CardIndex kind = 1; kind <= CardKinds; ++kind)
      if (Categories[static_cast<std::size_t>(c)].holds(kind) && flags[static_cast<std::size_t>(kind)] == FlagOn)
        rating.counts[static_cast<std::size_t>(c)] += 1;
    grades[static_cast<std::size_t>(c)] = GradeOf(static_cast<Category>(c), rating.counts[static_cast<std::size_t>(c)]);
  }
  rink.LineupDefenceCount = static_cast<std::uint8_t>(rating.counts[Defence]);
  rink.LineupOffenceCount = static_cast<std::uint8_t>(rating.counts[Offence]);
  rink.LineupRoughCount = static_cast<std::uint8_t>(rating.counts[Rough]);
  rink.LineupWingCount = static_cast<std::uint8_t>(rating.counts[Wings]);
  rink.LineupCenterCount = static_cast<std::uint8_t>(rating.counts[Centres]);
  for (int c = 0; c < 5; ++c) {
    const auto& def = Categories[static_cast<std::size_t>(c)];
    rink.LineupGrades[static_cast<std::size_t>(c)] =
        def.grades[static_cast<std::size_t>(grades[static_cast<std::size_t>(c)] - 1)];
  }

  int starred = 0;
  for (int c = 0; c < 5; ++c)
    if (rink.StarLine == Categories[static_cast<std::size_t>(c)].starWord) starred = c;
  for (int line = 1; line <= 5; ++line) {
    int c = (starred + line - 1) % 5;
    int grade = grades[static_cast<std::size_t>(c)];
    rating.lines[static_cast<std::size_t>(line)] = rink.LineupGrades[static_cast<std::size_t>(c)] + " dans " + teamName;
    rating.colours[static_cast<std::size_t>(line - 1)] = rink.Lbl5ChoixLineup(grade).backColor();
  }
  rating.lines[6] = HumVsHum() ? otherTeamName + " appuyer ici pour connaître vos joueurs"
                               : std::string(Categories[static_cast<std::size_t>(starred)].sampling);
  rating.comment = CoachComment(rating.counts);

  if (Draw(6) <= 3)
    rink.LblAsstCoach.move(10300, 6600);
  else
    rink.LblAsstCoach.move(400, 6600);
  rink.Lbl5ChoixLineup(6).move(7700, 7000);
  rink.Lbl5ChoixLineup(6).setForeColor(forms::colors::White);
  rink.LblAsstCoach.setVisible(true);
  return rating;
}

void Lineup::Player1Deck() {
  const auto& G = g();
  Rating rating = RateHand(1, G.PlayerTeamName, G.ComputerTeamName);
  for (int line = 1; line <= 6; ++line) {
    rink.Lbl5ChoixLineup(line).setCaption(rating.lines[static_cast<std::size_t>(line)]);
    if (line <= 5) rink.Lbl5ChoixLineup(line).setForeColor(rating.colours[static_cast<std::size_t>(line - 1)]);
  }
  rink.LblAsstCoach.setCaption(rating.comment);
  if (G.CombatMode) {
    forms::Label* store[] = {&rink.Label8, &rink.Label9, &rink.Label10, &rink.Label11, &rink.Label12, &rink.Label13};
    for (int line = 1; line <= 6; ++line) {
      store[line - 1]->setTag(rating.lines[static_cast<std::size_t>(line)]);
      if (line <= 5) store[line - 1]->setForeColor(rating.colours[static_cast<std::size_t>(line - 1)]);
    }
    rink.Label21.setTag(rating.comment);
    rink.Lbl5ChoixLineup(6).setMouseIcon(rink.ImgAnimCur(1).picture());
    rink.Lbl5ChoixLineup(6).setMousePointer(forms::MousePointer::Custom);
  }
  for (int line = 1; line <= 6; ++line) rink.Lbl5ChoixLineup(line).setVisible(true);
  if (HumVsHum()) Player2Deck();
}

void Lineup::Player2Deck() {
  const auto& G = g();
  Rating rating = RateHand(9, G.ComputerTeamName, G.PlayerTeamName);
  forms::Label* store[] = {&rink.Label14, &rink.Label15, &rink.Label16, &rink.Label17, &rink.Label18, &rink.Label19};
  for (int line = 1; line <= 6; ++line) {
    store[line - 1]->setTag(rating.lines[static_cast<std::size_t>(line)]);
    if (line <= 5) store[line - 1]->setForeColor(rating.colours[static_cast<std::size_t>(line - 1)]);
  }
  rink.Label22.setTag(rating.comment);
  rink.Label20.setTag(G.ComputerTeamName);
  nextShownSide_ = 2;
}

// The toggle follows the side whose rating comes next, so that two teams of the same name still alternate.
void Lineup::Lbl5ChoixLineup_Click(int index) {
  if (!HumVsHum() || index != 6 || nextShownSide_ == 0) return;
  ShowStoredRating(nextShownSide_);
  nextShownSide_ = nextShownSide_ == 1 ? 2 : 1;
  rink.Label20.setTag(nextShownSide_ == 1 ? g().PlayerTeamName : g().ComputerTeamName);
}

void Lineup::ClearStore() {
  for (forms::Label* l : {&rink.Label8, &rink.Label9, &rink.Label10, &rink.Label11, &rink.Label12, &rink.Label13,
                          &rink.Label14, &rink.Label15, &rink.Label16, &rink.Label17, &rink.Label18, &rink.Label19,
                          &rink.Label20, &rink.Label21, &rink.Label22})
    l->setTag("");
  nextShownSide_ = 0;
}

void Lineup::ShowStoredRating(int side) {
  forms::Label* side1[] = {&rink.Label8, &rink.Label9, &rink.Label10, &rink.Label11, &rink.Label12, &rink.Label13};
  forms::Label* side2[] = {&rink.Label14, &rink.Label15, &rink.Label16, &rink.Label17, &rink.Label18, &rink.Label19};
  forms::Label** store = side == 1 ? side1 : side2;
  for (int line = 1; line <= 6; ++line) {
    rink.Lbl5ChoixLineup(line).setCaption(store[line - 1]->tag());
    if (line <= 5) rink.Lbl5ChoixLineup(line).setForeColor(store[line - 1]->foreColor());
  }
  rink.LblAsstCoach.setCaption(side == 1 ? rink.Label21.tag() : rink.Label22.tag());
}

}  // namespace game
