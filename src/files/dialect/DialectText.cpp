#include "files/dialect/DialectText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/FileText.h"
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

// Whether the bytes read as text of the form: a line feed written as one
// unit of it ("0A 00", "00 00 00 0A") at a unit's offset, as at least half
// the bytes 0A there; or at least a quarter of the units with NULs in their
// high bytes (a letter of Latin-1: the high byte of UTF-16, the high two of
// UTF-32) and almost none with a NUL in the low byte. A letter above
// U+00FF has no NUL of its own, so neither rule wants one in every unit;
// a text of the code page holds a NUL only here and there.
bool ReadsAs(std::string_view bytes, const WideForm& form) {
  const size_t units = bytes.size() / form.width;
  if (units == 0) return false;
  // The byte of a unit `significance` places above its low byte.
  const auto byteAt = [&](size_t unit, size_t significance) {
    const size_t k = form.bigEndian ? form.width - 1 - significance : significance;
    return static_cast<unsigned char>(bytes[unit * form.width + k]);
  };
  const auto nulFrom = [&](size_t unit, size_t significance) {
    for (size_t k = significance; k < form.width; ++k) {
      if (byteAt(unit, k) != 0) return false;
    }
    return true;
  };
  size_t wideLineFeeds = 0;
  size_t latinUnits = 0;
  size_t lowNuls = 0;
  for (size_t unit = 0; unit < units; ++unit) {
    const unsigned char lowByte = byteAt(unit, 0);
    if (lowByte == '\n' && nulFrom(unit, 1)) ++wideLineFeeds;
    // The high half: no code point of UTF-32 needs it all.
    if (lowByte != 0 && nulFrom(unit, form.width / 2)) ++latinUnits;
    if (lowByte == 0) ++lowNuls;
  }
  const auto lineFeedBytes = static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
  if (wideLineFeeds > 0 && 2 * wideLineFeeds >= lineFeedBytes) return true;
  return 4 * latinUnits >= units && 16 * lowNuls <= units;
}

}  // namespace

std::string_view WideTextEncoding(std::string_view start) {
  const auto begins = [&](std::string_view bytes) { return start.starts_with(bytes); };
  using namespace std::string_view_literals;
  if (begins("\xFF\xFE\0\0"sv)) return "UTF-32 (little-endian)";
  if (begins("\0\0\xFE\xFF"sv)) return "UTF-32 (big-endian)";
  if (begins("\xFF\xFE"sv)) return "UTF-16 (little-endian)";
  if (begins("\xFE\xFF"sv)) return "UTF-16 (big-endian)";
  // UTF-32 first: its line feeds and letters are those of UTF-16 too.
  static constexpr WideForm kForms[] = {{4, false, "UTF-32 (little-endian)"},
                                        {4, true, "UTF-32 (big-endian)"},
                                        {2, false, "UTF-16 (little-endian)"},
                                        {2, true, "UTF-16 (big-endian)"}};
  const std::string_view looked = start.substr(0, kWideTextLookBytes);
  for (const WideForm& form : kForms) {
    if (ReadsAs(looked, form)) return form.name;
  }
  return {};
}

std::string CodePageFileBytes(std::string codePageBytes, CommentLine comment) {
  // A first "ï»¿" would be taken for the UTF-8 mark and left out as well.
  const FileTextBytes read = DecideFileText(codePageBytes);
  if (!read.utf8 && read.text.size() == codePageBytes.size()) return codePageBytes;
  std::string bytes(comment.open);
  bytes += "8-bit text of code page 1252 (\xB0)";
  bytes += comment.close;
  bytes += "\r\n";
  return bytes + codePageBytes;
}

}  // namespace varnel
