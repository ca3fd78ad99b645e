#pragma once
// The real drivers of the small ports, each on its own so that tests can build one with a stand-in
// for the part of the machine it would touch.
#include <functional>
#include <memory>
#include <string>

#include "platform/ports.h"

namespace platform::qt {

// Opens http and https addresses with the desktop's browser (launch stands in for it in tests).
std::unique_ptr<UrlOpener> makeUrlOpener(std::function<bool(const std::string&)> launch = {});
std::unique_ptr<Beeper> makeBeeper();
// A lock file in the user's runtime folder, else in the temporary folder (or at the given path): held while
// the game runs, and left behind by a crashed copy without blocking the next (posix/instance_lock.h).
std::unique_ptr<InstanceGuard> makeInstanceGuard(const std::string& lockPath = {});

}  // namespace platform::qt
