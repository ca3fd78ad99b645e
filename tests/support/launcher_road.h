#pragma once
// The road from the launcher to a match as a player takes it: the launcher ready, the conditions
// accepted, the play button, then "  Contre Ordinateur" or " Contre Un Copain", with the play button's
// draws scripted for the way to play asked for.
#include "shared/match_words.h"
#include "support/harness.h"

namespace harness {

// Waits for the launcher's play button (its picture library loaded) and accepts the conditions; false
// when the button did not come.
bool AcceptAtLauncher(Harness& h);

// The play button's two draws for a way to play: 5 leaves the mode as it was (the user against the
// computer at the first start), any other value puts both hands on the board; then the choice buttons.
void ScriptPlayButton(Harness& h, game::MatchModeWord mode);

// From the program's start to the count-down of a match in that way to play.
bool LaunchMatch(Harness& h, game::MatchModeWord mode);

}  // namespace harness
