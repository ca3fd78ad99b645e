#pragma once
// A keyframed play watched frame by frame: the pacing draws scripted, the play launched as the player's
// card, and after each tick of the frame clock the frame number, the puck's place, size and visibility and
// the sounds heard since the frame before, until the stage pause starts.
#include <string>
#include <vector>

#include "animation/animation_fixture.h"

namespace animtest {

struct Seen {
  int frame;
  int left, top, size;
  bool shown;
  std::vector<std::string> sounds;
};

struct FrameRun : AnimationFixture {
  // The draws of LancePuckMove: the play's variant (1, 2), the short frame (1..3: 50, 60, 70 ms), the long
  // frame (1, 2: 90, 110 ms) and the quick delay (1..4: 100, 140, 160, 200 ms).
  void Pace(int variant, int shortPick = 2, int longPick = 1, int quickPick = 1) {
    for (auto [value, range] :
         {std::pair{1, 5}, {1, 9}, {1, 5}, {variant, 2}, {quickPick, 4}, {shortPick, 3}, {longPick, 2}})
      h.scriptDraw(value, range);
  }

  Seen Now(std::size_t& heard) {
    const forms::Shape& puck = rink->ShpePuckXample2;
    Seen seen{s().ZoomFrame, static_cast<int>(puck.left()), static_cast<int>(puck.top()), static_cast<int>(puck.width()),
              puck.visible(), {}};
    seen.sounds.assign(h.sounds().begin() + static_cast<std::ptrdiff_t>(heard), h.sounds().end());
    heard = h.sounds().size();
    return seen;
  }

  // Launches the play and watches its first stage, one tick of `tickMs` at a time.
  std::vector<Seen> Watch(game::PlayCodeWord code, game::CardCode kind, int variant, int tickMs, int limit = 80,
                          int shortPick = 2, int longPick = 1) {
    Pace(variant, shortPick, longPick);
    std::size_t heard = h.sounds().size();
    Launch(code, game::TurnCode::PlyrTurn, game::PuckPaceWord::OldCard, kind);
    std::vector<Seen> seen{Now(heard)};
    for (int i = 0; i < limit && !rink->TimerPukZoom1.enabled(); ++i) {
      h.advance(tickMs);
      seen.push_back(Now(heard));
    }
    return seen;
  }

  void StopClocks() {
    for (auto* t : {&rink->TimerPukZoom1, &rink->TimerPukZoom2, &rink->TimerGdPck}) t->setEnabled(false);
  }

  static const Seen* At(const std::vector<Seen>& seen, int frame) {
    for (const Seen& x : seen)
      if (x.frame == frame) return &x;
    return nullptr;
  }

  // The frames at which a sound was heard.
  static std::vector<int> FramesOf(const std::vector<Seen>& seen, const std::string& sound) {
    std::vector<int> frames;
    for (const Seen& x : seen)
      for (const std::string& heard : x.sounds)
        if (heard == sound) frames.push_back(x.frame);
    return frames;
  }
};

}  // namespace animtest
