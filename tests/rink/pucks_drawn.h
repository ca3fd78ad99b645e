#pragma once
// The pucks the board paints now, read from what it holds rather than from its pixels: the puck markers (the
// table hockey's puck among them), the discs of the end-zone face-off's trail standing on the ice, and the
// figures whose painted picture carries a puck. Cheap enough to ask before every tick of every exercise; the
// pixel count of drawn frames proves now and then that it reads what is drawn.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rink/hockey_rx_form.h"
#include "rink/puck_count.h"

namespace rinktest {

// The puck markers (the three rest markers and the moving puck) and the figures of the plays (the skater,
// the checker or the scorer, the penalty-shot figure, the light show's skater). Asked before every tick:
// no list is built for them.
inline std::array<const forms::Shape*, 4> PuckMarkers(const game::HockeyRXForm& rink) {
  return {&rink.ShpePuckLeft, &rink.ShpePuckMid, &rink.ShpePuckRight, &rink.ShpePuckXample2};
}
inline std::array<const forms::Image*, 4> PlayFigures(const game::HockeyRXForm& rink) {
  return {&rink.ImgJoueur, &rink.ImgJoueurREF, &rink.ImgHiYlw, &rink.ImgSpotzRink};
}

// A puck painted on the rink: its middle and its width in pixels of the form, and what paints it.
struct DrawnPuck {
  double x = 0, y = 0, across = 0;
  const forms::Control* by = nullptr;
  bool carried = false;  // a figure's picture carries it
};

std::vector<DrawnPuck> PucksDrawn(const game::HockeyRXForm& rink);
// The same into `out`, its room kept from one look to the next.
void PucksDrawn(const game::HockeyRXForm& rink, std::vector<DrawnPuck>& out);

// A drawn puck a player can read from the pixels: a marker from the smallest to the largest read, its
// middle on the ice.
bool Readable(const game::HockeyRXForm& rink, const DrawnPuck& puck);

// What the board paints after a puck, within what holds it, that cuts into its disc: a picture's opaque
// pixel, a label's ground or a see-through label's words, a shape's fill or border, a panel's, a box's or a
// button's ground, or the veil of a panel that asks the player first; not a line, nor another puck. The
// first of what lies over the ice by design (words and their plates, the referee's call, the cards, the
// panels that ask the player) or of the figures the design brings in front of the puck; and the first
// figure that stands over the puck where the design lays the puck in front of it. Under the first, the pixels
// need not show the puck as a player reads one: its round mark is not whole.
struct PuckCover {
  const forms::Control* byDesign = nullptr;
  const forms::Control* figure = nullptr;
};
PuckCover CoverOf(const game::HockeyRXForm& rink, const DrawnPuck& puck);

// The figures that stand on the ice or over it and carry no puck of the play's: the plays' figures, the
// linesman, the face-off marks, the rim's light, the net, the line-up's skaters, the table hockey's mallets,
// the light shows' pictures and the comet, the goal's ring (and the goal lights, an array of their own).
inline std::array<const forms::Control*, 20> FiguresOnTheIce(const game::HockeyRXForm& rink) {
  return {&rink.ImgJoueur,   &rink.ImgJoueurREF, &rink.ImgREFLR,     &rink.ShapeFOff, &rink.ShapeCircumFO,
          &rink.ShapeRnkRim, &rink.ImgNETvrai,   &rink.ImgSBLftT,    &rink.ImgSBLftB, &rink.ImgSBRghtT,
          &rink.ImgSBRghtB,  &rink.ImgSBCIL,     &rink.ImgSBCIR,     &rink.HStick1,   &rink.HStick2,
          &rink.ImgHiYlw,    &rink.ImgSpotzRink, &rink.ShapeComet,   &rink.ImgRnkZNZ, &rink.ShapeCompte};
}

// The figure painted over the puck where the design lays the puck in front of it, none where no figure cuts
// into its disc or the design brings the figure in front (see below). Cheap enough to ask at every change.
const forms::Control* FigureOver(const game::HockeyRXForm& rink, const DrawnPuck& puck);

// Where the design itself brings a figure in front of a puck, why; none elsewhere. The linesman, whom every
// step of his animation brings to the front; the skater who fetches a puck out of the rink, brought to the
// front as the rules place him, over the moving puck; the skater of a dump, over the moving puck that leaves
// the stick inside his picture; the table hockey's mallets, over the table's puck they touch.
const char* InFrontOfThePuckByDesign(const game::HockeyRXForm& rink, const forms::Control& figure,
                                     const DrawnPuck& puck);

// Where the labels write over the ice, in pixels of the form, as painted (within what holds them, from the
// rink's own picture on): a team's name on its plate, a penalty's words. Not where a puck the board paints
// lies over them.
std::vector<forms::RectF> WordsOverTheIce(const game::HockeyRXForm& rink);

// Where an image paints its picture, in pixels of the form: the whole picture's place (stretched over the
// image inside its border, or at its own size from its corner) and the part of it that shows; none
// without a picture.
struct PaintedPicture {
  forms::Picture picture;
  forms::RectF at, shows;
};
std::optional<PaintedPicture> PictureAsPainted(const forms::Image& image);

// Where each puck is, for a failure's message: "ShpePuckRight (430, 198)".
std::string Describe(const std::vector<DrawnPuck>& pucks);

// Where a carrying picture paints its puck, in its own pixels; none for a picture without one.
const Spot* PuckInPicture(const forms::Picture& picture);

// The plays whose figure holds the puck once the flight that brought it is over: the goalie's glove at a
// save, the rebound skater's stick, and the plays a skater skates with the puck (into the zone, through
// the neutral zone, as a receiver, an interception).
bool KeepsThePuckWithAFigure(game::PlayCodeWord code);

// The saves and the rebounds: their figure takes the puck at the end of a path that ends farther off than
// a skater's reach.
bool TakesThePuckFromAfar(game::PlayCodeWord code);

// The play a figure shows, by its pose number, in colour or in black and white; -1 for another picture.
int PoseShown(const forms::Image& figure);

// Follows the one puck from change to change: never two painted at once, and no figure takes it more than
// five puck widths from where it was last seen, but at a new play's start (a new card places it anew) and
// where the play's own path ends farther: as a save's or a rebound's stage ends, the goalie's glove or the
// rebound skater's stick takes the puck from where its flight stopped, and that figure alone. The light
// show's skater, who skates a show of his own from spot to spot with his own puck, counts among the pucks
// painted but is not followed.
class PuckTrail {
 public:
  // Pixels a figure may take the puck from where it was last seen: about five puck widths.
  static constexpr double Reach = 70;
  // Pixels from the flight's last place to the glove or the rebound skater's stick that takes it there.
  static constexpr double FlightsEnd = 2 * Reach;

  // A card was put down: its play places the puck anew.
  void NewPlay() { last_.clear(); }
  // Empty while the rule holds; else what is wrong.
  std::string See(const game::HockeyRXForm& rink);
  // The pucks painted at the latest look, none as well; and the last seen, at the latest look that saw one.
  const std::vector<DrawnPuck>& now() const { return distinct_; }
  const std::vector<DrawnPuck>& last() const { return last_; }

 private:
  std::vector<DrawnPuck> last_, now_, distinct_;
  std::uint64_t lookedAt_ = 0;
};

}  // namespace rinktest
