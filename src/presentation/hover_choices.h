#pragma once
// What the rink shows as the pointer passes over it, decided from the state alone: which button glows and
// how, the tooltips of the hand cards, the discard pile and the penalty cards, the message pulse woken by
// a hovered card, and the holder that previews a hovered card. The hover handlers show what these say.
#include <optional>
#include <string>
#include <string_view>

#include "forms/types.h"
#include "shared/match_state.h"

namespace game {

// The glow a hovered control asks of the glow service: the target and the style where they change, and
// the interval of the glow's timer where it is set (0: left as it is).
struct GlowChoice {
  std::optional<std::string> target;
  std::optional<std::string> style;
  int intervalMs = 0;
};

// The glow of a plain hovered control of the rink, by the control's name; an unknown name or a control
// whose condition does not hold changes nothing. The discard answers take the discard buttons' scheme when
// it is one of theirs; a hovered team-mate button glows in the colours of the side in turn.
GlowChoice ButtonGlow(std::string_view control, const std::string& discardScheme, TurnCode turnSide,
                      CardCode tableKind);

// The discard pile's tooltip: " Pile à Débarras ", the number of cards in it and one blank.
std::string DiscardPileTip(int cardsOnPile);

// What a hovered hand card's tooltip must read against the computer, none when it stays as it was. While
// no card has been played nor burned in the exercise the cards carry beginner hints whatever the tips
// setting; once both have happened, their names unless the tips are off; with only one of the two, the
// tooltip stays, or goes when the tips are off.
struct HandTipFacts {
  bool noPlayYet = false;        // ImgScrPlyr.Tag "empty"
  bool noBurnYet = false;        // ImgDscrd.Tag "NoPlyrNo"
  bool tipsOff = false;          // CardTipsOff
  bool amongOptions = false;     // the card's code stands in the first ten Next Options
  std::string name;              // the card's short French name
};
std::optional<std::string> HandCardTip(const HandTipFacts& facts);

// Whom a hovered penalty card would penalise, after the card on the table played by side 2: "Pénalité à "
// and that team's name; none for another card or another table.
std::optional<std::string> PenaltyTip(const CardKey& hovered, CardCode tableKind, TurnCode cardSide,
                                      const std::string& playerTeam, const std::string& computerTeam);

// The message pulse's base word for a banner's text colour; none for any other colour.
PulseBaseWord PulseWordOf(forms::Color textColour);

// The large holder on side 1's side of the screen, by where side 1's hand frame stands: 1 on the left
// (its Left up to 500 twips), 8 on the right.
int PreviewHolder(double frame1Left);

}  // namespace game
