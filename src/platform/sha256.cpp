/*
 * Works out a SHA-256 fingerprint in two stages. add gathers the input into 64-byte blocks and
 * folds each full block into the eight-word state through compress. hex pads the bytes still held,
 * folds in the last one or two blocks, and writes the state as 64 lower-case hex digits. Because
 * hex changes state_, the object gives no further result after it. sha256Hex does all of this for
 * one whole buffer.
 */
#include "platform/sha256.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace platform {

namespace {

constexpr std::array<std::uint32_t, 64> K{
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

std::uint32_t rotr(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

// Reads the block as 16 big-endian words and widens them to 64. It runs 64 rounds over eight
// working words and then adds them back into h. The lower-case k is the eighth working word, not
// the table K.
void compress(std::array<std::uint32_t, 8>& h, const std::uint8_t* block) {
  std::array<std::uint32_t, 64> w{};
  for (int i = 0; i < 16; ++i)
    w[i] = (std::uint32_t{block[4 * i]} << 24) | (std::uint32_t{block[4 * i + 1]} << 16) |
           (std::uint32_t{block[4 * i + 2]} << 8) | std::uint32_t{block[4 * i + 3]};
  for (int i = 16; i < 64; ++i) {
    const std::uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
    const std::uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
    w[i] = w[i - 16] + s0 + w[i - 7] + s1;
  }
  std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], k = h[7];
  for (int i = 0; i < 64; ++i) {
    const std::uint32_t t1 = k + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + K[i] + w[i];
    const std::uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
    k = g;
    g = f;
    f = e;
    e = d + t1;
    d = c;
    c = b;
    b = a;
    a = t1 + t2;
  }
  h[0] += a, h[1] += b, h[2] += c, h[3] += d, h[4] += e, h[5] += f, h[6] += g, h[7] += k;
}

}  // namespace

void Sha256::add(const std::uint8_t* data, std::size_t size) {
  // Counted before any bytes are used, so the bit length written by hex covers every byte added.
  length_ += size;
  // A partly filled block is topped up first; if the bytes still do not fill it, they stay held
  // and nothing is compressed.
  if (held_ > 0) {
    const std::size_t take = std::min(size, block_.size() - held_);
    std::copy(data, data + take, block_.begin() + static_cast<std::ptrdiff_t>(held_));
    held_ += take;
    data += take;
    size -= take;
    if (held_ < block_.size()) return;
    compress(state_, block_.data());
    held_ = 0;
  }
  // Whole blocks are compressed straight from the caller's bytes, without being copied into
  // block_.
  for (; size >= block_.size(); data += block_.size(), size -= block_.size()) compress(state_, data);
  std::copy(data, data + size, block_.begin());
  held_ = size;
}

std::string Sha256::hex() {
  // The tail: the last bytes, a 1 bit, zeros, and the length in bits over the last 8 bytes.
  std::array<std::uint8_t, 128> tail{};
  std::copy(block_.begin(), block_.begin() + static_cast<std::ptrdiff_t>(held_), tail.begin());
  tail[held_] = 0x80;
  // With 55 bytes held, 55 + 9 = 64 fits one block; with 56 held, the 1 bit and the 8-byte length
  // need a second block, so 128 bytes are compressed.
  const std::size_t tailSize = held_ + 9 <= 64 ? 64 : 128;
  const std::uint64_t bits = length_ * 8;
  // The bit count is written big-endian into the last 8 bytes of the tail.
  for (int i = 0; i < 8; ++i) tail[tailSize - 1 - i] = static_cast<std::uint8_t>(bits >> (8 * i));
  for (std::size_t i = 0; i < tailSize; i += 64) compress(state_, tail.data() + i);
  static constexpr char Hex[] = "0123456789abcdef";
  std::string out;
  for (std::uint32_t word : state_)
    for (int shift = 28; shift >= 0; shift -= 4) out += Hex[(word >> shift) & 0xf];
  return out;
}

std::string sha256Hex(const Bytes& data) {
  Sha256 sha;
  sha.add(data.data(), data.size());
  return sha.hex();
}

}  // namespace platform
