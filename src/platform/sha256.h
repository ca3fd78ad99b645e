#pragma once
// SHA-256, written as lower-case hexadecimal: the fingerprint a download is checked against before it is
// kept. A download is fingerprinted as it arrives, piece by piece.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/ports.h"

namespace platform {

class Sha256 {
 public:
  void add(const std::uint8_t* data, std::size_t size);
  // The fingerprint of everything added; the object is spent.
  std::string hex();

 private:
  std::array<std::uint32_t, 8> state_{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                      0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  std::array<std::uint8_t, 64> block_{};
  std::size_t held_ = 0;     // bytes of block_ waiting for the rest of their block
  std::uint64_t length_ = 0;  // bytes added in all
};

std::string sha256Hex(const Bytes& data);

}  // namespace platform
