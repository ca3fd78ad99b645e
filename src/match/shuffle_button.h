#pragma once
// The two starts of every exercise: the shuffle button "Brasser", which prepares the board for the
// opening face-off, announces home ice at the exercise's first shuffle and shuffles the deck; and the
// new period, which clears the finished exercise's board and sets the next one up.
namespace game {

class HockeyRXForm;

class ShuffleButton {
 public:
  explicit ShuffleButton(HockeyRXForm& rink) : rink(rink) {}

  void LblShuffle_Click();
  void NewPeriod();

 private:
  void AnnounceHomeIce();
  HockeyRXForm& rink;
};

}  // namespace game
