// The path mover: each tick moves the mover of the play (the puck, the skater, the checker) one step along
// its path, tests its arrival against the target of the play code and then ends the stage, blowing the
// referee's whistle where the play calls for it; while a goal is shown it also flashes the goal light.
#include <array>
#include <initializer_list>

#include "animation/path_kit.h"
#include "animation/play_routines.h"
#include "animation/puck_move.h"
#include "board/carried_puck.h"
#include "board/turn_kit.h"

namespace game {

namespace {

using P = PlayCodeWord;
using M = PuckMarker;

// What an arrival is tested against: a rest marker's Left, or a fixed line of the rink.
// The offside lines are where the offside skater shows, before the puck reaches its marker.
enum class Target { LeftMarker, MidMarker, RightMarker, LeftNet, RightNet, LeftBoards, RightBoards, LeftOffside, RightOffside };

int LineOf(const PlayStage& stage, Target t) {
  switch (t) {
    case Target::LeftMarker: return static_cast<int>(stage.rink().ShpePuckLeft.left());
    case Target::MidMarker: return static_cast<int>(stage.rink().ShpePuckMid.left());
    case Target::RightMarker: return static_cast<int>(stage.rink().ShpePuckRight.left());
    case Target::LeftNet: return 755;
    case Target::RightNet: return 7105;
    case Target::LeftBoards: return 195;
    case Target::LeftOffside: return 3000;
    case Target::RightOffside: return 4800;
    case Target::RightBoards: break;
  }
  return 7805;
}

// The puck's x has come to within `reach` of the line, or passed it, in its direction of travel.
bool Reached(int x, bool growing, int line, int reach) { return growing ? x >= line - reach : x <= line + reach; }

// Puck paths: the puck alone moves; only x is tested.
struct PuckArrival {
  std::initializer_list<P> codes;
  bool growing;
  Target target;
  int reach;
  bool showTarget;  // the target marker and the receiver show as the puck goes
  bool hideSkater;
};

const std::array<PuckArrival, 10> PuckArrivals{{
    {{P::PASSRght, P::NzPSSBluRght, P::BAwayRght, P::OZPSSRight}, true, Target::RightMarker, 195, true, false},
    {{P::RghtPSSRght}, false, Target::RightMarker, 195, true, false},
    {{P::PASSLft, P::NzPSSBluLeft, P::BAwayLeft, P::OZPSSLeft}, false, Target::LeftMarker, 195, true, false},
    {{P::LeftPSSLeft}, true, Target::LeftMarker, 195, true, false},
    {{P::NZPSSLft, P::NZLftPssNZRght}, true, Target::MidMarker, 195, true, false},
    {{P::NZPSSRght, P::NZRghtPssNZLft}, false, Target::MidMarker, 195, true, false},
    {{P::BSdoRght, P::WSRghtTop, P::WSDivRgt, P::BSRght, P::SlpRghtZone}, true, Target::RightNet, 0, false, false},
    {{P::BSdoLftdo, P::WSLftTop, P::WSDivLeft, P::BSLft, P::SlpLftZone}, false, Target::LeftNet, 0, false, false},
    {{P::SlpRghtZone, P::SlapDivRt, P::WSRghtZone}, true, Target::RightNet, 0, false, true},
    {{P::SlpLftZone, P::SlapLftDiv, P::WSLftZone}, false, Target::LeftNet, 0, false, true},
}};

// Whistle paths: the puck's arrival ends with the referee's call.
enum class Whistle { OutOfRink, TwoLine, OffsideSkater, Offside };

struct WhistleArrival {
  P code;
  bool growing;
  Target target;
  int reach;
  Whistle whistle;
  M marker;  // the marker the puck comes to rest at
};

constexpr std::array<WhistleArrival, 8> WhistleArrivals{{
    {P::OORSlapRght, true, Target::RightBoards, 0, Whistle::OutOfRink, M::Right},
    {P::OORSlapLft, false, Target::LeftBoards, 0, Whistle::OutOfRink, M::Left},
    {P::TwoLPLeft, true, Target::MidMarker, 300, Whistle::TwoLine, M::Mid},
    {P::TwoLPRght, false, Target::MidMarker, 300, Whistle::TwoLine, M::Mid},
    {P::OffSideLeft, false, Target::LeftOffside, 0, Whistle::OffsideSkater, M::Left},
    {P::OffSideLeft, false, Target::LeftMarker, 195, Whistle::Offside, M::Left},
    {P::OffSideRght, true, Target::RightOffside, 0, Whistle::OffsideSkater, M::Right},
    {P::OffSideRght, true, Target::RightMarker, 195, Whistle::Offside, M::Right},
}};

// Skater paths: the skater skates to its target; on arrival it stands exactly on it and the puck's rest
// marker is placed at its stick.
enum class SkaterTarget { Ring, MidMarker };
enum class StickRule { Regain, InterceptRight, InterceptLeft, Fixed };

struct SkaterArrival {
  std::initializer_list<P> codes;
  SkaterTarget target;
  StickRule rule;
  M marker;
  int dx, dy;  // the marker from the skater, for the fixed rule
};

const std::array<SkaterArrival, 7> SkaterArrivals{{
    {{P::RcverZoneRght, P::RcverZoneLft, P::RcverNtrlZne}, SkaterTarget::Ring, StickRule::Regain, M::Mid, 0, 1200},
    {{P::ItceptRight}, SkaterTarget::MidMarker, StickRule::InterceptRight, M::Right, 0, 960},
    {{P::ItceptLeft, P::ItceptNtrlZn}, SkaterTarget::MidMarker, StickRule::InterceptLeft, M::Left, 0, 960},
    {{P::OZoneRght}, SkaterTarget::MidMarker, StickRule::Fixed, M::Right, 280, 1200},
    {{P::OZoneLeft}, SkaterTarget::MidMarker, StickRule::Fixed, M::Left, 260, 1200},
    {{P::NeutZfrRght}, SkaterTarget::MidMarker, StickRule::Fixed, M::Right, 640, 1160},
    {{P::NeutZfrLeft}, SkaterTarget::MidMarker, StickRule::Fixed, M::Left, 60, 1160},
}};

// Carried pucks: the rest marker that skates along with the skater.
struct CarriedPuck {
  P code;
  M marker;
  bool onlyReplay;  // only while the first-frame flag is 0 (the interception's later showings)
};

constexpr std::array<CarriedPuck, 10> CarriedPucks{{
    {P::OZoneLeft, M::Left, false},    {P::RcverZoneLft, M::Left, false}, {P::NeutZfrLeft, M::Left, false},
    {P::ItceptLeft, M::Left, true},    {P::ItceptNtrlZn, M::Left, true},  {P::RcverNtrlZne, M::Mid, false},
    {P::OZoneRght, M::Right, false},   {P::RcverZoneRght, M::Right, false}, {P::NeutZfrRght, M::Right, false},
    {P::ItceptRight, M::Right, true},
}};

constexpr bool Among(P code, std::initializer_list<P> codes) {
  for (P c : codes)
    if (c == code) return true;
  return false;
}

constexpr std::initializer_list<P> SkaterCodes{P::OZoneLeft,  P::OZoneRght,   P::RcverZoneLft, P::RcverZoneRght,
                                               P::RcverNtrlZne, P::NeutZfrLeft, P::NeutZfrRght, P::ItceptLeft,
                                               P::ItceptNtrlZn, P::ItceptRight};
constexpr std::initializer_list<P> CheckCodes{P::CheckLeft, P::CheckRght, P::CheckNZ};
// The regain and the interception leave the puck where it lies; every other path moves it by its
// direction, the zone skates' hidden puck too, so that a check shown later with another card on the table
// starts from where the skate left it.
constexpr std::initializer_list<P> PuckStaysCodes{P::RcverZoneLft, P::RcverZoneRght, P::RcverNtrlZne,
                                                  P::ItceptLeft,   P::ItceptNtrlZn,  P::ItceptRight};

// The wrist shot from the top: the x of the puck at which each of its two sounds plays, by its frame
// interval.
struct WristShotSound {
  P code;
  int tickMs;
  int xFirst, xSecond;  // "PokWS1", "PokWS2"
};

constexpr std::array<WristShotSound, 6> WristShotPoints{{
    {P::WSRghtTop, 300, 6000, 6000},
    {P::WSLftTop, 300, 1560, 1560},
    {P::WSRghtTop, 100, 6400, 6500},
    {P::WSRghtTop, 200, 6200, 6200},
    {P::WSLftTop, 100, 1160, 1060},
    {P::WSLftTop, 200, 1360, 1360},
}};

}  // namespace

void PuckMove::TimerGdPck_Timer() {
  auto& s = state;
  auto& b = board;
  if (s.PlayCode != P::SaveRght && s.PlayCode != P::SaveLft) {
    forms::Shape& puck = b.ShpePuckXample2;
    if (puck.width() != 195 || puck.height() != 195) puck.move(puck.left(), puck.top(), 195, 195);
  }
  WristShotSounds(true);
  if (!b.LblIceAdv.caption().empty()) b.LblIceAdv.setVisible(false);
  if (CheckContact()) return;
  const bool arrived = PuckArrives() | WhistleArrives() | SkaterArrives();
  if (arrived) stage_.EndPathStage();
  MoveMovers();
  LetTheIceTakeThePuck(s, b);
  WristShotSounds(false);
  StepGoalLight();
}

bool PuckMove::PuckArrives() {
  auto& b = board;
  const int x = static_cast<int>(b.ShpePuckXample2.left());
  bool arrived = false;
  for (const PuckArrival& row : PuckArrivals) {
    if (!Among(state.PlayCode, row.codes) || !Reached(x, row.growing, LineOf(stage_, row.target), row.reach)) continue;
    b.ShpePuckXample2.setVisible(false);
    if (row.showTarget) {
      const M marker = row.target == Target::LeftMarker ? M::Left : row.target == Target::MidMarker ? M::Mid : M::Right;
      ShowThePuck(stage_.match(), stage_.rink(), stage_.Marker(marker));
      b.ImgJoueur.setVisible(true);
    }
    if (row.hideSkater) b.ImgJoueur.setVisible(false);
    arrived = true;
  }
  return arrived;
}

bool PuckMove::WhistleArrives() {
  auto& s = state;
  auto& b = board;
  const int x = static_cast<int>(b.ShpePuckXample2.left());
  const auto showCall = [&b] {
    b.ImgJoueurREF.setVisible(true);
    b.LblPtyWhat.setVisible(true);
    b.ShapePty.setVisible(true);
  };
  bool arrived = false;
  for (const WhistleArrival& row : WhistleArrivals) {
    if (row.code != s.PlayCode) continue;
    if (!Reached(x, row.growing, LineOf(stage_, row.target), row.reach)) continue;
    switch (row.whistle) {
      case Whistle::OutOfRink:
        if (s.PlyrNeedsCards) Sonne("PokICG");
        b.ShpePuckXample2.setVisible(false);
        b.ImgJoueur.setVisible(false);
        showCall();
        arrived = true;
        break;
      case Whistle::TwoLine:
        if (s.PlyrNeedsCards) {
          Sonne("PokTLP");
          showCall();
        }
        b.ShpePuckXample2.setVisible(false);
        b.ImgJoueur.setVisible(true);
        ShowThePuck(stage_.match(), stage_.rink(), b.ShpePuckMid);
        arrived = true;
        break;
      case Whistle::OffsideSkater: b.ImgJoueur.setVisible(true); break;
      case Whistle::Offside:
        b.ShpePuckXample2.setVisible(false);
        ShowThePuck(stage_.match(), stage_.rink(), stage_.Marker(row.marker));
        showCall();
        if (s.PlyrNeedsCards) Sonne("PokOS");
        arrived = true;
        break;
    }
  }
  return arrived;
}

// A skater path arrives when both axes have come within 195 of the target in the direction of travel.
// A skater with no diagonal direction never moves: it is set on its target at once, so that its stage
// still ends.
bool PuckMove::SkaterArrives() {
  auto& s = state;
  auto& b = board;
  const SkaterArrival* row = nullptr;
  for (const SkaterArrival& r : SkaterArrivals)
    if (Among(s.PlayCode, r.codes)) row = &r;
  if (!row) return false;
  const forms::Control& target = row->target == SkaterTarget::Ring ? static_cast<const forms::Control&>(b.ShapeCircumFO)
                                                                   : b.ShpePuckMid;
  const int tx = static_cast<int>(target.left()), ty = static_cast<int>(target.top());
  forms::Image& skater = b.ImgJoueur;
  const bool diagonal = IsDiagonal(s.PathDir);
  if (diagonal && !(Reached(static_cast<int>(skater.left()), GrowsX(s.PathDir), tx, 195) &&
                    Reached(static_cast<int>(skater.top()), GrowsY(s.PathDir), ty, 195)))
    return false;
  skater.move(tx, ty);
  switch (row->rule) {
    case StickRule::Regain: {
      const int dx = s.PoseIndex == 32 ? 420 : s.PoseIndex == 33 ? 280 : -1;
      if (dx < 0) break;
      // The code's own marker and the two others all go to the stick.
      for (M marker : {M::Left, M::Mid, M::Right}) stage_.Marker(marker).move(tx + dx, ty + row->dy);
      break;
    }
    case StickRule::InterceptRight:
    case StickRule::InterceptLeft: {
      const int dx = s.PoseIndex == 15 ? 620 : s.PoseIndex == 16 ? 60 : -1;
      if (dx >= 0) stage_.Marker(row->marker).move(tx + dx, ty + row->dy);
      (row->rule == StickRule::InterceptRight ? b.ShpePuckLeft : b.ShpePuckRight).setVisible(false);
      ShowThePuck(stage_.match(), stage_.rink(), stage_.Marker(row->marker));
      break;
    }
    case StickRule::Fixed: stage_.Marker(row->marker).move(tx + row->dx, ty + row->dy); break;
  }
  s.PathDir = PathDirWord::na;
  return true;
}

// The checker skates at the checked skater; contact is made when it comes within 200 twips of it from the
// side its pose faces. A checker facing neither way makes contact by its direction of travel, or at once
// when it has none, so that the check still ends.
bool PuckMove::CheckContact() {
  auto& s = state;
  auto& b = board;
  if (!Among(s.PlayCode, CheckCodes)) return false;
  const int x = static_cast<int>(b.ImgJoueurREF.left()), skater = static_cast<int>(b.ImgJoueur.left());
  bool contact;
  if (s.PoseIndex == 3) contact = x <= skater + 200;
  else if (s.PoseIndex == 4) contact = x >= skater - 200;
  else contact = !IsDiagonal(s.PathDir) || Reached(x, GrowsX(s.PathDir), skater, 200);
  if (!contact) return false;
  stage_.SoundOfFile({"PokCHKCrowdBoo", "PokCHKCrowdRoar", "PokCHKCrowdX"});
  b.ImgJoueurREF.setVisible(false);
  b.ImgJoueur.setVisible(true);
  const M marker = s.PlayCode == P::CheckLeft ? M::Left : s.PlayCode == P::CheckNZ ? M::Mid : M::Right;
  ShowThePuck(stage_.match(), stage_.rink(), stage_.Marker(marker));
  b.TimerGdPck.setEnabled(false);
  RunRoutine(stage_, PlayRoutine::AnimCheckHit);
  return true;
}

void PuckMove::MoveMovers() {
  auto& s = state;
  auto& b = board;
  const P code = s.PlayCode;
  if (Among(code, SkaterCodes)) MoveAlong(b.ImgJoueur, s.PathDir, s.StepX, s.StepY, s.ZoomTickMs);
  if (Among(code, CheckCodes)) MoveAlong(b.ImgJoueurREF, s.PathDir, s.StepX, s.StepY, s.ZoomTickMs);
  for (const CarriedPuck& carried : CarriedPucks)
    if (carried.code == code && (!carried.onlyReplay || !stage_.FirstFrame()))
      MoveAlong(stage_.Marker(carried.marker), s.PathDir, s.StepX, s.StepY, s.ZoomTickMs);

  // The loose puck of an interception's first showing: it runs the other way, in the direction the
  // interception keeps in PlaySoundFile; after an intercepted shot, by the set-up's picks.
  const bool intercept = code == P::ItceptRight || code == P::ItceptLeft || code == P::ItceptNtrlZn;
  if (intercept && stage_.FirstFrame()) {
    forms::Shape& loose = code == P::ItceptRight ? b.ShpePuckLeft : b.ShpePuckRight;
    const bool shot = s.PrevCardCode == kind::BS || s.PrevCardCode == kind::WS;
    if (!shot) {
      for (PathDirWord dir : {PathDirWord::LeftPTopP, PathDirWord::LeftPTopM, PathDirWord::LeftMTopP,
                              PathDirWord::LeftMTopM})
        if (s.PlaySoundFile == word(dir)) MoveAlong(loose, dir, s.StepX, s.StepY, 0);
    } else if (code == P::ItceptRight && s.PlaySoundFile == "LeftPTopM") {
      loose.move(loose.left() + s.TmpPickA, loose.top() - s.TmpPickB);
    } else if (code == P::ItceptLeft && s.PlaySoundFile == "LeftMTopM") {
      loose.move(loose.left() - s.TmpPickA, loose.top() - s.TmpPickB);
    }
  }

  if (!Among(code, PuckStaysCodes) && !Among(code, CheckCodes))
    MoveAlong(b.ShpePuckXample2, s.PathDir, s.StepX, s.StepY, s.ZoomTickMs);
}

// The wrist shot from the top sounds as its puck passes given points: at its start (before the move) with
// the slow frame of 300 ms, on the way (after the move) with the others.
void PuckMove::WristShotSounds(bool atStart) {
  auto& s = state;
  const int x = static_cast<int>(board.ShpePuckXample2.left());
  for (const WristShotSound& row : WristShotPoints) {
    if (row.code != s.PlayCode || row.tickMs != s.ZoomTickMs || (row.tickMs == 300) != atStart) continue;
    if (s.PlaySoundFile == "PokWS1.wav" && x == row.xFirst) Sonne("PokWS1");
    if (s.PlaySoundFile == "PokWS2.wav" && x == row.xSecond) Sonne("PokWS2");
  }
}

void PuckMove::StepGoalLight() {
  auto& s = state;
  if (!IsScoringKind(s.TableKind)) return;
  if (s.GoalLightFrame < 1 || s.GoalLightFrame > 6) s.GoalLightFrame = 1;
  board.ImgGoalLight(0).setPicture(board.ImgGoalLight(s.GoalLightFrame).picture());
  s.GoalLightFrame += 1;
}

}  // namespace game
