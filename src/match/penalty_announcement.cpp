/*
 * Blinks the referee's penalty sign and hands the turn on once per penalty. Each TimerPTY tick
 * shows the current sign step, advances the step and sets the timer's delay for the next tick. The
 * whistle and the hand-over happen only while PenaltyFresh is set, and the hand-over clears it.
 * AnnouncementHandOn picks where the turn goes by matching the match state against a table of
 * rows. HandTheTurnOn then either adjusts the turn and possession fields and asks the turn hub to
 * dispatch, or lets the side that may play on open its own turn.
 */
#include "match/penalty_announcement.h"

#include <array>
#include <string_view>

#include "board/banner_plates.h"
#include "board/turn_kit.h"
#include "match/turn_flow.h"
#include "services/side_screens.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace game {

namespace {

// The lit colours go with even sign steps and the name colours with odd ones.
constexpr forms::Color SignFillLit = forms::colors::White;
constexpr forms::Color SignBorderLit = forms::colors::Yellow;
constexpr forms::Color SignFillName = 0xFEFBF3;
constexpr forms::Color SignBorderName = 0xFFF0CC;
constexpr forms::Color NameText = 0xFCF1D8;
// Picture numbers passed to library::Pose: the first is shown on lit steps, the second on name
// steps.
constexpr int NoEntryPose = 48;
constexpr int BlankPose = 49;

// The infractions whose names fill the sign.
constexpr std::array<std::string_view, 4> CentredNames{"TRÉBUCHER", "Double-Échec", "RUDESSE", "RETENIR"};

// Three-valued tests for a row: Any matches every value, Yes only true and No only false. For
// Cards the test is under three cards this turn versus three or more.
enum class Cond { Any, Yes, No };
enum class Cards { Any, UnderThree, ThreeOrMore };

struct HandOnRow {
  TurnCode cardSide;
  PenaltyStateWord punished;
  Cond combat;
  Cards cards;  // CardsThisTurn
  Cond turnDone;  // PlyrTurnDone
  Cond matesPhase;  // CompMatesPhase
  HandOn to;
};

constexpr bool Holds(Cond c, bool v) { return c == Cond::Any || (c == Cond::Yes) == v; }
constexpr bool Holds(Cards c, int n) {
  return c == Cards::Any || (c == Cards::UnderThree ? n < 3 : n >= 3);
}

// First match wins.
constexpr std::array<HandOnRow, 9> HandOnRows{{
    {TurnCode::PlyrTurn, PenaltyStateWord::pyrPunis, Cond::Any, Cards::Any, Cond::Any, Cond::Any, HandOn::Side1Took},
    {TurnCode::PlyrTurn, PenaltyStateWord::comPunis, Cond::Any, Cards::ThreeOrMore, Cond::Any, Cond::Any,
     HandOn::Side1TurnOver},
    {TurnCode::PlyrTurn, PenaltyStateWord::comPunis, Cond::Any, Cards::Any, Cond::Yes, Cond::Any, HandOn::Side1TurnOver},
    {TurnCode::CompTurn, PenaltyStateWord::pyrPunis, Cond::No, Cards::UnderThree, Cond::Any, Cond::No,
     HandOn::CompPlaysOn},
    {TurnCode::CompTurn, PenaltyStateWord::pyrPunis, Cond::Any, Cards::ThreeOrMore, Cond::Any, Cond::No,
     HandOn::Side2TurnOver},
    {TurnCode::CompTurn, PenaltyStateWord::pyrPunis, Cond::Any, Cards::Any, Cond::Any, Cond::Yes, HandOn::Side2MatesOver},
    {TurnCode::CompTurn, PenaltyStateWord::comPunis, Cond::Any, Cards::Any, Cond::Any, Cond::Any, HandOn::Side2Took},
    {TurnCode::PlyrTurn, PenaltyStateWord::comPunis, Cond::Any, Cards::UnderThree, Cond::No, Cond::Any,
     HandOn::Side1PlaysOn},
    {TurnCode::CompTurn, PenaltyStateWord::pyrPunis, Cond::Yes, Cards::UnderThree, Cond::Any, Cond::No,
     HandOn::Side2PlaysOn},
}};

// The whistles the penalty call may choose.
constexpr std::array<std::string_view, 3> Whistles{"PokPTYr1", "PokPTYr2", "PokPTYr3"};

// Only these two penalty states drive the sign; with any other, the timer tick does nothing.
bool Punished(const MatchState& s) {
  return s.PenaltyState == PenaltyStateWord::pyrPunis || s.PenaltyState == PenaltyStateWord::comPunis;
}

}  // namespace

forms::Alignment InfractionAlignment(PenaltyStateWord punished, SideLayoutWord layout, const std::string& name) {
  for (std::string_view centred : CentredNames)
    if (name == centred) return forms::Alignment::Center;
  // Example: side 1 punished under ODD gives Left, side 2 punished under ODD gives Right, and side
  // 1 punished under any other layout gives Right.
  const bool side1 = punished == PenaltyStateWord::pyrPunis;
  const bool odd = layout == SideLayoutWord::ODD;
  // Side 1 defends the left end under "ODD".
  return side1 == odd ? forms::Alignment::Left : forms::Alignment::Right;
}

HandOn AnnouncementHandOn(const MatchState& s, bool combatMode) {
  // A due stalling penalty wins before any row is looked at.
  if (s.StallPenaltyDue) return HandOn::Hub;
  // Rows are tried in order; the first row whose side and punished team are equal and whose every
  // condition holds decides, and no match gives None. Example: the computer's card, side 1
  // punished, combat mode, two cards this turn and no team-mates' phase. The CompPlaysOn row needs
  // No combat, the Side2TurnOver row needs three cards and the Side2MatesOver row needs the phase,
  // so the last row gives Side2PlaysOn.
  for (const HandOnRow& row : HandOnRows)
    if (row.cardSide == s.CardSide && row.punished == s.PenaltyState && Holds(row.combat, combatMode) &&
        Holds(row.cards, s.CardsThisTurn) && Holds(row.turnDone, s.PlyrTurnDone) &&
        Holds(row.matesPhase, s.CompMatesPhase))
      return row.to;
  return HandOn::None;
}

void PenaltyAnnouncement::TimerPTY_Timer() {
  auto& s = state;
  if (!Punished(s)) return;
  ShowSignStep(s.PenaltySignStep);
  s.PenaltySignStep = NextSignStep(s.PenaltySignStep);
  // Everything below runs once per penalty; after PenaltyFresh is cleared at the hand-over, later
  // ticks only blink the sign.
  if (!s.PenaltyFresh) return;
  // This is compared after the step has advanced. A whistle sounds only if PlaySoundFile already
  // names one of the Whistles' files.
  if (s.PenaltySignStep == WhistleStep(settings().NoviceSpeed)) {
    for (std::string_view whistle : Whistles)
      if (s.PlaySoundFile == std::string(whistle) + ".wav") Sonne(std::string(whistle));
  }
  if (s.PenaltySignStep == HandOnStep) {
    s.PenaltyFresh = false;
    HandTheTurnOn();
  }
}

void PenaltyAnnouncement::ShowSignStep(int step) {
  auto& b = board;
  const bool lit = step % 2 == 0;
  b.ShapePty.setFillColor(lit ? SignFillLit : SignFillName);
  b.ShapePty.setBackColor(lit ? SignFillLit : SignFillName);
  b.ShapePty.setBorderColor(lit ? SignBorderLit : SignBorderName);
  b.ImgPtyNoGo.setPicture(library::Pose(lit ? NoEntryPose : BlankPose));
  auto& label = b.LblPenalized;
  if (lit) {
    label.setForeColor(forms::colors::Red);
    label.setCaption("PÉNALITÉ");
    label.setAlignment(forms::Alignment::Center);
  } else {
    label.setForeColor(NameText);
    label.setCaption(state.InfractionName);
    label.setAlignment(InfractionAlignment(state.PenaltyState, state.SideLayout, state.InfractionName));
  }
  auto& who = b.LblPtyNmeWho;
  who.setTransparent(false);
  who.setForeColor(lit ? forms::colors::Red : forms::colors::Black);
  // The plate is worked out from the label's own fore colour and the rink colour, so it follows
  // the red/black switch of each step.
  who.setBackColor(MessagePlate(who.foreColor(), settings().RinkColour));
  // The delay before the next tick is chosen step by step.
  b.TimerPTY.setInterval(SignStepInterval(step));
}

void PenaltyAnnouncement::HandTheTurnOn() {
  auto& s = state;
  // Every case that changes state ends with the turn hub dispatching. The two PlaysOn cases open
  // the side's turn themselves, and None leaves the state untouched.
  switch (AnnouncementHandOn(s, session().CombatMode)) {
    case HandOn::Hub:
      s.CompDeciding = false;
      break;
    case HandOn::Side1Took:
      s.CardsThisTurn = 0;
      s.CompDeciding = false;
      s.PossessionSide = TurnCode::PlyrTurn;
      s.TurnSide = TurnCode::CompTurn;
      break;
    case HandOn::Side1TurnOver:
      s.PossessionSide = TurnCode::PlyrTurn;
      s.CardsThisTurn = 0;
      s.TurnSide = TurnCode::CompTurn;
      break;
    case HandOn::CompPlaysOn:
      s.PossessionSide = TurnCode::CompTurn;
      s.CompDeciding = false;
      break;
    case HandOn::Side2MatesOver:
      // Ends the team-mates' phase, then shares the Side2TurnOver hand-over.
      s.CompMatesPhase = false;
      [[fallthrough]];
    case HandOn::Side2TurnOver:
      s.PossessionSide = TurnCode::CompTurn;
      s.TurnSide = TurnCode::PlyrTurn;
      s.CompMayPlay = s.CompDeciding = false;
      s.CompState = CompStateWord::waiting;
      s.CardsThisTurn = 0;
      break;
    case HandOn::Side2Took:
      s.PossessionSide = TurnCode::CompTurn;
      s.CompMayPlay = false;
      s.CompState = CompStateWord::waiting;
      s.CardsThisTurn = 0;
      s.TurnSide = TurnCode::PlyrTurn;
      break;
    case HandOn::Side1PlaysOn: return Side1PlaysOn();
    case HandOn::Side2PlaysOn: return Side2PlaysOn();
    case HandOn::None: return;
  }
  turnFlow().DispatchTurn();
}

// The side that answered with the penalty card goes on with its turn; with the penalty card still on the
// table, only a face-off may follow.
void PenaltyAnnouncement::Side1PlaysOn() {
  auto& s = state;
  auto& b = board;
  s.PossessionSide = TurnCode::PlyrTurn;
  SetBoardControls(b, true);
  b.LblEndTurn.setVisible(true);
  b.ImgEndTurn.setVisible(true);
  // The end-turn button goes beside side 1's hand, and the middle slot it covers (4 on the left
  // layout, 5 on the right) shows the team-mate back. With no layout set, nothing moves.
  if (s.HandsLayout == HandsLayoutWord::P1onLEFT) {
    b.ImgEndTurn.move(4560, 6940);
    b.LblEndTurn.move(4580, 7020);
    b.ImgPCards(4).setPicture(b.ImgHum1Bck.picture());
  } else if (s.HandsLayout == HandsLayoutWord::P1onRIGHT) {
    b.ImgEndTurn.move(6560, 6940);
    b.LblEndTurn.move(6580, 7020);
    b.ImgPCards(5).setPicture(b.ImgHum1Bck.picture());
  }
  screens().StartButtonGlow();
  if (IsPenaltyKind(s.TableKind)) {
    s.NextOptions.fill(FaceOffCode);
    ShowFaceOffAlone(s, b);
  }
  for (int n = 1; n <= 8; ++n) {
    (session().CombatMode ? b.Img1Human(n) : b.imgIPyrCard(n)).setEnabled(true);
    b.ImgPCards(n).setEnabled(true);
  }
  turnFlow().OpenTurnSide1();
}

void PenaltyAnnouncement::Side2PlaysOn() {
  auto& s = state;
  auto& b = board;
  // Only a human side 2 gets the board controls, the button, the glow and clickable cards. The
  // button is placed in every mode.
  const bool humans = session().MatchMode == MatchModeWord::HUMvsHUM;
  s.PossessionSide = TurnCode::CompTurn;
  if (humans) {
    SetBoardControls(b, true);
    b.LblEndTurn.setVisible(true);
    b.ImgEndTurn.setVisible(true);
  }
  // Side 2's hand is at the other end, so the layouts are swapped against Side1PlaysOn: P1onRIGHT
  // puts the button by slot 4.
  if (s.HandsLayout == HandsLayoutWord::P1onRIGHT) {
    b.ImgEndTurn.move(4560, 6940);
    b.LblEndTurn.move(4640, 7040);
    if (humans) b.ImgPCards(4).setPicture(b.ImgHum1Bck.picture());
  } else if (s.HandsLayout == HandsLayoutWord::P1onLEFT) {
    b.ImgEndTurn.move(6560, 6940);
    b.LblEndTurn.move(6640, 7040);
    if (humans) b.ImgPCards(5).setPicture(b.ImgHum1Bck.picture());
  }
  if (humans) screens().StartButtonGlow();
  if (IsPenaltyKind(s.TableKind)) {
    s.NextOptions.fill(FaceOffCode);
    ShowFaceOffAlone(s, b);
  }
  if (humans)
    for (int n = 1; n <= 8; ++n) {
      b.Img2Human(n).setEnabled(true);
      b.ImgPCards(n).setEnabled(true);
    }
  // In a computer-against-computer match, the two-sided driver's step is set to Pty2Team1NextCard
  // before side 2's turn opens.
  if (session().MatchMode == MatchModeWord::COMvsCOM) s.TwoSidedStep = TwoSidedStepWord::Pty2Team1NextCard;
  turnFlow().OpenTurnSide2();
}

}  // namespace game
