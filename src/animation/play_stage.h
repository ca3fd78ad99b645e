#pragma once
// What a play routine works with: the match state and the rink, the play's sounds, the puck's rest
// markers, and the two ways a stage ends (off the frame clock, off the path mover). The routines of every
// play family take one; a new family needs nothing more of the driver.
#include <string>

#include "board/match_part.h"

namespace game {

// The puck's rest markers, by the end of the rink they stand for.
enum class PuckMarker { Left, Mid, Right };

class PlayStage : public MatchPart {
 public:
  using MatchPart::MatchPart;

  MatchState& match() const { return state; }
  Board& rink() const { return board; }
  void Sound(const std::string& name) const { Sonne(name); }
  // Plays the sound of PlaySoundFile when it names one of the play's sounds ("PokSPass1.wav" plays
  // "PokSPass1"); any other value plays nothing.
  void SoundOfFile(std::initializer_list<const char*> sounds) const;

  forms::Shape& Marker(PuckMarker m) const;
  bool FirstFrame() const { return state.GameFlags[flag::FirstFrame]; }
  void SetFirstFrame(bool on) const { state.GameFlags[flag::FirstFrame] = on; }

  // A keyframed stage is over: the puck goes, the frame clock stops and the stage pause starts.
  void EndFrameStage() const;
  // A path is over: the path mover stops and the stage pause starts.
  void EndPathStage() const;
  // The stage is over, the pause starts: the puck stays with a figure only where the play leaves it there
  // (the skater skated with it, the goalie holds it, the rebound came to the skater, it lies off the post
  // where the post's picture leads it); every other play's marker has carried it away from its skater.
  void PauseStage() const;
};

}  // namespace game
