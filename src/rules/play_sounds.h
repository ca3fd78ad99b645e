#pragma once
// The sound of each resolved card: chosen from the card's kind, with random variants and, for checks and
// face-offs, the crowd's reaction to the home or the visiting team. The goals, face-offs, the penalty shot
// and the wrap-around are heard as the card lands; every other sound is left for the animation, which
// plays it when it shows the play.
#include <optional>
#include <string_view>

#include "board/match_part.h"
#include "shared/draws.h"

namespace game {

// Who the crowd cheers: side 1 is at home when its team carries the home team's name, and so is side 2
// (both may, or neither).
struct CrowdSides {
  bool side1Home = false;
  bool side2Home = false;
};

// The range of the draw that picks a kind's variant: 8, 9, or 0 when the kind has a single sound.
int SoundDrawRange(CardCode kind);

// The sound file chosen for a card of a kind played by a side, given the random order of 1..8 drawn for
// the play and the draw d; none when nothing is chosen (the earlier play's file stays).
std::optional<std::string_view> ChooseCardSound(CardCode kind, TurnCode cardSide, CrowdSides crowd,
                                                const Permutation& order, int d);

// The sound heard at once when the card lands, named by the play's sound file; none for the sounds the
// animation plays.
std::optional<std::string_view> SoundAtOnce(CardCode kind, std::string_view playSoundFile);

class PlaySounds : public MatchPart {
 public:
  using MatchPart::MatchPart;

  void PlayCardSound();
};

}  // namespace game
