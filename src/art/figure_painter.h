#pragma once
// The game's people, skaters, goalies and referees, in one clean side view: a jointed figure about
// 100 units tall from the blades to the top of the helmet, drawn facing right with its feet at the
// origin (x forward, y down). A painter mirrored with scale(-1, 1) turns it to face left.
//
// Every picture that shows a person draws it through here, at the size it is shown: the rink's play
// poses, the officials, the line-up, the card pictures and the backdrop's players. The figure reads
// the painter's scale and keeps its outline about a pixel wide, dropping the details that would be
// thinner than a pixel, so a small figure stays a clean silhouette and a large one gets its trims.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>

namespace art::fig {

enum class Role { Skater, Goalie, Referee };

// What a figure wears. A referee's jersey is the white of his shirt and his trim the black of its
// stripes.
struct Kit {
  QColor jersey{30, 84, 180};
  QColor trim{255, 255, 255};
  QColor trim2{232, 186, 64};
  QColor pants{18, 28, 56};
  QColor helmet{245, 247, 250};
  QColor gloves{20, 36, 80};
  QColor socks{30, 84, 180};
  QColor skin{236, 188, 150};
  QColor stick{214, 168, 96};
  QColor blade{30, 30, 34};      // the stick's blade
  QColor tape{250, 250, 250};    // the knob's tape
  QColor pads{246, 246, 246};    // goalie pads
  QColor boots{24, 24, 30};
  QColor steel{214, 222, 232};   // skate blades
  QColor line{16, 20, 30};       // the outline
  QColor armband{0, 0, 0, 0};    // a referee's orange bands; transparent for a linesman
  bool visor = true;
  bool helmetOn = true;
  QColor hair{70, 46, 30};
};

// A pose: angles in degrees measured from straight down, positive towards the facing side.
struct Pose {
  double lean = 18;  // torso
  double head = 0;   // head turned further down (+) or up (-)
  double nearThigh = 12, nearShin = -6, nearFoot = 0;   // foot: the skate's tilt, + toe up
  double farThigh = -18, farShin = -32, farFoot = 0;
  double stick = 55;              // the shaft
  QPointF grip{7, 24};            // top hand, from the neck
  double gripGap = 21;            // bottom hand, down the shaft from the top hand
  double stickLength = 64;        // top hand to heel
  double bladeTwist = 0;          // turns the blade on the shaft
  double knobGap = 4;             // shaft above the top hand
  bool stickOnIce = false;        // tilt the shaft so that the blade lies flat on the ice
  bool noStick = false;
  bool nearFree = false;          // the near hand lets go of the stick
  QPointF nearHand{14, 26};       // the free near hand, from the neck
  bool farFree = false;           // the far hand lets go: the stick is then in the near hand, at `grip`
  QPointF farHand{-8, 26};
  double bodyDrop = 0;            // lowers the whole figure (a goalie's butterfly, a fall)
  double stickFlex = 0;           // bows the shaft (+ towards the facing side), in units at its middle
  bool nearElbowOut = false;      // the near elbow rises forward instead of hanging down and back
};

struct Figure {
  Role role = Role::Skater;
  Kit kit;
  Pose pose;
};

// Where the joints and the stick end up, in body units with the lowest blade on the ground (y = 0).
struct Rig {
  QPointF hip, neck, head, up, forward;
  QPointF shoulderNear, shoulderFar, elbowNear, elbowFar, handNear, handFar;
  QPointF hipNear, hipFar, kneeNear, kneeFar, ankleNear, ankleFar;
  QPointF knob, heel, bladeTip;
  bool stick = false;
};

Rig rig(const Figure& f);

// The figure in body units on a painter already placed at its feet (translate, then scale by the
// pixels per unit, mirrored to face left).
void paintFigure(QPainter& p, const Figure& f);

// The box that holds the figure and its stick, in body units.
QRectF bounds(const Figure& f);

// A puck lying or flying at `c` (body units), with an optional streak behind it; seen from the side, or,
// when `across` is above 0, from above as the rink shows it, a disc that many units across in the rink's
// puck ink with a rim of `rim` (the markers' own when none is given).
void paintPuck(QPainter& p, QPointF c, QPointF streakFrom = {}, bool streak = false, double across = 0,
               QColor rim = {});

// Speed lines behind a skater and snow sprayed from a blade.
void paintSpeedLines(QPainter& p, const Rig& r, int count = 3, QColor colour = QColor(150, 190, 235));
void paintSpray(QPainter& p, QPointF at, double size);

// Places a figure in a picture: feet at `ground` (pixels), `unit` pixels a body unit, facing right or
// left.
void placeFigure(QPainter& p, const Figure& f, QPointF ground, double unit, bool faceLeft);

// The outline width the figures use at a given scale, in body units.
double outlineUnits(double unit);

// The pixels per body unit of a painter's current transform, in the picture's own pixels, and in the
// device's (twice as many on a 2x canvas).
double unitOf(const QPainter& p);
double detailOf(const QPainter& p);

// A black-and-white copy with the same alpha.
QImage toGrey(const QImage& colour);
// The grey twin lifted towards white: its darkest parts a mid grey, for a flash on a black ground.
QImage toLitGrey(const QImage& colour);

// Kits.
Kit gameKit();                                     // the skaters of the play pictures
Kit rivalKit();                                    // the other side in the play pictures
Kit teamKit(const QColor& jersey, bool dark);      // a team colour; dark = the home (dark) jersey
Kit refereeKit(int look);                          // five officials, 0..4
// One ink on a see-through face: the side playing the card filled with the ink, the other side
// left white, both outlined in the ink.
Kit inkKit(const QColor& ink, bool filled);

}  // namespace art::fig
