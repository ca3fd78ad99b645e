/*
 * Shows a play that has no path as a timed run of frames on TimerPukZoom2. The three rest markers
 * are hidden meanwhile, and those that were visible are restored when it ends. PlainShow starts
 * it, PlainShowFrame closes it once ZoomFrame has reached LastFrame, and EndPlainShow does the
 * restoring.
 */
#include "animation/play_routines.h"
#include "board/turn_kit.h"

namespace game {

namespace {

constexpr int FirstFrame = 20;
constexpr int LastFrame = 40;
constexpr std::array<PuckMarker, 3> Markers{PuckMarker::Left, PuckMarker::Mid, PuckMarker::Right};

}  // namespace

void PlainShow(const PlayStage& stage) {
  MatchState& s = stage.match();
  Board& b = stage.rink();
  // Closes any earlier showing first, so its saved marker visibility is restored before it is
  // saved again, rather than being recorded as hidden.
  EndPlainShow(stage);
  b.TimerPukZoom1.setEnabled(false);
  // The plain showing has no path: a path of the play before stops with it (a goal's light flashes on).
  if (!IsScoringKind(s.TableKind)) b.TimerGdPck.setEnabled(false);
  b.TimerPukZoom2.setInterval(s.ZoomTickMs);
  for (std::size_t i = 0; i < Markers.size(); ++i) {
    forms::Shape& marker = stage.Marker(Markers[i]);
    s.PlainShowMarkers[i] = marker.visible();
    marker.setVisible(false);
  }
  s.ZoomFrame = FirstFrame;
  s.PlainShowOn = true;
  stage.SetFirstFrame(false);
  b.TimerPukZoom2.setEnabled(true);
}

void PlainShowFrame(const PlayStage& stage) {
  if (stage.match().ZoomFrame < LastFrame) return;
  EndPlainShow(stage);
  stage.EndFrameStage();
}

void EndPlainShow(const PlayStage& stage) {
  MatchState& s = stage.match();
  if (!s.PlainShowOn) return;
  s.PlainShowOn = false;
  for (std::size_t i = 0; i < Markers.size(); ++i)
    if (s.PlainShowMarkers[i]) stage.Marker(Markers[i]).setVisible(true);
  s.PlainShowMarkers = {};
}

}  // namespace game
