#pragma once
// The plates under the turn banners and the rink's other pulsing messages. A banner's words pulse from
// their side's colour towards white and back; for blue and black words no one plate keeps both ends of that
// fade readable, so those banners rest on a light plate of their side and turn to a dark one while their
// words stand near white.
#include <optional>

#include "forms/types.h"
#include "shared/match_words.h"

namespace game {

// The plate under a banner of this base colour at a level of its pulse (0 = the base colour); none for a
// base word without a banner.
std::optional<forms::Color> BannerPlate(PulseBaseWord base, int level);
// The plate of the end-of-exercise text: the blue banner's deep one, on which its azure words read at the
// size of a message.
forms::Color EndOfExercisePlate();
// The plate of a message or a name the game writes on the ice's colour: the red banner's deep plate under
// red words, which read on no pale ice, the ice's own colour `ice` under any other.
forms::Color MessagePlate(forms::Color ink, forms::Color ice);
// Whether a label stands on one of the banners' plates, so that the pulse carries its plate along.
bool IsBannerPlate(forms::Color plate);

}  // namespace game
