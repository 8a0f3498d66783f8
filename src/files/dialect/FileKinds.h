// The kinds of file a user points the program at, each with the largest
// size a file of the kind can have: a larger one is refused unread, with
// its size named (FileTooLargeText). Each bound is the largest file the
// program writes of the kind, or a hand-edited one could reasonably reach,
// with room to spare; a file beyond it can only be something else. The
// program never writes a file its own reader would refuse
// (WriteFileOfKind): a value typed so long that the file would pass the
// bound keeps the file from being written, and is named.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace varnel {

struct FileKind {
  std::string_view name;  // as a message names it: "project file"
  std::uintmax_t largest = 0;
};

inline constexpr std::uintmax_t kMebibyte = std::uintmax_t{1} << 20;

// 32,767 speeds with all 92 result lists stored, each value at most 13
// characters and a comma: 42 MB; a task list of the longest texts (see
// below) 23 MB more; the other blocks take less than 1 MB.
inline constexpr FileKind kProjectFileKind{"project file", 128 * kMebibyte};
// The reduced results (16 lists of 32,767 speeds): 7.4 MB.
inline constexpr FileKind kShipObjectFileKind{"ship object file", 32 * kMebibyte};
// 29 tasks of four texts, each at most 32,767 characters written as
// six-character escapes: 23 MB.
inline constexpr FileKind kTaskListFileKind{"task list file", 64 * kMebibyte};
// An engine of at most 10 points a curve and a few texts: under 1 MB even
// with the longest texts.
inline constexpr FileKind kEngineFileKind{"engine file", 16 * kMebibyte};
// The legacy project and model files and the sister program's file: the
// results of 32,767 speeds with 15 significant digits a value: 70 MB.
inline constexpr FileKind kLegacyProjectFileKind{"legacy project file", 256 * kMebibyte};
// A legacy engine or waterjet file: a few blocks of at most 10 points.
inline constexpr FileKind kLegacyDataFileKind{"legacy data file", 16 * kMebibyte};
// The program's settings: a few dozen values, the longest a path of 4,096
// bytes written with four-character escapes, come to some 100 KB.
inline constexpr FileKind kSettingsFileKind{"settings file", kMebibyte};

// The value of a file about to be written that takes the most of its bytes,
// as the file names it ("Project > Description") with its length in words
// ("a text of 23,000,000 characters").
struct WrittenValue {
  std::string name;
  std::string length;
};

// "a text of 1,100,000 characters": the length of a UTF-8 text.
std::string TextLengthInWords(std::string_view text);
// "a list of 32,767 values".
std::string ListLengthInWords(size_t values);

// "The file would be 138,013,459 bytes long; a project file is never longer
// than 134,217,728 bytes. Its largest value, Project > Description, is a
// text of 23,000,000 characters."
std::string FileTooLargeToWriteText(std::uintmax_t size, const FileKind& kind, const WrittenValue& value);

// "The file would hold more values than can be read back as a project
// file. Its largest value, OtherTool > Labels, is a list of 600,000
// values.": a document past its reader's bounds on what a file holds
// (JsonBounds.h), however few its bytes.
std::string FileTooFullToWriteText(const FileKind& kind, const WrittenValue& value);

// Replaces the file with `bytes` (WriteFileAtomically) when they are no more
// than the kind's bound, so that the program reads back what it wrote. A
// larger file is refused before anything is written: the file on disk stays
// as it was, and the innermost FileWriteWatch learns why (TooLargeToRead,
// with FileTooLargeToWriteText of the value `largestValue` finds).
bool WriteFileOfKind(const std::filesystem::path& path, std::string_view bytes, const FileKind& kind,
                     const std::function<WrittenValue()>& largestValue);

}  // namespace varnel
