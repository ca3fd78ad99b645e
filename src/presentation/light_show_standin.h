#pragma once
// Stands in for the arena light show (the real one replaces it): each round shows the shuffle button
// when it is due and shuffles again a deck the players refused; the line-up for the opening face-off
// ends at once.
namespace game {

class HockeyRXForm;

class LightShow {
 public:
  explicit LightShow(HockeyRXForm& rink) : rink(rink) {}

  void NextShowRound();
  void SkateLineUp();
  void TimerToutUsage_Timer() { NextShowRound(); }
  void TimerRnkShowRim_Timer() { NextShowRound(); }

 private:
  HockeyRXForm& rink;
};

}  // namespace game
