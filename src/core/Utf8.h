// UTF-8 encoding and decoding of single code points, shared by the
// Windows-1252 codec and the file dialects.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace varnel {

// Appends a code point as UTF-8.
void AppendUtf8(std::string& out, char32_t codePoint);

// Decodes the code point at `i` and moves past it; an invalid sequence gives
// U+FFFD and moves one byte.
char32_t NextCodePoint(std::string_view text, size_t& i);

}  // namespace varnel
