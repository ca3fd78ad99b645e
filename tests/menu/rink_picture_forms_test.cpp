// The invisible forms of ice pictures: their loaded flags, the random rink drawn by loading the water and
// white-ice form while one is asked for, and nothing drawn when none is.
#include <gtest/gtest.h>

#include "menu/menu_screens.h"
#include "menu/rink_picture_forms.h"
#include "shared/globals.h"
#include "shared/picture_library.h"
#include "support/harness.h"

namespace {

using game::RinkArcEnCiel;
using game::RinkFormAGE;
using game::session;
using game::settings;

// Checks the water and aged ice-picture forms. Their loaded flags rise and fall with the forms,
// and neither form is ever visible. The menu screens hand out the forms' own pictures. Loading the
// water form while the session's ice tag asks for a random rink rewrites the rink settings and the
// ice picture. With no tag, nothing changes. Each test starts from a fresh harness.
TEST(RinkPictureForms, TheirFlagsFollowTheFormsAndNeitherIsEverSeen) {
  harness::Harness h;
  RinkArcEnCiel& water = RinkArcEnCiel::get();
  EXPECT_TRUE(session().FormLoadedFlags.RinkArcEnCielLoaded) << "up as soon as the form exists";
  water.load();
  RinkFormAGE& aged = RinkFormAGE::get();
  EXPECT_FALSE(session().FormLoadedFlags.RinkFormAGELoaded) << "up only with its Load";
  aged.load();
  EXPECT_TRUE(session().FormLoadedFlags.RinkFormAGELoaded);
  EXPECT_FALSE(water.visible() || aged.visible());
  for (int i = 1; i <= 7; ++i) EXPECT_NE(aged.ImgGlce(i).picture(), nullptr) << i;
  EXPECT_EQ(game::menuScreens().AgedIcePicture(3), aged.ImgGlce(3).picture());
  EXPECT_EQ(game::menuScreens().WaterIcePicture(), water.ImgEauGlce.picture());
  game::menuScreens().UnloadWaterIce();
  game::menuScreens().UnloadAgedIce();
  EXPECT_FALSE(session().FormLoadedFlags.RinkArcEnCielLoaded || session().FormLoadedFlags.RinkFormAGELoaded);
  EXPECT_EQ(game::menuScreens().WaterIcePicture(), nullptr);
}

TEST(RinkPictureForms, LoadingTheWaterAndWhiteIcesDrawsTheRandomRinkAskedFor) {
  struct Row {
    int draw;
    int whitePick, style;
    forms::Color colour;
    bool water;
  };
  // Each row scripts one draw out of 10. Draws pair up (1 and 7, 2 and 9, 3 and 4, 5 and 8, 6 and
  // 10) on one white pick, and the style is always 18 plus the pick. For example, draw 2 gives
  // pick 4, style 22. Only pick 0 turns the water on.
  const Row rows[] = {
      {1, 2, 20, 16577751, false}, {7, 2, 20, 16577751, false}, {2, 4, 22, 16580324, false},
      {9, 4, 22, 16580324, false}, {3, 3, 21, 15988467, false}, {4, 3, 21, 15988467, false},
      {5, 1, 19, 16580339, false}, {8, 1, 19, 16580339, false}, {6, 0, 18, 16773846, true},
      {10, 0, 18, 16773846, true},
  };
  harness::Harness h;
  for (const Row& r : rows) {
    auto& set = settings();
    set.IceAged = set.IceCustomColour = true;
    // Set to the opposite of the expected result, so the check at 63 proves the load wrote it.
    set.IceWater = !r.water;
    session().IceTag = "Pick-Rink";
    h.scriptDraw(r.draw, 10);
    game::menuScreens().LoadWaterIce();
    RinkArcEnCiel& store = RinkArcEnCiel::get();
    EXPECT_EQ(set.IceWhitePick, r.whitePick) << r.draw;
    EXPECT_EQ(set.IceStyle, r.style) << r.draw;
    EXPECT_EQ(set.RinkColour, r.colour) << r.draw;
    EXPECT_EQ(set.IceWater, r.water) << r.draw;
    EXPECT_FALSE(set.IceAged || set.IceCustomColour) << r.draw;
    EXPECT_EQ(game::library::Ice(), r.water ? store.ImgEauGlce.picture() : store.ImgMatWht(r.whitePick).picture());
    EXPECT_TRUE(session().IceTag.empty());
    // Unloaded so that the next row's load builds the form again and draws anew.
    store.unload();
  }
}

TEST(RinkPictureForms, NoRandomRinkAskedForLeavesTheIceAsItIs) {
  harness::Harness h;
  auto& set = settings();
  set.IceAged = true;
  set.IceStyle = 17;
  set.IceWhitePick = 0;
  set.RinkColour = 16575180;
  const forms::Picture before = game::library::Ice();
  // An empty tag asks for no random rink, so the load must leave every preset value and the
  // snapshot picture as they were.
  session().IceTag.clear();
  RinkArcEnCiel::get().load();
  EXPECT_TRUE(set.IceAged);
  EXPECT_EQ(set.IceStyle, 17);
  EXPECT_EQ(set.IceWhitePick, 0);
  EXPECT_EQ(set.RinkColour, 16575180u);
  EXPECT_EQ(game::library::Ice(), before);
}

}  // namespace
