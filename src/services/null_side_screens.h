#pragma once
// Services and side screens that do nothing: no sound or tune plays, no clock, glow or relay runs, and no
// screen shows. The exercise clock never runs; the record is taken as kept (there is nothing to fail).
#include "services/side_screens.h"

namespace game {

class NullSideScreens : public SideScreens {
 public:
  void SonsHear() override {}
  void xMidiJoue() override {}
  void StartExerciseClock() override {}
  void StopExerciseClock() override {}
  bool ExerciseClockRunning() const override { return false; }
  void StartButtonGlow() override {}
  void StopButtonGlow() override {}
  void SetButtonGlowInterval(int) override {}
  void SetRelayInterval(int) override {}
  void StartRelay() override {}
  void StopRelay() override {}
  void RearmRelay() override {}
  bool SaveRecord() override { return true; }
  void HideEndOfPeriod() override {}
  void StopRematch() override {}
  void ShowEndOfPeriod(const PeriodSummary&) override {}
  void ReturnToEndOfPeriod() override {}
  void SetTableHockeyTip(const std::string&) override {}
  void PrepareCancelCountDown() override {}
  void StartCancelCountDown() override {}
  void RedrawBackdrop() override {}
  void UnloadExitScreen() override {}
};

}  // namespace game
