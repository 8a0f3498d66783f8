// The blocks of the legacy project file as tables: each block is a list of
// its tags in the order they stand in the file, each tag with its value form,
// its word list (for word keys) and a small function that reads its value
// from the project. The export (modFileExport) runs the tables in order.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/ProjectObjects.h"
#include "model/TaskList.h"
#include "platform/ProgramVersion.h"

namespace varnel {

// The project objects an export reads, and the program version it stamps.
struct LegacyExportSource {
  clsMVProject& project;
  clsMVUnits& units;
  clsMVWaterProperties& water;
  clsMVHull& hull;
  clsMVAppendage& appendage;
  clsMVEnvironment& environment;
  clsMVITTC78Expansion& ittc78;
  clsMVResistance& resistance;
  clsMVPropulsion& propulsion;
  clsMVPropeller& propeller;
  clsMVPropellerSeries& series;
  clsMVPropellerSizing& sizing;
  clsMVSpeedPerformance& results;
  const TaskListData& tasks;
  ProgramVersionNumbers version;
};

// How a tag's value is written (the accessors of clsMVFileINI).
enum class LegacyForm { Float, Integer, Text, Word, FloatArray };

// A tag's value; std::monostate when the project holds nothing to write
// there (the key is left out and the export is still complete).
using LegacyValue = std::variant<std::monostate, int32_t, double, std::string, std::vector<double>>;

using LegacyWords = std::vector<std::string>;

struct LegacyTag {
  std::string_view key;
  LegacyForm form;
  std::function<LegacyValue(LegacyExportSource&)> value;
  const LegacyWords* words = nullptr;  // Word keys: the words by program value
  // True when characters the file cannot hold in this tag's value were
  // replaced by others (nullptr: never).
  std::function<bool(LegacyExportSource&)> altered = nullptr;
};

// The row builders, so that a table reads as key, form and value.
inline LegacyTag Float(std::string_view key, double (*value)(LegacyExportSource&)) {
  return {key, LegacyForm::Float, [value](LegacyExportSource& s) { return LegacyValue(value(s)); }};
}
// A number written only when the project has one (else the key is left out).
inline LegacyTag FloatIfAny(std::string_view key,
                            std::optional<double> (*value)(LegacyExportSource&)) {
  return {key, LegacyForm::Float, [value](LegacyExportSource& s) {
            const std::optional<double> v = value(s);
            return v ? LegacyValue(*v) : LegacyValue();
          }};
}
inline LegacyTag Constant(std::string_view key, double value) {
  return {key, LegacyForm::Float, [value](LegacyExportSource&) { return LegacyValue(value); }};
}
inline LegacyTag Integer(std::string_view key, int16_t (*value)(LegacyExportSource&)) {
  return {key, LegacyForm::Integer,
          [value](LegacyExportSource& s) { return LegacyValue(int32_t{value(s)}); }};
}
inline LegacyTag Text(std::string_view key, std::string (*value)(LegacyExportSource&)) {
  return {key, LegacyForm::Text, [value](LegacyExportSource& s) { return LegacyValue(value(s)); }};
}
inline LegacyTag FixedText(std::string_view key, std::string_view text) {
  return {key, LegacyForm::Text,
          [text](LegacyExportSource&) { return LegacyValue(std::string(text)); }};
}
inline LegacyTag Word(std::string_view key, const LegacyWords& words,
                      int32_t (*value)(LegacyExportSource&)) {
  return {key, LegacyForm::Word, [value](LegacyExportSource& s) { return LegacyValue(value(s)); },
          &words};
}
inline LegacyTag FloatArray(std::string_view key,
                            std::vector<double> (*value)(LegacyExportSource&)) {
  return {key, LegacyForm::FloatArray,
          [value](LegacyExportSource& s) { return LegacyValue(value(s)); }};
}

struct LegacyBlock {
  std::string_view name;
  std::span<const LegacyTag> tags;
  // A value with no word in its key's list: false leaves the key out as a
  // gap in the export (a project state, no error window); true raises the
  // subscript error, so that the critical error handler decides.
  bool wordGapIsError = false;
  // nullptr: always written; else written only when this answers true.
  bool (*present)(const LegacyExportSource&) = nullptr;
};

// The seventeen blocks in file order.
std::span<const LegacyBlock> LegacyProjectBlocks();

// The tables of the blocks, one source file per group.
std::span<const LegacyTag> LegacyVarnelTags();
std::span<const LegacyTag> LegacyUnitsTags();
std::span<const LegacyTag> LegacyConditionTags();
std::span<const LegacyTag> LegacyHullTags();
std::span<const LegacyTag> LegacyAppendagesTags();
std::span<const LegacyTag> LegacyWindTags();
std::span<const LegacyTag> LegacySeasTags();
std::span<const LegacyTag> LegacyChannelTags();
std::span<const LegacyTag> LegacyResistanceTags();
std::span<const LegacyTag> LegacyOtherTags();
std::span<const LegacyTag> LegacySystemTags();
std::span<const LegacyTag> LegacySpeedsTags();
std::span<const LegacyTag> LegacyResultsTags();
std::span<const LegacyTag> LegacyOptSystemTags();
std::span<const LegacyTag> LegacyTaskListTags();

// A task as its line's value: status, type, task and notes apart by "|";
// within a field "|" is written "/" and a line break a blank, and
// `replaced` says whether there was any.
std::string LegacyTaskLine(const TaskListItem& item, bool& replaced);

}  // namespace varnel
