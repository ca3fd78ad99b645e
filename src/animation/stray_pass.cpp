// The stray pass ("Passe Mal Dirigée"): the pass just made glides off along one of nine routes, in the
// direction that the pass before it gives (and, at the left end, on one of two crossing routes by the
// play's variant). The rest marker stays where the rules engine put it, so that after some routes it
// shows again at the route's start.
#include <array>

#include "animation/frame_player.h"
#include "animation/net_and_stoppage_routines.h"

namespace game {

namespace {

using F = FrameControl;
using P = PlayCodeWord;
using M = PuckMarker;

enum class Area { Right, Left, Neutral };

// A route between its two ends (the end of lower x first); the frame-25 point lies halfway along.
struct StrayRoute {
  P code;
  Area area;
  int skaterLeft;
  int lowLeft, lowTop, highLeft, highTop;
};

constexpr std::array<StrayRoute, 9> Routes{{
    {P::MPRghtCtr, Area::Right, 5740, 5280, 2040, 7060, 3360},
    {P::MPRghtBtm, Area::Right, 6240, 5440, 3360, 7660, 2760},
    {P::MPRghtTp, Area::Right, 5400, 5160, 1440, 7380, 840},
    {P::MPLftTp, Area::Left, 960, 150, 1470, 2370, 960},
    {P::MPLftCtr, Area::Left, 960, 150, 2970, 2370, 2460},
    {P::MPNZTpLft, Area::Neutral, 3000, 2760, 1440, 4980, 840},
    {P::MPNZCtrRght, Area::Neutral, 3960, 2760, 1440, 4980, 2040},
    {P::MPNZBtm, Area::Neutral, 3240, 2760, 3240, 4980, 2640},
    {P::MPNZCtrLft, Area::Neutral, 2880, 2760, 2640, 4980, 2040},
}};

// The x of the eleven points, counted from the route's end of lower x.
constexpr std::array<int, 11> Along{0, 230, 450, 680, 880, 1100, 1320, 1550, 1770, 2000, 2220};
// The route through the centre of the right end has points of its own.
constexpr std::array<std::array<int, 2>, 11> RightCentre{{{5280, 2040}, {5460, 2180}, {5660, 2300}, {5820, 2430},
                                                          {6000, 2560}, {6160, 2680}, {6360, 2800}, {6520, 2960},
                                                          {6700, 3100}, {6880, 3240}, {7060, 3360}}};
constexpr int FirstFrame = 20, LastPoint = 30, EndFrame = 31;

// The passes before, and which way each sends the puck: towards lower x ("back") or higher x.
struct PassBefore {
  P pass;
  Area area;
  bool back;
};
constexpr std::array<PassBefore, 14> PassesBefore{{
    {P::RghtPSSRght, Area::Right, true},      {P::OZPSSRight, Area::Right, false},
    {P::PASSRght, Area::Right, false},        {P::NzPSSBluRght, Area::Right, false},
    {P::OZPSSLeft, Area::Left, true},         {P::PASSLft, Area::Left, true},
    {P::NzPSSBluLeft, Area::Left, true},      {P::LeftPSSLeft, Area::Left, false},
    {P::NZRghtPssNZLft, Area::Neutral, true}, {P::NZPSSRght, Area::Neutral, true},
    {P::NzPSSBluLeft, Area::Neutral, true},   {P::NZLftPssNZRght, Area::Neutral, false},
    {P::NZPSSLft, Area::Neutral, false},      {P::NzPSSBluRght, Area::Neutral, false},
}};

// Which way the puck runs after the pass before; a pass the route does not know sends it as the passes
// into that end do (towards the end boards), or leftwards across the neutral zone.
bool RunsBack(Area area, P before) {
  for (const PassBefore& p : PassesBefore)
    if (p.area == area && p.pass == before) return p.back;
  return area != Area::Right;
}

// Point i of the route, counted from its end of lower x. Top moves 60 twips a frame on the right-end and
// neutral-zone routes, 50 on the left-end ones, whose step at the bottom end is 60.
std::array<int, 2> PointOf(const StrayRoute& r, int i, bool swapTops) {
  if (r.code == P::MPRghtCtr) return RightCentre[static_cast<std::size_t>(i)];
  const int lowTop = swapTops ? r.highTop : r.lowTop, highTop = swapTops ? r.lowTop : r.highTop;
  const int step = r.area == Area::Left ? 50 : 60;
  // Counted from the end with the smaller Top.
  const bool rising = highTop > lowTop;
  const int fromTopEnd = rising ? i : 10 - i;
  const int top = fromTopEnd == 10 ? (rising ? highTop : lowTop) : (rising ? lowTop : highTop) + step * fromTopEnd;
  return {r.lowLeft + Along[static_cast<std::size_t>(i)], top};
}

F ControlOf(M m) { return m == M::Left ? F::LeftMarker : m == M::Mid ? F::MidMarker : F::RightMarker; }

// The glide along the route from frame 20 (the marker it leaves from hidden, the puck at its start) to
// frame 30, in the direction that the pass before gives; "PokMP" on the second frame.
void GlideAlong(const PlayStage& stage, const StrayRoute& route, M start) {
  MatchState& s = stage.match();
  const bool back = RunsBack(route.area, s.LastPlayCode);
  const bool swapTops = route.area == Area::Left && s.PlayVariant == 2;
  std::array<KeyFrame, LastPoint - FirstFrame + 3> rows{};
  rows[0] = {FirstFrame, ControlOf(start), Keep, Keep, Keep, Show::Off};
  rows[1] = {FirstFrame + 1, F::Puck, Keep, Keep, Keep, Show::Keep, "PokMP"};
  for (int k = 0; k <= LastPoint - FirstFrame; ++k) {
    const auto [left, top] = PointOf(route, back ? 10 - k : k, swapTops);
    rows[static_cast<std::size_t>(k + 2)] = {FirstFrame + k, F::Puck, left, top, Keep, k == 0 ? Show::On : Show::Keep};
  }
  PlayFrames(stage, {route.code, true, FirstFrame, EndFrame, route.skaterLeft, rows});
}

// The neutral zone's stray pass leaves from the marker the pass before came to: an end's own after a pass
// to the blue line, the neutral zone's otherwise.
M NeutralStart(P before) {
  if (before == P::NzPSSBluLeft) return M::Left;
  if (before == P::NzPSSBluRght) return M::Right;
  return M::Mid;
}

void AnimMisPassNZ(const PlayStage& stage, const StrayRoute& route) {
  GlideAlong(stage, route, NeutralStart(stage.match().LastPlayCode));
}

}  // namespace

void AnimMisPass(const PlayStage& stage) {
  MatchState& s = stage.match();
  Board& b = stage.rink();
  const StrayRoute* route = nullptr;
  for (const StrayRoute& r : Routes)
    if (r.code == s.PlayCode) route = &r;
  if (!route) return;
  const M start = route->area == Area::Right  ? M::Right
                  : route->area == Area::Left ? M::Left
                                              : NeutralStart(s.LastPlayCode);
  // The marker it leaves from shows again after every stage (and may show in mid-play): a new stage.
  if (stage.Marker(start).visible()) {
    s.ZoomFrame = FirstFrame;
    b.TimerPukZoom1.setEnabled(false);
  }
  if (route->area == Area::Neutral) {
    AnimMisPassNZ(stage, *route);
    return;
  }
  GlideAlong(stage, *route, start);
}

}  // namespace game
