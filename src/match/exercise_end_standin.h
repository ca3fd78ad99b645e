#pragma once
// Stands in for the end of the exercise and its commentary (the real ones replace it): the exercise
// clock's end reaches ToutCesse, EndPeriodNow marks the exercise over, and the message timer hides the
// rink's messages and shows the deal button once the players are on the ice.
namespace game {

class HockeyRXForm;

class ExerciseEnd {
 public:
  explicit ExerciseEnd(HockeyRXForm& rink) : rink(rink) {}

  void ToutCesse();
  void EndPeriodNow();
  void TimerPeriod_Timer();

 private:
  HockeyRXForm& rink;
};

}  // namespace game
