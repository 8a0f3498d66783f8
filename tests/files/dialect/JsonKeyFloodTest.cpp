// A block of keys that all share one value of the standard library's string
// hash (fixed and public, so a file can be built for it): the keys of a
// table are hashed with a secret key, and such a block costs the index no
// more work than a block of ordinary keys.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/clsMVHashTable.h"
#include "files/dialect/clsMVFileJSON.h"

namespace varnel {
namespace {

// Characters a quoted key keeps as they are, upper case already (tables read
// from files compare keys folded to upper case).
constexpr std::string_view kKeyCharacters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ!#$%&+-.;<=>?@^_|~";

// The standard library's 64-bit string hash is built on MurmurHash64A: each
// 8-byte block b of the key is mixed by the bijection F(b) = S(b * m) * m
// (S: v ^ (v >> 47)) into the state h as h = (h ^ F(b)) * m. For any first
// block, the second block that brings the state to a chosen value can be
// computed, so pairs of blocks that lead to the same state chain into many
// keys of one hash.
class MurmurCollisions {
 public:
  // n^stages keys of 16 * stages characters, all of one hash.
  std::vector<std::string> Keys(int pairsPerStage, int stages) {
    std::vector<std::string> keys{""};
    uint64_t state = kSeed ^ (static_cast<uint64_t>(16 * stages) * kMul);
    for (int stage = 0; stage < stages; ++stage) {
      const uint64_t target = 0x9E3779B97F4A7C15ULL * static_cast<uint64_t>(stage + 1);
      std::vector<std::string> pairs;
      while (pairs.size() < static_cast<size_t>(pairsPerStage)) {
        std::string first = RandomBlock();
        const uint64_t after = (state ^ Mix(Load(first))) * kMul;
        const std::string second = Store(Unmix((target * kInverse) ^ after));
        if (Allowed(second)) pairs.push_back(first + second);
      }
      std::vector<std::string> longer;
      for (const std::string& key : keys) {
        for (const std::string& pair : pairs) longer.push_back(key + pair);
      }
      keys = std::move(longer);
      state = target;
    }
    return keys;
  }

  // A key of the same length of random characters.
  std::string RandomKey(size_t length) {
    std::string key;
    while (key.size() < length) key += RandomBlock();
    return key.substr(0, length);
  }

 private:
  static constexpr uint64_t kMul = 0xC6A4A7935BD1E995ULL;
  static constexpr uint64_t kSeed = 0xC70F6907ULL;
  static constexpr uint64_t kInverse = [] {
    uint64_t inverse = kMul;  // Newton's steps towards the inverse modulo 2^64
    for (int i = 0; i < 6; ++i) inverse *= 2 - kMul * inverse;
    return inverse;
  }();

  static uint64_t Shift(uint64_t v) { return v ^ (v >> 47); }  // its own inverse
  static uint64_t Mix(uint64_t block) { return Shift(block * kMul) * kMul; }
  static uint64_t Unmix(uint64_t mixed) { return Shift(mixed * kInverse) * kInverse; }
  static uint64_t Load(const std::string& block) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(block[i]);
    return v;
  }
  static std::string Store(uint64_t v) {
    std::string block;
    for (int i = 0; i < 8; ++i, v >>= 8) block += static_cast<char>(v & 0xFF);
    return block;
  }
  static bool Allowed(const std::string& block) {
    return block.find_first_not_of(kKeyCharacters) == std::string::npos;
  }
  std::string RandomBlock() {
    std::string block;
    for (int i = 0; i < 8; ++i) block += kKeyCharacters[random_() % kKeyCharacters.size()];
    return block;
  }

  std::mt19937_64 random_{20261214};
};

std::string BlockOf(const std::vector<std::string>& keys) {
  std::string text = "{\"B\": {";
  for (size_t i = 0; i < keys.size(); ++i) text += "\r\n\t\"" + keys[i] + "\": " + std::to_string(i) + ",";
  text += "\r\n}}";
  return text;
}

// The index work of reading the block, with the check that every key was read.
uint64_t ProbesToRead(const std::vector<std::string>& keys) {
  clsMVFileJSON file;
  file.ParseDocument(BlockOf(keys));
  EXPECT_EQ(file.GetParserErrors(), "");
  const JsonTablePtr block = file.ParsedTable()->Item("B").AsTable();
  EXPECT_EQ(block->count(), static_cast<int32_t>(keys.size()));
  const uint64_t probes = block->IndexProbes();
  EXPECT_EQ(block->Item(keys.back()).AsWhole32(), static_cast<int32_t>(keys.size() - 1));
  return probes;
}

TEST(JsonKeyFlood, KeysOfOneStandardHashCostNoMoreThanOrdinaryKeys) {
  MurmurCollisions maker;
  const std::vector<std::string> colliding = maker.Keys(8, 5);  // 32768 keys of 80 characters
  ASSERT_EQ(colliding.size(), 32768u);
  ASSERT_EQ(std::set<std::string>(colliding.begin(), colliding.end()).size(), colliding.size());
#if defined(__GLIBCXX__)
  if constexpr (sizeof(size_t) == 8) {
    // The fixture does what it claims: one hash for all under the standard hash.
    const size_t first = std::hash<std::string>{}(colliding.front());
    for (const std::string& key : colliding) ASSERT_EQ(std::hash<std::string>{}(key), first) << key;
  }
#endif
  std::vector<std::string> plain;
  std::set<std::string> seen;
  while (plain.size() < colliding.size()) {
    std::string key = maker.RandomKey(colliding.front().size());
    if (seen.insert(key).second) plain.push_back(std::move(key));
  }

  const uint64_t plainProbes = ProbesToRead(plain);
  const uint64_t collidingProbes = ProbesToRead(colliding);
  // A walk of one bucket per insert would take half a billion probes here.
  EXPECT_LE(collidingProbes, 2 * plainProbes) << plainProbes;
  EXPECT_LE(plainProbes, 8 * colliding.size());
}

}  // namespace
}  // namespace varnel
