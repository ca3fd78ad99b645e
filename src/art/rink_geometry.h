#pragma once
// Where the rink's markings lie, in twips of the rink picture box (7995 x 3675, 15 twips a pixel). The
// pucks, face-off rings, lights and skaters of the match are placed in these same twips, so every rink
// picture draws its lines from here and agrees with them.
namespace art::rink {

struct Point {
  double x, y;
};

inline constexpr double TwipsPerPixel = 15.0;

// The picture box and the ice inside its boards. The pucks bounce at Left 0..7800 and Top 0..3400 (a
// puck is 195 across), so the ice reaches the picture's edges and the boards are a thin rim.
inline constexpr double BoxWidth = 7995, BoxHeight = 3675;
inline constexpr double IceLeft = 40, IceTop = 40, IceRight = 7955, IceBottom = 3600;
inline constexpr double CornerRadius = 1050;

// Lines.
inline constexpr double GoalLineLeftX = 610, GoalLineRightX = 7380;
inline constexpr double GoalMouthTop = 1440, GoalMouthBottom = 2160;
inline constexpr double CentreLineX = 3990;
// The offside test lets the skater show when the puck's edge crosses Left 3000 going left and its right
// edge passes 4995 going right: the blue lines stand there.
inline constexpr double BlueLineLeftX = 3000, BlueLineRightX = 4990;
inline constexpr double RedLineWidth = 72, BlueLineWidth = 76, GoalLineWidth = 32, CircleLineWidth = 34;

// Face-off circles and dots. Centre ice: the 1575 ring of the face-off highlight, centred where the first
// drop tick moves it (3210, 1050).
inline constexpr Point CentreSpot{3997.5, 1837.5};
inline constexpr double CentreCircleRadius = 787.5;

// The four end-zone dots: the puck trail shrinks onto x 1497 / 6497, the circling light rides a ring of
// about 560 around y 975 / 2700.
inline constexpr Point EndZoneSpots[4] = {{1497, 975}, {1497, 2700}, {6497, 975}, {6497, 2700}};
inline constexpr double EndZoneCircleRadius = 560;

// The four neutral-zone dots, at the centres of the 1335 highlight rings the face-off set-up places
// (2685,60 / 2680,1960 / 3960,60 / 3960,1960).
inline constexpr double NeutralRingSize = 1335;
inline constexpr Point NeutralZoneSpots[4] = {
    {2685 + NeutralRingSize / 2, 60 + NeutralRingSize / 2},
    {2680 + NeutralRingSize / 2, 1960 + NeutralRingSize / 2},
    {3960 + NeutralRingSize / 2, 60 + NeutralRingSize / 2},
    {3960 + NeutralRingSize / 2, 1960 + NeutralRingSize / 2},
};

// The puck as the rink shows it from above: a dark disc with a pale rim, as wide as the markers that
// stand for it. A skater's picture that carries the puck draws the same disc, so the two read as one. The
// fill reads on the light ices, the rim on the dark ones and on the rink dimmed under the skate-in's spot
// lights (about 8:1 there); the first card gives the rim its side's colour.
inline constexpr double PuckSize = 195;
struct Ink {
  int red, green, blue;
};
inline constexpr Ink PuckFill{16, 16, 20}, PuckRim{190, 214, 240};

// Nets stand behind the goal lines across the goal mouths; the crease is in front of them.
inline constexpr double NetDepth = 320;
inline constexpr double CreaseRadius = 430;
// The referee's crease against the bottom boards at centre ice.
inline constexpr double RefereeCreaseRadius = 400;

}  // namespace art::rink
