#include "platform/DataGridText.h"

#include <algorithm>

namespace varnel {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

int32_t CharCount(std::string_view text) {
  int32_t count = 0;
  for (const char c : text)
    if (!IsContinuation(static_cast<unsigned char>(c))) ++count;
  return count;
}

size_t ByteOffsetOfChar(std::string_view text, int32_t index) {
  if (index <= 0) return 0;
  int32_t seen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (IsContinuation(static_cast<unsigned char>(text[i]))) continue;
    if (seen == index) return i;
    ++seen;
  }
  return text.size();
}

std::string CharMid(std::string_view text, int32_t start, int32_t count) {
  start = std::max(start, 0);
  count = std::max(count, 0);
  const size_t from = ByteOffsetOfChar(text, start);
  const size_t to = ByteOffsetOfChar(text, start + count);
  return std::string(text.substr(from, to - from));
}

std::string CharLeft(std::string_view text, int32_t count) { return CharMid(text, 0, count); }

std::string CharRight(std::string_view text, int32_t count) {
  const int32_t length = CharCount(text);
  count = std::clamp(count, 0, length);
  return CharMid(text, length - count, count);
}

std::string CharFromCode(int32_t code) {
  std::string out;
  const auto cp = static_cast<uint32_t>(code);
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | ((cp >> 18) & 0x07));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

}  // namespace varnel
