// The two stoppages for an illegal pass, shown as puck paths with the referee's call at their end: the
// offside (the puck runs from the neutral zone into an end where a skater already waits ahead of it) and
// the pass over two lines (from deep in an end to a receiver past centre ice).
#include <algorithm>
#include <array>

#include "animation/path_kit.h"
#include "animation/play_routines.h"
#include "board/carried_puck.h"
#include "shared/draws.h"
#include "shared/picture_library.h"

namespace game {

namespace {

using M = PuckMarker;

// Where the referee stands to make a call, and the call's words in their bubble.
struct RefereeCall {
  bool looksLeft;
  int figureLeft, captionLeft, bubbleLeft;
};

struct CallWords {
  const char* caption;
  int captionTop, captionWidth, captionHeight;
  double fontSize;
};

constexpr CallWords OffsideWords{" HORS JEU", 440, 1320, 705, 14};
constexpr CallWords TwoLineWords{"PASSE de 2 ZONES", 345, 1080, 945, 12};
constexpr int FigureTop = 1320;
constexpr int BubbleTop = 180;

// The offside at each end: the waiting skater's column, the marker it waits at, where the puck leaves.
struct OffsideRow {
  PlayCodeWord code;
  int skaterLeft;
  M target;
  int targetLeft;
  int startLeft;
  RefereeCall call;
};

constexpr std::array<OffsideRow, 2> Offsides{{
    {PlayCodeWord::OffSideLeft, 2000, M::Left, 2280, 3600, {false, 3820, 4280, 4040}},
    {PlayCodeWord::OffSideRght, 5500, M::Right, 5780, 4200, {true, 3500, 2420, 2160}},
}};

// The two-zone pass from each end: the receiver past centre ice and the marker at its stick, the passer's
// marker and its columns.
struct TwoLineRow {
  PlayCodeWord code;
  int pose;
  int receiverLeft, targetLeft;
  M passer;
  int passerBase;
  RefereeCall call;
};

constexpr std::array<TwoLineRow, 2> TwoLinePasses{{
    {PlayCodeWord::TwoLPLeft, 43, 3700, 4220, M::Left, 1400, {true, 1920, 1125, 720}},
    {PlayCodeWord::TwoLPRght, 42, 3500, 3640, M::Right, 5600, {false, 5300, 5800, 5400}},
}};

// The speed factors, in hundredths.
constexpr std::array<int, 3> OffsideFactors{130, 160, 190};
constexpr std::array<int, 4> TwoLineFactors{100, 130, 160, 180};
// The receiver's four bands of 30 steps of 20 twips.
constexpr std::array<int, 4> ReceiverBases{80, 660, 1220, 1800};
// The passer's three thirds of the rink's height.
constexpr std::array<int, 3> PasserBases{0, 1100, 2200};

void PlaceCall(const PlayStage& stage, const CallWords& words, const RefereeCall& call) {
  Board& b = stage.rink();
  b.LblPtyWhat.setWordWrap(false);
  b.LblPtyWhat.move(call.captionLeft, words.captionTop, words.captionWidth, words.captionHeight);
  b.LblPtyWhat.setCaption(words.caption);
  b.LblPtyWhat.setFontSize(words.fontSize);
  b.ImgJoueurREF.setPicture(call.looksLeft ? library::RefLookL() : library::RefLookR());
  b.ImgJoueurREF.move(call.figureLeft, FigureTop);
  b.ShapePty.move(call.bubbleLeft, BubbleTop);
}

void HideCall(Board& b) {
  b.ImgJoueurREF.setVisible(false);
  b.LblPtyWhat.setVisible(false);
  b.ShapePty.setVisible(false);
}

// The set-ups' last step: the path is laid, the puck in front, the next call only launches.
void CloseSetUp(const PlayStage& stage) {
  MatchState& s = stage.match();
  ClearPathScratch(s);
  stage.rink().ShpePuckXample2.zOrder(0);
  stage.SetFirstFrame(false);
}

int OffsideLane() {
  const int band = Draw(4), step = Draw(11);
  switch (band) {
    case 1: return step <= 2 ? 120 : step * 50;
    case 2: return step * 50 + 550;
    case 3: return step * 50 + 1100;
    default: return step * 50 + 1550;
  }
}

void SetUpOffside(const PlayStage& stage, const OffsideRow& row) {
  MatchState& s = stage.match();
  Board& b = stage.rink();
  s.SpotY = OffsideLane();
  if (s.TableKind == kind::OS) b.ImgJoueur.setPicture(library::Pose(22));
  b.ImgJoueur.move(row.skaterLeft, s.SpotY);
  forms::Shape& target = stage.Marker(row.target);
  target.move(row.targetLeft, s.SpotY + 1240);

  const int half = Draw(4), step = Draw(14);
  b.ShpePuckMid.move(row.startLeft, step * 120 + (half <= 2 ? 0 : 1640));

  SetPath(s, LeftOf(b.ShpePuckMid), TopOf(b.ShpePuckMid), LeftOf(target), TopOf(target));
  s.SpotX = LeftOf(b.ShpePuckMid);
  s.SpotY = TopOf(b.ShpePuckMid);
  ScaleSteps(s, DrawAmong(OffsideFactors));

  PlaceCall(stage, OffsideWords, row.call);
  b.ImgJoueurREF.setToolTipText("Mise-au-Jeu Zone Neutre");
  CloseSetUp(stage);
}

void SetUpTwoLinePass(const PlayStage& stage, const TwoLineRow& row) {
  MatchState& s = stage.match();
  Board& b = stage.rink();
  const int band = Draw(4);
  s.SpotY = Draw(30) * 20 + ReceiverBases[static_cast<std::size_t>(band - 1)];
  if (s.TableKind == kind::TLP) {
    b.ImgJoueur.setPicture(library::Pose(row.pose));
    b.ImgJoueur.move(row.receiverLeft, s.SpotY);
    b.ShpePuckMid.move(row.targetLeft, s.SpotY + 880);
  }

  forms::Shape& passer = stage.Marker(row.passer);
  const int third = Draw(3);
  passer.setTop(std::max(200, Draw(11) * 100 + PasserBases[static_cast<std::size_t>(third - 1)]));
  passer.setLeft(Draw(16) * 50 + row.passerBase);
  SetPath(s, LeftOf(passer), TopOf(passer), LeftOf(b.ShpePuckMid), TopOf(b.ShpePuckMid));
  ScaleSteps(s, DrawAmong(TwoLineFactors));

  PlaceCall(stage, TwoLineWords, row.call);
  const FaceOffSpotCode spot = s.FaceOffSpot;
  if (spot == FaceOffSpotCode::FORightTop || spot == FaceOffSpotCode::FORightBtm)
    b.ImgJoueurREF.setToolTipText("Mise-au-Jeu Zone Droite");
  else if (spot == FaceOffSpotCode::FOLeftTop || spot == FaceOffSpotCode::FOLeftBtm)
    b.ImgJoueurREF.setToolTipText("Mise-au-Jeu Zone Gauche");
  CloseSetUp(stage);
}

}  // namespace

// An offside: set up once, then every stage runs the puck again from the same start; the path mover
// shows the waiting skater as the puck crosses the line and the call at the marker.
void AnimOffside(const PlayStage& stage) {
  MatchState& s = stage.match();
  Board& b = stage.rink();
  const OffsideRow* row = RowOf(Offsides, s.PlayCode);
  if (!row) return;
  if (stage.FirstFrame()) SetUpOffside(stage, *row);
  b.ShpePuckXample2.move(s.SpotX, s.SpotY);
  b.TimerGdPck.setInterval(100);
  HideCall(b);
  stage.Marker(row->target).setVisible(false);
  b.ImgJoueur.setVisible(false);
  ShowThePuck(stage.match(), stage.rink(), b.ShpePuckXample2);
  b.TimerGdPck.setEnabled(true);
}

// A pass over two lines: set up once, then every stage passes again from the passer's marker; the path
// mover shows the receiver and, while side 1 waits for cards, the call with its whistle.
void AnimTwoLinePass(const PlayStage& stage) {
  MatchState& s = stage.match();
  Board& b = stage.rink();
  const TwoLineRow* row = RowOf(TwoLinePasses, s.PlayCode);
  if (!row) return;
  if (stage.FirstFrame()) SetUpTwoLinePass(stage, *row);
  const forms::Shape& passer = stage.Marker(row->passer);
  s.SpotX = LeftOf(passer);
  s.SpotY = TopOf(passer);
  b.ShpePuckXample2.move(s.SpotX, s.SpotY);
  HideCall(b);
  b.ShpePuckMid.setVisible(false);
  b.ImgJoueur.setVisible(false);
  ShowThePuck(stage.match(), stage.rink(), b.ShpePuckXample2);
  b.TimerGdPck.setInterval(150);
  b.TimerGdPck.setEnabled(true);
}

}  // namespace game
