#pragma once
// The deal flights: against the computer, each card entering the player's hand travels from the pack to
// its holder, growing from the pack's size to the holder's. A flight moves one step per tick of
// TimerFlyPCard, first across then down, and calls its continuation once the card lies on its holder;
// during a refill the arrived cards then turn over together on TimerShrnkNewCrds.
#include <cstdint>
#include <functional>

namespace game {

class HockeyRXForm;

class DealFlights {
 public:
  explicit DealFlights(HockeyRXForm& rink) : rink(rink) {}

  // Flies card image 1..3 (DealPCard) or 4..8 (DealPCardR2) to holder Pholder. On arrival Pholder moves
  // on to the next holder (never past 8) and `landed` runs.
  void DealPCard(std::uint8_t& pyrcard, std::uint8_t& Pholder, std::function<void()> landed);
  void DealPCardR2(std::uint8_t& pyrcard, std::uint8_t& Pholder, std::function<void()> landed);

  void TimerFlyPCard_Timer();
  void TimerShrnkNewCrds_Timer();

  bool flying() const { return holder_ != nullptr; }
  // Drops a flight under way without landing it (the set-up of a new exercise).
  void Abandon();

 private:
  enum class Leg { Across, Down, Arrival };
  void StartFlight(std::uint8_t& pyrcard, std::uint8_t& Pholder, std::function<void()> landed);
  bool StepAcross();
  bool StepDown();
  void Arrive();
  void Resize(bool movingAcross);

  HockeyRXForm& rink;
  int card_ = 0;    // the flying card image, 1..8
  int target_ = 0;  // its holder
  std::uint8_t* holder_ = nullptr;  // the caller's holder number, raised on arrival
  int stepX_ = 0;
  int stepY_ = 0;
  Leg leg_ = Leg::Across;
  std::function<void()> landed_;
};

}  // namespace game
