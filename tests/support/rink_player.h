#pragma once
// A person at the rink playing one side, as the harness's player in whole exercises: on its side's turn
// it takes its new cards (" CARTES NEUVES" or the pack), or double-clicks one of the cards its hand may
// play, or presses the end-of-turn button, or, with nothing else to do before a card of its turn (its
// team-mates handed the decision back with a bench message), burns a card of its hand ("OUI" to the
// discard question), choosing by its own chance. Now and then, once the exercise is well on, it plays its
// Period card ("OUI" to the question) and the exercise ends.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "rink/hockey_rx_form.h"
#include "shared/globals.h"
#include "support/harness.h"

namespace harness {

class RinkPlayer {
 public:
  RinkPlayer(Harness& h, game::HockeyRXForm& rink, game::TurnCode side, std::uint64_t seed);

  // It is the side's turn and it has something to click.
  bool mayAct() const;
  // Clicks once, and says what: "new cards", "pack", "card n", "end turn"; empty when it could not act.
  std::string act();

 private:
  bool myTurn() const;
  bool newCardsOffered() const;
  std::vector<int> playableCards() const;
  bool endTurnOffered() const;
  // The place of a held card the side may burn now, or of its Period card; 0 for none.
  int burnableCard() const;
  int periodCard() const;
  const char* hand() const;

  Harness& h_;
  game::HockeyRXForm& rink_;
  const game::Session& globals_;
  game::TurnCode side_;
  std::mt19937 chance_;
};

}  // namespace harness
