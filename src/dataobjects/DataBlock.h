// Reading and writing the file block of a data class:
//
//   int32_t clsMVHull::ReadFileBlock(clsMVFileJSON& file, JsonTablePtr parent) {
//     return ReadBlock(file, parent, "Hull", [&](BlockReader& block) {
//       block.Read(*this, kLengthWL);
//       ...
//     });
//   }
//
// ReadBlock runs the body under the error trap "Reading [Hull] block"; a
// missing block is added empty, reported once as Missing: "Hull" [Group] and
// every item then reads its default silently. The result is 1 when the file
// object's error list is empty afterwards (errors of blocks read earlier
// count too), else 0. WriteBlock does the same for "Writing [Hull] block",
// adds every missing key, and shows "File write error" when the file object
// reports errors.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "core/ErrorTrap.h"
#include "dataobjects/DataObject.h"
#include "files/dialect/clsMVFileJSON.h"

namespace varnel {

class BlockReader {
 public:
  BlockReader(clsMVFileJSON& file, JsonTablePtr parent, std::string_view blockName);
  ~BlockReader();
  BlockReader(const BlockReader&) = delete;
  BlockReader& operator=(const BlockReader&) = delete;

  clsMVFileJSON& File() { return file_; }
  clsMVHashTable& Block() { return *block_; }
  const JsonTablePtr& BlockPtr() const { return block_; }

  double Float(std::string_view key, bool report = true, std::string_view alternativeKey = {});
  int16_t Integer(std::string_view key, bool report = true);
  std::string String(std::string_view key, std::string_view alternativeKey = {});
  int16_t Index(std::string_view key, std::span<const std::string> fileValues,
                int16_t defaultIndex = -1, bool report = true,
                std::string_view alternativeKey = {},
                std::span<const std::string> alternativeValues = {});

  template <class H>
  void Read(H& holder, const NumberItem<H>& item, bool report = true) {
    holder.*item.field = Float(item.key, report);
  }
  template <class H>
  void Read(H& holder, const CountItem<H>& item, bool report = true) {
    holder.*item.field = Integer(item.key, report);
  }
  template <class H>
  void Read(H& holder, const EnumItem<H>& item, bool report = true) {
    holder.*item.field = Index(item.key, *item.fileValues, item.defaultIndex, report);
  }
  template <class H>
  void Read(H& holder, const TextItem<H>& item) {
    holder.*item.field = String(item.key);
  }

  // 1 when the file object reports no errors, else 0; errors are no longer hidden.
  int32_t Finish();

 private:
  clsMVFileJSON& file_;
  JsonTablePtr block_;
};

class BlockWriter {
 public:
  // `roundDigits` above 0 rounds every number to that many significant
  // digits before it is written.
  BlockWriter(clsMVFileJSON& file, JsonTablePtr parent, std::string_view blockName,
              int16_t roundDigits = 0);

  clsMVFileJSON& File() { return file_; }
  clsMVHashTable& Block() { return *block_; }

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

  // 1 when the file object reports no errors; otherwise shows "File write
  // error" with the location and the errors, clears them and gives 0.
  int32_t Finish(const std::string& location);

 private:
  clsMVFileJSON& file_;
  JsonTablePtr block_;
  int16_t roundDigits_;
};

std::string ReadingLocation(std::string_view blockName);
std::string WritingLocation(std::string_view blockName);

// Runs `body(reader)` under the block's error trap; the result is what the
// reader finished with, 0 when the error handler made the routine leave.
template <class Body>
int32_t ReadBlock(clsMVFileJSON& file, JsonTablePtr parent, std::string_view blockName,
                  Body&& body) {
  int32_t result = 0;
  RunStep(ReadingLocation(blockName), [&] {
    BlockReader reader(file, parent, blockName);
    body(reader);
    result = reader.Finish();
  });
  return result;
}

template <class Body>
int32_t WriteBlock(clsMVFileJSON& file, JsonTablePtr parent, std::string_view blockName,
                   Body&& body, int16_t roundDigits = 0) {
  int32_t result = 0;
  const std::string location = WritingLocation(blockName);
  RunStep(location, [&] {
    BlockWriter writer(file, parent, blockName, roundDigits);
    body(writer);
    result = writer.Finish(location);
  });
  return result;
}

// ReadBlock and WriteBlock for a class whose block is its list of items:
// `items` is a range of std::variant of item-descriptor pointers, in file order.
// Each item is one step of the error trap, so the handler's "go on" skips
// only the key that failed and the keys after it are still read or written.
template <class H, class Items>
int32_t ReadBlockItems(clsMVFileJSON& file, JsonTablePtr parent, std::string_view blockName,
                       H& holder, const Items& items) {
  ErrorTrap trap(ReadingLocation(blockName));
  std::optional<BlockReader> reader;
  if (!trap.Run([&] { reader.emplace(file, parent, blockName); }) || !reader) return 0;
  for (const auto& item : items) {
    const bool goOn = trap.Run(
        [&] { std::visit([&](const auto* descriptor) { reader->Read(holder, *descriptor); }, item); });
    if (!goOn) return 0;
  }
  return reader->Finish();
}

template <class H, class Items>
int32_t WriteBlockItems(clsMVFileJSON& file, JsonTablePtr parent, std::string_view blockName,
                        const H& holder, const Items& items, int16_t roundDigits = 0) {
  const std::string location = WritingLocation(blockName);
  ErrorTrap trap(location);
  std::optional<BlockWriter> writer;
  if (!trap.Run([&] { writer.emplace(file, parent, blockName, roundDigits); }) || !writer) {
    return 0;
  }
  for (const auto& item : items) {
    const bool goOn = trap.Run(
        [&] { std::visit([&](const auto* descriptor) { writer->Write(holder, *descriptor); }, item); });
    if (!goOn) return 0;
  }
  return writer->Finish(location);
}

}  // namespace varnel
