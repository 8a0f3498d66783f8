// The program's thin layer over the settings store, the special folders and
// the file system, and the text routines on paths. A missing key, value,
// folder or file gives an empty result or false, never an error.
//
// Folder results end in "/"; the path routines take "\" and "/" alike and
// give "/".
#pragma once

#include <string>
#include <string_view>

namespace varnel {

// ---- Settings (the registry routines of the program's key) ----------------
// Key paths are registry paths such as "Software\Marivolta\Varnel\Email";
// only keys below the program's key are kept (see SettingsStore.h). Others
// read as missing and are not written.

void CreateRegistryKey(const std::string& keyPath);
// Stores the value; with createKey false nothing is stored when the key is
// missing. A failed write is silent.
void SaveRegistryString(const std::string& keyPath, const std::string& valueName,
                        const std::string& value, bool createKey = true);
// The value's text, "" when the key or value is missing.
void GetRegistryString(const std::string& keyPath, const std::string& valueName,
                       std::string& value);
std::string GetRegistryString(const std::string& keyPath, const std::string& valueName);

// ---- Folders and files ------------------------------------------------------

// The shared data folder of the user's programs ($XDG_DATA_HOME): shared
// files go to its "Marivolta Shared/" folder. When there is none, returns ""
// and shows "Cannot find [Common Files] directory." (once per run).
std::string GetCommonFilesFolder();
// The user's desktop folder; "" when it cannot be named.
std::string GetDesktopFolder();
// The program's private temporary folder (see PrivateTempFolder).
std::string GetTempFolder();
// The full path of the running program file; "" when the system names none.
std::string GetExecutablePath();

// Looks for the file (any file that is not a folder, hidden ones included)
// in the folder: found, fullPath is folder + name and the result true; else
// fullPath is "".
bool FindFileInFolder(const std::string& fileName, const std::string& folder,
                      std::string& fullPath);
// False for "" and relative paths: the file system has one root.
bool DriveExists(const std::string& path);
// True when the path names an existing folder.
bool FolderExists(const std::string& path);
// True when the path names an existing file that is not a folder.
bool FileExists(const std::string& path);

// ---- Path text --------------------------------------------------------------

std::string GetFileNameFromPath(std::string_view path);  // after the last separator
std::string GetFolderFromPath(std::string_view path);    // up to and with the last separator; "" without one
// The text after the last "." of the file name; the whole name when it has none.
std::string GetFileExtension(std::string_view path);
// The file name before its last "."; "" when the name is empty, has no "."
// or has its only "." first.
std::string GetFileBaseName(std::string_view path);
std::string TrimAtNullChar(std::string_view text);

// A location tag for tracing; does nothing.
inline void TraceLocation(std::string_view) {}

}  // namespace varnel
