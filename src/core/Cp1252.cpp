#include "core/Cp1252.h"

#include <array>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "core/LatinComposition.h"
#include "core/Utf8.h"

namespace varnel {
namespace {

// Code points of the bytes 0x80 to 0x9F; the five bytes the code page leaves
// undefined stand for the control character of the same number.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// The byte for a code point, or -1 when the code page has none.
int EncodeCodePoint(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == cp) return static_cast<int>(0x80 + i);
  }
  return -1;
}

constexpr char32_t kNoBreakSpace = 0x00A0;
constexpr char32_t kNarrowNoBreakSpace = 0x202F;

// The characters without a byte, each once, in the order they first stand.
struct MissingCharacters {
  std::vector<char32_t> inOrder;
  std::unordered_set<char32_t> seen;
  void Add(char32_t cp) {
    if (seen.insert(cp).second) inOrder.push_back(cp);
  }
};

// The text in the code page, "?" for a character without a byte (and then
// `questionMarked` set, and the character added to `missing`);
// `narrowSpaceAsNoBreak` writes the narrow no-break space as the no-break
// space.
std::string Encode(std::string_view text, bool narrowSpaceAsNoBreak, bool* questionMarked,
                   MissingCharacters* missing = nullptr) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      out += text[i++];
      continue;
    }
    char32_t cp = NextCodePoint(text, i);
    if (narrowSpaceAsNoBreak && cp == kNarrowNoBreakSpace) cp = kNoBreakSpace;
    const int encoded = EncodeCodePoint(cp);
    if (encoded < 0 && questionMarked != nullptr) *questionMarked = true;
    if (encoded < 0 && missing != nullptr) missing->Add(cp);
    out += encoded < 0 ? '?' : static_cast<char>(encoded);
  }
  return out;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) {
      // A run of ASCII goes over as it is.
      size_t end = i + 1;
      while (end < bytes.size() && static_cast<unsigned char>(bytes[end]) < 0x80) ++end;
      out.append(bytes.data() + i, end - i);
      i = end - 1;
    } else if (b < 0xA0) {
      AppendUtf8(out, kHighControls[b - 0x80]);
    } else {
      AppendUtf8(out, b);
    }
  }
  return out;
}

std::string Utf8ToCp1252(std::string_view text) { return Encode(text, false, nullptr); }

std::string Utf8ToCp1252ForReading(std::string_view text, bool* questionMarked) {
  return Encode(ComposeLatinLetters(text), true, questionMarked);
}

std::vector<char32_t> Cp1252MissingCharacters(std::string_view text) {
  MissingCharacters missing;
  Encode(ComposeLatinLetters(text), true, nullptr, &missing);
  return std::move(missing.inOrder);
}

}  // namespace varnel
