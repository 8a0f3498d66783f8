// The process's file creation mask (umask), read without changing it. The
// umask() call reads the mask only by setting a new one, and a file another
// thread creates before the old mask is back would get the wrong mode; the
// system shows the mask in /proc/self/status instead.
#pragma once

#include <sys/types.h>

#include <filesystem>

namespace varnel {

// The mask used when it cannot be read: a new file is then its owner's alone,
// never readable by users its owner did not mean to let in.
constexpr mode_t kUnknownUmask = 077;

// The mask on the "Umask:" line of a process status file (as
// /proc/self/status), or kUnknownUmask when the file or the line is missing.
mode_t UmaskInStatusFile(const std::filesystem::path& statusFile);

// This process's mask (UmaskInStatusFile of /proc/self/status).
mode_t ProcessUmask();

// The mode an ordinary create gives a new file: 0666 less the mask.
mode_t NewFileMode();

}  // namespace varnel
