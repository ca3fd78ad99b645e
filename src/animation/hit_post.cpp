/*
 * Animates a shot that hits the post: a keyframe table for each net springs the puck off the post,
 * grows it and lets it rest, and AnimHitPost hands PlayFrames the table whose play code matches
 * the current one.
 */
#include <array>

#include "animation/frame_player.h"
#include "animation/play_routines.h"

namespace game {

namespace {

using F = FrameControl;

// The puck springs off the post towards the slot, growing from 80 to 165 twips, rests and vanishes.
constexpr std::array<KeyFrame, 9> PostLeft{{
    {20, F::LeftMarker, Keep, Keep, Keep, Show::Off},
    {20, F::Puck, 660, 1920, 80, Show::On, "PokHP"},
    {21, F::Puck, 680, 2000, 105},
    {22, F::Puck, 690, 2060, 135},
    {23, F::Puck, 740, 2160, 150},
    {24, F::Puck, 800, 2280, 165},
    {25, F::Puck, 840, 2400},
    {26, F::Puck, 840, 2400},
    {27, F::Puck, 840, 2400},
}};

// The right post's version: the puck drifts leftwards and down towards the slot, growing through
// the same sizes as at the left post.
constexpr std::array<KeyFrame, 9> PostRight{{
    {20, F::RightMarker, Keep, Keep, Keep, Show::Off},
    {20, F::Puck, 7300, 2040, 80, Show::On, "PokHP"},
    {21, F::Puck, 7260, 2080, 105},
    {22, F::Puck, 7220, 2160, 135},
    {23, F::Puck, 7160, 2260, 150},
    {24, F::Puck, 7100, 2360, 165},
    {25, F::Puck, 7050, 2420},
    {26, F::Puck, 7000, 2500},
    {27, F::Puck, 7000, 2500},
}};

constexpr std::array<KeyframedPlay, 2> HitPostPlays{{
    {PlayCodeWord::HPLft, false, 20, 28, 600, PostLeft},
    {PlayCodeWord::HPRght, false, 20, 28, 6520, PostRight},
}};

}  // namespace

void AnimHitPost(const PlayStage& stage) {
  // When PlayOf finds no row for the current play code, nothing is drawn.
  if (const KeyframedPlay* play = PlayOf(HitPostPlays, stage.match().PlayCode)) PlayFrames(stage, *play);
}

}  // namespace game
