#include "platform/UserFolders.h"

#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/DesktopConfigFile.h"
#include "platform/PathText.h"

namespace varnel {
namespace {

std::string AbsoluteEnvironmentPath(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || value[0] != '/') return {};
  return AppendFolderSeparator(value);
}

std::string BaseFolder(const char* variable, const char* defaultBelowHome) {
  std::string folder = AbsoluteEnvironmentPath(variable);
  if (!folder.empty()) return folder;
  const std::string home = HomeFolder();
  if (home.empty()) return {};
  return AppendFolderSeparator(home + defaultBelowHome);
}

bool IsDirectory(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_directory(path, ec);
}

// One line of user-dirs.dirs: XDG_DESKTOP_DIR="$HOME/Desktop" or an
// absolute path in the quotes. "" when the line is not that key.
std::string DesktopFromUserDirsLine(const std::string& line, const std::string& home) {
  static const std::string key = "XDG_DESKTOP_DIR=";
  size_t start = line.find_first_not_of(" \t");
  if (start == std::string::npos || line.compare(start, key.size(), key) != 0) return {};
  std::string value = line.substr(start + key.size());
  while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r'))
    value.pop_back();
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return {};
  value = value.substr(1, value.size() - 2);
  if (value.rfind("$HOME", 0) == 0) {
    if (home.empty()) return {};
    return JoinPath(home, value.substr(5));
  }
  if (!value.empty() && value[0] == '/') return value;
  return {};
}

}  // namespace

std::string HomeFolder() {
  std::string home = AbsoluteEnvironmentPath("HOME");
  if (!home.empty()) return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_dir && found->pw_dir[0] == '/') {
    return AppendFolderSeparator(found->pw_dir);
  }
  return {};
}

std::string UserConfigFolder() { return BaseFolder("XDG_CONFIG_HOME", ".config"); }
std::string UserDataFolder() { return BaseFolder("XDG_DATA_HOME", ".local/share"); }
std::string UserStateFolder() { return BaseFolder("XDG_STATE_HOME", ".local/state"); }

std::string UserDesktopFolder() {
  const std::string home = HomeFolder();
  const std::string config = UserConfigFolder();
  if (!config.empty()) {
    std::istringstream in(ReadDesktopConfigFile(config + "user-dirs.dirs").value_or(""));
    std::string line;
    while (std::getline(in, line)) {
      const std::string desktop = DesktopFromUserDirsLine(line, home);
      if (!desktop.empty()) return AppendFolderSeparator(desktop);
    }
  }
  if (home.empty()) return {};
  return home + "Desktop/";
}

std::string ProgramConfigFolder() {
  const std::string base = UserConfigFolder();
  return base.empty() ? std::string() : base + "Marivolta/Varnel/";
}

namespace {
std::string& StateFolderName() {
  static std::string name = "Varnel";
  return name;
}
}  // namespace

void SetProgramStateFolderName(const std::string& name) { StateFolderName() = name; }

std::string ProgramStateFolder() {
  const std::string base = UserStateFolder();
  return base.empty() ? std::string() : base + "Marivolta/" + StateFolderName() + "/";
}

bool CanCreateFilesIn(const std::string& folder) {
  if (!IsDirectory(folder)) return false;
  std::string pattern = AppendFolderSeparator(folder) + ".varnel-probe-XXXXXX";
  const int fd = mkstemp(pattern.data());
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(pattern.c_str());
  return true;
}

bool EnsureFolderExists(const std::string& folder) {
  if (folder.empty()) return false;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  return IsDirectory(folder);
}

}  // namespace varnel
