// The hash of the key tables: SipHash-2-4 under a key drawn at random once
// per process. A file cannot aim its keys at one bucket when the key of the
// hash is unknown to it (a fixed, public hash lets a file of a few megabytes
// make every insert walk all the keys before it).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace varnel {

using SipHashKey = std::array<uint64_t, 2>;

// SipHash-2-4 of the bytes under the 128-bit key (k0 the first eight key
// bytes read little-endian, k1 the next eight).
uint64_t SipHash24(const SipHashKey& key, std::string_view bytes);

// The key of this process: random, drawn at the first call.
const SipHashKey& ProcessHashKey();

// SipHash-2-4 under the process key.
inline uint64_t KeyedHash(std::string_view bytes) { return SipHash24(ProcessHashKey(), bytes); }

// For unordered containers of texts: takes std::string and std::string_view
// alike (with a transparent equality, lookups by view need no copy).
struct KeyedStringHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return static_cast<size_t>(KeyedHash(text)); }
  size_t operator()(const std::string& text) const { return operator()(std::string_view(text)); }
  size_t operator()(const char* text) const { return operator()(std::string_view(text)); }
};

}  // namespace varnel
