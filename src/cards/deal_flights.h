#pragma once
// The deal flights: against the computer, each card entering the player's hand travels from the pack to
// its holder, growing from the pack's size to the holder's. A flight moves one step per tick of
// TimerFlyPCard, first across then down, and calls its continuation once the card lies on its holder;
// during a refill the arrived cards then turn over together on TimerShrnkNewCrds.
#include <functional>

#include "board/match_part.h"

namespace game {

class DealFlights : public MatchPart {
 public:
  using MatchPart::MatchPart;

  // Flies card image 1..3 (DealPCard) or 4..8 (DealPCardR2) to holder Pholder. On arrival Pholder moves
  // on to the next holder (never past 8) and `landed` runs.
  void DealPCard(int& pyrcard, int& Pholder, std::function<void()> landed);
  void DealPCardR2(int& pyrcard, int& Pholder, std::function<void()> landed);

  void TimerFlyPCard_Timer();
  void TimerShrnkNewCrds_Timer();

  bool flying() const { return holder_ != nullptr; }
  // Drops a flight under way without landing it (the set-up of a new exercise).
  void Abandon();

 private:
  enum class Leg { Across, Down, Arrival };
  void StartFlight(int& pyrcard, int& Pholder, std::function<void()> landed);
  bool StepAcross();
  bool StepDown();
  void Arrive();
  void Resize(bool movingAcross);

  int card_ = 0;    // the flying card image, 1..8
  int target_ = 0;  // its holder
  int* holder_ = nullptr;  // the caller's holder number, raised on arrival
  int stepX_ = 0;
  int stepY_ = 0;
  Leg leg_ = Leg::Across;
  std::function<void()> landed_;
};

}  // namespace game
