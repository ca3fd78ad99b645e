/*
 * Builds the two hidden ice-picture forms and draws the random rink. Each form lays out its
 * pictures three to a row and keeps a loaded flag in the session: RinkArcEnCiel raises it in
 * Form_Initialize and RinkFormAGE in Form_Load, and each lowers it on unload. RinkArcEnCiel's
 * Form_Load calls PickRandomRink while IceTag is not empty, and PickRandomRink reads the chosen
 * white or water ice from that form and hands it to the picture library.
 */
#include "menu/rink_picture_forms.h"

#include <array>

#include "services/side_screens.h"
#include "shared/design_pictures.h"
#include "shared/draws.h"
#include "shared/game_forms.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace game {

namespace {

constexpr double PictureWidth = 2415;
constexpr double PictureHeight = 1095;

void stylePicture(forms::Image& picture, int slot) {
  // Example: slot 4 is column 1, row 1, so the picture sits at left 120 + 2535 = 2655 and top 120
  // + 1215 = 1335.
  picture.move(120 + (slot % 3) * (PictureWidth + 120), 120 + (slot / 3) * (PictureHeight + 120), PictureWidth,
               PictureHeight);
  picture.setStretch(true);
}

// A drawn ice: the white ice it is (0: the water ice), its IceStyle and its colour.
struct RandomIce {
  // 1..4 index ImgMatWht.
  int whitePick;
  int style;
  forms::Color colour;
};

}  // namespace

RinkArcEnCiel::RinkArcEnCiel() : FormOf(text(GameForm::RinkArcEnCiel)) {
  move(0, 0, 8460, 3165);
  setVisible(false);
  // The white ices take slots 0..3, the water ice slot 4 and the swatch lines slot 5.
  for (int i = 1; i <= 4; ++i) stylePicture(ImgMatWht(i), i - 1);
  stylePicture(ImgEauGlce, 4);
  stylePicture(ImgCHXGlce, 5);
  ApplyDesignPictures(*this);
}

// Its flag is up from the moment the form exists, before its Load.
void RinkArcEnCiel::Form_Initialize() { session().FormLoadedFlags.RinkArcEnCielLoaded = true; }

void RinkArcEnCiel::Form_Load() {
  hide();
  if (!session().IceTag.empty()) PickRandomRink();
}

void RinkArcEnCiel::Form_Unload(int&) { session().FormLoadedFlags.RinkArcEnCielLoaded = false; }

RinkFormAGE::RinkFormAGE() : FormOf(text(GameForm::RinkFormAGE)) {
  move(0, 0, 8175, 4410);
  setVisible(false);
  for (int i = 1; i <= 7; ++i) stylePicture(ImgGlce(i), i - 1);
  ApplyDesignPictures(*this);
}

void RinkFormAGE::Form_Load() {
  session().FormLoadedFlags.RinkFormAGELoaded = true;
  hide();
}

void RinkFormAGE::Form_Unload(int&) { session().FormLoadedFlags.RinkFormAGELoaded = false; }

void PickRandomRink() {
  Settings& set = settings();
  Session& s = session();
  set.IceCustomColour = false;
  set.IceAged = false;
  // Each ice owns two of the ten values drawn.
  static constexpr std::array<CaseGroup<RandomIce>, 5> Ices{{
      {{Val(1), Val(7)}, {2, 20, 16577751}},
      {{Val(2), Val(9)}, {4, 22, 16580324}},
      {{Val(3), Val(4)}, {3, 21, 15988467}},
      {{Val(5), Val(8)}, {1, 19, 16580339}},
      {{Val(6), Val(10)}, {0, 18, 16773846}},
  }};
  const RandomIce& ice = DrawCase(10, Ices);
  set.IceWhitePick = ice.whitePick;
  set.IceStyle = ice.style;
  set.RinkColour = ice.colour;
  // whitePick 0 marks the water ice, which takes ImgEauGlce in place of a white ice.
  set.IceWater = ice.whitePick == 0;
  RinkArcEnCiel& store = RinkArcEnCiel::get();
  library::SetIce(set.IceWater ? store.ImgEauGlce.picture() : store.ImgMatWht(ice.whitePick).picture());
  // The backdrop is repainted only on a large screen with Form3 loaded.
  if (s.IsLargeScreen && s.FormLoadedFlags.Form3Loaded) RepaintBackdrop();
  // Clearing the tag ends the request, so a later load of the form does not draw again.
  s.IceTag.clear();
}

}  // namespace game
