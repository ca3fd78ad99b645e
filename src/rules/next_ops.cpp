/*
 * Puts a build from BuildFollowUps or BuildAnswers on the board. Apply writes the list into the
 * match state, shows the panel rows, then applies the build's puck, zone and hand-off effects in
 * that order. ShowRows fills all five panel rows every time and sizes the frame to the rows shown.
 */
#include "rules/next_ops.h"

#include "computer/computer_players.h"
#include "match/turn_flow.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace game {

// The mode comes from the session, the pose from the current left edge of the skater picture
// ImgJoueur.
OptionsContext NextOps::Context() const { return {session().CombatMode, board.ImgJoueur.left()}; }

void NextOps::NextOpsFollowUp() { Apply(BuildFollowUps(state, Context())); }

void NextOps::NextOpsAnswer() { Apply(BuildAnswers(state, Context())); }

void NextOps::Apply(const NextOptionsBuild& build) {
  // An untouched build writes nothing: the list, the panel, the zone words and the turn all stay
  // as they are.
  if (build.untouched) return;
  state.NextOptions = build.options;
  ShowRows(build);
  if (build.puckToNeutral) {
    state.PuckInNZ = true;
    state.PuckAtLeft = state.PuckAtRight = false;
  }
  if (build.refinement != OptionsZoneWord::none) state.OptionsZone = build.refinement;
  // The step is written only when someone is asked to choose, and before that call is made.
  if (build.handOff != HandOff::None) state.NextOpsStep[1] = 1;
  switch (build.handOff) {
    case HandOff::OpenTurnSide1: turnFlow().OpenTurnSide1(); break;
    case HandOff::OpenTurnSide2: turnFlow().OpenTurnSide2(); break;
    case HandOff::CompFollowUp: computer().CompFollowUp(); break;
    case HandOff::None: break;
  }
}

// The rows are shown in their own order; an empty one keeps the caption "Hide" and the blank icon, below
// the frame's edge, which follows the number of rows shown.
void NextOps::ShowRows(const NextOptionsBuild& build) {
  for (int r = 1; r <= 5; ++r) {
    const OptionsRow& row = build.rows[static_cast<std::size_t>(r - 1)];
    const bool shown = r <= build.rowCount;
    board.LblOpsNxt1(r).setCaption(shown ? OptionsRowCaption(state, row.kind) : "Hide");
    state.OptionRowEmpty[r] = !shown;
    board.ImgNxtOppz(r).setPicture(library::OptionIcon(shown ? row.icon : BlankIcon));
  }
  // With no rows shown, the frame keeps its height; the background picture is always stretched to
  // the frame's current size.
  if (build.rowCount > 0) board.FrameNextOps.setHeight(OptionsFrameHeight(build.rowCount));
  board.ImgFrameNxtOpsBack.move(0, 0, board.FrameNextOps.width(), board.FrameNextOps.height());
}

}  // namespace game
