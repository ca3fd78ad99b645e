#pragma once
// A play seen from the side of the rink: figures on the ice and the things around them (puck, nets,
// the puck's path, sparks, lines on the ice, the goal light). The rink's pose pictures and the cards'
// pictures are both made of these, so the same skater meets the player everywhere.
//
// Scene units are the figures' body units: a standing skater is about 100 tall, y = 0 is the ice under
// the near skaters and y grows downwards. A scene is built facing right (the attack goes to the right)
// and mirrored when it is painted facing left.
#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>

#include <vector>

#include "art/figure_painter.h"

namespace art::scene {

inline constexpr double NetHeight = 64;  // two thirds of a standing skater
inline constexpr double NetDepth = 54;

struct Actor {
  fig::Figure figure;
  QPointF at;            // the feet
  bool faceLeft = false;
  double scale = 1.0;    // below 1 for a skater further away
};

enum class Stroke { Solid, Dashed, Dotted };

struct Prop {
  enum Kind {
    Puck,       // `at`; flying with a streak from `from` when `streak`
    Net,        // front post standing at `at`, open towards -x (or +x when `flip`)
    Spark,      // an impact star at `at`, radius `size`
    Path,       // the puck's way from `at` bending through `from` to `to`, with an arrow head when `head`
    Wobble,     // a pass going astray from `at` to `to`
    Spray,      // snow from a blade
    Speed,      // speed lines behind the actor numbered `size`
    IceLine,    // a rink line painted across the ice at x = `at.x()`
    FloorRing,  // an ellipse on the ice centred on `at`, half-widths `from`; an arrow on it when `head`
    Bench,      // the penalty bench and its glass under the sitting actor numbered `size`
    GoalLight,  // the red light behind a net, lit
    Stars,      // three little stars round `at`: a celebration
    Cross,      // a red cross at `at`: where the play fails
  } kind;
  QPointF at{};
  QPointF from{};
  QPointF to{};
  double size = 1;
  QColor colour{};
  bool streak = false;
  bool head = true;
  bool flip = false;
  Stroke stroke = Stroke::Dashed;
  bool under = false;    // painted before the figures
  bool crop = false;     // a net that may run past the picture's edge: only its front counts for the fit
};

// How the things around the figures are coloured: in full colour, or in one ink on a see-through
// face.
struct Style {
  bool plain = false;
  QColor ink{22, 30, 56};
  // Above 0: the pucks as the rink shows its own from above, discs this many of the picture's pixels
  // across, in place of the small pucks seen from the side. Such a puck stops whole inside the picture
  // where the play sends it past the edge, and the trail that leads to it follows it there.
  double rinkPuck = 0;
  QColor puckRim{};  // the rim those discs wear; none given, the rink markers' own
};

struct Scene {
  std::vector<Actor> actors;
  std::vector<Prop> props;
  Style style;
};

// Props, ready to add.
Prop puck(QPointF at);
Prop flyingPuck(QPointF at, QPointF from);
Prop net(double mouthX, bool crop = false, bool flip = false);
Prop netInFront(double mouthX, bool flip = false);  // painted over the figures: a skater behind it
Prop spark(QPointF at, double radius, QColor colour = QColor(255, 214, 60));
Prop path(QPointF from, QPointF bend, QPointF to, Stroke stroke = Stroke::Dashed, bool head = true,
          QColor colour = QColor(40, 52, 78));
Prop wobble(QPointF from, QPointF to);
Prop spray(QPointF at, double size);
Prop speed(int actor);
// `nearY` and `farY`: how far the band runs towards the viewer and away from him.
Prop iceLine(double x, QColor colour, double nearY = 7, double farY = -9);
Prop floorRing(QPointF centre, QPointF radii, QColor colour);
Prop bench(int actor);
Prop goalLight(QPointF at, double size = 1);
Prop stars(QPointF at, double size);
Prop cross(QPointF at, double size);

// How a scene sits in a picture.
struct Placement {
  QRectF box;             // the picture's room, in the painter's coordinates
  double unit = 1;        // pixels per scene unit wanted
  double minUnit = 0;     // never smaller than this, even if the scene then runs past the box
  double groundFromBottom = 1.5;  // where y = 0 stands, above the box's bottom
  bool mirror = false;    // face left
};

// Paints the scene, fitted to its placement.
void paint(QPainter& p, const Scene& s, const Placement& place);
// Paints the scene where `fit`, which holds at least as much, would stand: what `s` leaves out of `fit`
// leaves the rest where it was.
void paintFitted(QPainter& p, const Scene& s, const Scene& fit, const Placement& place);

}  // namespace art::scene
