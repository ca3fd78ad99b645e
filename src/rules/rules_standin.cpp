#include "rules/rules_standin.h"

#include <algorithm>

#include "computer/computer_players.h"
#include "match/turn_flow.h"
#include "rules/zone_kit.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace game {

namespace {

// Kinds after which play stops for a face-off: the scoring kinds, icing, offside, out of rink, the penalty
// cards and the two-line pass.
bool StopsPlay(CardCode kind) {
  return kind == 14 || kind == 39 || kind == 19 || kind == 25 || kind == 26 || kind == 41 ||
         (kind >= 29 && kind <= 34);
}

}  // namespace

void RulesStandin::ResolvePlay() {
  auto& s = state;
  s.CardResolved = false;
  s.PlayCode = PlayCodeWord::NoPuckMove;
  s.NextOpsStep[1] = 0;
  if (s.PossessionSide == TurnCode::na) s.PossessionSide = s.TurnSide;
  const CardCode kind = KindOf(s.TableKind);
  if (g().CardLightsOn) {
    for (int n = 1; n <= 8; ++n) board.ImgValide(n).setVisible(false);
    board.ShapeValide.setVisible(false);
    g().CardLightsOn = false;
  }
  s.FaceOffStaged = kind == FaceOffCode;
  if (kind != FaceOffCode) s.FaceOffSpot = FaceOffSpotCode::NonApp;
  board.ImgJoueur.setPicture(library::Pose(kind == FaceOffCode ? 11 : 49));

  // Side 1 attacks the right end under "ODD", side 2 the left end; "EVEN" the reverse.
  const bool rightEnd = (s.CardSide == TurnCode::PlyrTurn) == (s.SideLayout == SideLayoutWord::ODD);
  if (kind == 14 || kind == 39) {
    s.LastPlayCode = GoalMarkOf(s.TurnSide);
    s.PlayCode = rightEnd ? PlayCodeWord::ScresRght : PlayCodeWord::ScresLft;
    s.PuckZone = rightEnd ? PuckZoneWord::RIGHTzone : PuckZoneWord::LEFTzone;
    s.PuckSide = rightEnd ? PuckSideWord::RghtPck : PuckSideWord::LeftPck;
  } else if (kind == FaceOffCode) {
    s.PuckZone = PuckZoneWord::NEUTzone;
    s.PuckSide = PuckSideWord::PckNZ;
    s.FaceOffSpot = FaceOffSpotCode::NZCtrIce;
  } else if (!StopsPlay(kind)) {
    s.PlayCode = rightEnd ? PlayCodeWord::PASSRght : PlayCodeWord::PASSLft;
  }
  turnFlow().TickClockPlay();
}

void RulesStandin::BuildOptions() {
  auto& s = state;
  const HandSlot first = s.TurnSide == TurnCode::CompTurn ? 9 : 1;
  bool holdsFaceOff = false;
  for (HandSlot slot = first; slot < first + 8; ++slot) holdsFaceOff = holdsFaceOff || s.HandCodes[slot] == FaceOffCode;
  // A side that owes a face-off but holds none plays on with what it holds, as it could not burn a card
  // to look for one.
  const bool faceOff = holdsFaceOff && (s.PossessionSide == TurnCode::na || StopsPlay(KindOf(s.TableKind)));
  s.NextOptions.fill(FaceOffCode);
  int count = 0;
  if (!faceOff) {
    for (HandSlot slot = first; slot < first + 8; ++slot) {
      const CardCode code = s.HandCodes[slot];
      if (code < 11 || code > 43 || code == FaceOffCode || code == PeriodCardCode) continue;
      if (std::find(s.NextOptions.begin(), s.NextOptions.begin() + count, code) != s.NextOptions.begin() + count)
        continue;
      s.NextOptions[++count] = code;
    }
    for (int i = count + 1; i <= 16; ++i) s.NextOptions[i] = s.NextOptions[1];
  }
  const int rows = std::max(count, 1);
  for (int i = 1; i <= 5; ++i) {
    const CardCode code = s.NextOptions[i];
    board.LblOpsNxt1(i).setCaption(i <= rows ? s.CardNames[code] : "Hide");
  }
  s.NextOpsStep[1] = 1;

  if (s.TurnSide == TurnCode::PlyrTurn) turnFlow().OpenTurnSide1();
  else if (s.TurnSide == TurnCode::CompTurn && g().CombatMode) turnFlow().OpenTurnSide2();
  else if (s.TurnSide == TurnCode::CompTurn && s.CompDeciding) computer().CompFollowUp();
}

void RulesStandin::PlayCardSound() { turnFlow().UpdateBoardAfterCard(); }

}  // namespace game
