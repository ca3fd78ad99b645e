#include "animation/play_stage.h"

namespace game {

void PlayStage::SoundOfFile(std::initializer_list<const char*> sounds) const {
  for (const char* sound : sounds)
    if (state.PlaySoundFile == std::string(sound) + ".wav") Sonne(sound);
}

forms::Shape& PlayStage::Marker(PuckMarker m) const {
  switch (m) {
    case PuckMarker::Left: return board.ShpePuckLeft;
    case PuckMarker::Mid: return board.ShpePuckMid;
    case PuckMarker::Right: break;
  }
  return board.ShpePuckRight;
}

void PlayStage::EndFrameStage() const {
  board.ShpePuckXample2.setVisible(false);
  board.TimerPukZoom2.setEnabled(false);
  board.TimerPukZoom1.setEnabled(true);
}

void PlayStage::EndPathStage() const {
  board.TimerGdPck.setEnabled(false);
  board.TimerPukZoom1.setEnabled(true);
}

}  // namespace game
