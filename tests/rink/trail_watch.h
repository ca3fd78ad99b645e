#pragma once
// From the moment the end-zone face-off's trail has gone to the next card, the puck stays in sight wherever
// the rules have put it at the face-off's dot (a face-off card on the table, staged at an end-zone dot). Where
// they leave it nowhere, the rink may stand without a puck: those waits are counted, with the longest.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "rink/hockey_rx_form.h"
#include "rink/pucks_drawn.h"

namespace rinktest {

class TrailWatch {
 public:
  // A card was put down: its play places the puck anew.
  void NewPlay(std::int64_t nowMs) {
    EndWait(nowMs);
    after_ = false;
    played_ = true;
  }

  // Empty while the rule holds; else what is wrong.
  std::string Look(const game::HockeyRXForm& rink, std::int64_t nowMs) {
    bool trail = false;
    for (int disc = rink.ShpeLargPuck.lbound(); disc <= rink.ShpeLargPuck.ubound(); ++disc)
      trail = trail || rink.ShpeLargPuck(disc).visible();
    if (trail) {
      EndWait(nowMs);
      after_ = false;
      // A trail placed anew leads the puck of the face-off now on the table.
      if (!wasTrail_) played_ = false;
    } else if (wasTrail_ && !played_) {
      // The card put down since hides the trail as its own play begins: that is the next play's.
      after_ = true;
    }
    wasTrail_ = trail;
    if (!after_ || !rink.PicBxPUCK.visible()) return {};
    PucksDrawn(rink, pucks_);
    if (!pucks_.empty()) {
      EndWait(nowMs);
      return {};
    }
    if (AtItsDot(rink.state)) return "no puck on the rink, though the face-off on the table has put it at its dot";
    if (waitingSince_ < 0) waitingSince_ = nowMs;
    return {};
  }

  int waits() const { return waits_; }
  std::int64_t longestWaitMs() const { return longest_; }

 private:
  static bool AtItsDot(const game::MatchState& s) {
    using F = game::FaceOffSpotCode;
    const bool endZoneDot = s.FaceOffSpot == F::FOLeftTop || s.FaceOffSpot == F::FOLeftBtm ||
                            s.FaceOffSpot == F::FORightTop || s.FaceOffSpot == F::FORightBtm;
    return s.TableKind == game::FaceOffCode && s.FaceOffStaged && s.FaceOffPlay && endZoneDot;
  }
  void EndWait(std::int64_t nowMs) {
    if (waitingSince_ < 0) return;
    ++waits_;
    longest_ = std::max(longest_, nowMs - waitingSince_);
    waitingSince_ = -1;
  }

  bool wasTrail_ = false, after_ = false, played_ = false;
  std::int64_t waitingSince_ = -1;
  int waits_ = 0;
  std::int64_t longest_ = 0;
  std::vector<DrawnPuck> pucks_;
};

}  // namespace rinktest
