#include "files/BlockTagImport.h"

#include "core/VbError.h"
#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "files/dialect/DialectText.h"

namespace varnel {

double RoundToDigits(double value, int16_t digits) {
  if (!std::isfinite(value)) return value;
  std::string unusedFormat;
  return SetSignificantDigits(value, digits, unusedFormat);
}

std::string DecimalsFormat(int32_t decimals) {
  if (decimals < 0) return {};
  std::string format = "0";
  if (decimals > 0) format += "." + std::string(static_cast<size_t>(decimals), '0');
  return format;
}

void BlockTagImport::SetLocation(std::string_view shown) {
  block_ = shown;
  location_ = "Reading [" + block_ + "] block";
}

bool BlockTagImport::TryOpen(std::string_view name, std::string_view shown) {
  SetLocation(shown.empty() ? name : shown);
  if (run_.left) return false;
  ini_.ResetArrayIndex();
  if (ini_.ReadBlock(name, path_) != 1) return false;
  ++run_.blocksFound;
  return true;
}

bool BlockTagImport::Open(std::string_view name, std::string_view shown) {
  if (TryOpen(name, shown)) return true;
  if (!run_.left) failed_ = true;
  return false;
}

void BlockTagImport::Unrecognised(std::string_view tag) {
  failed_ = true;
  location_ += "\r\n";
  location_ += tag;
  location_ += " not recognized.";
}

double BlockTagImport::NumberOrMissing(std::string_view tag, bool& missing) {
  missing = false;
  try {
    const double value = ini_.GetFloatFromBlockTag(tag, missing, location_);
    if (missing) failed_ = true;
    if (std::isfinite(value)) return value;
  } catch (const VbError&) {
    // a number beyond the range of a double
  }
  Unrecognised(tag);
  return 0;
}

double BlockTagImport::Number(std::string_view tag) {
  bool missing = false;
  return NumberOrMissing(tag, missing);
}

double BlockTagImport::NumberOrMissing(std::string_view tag, bool& missing,
                                       const clsMVUnits& units, Dim dim) {
  double value = NumberOrMissing(tag, missing);
  ZeroUnheld(tag, "Float", units, dim, std::span(&value, 1));
  return value;
}

double BlockTagImport::Number(std::string_view tag, const clsMVUnits& units, Dim dim) {
  bool missing = false;
  return NumberOrMissing(tag, missing, units, dim);
}

std::vector<double> BlockTagImport::NumberList(std::string_view tag, const clsMVUnits& units,
                                               Dim dim) {
  std::vector<double> values = NumberList(tag);
  ZeroUnheld(tag, "FloatArray", units, dim, values);
  return values;
}

void BlockTagImport::ZeroUnheld(std::string_view tag, std::string_view kindWord,
                                const clsMVUnits& units, Dim dim, std::span<double> values) {
  const std::optional<double> first = ZeroValuesNoBaseUnitHolds(units, dim, values);
  if (!first) return;
  Unrecognised(tag);
  if (!run_.namedValues.empty()) run_.namedValues += "\r\n";
  run_.namedValues +=
      UnreadableValueLine(block_, tag, kindWord, kTooLargeForItsUnits, RealText(*first));
}

BlockTagImport::IntegerRead BlockTagImport::ReadInteger(std::string_view tag, int16_t& value) {
  bool missing = false;
  try {
    value = ini_.GetIntegerFromBlockTag(tag, missing, location_);
  } catch (const VbError&) {
    // outside 16 bits
    value = -1;
    Unrecognised(tag);
    return IntegerRead::Unrecognised;
  }
  if (!missing) return IntegerRead::Found;
  failed_ = true;
  return IntegerRead::Missing;
}

int16_t BlockTagImport::Integer(std::string_view tag) {
  int16_t value = -1;
  ReadInteger(tag, value);
  return value;
}

int16_t BlockTagImport::Word(std::string_view tag, const ImportWords& words) {
  return ini_.GetIndexFromBlockTag(tag, words, failed_, location_);
}

std::string BlockTagImport::Text(std::string_view tag) {
  return ini_.GetStringFromBlockTag(tag, failed_, location_);
}

namespace {

// Calls `field(text)` for each piece of the value cut at every separator.
template <class Field>
void ForEachField(std::string_view value, std::string_view separator, Field&& field) {
  size_t start = 0;
  for (size_t found = value.find(separator); found != std::string_view::npos;
       found = value.find(separator, start)) {
    field(value.substr(start, found - start));
    start = found + separator.size();
  }
  field(value.substr(start));
}

}  // namespace

std::vector<double> BlockTagImport::NumberList(std::string_view tag) {
  const std::string value = RequiredValue(tag);
  if (value.empty()) return {};
  std::vector<double> values;
  bool bad = false;
  ForEachField(value, ",", [&](std::string_view field) {
    double number = 0;
    try {
      number = LeadingNumber(field);
    } catch (const VbError&) {
      bad = true;
    }
    if (!std::isfinite(number)) bad = true;
    if (values.size() < kMostListFields) values.push_back(std::isfinite(number) ? number : 0);
  });
  if (bad) Unrecognised(tag);
  return values;
}

bool BlockTagImport::TextList(std::string_view tag, std::string_view separator,
                              std::vector<std::string>& fields) {
  // Split here rather than by the dialect, which stops at 32767 fields: a
  // longer list is cut by the caller with a mark, never an error window.
  fields.clear();
  const std::string value = RequiredValue(tag);
  if (value.empty()) return false;
  ForEachField(value, separator, [&](std::string_view field) {
    if (fields.size() < kMostListFields) fields.emplace_back(field);
  });
  return true;
}

std::string BlockTagImport::RequiredValue(std::string_view tag) {
  std::string value = ini_.GetStringFromBlockTag(tag, failed_, location_);
  if (value.empty()) {
    failed_ = true;
    location_ += "\r\n";
    location_ += tag;
    location_ += " tag required but not found.";
  }
  return value;
}

bool BlockTagImport::Decimals(std::string_view tag, std::string& format) {
  int16_t decimals = -1;
  if (ReadInteger(tag, decimals) == IntegerRead::Unrecognised) return false;
  if (decimals < -1 || decimals > 6) {
    Unrecognised(tag);
    return false;
  }
  format = DecimalsFormat(decimals);  // a missing key reads -1: the empty format
  return true;
}

}  // namespace varnel
