#include "files/BlockTagImport.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "core/VbError.h"
#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "files/dialect/DialectText.h"

namespace varnel {

double RoundToDigits(double value, int16_t digits) {
  if (!std::isfinite(value)) return value;
  return RoundToSignificantDigitsUntrapped(value, digits)
      .value_or(std::copysign(std::numeric_limits<double>::infinity(), value));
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
  const FieldNumber field = ini_.GetFieldFromBlockTag(tag, missing, location_);
  if (missing) failed_ = true;
  if (!field.Held()) NameValue(tag, "Float", field.unheld, field.text);
  return field.value;
}

double BlockTagImport::Number(std::string_view tag) {
  bool missing = false;
  return NumberOrMissing(tag, missing);
}

double BlockTagImport::RoundedNumber(std::string_view tag, int16_t digits) {
  const double value = Number(tag);
  const double rounded = RoundToDigits(value, digits);
  if (std::isfinite(rounded)) return rounded;
  NameOutOfRange(tag, value);
  return 0;
}

void BlockTagImport::NameOutOfRange(std::string_view tag, double value) {
  NameValue(tag, "Float", kOutOfRange, RealText(value));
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
  if (first) NameValue(tag, kindWord, kTooLargeForItsUnits, RealText(*first));
}

void BlockTagImport::NameValue(std::string_view tag, std::string_view kindWord,
                               std::string_view reason, std::string_view text) {
  Unrecognised(tag);
  if (!run_.namedValues.empty()) run_.namedValues += "\r\n";
  run_.namedValues += UnreadableValueLine(block_, tag, kindWord, reason, text);
}

BlockTagImport::IntegerRead BlockTagImport::ReadInteger(std::string_view tag, int16_t& value,
                                                        int16_t lowest, int16_t highest) {
  bool missing = false;
  const FieldNumber field = ini_.GetWholeFieldFromBlockTag(tag, lowest, highest, missing, location_);
  value = static_cast<int16_t>(field.value);
  if (missing) {
    failed_ = true;
    return IntegerRead::Missing;
  }
  if (field.Held()) return IntegerRead::Found;
  NameValue(tag, "Integer", field.unheld, field.text);
  return IntegerRead::Unheld;
}

int16_t BlockTagImport::Integer(std::string_view tag) {
  int16_t value = -1;
  ReadInteger(tag, value, INT16_MIN, INT16_MAX);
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
  std::optional<FieldNumber> firstUnheld;
  ForEachField(value, ",", [&](std::string_view piece) {
    if (values.size() >= kMostListFields) return;
    FieldNumber field = ReadFieldNumber(piece);
    values.push_back(field.value);
    if (!field.Held() && !firstUnheld) firstUnheld = std::move(field);
  });
  if (firstUnheld) NameValue(tag, "FloatArray", firstUnheld->unheld, firstUnheld->text);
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

std::string BlockTagImport::Decimals(std::string_view tag) {
  int16_t decimals = -1;  // a missing key: the empty format
  ReadInteger(tag, decimals, -1, 6);
  return DecimalsFormat(decimals);
}

}  // namespace varnel
