#pragma once
// The one puck a player reads on the rink, decided here for every drawing of it. While the trail that leads
// the puck to an end-zone face-off dot shows, its disc is the puck, and no marker or figure shows another.
// Else where the rink shows the puck itself (a puck marker), that is the puck, and no figure paints one.
// Where it shows none, the figures paint their play carrying it: the skater of the play and the checker or
// scorer only while the play has the puck with its figure (from the play's start until its flight takes it,
// or where the play leaves it with them when a stage ends), the penalty-shot figure and the light show's
// skater whenever they show.
#include "board/board.h"
#include "shared/match_state.h"

namespace game {

// A puck marker or a disc of the face-off's trail stands on the ice.
bool RinkShowsThePuck(const RinkBoard& b);

// A disc of the trail that leads the puck to its end-zone face-off dot stands on the ice.
bool TrailShowsThePuck(const RinkBoard& b);

// The rest marker that stands for the puck on the side the play left it; none out of the rink or before
// any play.
forms::Shape* RestMarkerOf(const MatchState& s, RinkBoard& b);

// The puck at rest where the play left it: its side's marker alone; none while the trail still leads it to
// its dot (the trail's last disc is the puck until it goes), while the penalty shot on the table holds it
// (its figure shows it until the next card) or out of the rink. Before any play, and where the play left
// it nowhere, the markers stay as they are.
void ShowThePuckAtRest(const MatchState& s, RinkBoard& b);

// The game stops for a penalty: the puck leaves the rink, its markers and the figures alike, until a new
// play places it.
void TakeThePuckOffTheRink(MatchState& s, RinkBoard& b);

// Whether `figure` paints its play carrying the puck now.
bool FigureCarriesThePuck(const MatchState& s, const RinkBoard& b, const forms::Image& figure);

// The play's puck comes to the figure of its picture, or leaves him: the figures are painted again.
void HandThePuck(MatchState& s, RinkBoard& b, bool toTheFigure);

// A new play places the puck: at its skater's stick (`withTheFigure`), or elsewhere (a goal's in the net);
// a penalty shot's is at its own figure.
void PlaceThePuck(MatchState& s, RinkBoard& b, bool withTheFigure);

// A stage ends: the puck stays with the figure only where its play leaves it there (`stays`) and no penalty
// has taken it off the rink meanwhile.
void EndTheStage(MatchState& s, RinkBoard& b, bool stays);

// After each step of a play: once a marker carries the puck on the ice, the flight has taken it from the
// figure, which holds it again only when a new play starts or a stage ends where the play leaves it with
// him. Whatever then hides the marker or takes it off the ice leaves no puck at his stick.
void FollowTheFlight(MatchState& s, Board& b);

// The figures paint their play carrying the puck exactly where the rule above says, wearing the rim the
// moving puck wears; they are painted again at every change of a marker, a disc or the ice that holds them.
void ShowTheCarriedPuck(const MatchState& s, RinkBoard& b);

}  // namespace game
