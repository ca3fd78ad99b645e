#pragma once
// The rink form: the one window on which a match is played. Its controls are the board (declared by
// group in rink_*.h), its variables the match state (rink_variables.h); the match's procedures live in
// their subsystems' classes, one instance each here, and reach the board through this form. Other forms
// reach the rink through the public procedures below.
#include <cstdint>
#include <functional>
#include <string>

#include "animation/puck_move_standin.h"
#include "cards/card_model.h"
#include "cards/deal_flights.h"
#include "cards/first_deal.h"
#include "cards/lineup.h"
#include "cards/shuffle.h"
#include "forms/forms.h"
#include "match/exercise_end_standin.h"
#include "match/exercise_setup.h"
#include "match/shuffle_button.h"
#include "match/turn_hub_standin.h"
#include "presentation/light_show_standin.h"
#include "rink/rink_board.h"
#include "rink/rink_dialogs.h"
#include "rink/rink_hands.h"
#include "rink/rink_table.h"
#include "rink/rink_timers.h"
#include "rink/rink_variables.h"

namespace game {

class HockeyRXForm : public forms::FormOf<HockeyRXForm>,
                     public RinkBoard,
                     public RinkHands,
                     public RinkTable,
                     public RinkDialogs,
                     public RinkTimers,
                     public RinkVariables {
 public:
  HockeyRXForm();

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int& cancel) override;

  // Public procedures.
  void IceAdvantage() { exerciseSetup.IceAdvantage(); }
  void Debute1Go() { exerciseSetup.Debute1Go(); }
  void NewPeriod() { shuffleButton.NewPeriod(); }
  void ToutCesse() { exerciseEnd.ToutCesse(); }
  void EndPeriodNow() { exerciseEnd.EndPeriodNow(); }
  void ShuffleDeck() { shuffle.ShuffleDeck(); }
  void Player1Deck() { lineup.Player1Deck(); }
  void Player2Deck() { lineup.Player2Deck(); }
  CardCode GetCardCode(CardIndex index) const { return cardModel.GetCardCode(index); }
  void DealPCard(std::uint8_t& pyrcard, std::uint8_t& Pholder, std::function<void()> landed) {
    dealFlights.DealPCard(pyrcard, Pholder, std::move(landed));
  }
  void DealPCardR2(std::uint8_t& pyrcard, std::uint8_t& Pholder, std::function<void()> landed) {
    dealFlights.DealPCardR2(pyrcard, Pholder, std::move(landed));
  }
  void DispatchTurn() { turnHub.DispatchTurn(); }
  void LancePuckMove() { puckMove.LancePuckMove(); }
  void SkateLineUp() { lightShow.SkateLineUp(); }

  // The two message banners of the turn steps: the rink banner against the computer, and the banner of a
  // side's hand frame on the two-sided board.
  void ShowRinkBanner(double fontSize, forms::Color textColour, const std::string& caption, const char* pulseBase);
  void ShowSideBanner(forms::Label& banner, double fontSize, const std::string& caption);
  // Centres a label of the rink picture across it.
  void CentreInRink(forms::Label& label);
  // Plays a sound effect by name.
  void Sonne(const char* sound);

  // Table-hockey start values.
  float PuckX = 0, PuckY = 0, PuckVX = 0, PuckVY = 0;


  // The subsystems' procedures.
  CardModel cardModel{*this};
  Shuffle shuffle{*this};
  Lineup lineup{*this};
  DealFlights dealFlights{*this};
  FirstDeal firstDeal{*this};
  ExerciseSetup exerciseSetup{*this};
  ShuffleButton shuffleButton{*this};
  TurnHub turnHub{*this};
  ExerciseEnd exerciseEnd{*this};
  PuckMove puckMove{*this};
  LightShow lightShow{*this};
};

}  // namespace game
