#pragma once
// The count-down that loads a new match behind the backdrop: a hidden form whose timer counts 18 down to 0
// once a second. It loads the rink at 14, sets the exercise up at 6, starts the opening light show from 3
// on once the set-up has completed, and shows the last seconds on the rink and on the backdrop's clock,
// with the progress bar and the loading picture when the starting screen asked for them. The rink and the
// count-down pass the stages through RinkLoadHandshake.
#include <optional>

#include "forms/forms.h"

namespace game {

class FormCountDown : public forms::FormOf<FormCountDown> {
 public:
  FormCountDown();

  forms::Timer Timer1{this, "Timer1"};
  int Count = 19;

  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  void Timer1_Timer();
  void LoadRinkNow();
};

// The progress of a count-down at a count, by the progress style ("First-try" or "Play-Again"): the
// bar's value and the coloured bar's width in pixels; nothing when the count leaves them as they were.
struct CountDownProgress {
  int bar;
  int width;
};
std::optional<CountDownProgress> ProgressAt(int count, bool firstTry);

// The colour of the coloured bar beside the loading picture, for a draw of 1..9.
forms::Color ProgressColourFor(int draw9);

// The three loading pictures of the backdrop are shown in turn, in random order: which slot (1..3) to show
// next, given which are done, for the draw of 1..6 the choice takes (unused with one slot free).
int NextLoadingSlot(const bool done[3], int draw6);

// A starting screen hands the match to the count-down: shown and hidden at once, it starts counting.
void StartCountDown();

}  // namespace game
