#include "dataobjects/DataBlock.h"

#include <algorithm>
#include <cmath>

#include "core/UserMessages.h"
#include "core/VbError.h"
#include "core/modMVAllData.h"
#include "files/dialect/DialectText.h"
#include "files/dialect/FieldNumber.h"

namespace varnel {

std::string ReadingLocation(std::string_view blockName) {
  return "Reading [" + std::string(blockName) + "] block";
}

std::string WritingLocation(std::string_view blockName) {
  return "Writing [" + std::string(blockName) + "] block";
}

JsonTablePtr FindOrAddBlock(clsMVFileJSON& file, const JsonTablePtr& parent,
                            std::string_view blockName, bool& added) {
  const JsonTablePtr root = parent ? parent : file.ParsedTable();
  const JsonValue* existing = root->Find(blockName);
  added = !(existing && existing->IsTable());
  if (!added) return existing->AsTable();
  JsonTablePtr block = JsonValue::MakeTable().AsTable();
  root->LetItem(JsonValue(block), blockName);
  return block;
}

BlockReader::BlockReader(clsMVFileJSON& file, std::string_view blockName)
    : BlockSteps(ReadingLocation(blockName)), file_(file), blockName_(blockName) {}

BlockReader::~BlockReader() { file_.LetHideError(false); }

bool BlockReader::Open(const JsonTablePtr& parent) {
  Step([&] {
    bool added = false;
    block_ = FindOrAddBlock(file_, parent, blockName_, added);
    if (added) {
      file_.AddError("Missing: \"" + blockName_ + "\" [Group]");
      file_.LetHideError(true);
    }
    file_.SetErrorMessageGroupString(blockName_);
  });
  return block_ != nullptr && !Left();
}

double BlockReader::Float(std::string_view key, bool report, std::string_view alternativeKey) {
  return file_.GetFloatFromBlockTag(*block_, key, report, alternativeKey);
}

double BlockReader::ConvertibleFloat(std::string_view key, Dim dim, const clsMVUnits* units,
                                     bool report) {
  return ConvertibleFloat(*block_, key, dim, units, report);
}

double BlockReader::ConvertibleFloat(clsMVHashTable& table, std::string_view key, Dim dim,
                                     const clsMVUnits* units, bool report) {
  double value = file_.GetFloatFromBlockTag(table, key, report);
  KeepConvertible(key, "Float", dim, units, std::span(&value, 1));
  return value;
}

int16_t BlockReader::ConvertibleFloatArray(clsMVHashTable& table, std::string_view key, Dim dim,
                                           const clsMVUnits* units, std::vector<double>& values,
                                           int16_t expected) {
  const int16_t count = file_.GetFloatArrayFromBlockTag(table, key, values, expected);
  const size_t read = std::min(values.size(), static_cast<size_t>(std::max<int16_t>(count, 0)));
  KeepConvertible(key, "FloatArray", dim, units, std::span(values).first(read));
  return count;
}

void BlockReader::KeepWholeInRange(std::string_view key, double lowest, double highest,
                                   std::span<double> values) {
  std::optional<FieldNumber> first;
  for (double& value : values) {
    FieldNumber whole = WholeFieldOf(value, lowest, highest);
    if (whole.Held()) continue;
    value = 0;
    if (!first) first = std::move(whole);
  }
  if (first) file_.AddUnreadableValue(key, "FloatArray", first->unheld, first->text);
}

void BlockReader::KeepConvertible(std::string_view key, std::string_view kindWord, Dim dim,
                                  const clsMVUnits* units, std::span<double> values) {
  if (units == nullptr) return;
  // One line for the list, as for a list element that is no number: its first such value.
  if (const std::optional<double> first = ZeroValuesNoBaseUnitHolds(*units, dim, values)) {
    file_.AddUnreadableValue(key, kindWord, kTooLargeForItsUnits, RealText(*first));
  }
}

int16_t BlockReader::Integer(std::string_view key, bool report) {
  return file_.GetIntegerFromBlockTag(*block_, key, report);
}

std::optional<int16_t> BlockReader::ReadableCount(std::string_view key) {
  int16_t count = 0;
  if (!ReadKey(key, [&] { count = Integer(key); })) return std::nullopt;
  return count;
}

std::string BlockReader::String(std::string_view key, std::string_view alternativeKey) {
  return file_.GetStringFromBlockTag(*block_, key, false, alternativeKey);
}

int16_t BlockReader::Index(std::string_view key, std::span<const std::string> fileValues,
                           int16_t defaultIndex, bool report, std::string_view alternativeKey,
                           std::span<const std::string> alternativeValues) {
  return file_.GetIndexFromBlockTag(*block_, key, fileValues, defaultIndex, report,
                                    alternativeKey, alternativeValues);
}

int32_t BlockReader::Finish() {
  file_.LetHideError(false);
  if (Left()) return 0;
  return file_.ErrorsFound() ? 0 : 1;
}

BlockWriter::BlockWriter(clsMVFileJSON& file, std::string_view blockName, int16_t roundDigits)
    : BlockSteps(WritingLocation(blockName)),
      file_(file),
      blockName_(blockName),
      roundDigits_(roundDigits) {}

bool BlockWriter::Open(const JsonTablePtr& parent) {
  Step([&] {
    bool added = false;
    block_ = FindOrAddBlock(file_, parent, blockName_, added);
    file_.SetErrorMessageGroupString(blockName_);
  });
  return block_ != nullptr && !Left();
}

void BlockWriter::Float(std::string_view key, double value) {
  Step([&] {
    if (roundDigits_ > 0) {
      std::string scratch;
      value = SetSignificantDigits(value, roundDigits_, scratch);
    }
    file_.SetFloatToBlockTag(*block_, key, value, true);
  });
}

void BlockWriter::Integer(std::string_view key, int16_t value) {
  Step([&] { file_.SetIntegerToBlockTag(*block_, key, value, true); });
}

void BlockWriter::String(std::string_view key, std::string_view value) {
  Step([&] { file_.SetStringToBlockTag(*block_, key, value, true); });
}

void BlockWriter::Index(std::string_view key, int32_t index,
                        std::span<const std::string> fileValues) {
  Step([&] {
    if (index < 0 || static_cast<size_t>(index) >= fileValues.size()) {
      RaiseError(kErrSubscriptOutOfRange);
    }
    file_.SetIndexToBlockTag(*block_, key, static_cast<int16_t>(index), fileValues, true);
  });
}

int32_t BlockWriter::Finish() {
  if (Left()) return 0;
  if (!file_.ErrorsFound()) return 1;
  ShowWarningMessage(WarningKind::Warning, "File write error",
                     Location() + "\r\n" + file_.GetParserErrors());
  file_.ClearParserErrors();
  return 0;
}

}  // namespace varnel
