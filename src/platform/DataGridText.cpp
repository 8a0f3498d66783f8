#include "platform/DataGridText.h"

#include <algorithm>

#include "core/Utf8.h"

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
  AppendUtf8(out, static_cast<char32_t>(code));
  return out;
}

std::vector<std::string> SplitAtTabs(std::string_view text) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    const size_t tab = text.find('\t', start);
    const size_t end = tab == std::string_view::npos ? text.size() : tab;
    fields.emplace_back(text.substr(start, end - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

std::vector<std::vector<std::string>> SplitPastedBlock(std::string_view text) {
  std::vector<std::vector<std::string>> block;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    block.push_back(SplitAtTabs(line));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return block;
}

}  // namespace varnel
