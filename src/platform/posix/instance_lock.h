#pragma once
// The single-instance guard on a lock file that the running copy keeps locked (flock) for as long as it
// runs. The system drops that lock when the process ends, however it ends, so whatever a crashed copy or
// anyone else leaves at the lock's name never stops a start: only a live copy holding the lock does.
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/ports.h"

namespace platform::posix {

// Takes the lock in the first of the places where it can be. Where none can take it, the guard finds no
// other copy and says once on standard error that a second copy will not be detected. The lock file goes
// when the guard does.
std::unique_ptr<InstanceGuard> makeInstanceLock(std::vector<std::filesystem::path> places);

}  // namespace platform::posix
