// The one Windows-1252 codec of the program: project, ship, engine and task
// files, legacy block/tag files, PDF strings, RTF, CSV and DXF use it.
// The five undefined bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to U+0081 and
// so on so that they round-trip; a character that cannot be encoded is "?".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace varnel {

std::string Cp1252ToUtf8(std::string_view bytes);
std::string Utf8ToCp1252(std::string_view text);

// A text written for people to read (reports, the legacy project file): its
// letters composed first (ComposeLatinLetters), so that a letter typed with a
// combining accent keeps its byte, and the narrow no-break space (a locale's
// group separator) written as the code page's no-break space. `questionMarked`,
// when given, is set to true when a character still had no byte and became "?".
std::string Utf8ToCp1252ForReading(std::string_view text, bool* questionMarked = nullptr);

// The characters that Utf8ToCp1252ForReading writes as "?", each once, in
// the order they first stand in the text.
std::vector<char32_t> Cp1252MissingCharacters(std::string_view text);

}  // namespace varnel
