/*
 * MatchPart methods that show and hide the rink's messages and the turn's panels on the shared
 * board and match state. The two banner methods set the label's plate, colours and caption, record
 * the pulse's base and cue in the state and enable TimerMSGcolor. The closing methods return at
 * once when their frame is already hidden. CloseDiscardQuestion restores the card its question
 * took away before hiding the frame.
 */
#include "board/match_part.h"

#include "board/banner_plates.h"
#include "services/side_screens.h"
#include "shared/globals.h"
#include "shared/home_ice.h"
#include "shared/picture_library.h"

namespace game {

void MatchPart::ShowRinkBanner(double fontSize, forms::Color textColour, const std::string& caption,
                               PulseBaseWord pulse) {
  auto& banner = board.LblPeriodOver;
  banner.setFontSize(fontSize);
  banner.setTransparent(false);
  // A base word without a banner plate falls back to MessagePlate: the red banner's deep plate
  // under red words, the rink's colour under any other.
  banner.setBackColor(BannerPlate(pulse, 0).value_or(MessagePlate(textColour, settings().RinkColour)));
  banner.setForeColor(textColour);
  banner.setCaption(caption);
  CentreInRink(banner);
  banner.setVisible(true);
  state.PulseBaseTag = pulse;
  state.PulseCueTag = PulseCueWord::GO;
  board.TimerMSGcolor.setEnabled(true);
}

void MatchPart::ShowSideBanner(forms::Label& banner, double fontSize, const std::string& caption) {
  // Label1Human is the player's side; any other label counts as the computer's.
  const bool side1 = &banner == &board.Label1Human;
  const bool home = SideHasHomeIce(side1 ? TurnCode::PlyrTurn : TurnCode::CompTurn);
  banner.setFontSize(fontSize);
  banner.setCaption(caption);
  banner.setForeColor(home ? forms::colors::Red : forms::colors::Black);
  state.PulseBaseTag = home ? PulseBaseWord::RED : PulseBaseWord::BLACK;
  banner.setTransparent(false);
  // The base is RED or BLACK here, and both have plates, so the optional holds a value.
  banner.setBackColor(*BannerPlate(state.PulseBaseTag, 0));
  state.PulseLabelTag = side1 ? PulseLabelWord::Label1Human : PulseLabelWord::Label2Human;
  banner.setVisible(true);
  state.PulseCueTag = PulseCueWord::begin;
  // The cue and base were just set, so this reduces to the banner being visible and the timer not
  // already running. Otherwise the cue stays at begin.
  if (banner.visible() && !board.TimerMSGcolor.enabled() && state.PulseCueTag == PulseCueWord::begin &&
      state.PulseBaseTag != PulseBaseWord::none) {
    state.PulseCueTag = PulseCueWord::GO;
    board.TimerMSGcolor.setEnabled(true);
  }
}

void MatchPart::CentreInRink(forms::Label& label) const {
  // Only the horizontal position changes: a rink 800 wide and a label 300 wide give left 250.
  label.setLeft(board.PicBxPUCK.width() / 2 - label.width() / 2);
  label.zOrder(0);
}

void MatchPart::Sonne(const std::string& sound) const { screens().Sonne(sound); }

void MatchPart::HideMateButton() const {
  board.LblEndTurn.setVisible(false);
  board.ImgEndTurn.setVisible(false);
  screens().StopButtonGlow();
}

void MatchPart::CloseDiscardQuestion() const {
  auto& s = state;
  auto& b = board;
  if (!b.FrameDiscard.visible()) return;
  const int slot = s.BurnSlot;
  // Side 2's codes sit 8 further on in HandCodes, so slot 3 of the computer's hand restores
  // HandCodes[11].
  if (slot >= 1 && slot <= 8) {
    const bool side2 = s.DiscardSide == TurnCode::CompTurn;
    s.HandCodes[side2 ? slot + 8 : slot] = s.BurnSavedCode;
    // The card shows again, whatever its blink left it.
    if (!session().CombatMode) {
      b.ImgPCards(slot).setPicture(nullptr);
      b.imgIPyrCard(slot).setVisible(true);
      if (settings().PlainCardFronts) b.LblPyrCard(slot).setVisible(true);
    } else {
      (side2 ? b.Img2Human : b.Img1Human)(slot).setVisible(true);
    }
  }
  // TimerRechaud keeps running while a line-up is pending.
  if (!s.GameFlags[flag::LineUpPending]) b.TimerRechaud.setEnabled(false);
  b.FrameDiscard.setVisible(false);
  screens().StopButtonGlow();
  state.PickedKey = NoCardKey;
  // Slot 0 falls outside 1..8, so no saved code stays pending.
  s.BurnSlot = 0;
  s.BurnSavedCode = 0;
}

void MatchPart::HideNextOptions() const {
  if (!board.FrameNextOps.visible()) return;
  board.FrameNextOps.setVisible(false);
  // In combat mode, hiding the options also clears PackClickGuard.
  if (session().CombatMode) state.PackClickGuard = false;
}

void MatchPart::ClosePeriodQuestion() const {
  auto& b = board;
  if (!b.FramePeriodend.visible()) return;
  b.FramePeriodend.setVisible(false);
  // Both period-end buttons, 0 and 1, get library button 2 back.
  for (int i = 0; i <= 1; ++i) b.ImgPrdCrdyn(i).setPicture(library::Button(2));
  b.LblEndTurn.setEnabled(true);
  screens().SetButtonGlowInterval(80);
}

void MatchPart::QuestionsGoWithTheTurn() const {
  ClosePeriodQuestion();
  HideNextOptions();
}

void MatchPart::GoalLightOut() const {
  board.ImgGoalLight(0).setVisible(false);
  board.TimerGdPck.setEnabled(false);
}

}  // namespace game
