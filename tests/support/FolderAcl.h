// A folder shared as a team shares one: its default ACL lets a group write
// every file made in it. Needs setfacl and getfacl (Debian package acl) and
// a file system that keeps ACLs.
#pragma once

#include <stdio.h>

#include <filesystem>
#include <string>

namespace varnel::test {

// The group the folder's default ACL lets write (by number: it need not
// have a name on this system).
constexpr const char* kSharingGroup = "4242";

// What the command writes to its output and error output; false when it
// cannot be run or ends with a failure.
inline bool RunForOutput(const std::string& command, std::string& output) {
  output.clear();
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return false;
  char buffer[4096];
  for (size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, read);
  return ::pclose(pipe) == 0;
}

inline std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// Gives `folder` a default ACL that lets kSharingGroup read and write new
// files. Returns why it could not, or the empty string.
inline std::string GiveGroupWriteDefaultAcl(const std::filesystem::path& folder) {
  std::string output;
  if (!RunForOutput("command -v setfacl", output)) return "setfacl is missing (Debian package acl)";
  if (!RunForOutput("setfacl -d -m u::rwx,g::r-x,o::r-x,g:" + std::string(kSharingGroup) + ":rwx " +
                        Quoted(folder),
                    output)) {
    return "the file system takes no ACLs: " + output;
  }
  return {};
}

// The ACL of a file as getfacl shows it (mode bits, named entries with what
// the mask leaves of them, and the mask), without the header naming it.
inline std::string AclOf(const std::filesystem::path& path) {
  std::string output;
  if (!RunForOutput("getfacl --omit-header --numeric --absolute-names " + Quoted(path), output)) return "getfacl failed: " + output;
  return output;
}

// Creates an empty file as a plain program creates one (touch).
inline bool TouchFile(const std::filesystem::path& path) {
  std::string output;
  return RunForOutput("touch " + Quoted(path), output);
}

}  // namespace varnel::test
