/*
 * The card goes on the computer's pile only in combat mode on side 2's turn, painted at 52 percent
 * size into PixScrCom; every other case shows side 1's small picture. The scoreboard, the end-turn
 * button and the button glow are put away, and two zoom copies are shown. PeriodOver is set before
 * EndPeriodNow is called.
 */
#include "match/period_card.h"

#include "board/turn_kit.h"
#include "match/turn_flow.h"
#include "services/side_screens.h"
#include "shared/card_table.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace game {

namespace {

// The Period card's place in side 1's small-card picture list.
constexpr CardIndex PeriodCardIndex = 25;
// The large picture stands at the top of the board, over the rink.
constexpr double ZoomAboveRink = -1820;

}  // namespace

void PeriodCard::LblPeriodCardYs_Click() {
  auto& s = state;
  auto& b = board;
  if (session().CombatMode && s.TurnSide == TurnCode::CompTurn) {
    b.PicCompPly.setPicture(library::PeriodCard());
    b.PixScrCom.cls();
    b.PixScrCom.paintPicture(b.PicCompPly.picture(), 0, 0, b.PicCompPly.scaleWidth() * 0.52,
                             b.PicCompPly.scaleHeight() * 0.52);
    b.PixScrCom.zOrder(0);
    b.PixScrCom.setVisible(true);
  } else {
    b.PixScrPlyr.setPicture(b.SmPlyrCrds.picture(PeriodCardIndex));
    b.PixScrPlyr.zOrder(0);
    b.PixScrPlyr.setVisible(true);
  }
  s.TableKind = PeriodCardCode;
  b.FrameScrBoard.setVisible(false);
  if (b.LblEndTurn.visible()) {
    b.LblEndTurn.setVisible(false);
    // The button is left enabled while hidden, so it responds the next time it is shown.
    b.LblEndTurn.setEnabled(true);
    b.ImgEndTurn.setVisible(false);
  }
  if (session().CombatMode) {
    CoverMateHolders(b);
  }
  screens().SetButtonGlowInterval(80);
  screens().StopButtonGlow();
  b.FramePeriodend.setVisible(false);

  for (int i : {1, 2}) {
    b.ImgScrZoom(i).setPicture(library::PeriodCard());
    b.ImgScrZoom(i).setVisible(true);
  }
  // Both zoom copies are brought to the front, and copy 1 is raised above the rink.
  b.ImgScrZoom(2).zOrder(0);
  b.ImgScrZoom(1).setTop(ZoomAboveRink);
  b.ImgScrZoom(1).zOrder(0);

  state.PeriodOver = true;
  // A second answer while this sound is current does not start it again.
  if (s.PlaySoundFile != "PokPRD.wav") {
    s.PlaySoundFile = "PokPRD.wav";
    Sonne("PokPRD");
  }
  turnFlow().EndPeriodNow();
}

}  // namespace game
