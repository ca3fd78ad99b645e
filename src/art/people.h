#pragma once
// The teams' skaters, the officials and the backdrop's players.
#include <QColor>
#include <QImage>
#include <QSize>

#include <span>

namespace art::people {

inline constexpr QSize TeamSize{33, 58};         // the line-up images, 495 x 870 twips
inline constexpr QSize RefereeFrameSize{31, 95};  // the linesman on the ice, 460 x 1425 twips
inline constexpr QSize RefereeLookSize{57, 57};   // the referee at a whistle, 855 x 855 twips
inline constexpr QSize BackdropPlayerSize{120, 160};

// The seven team colours in the order of their blocks of six in the match pictures.
struct TeamColour {
  const char* name;
  int firstIndex;
  QColor colour;
};
std::span<const TeamColour> teamColours();

// A team's standing skater: three looks per colour block, each as a pair (looking right, then left).
// Indices are those of the match pictures: 1..6 and 11..46.
QImage teamSkater(int index);
bool isTeamSkater(int index);

QImage refereeFrame(int index);    // 1..40: five officials, each 4 frames skating left then 4 right
QImage refereeLook(int index);     // 1..20: ten calls, each looking right then left
QImage backdropPlayer(int index);  // 0..17: nine players, "A" (dark jersey) then "B" (white jersey)

}  // namespace art::people
