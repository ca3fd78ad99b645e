#pragma once
// What Qt told of one platform it tried as it built the application and could not start: where the game's
// one line, when no window opens, takes the player's display or Qt's plugin to task.
#include <string>

namespace platform {

struct PlatformTried {
  enum class Failure {
    display,  // its plugin loaded and could not connect to the display it was to open
    plugin,   // its plugin is there but cannot be loaded; `reason` is the loader's
    missing,  // Qt has no plugin of that name
    other,    // its plugin loaded and started no window, Qt saying nothing of a display
  };
  std::string name;  // as Qt names it: "xcb", "wayland"
  Failure failure = Failure::other;
  std::string reason;
};

}  // namespace platform
