#pragma once
// A deal flight under way, as the match state keeps it: a card of side 1's hand flying from the pack to
// its holder, one step per tick of TimerFlyPCard, and the step of the deal that follows its landing. Kept
// in the state, a flight stopped anywhere goes on from a copy of it.
#include <cstdint>

namespace game {

// The leg the next tick of the flight starts with: across, then down, then the check that it has arrived.
enum class FlightLeg : std::uint8_t { Across, Down, Arrival };

// What follows a landing: the deal that sent the card takes its next one.
enum class FlightLanding : std::uint8_t {
  nothing,          // nothing waits for the card
  FirstDealGoesOn,  // the first deal of the exercise takes side 1's next place, or deals the other hands
  RefillGoesOn,     // side 1's refill takes its next place, or closes (DealPlyrCards)
};

struct DealFlight {
  int card = 0;    // the flying card image imgIPyrCard 1..8; 0: no card flies
  int holder = 0;  // its holder ImgPCards 1..8
  int stepAcross = 0, stepDown = 0;  // twips a tick, by the card and the speed when it left the pack
  FlightLeg leg = FlightLeg::Across;
  FlightLanding landed = FlightLanding::nothing;
  friend bool operator==(const DealFlight&, const DealFlight&) = default;
};

}  // namespace game
