#pragma once
// The services and side screens as the match reaches them: the services form's sound, music and relay
// timer, the end-of-period form's clocks, timers and result, the backdrop, the record file and the exit
// screen.
#include "services/side_screens.h"

namespace game {

class SideScreensService final : public SideScreens {
 public:
  void SonsHear() override;
  void xMidiJoue() override;
  void StartExerciseClock() override;
  void StopExerciseClock() override;
  bool ExerciseClockRunning() const override;
  void StartButtonGlow() override;
  void StopButtonGlow() override;
  void SetButtonGlowInterval(int ms) override;
  void SetRelayInterval(int ms) override;
  void StartRelay() override;
  void StopRelay() override;
  void RearmRelay() override;
  bool SaveRecord() override;
  void HideEndOfPeriod() override;
  void StopRematch() override;
  void ShowEndOfPeriod(const PeriodSummary& summary) override;
  void ReturnToEndOfPeriod() override;
  void SetTableHockeyTip(const std::string& tip) override;
  void PrepareCancelCountDown() override;
  void StartCancelCountDown() override;
  void RedrawBackdrop() override;
  void UnloadExitScreen() override;
};

}  // namespace game
