#pragma once
// What the services form calls on the rink form, set by the rink when it exists.
#include <functional>

namespace game {

struct RinkHooks {
  std::function<void()> Jeu2PGvsComp;
};

RinkHooks& rinkHooks();

}  // namespace game
