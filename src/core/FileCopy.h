// A whole copy of a file under another name in the same file system: the
// bytes go to a temporary file in the target's folder, which is flushed and
// then renamed over the target (the rename flushed as well), so a file of
// the target's name is replaced only by a complete copy. The source is opened without blocking and must
// be a regular file (a FIFO or a device is never read). Its holes stay holes:
// a sparse file of gigabytes is copied at once and takes no room.
#pragma once

#include <filesystem>

namespace varnel {

// True when `to` holds a copy of `from`; false (and `to` as it was) when
// `from` is not a regular file or the copy could not be made. The copy can
// be read by its owner alone.
bool CopyWholeFile(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace varnel
