#include "rink/pose_pucks.h"

#include <map>

#include "art/skater_poses.h"
#include "shared/picture_library.h"

namespace rinktest {

int PosePucks(const forms::Picture& picture) {
  // The library's handles last as long as the program: read once, as the watch looks at every tick.
  static const std::map<const forms::PictureData*, int> pucks = [] {
    std::map<const forms::PictureData*, int> out;
    for (const art::poses::PoseInfo& pose : art::poses::colourPoses()) {
      const int own = art::poses::ownPucks(pose.number);
      out[game::library::Pose(pose.number).get()] = own;
      if (const forms::Picture twin = game::library::PoseBW(pose.number)) out[twin.get()] = own;
    }
    return out;
  }();
  const auto it = pucks.find(picture.get());
  return it == pucks.end() ? 0 : it->second;
}

}  // namespace rinktest
