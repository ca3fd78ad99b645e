/*
 * Wires pointer-move handlers onto the rink's controls and answers them. Buttons pass their own
 * name to ButtonGlow, whose choice sets the session's glow target, style and interval. Hand cards
 * set tooltips, card lights and a side-2 preview, and the end-turn label is restyled as the
 * team-mate button. Moving over the bare form or the puck puts these back: pause columns at rest,
 * glow target "NA", card lights out and hint lines hidden. Nothing answers the pointer until Wire
 * has run, since the handlers are assigned there.
 */
#include "presentation/rink_hover.h"

#include <functional>
#include <initializer_list>

#include "art/catalogue.h"
#include "board/turn_kit.h"
#include "presentation/hover_choices.h"
#include "services/side_screens.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace game {

namespace {

// The hint lines belong to the hint button, which lays them out on the rink form; the bare form hides
// those that show.
constexpr const char* TwoSidedHintLines[] = {"LabelHintsP1", "LabelHintsP2"};
// These names are looked up on the rink form at run time, not held as members.
constexpr const char* HintLineAgainstComputer = "LabelHintsP3";

// Pointer moves arrive in quick succession; comparing first keeps the same picture from being set
// again on every move.
void ShowPicture(forms::Image& image, const forms::Picture& p) {
  if (image.picture() != p) image.setPicture(p);
}

void SetToolTip(forms::Control& c, const std::string& tip) {
  if (c.toolTipText() != tip) c.setToolTipText(tip);
}

// A name that is not found, or is not a Control, is skipped; a line already hidden is left alone.
void HideHintLine(forms::Form& rink, const char* name) {
  if (auto* line = dynamic_cast<forms::Control*>(rink.find(name)); line && line->visible()) line->setVisible(false);
}

bool TwoSided() { return session().CombatMode; }
// True only on the two-sided board when the match mode is COMvsCOM.
bool ComputerPlaysSide2() { return session().CombatMode && session().MatchMode == MatchModeWord::COMvsCOM; }

}  // namespace

void RinkHover::Wire() {
  auto& b = board;
  // Wraps a handler that takes no arguments, dropping the mouse arguments. Assigning onMouseMove
  // replaces any handler the control had before.
  const auto on = [](forms::Control& c, std::function<void()> handler) {
    c.onMouseMove = [handler = std::move(handler)](const forms::MouseArgs&) { handler(); };
  };
  for (forms::Control* c : std::initializer_list<forms::Control*>{&b.LblOverCardz, &b.LblDiscard, &b.LblDiscardNo,
                                                                  &b.LblDiscardYs, &b.ImgHiYlw})
    on(*c, [this, c] { Glow(c->name()); });
  on(b.FrameDiscard, [this] {
    Glow("FrameDiscard");
    // The discard frame also clears PackClickGuard on every move over it.
    state.PackClickGuard = false;
  });
  for (forms::Control* c : std::initializer_list<forms::Control*>{&b.FramePeriodend, &b.LblPeriodnow})
    on(*c, [this, c] {
      Glow(c->name());
      // Over the period frame, both answer buttons of the Period card go back to picture 2.
      ShowPicture(board.ImgPrdCrdyn(0), library::Button(2));
      ShowPicture(board.ImgPrdCrdyn(1), library::Button(2));
    });
  // Each answer of the Period card puts the other one's button back at rest.
  on(b.LblPeriodCardNo, [this] {
    Glow("LblPeriodCardNo");
    ShowPicture(board.ImgPrdCrdyn(0), library::Button(2));
  });
  on(b.LblPeriodCardYs, [this] {
    Glow("LblPeriodCardYs");
    ShowPicture(board.ImgPrdCrdyn(1), library::Button(2));
  });
  // The glow's frames are drawn smaller than the shuffle button: stretched, they keep the button's size
  // rather than shrink it under its caption.
  on(b.LblShuffle, [this] { Glow("LblShuffle"); });
  on(b.LblEndTurn, [this] {
    Glow("LblEndTurn");
    if (!TwoSided()) return;
    if (state.TurnSide == TurnCode::PlyrTurn) SetToolTip(board.LblEndTurn, session().PlayerTeamName);
    else if (state.TurnSide == TurnCode::CompTurn) SetToolTip(board.LblEndTurn, session().ComputerTeamName);
  });
  // The hint button turns yellow under the pointer; Form_MouseMove sets it back to green.
  on(b.LblPrdOT, [this] { board.LblPrdOT.setForeColor(forms::colors::Yellow); });
  for (forms::Control* pile : std::initializer_list<forms::Control*>{&b.ImgDscrd, &b.PixDscrd})
    on(*pile, [this, pile] { SetToolTip(*pile, DiscardPileTip(state.DiscardPileCount)); });
  // Both pause columns go white together, whichever index is under the pointer.
  b.ImgMenuezX2.onMouseMove([this](int, const forms::MouseArgs&) { PauseColumns(true); });
  for (forms::Control* c : std::initializer_list<forms::Control*>{&b.FrameScrBoard, &b.Rondelix})
    on(*c, [this] { PauseColumns(false); });
  b.ImgScrZoom.onMouseMove([this](int, const forms::MouseArgs&) { PauseColumns(false); });
  // Moving over the stripes unlights both pause answers; each answer label lights itself and
  // unlights the other.
  b.ImgRsume.onMouseMove([this](int, const forms::MouseArgs&) {
    LightPauseAnswer(board.LblRsumez, false);
    LightPauseAnswer(board.LblRsumez2, false);
  });
  on(b.LblRsumez, [this] {
    LightPauseAnswer(board.LblRsumez, true);
    LightPauseAnswer(board.LblRsumez2, false);
  });
  on(b.LblRsumez2, [this] {
    LightPauseAnswer(board.LblRsumez2, true);
    LightPauseAnswer(board.LblRsumez, false);
  });

  on(b.rinkForm, [this] { Form_MouseMove(); });
  // The team-mates' hidden cards (9..16) lie out of sight; only the captain's hand answers the pointer.
  b.imgIPyrCard.onMouseMove([this](int slot, const forms::MouseArgs&) {
    // Slots past 8 fall through without any effect.
    if (slot <= 8) imgIPyrCard_MouseMove(slot);
  });
  b.Img1Human.onMouseMove([this](int slot, const forms::MouseArgs&) { Img1Human_MouseMove(slot); });
  b.Img2Human.onMouseMove([this](int slot, const forms::MouseArgs&) { Img2Human_MouseMove(slot); });
  b.ImgPCards.onMouseMove([this](int, const forms::MouseArgs&) { ImgPCards_MouseMove(); });
  on(b.ImgHum1Bck, [this] { ImgHum1Bck_MouseMove(); });
  on(b.ImgHum2Bck, [this] { ImgHum2Bck_MouseMove(); });
  on(b.Label1Human, [this] { Label1Human_MouseMove(); });
}

// Each part of the choice is applied only when it is given; an interval of 0 leaves the glow
// timer's interval unchanged.
void RinkHover::Glow(std::string_view control) {
  const GlowChoice choice = ButtonGlow(control, state.DiscardScheme, state.TurnSide, state.TableKind);
  if (choice.target) session().GlowTarget = *choice.target;
  if (choice.style) session().GlowStyle = *choice.style;
  if (choice.intervalMs != 0) screens().SetButtonGlowInterval(choice.intervalMs);
}

void RinkHover::PauseColumns(bool white) {
  auto& b = board;
  ShowPicture(b.ImgMenuezX2(0), white ? art::picture("HockeyRXForm.ImgColumn1wht") : b.ImgColumn1bck.picture());
  ShowPicture(b.ImgMenuezX2(1), white ? art::picture("HockeyRXForm.ImgColumn2wht") : b.ImgColumn2bck.picture());
}

bool RinkHover::NewCardsSettle() const { return board.TimerShrnkNewCrds.enabled() && state.NewCardsSettling; }

void RinkHover::Form_MouseMove() {
  auto& b = board;
  PauseColumns(false);
  session().GlowTarget = "NA";
  LightsOut(false);
  // The colour is only set when it is not already green, since this runs on every pointer move
  // over the form.
  if (b.LblPrdOT.foreColor() != forms::colors::Green) b.LblPrdOT.setForeColor(forms::colors::Green);
  if (TwoSided()) {
    for (const char* line : TwoSidedHintLines) HideHintLine(b.rinkForm, line);
  } else {
    HideHintLine(b.rinkForm, HintLineAgainstComputer);
  }
}

void RinkHover::PicBxPUCK_MouseMove() {
  // The puck ignores the pointer while air hockey is on.
  if (session().AirHockeyOn) return;
  PauseColumns(false);
  session().GlowTarget = "NA";
  board.TimerCardIcoAnim.setEnabled(false);
  LightsOut(true);
  const TurnCode side = state.TurnSide;
  // Side 1 always gets the team-mate button; side 2 gets it only on the two-sided board.
  if (side == TurnCode::PlyrTurn || (TwoSided() && side == TurnCode::CompTurn)) HandOverFace(side);
}

// Does nothing when the lights are already off. The bare form leaves ShapeValide standing, while
// the puck also hides it.
void RinkHover::LightsOut(bool withFrame) {
  auto& b = board;
  if (!state.CardLightsOn) return;
  for (int n = 1; n <= 8; ++n) b.ImgValide(n).setVisible(false);
  if (withFrame) b.ShapeValide.setVisible(false);
  state.CardLightsOn = false;
}

void RinkHover::imgIPyrCard_MouseMove(int slot) {
  auto& s = state;
  auto& b = board;
  // While the new cards settle, a hover over the hand has no effect.
  if (NewCardsSettle()) return;
  WakePulse();
  auto& card = b.imgIPyrCard(slot);
  const CardKey& key = s.HandKeys[slot];
  const HandTipFacts facts{s.NoPlayYet, s.NoBurnYet, settings().CardTipsOff,
                           AmongOptions(s.HandCodes[slot], s.NextOptions), b.SmPlyrCrds.item(key).tag};
  // A penalty tip found below is set afterwards and so replaces this hand tip.
  if (const auto tip = HandCardTip(facts)) SetToolTip(card, *tip);
  b.TimerCardIcoAnim.setEnabled(true);
  if (settings().PlainCardFronts) ShowPlainFaces(slot);
  // The lights are shown once, then left until LightsOut clears CardLightsOn.
  if (!s.CardLightsOn) ShowCardLights(s, b);
  s.HoveredSlot = slot;
  const auto& names = session();
  if (const auto tip = PenaltyTip(key, s.TableKind, s.CardSide, names.PlayerTeamName, names.ComputerTeamName))
    SetToolTip(card, *tip);
}

void RinkHover::Img1Human_MouseMove(int slot) {
  auto& s = state;
  auto& b = board;
  if (NewCardsSettle()) return;
  auto& card = b.Img1Human(slot);
  const CardKey& key = s.HandKeys[slot];
  // Unless the computer plays side 2, the card's tooltip is emptied and no preview is shown.
  if (!ComputerPlaysSide2()) {
    SetToolTip(card, "");
  } else {
    SetToolTip(card, b.SmPlyrCrds.item(key).tag);
    // The hand shows the team's backs: the holder's preview is the only face the player sees, so it
    // follows the pointer from card to card.
    const CardIndex kind = s.HandCodes[slot] - CardCodeOffset;
    ShowPicture(b.ImgPCards(PreviewHolder(b.Frame1Human.left())), library::CardFace(kind));
    s.HolderPreviewTag = HolderPreviewWord::hint;
  }
  b.TimerCardIcoAnim.setEnabled(true);
  s.HoveredSlot = slot;
  if (!ComputerPlaysSide2()) return;
  const auto& names = session();
  if (const auto tip = PenaltyTip(key, s.TableKind, s.CardSide, names.PlayerTeamName, names.ComputerTeamName))
    SetToolTip(card, *tip);
}

void RinkHover::Img2Human_MouseMove(int slot) {
  // Side 2's hand ignores the pointer in COMvsCOM mode, as well as while new cards settle.
  if (session().MatchMode == MatchModeWord::COMvsCOM || NewCardsSettle()) return;
  board.TimerCardIcoAnim.setEnabled(true);
  state.HoveredSlot = slot;
}

void RinkHover::ImgPCards_MouseMove() {
  auto& b = board;
  const TurnCode side = state.TurnSide;
  if (b.TimerCardIcoAnim.enabled()) b.TimerCardIcoAnim.setEnabled(false);
  if (side == TurnCode::PlyrTurn || (TwoSided() && side == TurnCode::CompTurn)) HandOverFace(side);
  if (!TwoSided()) return;
  session().GlowTarget = "NA";
  // The end-turn picture depends on the side: Button(2) for side 1 and Button(29) for side 2.
  if (!b.ImgEndTurn.visible()) return;
  if (side == TurnCode::PlyrTurn) ShowPicture(b.ImgEndTurn, library::Button(2));
  else if (side == TurnCode::CompTurn) ShowPicture(b.ImgEndTurn, library::Button(29));
}

void RinkHover::ImgHum1Bck_MouseMove() {
  board.TimerCardIcoAnim.setEnabled(false);
  if (state.TurnSide == TurnCode::PlyrTurn) HandOverFace(TurnCode::PlyrTurn);
  ResetHolderPreview();
}

void RinkHover::ImgHum2Bck_MouseMove() {
  board.TimerCardIcoAnim.setEnabled(false);
  if (TwoSided() && state.TurnSide == TurnCode::CompTurn) HandOverFace(TurnCode::CompTurn);
}

void RinkHover::Label1Human_MouseMove() { ResetHolderPreview(); }

// Shows the team-mate button only while the end-turn label shows, no new-cards label shows, and
// the side has not yet handed over. Side 1 checks PlyrTurnDone and side 2 checks CompMatesPhase.
void RinkHover::HandOverFace(TurnCode side) {
  auto& b = board;
  const bool handedOver = side == TurnCode::PlyrTurn ? state.PlyrTurnDone : state.CompMatesPhase;
  if (!b.LblEndTurn.visible() || b.LblNewCards.visible() || handedOver) return;
  b.ImgEndTurn.setVisible(true);
  b.LblEndTurn.setBorderStyle(0);
  b.LblEndTurn.setHeight(480);
  b.LblEndTurn.setTransparent(true);
  b.LblEndTurn.setBackColor(forms::colors::White);
  b.LblEndTurn.setForeColor(forms::colors::White);
  WriteOnMateButton(b.LblEndTurn, " Jouer Équipier");
}

// Only when the computer plays side 2 and the preview is not already a card back; the tag then
// stops a repeat on the next move.
void RinkHover::ResetHolderPreview() {
  auto& b = board;
  if (!ComputerPlaysSide2() || state.HolderPreviewTag == HolderPreviewWord::cardBack) return;
  b.ImgPCards(PreviewHolder(b.Frame1Human.left())).setPicture(b.imgBack.picture());
  state.HolderPreviewTag = HolderPreviewWord::cardBack;
}

// Starts the message pulse only once: the message must show, its colour timer must be off and the
// cue must be at begin.
void RinkHover::WakePulse() {
  auto& s = state;
  auto& b = board;
  if (!b.LblPeriodOver.visible() || b.TimerMSGcolor.enabled() || s.PulseCueTag != PulseCueWord::begin) return;
  // An unrecognised label colour keeps the last base. The pulse starts only when some base is
  // known.
  if (const PulseBaseWord word = PulseWordOf(b.LblPeriodOver.foreColor()); word != PulseBaseWord::none)
    s.PulseBaseTag = word;
  if (s.PulseBaseTag == PulseBaseWord::none) return;
  s.PulseCueTag = PulseCueWord::GO;
  b.TimerMSGcolor.setEnabled(true);
}

// If the hovered slot is playable, only that slot shows its real face, and not while the slot
// waits to be filled. Otherwise every slot not waiting to be filled shows its plain face.
void RinkHover::ShowPlainFaces(int slot) {
  auto& s = state;
  auto& b = board;
  if (s.GameFlags[flag::Playable(slot)]) {
    if (!s.PlyrSlotsToFill[slot])
      ShowPicture(b.imgIPyrCard(slot), library::CardFace(s.HandCodes[slot] - CardCodeOffset));
    return;
  }
  for (int n = 1; n <= 8; ++n)
    if (!s.PlyrSlotsToFill[n]) ShowPicture(b.imgIPyrCard(n), library::PlainFace(s.HandCodes[n] - CardCodeOffset));
}

}  // namespace game
