#include "board/banner_plates.h"

#include <array>

namespace game {

namespace {

// The player's blue on pale blue, turning deep blue; the computer's or the visitors' black on light grey,
// turning charcoal; the home team's red, light enough all along its fade, on one wine dark enough for the
// pure red it starts from. A plate turns
// dark as late in the fade as its words still read on it, so that the dark phase stays a short flash.
// The rink's messages that pulse wear the plates of their colour too.
struct Plates {
  PulseBaseWord base;
  forms::Color rest, faded;
  int fadedFrom;
};
constexpr std::array<Plates, 3> BannerPlates{{
    {PulseBaseWord::BLUE, forms::rgb(200, 220, 255), forms::rgb(12, 18, 56), 100},
    {PulseBaseWord::BLACK, forms::rgb(216, 220, 226), forms::rgb(20, 22, 28), 120},
    {PulseBaseWord::RED, forms::rgb(28, 8, 10), forms::rgb(28, 8, 10), 0},
}};

}  // namespace

std::optional<forms::Color> BannerPlate(PulseBaseWord base, int level) {
  for (const Plates& p : BannerPlates)
    if (p.base == base) return level < p.fadedFrom ? p.rest : p.faded;
  return std::nullopt;
}

forms::Color EndOfExercisePlate() { return BannerPlates[0].faded; }

forms::Color MessagePlate(forms::Color ink, forms::Color ice) {
  return ink == forms::colors::Red ? *BannerPlate(PulseBaseWord::RED, 0) : ice;
}

bool IsBannerPlate(forms::Color plate) {
  for (const Plates& p : BannerPlates)
    if (plate == p.rest || plate == p.faded) return true;
  return false;
}

}  // namespace game
