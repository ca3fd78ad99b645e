#pragma once
// The rink form: the one window on which a match is played, and the match's composition root. It owns the
// board (its controls, in groups) and the match state, builds each subsystem with what it uses, fills the
// table of contracts through which the subsystems reach each other, and wires the board's events and
// timers to their handlers. Other forms reach the rink through board/rink_entry.h only.
#include "animation/puck_move.h"
#include "board/board.h"
#include "board/match_part.h"
#include "cards/cards_subsystem.h"
#include "computer/computer_opponent.h"
#include "forms/forms.h"
#include "match/match_flow.h"
#include "menu/menu_screens.h"
#include "presentation/light_show.h"
#include "presentation/rink_hover.h"
#include "rules/rules_subsystem.h"
#include "rules/zone_handlers.h"
#include "services/side_screens_service.h"

namespace game {

class HockeyRXForm : public forms::FormOf<HockeyRXForm>, public Board {
 public:
  HockeyRXForm();

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int& cancel) override;

  MatchState state;
  // Each cell names the subsystem behind a contract; a test may put a fake in any cell.
  Contracts contracts;

  // What the measure of the board at rest reads of the match (bench/idle.sh, through the place report).
  forms::Probe PausePanelsOpened{this, "PausePanelsOpened", [this] { return state.PausePanelsOpened; }};
  forms::Probe PlayStagesShown{this, "PlayStagesShown", [this] { return state.PlayStagesShown; }};
  forms::Probe PlayOnShow{this, "PlayOnShow", [this] { return PlayOnTheRink(); }};
  // A play is on show while its code stands and one of its clocks runs (its frames, its path, or the pause
  // that closes each stage): a code can stand with nothing shown, as when the turn hub stops the clock of a
  // wrap-around or of a penalty shot.
  bool PlayOnTheRink() const;

 private:
  void WireEvents();
  MatchContext context() { return {state, *this, contracts}; }

  SideScreensService screens_;

 public:
  ComputerOpponent computer{context()};
  CardsSubsystem cards{context()};
  MatchFlow match{context()};
  PuckMove animation{context()};
  LightShow presentation{context()};
  ZoneHandlers zones{context()};
  RulesSubsystem rules{context()};
  RinkHover hover{context()};
};

}  // namespace game
