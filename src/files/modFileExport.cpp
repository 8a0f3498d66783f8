#include "files/modFileExport.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <system_error>

#include "core/AtomicFile.h"
#include "core/Cp1252.h"
#include "core/ErrorTrap.h"
#include "core/FileRead.h"
#include "core/FileText.h"
#include "core/Utf8.h"
#include "core/VbError.h"
#include "files/LegacyTagTable.h"
#include "files/dialect/DialectText.h"
#include "files/dialect/FileKinds.h"
#include "files/dialect/clsMVFileINI.h"

namespace varnel {
namespace {

bool HasSpeeds(const LegacyExportSource& s) { return s.results.count() > 0; }

// Adds one tag line (none when the project holds nothing to write there).
// False when the value has no word in the key's list and the block treats
// that as a gap in the export.
bool AddTag(clsMVFileINI& ini, const LegacyTag& tag, const LegacyValue& value,
            bool wordGapIsError) {
  if (std::holds_alternative<std::monostate>(value)) return true;
  bool unusedError = false;
  std::string unusedText;
  switch (tag.form) {
    case LegacyForm::Float:
      ini.SetFloatToBlockTag(tag.key, std::get<double>(value), unusedError, unusedText);
      break;
    case LegacyForm::Integer:
      ini.SetIntegerToBlockTag(tag.key, CheckedInt16(int64_t{std::get<int32_t>(value)}),
                               unusedError, unusedText);
      break;
    case LegacyForm::Text:
      ini.SetStringToBlockTag(tag.key, std::get<std::string>(value), unusedError, unusedText);
      break;
    case LegacyForm::Word: {
      const int32_t index = std::get<int32_t>(value);
      const bool hasWord = index >= 0 && static_cast<size_t>(index) < tag.words->size();
      if (!hasWord && !wordGapIsError) return false;
      // Without a word this raises the subscript error.
      ini.SetIndexToBlockTag(tag.key, hasWord ? static_cast<int16_t>(index) : int16_t{-1},
                             *tag.words, unusedError, unusedText);
      break;
    }
    case LegacyForm::FloatArray: {
      const std::vector<double>& values = std::get<std::vector<double>>(value);
      ini.SetFloatArrayToBlockTag(tag.key, static_cast<int32_t>(values.size()), values,
                                  unusedError, unusedText);
      break;
    }
  }
  return true;
}

// The first number of a tag's value that is NaN or infinite.
std::optional<double> FirstNonFinite(const LegacyValue& value) {
  if (const double* number = std::get_if<double>(&value)) {
    if (!std::isfinite(*number)) return *number;
  } else if (const auto* numbers = std::get_if<std::vector<double>>(&value)) {
    for (const double v : *numbers) {
      if (!std::isfinite(v)) return v;
    }
  }
  return std::nullopt;
}

std::string NonFiniteInWords(double value) {
  if (std::isnan(value)) return "not a number";
  return value < 0 ? "minus infinity" : "infinity";
}

// Each "[block] key" on a line of its own, indented.
void AppendBlockKeys(std::string& text, const std::vector<LegacyBlockKey>& keys) {
  for (const LegacyBlockKey& k : keys) text += "\r\n    [" + k.block + "] " + k.key;
}

// Each kept character on a line of its own with its block and its code:
// [MyNotes] "Ω" (U+03A9).
void AppendKeptCharacters(std::string& text, const std::vector<LegacyKeptCharacter>& characters) {
  for (const LegacyKeptCharacter& c : characters) {
    text += "\r\n    ";
    text += c.block.empty() ? std::string("before the first block") : "[" + c.block + "]";
    text += " \"";
    AppendUtf8(text, c.character);
    char code[16];
    std::snprintf(code, sizeof code, "\" (U+%04X)", static_cast<unsigned>(c.character));
    text += code;
  }
}

}  // namespace

std::span<const LegacyBlock> LegacyProjectBlocks() {
  static const LegacyBlock kBlocks[] = {
      {"Varnel", LegacyVarnelTags()},
      {"Units", LegacyUnitsTags(), /*wordGapIsError=*/true},
      {"Condition", LegacyConditionTags()},
      {"Hull", LegacyHullTags()},
      {"Appendages", LegacyAppendagesTags()},
      {"Wind", LegacyWindTags()},
      {"Seas", LegacySeasTags()},
      {"Channel", LegacyChannelTags()},
      {"Resistance", LegacyResistanceTags()},
      {"Other", LegacyOtherTags()},
      {"System", LegacySystemTags()},
      {"Speeds", LegacySpeedsTags()},
      {"Results", LegacyResultsTags(), false, HasSpeeds},
      {"BladeScan", {}},
      {"BargeTrain", {}},
      {"OptSystem", LegacyOptSystemTags()},
      {"TaskList", LegacyTaskListTags()},
  };
  return kBlocks;
}

int32_t ExportLegacyVL5File(const std::filesystem::path& path, ProjectObjects& set,
                            const TaskListData& tasks, const ProgramVersionNumbers& version) {
  return ExportLegacyVL5FileReport(path, set, tasks, version).result;
}

LegacyExportReport ExportLegacyVL5FileReport(const std::filesystem::path& path,
                                             ProjectObjects& set, const TaskListData& tasks,
                                             const ProgramVersionNumbers& version) {
  LegacyExportReport report;
  if (!set.project || !set.units || !set.waterProperties || !set.hull || !set.appendage ||
      !set.environment || !set.ittc78Expansion || !set.resistance || !set.propulsion ||
      !set.propeller || !set.propellerSeries || !set.propellerSizing || !set.speedPerformance) {
    return report;
  }
  LegacyExportSource source{*set.project,       *set.units,           *set.waterProperties,
                            *set.hull,          *set.appendage,       *set.environment,
                            *set.ittc78Expansion, *set.resistance,    *set.propulsion,
                            *set.propeller,     *set.propellerSeries, *set.propellerSizing,
                            *set.speedPerformance, tasks, version};

  // An existing file is read for its blocks of other names, or not replaced.
  std::string text;
  if (!ReadBlockTagFileToReplace(path, kLegacyProjectFileKind, "an export", text,
                                 report.existingFileRefusal)) {
    return report;
  }

  bool complete = true;
  clsMVFileINI ini;
  ErrorTrap trap("");
  std::vector<std::string_view> written;
  for (const LegacyBlock& block : LegacyProjectBlocks()) {
    if (block.present && !block.present(source)) continue;
    written.push_back(block.name);
    trap.SetLocation("Writing [" + std::string(block.name) + "] block");
    ini.ResetArrayIndex();
    for (const LegacyTag& tag : block.tags) {
      // Each tag is its own step: "go on" after an error leaves out only it.
      bool finished = false;
      if (!trap.Run([&] {
            const LegacyValue value = tag.value(source);
            // No number stands for NaN or an infinity: the value is named
            // instead, and the file is not written.
            if (const std::optional<double> bad = FirstNonFinite(value)) {
              report.unwritable.push_back({std::string(block.name), std::string(tag.key), *bad});
            } else if (!AddTag(ini, tag, value, block.wordGapIsError)) {
              report.leftOut.push_back({std::string(block.name), std::string(tag.key)});
            } else if (const auto* text = std::get_if<std::string>(&value)) {
              bool questionMarked = false;
              Utf8ToCp1252ForReading(*text, &questionMarked);
              if (questionMarked) {
                report.questionMarked.push_back({std::string(block.name), std::string(tag.key)});
              }
            }
            if (tag.altered && tag.altered(source)) {
              report.replaced.push_back({std::string(block.name), std::string(tag.key)});
            }
            finished = true;
          })) {
        return report;  // the handler said leave: the file stays as it was
      }
      if (!finished) complete = false;
    }
    ini.WriteBlockToText(block.name, text);
  }
  report.keptCharacters = LegacyKeptCharacters(text, written);
  if (!report.unwritable.empty() ||
      !WriteFileOfKind(path, CodePageFileBytes(Utf8ToCp1252ForReading(text), kBlockTagComment),
                       kLegacyProjectFileKind, [&] { return LargestBlockTagValue(text); })) {
    complete = false;
  }
  set.ClearErrorStacks();
  report.result = complete ? 1 : 0;
  return report;
}

std::string LegacyUnwritableValuesText(const std::string& path,
                                       const std::vector<LegacyUnwritableValue>& values) {
  std::string text = "The project was not exported to\r\n" + path +
                     "\r\n\r\nThe legacy file has no number for these values:";
  // A message box holds a screen's height: the first dozen, then their count.
  constexpr size_t kListed = 12;
  for (size_t i = 0; i < values.size() && i < kListed; ++i) {
    const LegacyUnwritableValue& v = values[i];
    text += "\r\n    [" + v.block + "] " + v.key + ": " + NonFiniteInWords(v.value);
  }
  if (values.size() > kListed) {
    text += "\r\n    and " + std::to_string(values.size() - kListed) + " more";
  }
  text += "\r\n\r\nNothing was written.";
  return text;
}

std::string LegacyLeftOutKeysText(const std::string& path,
                                  const std::vector<LegacyBlockKey>& keys) {
  std::string text = "The project was exported to\r\n" + path +
                     "\r\n\r\nThe legacy file has no word for the values of these keys; each of them "
                     "was left out of the file:";
  AppendBlockKeys(text, keys);
  return text;
}

std::string LegacyCharactersText(const std::string& path,
                                 const std::vector<LegacyBlockKey>& questionMarked,
                                 const std::vector<LegacyBlockKey>& replaced,
                                 const std::vector<LegacyKeptCharacter>& keptCharacters) {
  std::string text = "The project was exported to\r\n" + path;
  if (!questionMarked.empty()) {
    text += "\r\n\r\nThe legacy file's character set has no place for some characters of "
            "these values; each of them was written as \"?\":";
    AppendBlockKeys(text, questionMarked);
  }
  if (!replaced.empty()) {
    text += "\r\n\r\nThe legacy file's task lines cannot hold \"|\" or a line break within a "
            "field; in these values each \"|\" was written as \"/\" and each line break as a "
            "blank:";
    AppendBlockKeys(text, replaced);
  }
  if (!keptCharacters.empty()) {
    text += "\r\n\r\nThe legacy file's character set has no place for these characters of the "
            "blocks kept from the existing file; each of them was written as \"?\":";
    AppendKeptCharacters(text, keptCharacters);
  }
  return text;
}

std::string LegacyExistingFileText(const std::string& path, const std::string& refusal) {
  return "The project was not exported to\r\n" + path + "\r\n\r\n" + refusal +
         "\r\n\r\nNothing was written; the existing file is as it was.";
}

}  // namespace varnel
