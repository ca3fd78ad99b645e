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

// The marker at the dot of the end-zone face-off on the table, where the trail leads the puck; none for
// any other face-off or none staged.
forms::Shape* DotMarkerOf(const MatchState& s, RinkBoard& b);

// Every puck the rink shows goes on the ice through here. `puck` is a rest marker, the moving puck, a disc
// of the face-off's trail or the table hockey's puck; it shows alone: the other pucks hide first, and the
// trail goes unless `puck` is one of its discs (the trail's discs together are the one puck). A rest marker
// stays hidden while the trail's disc or the penalty shot's figure holds the puck. Returns whether `puck`
// shows.
bool ShowThePuck(const MatchState& s, RinkBoard& b, forms::Shape& puck);

// The table hockey takes the rink over: every puck of the play leaves it, the markers, the moving puck and
// the trail's discs, and no figure holds one.
void ClearThePlaysPucks(MatchState& s, RinkBoard& b);

// How many pucks the rink's own shapes put on the ice: each marker standing there, the table hockey's puck,
// and the trail as one. Two is always a fault of whoever showed the second.
int PucksOnTheIce(const RinkBoard& b);

// The puck at rest where the play left it: its side's marker alone; none while the trail still leads it to
// its dot (the trail's last disc is the puck until it goes), while the penalty shot on the table holds it
// (its figure shows it until the next card) or out of the rink. Before any play, and where the play left
// it nowhere, the markers stay as they are.
void ShowThePuckAtRest(const MatchState& s, RinkBoard& b);

// A penalty cuts the play at the turn's dispatch: the puck leaves the rink, its markers and the figures
// alike, but where the end-zone face-off on the table has put it at its dot (it stays there in sight). The
// turn that opens may show it again at rest, but no stage's end gives it back to a figure until a new play
// places it (`PenaltyCutThePlay`).
void TakeThePuckOffTheRink(MatchState& s, RinkBoard& b);

// Whether `figure` paints its play carrying the puck now.
bool FigureCarriesThePuck(const MatchState& s, const RinkBoard& b, const forms::Image& figure);

// The play's puck comes to the figure of its picture, or leaves him: the figures are painted again.
void HandThePuck(MatchState& s, RinkBoard& b, bool toTheFigure);

// A new play places the puck: at its skater's stick (`withTheFigure`), or elsewhere (a goal's in the net);
// a penalty shot's is at its own figure.
void PlaceThePuck(MatchState& s, RinkBoard& b, bool withTheFigure);

// A stage ends: the puck stays with the figure only where its play leaves it there (`stays`) and no penalty
// has cut the play meanwhile.
void EndTheStage(MatchState& s, RinkBoard& b, bool stays);

// After each step of a play: whenever the rink shows the puck (any marker or trail disc on the ice, in
// flight or at rest), the figure lets it go for good: he holds it again only when a new play starts or a
// stage ends where the play leaves it with him. Whatever then hides the marker or takes it off the ice
// leaves no puck at his stick.
void LetTheIceTakeThePuck(MatchState& s, Board& b);

// The figures paint their play carrying the puck exactly where the rule above says, wearing the rim the
// moving puck wears; they are painted again at every change of a marker, a disc or the ice that holds them.
void ShowTheCarriedPuck(const MatchState& s, RinkBoard& b);

}  // namespace game
