#pragma once
// The play animation: LancePuckMove draws the pacing of a play and starts the dispatcher AnimePuckMove,
// which shows the play stage by stage through its routine (keyframed on the frame clock, or along a path
// on the path mover); the stage pause closes every stage and dispatches again. The dispatcher counts the
// stages of the computer's plays and hands the turn back to the turn hub once a play has been shown
// enough, or after a goal's stage hands over to the goal celebration; in the two-sided modes, and for side
// 1's own card against the computer, a play is shown again after every stage pause until the next
// dispatch. A replayed stoppage play gives way to a face-off after a drawn number of dispatches.
//
// All progress of a play is in the match state (frame, stage count, steps, first-frame flag ...), so a copy
// of the state taken in the middle of a play shows it on.
#include "animation/play_animation.h"
#include "animation/play_stage.h"

namespace game {

class PuckMove final : public MatchPart, public PlayAnimation {
 public:
  explicit PuckMove(const MatchContext& m) : MatchPart(m), stage_(m) {}

  void LancePuckMove() override;
  void AnimePuckMove() override;

  // The board's events, wired by the rink form.
  void TimerPukZoom1_Timer();  // the stage pause
  void TimerPukZoom2_Timer();  // the frame clock of keyframed plays
  void TimerGdPck_Timer();     // the path mover
  void TimerREFLRpx_Timer();   // the referee figure

 private:
  // Dispatch steps.
  bool StoppageRunBreaks();
  void CancelForFaceOff();
  void HandOverToCelebration();
  void EndComputerPlay();

  // Stage pause steps.
  void ShowFinishedStageMarker();
  void KeepOrRenewSetUp();

  // Path mover steps.
  bool PuckArrives();
  bool WhistleArrives();
  bool SkaterArrives();
  bool CheckContact();
  void MoveMovers();
  void WristShotSounds(bool atStart);
  void StepGoalLight();

  PlayStage stage_;
};

}  // namespace game
