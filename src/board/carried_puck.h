#pragma once
// The one puck a player reads on the rink. Where the rink shows the puck itself (a puck marker, or a disc
// of the trail that leads to an end-zone face-off), that is the puck, and no figure paints one. Where it
// shows none, the figures paint their play carrying it: the skater of the play and the checker or scorer
// only while the play has the puck with its figure, the penalty-shot figure and the light show's skater
// whenever they show.
#include "board/board.h"
#include "shared/match_state.h"

namespace game {

// A puck marker or a disc of the face-off's trail stands on the ice.
bool RinkShowsThePuck(const RinkBoard& b);

// Whether `figure` paints its play carrying the puck now.
bool FigureCarriesThePuck(const MatchState& s, const RinkBoard& b, const forms::Image& figure);

// The play's puck comes to the figure of its picture, or leaves him: the figures are painted again.
void HandThePuck(MatchState& s, RinkBoard& b, bool toTheFigure);

// The figures paint their play carrying the puck exactly where the rule above says, wearing the rim the
// moving puck wears; they are painted again at every change of a marker, a disc or the ice that holds them.
void ShowTheCarriedPuck(const MatchState& s, RinkBoard& b);

}  // namespace game
