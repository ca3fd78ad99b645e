// The two clocks of every stage: the frame clock steps the keyframed plays (and blinks the computer's
// penalty shot); the stage pause closes every stage, shows the finished stage's rest marker, keeps or
// renews the play's set-up, and dispatches the next stage.
#include <array>
#include <initializer_list>

#include "animation/dispatch_tables.h"
#include "animation/play_routines.h"
#include "animation/puck_move.h"
#include "board/carried_puck.h"
#include "match/turn_flow.h"
#include "presentation/rink_presentation.h"
#include "shared/picture_library.h"

namespace game {

namespace {

using P = PlayCodeWord;

// What the stage pause does with the rest markers of a finished stage.
enum class MarkerEnd {
  LeftIfPuckShown, RightIfPuckShown, HidePuckIfShown, ShowLeft, ShowRight, PuckToLeft, PuckToRight,
  NeutralMisPass, StopPathMover, IcingAtRest,
};

struct MarkerEndRow {
  std::initializer_list<P> codes;
  MarkerEnd end;
};

const std::array<MarkerEndRow, 12> MarkerEnds{{
    {{P::DNZLftBtm, P::DNZLftMid, P::DNZLftTop}, MarkerEnd::LeftIfPuckShown},
    {{P::DNZRghtBtm, P::DNZRghtMid, P::DNZRghtTop}, MarkerEnd::RightIfPuckShown},
    {{P::DOZciLeft, P::DOZciRght}, MarkerEnd::HidePuckIfShown},
    {{P::DOZ0to10tp, P::DOZ0to10Btm}, MarkerEnd::ShowLeft},
    {{P::DOZBtm10to0, P::DOZTop10to0}, MarkerEnd::ShowRight},
    {{P::MPLftTp, P::MPLftCtr}, MarkerEnd::PuckToLeft},
    {{P::MPRghtTp, P::MPRghtCtr, P::MPRghtBtm}, MarkerEnd::PuckToRight},
    {{P::MPNZTpLft, P::MPNZCtrRght, P::MPNZBtm, P::MPNZCtrLft}, MarkerEnd::NeutralMisPass},
    {{P::WSRghtTop, P::WSLftTop}, MarkerEnd::StopPathMover},
    {{P::IcingLeft, P::IcingRight}, MarkerEnd::IcingAtRest},
    {{P::HPLft, P::BSLft, P::MNLftA, P::RbndLft, P::SaveLft, P::BSdoLftdo}, MarkerEnd::ShowLeft},
    {{P::HPRght, P::BSRght, P::MNRghtB, P::RbndRght, P::SaveRght, P::BSdoRght}, MarkerEnd::ShowRight},
}};

// What the stage pause does with the first-frame flag (set to -1 first): 0 keeps the set-up, so that the
// next stage starts again from what the routine kept.
enum class SetUpEnd { KeepSetUp, LeftKeep, RightKeep, MidKeep, CheckKeep, EmptyCallTag };

struct SetUpRow {
  std::initializer_list<P> codes;
  SetUpEnd end;
};

const std::array<SetUpRow, 8> SetUpEnds{{
    {{P::ScresLft, P::ScresRght}, SetUpEnd::KeepSetUp},
    {{P::BAwayLeft, P::PASSLft, P::NzPSSBluLeft, P::LeftPSSLeft, P::OZPSSLeft, P::SlpLftZone, P::WSLftZone},
     SetUpEnd::LeftKeep},
    {{P::BAwayRght, P::PASSRght, P::NzPSSBluRght, P::RghtPSSRght, P::OZPSSRight, P::SlpRghtZone, P::WSRghtZone},
     SetUpEnd::RightKeep},
    {{P::NZPSSLft, P::NZPSSRght, P::NZLftPssNZRght, P::NZRghtPssNZLft}, SetUpEnd::MidKeep},
    {{P::OZoneLeft, P::OZoneRght, P::RcverZoneLft, P::RcverZoneRght, P::RcverNtrlZne, P::TwoLPLeft, P::TwoLPRght},
     SetUpEnd::KeepSetUp},
    {{P::CheckLeft, P::CheckRght, P::CheckNZ}, SetUpEnd::CheckKeep},
    {{P::OffSideLeft, P::OffSideRght, P::NeutZfrLeft, P::NeutZfrRght, P::ItceptLeft, P::ItceptNtrlZn, P::ItceptRight},
     SetUpEnd::KeepSetUp},
    {{P::OORSlapLft, P::OORSlapRght}, SetUpEnd::EmptyCallTag},
}};

template <class Row, std::size_t N>
const Row* RowFor(const std::array<Row, N>& rows, PlayCodeWord code) {
  for (const Row& row : rows)
    for (PlayCodeWord c : row.codes)
      if (c == code) return &row;
  return nullptr;
}

}  // namespace

void PuckMove::TimerPukZoom2_Timer() {
  auto& s = state;
  auto& b = board;
  if (s.ZoomFrame > 254) s.ZoomFrame = 0;
  const bool moving = s.PlayCode != PlayCodeWord::NoPuckMove;
  if (moving || s.TableKind == kind::PST) s.ZoomFrame += 1;
  // No play to step: the clock stops rather than tick on empty until the next dispatch.
  if (!moving && s.TableKind != kind::PST) {
    s.ZoomFrame = 0;
    b.TimerPukZoom2.setEnabled(false);
    return;
  }
  // The penalty shot blinks eleven times, lit first and last, with its sound each time, then hands back;
  // the clock stops there in every mode.
  if (s.TableKind == kind::PST) {
    if (s.ZoomFrame >= 1 && s.ZoomFrame <= 11)
      b.ImgHiYlw.setPicture(s.ZoomFrame % 2 ? library::Pose(31) : library::PoseBW(31));
    Sonne("PokPSTxxx");
    if (s.ZoomFrame > 10) {
      s.ZoomFrame = 30;
      s.CompDeciding = false;
      s.CompState = CompStateWord::waiting;
      b.TimerPukZoom2.setEnabled(false);
      turnFlow().DispatchTurn();
      return;
    }
  }
  RunFrame(stage_, RoutineIn(FrameClockTable(), s.PlayCode));
}

void PuckMove::TimerPukZoom1_Timer() {
  auto& s = state;
  if (s.TableKind == kind::WA) {
    Sonne("PokWA");
    s.CompDeciding = false;
    s.CompState = CompStateWord::waiting;
    turnFlow().DispatchTurn();
    return;
  }
  if (s.FaceOffPlay && s.TableKind == FaceOffCode) {
    presentation().EndPuckDrop();
    return;
  }
  ShowFinishedStageMarker();
  KeepOrRenewSetUp();
  AnimePuckMove();
}

void PuckMove::ShowFinishedStageMarker() {
  auto& s = state;
  auto& b = board;
  const MarkerEndRow* row = RowFor(MarkerEnds, s.PlayCode);
  if (!row) return;
  forms::Shape& puck = b.ShpePuckXample2;
  const auto show = [&](forms::Shape& marker) { ShowThePuck(s, b, marker); };
  switch (row->end) {
    case MarkerEnd::LeftIfPuckShown:
    case MarkerEnd::RightIfPuckShown:
      if (!puck.visible()) break;
      puck.setVisible(false);
      show(row->end == MarkerEnd::LeftIfPuckShown ? b.ShpePuckLeft : b.ShpePuckRight);
      break;
    case MarkerEnd::HidePuckIfShown: puck.setVisible(false); break;
    case MarkerEnd::ShowLeft: show(b.ShpePuckLeft); break;
    case MarkerEnd::ShowRight: show(b.ShpePuckRight); break;
    case MarkerEnd::PuckToLeft:
      puck.setVisible(false);
      show(b.ShpePuckLeft);
      break;
    case MarkerEnd::PuckToRight:
      puck.setVisible(false);
      show(b.ShpePuckRight);
      break;
    case MarkerEnd::NeutralMisPass:
      if (s.TableKind == kind::MP) {
        if (s.LastPlayCode == PlayCodeWord::NzPSSBluLeft) show(b.ShpePuckLeft);
        else if (s.LastPlayCode == PlayCodeWord::NzPSSBluRght) show(b.ShpePuckRight);
        else show(b.ShpePuckMid);
      }
      puck.setVisible(false);
      break;
    case MarkerEnd::StopPathMover: b.TimerGdPck.setEnabled(false); break;
    case MarkerEnd::IcingAtRest: s.SpotX = 777; break;
  }
}

void PuckMove::KeepOrRenewSetUp() {
  auto& s = state;
  auto& b = board;
  s.GameFlags[flag::FirstFrame] = true;
  const SetUpRow* row = RowFor(SetUpEnds, s.PlayCode);
  if (!row) return;
  switch (row->end) {
    case SetUpEnd::LeftKeep: ShowThePuck(s, b, b.ShpePuckLeft); break;
    case SetUpEnd::RightKeep: ShowThePuck(s, b, b.ShpePuckRight); break;
    case SetUpEnd::MidKeep: ShowThePuck(s, b, b.ShpePuckMid); break;
    case SetUpEnd::CheckKeep:
      for (forms::Control* c : std::initializer_list<forms::Control*>{&b.ImgJoueur, &b.ShpePuckLeft, &b.ShpePuckRight,
                                                                       &b.ShpePuckMid})
        c->setVisible(false);
      break;
    case SetUpEnd::EmptyCallTag:
      b.ImgJoueurREF.setTag("");
      return;
    case SetUpEnd::KeepSetUp: break;
  }
  s.GameFlags[flag::FirstFrame] = false;
}

}  // namespace game
