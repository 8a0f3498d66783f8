// Reading and writing the file block of a data class:
//
//   int32_t clsMVHull::ReadFileBlock(clsMVFileJSON& file, JsonTablePtr parent) {
//     return ReadBlock(file, parent, "Hull", [&](BlockReader& block) {
//       block.Read(*this, kLengthWL);              // one key, one step
//       block.ReadFloat(temperature_, "Temperature");
//       block.Step([&] { ... });                   // any other statement
//     });
//   }
//
// ReadBlock runs the body under the error trap "Reading [Hull] block", one
// key (one statement) at a time: after a run-time error the handler's
// "go on" skips only that statement, and the block's end still runs; any
// other answer than retry or go on leaves, so the later statements and the
// end are skipped and the result is 0. A missing block is added empty,
// reported once as Missing: "Hull" [Group] and every item then reads its
// default silently. The result is 1 when the file object's error list is
// empty at the end (errors of blocks read earlier count too), else 0.
// WriteBlock does the same for "Writing [Hull] block", adds every missing key,
// and at its end shows "File write error" when the file object reports errors.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "core/ErrorTrap.h"
#include "dataobjects/DataObject.h"
#include "files/dialect/clsMVFileJSON.h"

namespace varnel {

// The statements of one block run under the block's error trap.
class BlockSteps {
 public:
  BlockSteps(const BlockSteps&) = delete;
  BlockSteps& operator=(const BlockSteps&) = delete;

  // Runs one statement: a run-time error goes to the critical error handler,
  // which may run it again, go on after it or leave. Once it said leave, no
  // statement runs any more. A step inside a step is part of the outer one.
  template <class Statement>
  void Step(Statement&& statement) {
    if (left_) return;
    if (inStep_) {
      statement();
      return;
    }
    inStep_ = true;
    left_ = !trap_.Run(statement);
    inStep_ = false;
  }

  // True once the handler said leave.
  bool Left() const { return left_; }
  const std::string& Location() const { return trap_.Location(); }

 protected:
  explicit BlockSteps(std::string location) : trap_(std::move(location)) {}
  ~BlockSteps() = default;

 private:
  ErrorTrap trap_;
  bool left_ = false;
  bool inStep_ = false;
};

class BlockReader : public BlockSteps {
 public:
  BlockReader(clsMVFileJSON& file, std::string_view blockName);
  ~BlockReader();

  // Finds the block under the parent (the document's root when none is
  // given), adding it empty with its Missing line when it is not there; one
  // step. False when it could not be opened: the body is then skipped.
  bool Open(const JsonTablePtr& parent);

  clsMVFileJSON& File() { return file_; }
  clsMVHashTable& Block() { return *block_; }
  const JsonTablePtr& BlockPtr() const { return block_; }

  // The file object's accessors on this block; they raise, they are no steps.
  double Float(std::string_view key, bool report = true, std::string_view alternativeKey = {});
  // Float, where a value the conversion of `dim` cannot take into the base
  // unit (with the units given; none: no check) reads as 0 and adds the
  // line: group "key" [Float: too large for its units: value].
  double ConvertibleFloat(std::string_view key, Dim dim, const clsMVUnits* units, bool report = true);
  // The same for the key in `table` (the block or a group of it).
  double ConvertibleFloat(clsMVHashTable& table, std::string_view key, Dim dim,
                          const clsMVUnits* units, bool report = true);
  // The file object's float array of the key in `table` (the block or a
  // group of it), where every element the conversion of `dim` cannot take
  // into the base unit reads as 0; the first of them adds the line:
  // group "key" [FloatArray: too large for its units: value].
  int16_t ConvertibleFloatArray(clsMVHashTable& table, std::string_view key, Dim dim,
                                const clsMVUnits* units, std::vector<double>& values,
                                int16_t expected = -1);
  // Sets to 0 each of the values read for the key whose nearest whole number
  // lies outside `lowest`..`highest` (an RPM beyond 16 bits), naming the
  // first: group "key" [FloatArray: out of range: value].
  void KeepWholeInRange(std::string_view key, double lowest, double highest,
                        std::span<double> values);
  int16_t Integer(std::string_view key, bool report = true);
  std::string String(std::string_view key, std::string_view alternativeKey = {});
  int16_t Index(std::string_view key, std::span<const std::string> fileValues,
                int16_t defaultIndex = -1, bool report = true,
                std::string_view alternativeKey = {},
                std::span<const std::string> alternativeValues = {});

  // Runs the reading of one key as one step. False when the key is there but
  // what it holds could not be read (the line saying so is in the file's
  // errors), so that the caller can take the value from the data itself.
  template <class Statement>
  bool ReadKey(std::string_view key, Statement&& statement) {
    const bool present = block_->Exists(key);
    // An unreadable value either raises (the handler adds the line) or
    // reads as a default with a line of its own.
    const size_t lines = file_.GetParserErrors().size();
    bool done = false;
    Step([&] {
      statement();
      done = true;
    });
    return done && !(present && file_.GetParserErrors().size() != lines);
  }
  // A count of the block: its value, 0 (with the missing line) when the key
  // is missing, none when the key holds no 16-bit whole number.
  std::optional<int16_t> ReadableCount(std::string_view key);

  // One key into a field, as one step: after "go on" the field keeps its value.
  void ReadFloat(double& field, std::string_view key, bool report = true,
                 std::string_view alternativeKey = {}) {
    Step([&] { field = Float(key, report, alternativeKey); });
  }
  template <class Whole>
  void ReadInteger(Whole& field, std::string_view key, bool report = true) {
    Step([&] { field = Integer(key, report); });
  }
  void ReadString(std::string& field, std::string_view key, std::string_view alternativeKey = {}) {
    Step([&] { field = String(key, alternativeKey); });
  }
  template <class Whole>
  void ReadIndex(Whole& field, std::string_view key, std::span<const std::string> fileValues,
                 int16_t defaultIndex = -1, bool report = true) {
    Step([&] { field = Index(key, fileValues, defaultIndex, report); });
  }

  // A number of a data object's item: a value that would not convert into
  // the base unit of its quantity, in which the program computes (a finite
  // 1e308 metres overflows in feet), reads as 0 with its line, as a text
  // that is no number does.
  template <class H>
  void Read(H& holder, const NumberItem<H>& item, bool report = true) {
    const clsMVUnits* units = nullptr;
    if constexpr (std::is_base_of_v<DataObject, H>) units = holder.Units().get();
    Step([&] { holder.*item.field = ConvertibleFloat(item.key, item.dim, units, report); });
  }
  template <class H>
  void Read(H& holder, const CountItem<H>& item, bool report = true) {
    Step([&] { holder.*item.field = Integer(item.key, report); });
  }
  template <class H>
  void Read(H& holder, const EnumItem<H>& item, bool report = true) {
    Step([&] { holder.*item.field = Index(item.key, *item.fileValues, item.defaultIndex, report); });
  }
  template <class H>
  void Read(H& holder, const TextItem<H>& item) {
    Step([&] { holder.*item.field = String(item.key); });
  }

  // The block's end: 1 when the file object reports no errors, else 0 (0
  // too when the handler said leave); errors are no longer hidden.
  int32_t Finish();

 private:
  // Sets to 0 each value that would not convert into the base unit of `dim`
  // (with the units given; none: no check), naming the first.
  void KeepConvertible(std::string_view key, std::string_view kindWord, Dim dim,
                       const clsMVUnits* units, std::span<double> values);

  clsMVFileJSON& file_;
  std::string blockName_;
  JsonTablePtr block_;
};

class BlockWriter : public BlockSteps {
 public:
  // `roundDigits` above 0 rounds every number to that many significant
  // digits before it is written.
  BlockWriter(clsMVFileJSON& file, std::string_view blockName, int16_t roundDigits = 0);

  // As BlockReader::Open, without the Missing line.
  bool Open(const JsonTablePtr& parent);

  clsMVFileJSON& File() { return file_; }
  clsMVHashTable& Block() { return *block_; }

  // Each writes one key as one step.
  void Float(std::string_view key, double value);
  void Integer(std::string_view key, int16_t value);
  void String(std::string_view key, std::string_view value);
  // Raises error 9 for an index outside the file values.
  void Index(std::string_view key, int32_t index, std::span<const std::string> fileValues);

  template <class H>
  void Write(const H& holder, const NumberItem<H>& item) {
    Float(item.key, holder.*item.field);
  }
  template <class H>
  void Write(const H& holder, const CountItem<H>& item) {
    Integer(item.key, holder.*item.field);
  }
  template <class H>
  void Write(const H& holder, const EnumItem<H>& item) {
    Index(item.key, holder.*item.field, *item.fileValues);
  }
  template <class H>
  void Write(const H& holder, const TextItem<H>& item) {
    String(item.key, holder.*item.field);
  }

  // The block's end: 1 when the file object reports no errors; otherwise
  // shows "File write error" with the location and the errors, clears them
  // and gives 0. 0 without a box when the handler said leave.
  int32_t Finish();

 private:
  clsMVFileJSON& file_;
  std::string blockName_;
  JsonTablePtr block_;
  int16_t roundDigits_;
};

std::string ReadingLocation(std::string_view blockName);
std::string WritingLocation(std::string_view blockName);

// The block table under the parent (the document's root when none is
// given); a missing block, or a value of another kind under its name, is
// replaced by a new empty table and `added` is set.
JsonTablePtr FindOrAddBlock(clsMVFileJSON& file, const JsonTablePtr& parent,
                            std::string_view blockName, bool& added);

// Opens the block, runs `body(reader)` and ends the block; the result is what
// the end gives, 0 when the block could not be opened.
template <class Body>
int32_t ReadBlock(clsMVFileJSON& file, JsonTablePtr parent, std::string_view blockName,
                  Body&& body) {
  BlockReader reader(file, blockName);
  if (!reader.Open(parent)) return 0;
  body(reader);
  return reader.Finish();
}

template <class Body>
int32_t WriteBlock(clsMVFileJSON& file, JsonTablePtr parent, std::string_view blockName,
                   Body&& body, int16_t roundDigits = 0) {
  BlockWriter writer(file, blockName, roundDigits);
  if (!writer.Open(parent)) return 0;
  body(writer);
  return writer.Finish();
}

// ReadBlock and WriteBlock for a class whose block is its list of items:
// `items` is a range of std::variant of item-descriptor pointers, in file order.
template <class H, class Items>
int32_t ReadBlockItems(clsMVFileJSON& file, JsonTablePtr parent, std::string_view blockName,
                       H& holder, const Items& items) {
  return ReadBlock(file, std::move(parent), blockName, [&](BlockReader& block) {
    for (const auto& item : items) {
      std::visit([&](const auto* descriptor) { block.Read(holder, *descriptor); }, item);
    }
  });
}

template <class H, class Items>
int32_t WriteBlockItems(clsMVFileJSON& file, JsonTablePtr parent, std::string_view blockName,
                        const H& holder, const Items& items, int16_t roundDigits = 0) {
  return WriteBlock(
      file, std::move(parent), blockName,
      [&](BlockWriter& block) {
        for (const auto& item : items) {
          std::visit([&](const auto* descriptor) { block.Write(holder, *descriptor); }, item);
        }
      },
      roundDigits);
}

}  // namespace varnel
