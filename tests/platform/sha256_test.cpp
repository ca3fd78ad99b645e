/*
 * Checks platform::sha256Hex against fixed digests and against Qt's QCryptographicHash at every
 * length from 0 to 200. It also checks that the incremental Sha256 gives the same hex result
 * however the input is split across add() calls.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <algorithm>
#include <string>

#include "platform/sha256.h"

namespace {

// Copies the string's chars into platform::Bytes; each test builds its input through this.
platform::Bytes bytes(const std::string& s) { return platform::Bytes(s.begin(), s.end()); }

TEST(Sha256, KnownFingerprints) {
  struct Case {
    std::string data;
    const char* hex;
  };
  const Case cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  // Failures print the data's size rather than the data itself, since one input is a million
  // bytes.
  for (const Case& c : cases) EXPECT_EQ(platform::sha256Hex(bytes(c.data)), c.hex) << c.data.size();
}

// Every length around the block's edges, where the padding takes one block or two.
TEST(Sha256, AgreesWithQtAtEveryLengthUpToThreeBlocks) {
  std::string data;
  // Lengths 0 to 200 cover three 64-byte blocks, including 55 and 56 bytes, where padding first
  // needs a second block.
  for (int n = 0; n <= 200; ++n) {
    const QByteArray qt = QCryptographicHash::hash(QByteArray::fromStdString(data), QCryptographicHash::Sha256);
    EXPECT_EQ(platform::sha256Hex(bytes(data)), qt.toHex().toStdString()) << n;
    // The character is appended after hashing, so pass n hashes exactly n bytes.
    data += static_cast<char>('A' + n % 50);
  }
}

// A download is fingerprinted as its pieces come, whatever their sizes: the pieces give the whole's.
TEST(Sha256, PiecesOfAnySizeGiveTheWholesFingerprint) {
  std::string data;
  for (int n = 0; n < 1000; ++n) data += static_cast<char>(n * 7 % 251);
  const std::string whole = platform::sha256Hex(bytes(data));
  // The piece sizes straddle the 64-byte block, and std::min shortens the last piece to what
  // remains.
  for (std::size_t piece : {1u, 3u, 63u, 64u, 65u, 127u, 500u}) {
    platform::Sha256 sha;
    for (std::size_t at = 0; at < data.size(); at += piece)
      sha.add(reinterpret_cast<const std::uint8_t*>(data.data()) + at, std::min(piece, data.size() - at));
    EXPECT_EQ(sha.hex(), whole) << piece;
  }
}

}  // namespace
