/*
 * Handles the two ways to ask for new cards, the new-cards label and a click on the pack. Each
 * handler resets the banners, blinking and puck word it touches. It then either refuses with a
 * message in the LblPeriodOver banner or starts the refill: Refills' DealPlyrCards against the
 * computer, TwoSidedSlides' SlideNewCards2P in combat mode. Every acceptance requires the clock
 * not to read "20 : 00".
 */
#include "cards/new_cards_buttons.h"

#include "cards/refills.h"
#include "cards/two_sided_slides.h"
#include "board/turn_kit.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace game {

namespace {

constexpr const char* ClockAtTwenty = "20 : 00";
constexpr const char* ShuffleFirst = "pas de nouvelles cartes... BRASSER le paquet pour débuter la période";
constexpr const char* ShuffleFirstPack = "pas de nouvelles cartes... BRASSEZ le paquet pour débuter la période";
constexpr const char* UseOrBurn = "pas de nouvelles cartes... Utilisez une de ceux-là... ou Jeters-en une";
constexpr const char* AnotherCard = "pas de nouvelles cartes... Servez-vous d'une Autre carte ou de l'ÉQUIPIER...";
constexpr int BlankOptionIcon = 49;

// The puck's word follows the play's situation again; but a goal's hand-back counts its line-up ticks on
// "Scores", and a click on the pack then must not take the word away, or the line-up would never give the
// centre face-off.
void RefreshPuckNow(MatchState& s) {
  if (s.PuckNowCode != PuckNowWord::Scores) s.PuckNowCode = PuckNowOfSituation(s.PlaySituation);
}

}  // namespace

// A clock caption of exactly "20 : 00" counts as the period not yet started.
bool NewCardsButtons::ClockAtStart() const { return board.LblTime.caption() == ClockAtTwenty; }

void NewCardsButtons::Refuse(const std::string& message, bool blue) {
  auto& banner = board.LblPeriodOver;
  banner.setFontSize(10);
  banner.setTransparent(false);
  banner.setBackColor(settings().RinkColour);
  banner.setForeColor(blue ? forms::colors::Blue : forms::colors::Black);
  banner.setCaption(message);
  banner.setVisible(true);
  CentreInRink(banner);
  // Stopping TimerPeriod keeps the message up; RestartMessageTimer arms the timer again at the end
  // of each handler.
  board.TimerPeriod.setEnabled(false);
}

// A message on show goes when the message timer fires.
void NewCardsButtons::RestartMessageTimer() {
  if (board.LblPeriodOver.visible()) board.TimerPeriod.setEnabled(true);
}

void NewCardsButtons::ShowNextOptionsBelowScoreboard() {
  auto& b = board;
  b.FrameNextOps.move(b.FrameScrBoard.left() - 340, b.FrameScrBoard.top() + 1960);
  b.FrameNextOps.setVisible(true);
  Sonne("PokOpsNext");
}

void NewCardsButtons::LblNewCards_Click() {
  auto& s = state;
  auto& b = board;
  const bool side1 = s.TurnSide == TurnCode::PlyrTurn;
  const bool side2 = s.TurnSide == TurnCode::CompTurn;
  // If either zoom shows, both are hidden.
  for (int i = 1; i <= 2; ++i)
    if (b.ImgScrZoom(i).visible()) {
      b.ImgScrZoom(1).setVisible(false);
      b.ImgScrZoom(2).setVisible(false);
    }
  // Side 2 played by the computer takes its cards only when its driver asks for them.
  if (session().MatchMode == MatchModeWord::COMvsCOM && side2) {
    // The step is consumed here, so a repeated click without a new GoGetEmNow returns at once.
    if (session().CombatCompStep != CombatCompStepWord::GoGetEmNow) return;
    session().CombatCompStep = CombatCompStepWord::none;
  }
  // Card blinking stops unless a pose is blinking; pose index 100 stops it even then.
  if (!s.PoseBlinking || s.PoseIndex == 100) {
    b.TimerSmPicBk1.setEnabled(false);
    b.TimerSmPicBk2.setEnabled(false);
    s.BlinkPhase = 0;
  }
  b.TimerPeriod.setEnabled(false);
  b.imgPack.setEnabled(false);
  b.imgPack.setBorderStyle(0);
  b.FrameScrBoard.setVisible(true);
  b.Label1Human.setVisible(false);
  b.Label2Human.setVisible(false);
  RefreshPuckNow(s);

  if (!session().CombatMode && s.PlyrNeedsCards) refills_.CoverRinkWhileCardsFly();
  // On side 1's first request of the turn its hand is disabled. Against the computer every card's
  // shrink step is also set to FINIShrink.
  if (side1 && s.CardsThisTurn == 0) {
    for (int i = 1; i <= 8; ++i) {
      b.ImgPCards(i).setEnabled(false);
      if (session().CombatMode) {
        b.Img1Human(i).setEnabled(false);
      } else {
        b.imgIPyrCard(i).setEnabled(false);
        s.ShrinkSteps[i] = ShrinkStep::FINIShrink;
      }
    }
  }
  b.ImgDscrd.refresh();
  b.ImgScrCom.refresh();

  if (session().CombatMode) {
    if (side2)
      for (int i = 1; i <= 8; ++i) {
        b.ImgPCards(i).setEnabled(false);
        b.Img2Human(i).setEnabled(false);
      }
    // In combat mode a refused request shows no message. Only an allowed side, with the clock off
    // "20 : 00", hides the label and starts the slide.
    const bool mayTake = (side1 && SideMayTakeNewCards(s, b, TurnCode::PlyrTurn)) ||
                         (side2 && SideMayTakeNewCards(s, b, TurnCode::CompTurn));
    if (mayTake && !ClockAtStart()) {
      b.LblNewCards.setVisible(false);
      slides_.SlideNewCards2P();
    }
    RestartMessageTimer();
    return;
  }

  bool frontPlacesWait = false;
  for (int p = 1; p <= 3; ++p) frontPlacesWait = frontPlacesWait || s.PlyrSlotsToFill[p];
  if (frontPlacesWait) b.PixDscrd.setVisible(false);  // cards 1..3 fly across the discard pile
  // An allowed side 1 gets the refill. Otherwise a first request at "20 : 00" gets the shuffle
  // message, and a request after cards were taken this turn gets the other-card message. Any other
  // case, side 2 included, only restarts the message timer.
  if (side1 && SideMayTakeNewCards(s, b, TurnCode::PlyrTurn) && !ClockAtStart()) {
    refills_.DealPlyrCards();
  } else if (side1 && s.CardsThisTurn == 0 && ClockAtStart()) {
    Refuse(ShuffleFirst);
  } else if (side1 && s.CardsThisTurn > 0) {
    Refuse(AnotherCard);
  }
  RestartMessageTimer();
}

void NewCardsButtons::imgPack_Click() {
  auto& s = state;
  auto& b = board;
  if (session().MatchMode == MatchModeWord::COMvsCOM) {
    // When the computer plays both sides the pack only forwards to the label's handler, and only
    // while that label shows.
    if (b.LblNewCards.visible()) LblNewCards_Click();
    return;
  }
  const bool side1 = s.TurnSide == TurnCode::PlyrTurn;
  const bool side2 = s.TurnSide == TurnCode::CompTurn;
  b.TimerPeriod.setEnabled(false);
  b.FrameScrBoard.setVisible(true);
  b.imgPack.setBorderStyle(0);

  // On the two-sided board a message is in the home team's colour, blue, or black for the visitors.
  const bool homeInTurn = (side1 && session().PlayerTeamName == session().HomeTeamName) ||
                          (side2 && session().ComputerTeamName == session().HomeTeamName);
  // Against the computer the message is always blue.
  const bool blue = !session().CombatMode || homeInTurn;
  const bool rinkShows = b.PicBxPUCK.visible();
  // The refusals are tested in order and at most one shows; rinkShows tells whether the puck box
  // is on display. Side 2 can only be refused on the combat board.
  if (side1 && s.CardsThisTurn == 0 && ClockAtStart() && !rinkShows) {
    Refuse(ShuffleFirstPack, blue);
  } else if (side1 && s.CardsThisTurn == 0 && !s.PlyrNeedsCards && rinkShows) {
    Refuse(UseOrBurn, blue);
    ShowNextOptionsBelowScoreboard();
  } else if (side1 && s.CardsThisTurn > 0) {
    Refuse(AnotherCard, blue);
  } else if (side2 && session().CombatMode && !s.CompNeedsCards && s.CardsThisTurn == 0 && rinkShows) {
    Refuse(UseOrBurn, blue);
    ShowNextOptionsBelowScoreboard();
  } else if (side2 && session().CombatMode && s.CardsThisTurn > 0) {
    Refuse(AnotherCard, blue);
  }
  if (b.LblPeriodOver.visible()) b.TimerPeriod.setEnabled(true);

  RefreshPuckNow(s);
  for (int i = 1; i <= 5; ++i) {
    // Option rows marked empty, or showing the BlankOptionIcon picture, are hidden together with
    // their labels.
    const bool blank = s.OptionRowEmpty[i] || b.ImgNxtOppz(i).picture() == library::OptionIcon(BlankOptionIcon);
    if (!blank) continue;
    b.ImgNxtOppz(i).setVisible(false);
    b.LblOpsNxt1(i).setVisible(false);
  }
  if (side1 && s.CardsThisTurn == 0)
    for (int i = 1; i <= 8; ++i) b.ImgPCards(i).setEnabled(false);

  // Side 2 may take cards from the pack only on the two-human combat board. Both sides need the
  // clock off "20 : 00" and SideMayTakeNewCards to agree.
  const bool accepted =
      !ClockAtStart() && ((side1 && SideMayTakeNewCards(s, b, TurnCode::PlyrTurn)) ||
                          (side2 && session().CombatMode && session().MatchMode == MatchModeWord::HUMvsHUM &&
                           SideMayTakeNewCards(s, b, TurnCode::CompTurn)));
  if (!accepted) return;

  // A penalty under way for either side is kept; any other penalty state ends, along with its
  // timer and blink.
  if (s.PenaltyState != PenaltyStateWord::pyrPunis && s.PenaltyState != PenaltyStateWord::comPunis) {
    s.PenaltyState = PenaltyStateWord::finiPuni;
    b.TimerPTY.setEnabled(false);
    s.BlinkPhase = 0;
  }
  if (session().CombatMode) {
    if (s.PackClickGuard) return;  // a request of either side is under way
    // While the guard stays set, later accepted clicks in combat mode return above without a
    // second slide.
    s.PackClickGuard = true;
  }
  b.imgPack.setEnabled(false);
  b.LblNewCards.setVisible(false);
  if (session().CombatMode) slides_.SlideNewCards2P();
  else refills_.DealPlyrCards();
}

}  // namespace game
