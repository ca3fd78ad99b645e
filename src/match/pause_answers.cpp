#include "match/pause_answers.h"

#include "board/banner_plates.h"
#include "board/ice_shimmer_switch.h"
#include "board/turn_kit.h"
#include "match/turn_flow.h"
#include "menu/menu_screens.h"
#include "services/side_screens.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace game {

CircleWayWord FaceOffLightWay(TurnCode cardSide, SideLayoutWord layout) {
  const bool odd = layout == SideLayoutWord::ODD;
  if (cardSide == TurnCode::PlyrTurn) return odd ? CircleWayWord::ClockWise : CircleWayWord::CounterClock;
  if (cardSide == TurnCode::CompTurn) return odd ? CircleWayWord::CounterClock : CircleWayWord::ClockWise;
  return CircleWayWord::none;
}

void PauseAnswers::LblRsumez_Click() {
  auto& s = state;
  auto& b = board;
  s.PausePanelOpen = false;
  b.LblRsumez.setEnabled(false);
  menu().UnloadCardViewer();
  menu().UnloadMenu();
  menu().LoadRinkSpots();
  b.FrameRsumes.setVisible(false);
  LightPauseAnswer(b.LblRsumez, false);
  LightPauseAnswer(b.LblRsumez2, false);
  b.TimerAirHcky.setEnabled(false);
  b.TimerAirHcky.setInterval(1);

  b.PicBxPUCK.setBackColor(forms::colors::Black);
  if (session().IceTag.empty()) b.PicBxPUCK.setPicture(library::Ice());
  if (settings().IceCustomColour) b.PicBxPUCK.setBackColor(settings().RinkColour);
  // A message takes the ice's colour again, the ice may have changed meanwhile; a turn banner keeps its plate.
  if (b.LblPeriodOver.visible() && !IsBannerPlate(b.LblPeriodOver.backColor()))
    b.LblPeriodOver.setBackColor(settings().RinkColour);
  RestoreFaceOffLight();
  b.imgBack.setPicture(library::CardBack());
  b.imgPack.setPicture(library::Pack());
  RedrawHandFaces();
  if (!settings().RinkShimmer && s.ShimmerOn) StopIceShimmer(s, b);
  GiveTheBoardBack();
  RearmTheMatch(b);
  screens().RearmRelay();
  screens().RedrawBackdrop();
  b.LblRsumez.setEnabled(true);
  if (!state.PeriodOver && !screens().ExerciseClockRunning()) screens().StartExerciseClock();
  // The turn that waited under the panel passes or opens now.
  if (s.HubWaitsForResume) {
    s.HubWaitsForResume = false;
    turnFlow().DispatchTurn();
  }
}

// A face-off card waiting on the table gets its circle and the way of its light back.
void PauseAnswers::RestoreFaceOffLight() {
  auto& s = state;
  if (s.TableKind != FaceOffCode || !s.FaceOffStaged || s.FaceOffPlay) return;
  if (settings().IceCustomColour) {
    s.FaceOffRingTag = FaceOffRingWord::invisible;
  } else {
    board.ShapeFOff.setVisible(true);
    s.FaceOffRingTag = FaceOffRingWord::showME;
  }
  const PuckZoneWord zone = s.PuckZone;
  if (zone == PuckZoneWord::LEFTzone || zone == PuckZoneWord::NEUTzone || zone == PuckZoneWord::RIGHTzone) {
    const CircleWayWord way = FaceOffLightWay(s.CardSide, s.SideLayout);
    if (way != CircleWayWord::none) s.FOLightWay = way;
  }
}

void PauseAnswers::RedrawHandFaces() {
  auto& b = board;
  for (int n = 1; n <= 8; ++n) {
    const CardCode code = state.HandCodes[n];
    if (code < 11 || code > 43) continue;
    auto& card = b.imgIPyrCard(n);
    auto& plate = b.LblPyrCard(n);
    if (settings().PlainCardFronts) {
      plate.setBackColor(settings().CardPlateColour);
      card.setPicture(library::PlainFace(code - 10));
      plate.move(card.left(), card.top(), card.width(), card.height());
      plate.setVisible(true);
    } else {
      card.setPicture(library::CardFace(code - 10));
      if (plate.visible()) plate.setVisible(false);
    }
  }
}

// While new cards are owed, only " CARTES NEUVES" comes back; the hand and the board wait for them. A
// hand comes back only to a side that plays: the turn may have passed under the panel, have ended there
// and wait for its hand-over, or not be the side's at all.
void PauseAnswers::GiveTheBoardBack() {
  auto& s = state;
  auto& b = board;
  const bool side1Plays = SideMayPlay(s, TurnCode::PlyrTurn);
  if (b.LblNewCards.visible()) {
    b.LblNewCards.setEnabled(true);
  } else {
    for (int n = 1; n <= 8; ++n) {
      b.ImgPCards(n).setEnabled(true);
      if (side1Plays) b.imgIPyrCard(n).setEnabled(true);
      if (s.HandCodes[n] == EmptySlotMark) b.ImgPCards(n).setPicture(b.imgBack.picture());
    }
    SetBoardControls(b, true);
    // The pause put the card lights out; the playable cards of a side that plays carry them again.
    if (!session().CombatMode && side1Plays) ShowCardLights(s, b);
  }
  // The team-mate button the pause put out of use comes back in either case: left disabled while new cards
  // are owed, it would stay so once the turn opens with them, and a side with no card to play would be
  // left with nothing to click.
  if (b.LblEndTurn.visible()) b.LblEndTurn.setEnabled(true);
  if (!session().CombatMode) return;
  if (b.LblEndTurn.visible()) {
    const int middle = s.HandsLayout == HandsLayoutWord::P1onLEFT ? 4 : 5;
    if (s.HandsLayout != HandsLayoutWord::none) b.ImgPCards(middle).setPicture(b.ImgHum1Bck.picture());
  }
  const bool side2Plays = SideMayPlay(s, TurnCode::CompTurn);
  for (int n = 1; n <= 8; ++n) {
    if (side1Plays) b.Img1Human(n).setEnabled(true);
    if (side2Plays) b.Img2Human(n).setEnabled(true);
  }
}

// No result is kept for a cancelled exercise; the next one starts as a new game.
void PauseAnswers::LblRsumez2_Click() {
  screens().PrepareCancelCountDown();
  session().PracticeTag = PracticeWord::Cancelled;
  if (screens().ExerciseClockRunning()) screens().StopExerciseClock();
  session().ExerciseClockTag = ExerciseClockWord::none;
  board.LblTime2.setCaption("00 : 00");
  state.ExerciseTicksLeft = 0;
  state.MatchStyle = 0;
  session().NewGamePending = true;
  screens().StartCancelCountDown();
  board.rinkForm.unload();
}

}  // namespace game
