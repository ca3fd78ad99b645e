#pragma once
// What every subsystem of a match works with: the match state, the board, and the other subsystems, each
// behind its contract. The rink form fills the contract table; a test may put a fake in any cell.
#include <string>

#include "board/board.h"
#include "shared/match_state.h"

namespace game {

class CardsDealing;
class TurnFlow;
class RulesEngine;
class ZoneRules;
class ComputerPlayers;
class PlayAnimation;
class RinkPresentation;
class SideScreens;
class MenuScreens;

struct Contracts {
  CardsDealing* cards = nullptr;
  TurnFlow* turnFlow = nullptr;
  RulesEngine* rules = nullptr;
  ZoneRules* zones = nullptr;
  ComputerPlayers* computer = nullptr;
  PlayAnimation* animation = nullptr;
  RinkPresentation* presentation = nullptr;
  SideScreens* screens = nullptr;
  MenuScreens* menu = nullptr;
};

struct MatchContext {
  MatchState& state;
  Board& board;
  Contracts& contracts;
};

class MatchPart {
 public:
  explicit MatchPart(const MatchContext& m) : state(m.state), board(m.board), contracts_(m.contracts) {}
  MatchPart(const MatchPart&) = delete;
  MatchPart& operator=(const MatchPart&) = delete;

 protected:
  MatchState& state;
  Board& board;

  CardsDealing& cards() const { return *contracts_.cards; }
  TurnFlow& turnFlow() const { return *contracts_.turnFlow; }
  RulesEngine& rules() const { return *contracts_.rules; }
  ZoneRules& zones() const { return *contracts_.zones; }
  ComputerPlayers& computer() const { return *contracts_.computer; }
  PlayAnimation& animation() const { return *contracts_.animation; }
  RinkPresentation& presentation() const { return *contracts_.presentation; }
  SideScreens& screens() const { return *contracts_.screens; }
  MenuScreens& menu() const { return *contracts_.menu; }

  // The two message banners of the turn steps: the rink banner against the computer, and the banner of a
  // side's hand frame on the two-sided board.
  void ShowRinkBanner(double fontSize, forms::Color textColour, const std::string& caption, PulseBaseWord pulse);
  void ShowSideBanner(forms::Label& banner, double fontSize, const std::string& caption);
  // Centres a label of the rink picture across it, in front of whatever stands on the ice: a message there
  // is the rink's top layer (the linesman, who may still be up when it comes, stands behind its plate
  // until his next tick takes him off).
  void CentreInRink(forms::Label& label) const;
  // Plays a sound effect by name.
  void Sonne(const std::string& sound) const;
  // The team-mate button goes, and its glow stops with it.
  void HideMateButton() const;
  // The discard question, when open, closes with its card back in the hand it was asked about, as "NON"
  // closes it. A turn opening, a hand-over or a refill that leaves the card no longer in question closes
  // it first: open, its "NON" would no longer find the card, and its "OUI" would burn a card that stays.
  void CloseDiscardQuestion() const;
  // The Next Options frame goes. On the two-sided board the refused card that showed it took the hand lock
  // until it goes: whoever hides the frame gives the lock back, or the side's cards would ignore every
  // double-click from then on.
  void HideNextOptions() const;
  // The Period card's question, when open, closes as its "NON" closes it: the card stays in the hand, and
  // the team-mate button, out of use only while the question stood, is usable again.
  void ClosePeriodQuestion() const;
  // A question belongs to its side's turn: every road that ends a turn (a burn, a card that fills the turn,
  // the team-mates, the two-sided hand-over) closes the Period card's question and hides the Next Options
  // before the turn passes.
  // Left open, the other side would find them in its own turn, and the Period card's "OUI" would end the
  // exercise with one side's card on the other side's pile.
  void QuestionsGoWithTheTurn() const;
  // The goal light a score lit goes out, and stops blinking, as a celebration's end puts it out.
  void GoalLightOut() const;

 private:
  Contracts& contracts_;
};

}  // namespace game
