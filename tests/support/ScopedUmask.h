// While it lives, the process's file creation mask (umask) is the one given;
// the old one comes back at the end. For tests that run on one thread.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>

namespace varnel::test {

class ScopedUmask {
 public:
  explicit ScopedUmask(mode_t mask) : old_(::umask(mask)) {}
  ~ScopedUmask() { ::umask(old_); }
  ScopedUmask(const ScopedUmask&) = delete;
  ScopedUmask& operator=(const ScopedUmask&) = delete;

 private:
  mode_t old_;
};

// The permission bits of a file (0 when it cannot be looked at).
inline mode_t PermissionBits(const std::filesystem::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

}  // namespace varnel::test
