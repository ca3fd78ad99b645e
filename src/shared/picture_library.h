#pragma once
// The program's picture library: card faces, poses, team backs, buttons and the other pictures that the
// match copies into its controls. Each is drawn the first time it is painted; asking for one draws nothing.
#include <array>
#include <string>

#include "forms/picture.h"
#include "forms/types.h"
#include "shared/match_types.h"

namespace game::library {

forms::Picture CardFace(CardIndex index);   // the detailed face of a kind
forms::Picture PlainFace(CardIndex index);  // the plain coloured face, whose plate shows through
forms::Picture SmallCard(CardIndex index);  // the small card of the played piles
forms::Picture Pose(int n);                 // skater pose n (0..62)
forms::Picture PoseBW(int n);               // its black-and-white twin
// Pose n, or its black-and-white twin, carrying the puck as the rink's markers show it, its rim in `rim`;
// empty where the play has no picture.
forms::Picture PoseCarrying(int n, bool blackAndWhite, forms::Color rim);
forms::Picture OptionIcon(int n);           // pose n on its tile, as a row of the Next Options shows it
std::string PoseTag(int n);                 // the play's French name that pose n carries; empty for none
forms::Picture TeamBack(int n);             // the card back of team colours 1..4
forms::Picture Button(int n);               // button pictures 0..33
forms::Picture DealRim();                   // the gold rim round the deal button
forms::Picture RefereeFrame(int n);         // the referee figure's pictures 34..41
forms::Picture PeriodCard();
forms::Picture RefLookL();
forms::Picture RefLookR();
forms::Picture Ice();       // the ice of the next match (FrmPeriod.ImgIce); the standard rink until one is set
void SetIce(forms::Picture ice);  // the menu's ice at the start of a match, or the random rink
forms::Picture CardBack();  // the deck's back
forms::Picture Pack();      // the pack of new cards
forms::Picture LeftNet();
forms::Picture RightNet();

// The pictures the count-down draws for each match (the team colours, the referee, the Period card and the
// card back), in place of the library's first ones; an empty slot keeps the library's.
struct MatchPictures {
  std::array<forms::Picture, 5> teamBacks;      // 1..4
  std::array<forms::Picture, 8> refereeFrames;  // 34..41
  forms::Picture refLookR, refLookL, periodCard, cardBack, pack;
};
MatchPictures& matchPictures();

}  // namespace game::library
