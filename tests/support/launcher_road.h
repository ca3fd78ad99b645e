#pragma once
// The road from the launcher to a match as a player takes it: the launcher ready, the conditions
// accepted, the play button, then "  Contre Ordinateur" or " Contre Un Copain" (and the menu, where the
// friend's team is named), with the play button's draws scripted for the way to play asked for.
#include <string>

#include "shared/match_words.h"
#include "support/harness.h"

namespace harness {

// Waits for the launcher's play button (its picture library loaded) and accepts the conditions; false
// when the button did not come.
bool AcceptAtLauncher(Harness& h);

// The play button's two draws for a way to play: 5 leaves the mode as it was (the user against the
// computer at the first start), any other value puts both hands on the board; then the choice buttons.
void ScriptPlayButton(Harness& h, game::MatchModeWord mode);

// At the main menu, the friend's team named as a person does it: "NOM ÉQUIPES" draws the player's team,
// "AMI Joueur 2" is picked, the friend's name typed, and " Nouveau MATCH" starts the match.
void NameFriendAtMenu(Harness& h, const std::string& friendTeam = "ÉQUIPE DEUX");

// From the program's start to the count-down of a match in that way to play (a friend through the menu).
bool LaunchMatch(Harness& h, game::MatchModeWord mode);

}  // namespace harness
