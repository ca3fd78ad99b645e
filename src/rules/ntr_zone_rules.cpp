#include "rules/ntr_zone_rules.h"

#include "board/turn_kit.h"
#include "match/turn_flow.h"
#include "rules/next_options.h"

namespace game {

namespace {

using P = PlayCodeWord;
using S = PuckSideWord;
using Z = PuckZoneWord;
using Flag = ZonePlay::Flag;

using namespace kind;

// The three reaches of a pass from the neutral zone, right variant then left.
struct PassVariants {
  ZonePlay right, left;
};
constexpr std::array<PassVariants, 3> Passes{{
    {{P::NZLftPssNZRght, 27, Flag::Neutral, S::PckNZ, Z::NEUTzone},
     {P::NZRghtPssNZLft, 26, Flag::Neutral, S::PckNZ, Z::NEUTzone}},
    {{P::NzPSSBluRght, 27, Flag::Right, S::RghtPck, Z::RIGHTzone},
     {P::NzPSSBluLeft, 26, Flag::Left, S::LeftPck, Z::LEFTzone}},
    {{P::PASSRght, 27, Flag::Right, S::RghtPck, Z::RIGHTzone},
     {P::PASSLft, 26, Flag::Left, S::LeftPck, Z::LEFTzone}},
}};

// After a stopping card the face-off keeps the dot the whistle chose; after these no dot is drawn.
bool KeepsTheDot(CardCode prev) {
  for (CardCode kind : {HP, DS, SCRS, SVE, OS, OOR})
    if (prev == kind) return true;
  return false;
}

}  // namespace

bool NtrZoneRules::RightVariant() const { return kit_.AttackingEnd(state.CardSide) == End::Right; }

void NtrZoneRules::Move(const KindPlays& rule) {
  kit_.CountUsed(rule.kind);
  ApplyPlay(RightVariant() ? rule.right : rule.left, state, board);
  if (rule.kind == CHK) kit_.AddCheck(state.CardSide);
  turnFlow().TickClockPlay();
}

// The two-line pass whistles a face-off at the attacked end: its dot is drawn here and placed by the
// face-off that follows.
void NtrZoneRules::TwoLinePass() {
  kit_.CountUsed(TLP);
  const bool right = RightVariant();
  ApplyPlay(right ? ZonePlay{P::TwoLPRght, 42, Flag::Right, S::PckNZ, Z::NEUTzone}
                  : ZonePlay{P::TwoLPLeft, 43, Flag::Left, S::PckNZ, Z::NEUTzone},
            state, board);
  const bool first = kit_.FirstHalf();
  if (right) state.FaceOffSpot = first ? FaceOffSpotCode::FORightBtm : FaceOffSpotCode::FORightTop;
  else state.FaceOffSpot = first ? FaceOffSpotCode::FOLeftBtm : FaceOffSpotCode::FOLeftTop;
  turnFlow().TickClockPlay();
}

// A dump from an end zone goes toward the other end whichever side makes it; only the side attacking
// that way is shown at its place. A dump from the neutral zone goes into the attacked end, and the
// animation draws where it starts.
void NtrZoneRules::Dump(const DumpPlaces& at) {
  kit_.CountUsed(DOZ);
  state.DumpSide = state.CardSide;
  const bool right = RightVariant();
  switch (state.PuckZone) {
    case Z::LEFTzone:
      state.PoseIndex = 10;
      state.PuckAtRight = true;
      state.PuckSide = S::LeftPck;
      if (right) {
        kit_.ShowPoseAt(10, at.poseFromLeft.left, at.poseFromLeft.top);
        MoveRestMarker(board.ShpePuckLeft, at.markerFromLeft.left, at.markerFromLeft.top, state, board);
      }
      state.PlayCode = kit_.FirstHalf() ? P::DOZ0to10tp : P::DOZ0to10Btm;
      break;
    case Z::RIGHTzone:
      state.PoseIndex = 9;
      state.PuckAtLeft = true;
      state.PuckSide = S::RghtPck;
      if (!right) {
        kit_.ShowPoseAt(9, at.poseFromRight.left, at.poseFromRight.top);
        MoveRestMarker(board.ShpePuckRight, at.markerFromRight.left, at.markerFromRight.top, state, board);
      }
      state.PlayCode = kit_.FirstHalf() ? P::DOZTop10to0 : P::DOZBtm10to0;
      break;
    default:
      state.PoseIndex = right ? 10 : 9;
      kit_.SetFlag(right ? End::Right : End::Left);
      state.PlayCode = right ? P::DOZciRght : P::DOZciLeft;
      state.DumpFindsStart = true;
      state.PuckSide = S::PckNZ;
      break;
  }
  state.LastPlayCode = state.PlayCode;
  state.PuckZone = Z::NEUTzone;
  turnFlow().TickClockPlay();
}

// The loose puck of a dump goes out of the rink and comes back at a neutral-zone dot on the half it left
// from. Any other card sent out leaves no dot to come back to: the face-off is then taken at centre ice,
// where the play stood, and the puck waits there.
void NtrZoneRules::OutOfRink(const OutOfRinkPlaces& at) {
  kit_.CountUsed(OOR);
  kit_.OnlyNeutralFlag();
  state.PuckZone = Z::NEUTzone;
  kit_.ShowPose(23);
  board.ImgJoueur.setVisible(false);

  const bool right = RightVariant();
  bool loosePuck = false;
  if (state.PrevCardCode == DNZ) {
    state.PlayCode = right ? P::OORNZfrRght : P::OORNZfrLft;
    const Place& p = right ? at.rightAfterDNZ : at.leftAfterDNZ;
    board.ImgJoueur.move(p.left, p.top);
    state.OutOfRinkFrom = DNZ;
    loosePuck = true;
  }
  if (state.PrevCardCode == DOZ) {
    state.PlayCode = right ? P::OORNZfrRght2 : P::OORNZfrLft2;
    const Place& p = right ? at.rightAfterDOZ : at.leftAfterDOZ;
    board.ImgJoueur.move(p.left, p.top);
    state.OutOfRinkFrom = DOZ;
    loosePuck = true;
  }
  state.DumpSide = TurnCode::na;
  state.PuckSide = S::OutRink;

  const bool top = kit_.FirstHalf() == at.topDotFirst;
  if (!loosePuck) HoldForFaceOff(FaceOffSpotCode::NZCtrIce, state, board);
  else if (right) state.FaceOffSpot = top ? FaceOffSpotCode::NZTR : FaceOffSpotCode::NZBR;
  else state.FaceOffSpot = top ? FaceOffSpotCode::NZTL : FaceOffSpotCode::NZBL;
  turnFlow().TickClockPlay();
}

void NtrZoneRules::PassTo(PassReach reach) {
  if (reach == PassReach::None) state.PuckInNZ = true;
  else {
    const PassVariants& pass = Passes[static_cast<std::size_t>(reach) - 1];
    ApplyPlay(RightVariant() ? pass.right : pass.left, state, board);
  }
  state.LastPlayCode = state.PlayCode;
  turnFlow().TickClockPlay();
}

// The face-off keeps centre ice and the dot a stopping card chose; otherwise its dot is drawn on the half
// toward the end the side in possession attacks, or, while a stalling penalty is due, the card side.
void NtrZoneRules::FaceOff() {
  kit_.CountUsed(FO);
  kit_.OnlyNeutralFlag();
  state.PuckSide = S::PckNZ;
  kit_.ShowPose(11);

  const CardCode prev = state.PrevCardCode;
  if (state.FaceOffSpot == FaceOffSpotCode::NZCtrIce) kit_.FaceOffPlacement(FaceOffSpotCode::NZCtrIce);
  if (prev == OS || prev == OOR) kit_.FaceOffPlacement(state.FaceOffSpot);
  if (state.FaceOffSpot != FaceOffSpotCode::NZCtrIce && !KeepsTheDot(prev))
    DrawDotToward(kit_.AttackingEnd(state.PossessionSide));
  if (state.StallPenaltyDue) DrawDotToward(kit_.AttackingEnd(state.CardSide));

  if (const FaceOffLayout* dot = FaceOffPlacementOf(state.FaceOffSpot)) state.PuckZone = dot->zone;
  state.StallPenaltyDue = false;
  turnFlow().TickClockPlay();
}

void NtrZoneRules::DrawDotToward(End end) {
  const bool first = kit_.FirstHalf();
  if (end == End::Right) state.FaceOffSpot = first ? FaceOffSpotCode::NZTR : FaceOffSpotCode::NZBR;
  else state.FaceOffSpot = first ? FaceOffSpotCode::NZTL : FaceOffSpotCode::NZBL;
  kit_.FaceOffPlacement(state.FaceOffSpot);
}

void NtrZoneRules::NoRule() {
  state.PuckInNZ = true;
  kit_.NoRule();
}

}  // namespace game
