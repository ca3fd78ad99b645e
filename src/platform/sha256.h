#pragma once
// SHA-256 of a block of bytes, written as lower-case hexadecimal: the fingerprint a download is checked
// against before it is kept.
#include <string>

#include "platform/ports.h"

namespace platform {

std::string sha256Hex(const Bytes& data);

}  // namespace platform
