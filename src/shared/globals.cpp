#include "shared/globals.h"

#include "forms/runtime.h"

namespace game {

Globals& g() { return forms::runtime().service<Globals>(); }

}  // namespace game
