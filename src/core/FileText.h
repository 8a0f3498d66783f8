// How the bytes of a text file become the program's text (UTF-8). A file
// that begins with the UTF-8 byte-order mark, or is valid UTF-8 and holds
// bytes above 127, is UTF-8; any other file is 8-bit text of the Windows
// code page (Windows-1252). Ordinary text of the code page is not valid
// UTF-8 (a letter above 127 is one byte between two ASCII characters), so
// the rare code-page file whose high bytes happen to form UTF-8 sequences is
// the only one read otherwise than it was written. Files the program
// writes stay in the code page.
#pragma once

#include <string>
#include <string_view>

namespace varnel {

// True when every byte sequence of the text is a well-formed UTF-8 character.
bool IsValidUtf8(std::string_view bytes);

// The text after a UTF-8 byte-order mark, and whether it is read as UTF-8.
struct FileTextBytes {
  std::string_view text;  // the bytes without the mark
  bool utf8 = false;
};
FileTextBytes DecideFileText(std::string_view bytes);

// The file's bytes as UTF-8 text.
std::string FileTextToUtf8(std::string_view bytes);

}  // namespace varnel
