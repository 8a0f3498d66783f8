#include "core/LatinComposition.h"

#include <array>
#include <cstdint>

#include "core/Utf8.h"

namespace varnel {
namespace {

// For each combining accent, the letters that take it in the code page and
// the composed letters, in the same order.
struct AccentRow {
  char32_t accent;
  std::u32string_view letters;
  std::u32string_view composed;
};

constexpr std::array<AccentRow, 8> kAccents = {{
    {0x0300, U"AEIOUaeiou", U"\u00C0\u00C8\u00CC\u00D2\u00D9\u00E0\u00E8\u00EC\u00F2\u00F9"},
    {0x0301, U"AEIOUYaeiouy",
     U"\u00C1\u00C9\u00CD\u00D3\u00DA\u00DD\u00E1\u00E9\u00ED\u00F3\u00FA\u00FD"},
    {0x0302, U"AEIOUaeiou", U"\u00C2\u00CA\u00CE\u00D4\u00DB\u00E2\u00EA\u00EE\u00F4\u00FB"},
    {0x0303, U"ANOano", U"\u00C3\u00D1\u00D5\u00E3\u00F1\u00F5"},
    {0x0308, U"AEIOUYaeiouy",
     U"\u00C4\u00CB\u00CF\u00D6\u00DC\u0178\u00E4\u00EB\u00EF\u00F6\u00FC\u00FF"},
    {0x030A, U"Aa", U"\u00C5\u00E5"},
    {0x030C, U"SZsz", U"\u0160\u017D\u0161\u017E"},
    {0x0327, U"Cc", U"\u00C7\u00E7"},
}};

// Characters whose canonical form is another single character: the two
// combining tone marks that are the grave and acute accents, and the signs
// whose canonical form the code page holds.
constexpr std::array<std::pair<char32_t, char32_t>, 8> kCanonicalSingles = {{
    {0x0340, 0x0300},  // combining grave tone mark
    {0x0341, 0x0301},  // combining acute tone mark
    {0x037E, 0x003B},  // Greek question mark: semicolon
    {0x0387, 0x00B7},  // Greek ano teleia: middle dot
    {0x1FEF, 0x0060},  // Greek varia: grave accent
    {0x1FFD, 0x00B4},  // Greek oxia: acute accent
    {0x212A, 0x004B},  // Kelvin sign: K
    {0x212B, 0x00C5},  // Angstrom sign: A with ring above
}};

char32_t CanonicalSingle(char32_t cp) {
  for (const auto& [from, to] : kCanonicalSingles) {
    if (from == cp) return to;
  }
  return cp;
}

// The composed letter of `letter` and `accent`, or 0 when the code page has none.
char32_t Composed(char32_t letter, char32_t accent) {
  for (const AccentRow& row : kAccents) {
    if (row.accent != accent) continue;
    const size_t at = row.letters.find(letter);
    return at == std::u32string_view::npos ? 0 : row.composed[at];
  }
  return 0;
}

}  // namespace

std::string ComposeLatinLetters(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      // A letter followed by an accent is composed below; any other ASCII goes as it is.
      const size_t next = i + 1;
      if (next < text.size() && static_cast<unsigned char>(text[next]) >= 0x80) {
        size_t after = next;
        const char32_t accent = CanonicalSingle(NextCodePoint(text, after));
        if (const char32_t letter = Composed(static_cast<unsigned char>(text[i]), accent)) {
          AppendUtf8(out, letter);
          i = after;
          continue;
        }
      }
      out += text[i++];
      continue;
    }
    AppendUtf8(out, CanonicalSingle(NextCodePoint(text, i)));
  }
  return out;
}

}  // namespace varnel
