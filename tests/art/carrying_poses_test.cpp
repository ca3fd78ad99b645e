// The plays' pictures carrying the puck in the rim the rink's markers wear at that moment, and the markers'
// own look: one picture a pose, twin and rim, drawn when first shown; a puck that reads on the darkened rink.
#include <cstdint>
#include <map>

#include "art/carrying_poses.h"
#include "art/catalogue.h"
#include "art/rink_geometry.h"
#include "art_fixture.h"
#include "forms/types.h"
#include "rink/puck_count.h"
#include "support/contrast.h"

namespace {

struct CarryingPoses : arttest::QtArt {};

const forms::Color DesignRim = forms::rgb(art::rink::PuckRim.red, art::rink::PuckRim.green, art::rink::PuckRim.blue);
constexpr forms::Color Yellow = forms::colors::Yellow, Silver = 0xC0C0C0, LightGrey = 0xE0E0E0;

// The board asks at every paint of a figure: the same arguments give the same handle, and asking draws
// nothing. In the markers' design rim the picture is the catalogue's own, so the review sheets show what the
// rink shows; a play without a puck has one picture whatever the rim; a number without a play picture
// (or the scorers' black-and-white twins, which the line-up's skaters stand in place of) has none.
TEST_F(CarryingPoses, OnePictureForEachPoseTwinAndRim) {
  const int drawn = art::picturesDrawn();
  for (int n = 0; n <= 62; ++n)
    for (bool grey : {false, true}) {
      const forms::Picture own = grey && (n == 53 || n == 54)
                                     ? nullptr
                                     : art::picture(grey ? "FrmPeriod.ImgHRABLPuck" : "FrmPeriod.ImgHRAPuck", n);
      EXPECT_EQ(!own, n == 30 || n == 52 || n == 55 || (grey && (n == 53 || n == 54))) << n << grey;
      EXPECT_EQ(art::CarryingPose(n, grey, DesignRim), own) << n << grey;
      for (forms::Color rim : {Yellow, Silver, LightGrey}) {
        const forms::Picture asked = art::CarryingPose(n, grey, rim);
        EXPECT_EQ(asked, art::CarryingPose(n, grey, rim)) << n << grey << rim;
        if (own && rinktest::PlaysWithThePuck.count(n)) {
          EXPECT_TRUE(asked && asked != own) << n << grey << rim;
        } else {
          EXPECT_EQ(asked, own) << n << grey << rim;
        }
      }
    }
  EXPECT_EQ(art::picturesDrawn(), drawn);
}

// The rink darkened under the skate-in's spot lights (the marquee, the shuffle and the deal) shows the
// markers before any card gives them a side's colour: wherever one stands there, its rim reads at 3:1 or
// more on the dark ice, or its fill on the ice the spots light.
TEST_F(CarryingPoses, TheMarkersReadOnTheDarkenedRink) {
  const double rim = contrast::luminance(art::rink::PuckRim.red, art::rink::PuckRim.green, art::rink::PuckRim.blue);
  const double fill = contrast::luminance(art::rink::PuckFill.red, art::rink::PuckFill.green, art::rink::PuckFill.blue);
  std::map<std::uint32_t, double> best;  // by ground colour
  // A frame of spots on the dark ice, the darkest, and the one that lights the whole rink.
  for (int frame : {1, 5, 18}) {
    const forms::Picture spots = art::picture("RinkSPOTSetYLW.ImgSpotsRnk", frame);
    ASSERT_TRUE(spots) << frame;
    for (std::uint32_t pixel : spots->pixels()) {
      if ((pixel >> 24) < 255) continue;
      auto [at, fresh] = best.try_emplace(pixel & 0xFFFFFF, 0.0);
      if (fresh) {
        const double ground = contrast::luminanceOfPixel(pixel);
        at->second = std::max(contrast::ratio(rim, ground), contrast::ratio(fill, ground));
      }
      ASSERT_GE(at->second, contrast::LargeText) << "frame " << frame << ", ground " << std::hex << pixel;
    }
  }
}

}  // namespace
