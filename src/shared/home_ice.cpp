/*
 * Keeps home ice as a side in the session and copies that side's team name into HomeTeamName.
 */
#include "shared/home_ice.h"

#include "shared/globals.h"

namespace game {

// Testing for na first means no side matches while no side has home ice.
bool SideHasHomeIce(TurnCode side) { return side != TurnCode::na && session().HomeSide == side; }

void GiveHomeIce(TurnCode side) {
  session().HomeSide = side;
  RenameHomeTeam();
}

void ClearHomeIce() {
  session().HomeSide = TurnCode::na;
  session().HomeTeamName.clear();
}

void RenameHomeTeam() {
  if (session().HomeSide == TurnCode::PlyrTurn) session().HomeTeamName = session().PlayerTeamName;
  else if (session().HomeSide == TurnCode::CompTurn) session().HomeTeamName = session().ComputerTeamName;
}

}  // namespace game
