/*
 * Each accessor hands back the runtime's Settings or Session service.
 */
#include "shared/globals.h"

#include "forms/runtime.h"

namespace game {

Settings& settings() { return forms::runtime().service<Settings>(); }
Session& session() { return forms::runtime().service<Session>(); }

}  // namespace game
