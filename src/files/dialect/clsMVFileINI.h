// The engine of the block/tag text files (legacy project, legacy model,
// legacy engine files and the other product's project files): text of
// bracketed block headers (written in Windows-1252, read as FileText.h
// decides), each followed by tag=value
// lines. It reads and writes one whole block at a time and gives typed access
// to the tags of the block in hand.
//
//   [Units]
//   Length=Foot
//   Speed=Knot
//
// The file is read once per engine and indexed (BlockTagText): the blocks
// read after the first come from the index while the file is unchanged.
// Engines given the same BlockTagText share that one reading (the readers
// of one import).
//
// Every accessor ends with an error flag and an error text that the caller
// keeps over a whole block or file: a reading accessor that fails sets the
// flag and appends CR LF and one message; nothing else touches them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/dialect/BlockTagText.h"
#include "files/dialect/FieldNumber.h"

namespace varnel {

struct WrittenValue;

// The text of the block/tag file that a write of blocks replaces, as UTF-8
// ("" when no file is there). False, with the reason in `refusal`, when a
// file stands there that cannot be read as a file of its kind: larger than
// the kind's bound (with its size), unreadable, or written in UTF-16 or
// UTF-32 (WideTextEncoding, with the encoding): its other blocks would be
// lost. `write` names the write in the reason ("an export").
bool ReadBlockTagFileToReplace(const std::filesystem::path& path, const FileKind& kind,
                               std::string_view write, std::string& text, std::string& refusal);

// The tag line of a block/tag text (UTF-8) that takes the most bytes, named
// "[Project] Description", with its value's length.
WrittenValue LargestBlockTagValue(std::string_view text);

class clsMVFileINI {
 public:
  // An engine with a reading of its own.
  clsMVFileINI() : file_(std::make_shared<BlockTagText>()) {}
  // An engine with a reading of its own of a file of that kind.
  explicit clsMVFileINI(const FileKind& kind) : clsMVFileINI() { file_->SetFileKind(kind); }
  // An engine that reads through `file`, which other engines may share.
  explicit clsMVFileINI(std::shared_ptr<BlockTagText> file) : file_(std::move(file)) {}

  // The kind of file read (a legacy project file unless set), and what the
  // last reading met (a file too large for its kind, not a regular file).
  void SetFileKind(const FileKind& kind) { file_->SetFileKind(kind); }
  const FileReadResult& LastRead() const { return file_->LastRead(); }

  // Forgets the lines in hand (the file read stays held).
  void ResetArrayIndex();
  // Takes the lines of the block from the file: 1 when the block holds a
  // line, 0 when the file or the block is missing or the block is empty.
  int16_t ReadBlock(std::string_view block, const std::filesystem::path& path);
  // Replaces the whole block in the file with the lines in hand (the header
  // alone when there are none), keeping the file's other blocks; adds the
  // block at the end, or creates the file, when missing. 1 on success, else
  // 0; the engine is reset either way. The file is replaced atomically. A
  // file that cannot be read as one of its kind (ReadBlockTagFileToReplace)
  // is left as it is, and so is one the write would make larger than its
  // kind (WriteFileOfKind): 0.
  int16_t WriteBlock(std::string_view block, const std::filesystem::path& path);
  // The same replacement on the text of a whole file held in memory (UTF-8,
  // any line ends; CR LF afterwards), for a caller that writes many blocks
  // and then the file once. The engine is reset.
  void WriteBlockToText(std::string_view block, std::string& text);

  // --- Reading (after a ReadBlock that answered 1) ------------------------
  // The position of the stored word in `words` (first equal, any case).
  int16_t GetIndexFromBlockTag(std::string_view tag, std::span<const std::string> words,
                               bool& error, std::string& errorText) const;
  // The value; "" and no message for a missing tag.
  std::string GetStringFromBlockTag(std::string_view tag, bool& error,
                                    std::string& errorText) const;
  // The value cut at each `separator`, empty fields kept; the count.
  int32_t GetStringArrayFromBlockTag(std::string_view tag, std::vector<std::string>& values,
                                     std::string_view separator, bool& error,
                                     std::string& errorText) const;
  // The leading number of the value ("." as the point); 0 when missing.
  double GetFloatFromBlockTag(std::string_view tag, bool& error, std::string& errorText) const;
  // The value as a 16-bit whole number (halves to even; raises overflow (6)
  // outside the range); -1 when missing.
  int16_t GetIntegerFromBlockTag(std::string_view tag, bool& error,
                                 std::string& errorText) const;
  int32_t GetFloatArrayFromBlockTag(std::string_view tag, std::vector<double>& values,
                                    bool& error, std::string& errorText) const;
  int32_t GetIntegerArrayFromBlockTag(std::string_view tag, std::vector<int16_t>& values,
                                      bool& error, std::string& errorText) const;
  // The value with each "|" turned into CR LF; "" and no message when missing.
  std::string GetMultiStringFromBlockTag(std::string_view tag, bool& error,
                                         std::string& errorText) const;

  // --- Reading into number fields ----------------------------------------
  // As the typed readers above (the same messages for a missing tag), but a
  // value the field cannot hold reads as 0 with the reason (FieldNumber.h).
  FieldNumber GetFieldFromBlockTag(std::string_view tag, bool& error,
                                   std::string& errorText) const;
  // A whole-number field of `lowest` to `highest`; -1 when missing.
  FieldNumber GetWholeFieldFromBlockTag(std::string_view tag, double lowest, double highest,
                                        bool& error, std::string& errorText) const;
  // The first `most` values of the list (cut at ","); the number of values
  // in the list, 0 when missing. A list beyond 32767 values raises overflow
  // (6), as GetFloatArrayFromBlockTag.
  int32_t GetFieldArrayFromBlockTag(std::string_view tag, std::vector<FieldNumber>& values,
                                    size_t most, bool& error, std::string& errorText) const;

  // --- Writing: each appends one tag line (never replaces) ----------------
  // The error flag and text are left as they are. Line breaks in a value
  // become blanks (a value cannot add lines or blocks to the file).
  void SetIndexToBlockTag(std::string_view tag, int16_t index, std::span<const std::string> words,
                          bool& error, std::string& errorText);
  void SetStringToBlockTag(std::string_view tag, std::string_view value, bool& error,
                           std::string& errorText);
  // Elements 0 to count - 1 (element 0 alone when count is below 2).
  void SetStringArrayToBlockTag(std::string_view tag, int32_t count,
                                std::span<const std::string> values, bool& error,
                                std::string& errorText);
  void SetFloatToBlockTag(std::string_view tag, double value, bool& error, std::string& errorText);
  void SetIntegerToBlockTag(std::string_view tag, int16_t value, bool& error,
                            std::string& errorText);
  // Each value rounded to 9 significant digits.
  void SetFloatArrayToBlockTag(std::string_view tag, int32_t count, std::span<const double> values,
                               bool& error, std::string& errorText);
  void SetIntegerArrayToBlockTag(std::string_view tag, int32_t count,
                                 std::span<const int16_t> values, bool& error,
                                 std::string& errorText);
  // Line breaks become "|".
  void SetMultiStringToBlockTag(std::string_view tag, std::string_view value, bool& error,
                                std::string& errorText);

  // The lines in hand (UTF-8): those read, then those added, for tests and
  // callers that list a block.
  std::vector<std::string> BlockLines() const;
  // The number of lines added by the writing accessors since the last reset.
  int32_t LineCount() const { return static_cast<int32_t>(written_.size()); }

  // The text forms of the dialect.
  static std::string FloatText(double value);              // .5, -.25, 1E-05
  static std::string ConvertBarsToLineBreaks(std::string_view text);
  static std::string ConvertLineBreaksToBars(std::string_view text);

 private:
  // The value of the first line whose name equals the tag (any case),
  // trimmed; "" when no line matches. Lines without "=" are skipped.
  std::string_view TagValue(std::string_view tag) const;
  void SetTagLine(std::string_view tag, std::string_view value);

  std::shared_ptr<BlockTagText> file_;  // the file read last
  BlockTagKeys read_;                   // the block read, in file_
  std::vector<std::string> written_;    // the lines added since, in order
};

}  // namespace varnel
