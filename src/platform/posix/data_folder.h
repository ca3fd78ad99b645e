#pragma once
// The player's data folder, named from the environment as the XDG rules say: $XDG_DATA_HOME/rondelix when
// that is an absolute path, else $HOME/.local/share/rondelix. Names are kept as the bytes the environment
// holds, whatever their encoding.
#include <functional>
#include <memory>

#include "platform/ports.h"

namespace platform::posix {

// Looks a variable up in the environment; null when it is not set.
using Environment = std::function<const char*(const char*)>;

// The folder is created when missing. Without an absolute XDG_DATA_HOME or HOME there is none: the path
// is empty, and the driver says once on standard error that the record will not be kept. Without an
// environment of the caller's, the process's own is read.
std::unique_ptr<DataFolder> makeDataFolder(Environment environment = {});

}  // namespace platform::posix
