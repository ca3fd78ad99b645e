#pragma once
// The board: every control of the rink form that the match's subsystems move, show, enable and read,
// in the groups of the form. The rink form is the board; subsystems get it by reference.
#include "forms/forms.h"
#include "board/rink_board.h"
#include "board/rink_dialogs.h"
#include "board/rink_hands.h"
#include "board/rink_table.h"
#include "board/rink_timers.h"

namespace game {

struct Board : RinkBoard, RinkHands, RinkTable, RinkDialogs, RinkTimers {
  explicit Board(forms::Form& form)
      : RinkBoard(form), RinkHands(form), RinkTable(form), RinkDialogs(form), RinkTimers(form), rinkForm(form) {}
  Board(const Board&) = delete;
  Board& operator=(const Board&) = delete;

  // The rink form itself, for what concerns the window as a whole (shown, enabled).
  forms::Form& rinkForm;
};

}  // namespace game
