#include "files/dialect/DialectText.h"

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

std::string_view WideTextEncoding(std::string_view start) {
  const auto begins = [&](std::string_view bytes) { return start.starts_with(bytes); };
  using namespace std::string_view_literals;
  if (begins("\xFF\xFE\0\0"sv)) return "UTF-32 (little-endian)";
  if (begins("\0\0\xFE\xFF"sv)) return "UTF-32 (big-endian)";
  if (begins("\xFF\xFE"sv)) return "UTF-16 (little-endian)";
  if (begins("\xFE\xFF"sv)) return "UTF-16 (big-endian)";
  if (start.size() < 2) return {};
  const bool zero[4] = {start[0] == '\0', start[1] == '\0', start.size() > 2 && start[2] == '\0',
                        start.size() > 3 && start[3] == '\0'};
  if (start.size() >= 4 && !zero[0] && zero[1] && zero[2] && zero[3]) return "UTF-32 (little-endian)";
  if (start.size() >= 4 && zero[0] && zero[1] && zero[2] && !zero[3]) return "UTF-32 (big-endian)";
  if (!zero[0] && zero[1]) return "UTF-16 (little-endian)";
  if (zero[0] && !zero[1]) return "UTF-16 (big-endian)";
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
