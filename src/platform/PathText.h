// Path text helpers. Every path the program builds goes through these: they
// accept "\" and "/" as separators and always produce "/", and a folder text
// ends in "/".
#pragma once

#include <string>
#include <string_view>

namespace varnel {

// The path with every "\" turned into "/".
std::string NormalizePathSeparators(std::string_view path);

// True for "/" and "\".
constexpr bool IsPathSeparator(char c) { return c == '/' || c == '\\'; }

// The folder with "/" at its end; "" stays "" (it must not turn into the root).
std::string AppendFolderSeparator(std::string_view folder);

// folder + name with one "/" between them; just the name when the folder is "".
std::string JoinPath(std::string_view folder, std::string_view name);

}  // namespace varnel
