// The private folder a fuzz target writes its inputs (and whatever the code
// under test writes beside them) into: made once per process in $TMPDIR, or
// in memory (/dev/shm) where the system offers it and no $TMPDIR is set, and
// removed with everything in it when the process ends. A process that dies
// (a crash, a timeout) cannot remove it: scripts/fuzz.sh points $TMPDIR into
// its own scratch folder, which it removes in every case. Nothing written
// there has to outlive the process, so whole-file writes are not flushed to
// the disk: a busy disk must not count against a reader's time.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/AtomicFile.h"

namespace varnel::fuzz {

class ScratchFolder {
 public:
  // The process's folder, made on first use.
  static const std::filesystem::path& Path() {
    static const ScratchFolder folder;
    return folder.path_;
  }

  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

 private:
  ScratchFolder() {
    ReplaceFileFlush([](int) { return 0; });
    std::string pattern = (Base() / "varnel-fuzz.XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  static std::filesystem::path Base() {
    if (const char* tmp = std::getenv("TMPDIR"); tmp != nullptr && *tmp != '\0') return tmp;
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
  }

  std::filesystem::path path_;
};

}  // namespace varnel::fuzz
