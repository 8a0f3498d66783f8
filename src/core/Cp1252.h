// The one Windows-1252 codec of the program: project, ship, engine and task
// files, legacy block/tag files, PDF strings, RTF, CSV and DXF use it.
// The five undefined bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to U+0081 and
// so on so that they round-trip; a character that cannot be encoded is "?".
#pragma once

#include <string>
#include <string_view>

namespace varnel {

std::string Cp1252ToUtf8(std::string_view bytes);
std::string Utf8ToCp1252(std::string_view text);
// Whether every character of the UTF-8 `text` has a byte in the code page.
bool FitsCp1252(std::string_view text);

}  // namespace varnel
