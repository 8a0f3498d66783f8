// Small text helpers of the platform layer: letter case without a locale and
// trimming of blanks.
#pragma once

#include <string>
#include <string_view>

namespace varnel {

constexpr char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

// The text without the given characters at its ends.
inline std::string_view TrimCharacters(std::string_view text, std::string_view characters) {
  const size_t first = text.find_first_not_of(characters);
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(characters);
  return text.substr(first, last - first + 1);
}

// The text without blanks at its ends (spaces only, as the settings and
// paths the user typed are trimmed).
inline std::string_view TrimBlanks(std::string_view text) { return TrimCharacters(text, " "); }

}  // namespace varnel
