#pragma once
// Keyframed plays as data: one table per play, each row a frame's value for one control of the rink
// (place, size, shown or hidden, sound), read by one frame player that follows the keyframe convention of
// every keyframed play: the frame interval on every call, the set-up of a new stage at its first frame,
// the rows of the frame the clock has reached, and the end of the stage at the last frame.
#include <span>

#include "animation/play_stage.h"

namespace game {

enum class FrameControl { Puck, LeftMarker, MidMarker, RightMarker, Skater };
enum class Show { Keep, On, Off };

inline constexpr int Keep = -1;  // a place or size the row leaves as it is

struct KeyFrame {
  int frame;
  FrameControl control;
  int left = Keep, top = Keep;
  int size = Keep;  // width and height, always equal
  Show show = Show::Keep;
  const char* sound = nullptr;
};

struct KeyframedPlay {
  PlayCodeWord code;
  bool longPlay;       // paced by ZoomTickAltMs rather than ZoomTickMs
  int firstFrame;
  int lastFrame;       // the stage ends when the clock reaches it
  int skaterLeft;      // ImgJoueur's Left on every call; Keep: left alone
  std::span<const KeyFrame> rows;
};

// One call of a keyframed routine: by the dispatcher for a new stage (first-frame flag set) or by the frame
// clock for every later frame.
void PlayFrames(const PlayStage& stage, const KeyframedPlay& play);

// The play of a code among several; nullptr when none is for it.
const KeyframedPlay* PlayOf(std::span<const KeyframedPlay> plays, PlayCodeWord code);

}  // namespace game
