// The reading state of one block/tag import reader (legacy project, legacy
// model and foreign project files): the block/tag engine on the file, the
// reader's failure mark, the location text of the block in hand with one
// line per missing or unrecognised key, and the error trap that runs each
// row of a block as its own step.
//
// A value that would upset the program is never stored: a value its field
// cannot hold (no finite number, beyond a double, outside the range of a
// whole-number field, or too large for its units) reads as 0 with the
// failure mark and is named in the run's lines; a computed value that is
// infinite or NaN counts as unrecognised (the row's default, the failure
// mark and one line). No file opens the critical error window for a value.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ErrorTrap.h"
#include "dataobjects/DataObject.h"
#include "files/dialect/clsMVFileINI.h"

namespace varnel {

using ImportWords = std::vector<std::string>;

// The most fields a list keeps: one more than the largest table a list
// fills, so a caller still sees that a list was too long while a flood of
// separators costs no more than this.
inline constexpr size_t kMostListFields = 32768;

// What the readers of one import share: whether the critical error handler
// said "leave", how many blocks of the file were found at all, and the one
// reading of the file (read, converted and indexed once per import).
struct ImportRun {
  bool left = false;
  int32_t blocksFound = 0;
  std::shared_ptr<BlockTagText> file = std::make_shared<BlockTagText>();
  // One line per value or list read as 0 because its field cannot hold it,
  // CR LF between them: block "tag" [Float: reason: value] (for a list
  // FloatArray and its first such value; Integer for a whole number).
  std::string namedValues;
  // Set when a run-time error ended a row and the handler said go on: what
  // was read is incomplete and is not taken.
  bool stopped = false;
};

class BlockTagImport {
 public:
  BlockTagImport(std::filesystem::path path, ImportRun& run)
      : path_(std::move(path)), run_(run), ini_(run.file) {}

  // Takes the block from the file under the location text "Reading [shown]
  // block" (`shown` defaults to the name). False, with the failure mark,
  // when the file holds no such block.
  bool Open(std::string_view name, std::string_view shown = {});
  // The same without the failure mark (for a second name to try).
  bool TryOpen(std::string_view name, std::string_view shown = {});
  // Sets the location text of a block that is not read from the file.
  void SetLocation(std::string_view shown);

  // Runs one row as its own step of the error trap: retry runs it again, go
  // on continues with the next row (the run is marked stopped), leave ends
  // the import (every row after it does nothing).
  template <class Step>
  void Row(Step&& step) {
    if (run_.left) return;
    ErrorTrap trap(location_);
    if (!trap.Run(std::forward<Step>(step))) run_.left = true;
    if (trap.Stopped()) {
      run_.stopped = true;
      failed_ = true;
    }
  }
  bool Left() const { return run_.left; }

  // A number key stored as read, in the current unit of `dim`.
  template <class T>
  void NumberRow(const char* key, T& object, void (T::*let)(double, int32_t),
                 const clsMVUnits& units, Dim dim) {
    Row([&] { (object.*let)(Number(key, units, dim), -1); });
  }
  // A number key stored as `compute(value)` only when the value is above 0
  // (a position or height the file gives from another reference).
  template <class T, class Compute>
  void PositiveRow(const char* key, T& object, Compute compute, void (T::*let)(double, int32_t),
                   const clsMVUnits& units, Dim dim) {
    Row([&] {
      const double x = Number(key, units, dim);
      if (x > 0) StoreFinite(key, compute(x), [&](double v) { (object.*let)(v, -1); });
    });
  }

  // Typed reading of the block in hand; a missing or unrecognised value sets
  // the failure mark, adds its line and gives the default (0, -1, index 0,
  // "" without a mark for text, an empty list). A value the field cannot
  // hold reads as 0 and is named in the run's lines.
  double Number(std::string_view tag);
  // Number in the current unit of `dim`: also a value that the base unit
  // cannot hold reads as 0 with the mark and is named in the run's lines.
  double Number(std::string_view tag, const clsMVUnits& units, Dim dim);
  // The same, telling whether the key was missing.
  double NumberOrMissing(std::string_view tag, bool& missing);
  double NumberOrMissing(std::string_view tag, bool& missing, const clsMVUnits& units, Dim dim);
  // Number rounded to `digits` significant digits: a value whose rounding
  // goes beyond the largest double reads as 0 and is named.
  double RoundedNumber(std::string_view tag, int16_t digits);
  int16_t Integer(std::string_view tag);
  int16_t Word(std::string_view tag, const ImportWords& words);
  std::string Text(std::string_view tag);
  // (at most kMostListFields values; a bad one anywhere marks the list)
  std::vector<double> NumberList(std::string_view tag);
  // NumberList of values in the current unit of `dim`: each value that the
  // base unit cannot hold reads as 0 with the mark; the first of them is
  // named in the run's lines.
  std::vector<double> NumberList(std::string_view tag, const clsMVUnits& units, Dim dim);
  // The value cut at every `separator` (at most kMostListFields fields);
  // false (with the mark) when missing.
  bool TextList(std::string_view tag, std::string_view separator, std::vector<std::string>& fields);
  // A count of decimals as a display format: -1 the empty format, 0 to 6
  // "0" to "0.000000"; a missing key reads -1 (with the mark), a count
  // outside -1..6 reads as 0 and is named.
  std::string Decimals(std::string_view tag);

  // Marks `tag` as unrecognised: the failure mark and one line.
  void Unrecognised(std::string_view tag);
  // Names `value` of `tag` as one the reader cannot take although it read
  // it (a value that overflows what the reader derives from it): the caller
  // stores 0 in its place.
  void NameOutOfRange(std::string_view tag, double value);
  // Calls `let(value)` when the value is finite, else marks `tag` as
  // unrecognised and stores nothing.
  template <class Let>
  void StoreFinite(std::string_view tag, double value, Let&& let) {
    if (std::isfinite(value)) {
      let(value);
    } else {
      Unrecognised(tag);
    }
  }

  void Fail() { failed_ = true; }
  bool Failed() const { return failed_; }
  int32_t Result() const { return failed_ ? 0 : 1; }
  const std::string& Location() const { return location_; }
  const std::filesystem::path& Path() const { return path_; }

 private:
  enum class IntegerRead { Found, Missing, Unheld };
  // A whole number of `lowest` to `highest`: -1 when missing, 0 (named) outside.
  IntegerRead ReadInteger(std::string_view tag, int16_t& value, int16_t lowest, int16_t highest);
  // Marks `tag` as unrecognised and names its value in the run's lines.
  void NameValue(std::string_view tag, std::string_view kindWord, std::string_view reason,
                 std::string_view text);
  // Zeroes the values the base unit of `dim` cannot hold; the first of them
  // is named in the run's lines as a value of kind `kindWord`.
  void ZeroUnheld(std::string_view tag, std::string_view kindWord, const clsMVUnits& units,
                  Dim dim, std::span<double> values);
  // The value; "" with the mark and its line when missing or empty.
  std::string RequiredValue(std::string_view tag);

  std::filesystem::path path_;
  ImportRun& run_;
  clsMVFileINI ini_;
  bool failed_ = false;
  std::string location_;
  std::string block_;  // the block in hand, as shown
};

// Rounded to `digits` significant digits; a value that is not finite
// passes unchanged and one whose rounding overflows gives infinity (for
// StoreFinite to refuse), never the error window.
double RoundToDigits(double value, int16_t digits);

// "0", "0.0" ... "0.000000" for 0 to 6 decimals, "" for -1.
std::string DecimalsFormat(int32_t decimals);

}  // namespace varnel
