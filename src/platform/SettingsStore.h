// The program's settings store: the keys and string values that a Windows
// program keeps below its registry key, kept here in one text file of
// bracketed blocks (one per key) of name=value lines:
//
//   [Report]
//   PreparedBy="  a name with blanks around it  "
//   MarginTop=0.6
//
// Key and value names match without regard to letter case, as registry names
// do. A value is written bare when it reads back unchanged that way, else in
// double quotes with \" \\ \r \n \t and \xHH escapes, so every text
// (blanks at its ends, line breaks, UTF-8) comes back exactly.
//
// Every read sees the file as it is on disk: the content last read or
// written is kept with the file's status (inode, size, change times) and
// served while that status is unchanged, so the file is parsed once however
// many settings are read; a change by another program gives the file a new
// status and is read. A write changes only the values it is given: under an
// advisory lock (flock on "settings.ini.lock" beside the file) it loads the
// file as it is on disk at that moment, puts the values in and replaces the
// file atomically, so two running programs never lose each other's settings
// and see them as they would in the registry. A write that would make the
// file larger than its reader takes (kSettingsFileKind) is refused before
// anything is written, naming the largest value (WriteFileOfKind), so every
// setting stays as it was. A leading UTF-8 byte-order
// mark (an editor's) is skipped. A file that cannot be parsed (UTF-16 text
// too), or is larger than any settings file can be, reads as empty (every
// setting takes its default), is copied aside as "settings.ini.damaged" (an
// older copy replaced) and is reported once per file content with a warning
// that names the copy; the next write replaces it. When the copy cannot be
// made the file is never replaced. Whatever stands in the file's place that
// is not a regular file (a FIFO, a link to a device) is never read nor
// replaced: it reads as empty, with the same warning, and writes fail.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace varnel {

struct SettingsKey {
  std::string name;  // "Report", "Report/Email", "" for the root key
  std::vector<std::pair<std::string, std::string>> values;
};

// The parsed content of a settings file; nullopt when the text is damaged.
using SettingsContent = std::vector<SettingsKey>;
std::optional<SettingsContent> ParseSettingsText(std::string_view text);
std::string FormatSettingsText(const SettingsContent& content);

// A value of a loaded content, names compared without regard to case; ""
// when missing. Setting one adds its key and value when they are missing.
std::string SettingsValue(const SettingsContent& content, std::string_view key,
                          std::string_view valueName);
void SetSettingsValue(SettingsContent& content, std::string_view key, std::string_view valueName,
                      std::string_view value);

struct SettingsChange {
  std::string key;
  std::string valueName;
  std::string value;
};

class SettingsStore {
 public:
  explicit SettingsStore(std::string filePath) : path_(std::move(filePath)) {}

  const std::string& FilePath() const { return path_; }

  // The value, nullopt when the key or value is missing (or the file is
  // missing or damaged).
  std::optional<std::string> Read(std::string_view key, std::string_view valueName) const;

  bool HasKey(std::string_view key) const;

  // Stores the value, creating the key (and the file and its folder) when
  // missing. False when the names cannot be stored or the file cannot be
  // written.
  bool Write(std::string_view key, std::string_view valueName, std::string_view value);
  // Stores several values in one locked replacement of the file; nothing is
  // stored when one of the names cannot be.
  bool Write(std::span<const SettingsChange> changes);

  // Creates the key with no values when it is missing.
  bool CreateKey(std::string_view key);

  // A change that depends on what is stored: loads the file under the lock,
  // lets `change` edit it (false: nothing to write) and writes it back
  // atomically before the lock is released. Names `change` stores must be
  // storable (no line breaks, "=" or brackets).
  bool Update(const std::function<bool(SettingsContent&)>& change);

 private:
  SettingsContent Load() const;
  // The content to change and write back; nothing when the file exists but
  // cannot be read, so a write never replaces settings it could not see.
  std::optional<SettingsContent> LoadForUpdate() const;
  bool Save(const SettingsContent& content);

  std::string path_;
};

// How many times this process has read a settings file's bytes from disk.
int64_t SettingsFileReadCount();
// How many times this process has compared two key or value names while
// parsing settings text (the work of finding names given twice).
int64_t SettingsNameComparisonCount();

// The store of the program's own key, HKEY_CURRENT_USER\Software\Marivolta\Varnel:
// the file "settings.ini" in $XDG_CONFIG_HOME/Marivolta/Varnel/.
std::string ProgramSettingsFilePath();
SettingsStore ProgramSettingsStore();

// The program's key as the settings routines are given it.
inline constexpr std::string_view kProgramRegistryKey = "Software\\Marivolta\\Varnel";

// A registry key path ("Software\Marivolta\Varnel\Email", either separator,
// any letter case) as the name of a key of the program's store ("Email");
// nullopt for a key outside the program's key.
std::optional<std::string> ProgramStoreKeyName(std::string_view registryKeyPath);

}  // namespace varnel
