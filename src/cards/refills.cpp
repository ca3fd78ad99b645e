/*
 * Refills both sides' hands and hands the turn on. Against the computer, DealPlyrCards flies side
 * 1's captain cards one at a time; team-mate places, and every place on the two-sided board, are
 * dealt directly, as are all of DealCompCards' places. Each deal checks the deck first through
 * DeckAllows, which ends the period once the deck is spent. Once a side's places are all filled,
 * the need is cleared, scoring cards are marked, the board is restored and a callout is drawn
 * where one applies. Control then passes to HandOverSide1 or HandOverSide2, whose choice comes
 * from Side1HandOver and Side2HandOver.
 */
#include "cards/refills.h"

#include <array>
#include <string>

#include "cards/card_model.h"
#include "cards/deal_flights.h"
#include "cards/refill_callouts.h"
#include "board/turn_kit.h"
#include "computer/computer_players.h"
#include "match/turn_flow.h"
#include "menu/menu_screens.h"
#include "rules/rules_engine.h"
#include "shared/card_table.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace game {

namespace {

constexpr CardCode WrapAroundCode = 42;

bool AllFilled(const OneBased<bool, 16>& toFill) {
  for (bool flag : toFill)
    if (flag) return false;
  return true;
}

// Any other side code means no one has possession.
bool HasPossession(TurnCode side) { return side == TurnCode::PlyrTurn || side == TurnCode::CompTurn; }

// The aged ice, by the play clock running down from 120.
struct AgedIceBand {
  int fromUnits;  // this band holds fromUnits and up, to the band above
  std::optional<int> picture;
  std::optional<forms::Color> colour;
};
constexpr forms::Color FreshIce = 16575180;  // &H00FCEACC&
constexpr forms::Color WornIce = 15721165;   // &H00EFE2CD&
// Bands are searched from the top, so the first band whose fromUnits the clock reaches wins: 90
// units falls in the 86 band (picture 2, FreshIce), and 50 falls in the 36 band (picture 5,
// WornIce). A missing picture or colour leaves that part unchanged.
constexpr std::array<AgedIceBand, 7> AgedIceBands{{
    {99, std::nullopt, FreshIce},
    {86, 2, FreshIce},
    {71, 3, std::nullopt},
    {55, 4, std::nullopt},
    {36, 5, WornIce},
    {19, 6, std::nullopt},
    {0, 7, std::nullopt},
}};

}  // namespace

// Only side 1's turn hands over. Lack of possession is tested before the step, so it always gives
// FaceOff. Example: side 1's turn, CompTurn possession and step 0 give Answer.
RefillHandOver Side1HandOver(TurnCode turnSide, TurnCode possession, int nextOpsStep) {
  if (turnSide != TurnCode::PlyrTurn) return RefillHandOver::nothing;
  if (!HasPossession(possession)) return RefillHandOver::FaceOff;
  if (nextOpsStep != 0) return RefillHandOver::Open;
  return possession == TurnCode::PlyrTurn ? RefillHandOver::FollowUp : RefillHandOver::Answer;
}

// The turn is not checked here; HandOverSide2 checks it. The step is tested before possession, so
// a started step opens the turn even without possession.
RefillHandOver Side2HandOver(TurnCode possession, int nextOpsStep) {
  if (nextOpsStep != 0) return RefillHandOver::Open;
  if (possession == TurnCode::CompTurn) return RefillHandOver::FollowUp;
  if (possession == TurnCode::PlyrTurn) return RefillHandOver::Answer;
  return RefillHandOver::FaceOff;
}

// Each situation maps to the puck word of the same name; an unlisted value falls through to na.
PuckNowWord PuckNowOfSituation(SituationCode situation) {
  switch (situation) {
    case SituationCode::na: return PuckNowWord::na;
    case SituationCode::DefZoneC: return PuckNowWord::DefZoneC;
    case SituationCode::OffZoneC: return PuckNowWord::OffZoneC;
    case SituationCode::NtrZoneC: return PuckNowWord::NtrZoneC;
    case SituationCode::DefZoneB: return PuckNowWord::DefZoneB;
    case SituationCode::OffZoneB: return PuckNowWord::OffZoneB;
    case SituationCode::NtrZoneB: return PuckNowWord::NtrZoneB;
  }
  return PuckNowWord::na;
}

// A negative clock matches no band and gets the last band's values.
AgedIce AgedIceAt(int clockUnits) {
  for (const AgedIceBand& band : AgedIceBands)
    if (clockUnits >= band.fromUnits) return {band.picture, band.colour};
  return {AgedIceBands.back().picture, AgedIceBands.back().colour};
}

// Callers must stop dealing on false.
bool Refills::DeckAllows() {
  if (state.CardsDrawn < DeckSize) return true;
  DeckEnd();
  return false;
}

// Clearing every fill flag and need stops any deal loop from going on. PeriodOver is set before
// EndPeriodNow.
void Refills::DeckEnd() {
  auto& s = state;
  auto& b = board;
  b.rinkForm.setEnabled(false);
  s.PlyrSlotsToFill.fill(false);
  s.CompSlotsToFill.fill(false);
  s.PlyrNeedsCards = s.CompMayPlay = s.CompNeedsCards = false;
  s.CompNextSlot = 0;
  auto& banner = b.LblPeriodOver;
  banner.setFontSize(14);
  banner.setTransparent(false);
  banner.setBackColor(settings().RinkColour);
  banner.setForeColor(forms::colors::Blue);
  banner.setCaption("La PÉRIODE est Terminée");
  CentreInRink(banner);
  banner.setVisible(true);
  state.PeriodOver = true;
  turnFlow().EndPeriodNow();
}

// While cards fly, the puck box is hidden under a borderless copy of its picture. With a custom
// ice colour, a colour label the size of the cover is shown, and a water-ice picture, when one
// comes back, replaces the cover.
void Refills::CoverRinkWhileCardsFly() {
  auto& b = board;
  auto& cover = b.imgCrdzRnk;
  b.PicBxPUCK.setVisible(false);
  cover.setPicture(b.PicBxPUCK.picture());
  cover.move(b.PicBxPUCK.left(), b.PicBxPUCK.top());
  cover.setBorderStyle(0);
  cover.setVisible(true);
  if (!settings().IceCustomColour) return;
  b.LblRnkClor.move(cover.left(), cover.top(), cover.width(), cover.height());
  b.LblRnkClor.setBackColor(settings().RinkColour);
  b.LblRnkClor.setVisible(true);
  if (forms::Picture water = menu().WaterIcePicture()) cover.setPicture(std::move(water));
}

// One new captain card: drawn, its face parked in its hidden holder, and flown from the pack showing its
// back; the flight's landing calls the refill again for the next place.
void Refills::FlyCaptainCard(int place) {
  auto& s = state;
  auto& b = board;
  // The fill flag is cleared before the flight starts, so the next call moves on to later places.
  const CardIndex kind = DealDeckCardInto(s, place);
  s.FlyCardNo = place;
  s.FlyHolderNo = place;
  auto& card = b.imgIPyrCard(place);
  card.setPicture(b.imgBack.picture());
  card.move(b.imgPack.left(), b.imgPack.top(), b.imgPack.width(), b.imgPack.height());
  card.setStretch(true);
  auto& holder = b.ImgPCards(place);
  holder.setVisible(false);
  holder.setPicture(settings().PlainCardFronts ? library::PlainFace(kind) : library::CardFace(kind));
  s.PlyrSlotsToFill[place] = false;
  // Places 1..3 use the first flight and places 4..8 the second.
  if (place <= 3) flights_.DealPCard(FlightLanding::RefillGoesOn);
  else flights_.DealPCardR2(FlightLanding::RefillGoesOn);
}

// Unlike the cover's tooltip alone, each scoring slot is also recorded in ScoringCards; this code
// only sets those flags and never clears them.
void Refills::MarkScoringCards(bool side1) {
  if (!HumVsHum()) return;
  auto& images = side1 ? board.imgIPyrCard : board.imgICmpCard;
  const HandSlot captain = side1 ? 0 : 8, mates = side1 ? 16 : 24;
  for (int i = 1; i <= 8; ++i) {
    const auto scoring = [&](HandSlot slot) {
      const CardCode code = state.HandCodes[slot];
      return code == DeflectionScoresHumVsHum || code == ScoresHumVsHum;
    };
    if (scoring(captain + i)) {
      images(i).setToolTipText("score");
      state.ScoringCards[captain + i] = true;
    }
    if (scoring(mates + i)) {
      images(8 + i).setToolTipText("score");
      state.ScoringCards[mates + i] = true;
    }
  }
}

void Refills::DealPlyrCards() {
  auto& s = state;
  auto& b = board;
  s.ThirdCardTag = false;
  b.LblNewCards.setVisible(false);
  CloseDiscardQuestion();
  s.BurnSlot = 0;
  // Nothing to take, or a card already down this turn: nothing is drawn and nothing handed over.
  if (!s.PlyrNeedsCards || s.CardsThisTurn != 0) return;
  if (!session().CombatMode) CoverRinkWhileCardsFly();

  // Against the computer, each call starts at most one captain card: the first unfilled place
  // among 1..8 flies and the method returns, which leaves team-mate places to a later call.
  if (!session().CombatMode) {
    for (int p = 1; p <= 8; ++p) {
      if (!s.PlyrSlotsToFill[p]) continue;
      if (!DeckAllows()) return;
      FlyCaptainCard(p);
      return;
    }
  }
  // The team-mates' places against the computer, every place on the two-sided board: no flight.
  for (int p = session().CombatMode ? 1 : 9; p <= 16; ++p) {
    if (!s.PlyrSlotsToFill[p]) continue;
    if (!DeckAllows()) return;
    // Places 9..16 map to slots 17..24; on the two-sided board, places 1..8 map to slots 1..8.
    const CardIndex kind = DealDeckCardInto(s, p <= 8 ? p : p + 8);
    b.imgIPyrCard(p).setPicture(library::CardFace(kind));
    s.PlyrSlotsToFill[p] = false;
    b.lblRemain.setCaption(std::to_string(DeckSize - s.CardsDrawn));
  }

  // A period ended by DeckAllows stops the hand-over here.
  if (state.PeriodOver || !AllFilled(s.PlyrSlotsToFill)) return;
  s.PlyrNeedsCards = false;
  s.CardPlayedNow = false;
  MarkScoringCards(true);

  CloseSide1();
  // The text replaces MateCalloutTag only when there is one, while the number is always stored so
  // the next draw skips it.
  const Callout callout = DrawCallout(true, s, state.CompScore);
  s.GoalTalkTag = callout.goalTalk;
  if (callout.text) s.MateCalloutTag = *callout.text;
  s.LastCalloutTag = callout.number;
  if (session().CombatMode) b.ImgHum1Bck.setToolTipText(s.MateCalloutTag);
  // The ice ages only when its setting is on and the aged rink form has loaded.
  if (settings().IceAged && session().FormLoadedFlags.RinkFormAGELoaded) AgeTheIce();
  HandOverSide1();
}

// After a goal the centre face-off is searched for; after a wrap-around its pose blinks once more.
void Refills::GoalOrWrapAroundSteps() {
  auto& b = board;
  if (state.TableKind == kind::DS || state.TableKind == kind::SCRS) {
    state.GameFlags[flag::LineUpPending] = true;
    b.TimerRechaud.setEnabled(true);
  }
  if (state.TableKind == WrapAroundCode) {
    b.ImgJoueur.setVisible(false);
    b.ImgJoueur.setVisible(true);
    Sonne("PokWA");
  }
}

// The order is: puck box back and cover hidden, goal steps, hand images restored for the current
// mode, pack re-enabled, then the turn held under the panel.
void Refills::CloseSide1() {
  auto& b = board;
  b.PicBxPUCK.setVisible(true);
  b.imgCrdzRnk.setVisible(false);
  if (settings().IceCustomColour) b.LblRnkClor.setVisible(false);
  GoalOrWrapAroundSteps();
  for (int i = 1; i <= 8; ++i) {
    auto& holder = b.ImgPCards(i);
    if (!session().CombatMode) {
      holder.setVisible(false);
      holder.setEnabled(true);
      b.imgIPyrCard(i).setVisible(true);
      b.imgIPyrCard(i).setLeft(holder.left());
    } else {
      b.Img1Human(i).setEnabled(true);
      holder.setPicture(b.imgBack.picture());
      holder.setVisible(true);
      holder.setEnabled(true);
    }
  }
  b.imgPack.setEnabled(true);
  b.imgPack.setToolTipText("Restent " + b.lblRemain.caption());
  if (session().CombatMode) state.PackClickGuard = false;
  HoldTheTurnUnderThePanel(state, b);
}

void Refills::AgeTheIce() {
  const AgedIce aged = AgedIceAt(state.ClockUnits);
  if (aged.picture)
    if (forms::Picture picture = menu().AgedIcePicture(*aged.picture)) board.PicBxPUCK.setPicture(std::move(picture));
  if (aged.colour) settings().RinkColour = *aged.colour;
}

// Nothing happens while a card is down or side 1 still needs cards. FaceOff writes FaceOffCode
// into both the option and the step before side 1's turn opens.
void Refills::HandOverSide1() {
  auto& s = state;
  if (s.CardsThisTurn != 0 || s.PlyrNeedsCards) return;
  switch (Side1HandOver(s.TurnSide, s.PossessionSide, s.NextOpsStep[1])) {
    case RefillHandOver::FollowUp: rules().NextOpsFollowUp(); break;
    case RefillHandOver::Answer: rules().NextOpsAnswer(); break;
    case RefillHandOver::FaceOff:
      s.NextOptions[1] = FaceOffCode;
      s.NextOpsStep[1] = FaceOffCode;
      turnFlow().OpenTurnSide1();
      break;
    case RefillHandOver::Open: turnFlow().OpenTurnSide1(); break;
    case RefillHandOver::nothing: break;
  }
}

void Refills::DealCompCards() {
  auto& s = state;
  auto& b = board;
  const bool twoSided = session().CombatMode;
  if (!twoSided && (s.CompRefillDue || s.CardsThisTurn != 0 || s.TurnSide == TurnCode::PlyrTurn || !s.CompMayPlay ||
                    s.CompState != CompStateWord::waiting))
    return;
  // These run before the need test, so the puck code is refreshed and the period timer stopped
  // even when no card is taken.
  s.PuckNowCode = PuckNowOfSituation(s.PlaySituation);
  b.TimerPeriod.setEnabled(false);
  // Nothing to take: nothing is drawn and nothing handed over.
  if (!s.CompNeedsCards) return;

  if (s.CompMayPlay || twoSided) {
    // Places 1..8 map to slots 9..16 and places 9..16 to slots 25..32; the loop stops as soon as a
    // card is down this turn.
    for (int p = 1; p <= 16 && s.CardsThisTurn == 0; ++p) {
      if (!s.CompSlotsToFill[p]) continue;
      if (!DeckAllows()) return;
      const CardIndex kind = DealDeckCardInto(s, p <= 8 ? p + 8 : p + 16);
      b.imgICmpCard(p).setPicture(library::CardFace(kind));
      s.CompSlotsToFill[p] = false;
      b.lblRemain.setCaption(std::to_string(DeckSize - s.CardsDrawn));
    }
  }

  if (state.PeriodOver || !AllFilled(s.CompSlotsToFill)) return;
  s.CompNeedsCards = false;
  s.CompCardDown = false;
  MarkScoringCards(false);
  // Against the computer, no callout is drawn.
  if (!twoSided) {
    HandOverSide2();
    return;
  }
  CloseSide2TwoSided();
  const Callout callout = DrawCallout(false, s, state.CompScore);
  s.GoalTalkTagSide2 = callout.goalTalk;
  if (callout.text) s.TwoSidedCalloutTag = *callout.text;
  s.LastCalloutTagSide2 = callout.number;
  b.ImgHum2Bck.setToolTipText(s.TwoSidedCalloutTag);
  HandOverSide2();
}

void Refills::CloseSide2TwoSided() {
  auto& b = board;
  const bool humans = session().MatchMode == MatchModeWord::HUMvsHUM;
  GoalOrWrapAroundSteps();
  for (int i = 1; i <= 8; ++i) {
    b.ImgPCards(i).setPicture(b.imgBack.picture());
    b.ImgPCards(i).setVisible(true);
    if (humans) {
      b.Img2Human(i).setEnabled(true);
      b.ImgPCards(i).setEnabled(true);
    }
  }
  // The pack's count is told in French to both people.
  if (humans) {
    b.imgPack.setEnabled(true);
    b.imgPack.setToolTipText("Restent " + b.lblRemain.caption());
  }
  state.PackClickGuard = false;
  HoldTheTurnUnderThePanel(state, b);
}

// PeriodOver is tested here because DeckEnd may have run during the deal.
void Refills::HandOverSide2() {
  auto& s = state;
  if (state.PeriodOver || s.TurnSide != TurnCode::CompTurn || s.CompNeedsCards || s.CardsThisTurn != 0) return;
  switch (Side2HandOver(s.PossessionSide, s.NextOpsStep[1])) {
    case RefillHandOver::FollowUp: rules().NextOpsFollowUp(); break;
    case RefillHandOver::Answer: rules().NextOpsAnswer(); break;
    case RefillHandOver::FaceOff:
      // Without possession, the computer's state becomes Cplay and step 1 starts before side 2's
      // turn opens or the computer chooses a card.
      s.CompState = CompStateWord::Cplay;
      s.NextOpsStep[1] = 1;
      if (session().CombatMode) turnFlow().OpenTurnSide2();
      else computer().CompChooseCard();
      break;
    case RefillHandOver::Open:
      // The computer opponent goes on from options it built itself.
      if (session().CombatMode) turnFlow().OpenTurnSide2();
      break;
    case RefillHandOver::nothing: break;
  }
}

// The deck test comes first. Otherwise the remaining count is refreshed and, if no card is down,
// the side to play is refilled when it needs cards.
void Refills::DealMateCard() {
  auto& s = state;
  if (s.CardsDrawn >= DeckSize) {
    DeckEnd();
    return;
  }
  board.lblRemain.setCaption(std::to_string(DeckSize - s.CardsDrawn));
  if (s.CardsThisTurn != 0) return;
  if (s.TurnSide == TurnCode::PlyrTurn && s.PlyrNeedsCards) DealPlyrCards();
  else if (s.TurnSide == TurnCode::CompTurn && s.CompNeedsCards) DealCompCards();
}

}  // namespace game
