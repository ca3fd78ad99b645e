// The dumps: out of an end zone into the neutral zone in an arc ("Rejeter Zone-Neutre"), and into an end
// ("Rejeter Zone-Offensive"), either from a spot of the neutral zone drawn once per card, or from one end
// all along the top or bottom boards and around behind the far net. The dumps start at frame 19.
#include <array>

#include "animation/board_courses.h"
#include "animation/net_and_stoppage_routines.h"
#include "shared/draws.h"
#include "shared/picture_library.h"

namespace game {

namespace {

using F = FrameControl;
using P = PlayCodeWord;

constexpr int FirstFrame = 19;

// ---- Out to the neutral zone ---------------------------------------------------------------------

// The three courses the others follow from, frames 19 to 26, variant 1; frame 19 is the marker's place.
constexpr std::array<Spot, 8> LeftMiddle{{{19, 1680, 1680}, {20, 1980, 1440}, {21, 2280, 1300}, {22, 2640, 1200},
                                          {23, 3000, 1220}, {24, 3340, 1320}, {25, 3660, 1520}, {26, 3880, 1800}}};
constexpr std::array<Spot, 8> RightMiddle{{{19, 6120, 1680}, {20, 5900, 1440}, {21, 5580, 1200}, {22, 5240, 1100},
                                           {23, 4880, 1080}, {24, 4520, 1180}, {25, 4220, 1220}, {26, 3920, 1560}}};
constexpr std::array<Spot, 8> RightBottom{{{19, 6360, 2640}, {20, 6140, 2400}, {21, 5820, 2160}, {22, 5480, 2060},
                                           {23, 5120, 2040}, {24, 4760, 2140}, {25, 4460, 2280}, {26, 4160, 2520}}};

// The left bottom course of variant 2 passes its frame 21 farther out than the rest of it.
constexpr std::array<Spot, 8> LeftBottom2() {
  std::array<Spot, 8> spots = Shifted(LeftMiddle, 120 + 400, 1080);
  spots[2].left = 2900;
  return spots;
}

constexpr std::array<KeyFrame, 2> DumpStart(F marker) {
  return {{{FirstFrame, marker, Keep, Keep, Keep, Show::Off},
           {FirstFrame, F::Puck, Keep, Keep, Keep, Show::On, "PokDNZ"}}};
}

template <F Marker, auto Spots>
constexpr auto DumpRows() {
  return Join(DumpStart(Marker), Glide<F::Puck, Spots>());
}

// Where the skater and the marker stand, by variant: variant 1 repeats what the rules engine set, variant 2
// stands nearer centre ice.
struct Stand {
  int skaterLeft, skaterTop, markerLeft, markerTop;
};

struct OutDump {
  P code;
  bool left;
  std::array<Stand, 2> stands;
  std::array<std::span<const KeyFrame>, 2> rows;
};

constexpr auto LftBtm1 = DumpRows<F::LeftMarker, Shifted(LeftMiddle, 120, 1080)>();
constexpr auto LftMid1 = DumpRows<F::LeftMarker, LeftMiddle>();
constexpr auto LftTop1 = DumpRows<F::LeftMarker, Shifted(LeftMiddle, 0, -720)>();
constexpr auto RghtBtm1 = DumpRows<F::RightMarker, RightBottom>();
constexpr auto RghtMid1 = DumpRows<F::RightMarker, RightMiddle>();
constexpr auto RghtTop1 = DumpRows<F::RightMarker, Shifted(RightMiddle, 0, -960)>();
constexpr auto LftBtm2 = DumpRows<F::LeftMarker, LeftBottom2()>();
constexpr auto LftMid2 = DumpRows<F::LeftMarker, Shifted(LeftMiddle, 500, 0)>();
constexpr auto LftTop2 = DumpRows<F::LeftMarker, Shifted(LeftMiddle, 500, -720)>();
constexpr auto RghtBtm2 = DumpRows<F::RightMarker, Shifted(RightBottom, -600, 0)>();
constexpr auto RghtMid2 = DumpRows<F::RightMarker, Shifted(RightMiddle, -400, 0)>();
constexpr auto RghtTop2 = DumpRows<F::RightMarker, Shifted(RightMiddle, -400, -960)>();

constexpr std::array<OutDump, 6> OutDumps{{
    {P::DNZLftBtm, true, {{{1080, 2280, 1800, 2760}, {1480, 2280, 2200, 2760}}}, {LftBtm1, LftBtm2}},
    {P::DNZLftMid, true, {{{960, 1200, 1680, 1680}, {1460, 1200, 2180, 1680}}}, {LftMid1, LftMid2}},
    {P::DNZLftTop, true, {{{960, 480, 1680, 960}, {1460, 480, 2180, 960}}}, {LftTop1, LftTop2}},
    {P::DNZRghtBtm, false, {{{6480, 2160, 6360, 2640}, {5880, 2160, 5760, 2640}}}, {RghtBtm1, RghtBtm2}},
    {P::DNZRghtMid, false, {{{6240, 1200, 6120, 1680}, {5840, 1200, 5720, 1680}}}, {RghtMid1, RghtMid2}},
    {P::DNZRghtTop, false, {{{6240, 240, 6120, 720}, {5840, 240, 5720, 720}}}, {RghtTop1, RghtTop2}},
}};
constexpr int OutDumpRest = 27;  // the puck rests where frame 26 left it until the stage pause

// ---- Into an end from the neutral zone -----------------------------------------------------------

// Frames 19 to 28, from the drawn start (SpotX, SpotY): how far the puck has gone along x, and its Top
// from SpotY by variant (1 curves up the rink picture first, 2 down it).
struct DeepPoint {
  int along, top1, top2;
};
constexpr std::array<DeepPoint, 10> DeepLeft{{{200, 120, 120}, {420, -120, 360}, {740, -360, 600}, {1080, -460, 700},
                                              {1440, -440, 720}, {1800, -380, 620}, {2100, -340, 580},
                                              {2400, -200, 440}, {2660, 100, 140}, {2920, 500, -260}}};
constexpr std::array<DeepPoint, 10> DeepRight{{{800, 240, 240}, {1100, 0, 480}, {1400, -140, 620}, {1760, -240, 720},
                                               {2120, -220, 700}, {2460, -120, 600}, {2780, 80, 400},
                                               {3000, 360, 120}, {3200, 600, -120}, {3400, 760, -280}}};
constexpr int DeepRest = 29;  // the puck rests where frame 28 left it until the stage pause

// ---- Along the boards into the far end ------------------------------------------------------------

constexpr auto LeftToRightTop = std::to_array<Spot>(
    {{19, 1840, 360}, {20, 2080, 260}, {21, 2360, 180}, {22, 2620, 140}, {23, 2880, 120}, {24, 3120, 120},
     {39, 6720, 120}, {40, 6960, 160}, {41, 7200, 240}, {42, 7420, 360}, {43, 7560, 560}, {44, 7680, 760}});
constexpr auto RightEndDown =
    std::to_array<Spot>({{45, 7700, 1020}, {46, 7700, 1280}, {47, 7700, 1540}, {48, 7700, 1800}});
constexpr auto LeftToRightBottom = std::to_array<Spot>(
    {{19, 1840, 2460}, {20, 2080, 2600}, {21, 2360, 2740}, {22, 2620, 2920}, {23, 2880, 3100}, {24, 3120, 3260},
     {25, 3360, 3400}, {26, 3600, 3400}, {41, 7200, 3100}, {42, 7420, 3080}, {43, 7570, 2910}, {44, 7680, 2700},
     {45, 7700, 2460}, {46, 7700, 2220}, {47, 7700, 1980}, {48, 7700, 1760}});
constexpr auto RightToLeftBottom = std::to_array<Spot>(
    {{19, 6000, 2760}, {20, 5760, 2880}, {21, 5520, 3000}, {22, 5280, 3100}, {23, 5040, 3220}, {24, 4800, 3320},
     {25, 4560, 3400}, {26, 4320, 3400}, {35, 2160, 3220}, {36, 1900, 3200}, {37, 1640, 3180}, {38, 1380, 3160},
     {39, 1120, 3140}, {40, 880, 3120},   {41, 640, 3100},   {42, 420, 3080},   {43, 270, 2910},   {44, 160, 2700},
     {45, 140, 2460},  {46, 140, 2220},   {47, 140, 1980},   {48, 140, 1760}});
// Off the top boards at frame 28, then about 210 twips left and 50 down a frame to the corner. The icing
// along the top boards to the left net runs the same stretch one frame later.
constexpr auto RightToLeftTopStart = std::to_array<Spot>({{19, 6040, 600}, {20, 5840, 500}, {21, 5640, 420},
                                                          {22, 5440, 330}, {23, 5280, 240}, {24, 5070, 180},
                                                          {25, 4880, 120}, {26, 4680, 110}, {27, 4470, 70},
                                                          {28, 4260, 60}});
constexpr auto LeftEndDown = std::to_array<Spot>({{48, 140, 1260}, {49, 140, 1500}, {50, 140, 1740}});

template <F Marker, auto Spots>
constexpr auto BoardRows() {
  constexpr std::array<KeyFrame, 4> extras{{{FirstFrame, Marker, Keep, Keep, Keep, Show::Off},
                                            {FirstFrame, F::Puck, Keep, Keep, Keep, Show::On},
                                            {22, F::Puck, Keep, Keep, Keep, Show::Keep, "PokDOZ"},
                                            {35, F::Puck, Keep, Keep, Keep, Show::Keep, "PokDOZ"}}};
  return Join(extras, Glide<F::Puck, Spots>());
}

constexpr auto TopToRight = BoardRows<F::LeftMarker, Then(LeftToRightTop, RightEndDown)>();
constexpr auto BottomToRight = BoardRows<F::LeftMarker, LeftToRightBottom>();
constexpr auto BottomToLeft = BoardRows<F::RightMarker, RightToLeftBottom>();
constexpr auto TopToLeftCourse = Then(Then(RightToLeftTopStart, TopBoardsToLeftCorner(29)), LeftEndDown);
constexpr auto TopToLeft = BoardRows<F::RightMarker, TopToLeftCourse>();

struct BoardDump {
  P code;
  int pose;
  bool fromLeft;
  int skaterLeft, skaterTop, markerLeft, markerTop;
  KeyframedPlay play;
};

// The board dumps run at 100 ms a frame whatever the long frame interval is.
constexpr int BoardFrameMs = 100;
constexpr std::array<BoardDump, 4> BoardDumps{{
    {P::DOZ0to10tp, 10, true, 1080, 360, 1800, 360, {P::DOZ0to10tp, true, FirstFrame, 49, Keep, TopToRight}},
    {P::DOZ0to10Btm, 10, true, 1080, 2160, 1800, 2160, {P::DOZ0to10Btm, true, FirstFrame, 49, Keep, BottomToRight}},
    {P::DOZTop10to0, 9, false, 6140, 480, 6140, 480, {P::DOZTop10to0, true, FirstFrame, 51, Keep, TopToLeft}},
    {P::DOZBtm10to0, 9, false, 6240, 2360, 6240, 2360, {P::DOZBtm10to0, true, FirstFrame, 49, Keep, BottomToLeft}},
}};

// The puck stays on show at its last point; the stage pause takes it away.
void RestUntilPause(const PlayStage& stage) {
  stage.rink().TimerPukZoom2.setEnabled(false);
  stage.PauseStage();
}

// A new start in the neutral zone for a dump in from there, drawn once per card; its replays reuse it.
void DrawDeepStart(const PlayStage& stage, bool rightwards) {
  MatchState& s = stage.match();
  Board& b = stage.rink();
  const int d = Draw(18);
  s.TmpPickB = d;
  s.SpotY = 100 * d + 500;
  if (s.TableKind == kind::DOZ) {
    s.PoseIndex = rightwards ? 10 : 9;
    b.ImgJoueur.setTop(s.SpotY);
    b.ShpePuckMid.setTop(s.SpotY);
    b.ImgJoueur.setPicture(library::Pose(s.PoseIndex));
  }
  const int e = Draw(15);
  s.TmpPickA = e;
  s.SpotX = 100 * e + (rightwards ? 2300 : 3100);
  b.ImgJoueur.setLeft(s.SpotX);
  b.ShpePuckMid.setLeft(rightwards ? s.SpotX + 720 : s.SpotX);
  s.DumpFindsStart = false;
}

}  // namespace

void AnimDumpNZ(const PlayStage& stage) {
  MatchState& s = stage.match();
  Board& b = stage.rink();
  const OutDump* dump = nullptr;
  for (const OutDump& d : OutDumps)
    if (d.code == s.PlayCode) dump = &d;
  if (!dump) return;
  const std::size_t variant = s.PlayVariant == 2 ? 1 : 0;
  const Stand& stand = dump->stands[variant];
  forms::Shape& marker = stage.Marker(dump->left ? PuckMarker::Left : PuckMarker::Right);
  b.ImgJoueur.move(stand.skaterLeft, stand.skaterTop);
  marker.move(stand.markerLeft, stand.markerTop);
  if (marker.visible()) {
    s.ZoomFrame = FirstFrame;
    b.TimerPukZoom1.setEnabled(false);
  }
  PlayFrames(stage, {dump->code, true, FirstFrame, OutDumpRest + 1, Keep, dump->rows[variant]});
  if (s.ZoomFrame >= OutDumpRest) RestUntilPause(stage);
}

void AnimDumpOZ(const PlayStage& stage) {
  MatchState& s = stage.match();
  Board& b = stage.rink();
  const P code = s.PlayCode;
  b.TimerPukZoom2.setInterval(s.ZoomTickAltMs);
  const BoardDump* board = nullptr;
  for (const BoardDump& d : BoardDumps)
    if (d.code == code) board = &d;
  if (board && s.TableKind == kind::DOZ) b.ImgJoueur.setPicture(library::Pose(board->pose));

  if (board) {
    b.ImgJoueur.move(board->skaterLeft, board->skaterTop);
    stage.Marker(board->fromLeft ? PuckMarker::Left : PuckMarker::Right).move(board->markerLeft, board->markerTop);
    PlayFrames(stage, board->play);
    b.TimerPukZoom2.setInterval(BoardFrameMs);
    return;
  }

  const bool rightwards = code == P::DOZciRght;
  if (!rightwards && code != P::DOZciLeft) return;
  if (s.DumpFindsStart) DrawDeepStart(stage, rightwards);
  const auto& course = rightwards ? DeepRight : DeepLeft;
  const bool second = s.PlayVariant == 2;
  std::array<KeyFrame, DeepLeft.size() + 2> rows{};
  rows[0] = {FirstFrame, F::MidMarker, Keep, Keep, Keep, Show::Off};
  rows[1] = {FirstFrame, F::Puck, Keep, Keep, Keep, Show::On, "PokDOZ"};
  for (std::size_t k = 0; k < course.size(); ++k) {
    const DeepPoint& p = course[k];
    rows[k + 2] = {FirstFrame + static_cast<int>(k), F::Puck, rightwards ? s.SpotX + p.along : s.SpotX - p.along,
                   s.SpotY + (second ? p.top2 : p.top1)};
  }
  PlayFrames(stage, {code, true, FirstFrame, DeepRest + 1, Keep, rows});
  if (s.ZoomFrame >= DeepRest) RestUntilPause(stage);
}

}  // namespace game
