#pragma once
// What the match uses of the services and side screens: sounds and music, the exercise clock, the
// button-glow service, the relay timer of the two-sided board, the record file and the end-of-period
// screen.
#include <string>

#include "shared/globals.h"

namespace game {

class SideScreens {
 public:
  virtual ~SideScreens() = default;

  // Plays the sound named by SoundToPlay; plays the tune named by NextTune in MusicContext.
  virtual void SonsHear() = 0;
  virtual void xMidiJoue() = 0;
  void Sonne(const std::string& sound) {
    g().SoundToPlay = sound;
    SonsHear();
  }

  // The exercise clock (FrmPeriod.Timer20min).
  virtual void StartExerciseClock() = 0;
  virtual void StopExerciseClock() = 0;
  virtual bool ExerciseClockRunning() const = 0;

  // The button-glow service (FrmPeriod.TimerButonAnim).
  virtual void StartButtonGlow() = 0;
  virtual void StopButtonGlow() = 0;
  virtual void SetButtonGlowInterval(int ms) = 0;

  // The relay timer of side 2 played by the computer on the two-sided board (Form2.Tmr2PGvsComp): the
  // step word is CombatCompStep.
  virtual void SetRelayInterval(int ms) = 0;
  virtual void StartRelay() = 0;
  virtual void StopRelay() = 0;

  // Writes the record (GamesWon, GamesLost, GamesPlayed) into both record files; false when it failed.
  virtual bool SaveRecord() = 0;

  // The end-of-period screen (FrmPeriod): hidden during play, its save button ready again; the rematch
  // timer.
  virtual void HideEndOfPeriod() = 0;
  virtual void StopRematch() = 0;

  // The exit screen is closed when a new exercise is set up.
  virtual void UnloadExitScreen() = 0;
};

}  // namespace game
