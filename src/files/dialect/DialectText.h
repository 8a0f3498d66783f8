// Small text helpers shared by the two file dialects.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/Utf8.h"
#include "files/dialect/FileKinds.h"

namespace varnel {

// A real as the dialects write it: rounded to 15 significant digits, "." as
// the point, trailing zeros dropped, the form 1E-05 / 1E+15 outside the
// exponents -4 to 14. A value a file cannot hold is still written as a
// number that reads back: NaN as 0, an infinity (or a value that would round
// beyond the largest double) as the largest value of 15 digits with its sign.
std::string RealText(double value);
void AppendRealText(std::string& out, double value);

// A 32-bit whole number in decimal.
std::string WholeText(long value);
void AppendWholeText(std::string& out, long value);

// The line naming a value of `tag` that reads as 0 because the program
// cannot take it: group, blank, the tag in double quotes, blank, "[" kind
// ": " the reason ": " the text "]".
std::string UnreadableValueLine(std::string_view group, std::string_view tag,
                                std::string_view kindWord, std::string_view reason,
                                std::string_view text);

// The text with each line break (CR LF, LF or CR) turned into a blank: a
// value cannot add lines to a file.
std::string LineBreaksToBlanks(std::string_view text);

// What a reader of a kind of file finds in a file of its kind.
enum class TextStructure {
  Json,      // a document: its first character after blanks and comments opens a table or a list
  BlockTag,  // a block header line "[Name]"
  Either,    // either of them
};

// The encoding a file is written in when it is neither 8-bit text of the
// code page nor UTF-8, which the dialects read: "UTF-16 (little-endian)",
// "UTF-32 (big-endian)", ... by its byte-order mark; else the one wide
// reading (UTF-32, then UTF-16, each in either byte order) of `bytes` that
// gives the structure of the file's kind where the 8-bit reading does not.
// Empty for 8-bit text, and for a file no reading makes a file of the kind
// (which is then refused as not of the kind, naming no encoding). `bytes`
// are what the reader reads of the file anyway (its start, or all of it).
// Every reader and writer that refuses such a file asks this, and names
// the encoding it answers.
std::string_view WideTextEncoding(std::string_view bytes, TextStructure structure = TextStructure::Either);
// The sentence a reader of the kind `kindName` ("project file") adds to its
// refusal of such a file: "The file is written in UTF-16 (little-endian); a
// project file is 8-bit text of the Windows code page or UTF-8." Empty for
// any file WideTextEncoding names no encoding of.
std::string WideTextSentence(std::string_view bytes, std::string_view kindName, TextStructure structure);
// The same for the file at `path`, read whole up to the kind's bound ("" when
// it cannot be read).
std::string WideTextSentenceOfFile(const std::filesystem::path& path, const FileKind& kind, TextStructure structure);
// Whether a text (UTF-8) has the structure of the kind's files.
bool HasTextStructure(std::string_view text, TextStructure structure);

// How a dialect writes a comment line that no reader of its data sees.
struct CommentLine {
  std::string_view open;
  std::string_view close;
};
inline constexpr CommentLine kBlockTagComment{"; ", ""};
inline constexpr CommentLine kJsonComment{"/* ", " */"};

// The bytes of a file of either dialect as written: its text in the code
// page, and when those bytes would read as UTF-8 (every letter above 127
// happens to form a UTF-8 sequence, as "ï»¿" or "Ã©" do, or they begin
// with the bytes of the UTF-8 mark), a first comment line before the data
// whose degree sign is no UTF-8, so that the file reads back as written.
// Any other text is written as it stands.
std::string CodePageFileBytes(std::string codePageBytes, CommentLine comment);
// That first comment line as text (UTF-8), without its line break.
std::string CodePageNoteText(CommentLine comment);

}  // namespace varnel
