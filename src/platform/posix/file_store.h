#pragma once
// The file store on POSIX calls: links are not followed, nothing is opened in a way that can block, and a
// file is replaced through a fresh temporary file flushed to disk before and after its rename. A growing
// file's last flush and naming run on a thread of their own, which nobody waits for before the game ends.
// A temporary file is held locked by its write until it has its name or is gone.
#include <functional>
#include <memory>

#include "platform/ports.h"

namespace platform::posix {

// Flushes an open file's content to disk; true when done. The disk's own (fsync) unless a test stands a
// slow disk in its place.
using FlushFile = std::function<bool(int fd)>;

std::unique_ptr<FileStore> makeFileStore(FlushFile flush = {});

}  // namespace platform::posix
