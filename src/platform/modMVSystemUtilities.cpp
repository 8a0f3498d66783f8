#include "platform/modMVSystemUtilities.h"

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "core/UserMessages.h"
#include "platform/OncePerRunMessage.h"
#include "platform/PathText.h"
#include "platform/SettingsStore.h"
#include "platform/PrivateTempFolder.h"
#include "platform/UserFolders.h"

namespace varnel {

void CreateRegistryKey(const std::string& keyPath) {
  if (const std::optional<std::string> key = ProgramStoreKeyName(keyPath)) {
    ProgramSettingsStore().CreateKey(*key);
  }
}

void SaveRegistryString(const std::string& keyPath, const std::string& valueName,
                        const std::string& value, bool createKey) {
  const std::optional<std::string> key = ProgramStoreKeyName(keyPath);
  if (!key) return;
  SettingsStore store = ProgramSettingsStore();
  if (!createKey && !store.HasKey(*key)) return;
  store.Write(*key, valueName, value);
}

void GetRegistryString(const std::string& keyPath, const std::string& valueName,
                       std::string& value) {
  value.clear();
  if (const std::optional<std::string> key = ProgramStoreKeyName(keyPath)) {
    value = ProgramSettingsStore().Read(*key, valueName).value_or("");
  }
}

std::string GetRegistryString(const std::string& keyPath, const std::string& valueName) {
  std::string value;
  GetRegistryString(keyPath, valueName, value);
  return value;
}

std::string GetCommonFilesFolder() {
  TraceLocation("mM:CNP48a1");
  std::string folder = UserDataFolder();
  if (folder.empty()) {
    // The folder does not come back while the program runs: one box is enough.
    ShowMessageOncePerRun("Error", "Cannot find [Common Files] directory.", MessageButtons::Ok,
                          MessageIcon::Exclamation);
  }
  TraceLocation("mM:CNP48a2 - " + folder);
  return folder;
}

std::string GetDesktopFolder() { return UserDesktopFolder(); }

std::string GetTempFolder() { return PrivateTempFolder(); }

std::string GetExecutablePath() {
  std::vector<char> buffer(4096);
  const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (length <= 0) return {};
  return std::string(buffer.data(), static_cast<size_t>(length));
}

bool FindFileInFolder(const std::string& fileName, const std::string& folder,
                      std::string& fullPath) {
  TraceLocation("mM:CNP48e1");
  fullPath.clear();
  const std::string candidate = JoinPath(AppendFolderSeparator(folder), fileName);
  std::error_code ec;
  const auto status = std::filesystem::status(candidate, ec);
  const bool found = !fileName.empty() && std::filesystem::exists(status) &&
                     !std::filesystem::is_directory(status);
  if (found) fullPath = candidate;
  TraceLocation("mM:CNP48e2");
  return found;
}

bool DriveExists(const std::string& path) { return !path.empty() && IsPathSeparator(path[0]); }

bool FolderExists(const std::string& path) {
  if (!DriveExists(path)) return false;
  std::error_code ec;
  return std::filesystem::is_directory(NormalizePathSeparators(path), ec);
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::string GetFileNameFromPath(std::string_view path) {
  size_t i = path.size();
  while (i > 0 && !IsPathSeparator(path[i - 1])) --i;
  return std::string(path.substr(i));
}

std::string GetFolderFromPath(std::string_view path) {
  size_t i = path.size();
  while (i > 0 && !IsPathSeparator(path[i - 1])) --i;
  return NormalizePathSeparators(path.substr(0, i));
}

std::string GetFileExtension(std::string_view path) {
  const std::string name = GetFileNameFromPath(path);
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(dot + 1);
}

std::string GetFileBaseName(std::string_view path) {
  const std::string name = GetFileNameFromPath(path);
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0) return {};
  return name.substr(0, dot);
}

std::string TrimAtNullChar(std::string_view text) {
  return std::string(text.substr(0, text.find('\0')));
}

}  // namespace varnel
