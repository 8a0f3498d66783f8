// A file beside the running test program, in the build tree: screenshots and
// other output of a test kept to look at after the run. Tests write there or
// into a temporary folder, never into the current folder or the sources.
#pragma once

#include <filesystem>
#include <string>

namespace varnel::test {

inline std::string BuildTreeFile(const std::string& name) {
  return (std::filesystem::canonical("/proc/self/exe").parent_path() / name).string();
}

}  // namespace varnel::test
