/*
 * Draws the team names for the next match. The computer's name comes from a draw of eight values,
 * shared in pairs among four names, and the player's from a draw of 152 values over 76 names. A
 * name that the menu marks as kept skips one draw, and its flag is then cleared, so the following
 * call draws again.
 */
#include <array>

#include "services/frm_period.h"
#include "shared/draws.h"
#include "shared/globals.h"

namespace game {

namespace {

// Each name owns two of the draw's 152 values: 2k - 1 and 2k for the k-th name.
constexpr std::array<const char*, 76> PlayerTeamNames{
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

// Each group pairs two of the eight draw values with one name, so each name has a chance of 2 in
// 8.
constexpr std::array<CaseGroup<const char*>, 4> ComputerTeams{{
    {{Val(1), Val(8)}, "Étourdis Infâme"},
    {{Val(2), Val(7)}, "Railleurs Rusé"},
    {{Val(3), Val(6)}, "Essoreurs"},
    {{Val(4), Val(5)}, "Vorqs Jouteurs"},
}};

}  // namespace

// A name chosen in the menu lasts through one draw.
void FrmPeriod::PickNewNames() {
  // A kept computer name is not replaced; its flag is cleared here, so only this draw keeps it.
  if (!session().OpponentNameKept) session().ComputerTeamName = DrawCase(8, ComputerTeams);
  else session().OpponentNameKept = false;
  if (!session().PlayerNameKept)
    session().PlayerTeamName = PlayerTeamNames[static_cast<std::size_t>((Draw(152) - 1) / 2)];
  // A kept but empty player name falls back to a fixed name from the list.
  if (session().PlayerTeamName.empty()) session().PlayerTeamName = "VingtCoeurs";
  // Cleared after every call, whether or not the name was kept, so a kept name lasts through this
  // one draw.
  session().PlayerNameKept = false;
  session().NamesPickedMark = "done";
}

}  // namespace game
