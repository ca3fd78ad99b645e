// The team names drawn for a match: the computer team from four by a draw of 1..8, side 1's from 76 names
// by a draw of 1..152, each name owning two values; "VingtCoeurs" when a kept name was never set.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "services/frm_period.h"
#include "shared/globals.h"
#include "support/harness.h"

namespace {

using game::session;

const std::vector<std::string> PlayerNames{
    "100Desseins", "Alpha-Omega", "À-La-Tienne", "AvantGardes", "BasLesPatte", "Bos-Bos-Bes", "BrassLaCage",
    "CafésAuLait", "ChevalDeBoi", "CPasMaFaute", "CasseDeBain", "Dorés-Mises", "DoréNavrant", "DuTaco-Tacs",
    "ÉpaisNettes", "Époux-Vents", "Fous-YNards", "Fous-Rieurs", "Fous-Y-Allé", "Gas-NierTou", "Gas-Tôt-Xic",
    "Gros-B-Dons", "GPasL'choix", "HélasTiques", "HommeDemain", "Ils-Logique", "Ils-Lustrés", "Inter-Minab",
    "InterRieurs", "JeunesSPion", "JourDeCongé", "K-D-S-Pérés", "KiBougeVoir", "Li-Cenciers", "Loco-Motivé",
    "Loup-Garous", "MaîtreRisab", "MâlesHonête", "MâlesSaints", "MarisHonête", "MecsContent", "Mono--Pauls",
    "NuitsCibles", "Nerfs-À-Feu", "OnAuraTooVu", "Outres-Âger", "OuEstTuAllé", "OuSommesNoo", "Papa-Rasite",
    "Papa-Rieurs", "Pépé-Ronies", "PolisTiques", "Q's - Rieux", "QuéSeraSera", "Qui-Va-Las", "QueFait-Ons",
    "Qé-C-KiFait", "Qé-C-KiFont", "Rats-Le-Bol", "ResteÀ-Voir", "RazCompteur", "SaintUrions", "SaMeDitRien",
    "SauveQuiPeu", "ToastDorées", "Trop-C-Trop", "ToucheÀTout", "TourneLeDos", "TouxOuRiens", "Unis-T-Moin",
    "UnsPourTous", "VaDeL'avant", "VingtCoeurs", "YaPasDeQuoi", "YasPasL'Feu", "Yas-Rien-Là"};

TEST(TeamNames, TheComputerTeamByADrawOfEight) {
  harness::Harness h;
  const char* teams[9] = {"",          "Étourdis Infâme", "Railleurs Rusé", "Essoreurs",      "Vorqs Jouteurs",
                          "Vorqs Jouteurs", "Essoreurs",  "Railleurs Rusé", "Étourdis Infâme"};
  for (int draw = 1; draw <= 8; ++draw) {
    h.scriptDraw(draw, 8);
    h.scriptDraw(1, 152);
    game::FrmPeriod::get().PickNewNames();
    EXPECT_EQ(session().ComputerTeamName, teams[draw]) << draw;
  }
  EXPECT_TRUE(h.chance().mismatches().empty());
}

TEST(TeamNames, EachOfTheSeventySixNamesOwnsTwoOfTheHundredAndFiftyTwoValues) {
  ASSERT_EQ(PlayerNames.size(), 76u);
  harness::Harness h;
  std::map<std::string, int> owned;
  for (int draw = 1; draw <= 152; ++draw) {
    h.scriptDraw(1, 8);
    h.scriptDraw(draw, 152);
    game::FrmPeriod::get().PickNewNames();
    ++owned[session().PlayerTeamName];
    EXPECT_LE(session().PlayerTeamName.size(), 11u + 4u) << "at most 11 characters (accents take two bytes)";
  }
  EXPECT_TRUE(h.chance().mismatches().empty());
  EXPECT_EQ(owned.size(), 76u);
  for (const std::string& name : PlayerNames) EXPECT_EQ(owned[name], 2) << name;
}

TEST(TeamNames, AKeptNameNeverSetFallsBackAndLastsOneDraw) {
  harness::Harness h;
  auto& period = game::FrmPeriod::get();
  session().PlayerTeamName.clear();
  session().PlayerNameKept = true;
  h.scriptDraw(3, 8);
  period.PickNewNames();
  EXPECT_EQ(session().PlayerTeamName, "VingtCoeurs");
  EXPECT_FALSE(session().PlayerNameKept);
  EXPECT_EQ(session().NamesPickedMark, "done");
  h.scriptDraw(3, 8);
  h.scriptDraw(1, 152);
  period.PickNewNames();
  EXPECT_EQ(session().PlayerTeamName, "100Desseins") << "the next draw replaces it";
  EXPECT_TRUE(h.chance().mismatches().empty());
}

}  // namespace
