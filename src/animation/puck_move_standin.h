#pragma once
// Stands in for the play animation (the real one replaces it): LancePuckMove draws the pacing of the
// coming play and shows no play yet; the path mover's tick only hides the home-ice announcement.
namespace game {

class HockeyRXForm;

class PuckMove {
 public:
  explicit PuckMove(HockeyRXForm& rink) : rink(rink) {}

  void LancePuckMove();
  void TimerGdPck_Timer();

 private:
  HockeyRXForm& rink;
};

}  // namespace game
