#include "animation/play_stage.h"

#include <algorithm>
#include <array>

#include "board/carried_puck.h"

namespace game {

namespace {

using P = PlayCodeWord;

// The plays whose puck is with a figure when their stage ends.
constexpr std::array PuckStaysWithAFigure{
    P::SaveLft, P::SaveRght,  // in the goalie's glove
    P::RbndLft, P::RbndRght,  // at the rebound skater's stick
    // skated with
    P::OZoneLeft, P::OZoneRght, P::NeutZfrLeft, P::NeutZfrRght, P::RcverZoneLft, P::RcverZoneRght,
    P::RcverNtrlZne, P::ItceptLeft, P::ItceptNtrlZn, P::ItceptRight,
};

// The plays whose puck lies on the ice where its flight stopped, through the stage pause: off the post, in
// the slot, where the rules put the end's rest marker. The marker shows there at once, so that the puck
// never leaves the ice for the shooter's picture.
struct PuckAtRest {
  P code;
  PuckMarker marker;
};
constexpr std::array PucksAtRest{PuckAtRest{P::HPLft, PuckMarker::Left}, PuckAtRest{P::HPRght, PuckMarker::Right}};

}  // namespace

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
  for (const PuckAtRest& rest : PucksAtRest)
    if (rest.code == state.PlayCode) ShowThePuck(state, board, Marker(rest.marker));
  board.TimerPukZoom2.setEnabled(false);
  PauseStage();
}

void PlayStage::EndPathStage() const {
  board.TimerGdPck.setEnabled(false);
  PauseStage();
}

void PlayStage::PauseStage() const {
  const bool stays = std::find(PuckStaysWithAFigure.begin(), PuckStaysWithAFigure.end(), state.PlayCode) !=
                     PuckStaysWithAFigure.end();
  EndTheStage(state, board, stays);
  board.TimerPukZoom1.setEnabled(true);
}

}  // namespace game
