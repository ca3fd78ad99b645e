#pragma once
// What the match uses of the rink's presentation: the face-off staging, the skater line-up, the arena
// light shows, and table hockey for the end-of-period screen. The presentation's timers (the staging, the
// light shows, the rink's decorations), the hint button, the pause panel and table hockey's buttons are the
// board's events, wired by the rink form to the presentation.
//
// What the turn steps rely on:
// - Against the computer a face-off card on the table is staged (the puck drop at a neutral-zone dot, the
//   trail and its pause at an end-zone dot) and its staging hands the turn to the turn hub once the
//   computer is to play, with no penalty step under way, once per face-off. A step that passes the turn
//   to the computer (side 1's team-mate button, a burn) leaves that hand-back to the staging while
//   FaceOffHandsOn says so, and calls the hub itself otherwise; the hub, once it has opened the computer's
//   turn, marks the face-off handed over, so that the staging never opens it a second time.
// - The line-up shares TimerRechaud with the penalty hand-over: it runs until the next card, but a serving
//   step waiting on that timer (PenaltyTeamTag set) ends it at its next tick, the timer left running for
//   the hand-over; a line-up done stops the timer only when no serving step waits on it, or the serving
//   side would keep the turn for good.
// - NextShowRound offers "Brasser" only before the exercise's deal (PeriodNotBegun); a round started later
//   (the goal celebration's) never brings it back.
// - Nothing of an exercise runs after its end: the end stops the rink's timers, and a step that runs all
//   the same finds the turn hub closed.
namespace game {

class RinkPresentation {
 public:
  virtual ~RinkPresentation() = default;

  // Face-offs: the end of a puck drop, the end-zone trail, the line-up.
  // A face-off card's staging hands the turn back to the hub itself when the computer is to play against
  // the user. FaceOffHandsOn: the staging still runs and has not handed over; once it is false a burn made
  // against the computer runs the hub at once, or the turn would wait for a staging that is over.
  virtual bool FaceOffHandsOn() const = 0;
  virtual void StartFOTrail() = 0;
  virtual void EndPuckDrop() = 0;
  virtual void CountDownFOTrail() = 0;
  virtual void SkateLineUp() = 0;

  // The goal celebration, once the goal's play has been shown: the animation has written ShowState
  // "LanceCompte" and given TimerToutUsage its interval. It hands the turn back itself, through the
  // skaters' line-up and the turn hub's centre face-off.
  virtual void CelebrateGoal() = 0;

  // The arena light shows.
  virtual void NextShowRound() = 0;
  virtual void PickSpotPattern() = 0;

  // Table hockey, opened on the rink from the end-of-period screen (its button CmdAirHockey).
  virtual void OpenTableHockey() = 0;
};

}  // namespace game
