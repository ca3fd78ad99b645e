/*
 * Picks the sound for the card just played and plays it. KindSounds gives each kind a draw range
 * and up to four variants. ChooseCardSound takes the first variant whose positions match the draw
 * within a drawn order, and crowd variants become a roar, a boo or silence depending on which side
 * is at home. PlayCardSound stores the chosen file in PlaySoundFile and plays it at once for kinds
 * marked atOnce. It also arms the hand-back timers for the computer's penalty shot and wrap-around
 * before passing control to UpdateBoardAfterCard.
 */
#include "rules/play_sounds.h"

#include <array>

#include "match/turn_flow.h"
#include "rules/zone_kit.h"
#include "shared/globals.h"

namespace game {

namespace {

// The crowd reacts to a check or a face-off by who played it and who is at home.
enum class Crowd { None, Check, FaceOff };

// A variant of a kind's sound: the positions of the drawn order (and the plain value 9) that pick it; no
// position at all picks it whatever the draw.
struct SoundVariant {
  // Unused positions have n of 0, which Picks skips.
  std::array<Pick, 4> positions;
  const char* file;
  // A crowd variant has no file of its own; CrowdSound supplies one.
  Crowd crowd = Crowd::None;
};

struct KindSound {
  CardCode kind;
  // A range of 0 means no number is drawn and d stays 0, so such kinds rely on variants with no
  // positions.
  int drawRange;
  std::array<SoundVariant, 4> variants;
  // The chosen file is also played immediately through SoundAtOnce.
  bool atOnce = false;
};

constexpr Pick P1 = Perm(1), P2 = Perm(2), P3 = Perm(3), P4 = Perm(4), P5 = Perm(5), P6 = Perm(6), P7 = Perm(7),
               P8 = Perm(8), V9 = Val(9);

// The kinds not listed (the penalty cards, the Period card, the save) choose nothing.
constexpr std::array<KindSound, 25> KindSounds{{
    {11, 0, {{{{}, "PokBS.wav"}}}},
    {12, 0, {{{{}, "PokBRK.wav"}}}},
    {13, 8, {{{{P2, P3}, "PokCHKCrowdX.wav"}, {{}, nullptr, Crowd::Check}}}},
    {14, 8, {{{{P1, P3, P6, P7}, "PokDS.wav"}, {{P2, P4, P5, P8}, "PokSCRS.wav"}}}, true},
    {15, 0, {{{{}, "PokDNZ.wav"}}}},
    {16, 0, {{{{}, "PokDOZ.wav"}}}},
    {17, 8,
     {{{{P1, P2}, nullptr, Crowd::FaceOff},
       {{P3, P4}, "PokFO2Crwd.wav"},
       {{P5, P6}, "PokFO3Crwd.wav"},
       {{P7, P8}, "PokFO4Crwd.wav"}}},
     true},
    {18, 0, {{{{}, "PokHP.wav"}}}},
    {19, 0, {{{{}, "PokICG.wav"}}}},
    {20, 0, {{{{}, "PokITCP.wav"}}}},
    {21, 0, {{{{}, "PokMN.wav"}}}},
    {22, 0, {{{{}, "PokMP.wav"}}}},
    {23, 8, {{{{P1, P3, P5, P8}, "PokNZ1.wav"}, {{P2, P4, P6, P7}, "PokNZOZ.wav"}}}},
    {24, 9, {{{{P1, P2, V9}, "PokNZOZ.wav"}, {{P3, P4, P5}, "PokOZ1.wav"}, {{P6, P7, P8}, "PokOZ2.wav"}}}},
    {25, 0, {{{{}, "PokOS.wav"}}}},
    {26, 9, {{{{P1, P2, P3}, "PokOOR1.wav"}, {{P4, P6, P8}, "PokOOR2.wav"}, {{P5, P7, V9}, "PokOOR3.wav"}}}},
    {27, 8, {{{{P2, P3, P6, P8}, "PokSPass1.wav"}, {{P1, P4, P5, P7}, "PokSPass2.wav"}}}},
    {28, 0, {{{{}, "PokPSTxxx.wav"}}}, true},
    {36, 0, {{{{}, "PokRBD.wav"}}}},
    {37, 0, {{{{}, "PokRCVR.wav"}}}},
    {39, 8, {{{{P2, P5, P7, P8}, "PokDS.wav"}, {{P1, P3, P4, P6}, "PokSCRS.wav"}}}, true},
    {40, 8, {{{{P5, P6, P7, P8}, "PokSLP1.wav"}, {{P1, P2, P3, P4}, "PokSLP2.wav"}}}},
    {41, 0, {{{{}, "PokTLP.wav"}}}},
    {42, 0, {{{{}, "PokWA.wav"}}}, true},
    {43, 8, {{{{P1, P2, P3, P4}, "PokWS1.wav"}, {{P5, P6, P7, P8}, "PokWS2.wav"}}}},
}};

const KindSound* SoundOf(CardCode kind) {
  for (const KindSound& k : KindSounds)
    if (k.kind == kind) return &k;
  return nullptr;
}

// Returns true if any used position holds, or if no position is used at all: {P2, P3} needs one of
// the two to hold, and {} always picks.
bool Picks(const SoundVariant& v, int d, const Permutation& order) {
  bool any = false;
  for (const Pick& p : v.positions) {
    if (p.n == 0) continue;
    any = true;
    if (p.holds(d, order)) return true;
  }
  return !any;
}

std::optional<std::string_view> CrowdSound(Crowd crowd, TurnCode side, CrowdSides home) {
  const bool side1 = side == TurnCode::PlyrTurn;
  const bool side2 = side == TurnCode::CompTurn;
  // A side's own crowd cheers when that side is home; the other crowd reacts when the opposing
  // side is home. With neither home, or a side that is neither player, nothing is heard.
  const bool ownCrowd = (side1 && home.side1Home) || (side2 && home.side2Home);
  const bool otherCrowd = (side2 && home.side1Home) || (side1 && home.side2Home);
  switch (crowd) {
    case Crowd::Check:
      if (ownCrowd) return "PokCHKCrowdRoar.wav";
      if (otherCrowd) return "PokCHKCrowdBoo.wav";
      return std::nullopt;
    case Crowd::FaceOff:
      if (otherCrowd) return "PokFO1ohh.wav";
      if (side1 && home.side1Home) return "PokFO2Crwd.wav";
      if (side2 && home.side2Home) return "PokFO3Crwd.wav";
      return std::nullopt;
    case Crowd::None: break;
  }
  return std::nullopt;
}

}  // namespace

int SoundDrawRange(CardCode kind) {
  const KindSound* k = SoundOf(KindOf(kind));
  // Kinds without a row have range 0.
  return k ? k->drawRange : 0;
}

std::optional<std::string_view> ChooseCardSound(CardCode kind, TurnCode cardSide, CrowdSides crowd,
                                                const Permutation& order, int d) {
  const KindSound* k = SoundOf(KindOf(kind));
  if (!k) return std::nullopt;
  for (const SoundVariant& v : k->variants) {
    // Empty array slots have no file and no crowd.
    if (!v.file && v.crowd == Crowd::None) continue;
    if (!Picks(v, d, order)) continue;
    // A matching crowd variant ends the search even when CrowdSound gives nothing. For kind 13, a
    // missed {P2, P3} falls to the crowd variant, which always picks.
    if (v.crowd != Crowd::None) return CrowdSound(v.crowd, cardSide, crowd);
    return v.file;
  }
  return std::nullopt;
}

std::optional<std::string_view> SoundAtOnce(CardCode kind, std::string_view file) {
  kind = KindOf(kind);
  const KindSound* k = SoundOf(kind);
  if (!k || !k->atOnce) return std::nullopt;
  constexpr std::string_view wav = ".wav";
  // Only atOnce kinds with a ".wav" file are played, by name without the extension: "PokDS.wav"
  // gives "PokDS".
  if (!file.ends_with(wav)) return std::nullopt;
  const std::string_view name = file.substr(0, file.size() - wav.size());
  // A face-off is heard as its file names it, the crowds included; the other kinds only by their own files.
  constexpr std::array<std::string_view, 4> faceOffSounds{"PokFO1ohh", "PokFO2Crwd", "PokFO3Crwd", "PokFO4Crwd"};
  if (kind == kind::FO) {
    for (std::string_view s : faceOffSounds)
      if (s == name) return name;
    return std::nullopt;
  }
  // Other kinds play only a file from their own variants, so a PlaySoundFile left from an earlier
  // card is not replayed.
  for (const SoundVariant& v : k->variants)
    if (v.file && file == v.file) return name;
  return std::nullopt;
}

void PlaySounds::PlayCardSound() {
  const CardCode kind = KindOf(state.TableKind);
  // The order is drawn even for kinds whose range is 0.
  const Permutation order = DrawPermutation(8);
  const int range = SoundDrawRange(kind);
  const int d = range > 0 ? Draw(range) : 0;
  // Each side counts as home when its team name equals the home team's name.
  const CrowdSides crowd{session().PlayerTeamName == session().HomeTeamName,
                         session().ComputerTeamName == session().HomeTeamName};
  // When nothing is chosen, PlaySoundFile keeps its previous value; SoundAtOnce then filters it
  // against this kind's files.
  if (auto file = ChooseCardSound(kind, state.CardSide, crowd, order, d)) state.PlaySoundFile = std::string(*file);
  if (auto now = SoundAtOnce(kind, state.PlaySoundFile)) Sonne(std::string(*now));

  // The computer's penalty shot and wrap-around end without the animation's hand-back: a timer does it.
  if (kind == kind::PST && state.CardSide == TurnCode::CompTurn) {
    state.ZoomFrame = 0;
    board.TimerPukZoom2.setInterval(700);
    board.TimerPukZoom2.setEnabled(true);
  }
  // The wrap-around timer is armed only outside combat mode.
  if (kind == kind::WA && !session().CombatMode && state.CardSide == TurnCode::CompTurn) {
    board.TimerPukZoom1.setInterval(4000);
    board.TimerPukZoom1.setEnabled(true);
  }

  // ZoomFrame is reset for every kind, and any burn slot is cleared, before the turn flow updates
  // the board.
  state.ZoomFrame = 0;
  if (state.BurnSlot > 0) state.BurnSlot = 0;
  turnFlow().UpdateBoardAfterCard();
}

}  // namespace game
