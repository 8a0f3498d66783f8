#include "files/dialect/DialectText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "core/Cp1252.h"
#include "core/FileRead.h"
#include "core/FileText.h"
#include "files/dialect/BlockTagText.h"
#include "files/dialect/clsMVFileJSON.h"
#include "core/VbFormat.h"

namespace varnel {
namespace {

const NumberLocale& PointLocale() {
  static const NumberLocale locale = NumberLocale::Invariant();
  return locale;
}

}  // namespace

void AppendRealText(std::string& out, double value) {
  if (std::isnan(value)) {
    out += '0';
    return;
  }
  // Beyond this the 15-digit text would read back as an overflow.
  constexpr double kLargest = 1.79769313486231E+308;
  if (std::fabs(value) > kLargest) {
    out += value > 0 ? "1.79769313486231E+308" : "-1.79769313486231E+308";
    return;
  }
  AppendGeneral(out, value, PointLocale());
}

std::string RealText(double value) {
  std::string text;
  AppendRealText(text, value);
  return text;
}

void AppendWholeText(std::string& out, long value) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, r.ptr);
}

std::string WholeText(long value) {
  std::string text;
  AppendWholeText(text, value);
  return text;
}

std::string UnreadableValueLine(std::string_view group, std::string_view tag,
                                std::string_view kindWord, std::string_view reason,
                                std::string_view text) {
  return std::string(group) + " \"" + std::string(tag) + "\" [" + std::string(kindWord) + ": " +
         std::string(reason) + ": " + std::string(text) + "]";
}

std::string LineBreaksToBlanks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // CR LF: one blank
    out += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
  }
  return out;
}

namespace {

// A text of code units of `width` bytes (2 or 4), each with its low byte
// first or last.
struct WideForm {
  size_t width;
  bool bigEndian;
  std::string_view name;
};

// The bytes read as text of the form, as UTF-8 (bytes after the last whole
// unit, as of a start cut there, left out); nullopt when they are no such
// text: a unit that is no character (half a pair of UTF-16, a number beyond
// U+10FFFF, U+0000).
std::optional<std::string> ReadAs(std::string_view bytes, const WideForm& form) {
  bytes = bytes.substr(0, bytes.size() - bytes.size() % form.width);
  const auto unitAt = [&](size_t at) {
    char32_t unit = 0;
    for (size_t k = 0; k < form.width; ++k) {
      const size_t byte = form.bigEndian ? at + k : at + form.width - 1 - k;
      unit = (unit << 8) | static_cast<unsigned char>(bytes[byte]);
    }
    return unit;
  };
  std::string text;
  text.reserve(bytes.size());
  for (size_t at = 0; at < bytes.size(); at += form.width) {
    char32_t code = unitAt(at);
    if (form.width == 2 && code >= 0xD800 && code <= 0xDBFF && at + 2 < bytes.size()) {
      const char32_t low = unitAt(at + 2);
      if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
      at += 2;
    } else if (code == 0 || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
      return std::nullopt;
    }
    AppendUtf8(text, code);
  }
  return text;
}

bool HoldsControlCharacter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// Whether the text has a block header line, "[Name]" with no control
// character in its name, as the block/tag reader finds its blocks.
bool HasBlockHeader(std::string_view text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view name;
    if (BlockHeaderName(text.substr(start, end - start), name) && !HoldsControlCharacter(name)) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

bool HasTextStructure(std::string_view text, TextStructure structure) {
  switch (structure) {
    case TextStructure::Json: return clsMVFileJSON::TextOpensDocument(text);
    case TextStructure::BlockTag: return HasBlockHeader(text);
    case TextStructure::Either: return clsMVFileJSON::TextOpensDocument(text) || HasBlockHeader(text);
  }
  return false;
}

std::string_view WideTextEncoding(std::string_view bytes, TextStructure structure) {
  const auto begins = [&](std::string_view mark) { return bytes.starts_with(mark); };
  using namespace std::string_view_literals;
  if (begins("\xFF\xFE\0\0"sv)) return "UTF-32 (little-endian)";
  if (begins("\0\0\xFE\xFF"sv)) return "UTF-32 (big-endian)";
  if (begins("\xFF\xFE"sv)) return "UTF-16 (little-endian)";
  if (begins("\xFE\xFF"sv)) return "UTF-16 (big-endian)";
  // The reading as 8-bit text (or UTF-8) first: a file of the kind in it
  // is no wide text, whatever NULs it holds.
  if (HasTextStructure(DecideFileText(bytes).text, structure)) return {};
  static constexpr WideForm kForms[] = {{4, false, "UTF-32 (little-endian)"},
                                        {4, true, "UTF-32 (big-endian)"},
                                        {2, false, "UTF-16 (little-endian)"},
                                        {2, true, "UTF-16 (big-endian)"}};
  for (const WideForm& form : kForms) {
    const std::optional<std::string> text = ReadAs(bytes, form);
    if (text && HasTextStructure(*text, structure)) return form.name;
  }
  return {};
}

std::string WideTextSentence(std::string_view bytes, std::string_view kindName, TextStructure structure) {
  const std::string_view encoding = WideTextEncoding(bytes, structure);
  if (encoding.empty()) return {};
  const bool vowel = !kindName.empty() && std::string_view("aeiou").find(kindName.front()) != std::string_view::npos;
  return "The file is written in " + std::string(encoding) + (vowel ? "; an " : "; a ") + std::string(kindName) +
         " is 8-bit text of the Windows code page or UTF-8.";
}

std::string WideTextSentenceOfFile(const std::filesystem::path& path, const FileKind& kind, TextStructure structure) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes, kind.largest)) return {};
  return WideTextSentence(bytes, kind.name, structure);
}

namespace {

// The first comment line in the code page: its degree sign is no UTF-8.
std::string CodePageNoteBytes(CommentLine comment) {
  std::string bytes(comment.open);
  bytes += "8-bit text of code page 1252 (\xB0)";
  bytes += comment.close;
  return bytes;
}

}  // namespace

std::string CodePageNoteText(CommentLine comment) { return Cp1252ToUtf8(CodePageNoteBytes(comment)); }

std::string CodePageFileBytes(std::string codePageBytes, CommentLine comment) {
  // A first "ï»¿" would be taken for the UTF-8 mark and left out as well.
  const FileTextBytes read = DecideFileText(codePageBytes);
  if (!read.utf8 && read.text.size() == codePageBytes.size()) return codePageBytes;
  return CodePageNoteBytes(comment) + "\r\n" + codePageBytes;
}

}  // namespace varnel
