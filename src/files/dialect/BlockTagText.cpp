#include "files/dialect/BlockTagText.h"

#include <algorithm>
#include <system_error>

#include "core/FileText.h"

namespace varnel {
namespace {

unsigned char AsciiUpper(unsigned char c) {
  return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

// Byte `i` of UpperCaseKey(text), which keeps the length of the text: ASCII
// letters, and the two-byte letters of the code page led by 0xC3 or 0xC5.
unsigned char FoldedByte(std::string_view text, size_t i) {
  const auto c = static_cast<unsigned char>(text[i]);
  if (c < 0x80) return AsciiUpper(c);
  if (c == 0xC3 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xBF) {
    return 0xC5;  // the lead byte of ÿ -> Ÿ
  }
  if (i > 0 && (c & 0xC0) == 0x80) {
    const auto lead = static_cast<unsigned char>(text[i - 1]);
    if (lead == 0xC3) {
      if (c >= 0xA0 && c <= 0xBE && c != 0xB7) return static_cast<unsigned char>(c - 0x20);
      if (c == 0xBF) return 0xB8;
    } else if (lead == 0xC5 && (c == 0xA1 || c == 0x93 || c == 0xBE)) {
      return static_cast<unsigned char>(c - 1);
    }
  }
  return c;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// By name without regard to case, then by position in the text, so the
// first of equal names is found first.
bool InNameOrder(std::string_view a, std::string_view b) {
  const int order = CompareFoldedKeys(a, b);
  return order != 0 ? order < 0 : a.data() < b.data();
}

bool NameBefore(std::string_view name, std::string_view wanted) {
  return CompareFoldedKeys(name, wanted) < 0;
}

}  // namespace

int CompareFoldedKeys(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const auto p = static_cast<unsigned char>(a[i]);
    const auto q = static_cast<unsigned char>(b[i]);
    if (p == q && p < 0x80) continue;  // the same ASCII character folds alike
    const bool ascii = p < 0x80 && q < 0x80;
    const unsigned char x = ascii ? AsciiUpper(p) : FoldedByte(a, i);
    const unsigned char y = ascii ? AsciiUpper(q) : FoldedByte(b, i);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

std::string_view TrimSpacesAndTabs(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool BlockHeaderName(std::string_view line, std::string_view& name) {
  line = TrimSpacesAndTabs(line);
  if (line.empty() || line.front() != '[') return false;
  const size_t close = line.find(']');
  if (close == std::string_view::npos) return false;
  name = TrimSpacesAndTabs(line.substr(1, close - 1));
  return true;
}

bool SplitTagLine(std::string_view line, std::string_view& name, std::string_view& value) {
  const std::string_view trimmed = TrimSpacesAndTabs(line);
  const size_t equals = trimmed.find('=');
  if (equals == std::string_view::npos) return false;  // a comment or a stray line
  name = TrimSpacesAndTabs(trimmed.substr(0, equals));
  value = TrimSpacesAndTabs(trimmed.substr(equals + 1));
  return true;
}

// ---- BlockTagText -------------------------------------------------------------------

BlockTagText::NamePrefix BlockTagText::PrefixOf(std::string_view name) {
  NamePrefix prefix{};
  const size_t n = std::min(name.size(), sizeof(NamePrefix));
  for (size_t i = 0; i < n; ++i) {
    prefix[i / 8] |= uint64_t{FoldedByte(name, i)} << (56 - 8 * (i % 8));
  }
  return prefix;
}

void BlockTagText::Clear() {
  loaded_ = false;
  path_.clear();
  blocks_ = {};
  text_ = {};
}

bool BlockTagText::Load(const std::filesystem::path& path) {
  std::error_code sizeError;
  std::error_code timeError;
  const std::uintmax_t size = std::filesystem::file_size(path, sizeError);
  const std::filesystem::file_time_type modified = std::filesystem::last_write_time(path, timeError);
  const bool stamped = !sizeError && !timeError;
  if (loaded_ && stamped && path == path_ && size == size_ && modified == modified_) return true;

  Clear();
  {
    std::string bytes;
    lastRead_ = ReadWholeFile(path, bytes, kind_.largest);
    if (!lastRead_ || !stamped) return false;
    text_ = FileTextToUtf8(bytes);
  }
  // Each body runs from the end of its header line to the next header; the
  // line end it starts with is a blank line, which no reader sees.
  const std::string_view text = text_;
  // The headers counted first, so the index is made in one piece.
  size_t headers = 0;
  ForEachLine(text, [&](std::string_view line) {
    std::string_view name;
    headers += BlockHeaderName(line, name) ? 1 : 0;
  });
  blocks_.reserve(headers);
  ForEachLine(text, [&](std::string_view line) {
    std::string_view name;
    if (!BlockHeaderName(line, name)) return;
    const auto offset = static_cast<size_t>(line.data() - text.data());
    if (!blocks_.empty()) {
      std::string_view& body = blocks_.back().body;
      body = body.substr(0, offset - static_cast<size_t>(body.data() - text.data()));
    }
    blocks_.push_back(Block{PrefixOf(name), name, text.substr(offset + line.size())});
  });
  // Equal prefixes leave the order to the whole names (and their positions).
  std::sort(blocks_.begin(), blocks_.end(), [](const Block& a, const Block& b) {
    if (a.prefix[0] != b.prefix[0]) return a.prefix[0] < b.prefix[0];
    if (a.prefix[1] != b.prefix[1]) return a.prefix[1] < b.prefix[1];
    return InNameOrder(a.name, b.name);
  });
  path_ = path;
  size_ = size;
  modified_ = modified;
  loaded_ = true;
  return true;
}

std::optional<std::string_view> BlockTagText::BlockBody(std::string_view name) const {
  const NamePrefix prefix = PrefixOf(name);
  const auto found = std::lower_bound(
      blocks_.begin(), blocks_.end(), name, [&](const Block& block, std::string_view wanted) {
        if (block.prefix[0] != prefix[0]) return block.prefix[0] < prefix[0];
        if (block.prefix[1] != prefix[1]) return block.prefix[1] < prefix[1];
        return NameBefore(block.name, wanted);
      });
  if (found == blocks_.end() || CompareFoldedKeys(found->name, name) != 0) return std::nullopt;
  return found->body;
}

// ---- BlockTagKeys -------------------------------------------------------------------

void BlockTagKeys::Reset(std::string_view body) {
  body_ = body;
  indexed_ = false;
  names_ = {};
}

bool BlockTagKeys::HasLines() const {
  return std::any_of(body_.begin(), body_.end(),
                     [](char c) { return !IsBlank(c) && c != '\r' && c != '\n'; });
}

std::optional<std::string_view> BlockTagKeys::Value(std::string_view tag) const {
  if (!indexed_) {
    ForEachLine(body_, [&](std::string_view line) {
      std::string_view name, value;
      if (SplitTagLine(line, name, value)) names_.push_back(name);
    });
    std::sort(names_.begin(), names_.end(), InNameOrder);
    indexed_ = true;
  }
  const std::string_view wanted = TrimSpacesAndTabs(tag);
  const auto found = std::lower_bound(names_.begin(), names_.end(), wanted, NameBefore);
  if (found == names_.end() || CompareFoldedKeys(*found, wanted) != 0) return std::nullopt;
  // Only blanks stand between the name and its "=".
  std::string_view rest = body_.substr(static_cast<size_t>(found->data() - body_.data()) + found->size());
  rest.remove_prefix(rest.find('=') + 1);
  return TrimSpacesAndTabs(rest.substr(0, rest.find_first_of("\r\n")));
}

std::vector<std::string> BlockTagKeys::Lines() const {
  std::vector<std::string> lines;
  ForEachLine(body_, [&](std::string_view line) {
    if (!TrimSpacesAndTabs(line).empty()) lines.emplace_back(line);
  });
  return lines;
}

}  // namespace varnel
