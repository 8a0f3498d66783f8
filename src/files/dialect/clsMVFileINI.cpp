#include "files/dialect/clsMVFileINI.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "core/AtomicFile.h"
#include "core/FileRead.h"
#include "core/FileText.h"
#include "core/Cp1252.h"
#include "core/VbError.h"
#include "core/VbFormat.h"
#include "core/clsMVHashTable.h"
#include "core/modMVAllData.h"
#include "core/modMVBasicDataFunctions.h"
#include "files/dialect/DialectText.h"
#include "files/dialect/FileKinds.h"

namespace varnel {
namespace {

constexpr std::string_view kCrLf = "\r\n";

std::string_view TrimLeft(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return text;
}

// The lines of a text; no empty last line for a text that ends with a line end.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  ForEachLine(text, [&](std::string_view line) { lines.push_back(line); });
  return lines;
}

// The value as a 16-bit whole number: its leading number, halves to even.
int16_t IntegerOf(std::string_view text) { return CheckedInt16(LeadingNumber(TrimSpacesAndTabs(text))); }

void Fail(bool& error, std::string& errorText, std::string_view message) {
  error = true;
  errorText += kCrLf;
  errorText += message;
}

// The fields of a comma list, each converted, into `values` (left as they
// were when there are none or a field raises); the number of fields.
template <class T, class Convert>
int32_t ConvertFields(const std::vector<std::string>& fields, std::vector<T>& values,
                      Convert convert) {
  if (fields.empty()) return 0;
  std::vector<T> read;
  read.reserve(fields.size());
  for (const std::string& field : fields) read.push_back(convert(field));
  values = std::move(read);
  return static_cast<int32_t>(values.size());
}

template <class T, class Format>
std::string JoinValues(int32_t count, std::span<const T> values, Format format) {
  const size_t n = count < 2 ? 1 : static_cast<size_t>(count);
  if (values.empty() && count < 2) return {};
  if (n > values.size()) RaiseError(kErrSubscriptOutOfRange);
  std::string text;
  for (size_t i = 0; i < n; ++i) {
    if (i > 0) text += ',';
    text += format(values[i]);
  }
  return text;
}

}  // namespace

void clsMVFileINI::ResetArrayIndex() {
  read_.Reset();
  written_.clear();
}

std::vector<std::string> clsMVFileINI::BlockLines() const {
  std::vector<std::string> lines = read_.Lines();
  lines.insert(lines.end(), written_.begin(), written_.end());
  return lines;
}

int16_t clsMVFileINI::ReadBlock(std::string_view block, const std::filesystem::path& path) {
  ResetArrayIndex();
  if (!file_->Load(path)) return 0;
  const std::optional<std::string_view> body = file_->BlockBody(block);
  if (!body) return 0;
  read_.Reset(*body);
  return read_.HasLines() ? 1 : 0;
}

bool ReadBlockTagFileToReplace(const std::filesystem::path& path, const FileKind& kind,
                               std::string_view write, std::string& text, std::string& refusal) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return !ec;
  const std::string keeps = ", and " + std::string(write) + " keeps its blocks of other names";
  std::string bytes;
  const FileReadResult read = ReadWholeFile(path, bytes, kind.largest);
  if (read.fault == FileReadFault::TooLarge) {
    refusal = "The existing file is too large to be read" + keeps + ". " +
              FileTooLargeText(read.size, kind.name, kind.largest);
    return false;
  }
  if (!read) {
    refusal = "The existing file cannot be read" + keeps + " (" + read.reason + ").";
    return false;
  }
  // Read as code-page text, a UTF-16 or UTF-32 file would come back with a
  // NUL between its letters and the written blocks behind its mark.
  if (const std::string_view encoding = WideTextEncoding(bytes, TextStructure::BlockTag); !encoding.empty()) {
    refusal = "The existing file is written in " + std::string(encoding) + keeps + "; a " +
              std::string(kind.name) + " is 8-bit text of the Windows code page or UTF-8.";
    return false;
  }
  text = FileTextToUtf8(bytes);
  // Nor is a file that neither reading makes one of the kind (no block
  // header in it) merged with, whatever it holds.
  if (text.find_first_not_of(" \t\r\n") != std::string::npos && !HasTextStructure(text, TextStructure::BlockTag)) {
    refusal = "The existing file is not a " + std::string(kind.name) + ": it holds no block \"[Name]\"" + keeps + ".";
    text.clear();
    return false;
  }
  return true;
}

WrittenValue LargestBlockTagValue(std::string_view text) {
  WrittenValue largest;
  size_t largestBytes = 0;
  std::string_view block;
  ForEachLine(text, [&](std::string_view line) {
    if (line.starts_with('[')) {
      const size_t close = line.find(']');
      block = line.substr(1, close == std::string_view::npos ? close : close - 1);
      return;
    }
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos || line.size() <= largestBytes) return;
    largestBytes = line.size();
    largest = {"[" + std::string(block) + "] " + std::string(line.substr(0, equals)),
               TextLengthInWords(line.substr(equals + 1))};
  });
  return largest;
}

int16_t clsMVFileINI::WriteBlock(std::string_view block, const std::filesystem::path& path) {
  std::string text;
  std::string refusal;
  if (!ReadBlockTagFileToReplace(path, file_->Kind(), "a write", text, refusal)) {
    ResetArrayIndex();
    return 0;
  }
  WriteBlockToText(block, text);
  file_->Clear();  // the next read sees the file as written
  const bool written = WriteFileOfKind(path, CodePageFileBytes(Utf8ToCp1252(text), kBlockTagComment),
                                       file_->Kind(), [&] { return LargestBlockTagValue(text); });
  return written ? 1 : 0;
}

void clsMVFileINI::WriteBlockToText(std::string_view block, std::string& text) {
  std::vector<std::string> blockLines{"[" + LineBreaksToBlanks(block) + "]"};
  for (std::string& line : BlockLines()) blockLines.push_back(std::move(line));
  ResetArrayIndex();

  const std::vector<std::string_view> oldLines = SplitLines(text);

  // The old block runs from its header to the next header; blank lines at
  // its end stay, as the separation from the block that follows.
  size_t begin = oldLines.size();
  size_t end = oldLines.size();
  for (size_t i = 0; i < oldLines.size(); ++i) {
    std::string_view name;
    if (!BlockHeaderName(oldLines[i], name)) continue;
    if (begin == oldLines.size()) {
      if (CompareFoldedKeys(name, block) == 0) begin = i;
    } else {
      end = i;
      break;
    }
  }
  if (begin < oldLines.size()) {
    while (end > begin + 1 && TrimSpacesAndTabs(oldLines[end - 1]).empty()) --end;
  }

  std::string written;
  const auto append = [&](std::string_view line) {
    written += line;
    written += kCrLf;
  };
  // A text whose every line already ends with CR LF (one this routine wrote)
  // takes the block in place: a project of many blocks, one of them long,
  // is not copied whole for each block.
  size_t offset = 0;
  const bool crLfLines = std::all_of(oldLines.begin(), oldLines.end(), [&](std::string_view line) {
    const bool inPlace = line.data() == text.data() + offset &&
                         text.compare(offset + line.size(), kCrLf.size(), kCrLf) == 0;
    offset += line.size() + kCrLf.size();
    return inPlace;
  });
  if (crLfLines && offset == text.size()) {
    const auto at = [&](size_t line) {
      return line < oldLines.size() ? static_cast<size_t>(oldLines[line].data() - text.data()) : text.size();
    };
    for (const std::string& line : blockLines) append(line);
    const size_t from = at(begin);
    text.replace(from, at(end) - from, written);
    return;
  }
  written.reserve(text.size() + 64 * blockLines.size());
  for (size_t i = 0; i < begin && i < oldLines.size(); ++i) append(oldLines[i]);
  for (const std::string& line : blockLines) append(line);
  for (size_t i = end; i < oldLines.size(); ++i) append(oldLines[i]);
  text = std::move(written);
}

std::string_view clsMVFileINI::TagValue(std::string_view tag) const {
  if (const std::optional<std::string_view> value = read_.Value(tag)) return *value;
  // Lines added after a read come after it.
  const std::string_view wanted = TrimSpacesAndTabs(tag);
  for (const std::string& line : written_) {
    std::string_view name, value;
    if (SplitTagLine(line, name, value) && CompareFoldedKeys(name, wanted) == 0) return value;
  }
  return {};
}

void clsMVFileINI::SetTagLine(std::string_view tag, std::string_view value) {
  written_.push_back(LineBreaksToBlanks(tag) + "=" + LineBreaksToBlanks(value));
}

// --- Reading -------------------------------------------------------------------------

int16_t clsMVFileINI::GetIndexFromBlockTag(std::string_view tag,
                                           std::span<const std::string> words, bool& error,
                                           std::string& errorText) const {
  const std::string_view value = TagValue(tag);
  if (value.empty()) {
    Fail(error, errorText, " [" + std::string(tag) + "] not found.");
    return 0;
  }
  const int32_t index = FindWordIndex(value, words);
  if (index >= 0) return CheckedInt16(int64_t{index});
  Fail(error, errorText,
       " [" + std::string(tag) + "] tag [" + std::string(value) + "] not recognized.");
  return 0;
}

std::string clsMVFileINI::GetStringFromBlockTag(std::string_view tag, bool& /*error*/,
                                                std::string& /*errorText*/) const {
  return std::string(TagValue(tag));
}

int32_t clsMVFileINI::GetStringArrayFromBlockTag(std::string_view tag,
                                                 std::vector<std::string>& values,
                                                 std::string_view separator, bool& error,
                                                 std::string& errorText) const {
  const std::string_view value = TagValue(tag);
  if (value.empty()) {
    Fail(error, errorText, std::string(tag) + " tag required but not found.");
    return 0;
  }
  return ParseDelimitedString(values, value, separator);
}

double clsMVFileINI::GetFloatFromBlockTag(std::string_view tag, bool& error,
                                          std::string& errorText) const {
  const std::string_view value = TagValue(tag);
  if (value.empty()) {
    Fail(error, errorText, std::string(tag) + " not found.");
    return 0;
  }
  return LeadingNumber(value);
}

int16_t clsMVFileINI::GetIntegerFromBlockTag(std::string_view tag, bool& error,
                                             std::string& errorText) const {
  const std::string_view value = TagValue(tag);
  if (value.empty()) {
    Fail(error, errorText, std::string(tag) + " not found.");
    return -1;
  }
  return IntegerOf(value);
}

int32_t clsMVFileINI::GetFloatArrayFromBlockTag(std::string_view tag, std::vector<double>& values,
                                                bool& error, std::string& errorText) const {
  std::vector<std::string> fields;
  GetStringArrayFromBlockTag(tag, fields, ",", error, errorText);
  return ConvertFields(fields, values, [](std::string_view field) { return LeadingNumber(field); });
}

int32_t clsMVFileINI::GetIntegerArrayFromBlockTag(std::string_view tag,
                                                  std::vector<int16_t>& values, bool& error,
                                                  std::string& errorText) const {
  std::vector<std::string> fields;
  GetStringArrayFromBlockTag(tag, fields, ",", error, errorText);
  return ConvertFields(fields, values, IntegerOf);
}

std::string clsMVFileINI::GetMultiStringFromBlockTag(std::string_view tag, bool& /*error*/,
                                                     std::string& /*errorText*/) const {
  return ConvertBarsToLineBreaks(TagValue(tag));
}

// --- Reading into number fields ------------------------------------------------------

FieldNumber clsMVFileINI::GetFieldFromBlockTag(std::string_view tag, bool& error,
                                               std::string& errorText) const {
  const std::string_view value = TagValue(tag);
  if (value.empty()) {
    Fail(error, errorText, std::string(tag) + " not found.");
    return {};
  }
  return ReadFieldNumber(value);
}

FieldNumber clsMVFileINI::GetWholeFieldFromBlockTag(std::string_view tag, double lowest,
                                                    double highest, bool& error,
                                                    std::string& errorText) const {
  const std::string_view value = TagValue(tag);
  if (value.empty()) {
    Fail(error, errorText, std::string(tag) + " not found.");
    return {-1, {}, {}};
  }
  return ReadFieldWhole(TrimSpacesAndTabs(value), lowest, highest);
}

int32_t clsMVFileINI::GetFieldArrayFromBlockTag(std::string_view tag,
                                                std::vector<FieldNumber>& values, size_t most,
                                                bool& error, std::string& errorText) const {
  values.clear();
  std::vector<std::string> fields;
  const int32_t count = GetStringArrayFromBlockTag(tag, fields, ",", error, errorText);
  for (size_t i = 0; i < fields.size() && i < most; ++i) {
    values.push_back(ReadFieldNumber(fields[i]));
  }
  return count;
}

// --- Writing -------------------------------------------------------------------------

void clsMVFileINI::SetIndexToBlockTag(std::string_view tag, int16_t index,
                                      std::span<const std::string> words, bool& /*error*/,
                                      std::string& /*errorText*/) {
  if (index < 0 || static_cast<size_t>(index) >= words.size()) RaiseError(kErrSubscriptOutOfRange);
  SetTagLine(tag, TrimLeft(words[static_cast<size_t>(index)]));
}

void clsMVFileINI::SetStringToBlockTag(std::string_view tag, std::string_view value,
                                       bool& /*error*/, std::string& /*errorText*/) {
  SetTagLine(tag, TrimLeft(value));
}

void clsMVFileINI::SetStringArrayToBlockTag(std::string_view tag, int32_t count,
                                            std::span<const std::string> values, bool& /*error*/,
                                            std::string& /*errorText*/) {
  SetTagLine(tag, JoinValues(count, values,
                             [](const std::string& v) { return std::string(TrimLeft(v)); }));
}

void clsMVFileINI::SetFloatToBlockTag(std::string_view tag, double value, bool& /*error*/,
                                      std::string& /*errorText*/) {
  SetTagLine(tag, FloatText(value));
}

void clsMVFileINI::SetIntegerToBlockTag(std::string_view tag, int16_t value, bool& /*error*/,
                                        std::string& /*errorText*/) {
  SetTagLine(tag, WholeText(value));
}

void clsMVFileINI::SetFloatArrayToBlockTag(std::string_view tag, int32_t count,
                                           std::span<const double> values, bool& /*error*/,
                                           std::string& /*errorText*/) {
  SetTagLine(tag, JoinValues(count, values, [](double v) {
               std::string unusedFormat;
               return FloatText(std::isfinite(v) ? SetSignificantDigits(v, 9, unusedFormat) : v);
             }));
}

void clsMVFileINI::SetIntegerArrayToBlockTag(std::string_view tag, int32_t count,
                                             std::span<const int16_t> values, bool& /*error*/,
                                             std::string& /*errorText*/) {
  SetTagLine(tag, JoinValues(count, values, [](int16_t v) { return WholeText(v); }));
}

void clsMVFileINI::SetMultiStringToBlockTag(std::string_view tag, std::string_view value,
                                            bool& /*error*/, std::string& /*errorText*/) {
  SetTagLine(tag, TrimLeft(ConvertLineBreaksToBars(value)));
}

// --- Text forms ----------------------------------------------------------------------

std::string clsMVFileINI::FloatText(double value) {
  std::string text = RealText(value);
  // No "0" before the point: .5 and -.25.
  if (text.rfind("0.", 0) == 0) {
    text.erase(0, 1);
  } else if (text.rfind("-0.", 0) == 0) {
    text.erase(1, 1);
  }
  return text;
}

std::string clsMVFileINI::ConvertBarsToLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '|') {
      out += kCrLf;
    } else {
      out += c;
    }
  }
  return out;
}

std::string clsMVFileINI::ConvertLineBreaksToBars(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      out += '|';
      ++i;
    } else if (text[i] == '\n') {
      out += '|';
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace varnel
