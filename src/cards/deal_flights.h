#pragma once
// The deal flights: against the computer, each card entering the player's hand travels from the pack to
// its holder, growing from the pack's size to the holder's. A flight moves one step per tick of
// TimerFlyPCard, first across then down; once the card lies on its holder the step of the deal that
// waited for it follows. During a refill the arrived cards then turn over together on TimerShrnkNewCrds.
// The flight under way is kept in the match state (its Flight).
#include "board/match_part.h"

namespace game {

// Runs the step that follows a landing: the deal that waited for the card takes its next one.
class FlightLandings {
 public:
  virtual void Landed(FlightLanding step) = 0;

 protected:
  ~FlightLandings() = default;
};

class DealFlights : public MatchPart {
 public:
  DealFlights(const MatchContext& m, FlightLandings& landings) : MatchPart(m), landings_(landings) {}

  // Flies card image FlyCardNo, 1..3 (DealPCard) or 4..8 (DealPCardR2), to holder FlyHolderNo. On arrival
  // FlyHolderNo moves on to the next holder (never past 8) and `landed` follows.
  void DealPCard(FlightLanding landed);
  void DealPCardR2(FlightLanding landed);

  void TimerFlyPCard_Timer();
  void TimerShrnkNewCrds_Timer();

  bool flying() const { return state.Flight.card != 0; }
  // Drops a flight under way without landing it (the set-up of a new exercise).
  void Abandon();

 private:
  void StartFlight(FlightLanding landed);
  bool StepAcross();
  bool StepDown();
  void Arrive();
  void Resize(bool movingAcross);

  FlightLandings& landings_;
};

}  // namespace game
