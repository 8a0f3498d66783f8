// Character positions in the UTF-8 texts of the grid. The cell editor's
// caret and selection count characters (code points), not bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace varnel {

// Number of characters of a UTF-8 text.
int32_t CharCount(std::string_view text);

// The byte offset of character `index` (clamped to 0..CharCount).
size_t ByteOffsetOfChar(std::string_view text, int32_t index);

// `count` characters from character `start` (both clamped to the text).
std::string CharMid(std::string_view text, int32_t start, int32_t count);
std::string CharLeft(std::string_view text, int32_t count);
std::string CharRight(std::string_view text, int32_t count);

// The UTF-8 form of one character code.
std::string CharFromCode(int32_t code);

// The tab-separated fields of a text (one empty field for "").
std::vector<std::string> SplitAtTabs(std::string_view text);

// A pasted text as lines of tab-separated fields; CR LF ends a line as LF
// does, and a final line break ends the last line rather than starting an
// empty one.
std::vector<std::vector<std::string>> SplitPastedBlock(std::string_view text);

}  // namespace varnel
