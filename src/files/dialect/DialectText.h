// Small text helpers shared by the two file dialects.
#pragma once

#include <string>
#include <string_view>

#include "core/Utf8.h"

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

// Bytes of a file's start that WideTextEncoding looks at (the whole file
// when shorter).
inline constexpr size_t kWideTextLookBytes = 4096;

// The encoding a text begins in when it is neither 8-bit text of the code
// page nor UTF-8, which the dialects read: "UTF-16 (little-endian)",
// "UTF-32 (big-endian)", ... by its byte-order mark, else by the NULs of
// its first kWideTextLookBytes: line feeds written as wide units, or many
// letters of Latin-1 with NUL high bytes and almost no NUL low bytes (a
// text of the code page holds a NUL only here and there). Empty for any
// other start. Every reader and writer that refuses such a file asks this.
std::string_view WideTextEncoding(std::string_view start);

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

}  // namespace varnel
