#include "animation/frame_player.h"

#include "board/carried_puck.h"

namespace game {

namespace {

forms::Control& ControlOf(const PlayStage& stage, FrameControl c) {
  Board& b = stage.rink();
  switch (c) {
    case FrameControl::Puck: return b.ShpePuckXample2;
    case FrameControl::LeftMarker: return b.ShpePuckLeft;
    case FrameControl::MidMarker: return b.ShpePuckMid;
    case FrameControl::RightMarker: return b.ShpePuckRight;
    case FrameControl::Skater: break;
  }
  return b.ImgJoueur;
}

void Apply(const PlayStage& stage, const KeyFrame& row) {
  forms::Control& c = ControlOf(stage, row.control);
  const double left = row.left == Keep ? c.left() : row.left;
  const double top = row.top == Keep ? c.top() : row.top;
  const double width = row.size == Keep ? c.width() : row.size;
  const double height = row.size == Keep ? c.height() : row.size;
  if (left != c.left() || top != c.top() || width != c.width() || height != c.height())
    c.move(left, top, width, height);
  // A puck shown by a keyframe stands alone on the ice, as any other.
  if (row.show == Show::On && row.control != FrameControl::Skater)
    ShowThePuck(stage.match(), stage.rink(), static_cast<forms::Shape&>(c));
  else if (row.show != Show::Keep)
    c.setVisible(row.show == Show::On);
  if (row.sound) stage.Sound(row.sound);
}

}  // namespace

void PlayFrames(const PlayStage& stage, const KeyframedPlay& play) {
  MatchState& s = stage.match();
  Board& b = stage.rink();
  b.TimerPukZoom2.setInterval(play.longPlay ? s.ZoomTickAltMs : s.ZoomTickMs);
  if (play.skaterLeft != Keep) b.ImgJoueur.setLeft(play.skaterLeft);
  // A stage resumed before its first frame starts from it.
  if (stage.FirstFrame() || s.ZoomFrame < play.firstFrame) {
    s.ZoomFrame = play.firstFrame;
    b.TimerPukZoom1.setEnabled(false);
  }
  if (s.ZoomFrame == play.firstFrame) {
    stage.SetFirstFrame(false);
    b.TimerPukZoom2.setEnabled(true);
  }
  for (const KeyFrame& row : play.rows)
    if (row.frame == s.ZoomFrame) Apply(stage, row);
  // Past the last frame too: a stage resumed beyond its end ends at once rather than never.
  if (s.ZoomFrame >= play.lastFrame) stage.EndFrameStage();
}

const KeyframedPlay* PlayOf(std::span<const KeyframedPlay> plays, PlayCodeWord code) {
  for (const KeyframedPlay& play : plays)
    if (play.code == code) return &play;
  return nullptr;
}

}  // namespace game
