// A block/tag file read once: its text (UTF-8) and an index of its blocks by
// name, so that reading many blocks costs one pass over the file. The lines
// and keys of one block are found through BlockTagKeys, whose views point
// into the text.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/FileRead.h"
#include "files/dialect/FileKinds.h"

namespace varnel {

// Orders texts as their upper-case forms (UpperCaseKey) would be ordered,
// without making them: negative, 0 (equal without regard to case) or
// positive.
int CompareFoldedKeys(std::string_view a, std::string_view b);

// Calls `line(text)` for each line of the text (CR LF, LF or CR end a line;
// no empty last line for a text that ends with a line end).
template <class Line>
void ForEachLine(std::string_view text, Line&& line) {
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    line(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) line(text.substr(start));
}

// Blanks and tabs off both ends.
std::string_view TrimSpacesAndTabs(std::string_view text);

// The block name of a header line "[Name]" (trimmed, up to the first "]"),
// or false for any other line.
bool BlockHeaderName(std::string_view line, std::string_view& name);

// The name of a tag line (the trimmed text before its first "=") and its
// value (the trimmed text after it); false for a line without "=".
bool SplitTagLine(std::string_view line, std::string_view& name, std::string_view& value);

class BlockTagText {
 public:
  // Reads the file unless this object holds it already, unchanged (same
  // size and modification time). False, holding nothing, when it is not a
  // regular file, is larger than its kind can be or cannot be read
  // (LastRead says which). Its bytes are read as FileText.h decides.
  bool Load(const std::filesystem::path& path);
  // The kind of file Load reads (a legacy project file unless set).
  void SetFileKind(const FileKind& kind) { kind_ = kind; }
  const FileKind& Kind() const { return kind_; }
  // What the last reading of a file met.
  const FileReadResult& LastRead() const { return lastRead_; }
  // Forgets the file (after this program changed it).
  void Clear();

  // The lines after the header of the first block of that name (any case)
  // up to the next header; nullopt when the file holds no such block.
  std::optional<std::string_view> BlockBody(std::string_view name) const;

 private:
  // The first 16 bytes of a name's upper-case form (zeros after its end),
  // as two numbers that order as those bytes do: most names differ within
  // them, so sorting and finding compare numbers, not texts.
  using NamePrefix = std::array<uint64_t, 2>;
  static NamePrefix PrefixOf(std::string_view name);
  struct Block {
    NamePrefix prefix;
    std::string_view name;
    std::string_view body;
  };

  std::filesystem::path path_;
  std::uintmax_t size_ = 0;
  std::filesystem::file_time_type modified_{};
  bool loaded_ = false;
  FileKind kind_ = kLegacyProjectFileKind;
  FileReadResult lastRead_;
  std::string text_;
  std::vector<Block> blocks_;  // by name without regard to case, then in file order
};

// The tag lines of one block: a line holding "=" is a tag line, its name the
// trimmed text before the first "=", its value the trimmed text after it.
// The first line of a name counts. The index of the names is made at the
// first lookup; views stay valid while the text they point into does.
class BlockTagKeys {
 public:
  void Reset(std::string_view body = {});

  // True when the block holds a line that is not blank.
  bool HasLines() const;
  // The value of the tag (trimmed, compared without regard to case);
  // nullopt when no tag line has that name.
  std::optional<std::string_view> Value(std::string_view tag) const;
  // The lines that are not blank, as they stand in the file.
  std::vector<std::string> Lines() const;

 private:
  std::string_view body_;
  mutable bool indexed_ = false;
  mutable std::vector<std::string_view> names_;  // by name, then in file order
};

}  // namespace varnel
