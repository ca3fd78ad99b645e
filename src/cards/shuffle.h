#pragma once
// The shuffle and the deck acceptance rule: the deck is put in a random order, then refused when the 32
// cards of the first deal hold no face-off or the Period card lies too near the top. Once per exercise it
// also draws the order of the in-game hints.
namespace game {

class HockeyRXForm;

class Shuffle {
 public:
  explicit Shuffle(HockeyRXForm& rink) : rink(rink) {}

  void ShuffleDeck();

 private:
  void DrawHintOrder();
  HockeyRXForm& rink;
};

}  // namespace game
