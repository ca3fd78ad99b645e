#include "shared/home_ice.h"

#include "shared/globals.h"

namespace game {

bool SideHasHomeIce(TurnCode side) { return side != TurnCode::na && g().HomeSide == side; }

void GiveHomeIce(TurnCode side) {
  g().HomeSide = side;
  RenameHomeTeam();
}

void ClearHomeIce() {
  g().HomeSide = TurnCode::na;
  g().HomeTeamName.clear();
}

void RenameHomeTeam() {
  auto& G = g();
  if (G.HomeSide == TurnCode::PlyrTurn) G.HomeTeamName = G.PlayerTeamName;
  else if (G.HomeSide == TurnCode::CompTurn) G.HomeTeamName = G.ComputerTeamName;
}

}  // namespace game
