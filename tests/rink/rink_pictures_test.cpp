// Loading the end-of-period form (which keeps the program's picture libraries) and the rink hands out a
// few hundred pictures and draws none of them: each is drawn when it is first painted.
#include <gtest/gtest.h>

#include <set>

#include "art/catalogue.h"
#include "forms/controls.h"
#include "forms/image_list.h"
#include "forms/input.h"
#include "rink/rink_fixture.h"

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
  EXPECT_EQ(art::picturesDrawn(), before);

  std::set<const forms::PictureData*> held;
  collect(FrmPeriod::get(), held);
  collect(rink, held);
  held.erase(nullptr);
  EXPECT_GT(held.size(), 250u);
  for (const forms::PictureData* p : held) EXPECT_GT(p->width * p->height, 0) << p->name;
  ASSERT_TRUE(rink.PicBxPUCK.picture());
  EXPECT_EQ(rink.PicBxPUCK.picture()->width, 533);
}

}  // namespace
