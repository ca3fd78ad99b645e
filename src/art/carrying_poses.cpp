#include "art/carrying_poses.h"

#include <QColor>

#include <cstdio>
#include <map>
#include <string>
#include <tuple>

#include "art/catalogue.h"
#include "art/registry.h"
#include "art/rink_geometry.h"
#include "art/skater_poses.h"

namespace art {

namespace {

constexpr forms::Color DesignRim = forms::rgb(rink::PuckRim.red, rink::PuckRim.green, rink::PuckRim.blue);

forms::Picture draw(int number, bool grey, forms::Color rim) {
  const char* family = grey ? "FrmPeriod.ImgHRABLPuck" : "FrmPeriod.ImgHRAPuck";
  forms::Picture own = picture(family, number);
  if (!own || rim == DesignRim) return own;
  const QColor ring(forms::redOf(rim), forms::greenOf(rim), forms::blueOf(rim));
  char hex[8];
  std::snprintf(hex, sizeof hex, "%06X", static_cast<unsigned>(rim & 0xFFFFFF));
  PictureDef def{family, number, {}, {}, poses::PoseSize, [=] {
                   return grey ? poses::greyPose(number, true, ring) : poses::colourPose(number, true, ring);
                 }, {}};
  return drawnOnUse(std::move(def), own->name + " rim &H" + hex);
}

}  // namespace

forms::Picture CarryingPose(int number, bool grey, forms::Color rim) {
  // A handful in a game: a pose's two twins in the design rim and the rims the cards and the blink give.
  static std::map<std::tuple<int, bool, forms::Color>, forms::Picture> kept;
  const auto key = std::make_tuple(number, grey, rim);
  const auto found = kept.find(key);
  if (found != kept.end()) return found->second;
  // A play with no puck looks the same whatever the markers wear: one picture serves every rim.
  const bool any = rim == DesignRim || !poses::carriesAPuck(number);
  return kept.emplace(key, draw(number, grey, any ? DesignRim : rim)).first->second;
}

}  // namespace art
