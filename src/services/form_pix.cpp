/*
 * Draws the pictures of one match from hidden image arrays and stores them in the shared match
 * picture library. SetMatchPictures picks two distinct team colours, a period card, the card back
 * named in the settings, a referee look and frame set, and three distinct loading pictures for the
 * backdrop if it is loaded. The case tables turn a draw into an index in the arrays. The ImPrd2
 * tag "All-Done" marks that this has finished.
 */
#include "services/form_pix.h"

#include <array>
#include <set>
#include <string_view>

#include "menu/menu_screens.h"
#include "services/backdrop.h"
#include "shared/design_pictures.h"
#include "shared/draws.h"
#include "shared/game_forms.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace game {

namespace {

// Where each team colour's block of six card backs begins: three pairs, looking right then left.
// By the colour's draw: 1 Blue, 2 Yellow, 3 Gold, 4 Green, 5 Purple, 6 Red, 7 Turquoise.
constexpr std::array<int, 8> ColourBlocks{0, 1, 41, 11, 17, 23, 29, 35};

// A draw of 6 gives the offset of a pair inside a colour's block: 1 or 5 give 0, 2 or 4 give 2, 3
// or 6 give 4.
constexpr std::array<CaseGroup<int>, 3> TeamPairs{{
    {{Val(1), Val(5)}, 0},
    {{Val(2), Val(4)}, 2},
    {{Val(3), Val(6)}, 4},
}};

// A draw of 20 gives the odd index of a right-looking referee picture, two draws per look; the
// left look is the next index.
constexpr std::array<CaseGroup<int>, 10> RefereeLooks{{
    {{Val(3), Val(8)}, 1},
    {{Val(17), Val(20)}, 3},
    {{Val(5), Val(14)}, 5},
    {{Val(2), Val(9)}, 7},
    {{Val(1), Val(12)}, 9},
    {{Val(4), Val(10)}, 11},
    {{Val(6), Val(16)}, 13},
    {{Val(15), Val(19)}, 15},
    {{Val(7), Val(18)}, 17},
    {{Val(11), Val(13)}, 19},
}};

// A draw of 10 gives the first of eight frames: 1, 9, 17, 25 or 33, so the last set ends at 40.
constexpr std::array<CaseGroup<int>, 5> RefereeSets{{
    {{Val(2), Val(8)}, 1},
    {{Val(4), Val(6)}, 9},
    {{Val(1), Val(5)}, 17},
    {{Val(3), Val(9)}, 25},
    {{Val(7), Val(10)}, 33},
}};

constexpr std::array<std::string_view, 6> CardBacks{"IceAge BACK", "Mirror BACK", "PShot BACK",
                                                     "Recover BACK", "Scores BACK", "REF BACK"};

}  // namespace

FormPix::FormPix() : FormOf(text(GameForm::FormPix)) {
  setVisible(false);
  ApplyDesignPictures(*this);
}

void FormPix::Form_Initialize() { session().FormLoadedFlags.FormPixLoaded = true; }

void FormPix::Form_Load() { SetMatchPictures(); }

void FormPix::Form_Unload(int&) { session().FormLoadedFlags.FormPixLoaded = false; }

void FormPix::SetMatchPictures() {
  // Raised here as well as in Form_Initialize, so a direct call also leaves the form marked
  // loaded.
  session().FormLoadedFlags.FormPixLoaded = true;
  library::MatchPictures& match = library::matchPictures();

  // Two different team colours, each team looking right and left.
  const int first = Draw(7);
  // Redrawn until it differs, so the two teams never share a colour.
  int second = Draw(7);
  while (second == first) second = Draw(7);
  for (int team = 0; team < 2; ++team) {
    // Draw 3 gives block 41; with a pair draw of 4 the offset is 2, so the team takes ImgStandBy
    // 43 and 44.
    const int base = ColourBlocks[static_cast<std::size_t>(team == 0 ? first : second)];
    const int pair = base + FirstCase(TeamPairs, Draw(6));
    // The first team fills slots 1 and 2, the second slots 3 and 4.
    match.teamBacks[static_cast<std::size_t>(1 + 2 * team)] = ImgStandBy(pair).picture();
    match.teamBacks[static_cast<std::size_t>(2 + 2 * team)] = ImgStandBy(pair + 1).picture();
  }

  const int period = Draw(9);
  // Draws 1, 4 and 5 give ImPrd2, draws 2, 7 and 9 give ImPrd3, and draws 3, 6 and 8 give library
  // face 25.
  if (period == 1 || period == 4 || period == 5) match.periodCard = ImPrd2.picture();
  else if (period == 2 || period == 7 || period == 9) match.periodCard = ImPrd3.picture();
  else match.periodCard = library::CardFace(25);

  for (std::size_t back = 0; back < CardBacks.size(); ++back) {
    // The back is found by name; a setting matching no entry leaves cardBack and pack as they
    // were.
    if (settings().CardBack != CardBacks[back]) continue;
    match.cardBack = ImgDosCrte(static_cast<int>(back)).picture();
    match.pack = ImgDckDosvar(static_cast<int>(back)).picture();
  }

  const int look = FirstCase(RefereeLooks, Draw(20));
  match.refLookR = ImgRefPix(look).picture();
  match.refLookL = ImgRefPix(look + 1).picture();
  const int frames = FirstCase(RefereeSets, Draw(10));
  for (int k = 0; k < 8; ++k) match.refereeFrames[static_cast<std::size_t>(k)] = ImgZRef(frames + k).picture();

  // Three loading pictures for the backdrop, all different.
  if (session().FormLoadedFlags.Form3Loaded) {
    std::set<int> taken;
    for (int slot = 1; slot <= 3; ++slot) {
      int n = Draw(20);
      while (taken.count(n)) n = Draw(20);
      taken.insert(n);
      Form3::get().ImgPixVar(slot).setPicture(Imgprogress(n).picture());
    }
  }

  // The water ice is loaded only when an ice tag is set and the rainbow rink is not loaded.
  if (!session().IceTag.empty() && !session().FormLoadedFlags.RinkArcEnCielLoaded) menuScreens().LoadWaterIce();
  ImPrd2.setTag("All-Done");
}

}  // namespace game
