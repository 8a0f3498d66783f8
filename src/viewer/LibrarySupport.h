// The viewer library's own start-up values and small services: its name,
// title, folder, version and interface font, the copies of the core services
// it installs (critical error handler without e-mail, message boxes titled
// with its title), the locale's decimal separator and the program that opens
// an exported file.
#pragma once

#include <QLocale>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ProgramVersion.h"

namespace varnel {

inline constexpr const char* kPelloraFileName = "Pellora2010";
inline constexpr const char* kPelloraTitle = "Pellora2010";

std::string PelloraProductName();
const ProgramVersionNumbers& PelloraVersion();

// The folder of the library file itself (the .so when the viewer is linked
// into it, else the program it is linked into), ending in "/".
std::string PelloraFolder();

// Sets the library's shared values (file name, title, folder, version),
// picks the interface font and installs the library's services: the critical
// error handler with its window (never an e-mail section, no rescue copy, no
// exit) and the message boxes. The error log is "Pellora2010Error.log" in
// "Errors/" beside the library, else under $XDG_STATE_HOME/Marivolta/Pellora2010/.
void InitializeAllData();

// "Segoe UI" when installed, else "Tahoma", else "Arial"; set by
// InitializeAllData.
const std::string& InterfaceFontName();

// The decimal separator of the locale: its first character, "." when it has none.
std::string GetDecimalSeparator(const QLocale& locale = QLocale());

// The questions GetAssociatedExecutable asks of the desktop; tests replace them.
struct DesktopQueries {
  // The full path of a program found on PATH; nullopt when there is none.
  std::function<std::optional<std::string>(const std::string& program)> FindProgram;
  // The standard output of a program run with an argument list; nullopt when
  // it could not be run or failed.
  std::function<std::optional<std::string>(const std::vector<std::string>& arguments)> Output;
};
void SetDesktopQueries(DesktopQueries queries);  // empty members restore the real ones

// 1 and the path of xdg-open when it is on PATH and the desktop names a
// default program for the file type of the extension (".pdf", ".csv",
// ".rtf", ".dxf"); else 0 and "".
int16_t GetAssociatedExecutable(std::string& executablePath, const std::string& extension);

// Removes trailing NUL characters, then blanks at both ends.
std::string TrimTrailingNulls(std::string text);

}  // namespace varnel
