#include "board/carried_puck.h"

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "forms/runtime.h"
#include "forms/stand_in.h"
#include "shared/picture_library.h"

namespace game {

namespace {

// The markers: the three rest markers and the moving puck.
std::array<const forms::Shape*, 4> MarkersOf(const RinkBoard& b) {
  return {&b.ShpePuckLeft, &b.ShpePuckMid, &b.ShpePuckRight, &b.ShpePuckXample2};
}

// The trail's discs, as many as the board holds.
template <class F>
bool AnyDisc(const RinkBoard& b, F f) {
  for (int disc = b.ShpeLargPuck.lbound(); disc <= b.ShpeLargPuck.ubound(); ++disc)
    if (f(b.ShpeLargPuck(disc))) return true;
  return false;
}

// A marker parked beyond the rink's edge shows nothing of the puck.
bool OnTheIce(const RinkBoard& b, const forms::Control& c) {
  const forms::PictureBox& ice = b.PicBxPUCK;
  return c.left() < ice.width() && c.left() + c.width() > 0 && c.top() < ice.height() && c.top() + c.height() > 0;
}

// The skater of the play and the checker or scorer show the play the rules gave; the penalty-shot figure
// and the light show's skater show a play of their own, whose puck never leaves them.
bool ShowsTheRulesPlay(const RinkBoard& b, const forms::Image& figure) {
  return &figure == &b.ImgJoueur || &figure == &b.ImgJoueurREF;
}

// A play's picture of the library, by its pose and whether it is the black-and-white twin; none for any
// other picture. The library's handles last as long as the program: they are paired once.
const std::pair<int, bool>* PoseOf(const forms::Picture& picture) {
  static const std::map<const forms::PictureData*, std::pair<int, bool>> poses = [] {
    std::map<const forms::PictureData*, std::pair<int, bool>> out;
    for (int n = 0; n <= 62; ++n) {
      if (const forms::Picture colour = library::Pose(n)) out[colour.get()] = {n, false};
      // 52..55 of the black-and-white list are the line-up's skaters, no play's.
      if (n >= 52 && n <= 55) continue;
      if (const forms::Picture grey = library::PoseBW(n)) out[grey.get()] = {n, true};
    }
    return out;
  }();
  const auto pose = poses.find(picture.get());
  return pose == poses.end() ? nullptr : &pose->second;
}

}  // namespace

// Asked at every painting of a figure: no list is built for it.
bool RinkShowsThePuck(const RinkBoard& b) {
  auto onTheIce = [&b](const forms::Shape& puck) { return puck.shown() && OnTheIce(b, puck); };
  for (const forms::Shape* marker : MarkersOf(b))
    if (onTheIce(*marker)) return true;
  return AnyDisc(b, onTheIce);
}

// The trail stays the puck while new cards fly over the rink and the board hides it under its picture.
bool TrailShowsThePuck(const RinkBoard& b) {
  return AnyDisc(b, [&b](const forms::Shape& disc) { return disc.visible() && OnTheIce(b, disc); });
}

forms::Shape* DotMarkerOf(const MatchState& s, RinkBoard& b) {
  if (!s.FaceOffStaged || !s.FaceOffPlay) return nullptr;
  switch (s.FaceOffSpot) {
    case FaceOffSpotCode::FOLeftTop:
    case FaceOffSpotCode::FOLeftBtm: return &b.ShpePuckLeft;
    case FaceOffSpotCode::FORightTop:
    case FaceOffSpotCode::FORightBtm: return &b.ShpePuckRight;
    default: break;
  }
  return nullptr;
}

forms::Shape* RestMarkerOf(const MatchState& s, RinkBoard& b) {
  switch (s.PuckSide) {
    case PuckSideWord::RghtPck: return &b.ShpePuckRight;
    case PuckSideWord::LeftPck: return &b.ShpePuckLeft;
    case PuckSideWord::PckNZ: return &b.ShpePuckMid;
    case PuckSideWord::none:
    case PuckSideWord::OutRink: break;
  }
  return nullptr;
}

namespace {

bool IsTrailDisc(const RinkBoard& b, const forms::Shape& puck) {
  return AnyDisc(b, [&puck](const forms::Shape& disc) { return &disc == &puck; });
}

bool IsRestMarker(const RinkBoard& b, const forms::Shape& puck) {
  return &puck == &b.ShpePuckLeft || &puck == &b.ShpePuckMid || &puck == &b.ShpePuckRight;
}

// The trail's disc or the penalty shot's figure holds the puck: no rest marker stands for it.
bool HeldElsewhere(const MatchState& s, const RinkBoard& b) { return TrailShowsThePuck(b) || s.TableKind == kind::PST; }

// Every puck on the rink goes but `kept`; the trail's discs, one puck together, all stay when `kept` is one.
void HideThePucksBut(RinkBoard& b, const forms::Shape* kept) {
  for (forms::Shape* marker : {&b.ShpePuckRight, &b.ShpePuckLeft, &b.ShpePuckMid, &b.ShpePuckXample2, &b.puck})
    if (marker != kept) marker->setVisible(false);
  if (!kept || !IsTrailDisc(b, *kept)) b.ShpeLargPuck.forEach([](forms::Shape& d) { d.setVisible(false); });
}

}  // namespace

bool ShowThePuck(const MatchState& s, RinkBoard& b, forms::Shape& puck) {
  if (IsRestMarker(b, puck) && HeldElsewhere(s, b)) return false;
  // The others go before this one shows, so that not even a change in between holds two.
  HideThePucksBut(b, &puck);
  puck.setVisible(true);
  return true;
}

void ClearThePlaysPucks(MatchState& s, RinkBoard& b) {
  HideThePucksBut(b, nullptr);
  HandThePuck(s, b, false);
}

int PucksOnTheIce(const RinkBoard& b) {
  int pucks = 0;
  for (const forms::Shape* marker : MarkersOf(b))
    if (marker->visible() && OnTheIce(b, *marker)) ++pucks;
  if (b.puck.visible() && OnTheIce(b, b.puck)) ++pucks;
  return pucks + (TrailShowsThePuck(b) ? 1 : 0);
}

void ShowThePuckAtRest(const MatchState& s, RinkBoard& b) {
  const bool elsewhere = HeldElsewhere(s, b);
  if (s.PuckSide == PuckSideWord::none && !elsewhere) return;
  forms::Shape* shown = elsewhere ? nullptr : RestMarkerOf(s, b);
  if (shown) {
    ShowThePuck(s, b, *shown);
    return;
  }
  for (forms::Shape* marker : {&b.ShpePuckRight, &b.ShpePuckLeft, &b.ShpePuckMid}) marker->setVisible(false);
}

void TakeThePuckOffTheRink(MatchState& s, RinkBoard& b) {
  // The rules have put the puck at the dot of the end-zone face-off on the table: there it stays in sight
  // through the penalty's turns, rather than leaving the rink empty until the next card.
  if (forms::Shape* dot = TrailShowsThePuck(b) ? nullptr : DotMarkerOf(s, b)) {
    ShowThePuck(s, b, *dot);
  } else {
    for (forms::Shape* marker : {&b.ShpePuckRight, &b.ShpePuckLeft, &b.ShpePuckMid, &b.ShpePuckXample2})
      marker->setVisible(false);
  }
  s.PenaltyCutThePlay = true;
  HandThePuck(s, b, false);
}

bool FigureCarriesThePuck(const MatchState& s, const RinkBoard& b, const forms::Image& figure) {
  if (ShowsTheRulesPlay(b, figure) && !s.PuckWithFigure) return false;
  return !RinkShowsThePuck(b);
}

void HandThePuck(MatchState& s, RinkBoard& b, bool toTheFigure) {
  if (s.PuckWithFigure == toTheFigure) return;
  s.PuckWithFigure = toTheFigure;
  for (const forms::Image* figure : {&b.ImgJoueur, &b.ImgJoueurREF}) forms::runtime().markChanged(*figure);
}

void PlaceThePuck(MatchState& s, RinkBoard& b, bool withTheFigure) {
  s.PenaltyCutThePlay = false;
  // The penalty shot on the table shows the puck at its own figure until the next card.
  HandThePuck(s, b, withTheFigure && s.TableKind != kind::PST);
}

void EndTheStage(MatchState& s, RinkBoard& b, bool stays) { HandThePuck(s, b, stays && !s.PenaltyCutThePlay); }

void LetTheIceTakeThePuck(MatchState& s, Board& b) {
  // A stage that has just ended left the puck where its play leaves it.
  if (b.TimerPukZoom1.enabled()) return;
  if (s.PuckWithFigure && RinkShowsThePuck(b)) HandThePuck(s, b, false);
}

void ShowTheCarriedPuck(const MatchState& s, RinkBoard& b) {
  std::vector<const forms::Control*> reads;
  for (const forms::Shape* marker : MarkersOf(b)) reads.push_back(marker);
  for (int disc = b.ShpeLargPuck.lbound(); disc <= b.ShpeLargPuck.ubound(); ++disc)
    reads.push_back(&b.ShpeLargPuck(disc));
  for (const forms::Image* figure : {&b.ImgJoueur, &b.ImgJoueurREF, &b.ImgHiYlw, &b.ImgSpotzRink}) {
    forms::setStandIn(
        *figure,
        [&s, &b, figure](const forms::Picture& own) -> forms::Picture {
          const std::pair<int, bool>* pose = PoseOf(own);
          if (!pose || !FigureCarriesThePuck(s, b, *figure)) return nullptr;
          return library::PoseCarrying(pose->first, pose->second, b.ShpePuckXample2.borderColor());
        },
        reads);
  }
}

}  // namespace game
