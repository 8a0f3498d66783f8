#include "core/KeyedHash.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

namespace varnel {
namespace {

// The published test vectors of SipHash-2-4: key bytes 00..0f, the message
// the first n of the bytes 00, 01, 02, ...
TEST(KeyedHash, SipHash24GivesThePublishedVectors) {
  const SipHashKey key{0x0706050403020100ULL, 0x0f0e0d0c0b0a0908ULL};
  struct Case {
    size_t length;
    uint64_t hash;
  } const cases[] = {
      {0, 0x726fdb47dd0e0e31ULL}, {1, 0x74f839c593dc67fdULL}, {2, 0x0d6c8009d9a94f5aULL},
      {3, 0x85676696d7fb7e2dULL}, {8, 0x93f5f5799a932462ULL}, {15, 0xa129ca6149be45e5ULL},
  };
  std::string message;
  for (int i = 0; i < 16; ++i) message += static_cast<char>(i);
  for (const Case& c : cases) {
    EXPECT_EQ(SipHash24(key, std::string_view(message).substr(0, c.length)), c.hash) << c.length;
  }
}

TEST(KeyedHash, TheProcessKeyIsDrawnOnceAndServesTheHasher) {
  const SipHashKey& key = ProcessHashKey();
  EXPECT_EQ(&key, &ProcessHashKey());
  EXPECT_FALSE(key[0] == 0 && key[1] == 0);
  EXPECT_EQ(KeyedHash("Speed"), SipHash24(key, "Speed"));
  EXPECT_NE(KeyedHash("Speed"), SipHash24(SipHashKey{0, 0}, "Speed"));

  // Lookups by view in a set of texts.
  std::unordered_set<std::string, KeyedStringHash, std::equal_to<>> keys{"Hull", "Units"};
  EXPECT_EQ(keys.count(std::string_view("Hull")), 1u);
  EXPECT_EQ(keys.count(std::string_view("Engine")), 0u);
}

}  // namespace
}  // namespace varnel
