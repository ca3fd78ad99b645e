#include "shared/home_ice.h"

#include "shared/globals.h"
#include "shared/match_types.h"

namespace game {

bool SideHasHomeIce(const std::string& side) { return !side.empty() && g().HomeSide == side; }

void GiveHomeIce(const std::string& side) {
  g().HomeSide = side;
  RenameHomeTeam();
}

void ClearHomeIce() {
  g().HomeSide.clear();
  g().HomeTeamName.clear();
}

void RenameHomeTeam() {
  auto& G = g();
  if (G.HomeSide == TurnCode::PlyrTurn) G.HomeTeamName = G.PlayerTeamName;
  else if (G.HomeSide == TurnCode::CompTurn) G.HomeTeamName = G.ComputerTeamName;
}

}  // namespace game
