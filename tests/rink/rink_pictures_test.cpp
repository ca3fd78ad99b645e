// Loading the rink and asking the program's picture library for its pictures hands out a few hundred
// pictures and draws none of them: each is drawn when it is first painted.
#include <gtest/gtest.h>

#include <set>

#include "art/catalogue.h"
#include "forms/controls.h"
#include "forms/image_list.h"
#include "forms/input.h"
#include "rink/rink_fixture.h"
#include "shared/picture_library.h"

namespace {

using namespace game;

using RinkPictures = rinktest::RinkFixture;

// The pictures the form's images, picture boxes, buttons and image lists hold.
void collect(const forms::Form& form, std::set<const forms::PictureData*>& out) {
  for (forms::Component* c : form.components()) {
    forms::Picture p;
    if (auto* image = dynamic_cast<forms::Image*>(c)) p = image->picture();
    else if (auto* box = dynamic_cast<forms::PictureBox*>(c)) p = box->picture();
    else if (auto* button = dynamic_cast<forms::CommandButton*>(c)) p = button->picture();
    else if (auto* list = dynamic_cast<forms::ImageList*>(c))
      for (int i = 1; i <= list->count(); ++i) out.insert(list->picture(i).get());
    if (p) out.insert(p.get());
  }
}

TEST_F(RinkPictures, LoadingTheLibraryAndTheRinkDrawsNoPicture) {
  const int before = art::picturesDrawn();
  auto& rink = LoadRink();
  std::set<const forms::PictureData*> held;
  collect(rink, held);
  for (int n = 0; n <= 62; ++n) {
    held.insert(library::Pose(n).get());
    held.insert(library::PoseBW(n).get());
  }
  for (CardIndex i = 1; i <= CardKinds; ++i) held.insert(library::CardFace(i).get());
  for (int n = 0; n <= 33; ++n) held.insert(library::Button(n).get());
  EXPECT_EQ(art::picturesDrawn(), before);
  held.erase(nullptr);
  EXPECT_GT(held.size(), 250u);
  for (const forms::PictureData* p : held) EXPECT_GT(p->width * p->height, 0) << p->name;
  ASSERT_TRUE(rink.PicBxPUCK.picture());
  EXPECT_EQ(rink.PicBxPUCK.picture()->width, 533);
}

}  // namespace
