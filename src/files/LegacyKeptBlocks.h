// What an export over an existing legacy project file keeps without writing
// it: the file's blocks of other names, a second block of a name it writes
// and any lines before the first block. They go into the file in its code
// page as they are; a character the code page has no byte for becomes "?",
// and is named to the user.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace varnel {

// A character of a kept block that the file holds as "?".
struct LegacyKeptCharacter {
  std::string block;  // the block's name as it stands; "" before the first block
  char32_t character = 0;
};

// The characters without a byte in the kept parts of `text` (the whole file
// as written, UTF-8), each once per block, in file order. `written` names
// the blocks the export wrote: the first block of each such name in the
// text is the export's own.
std::vector<LegacyKeptCharacter> LegacyKeptCharacters(std::string_view text,
                                                      std::span<const std::string_view> written);

}  // namespace varnel
