#pragma once
// The play pictures of the end-of-period form's library: one skater (or goalie) per play, indexed by the
// pose number the rink uses, with the French caption shown under it.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>

#include <span>

namespace art::poses {

inline constexpr QSize PoseSize{57, 57};      // the rink's skater image is 855 x 855 twips
inline constexpr QSize LineUpSize{33, 58};    // the line-up skaters are 495 x 870 twips

struct PoseInfo {
  int number;
  const char* key;  // the English code kept with the picture
  const char* tag;  // the French caption
};

// The 60 colour poses, in pose-number order (0..62 but 30, 52 and 55).
std::span<const PoseInfo> colourPoses();

// Whether the play's picture has a puck to carry (at the stick, in flight, off the post, in the goalie's
// glove or where the play sends it).
bool carriesAPuck(int number);

// The play's picture for the rink: its skater without the puck or its way, which the rink's markers show
// while they stand on the ice; `carrying`, the same skater in the same place with the puck as the rink
// shows it, a disc as wide as its markers wearing `rim` (the markers' own when none is given), for when
// none does.
QImage colourPose(int number, bool carrying = false, QColor rim = {});
// The same, painted on a painter set to the picture's PoseSize box (at any device pixel ratio).
void paintColourPose(QPainter& p, int number, bool carrying = false, QColor rim = {});
// The play as a row of the Next Options shows it beside the rink, painted the same way: a picture of the
// play, its own small puck seen from the side where the play has one, not the rink's disc.
void paintOptionPose(QPainter& p, int number);
// The black-and-white twin of a colour pose, its puck still in the rink's ink and rim; 52..55 are the
// line-up's skating skaters (visitors 52 and 53, home 54 and 55), which have no colour twin.
QImage greyPose(int number, bool carrying = false, QColor rim = {});

}  // namespace art::poses
