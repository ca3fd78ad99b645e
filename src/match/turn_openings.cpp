#include "match/turn_openings.h"

#include <array>
#include <string>

#include "animation/play_animation.h"
#include "board/turn_kit.h"
#include "presentation/rink_presentation.h"
#include "rules/rules_engine.h"
#include "services/side_screens.h"
#include "shared/draws.h"
#include "shared/globals.h"
#include "shared/home_ice.h"
#include "shared/picture_library.h"

namespace game {

namespace {

constexpr std::array<CardCode, 4> SwapKindsFirst{13, 17, 20, 27};
constexpr std::array<CardCode, 3> SwapKindsThen{11, 40, 43};

// Where the team-mate button stands on the two-sided board, by the board side of the hand in turn.
struct MateButtonPlace {
  double pictureLeft, labelLeft;
  int holder;  // the middle holder that shows the hand background behind it
};
constexpr MateButtonPlace LeftHandButton{4560, 4580, 4};
constexpr MateButtonPlace RightHandButton{6560, 6580, 5};

}  // namespace

CardCode DrawSwapKind(const OneBased<CardCode, 16>& options) {
  for (int attempt = 1; attempt <= SwapKindDraws; ++attempt) {
    const int d = Draw(5);
    const CardCode kind = d <= 4 ? SwapKindsFirst[static_cast<std::size_t>(d - 1)] : DrawOneOf(SwapKindsThen);
    if (!AmongOptions(kind, options)) return kind;
  }
  for (CardCode kind : SwapKindsFirst)
    if (!AmongOptions(kind, options)) return kind;
  for (CardCode kind : SwapKindsThen)
    if (!AmongOptions(kind, options)) return kind;
  return 0;
}

void TurnOpenings::SwapKindDraw() {
  state.ScoreSwapTag = DrawSwapKind(state.NextOptions);
}

// In an end zone the rim lights up; in the neutral zone it goes dark. A prompt during a goal counts the
// puck as out of the end zones.
void TurnOpenings::RimHighlight(bool prompt) {
  auto& b = board;
  const PuckZoneWord zone = state.ZoneNow;
  const bool scoring = prompt && state.PuckNowCode == PuckNowWord::Scores;
  if ((zone == PuckZoneWord::LEFTzone || zone == PuckZoneWord::RIGHTzone) && !scoring) {
    b.TimerRnkRimPS.setEnabled(true);
  } else if (zone == PuckZoneWord::NEUTzone) {
    b.TimerBoardz2.setEnabled(false);
    RimLightOff(b);
  }
}

// While the side waits, the rink shows the last play again, or the face-off waiting to be taken.
void TurnOpenings::ReplayOrFaceOffMark() {
  auto& s = state;
  if (s.PlayCode != PlayCodeWord::NoPuckMove) {
    s.GameFlags[flag::FirstFrame] = true;
    animation().LancePuckMove();
    return;
  }
  if (s.TableKind == FaceOffCode && s.FaceOffStaged && !s.FaceOffPlay) {
    if (!settings().IceCustomColour) {
      board.ShapeFOff.setVisible(true);
      s.FaceOffRingTag = FaceOffRingWord::showME;
    } else {
      s.FaceOffRingTag = FaceOffRingWord::invisible;
    }
    board.TimerPTY2.setEnabled(true);
  }
  if (s.FaceOffPlay && s.TableKind == FaceOffCode) presentation().StartFOTrail();
}

void TurnOpenings::NewCardsButton() {
  auto& b = board;
  b.LblNewCards.setCaption(" CARTES NEUVES");
  b.LblNewCards.setEnabled(true);
  b.LblNewCards.setVisible(true);
  b.LblNewCards.setForeColor(forms::colors::Yellow);
  b.LblNewCards.setToolTipText("Prendre Cartes");
  b.imgPack.setToolTipText("Prendre Cartes");
  b.imgPack.setEnabled(true);
  b.TimerSmPicBk1.setInterval(state.PoseIndex < 100 ? 1500 : 750);
  b.TimerSmPicBk1.setEnabled(true);
  Sonne("PokFrmz");
}

void TurnOpenings::PulseRestart(const forms::Label& banner) {
  auto& s = state;
  if (banner.visible() && !board.TimerMSGcolor.enabled() && s.PulseCueTag == PulseCueWord::begin &&
      s.PulseBaseTag != PulseBaseWord::none) {
    s.PulseCueTag = PulseCueWord::GO;
    board.TimerMSGcolor.setEnabled(true);
  }
}

void TurnOpenings::PromptNewCardsSide1() {
  auto& s = state;
  auto& b = board;
  const bool side1 = s.TurnSide == TurnCode::PlyrTurn;
  s.CompMayPlay = s.CompDeciding = s.CompMatesPhase = false;
  s.FaceOffLoopTag = false;
  if (b.LblPtyNmeWho.visible()) b.LblPtyNmeWho.setVisible(false);
  if (side1 && s.PlyrNeedsCards) {
    for (int n = 1; n <= 8; ++n) (session().CombatMode ? b.Img1Human(n) : b.imgIPyrCard(n)).setEnabled(false);
    CloseDiscardQuestion();
    s.BurnSlot = 0;
  }
  if (side1) BoardOn(b);
  // Cards owed are offered only while they may be taken: the turn hub may run while they come in, or
  // while a penalty just called waits for its announcement.
  if (side1 && s.PlyrNeedsCards && SideMayTakeNewCards(s, b, TurnCode::PlyrTurn)) {
    if (!session().CombatMode) {
      ShowRinkBanner(12, forms::colors::Blue, "prends de nouvelles cartes, " + session().PlayerTeamName,
                     PulseBaseWord::BLUE);
      b.TimerPeriod.setInterval(3500);
      b.TimerPeriod.setEnabled(true);
    } else {
      ShowSideBanner(b.Label1Human, 10, "prendre cartes, " + session().PlayerTeamName);
    }
    NewCardsButton();
  }
  PulseRestart(b.Label1Human);
  if (s.NextOpsStep[1] == 0 && s.CardsThisTurn == 0 && s.PlyrNeedsCards) {
    RimHighlight(true);
    if (!session().CombatMode && s.PoseIndex < 100) s.PoseBlinking = true;
    ReplayOrFaceOffMark();
  }
  HoldTheTurnUnderThePanel(s, b);
}

void TurnOpenings::PromptNewCardsSide2() {
  auto& s = state;
  auto& b = board;
  const bool side2 = s.TurnSide == TurnCode::CompTurn;
  if (b.LblPtyNmeWho.visible()) b.LblPtyNmeWho.setVisible(false);
  if (side2 && s.CompNeedsCards) {
    if (session().CombatMode)
      for (int n = 1; n <= 8; ++n) b.Img2Human(n).setEnabled(false);
    CloseDiscardQuestion();
    s.BurnSlot = 0;
  }
  if (side2 && session().MatchMode == MatchModeWord::HUMvsHUM) BoardOn(b);
  // Cards owed are offered only while they may be taken: the turn hub may run while they come in, or
  // while a penalty just called waits for its announcement.
  const bool mayTake = SideMayTakeNewCards(s, b, TurnCode::CompTurn);
  if (side2 && s.CompNeedsCards && session().CombatMode && mayTake) {
    ShowSideBanner(b.Label2Human, 10, "cartes neuves, " + session().ComputerTeamName);
    NewCardsButton();
  }
  PulseRestart(b.Label2Human);
  // The computer playing side 2 takes its new cards when it owes some; with its options already built it
  // is asked for its move instead, or taking no card would leave its turn with nothing to do.
  if (session().MatchMode == MatchModeWord::COMvsCOM && (mayTake || !s.CompNeedsCards)) {
    session().CombatCompStep = s.CompNeedsCards ? CombatCompStepWord::GetNewCards : CombatCompStepWord::P2BonOoPas;
    screens().StartRelay();
  }
  if (s.NextOpsStep[1] == 0 && s.CardsThisTurn == 0 && s.CompNeedsCards) {
    RimHighlight(true);
    ReplayOrFaceOffMark();
  }
  HoldTheTurnUnderThePanel(s, b);
}

// The team-mate button of the side in turn: on the two-sided board it stands beside that side's hand, the
// holder under it wearing the side's card back; against the computer it keeps its place.
void TurnOpenings::ShowMateButton(TurnCode side) {
  auto& s = state;
  auto& b = board;
  const bool side1 = side == TurnCode::PlyrTurn;
  const HandsLayoutWord onLeft = side1 ? HandsLayoutWord::P1onLEFT : HandsLayoutWord::P1onRIGHT;
  const HandsLayoutWord onRight = side1 ? HandsLayoutWord::P1onRIGHT : HandsLayoutWord::P1onLEFT;
  const MateButtonPlace* place = s.HandsLayout == onLeft    ? &LeftHandButton
                                 : s.HandsLayout == onRight ? &RightHandButton
                                                            : nullptr;
  if (place) {
    b.ImgEndTurn.move(place->pictureLeft, 6940);
    b.LblEndTurn.move(place->labelLeft, 7020);
    b.ImgPCards(place->holder).setPicture((side1 ? b.ImgHum1Bck : b.ImgHum2Bck).picture());
  }
  b.LblEndTurn.setBorderStyle(0);
  b.LblEndTurn.setHeight(480);
  b.LblEndTurn.setTransparent(true);
  b.LblEndTurn.setBackColor(side1 ? forms::colors::White : forms::rgb(216, 241, 252));
  b.LblEndTurn.setForeColor(forms::colors::White);
  WriteOnMateButton(b.LblEndTurn, " Jouer Équipier");
  // Out of use only while the Period card's question stands open; its "NON" gives it back.
  b.LblEndTurn.setEnabled(!b.FramePeriodend.visible());
  b.ImgEndTurn.setPicture(library::Button(side1 ? 2 : 29));
  b.LblEndTurn.setVisible(true);
  b.ImgEndTurn.setVisible(true);
  // At its place against the computer the button lies under the played pile and the hint button.
  b.ImgEndTurn.zOrder(0);
  b.LblEndTurn.zOrder(0);
  screens().StartButtonGlow();
}

void TurnOpenings::OpenTurnSide1() {
  auto& s = state;
  auto& b = board;
  const bool side1 = s.TurnSide == TurnCode::PlyrTurn;
  s.FaceOffLoopTag = false;
  s.TeamMatesCalled = false;
  if (session().MatchMode == MatchModeWord::HUMvsHUM && session().CombatMode && s.CardsThisTurn == 0) SwapKindDraw();

  s.GameFlags.fill(flag::PlayableFirst, flag::PlayableLast, false);
  if (side1)
    for (int n = 1; n <= 8; ++n) s.GameFlags[flag::Playable(n)] = IsPlayable(s.HandCodes[n], s.NextOptions);

  if (session().CombatMode) {
    if (!s.PlyrTurnDone && s.CardsThisTurn < 3) {
      bool any = false;
      for (int n = 1; n <= 8; ++n) {
        s.PlayableSide1[n] = IsPlayable(s.HandCodes[n], s.NextOptions);
        any = any || s.PlayableSide1[n];
      }
      if (any) b.TmrHmnsBlnk.setEnabled(true);
    }
  } else {
    // A light left from an earlier opening would stand on a card that may no longer be played.
    ShowCardLights(s, b);
  }
  CloseDiscardQuestion();
  s.BurnSlot = 0;

  if (side1 && !s.PlyrNeedsCards) {
    if (!session().CombatMode)
      ShowRinkBanner(14, forms::colors::Blue, "JOUÉZ, " + session().PlayerTeamName, PulseBaseWord::BLUE);
    else ShowSideBanner(b.Label1Human, 12, "JOUÉZ, " + session().PlayerTeamName);
    Sonne("PokFrmz");
    // The exercise's opening banner stays until the first card is played or burned.
    if (!s.NoBurnYet && !s.NoPlayYet) {
      b.TimerPeriod.setInterval(3500);
      b.TimerPeriod.setEnabled(true);
    }
    // The hand is enabled only while side 1 plays: not while a penalty just called waits for its
    // announcement.
    const bool plays = SideMayPlay(s, TurnCode::PlyrTurn);
    for (int n = 1; n <= 8; ++n) {
      if (session().CombatMode) {
        if (plays) b.Img1Human(n).setEnabled(true);
        b.ImgPCards(n).setEnabled(true);
      } else if (plays) {
        b.imgIPyrCard(n).setEnabled(true);
      }
    }
    BoardOn(b);
  }
  PulseRestart(b.Label1Human);

  if (side1 && !s.PlyrTurnDone && s.CardsThisTurn < 3) ShowMateButton(TurnCode::PlyrTurn);

  if (s.NoBurnYet && s.NoPlayYet) {
    RimHighlight(false);
    const bool blink = !session().CombatMode ||
                       (!s.PoseBlinking && SideHasHomeIce(TurnCode::PlyrTurn) && s.WhosCard == TurnCode::PlyrTurn);
    if (s.PoseIndex < 100 && blink) {
      s.PoseBlinking = true;
      b.TimerSmPicBk1.setInterval(1500);
      b.TimerSmPicBk1.setEnabled(true);
    }
    ReplayOrFaceOffMark();
  }
  HoldTheTurnUnderThePanel(s, b);

  if (!side1 || s.CardsThisTurn == 0) return;
  // A penalty card goes on to the penalty announcement instead of its sound.
  if (s.PlyrTurnDone || !IsPenaltyKind(s.TableKind)) rules().PlayCardSound();
}

void TurnOpenings::OpenTurnSide2() {
  auto& s = state;
  auto& b = board;
  const bool side2 = s.TurnSide == TurnCode::CompTurn;
  const bool humans = session().MatchMode == MatchModeWord::HUMvsHUM;
  const bool computer = session().MatchMode == MatchModeWord::COMvsCOM;
  s.FaceOffLoopTag = false;
  s.TeamMatesCalled = false;
  if (humans && s.CardsThisTurn == 0) SwapKindDraw();

  s.GameFlags.fill(flag::PlayableFirst, flag::PlayableLast, false);
  if (humans && side2)
    for (int n = 1; n <= 8; ++n) s.GameFlags[flag::Playable(n)] = IsPlayable(s.HandCodes[8 + n], s.NextOptions);

  if (!s.CompMatesPhase && s.CardsThisTurn < 3) {
    bool any = false;
    for (int n = 1; n <= 8; ++n) {
      s.PlayableSide2[n] = IsPlayable(s.HandCodes[8 + n], s.NextOptions);
      any = any || s.PlayableSide2[n];
    }
    if (any) b.TmrHmnsBlnk.setEnabled(true);
  }
  CloseDiscardQuestion();
  s.BurnSlot = 0;

  if (side2 && !s.CompNeedsCards) {
    ShowSideBanner(b.Label2Human, 12, "JOUÉZ, " + session().ComputerTeamName);
    Sonne("PokFrmz");
    if (humans) {
      const bool plays = SideMayPlay(s, TurnCode::CompTurn);
      for (int n = 1; n <= 8; ++n) {
        if (plays) b.Img2Human(n).setEnabled(true);
        b.ImgPCards(n).setEnabled(true);
      }
      BoardOn(b);
    }
  }
  PulseRestart(b.Label2Human);

  if (humans && side2 && !s.CompMatesPhase && s.CardsThisTurn < 3) ShowMateButton(TurnCode::CompTurn);

  if (s.NoBurnYet && s.NoPlayYet) {
    RimHighlight(false);
    const bool blink = !s.PoseBlinking && SideHasHomeIce(TurnCode::CompTurn) && s.WhosCard == TurnCode::CompTurn;
    if (s.PoseIndex < 100 && blink) {
      s.PoseBlinking = true;
      b.TimerSmPicBk1.setInterval(1500);
      b.TimerSmPicBk1.setEnabled(true);
    }
    ReplayOrFaceOffMark();
  }

  // A dump or an icing in the middle of the computer's turn leaves it more time before its next card.
  if (computer && side2 && !s.CompMatesPhase && (s.CardsThisTurn == 1 || s.CardsThisTurn == 2) &&
      (s.TableKind == kind::DOZ || s.TableKind == kind::ICG))
    screens().SetRelayInterval(3300);
  HoldTheTurnUnderThePanel(s, b);

  if (!side2) return;
  if (computer) {
    if (s.TwoSidedStep == TwoSidedStepWord::CardPlayed && !IsPenaltyKind(s.TableKind)) {
      s.TwoSidedStep = TwoSidedStepWord::none;
      rules().PlayCardSound();
      return;
    }
    if ((s.TwoSidedStep == TwoSidedStepWord::CardPlayed || s.CardsThisTurn > 0) &&
        s.TwoSidedStep == TwoSidedStepWord::Pty2Team1NextCard)
      s.TwoSidedStep = TwoSidedStepWord::none;
    session().CombatCompStep = CombatCompStepWord::P2BonOoPas;
    screens().StartRelay();
  } else if (humans && s.CardsThisTurn > 0 && (s.CompMatesPhase || !IsPenaltyKind(s.TableKind))) {
    rules().PlayCardSound();
  }
}

}  // namespace game
