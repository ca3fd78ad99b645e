/*
 * Fetches the rink's hook table from the forms runtime's shared services.
 */
#include "services/rink_hooks.h"

#include "forms/runtime.h"

namespace game {

RinkHooks& rinkHooks() { return forms::runtime().service<RinkHooks>(); }

}  // namespace game
