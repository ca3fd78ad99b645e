#include "rules/off_zone_b.h"

#include "board/turn_kit.h"
#include "match/turn_flow.h"
#include "rules/misdirected_pass.h"
#include "rules/next_options.h"
#include "rules/rules_engine.h"
#include "shared/globals.h"

namespace game {

namespace {

using P = PlayCodeWord;
using S = PuckSideWord;
using Z = PuckZoneWord;
using Flag = ZonePlay::Flag;
using F = FaceOffSpotCode;

using namespace kind;

// The answer's plays at the attacked end; the prologue's flag of that end stands for them.
constexpr ZonePlay CheckRight{P::CheckRght, 4, Flag::Keep, S::RghtPck, Z::RIGHTzone};
constexpr ZonePlay CheckLeft{P::CheckLeft, 3, Flag::Keep, S::LeftPck, Z::LEFTzone};
constexpr ZonePlay PassRight{P::OZPSSRight, 27, Flag::Keep, S::RghtPck, Z::RIGHTzone,
                                {true, 5640, 2040, 5940, 3160}};
constexpr ZonePlay PassLeft{P::OZPSSLeft, 26, Flag::Keep, S::LeftPck, Z::LEFTzone,
                               {true, 1800, 1200, 1320, 2640}};
constexpr ZonePlay RecoverRight{P::RcverZoneRght, 32, Flag::Keep, S::RghtPck, Z::RIGHTzone};
constexpr ZonePlay RecoverLeft{P::RcverZoneLft, 33, Flag::Keep, S::LeftPck, Z::LEFTzone};
// The wrap-around has no path: it is shown by its pose behind the net.
constexpr ZonePlay WrapRight{P::NoPuckMove, 44, Flag::Right, S::RghtPck, Z::RIGHTzone,
                                {true, 6840, 1440, 7000, 2120}};
constexpr ZonePlay WrapLeft{P::NoPuckMove, 45, Flag::Left, S::LeftPck, Z::LEFTzone,
                               {true, 120, 1440, 840, 2120}};

// A dump made from one end toward the other, as against a dump from the neutral zone.
bool EndToEndDump(PlayCodeWord w) {
  return w == P::DOZ0to10tp || w == P::DOZ0to10Btm || w == P::DOZBtm10to0 || w == P::DOZTop10to0;
}

PuckZoneWord ZoneOfIntercept(PlayCodeWord w) {
  if (w == P::ItceptNtrlZn) return Z::NEUTzone;
  return w == P::ItceptLeft ? Z::LEFTzone : Z::RIGHTzone;
}

}  // namespace

bool OffZoneB::RightVariant() const { return kit_.AttackingEnd(state.CardSide) == End::Right; }

void OffZoneB::Play() {
  kit_.ZonePrologue(Zone::Offensive);
  switch (KindOf(state.TableKind)) {
    case CHK:
      Move(CHK, CheckRight, CheckLeft);
      kit_.AddCheck(state.CardSide);
      break;
    case FO: return FaceOff();
    case ITCP: return Intercept();
    case MP: return MisdirectedPass();
    case OOR: return OutOfRink();
    case PSS:
      Move(PSS, PassRight, PassLeft);
      state.LastPlayCode = state.PlayCode;
      break;
    case PST: return kit_.PenaltyShot(true);
    case PTYCC: case PTYELB: case PTYHK: case PTYINT: case PTYRGH: case PTYTRP: return rules().CallPenalty();  // the penalty cards
    case RCVR: Move(RCVR, RecoverRight, RecoverLeft); break;
    case WA: return WrapAround();
    default: return kit_.NoRule();
  }
  turnFlow().TickClockPlay();
}

void OffZoneB::Move(CardCode kind, const ZonePlay& right, const ZonePlay& left) {
  kit_.CountUsed(kind);
  ApplyPlay(RightVariant() ? right : left, state, board);
}

// The face-off of the end: after a save at the end where it was made, after a two-line pass or an
// out-of-rink card at the dot the whistle chose, otherwise at a dot drawn at the attacked end.
void OffZoneB::FaceOff() {
  kit_.CountUsed(FO);
  state.PuckAtLeft = state.PuckAtRight = false;
  kit_.ShowPose(11);
  state.FaceOffPlay = true;

  auto choose = [this](End end) {
    kit_.SetFlag(end);
    state.PuckSide = PuckSideOf(end);
  };
  const CardCode prev = state.PrevCardCode;
  const bool whistleDot = prev == TLP || prev == OOR;
  if (prev == SVE) choose(kit_.DefendingEnd(state.PossessionSide));
  else if (prev == TLP) choose(kit_.AttackingEnd(state.PossessionSide));
  else if (prev == OOR) {
    if (state.PuckZone == Z::LEFTzone) choose(End::Left);
    if (state.PuckZone == Z::RIGHTzone) choose(End::Right);
  } else choose(kit_.AttackingEnd(state.CardSide));
  if (state.StallPenaltyDue) choose(kit_.AttackingEnd(state.CardSide));

  if (whistleDot) {
    kit_.FaceOffPlacement(state.FaceOffSpot);
    if (const FaceOffLayout* dot = FaceOffPlacementOf(state.FaceOffSpot)) state.PuckZone = dot->zone;
  }
  if (!whistleDot || state.StallPenaltyDue) {
    const bool first = kit_.FirstHalf();
    if (state.PuckAtRight) {
      state.FaceOffSpot = first ? F::FORightTop : F::FORightBtm;
      state.PuckZone = Z::RIGHTzone;
    }
    if (state.PuckAtLeft) {
      state.FaceOffSpot = first ? F::FOLeftTop : F::FOLeftBtm;
      state.PuckZone = Z::LEFTzone;
    }
    kit_.FaceOffPlacement(state.FaceOffSpot);
  }
  // An out-of-rink card whose dot lies in the neutral zone names no end: the puck waits in the zone the
  // dot gave, so the next card finds it there.
  if (!state.PuckAtLeft && !state.PuckAtRight) {
    const Z zone = state.PuckZone;
    state.PuckInNZ = zone == Z::NEUTzone;
    state.PuckAtLeft = zone == Z::LEFTzone;
    state.PuckAtRight = zone == Z::RIGHTzone;
    state.PuckSide = zone == Z::LEFTzone ? S::LeftPck : zone == Z::RIGHTzone ? S::RghtPck : S::PckNZ;
  }
  state.StallPenaltyDue = false;
  turnFlow().TickClockPlay();
}

// An end-to-end dump is caught in the neutral zone before it reaches the end.
void OffZoneB::Intercept() {
  kit_.CountUsed(ITCP);
  const bool right = RightVariant();
  state.PlayCode = right ? P::ItceptRight : P::ItceptLeft;
  state.PoseIndex = right ? 15 : 16;
  state.PuckSide = right ? S::RghtPck : S::LeftPck;
  if (state.PrevCardCode == DOZ && EndToEndDump(state.LastPlayCode)) {
    kit_.OnlyNeutralFlag();
    state.PuckSide = S::PckNZ;
    if (state.ZoneBefore == ZoneWordOf(kit_.AttackingEnd(state.CardSide))) state.PlayCode = P::ItceptNtrlZn;
  }
  state.PuckZone = ZoneOfIntercept(state.PlayCode);
  turnFlow().TickClockPlay();
}

// The misdirected pass keeps the puck at the attacked end's marker whatever its variant shows.
void OffZoneB::MisdirectedPass() {
  kit_.CountUsed(MP);
  kit_.ShowPose(17);
  MisdirectedPassVariant(kit_, state, board);
  state.PuckSide = PuckSideOf(kit_.AttackingEnd(state.CardSide));
  turnFlow().TickClockPlay();
}

// The other side's dump or slap shot goes out of the rink. After an end-to-end dump the face-off is at a
// neutral-zone dot on the half the dump left from; after a dump from the neutral zone or a slap shot at
// the card side's own end. Any other card sent out leaves no dot: the face-off is then taken at the
// attacked end where the play stood, on the half where the puck was, and the puck waits there.
void OffZoneB::OutOfRink() {
  kit_.CountUsed(OOR);
  board.ImgJoueur.setVisible(false);
  const bool leftDefended = kit_.DefendingEnd(state.CardSide) == End::Left;
  const PlayCodeWord lastPlay = state.LastPlayCode;
  const CardCode prev = state.PrevCardCode;

  bool wordWritten = true;
  if (prev == DOZ && EndToEndDump(lastPlay)) {
    kit_.OnlyNeutralFlag();
    state.PlayCode = leftDefended ? P::OORLftFrDZ : P::OORRghtFrDZ;
    state.ZoneBefore = leftDefended ? Z::LEFTzone : Z::RIGHTzone;
    state.OutOfRinkFrom = DOZ;
    const bool first = kit_.FirstHalf();
    if (lastPlay == P::DOZ0to10tp || lastPlay == P::DOZ0to10Btm) state.FaceOffSpot = first ? F::NZBL : F::NZTL;
    else state.FaceOffSpot = first ? F::NZBR : F::NZTR;
    state.PuckZone = Z::NEUTzone;
  } else if (prev == DOZ && (lastPlay == P::DOZciRght || lastPlay == P::DOZciLeft)) {
    state.PlayCode = leftDefended ? P::OORLft : P::OORRght;
    state.ZoneBefore = Z::NEUTzone;
    state.OutOfRinkFrom = DOZ;
  } else if (prev == SLP) {
    state.PlayCode = leftDefended ? P::OORSlapLft : P::OORSlapRght;
    state.OutOfRinkFrom = SLP;
  } else {
    wordWritten = false;
  }

  const P play = state.PlayCode;
  const bool slap = play == P::OORSlapRght || play == P::OORSlapLft;
  if (play == P::OORRght || play == P::OORSlapRght)
    state.FaceOffSpot = kit_.FirstHalf() ? F::FORightTop : F::FORightBtm;
  if (play == P::OORLft || play == P::OORSlapLft) state.FaceOffSpot = kit_.FirstHalf() ? F::FOLeftTop : F::FOLeftBtm;
  // A slap shot that was not deflected rests at a drawn height by the end's boards.
  if (slap && !state.GameFlags[flag::DeflectedSlap]) {
    board.TimerPukZoom1.setEnabled(false);
    state.StepY = Draw(840) + 1320;
    if (play == P::OORSlapRght) MoveRestMarker(board.ShpePuckRight, 6000, state.StepY, state, board);
    else MoveRestMarker(board.ShpePuckLeft, 1800, state.StepY, state, board);
  }
  if (wordWritten) {
    const bool rightWord = play == P::OORRght || play == P::OORRghtFrDZ || play == P::OORSlapRght;
    state.SpotX = Draw(1200) + (rightWord ? 5280 : 840);
    state.SpotY = Draw(2040) + 120;
    kit_.ShowPoseAt(rightWord ? 56 : 23, state.SpotX, state.SpotY);
  }

  board.ImgJoueur.zOrder(0);
  state.DumpSide = TurnCode::na;
  state.PuckSide = S::OutRink;
  if (!wordWritten) HoldForFaceOff(EndDotOnPuckHalf(kit_.AttackingEnd(state.CardSide), state), state, board);
  turnFlow().TickClockPlay();
}

// A shot from behind the net. Against the user, the computer's wrap-around holds the play for a pause
// whose tick plays its sound and hands the turn on.
void OffZoneB::WrapAround() {
  kit_.CountUsed(WA);
  state.ShotsTaken += 1;
  kit_.AddShot(state.CardSide);
  ApplyPlay(RightVariant() ? WrapRight : WrapLeft, state, board);
  if (!session().CombatMode && state.CardSide == TurnCode::CompTurn) board.TimerPukZoom1.setEnabled(true);
  turnFlow().TickClockPlay();
}

}  // namespace game
