#include "core/FileText.h"

#include "core/Cp1252.h"
#include "core/Utf8.h"

namespace varnel {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  size_t i = 0;
  while (i < bytes.size()) {
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      ++i;
      continue;
    }
    const size_t start = i;
    // An ill-formed sequence reads as U+FFFD one byte long; the character
    // itself takes three.
    if (NextCodePoint(bytes, i) == 0xFFFD && i - start == 1) return false;
  }
  return true;
}

FileTextBytes DecideFileText(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Mark)) {
    const std::string_view rest = bytes.substr(kUtf8Mark.size());
    // A mark before bytes that are no UTF-8 is taken for the code page's
    // own: those bytes are read as written.
    return {rest, IsValidUtf8(rest)};
  }
  bool high = false;
  for (const char c : bytes) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      high = true;
      break;
    }
  }
  return {bytes, high && IsValidUtf8(bytes)};
}

std::string FileTextToUtf8(std::string_view bytes) {
  const FileTextBytes decided = DecideFileText(bytes);
  return decided.utf8 ? std::string(decided.text) : Cp1252ToUtf8(decided.text);
}

}  // namespace varnel
