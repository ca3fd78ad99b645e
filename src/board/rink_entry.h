#pragma once
// What the other forms ask of the rink form, without knowing it: the form loaded, hidden and unloaded,
// its place, its public procedures (which it runs through its turn flow), table hockey through its
// presentation, and the labels that the end-of-period form and the count-down write on it.
#include <string>

#include "shared/match_state.h"

namespace game {

class RinkEntry {
 public:
  virtual ~RinkEntry() = default;

  // The form itself: shown and hidden to load it ahead of an exercise, unloaded when the end-of-period
  // screen hands over; the exit screen opened from that screen stands below its top.
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Unload() = 0;
  virtual double Top() const = 0;

  // An exercise set up, the next exercise, everything stopped at the end of one, and a step of side 2
  // played by the computer on the two-sided board, relayed by the services form.
  virtual void IceAdvantage() = 0;
  virtual void NewPeriod() = 0;
  virtual void ToutCesse() = 0;
  virtual void Jeu2PGvsComp() = 0;
  // Table hockey, asked for from the end-of-period screen.
  virtual void OpenTableHockey() = 0;
  // The match of the rink: the exercise clock counts its ticks down, the launcher starts its style afresh,
  // the music asks whether its period is over.
  virtual MatchState& Match() = 0;

  // The exercise clock as the end-of-period form's timer counts it (LblTime2).
  virtual void SetExerciseClockLabel(const std::string& shown) = 0;
  // The count-down's last seconds on the rink: its count (LblCntDwnDscrd); from 3 the rim show with the
  // form in use again; at 0 the count and its clock picture go, the count back at "7".
  virtual void SetDiscardCountDownLabel(const std::string& count) = 0;
  virtual void StartRimShow() = 0;
  virtual void EndDiscardCountDown() = 0;
};

// The rink form, built on first ask: ask only while HockeyRXFormLoaded is set, or to load it. A test seats
// a fake in its place (nullptr seats the rink form again).
RinkEntry& rinkEntry();
void seatRinkEntry(RinkEntry* rink);

}  // namespace game
