// Points HOME, the XDG_* folders and TMPDIR at a fresh temporary folder, and
// sets the program's identity (folder, file name "VarnelDesk", title) for the
// life of the object; restores the environment after.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "platform/ProgramVersion.h"
#include "support/TestServices.h"

namespace varnel::test {

class ScopedPlatformEnvironment {
 public:
  ScopedPlatformEnvironment() {
    const std::string root = temp_.path().string() + "/";
    home = root + "home/";
    programFolder = root + "program/";
    std::filesystem::create_directories(home);
    std::filesystem::create_directories(programFolder);
    std::filesystem::create_directories(root + "tmp");
    Set("HOME", home);
    Set("XDG_CONFIG_HOME", home + "config");
    Set("XDG_DATA_HOME", home + "data");
    Set("XDG_STATE_HOME", home + "state");
    Set("XDG_CONFIG_DIRS", root + "etc-xdg");
    Set("XDG_DATA_DIRS", root + "usr-share");
    Set("TMPDIR", root + "tmp");
    SetProgramFolder(programFolder);
    SetProgramVersion({1, 2, 3});
  }

  ~ScopedPlatformEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
    InitializeAllData("", "", NumberLocale{});
    SetProgramVersion({});
  }

  ScopedPlatformEnvironment(const ScopedPlatformEnvironment&) = delete;
  ScopedPlatformEnvironment& operator=(const ScopedPlatformEnvironment&) = delete;

  void Set(const std::string& name, const std::string& value) {
    if (!saved_.count(name)) {
      const char* old = getenv(name.c_str());
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    setenv(name.c_str(), value.c_str(), 1);
  }

  void Unset(const std::string& name) {
    Set(name, "");
    unsetenv(name.c_str());
  }

  // The running program's folder (need not exist or be writable).
  void SetProgramFolder(const std::string& folder) {
    InitializeAllData(folder + "VarnelDesk", "VarnelDesk", NumberLocale{});
  }

  // A folder in which no file can ever be made: it lies below a plain file.
  std::string UnwritableFolder() {
    const std::string file = temp_.path().string() + "/plain-file";
    std::ofstream(file) << "x";
    return file + "/folder/";
  }

  std::string Root() const { return temp_.path().string() + "/"; }

  std::string home;
  std::string programFolder;

 private:
  TempDir temp_;
  std::map<std::string, std::optional<std::string>> saved_;
};

inline std::string ReadFileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFileText(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace varnel::test
