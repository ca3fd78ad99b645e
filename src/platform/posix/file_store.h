#pragma once
// The file store on POSIX calls: links are not followed, nothing is opened in a way that can block, and a
// file is replaced through a fresh temporary file flushed to disk before and after its rename. A growing
// file's last flush and naming run on a thread of their own, which nobody waits for before the game ends.
#include <memory>

#include "platform/ports.h"

namespace platform::posix {

std::unique_ptr<FileStore> makeFileStore();

}  // namespace platform::posix
