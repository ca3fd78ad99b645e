#include "board/mate_talk.h"

#include "services/side_screens.h"
#include "shared/globals.h"
#include "shared/home_ice.h"

namespace game {

namespace {

// The two-sided bubble's colour (RGB 126, 176, 252) and its places in the hand frame: the top corner
// towards the rink's middle, left in the right-hand frame and right in the left-hand one.
constexpr forms::Color TwoSidedBubbleColour = forms::rgb(126, 176, 252);
constexpr double BubbleTop = 60;
constexpr double InnerLeftCorner = 60;
constexpr double InnerRightCorner = 2840;
// LblTMquoi's place against the computer.
constexpr double QuoteLeft = 7360;
constexpr double QuoteTop = 1320;
// Side 2's team-mates' place against the computer, whose hand frame is not on show: under side 2's team
// name and score, clear of the pack.
constexpr double Side2QuoteLeft = 150;
constexpr double Side2QuoteTop = 1140;

}  // namespace

void ShowMateBubble(Board& board, const MatchState& state, TurnCode side, const std::string& quote) {
  board.LblTMquoi.setCaption(quote);
  const bool side1 = side != TurnCode::CompTurn;
  if (!session().CombatMode) {
    board.LblTMquoi.move(side1 ? QuoteLeft : Side2QuoteLeft, side1 ? QuoteTop : Side2QuoteTop);
    board.LblTMquoi.setForeColor(side1 ? forms::colors::White : TwoSidedBubbleColour);
    board.LblTMquoi.setVisible(true);
    board.LblTMquoi.zOrder(0);
  } else {
    forms::Label& bubble = side1 ? board.Label1TM : board.Label2TM;
    // Side 1's hand frame stands on the right under "P1onRIGHT", side 2's under "P1onLEFT".
    const bool frameOnRight = state.HandsLayout == (side1 ? HandsLayoutWord::P1onRIGHT : HandsLayoutWord::P1onLEFT);
    if (state.HandsLayout != HandsLayoutWord::none)
      bubble.move(frameOnRight ? InnerLeftCorner : InnerRightCorner, BubbleTop);
    bubble.setForeColor(TwoSidedBubbleColour);
    bubble.setCaption(quote);
    bubble.setVisible(true);
  }
  board.TimerAirHcky.setInterval(MateBubbleMs);
  board.TimerAirHcky.setEnabled(true);
}

bool HideMateBubble(Board& board) {
  if (board.LblTMquoi.visible()) {
    board.LblTMquoi.setVisible(false);
  } else if (board.Label1TM.visible() || board.Label2TM.visible()) {
    board.Label1TM.setVisible(false);
    board.Label2TM.setVisible(false);
  } else {
    return false;
  }
  board.TimerAirHcky.setEnabled(false);
  return true;
}

void ShowBenchMessage(MatchState& state, Board& board, SideScreens& screens, TurnCode side, const std::string& text) {
  auto& banner = board.LblPeriodOver;
  // The captain's next step takes the message away, not the message timer.
  board.TimerPeriod.setEnabled(false);
  const bool blue = (side == TurnCode::PlyrTurn && !session().CombatMode) || SideHasHomeIce(side);
  banner.setFontSize(BenchMessageFontSize);
  banner.setTransparent(false);
  banner.setBackColor(settings().RinkColour);
  banner.setForeColor(blue ? forms::colors::Blue : forms::colors::Black);
  banner.setCaption(text);
  banner.setLeft((board.PicBxPUCK.width() - banner.width()) / 2);
  banner.setVisible(true);
  state.PulseBaseTag = blue ? PulseBaseWord::BLUE : PulseBaseWord::BLACK;
  state.PulseCueTag = PulseCueWord::GO;
  if (!board.TimerMSGcolor.enabled()) board.TimerMSGcolor.setEnabled(true);
  screens.Sonne("PokFrmz");
}

}  // namespace game
