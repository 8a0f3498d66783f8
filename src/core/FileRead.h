// Reading a file the user or the system points the program at. The file is
// opened without blocking and looked at through the open descriptor, so the
// path cannot change between the look and the read: whatever is not a
// regular file (a FIFO, a device, a folder, a link to one of them) is never
// read, and neither is a file larger than the caller's bound for its kind.
// A FIFO with no writer or a device that never ends would otherwise block
// the program or fill its memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace varnel {

enum class FileReadFault {
  None,
  CannotOpen,     // missing, no permission, a dangling link ...
  NotAFile,       // not a regular file
  TooLarge,       // larger than the bound the caller gave
  CannotRead,     // the system refused a read
  StartRefused,   // the caller's look at the first bytes refused the file
};

struct FileReadResult {
  FileReadFault fault = FileReadFault::None;
  // The file's size as the open descriptor gave it (0 when not opened).
  std::uintmax_t size = 0;
  // The system's words for a failed open or read.
  std::string reason;
  explicit operator bool() const { return fault == FileReadFault::None; }
};

// Bytes of the start a start check is shown (fewer when the file is shorter).
inline constexpr size_t kFileStartBytes = size_t{1} << 16;

// The first bytes of a file as a start check sees them; false refuses the file.
using FileStartCheck = std::function<bool(std::string_view start)>;

// The whole file as bytes, at most `largest` of them. With `startCheck` the
// first kFileStartBytes are read and shown to it first; when it refuses,
// `bytes` holds just that start and the result says StartRefused.
FileReadResult ReadWholeFile(const std::filesystem::path& path, std::string& bytes,
                             std::uintmax_t largest, const FileStartCheck& startCheck = {});

// What ReadWholeFile would meet, without reading: the file opened without
// blocking, looked at and closed again.
FileReadResult LookAtFileToRead(const std::filesystem::path& path, std::uintmax_t largest);

// "The file is 4,294,967,296 bytes long; a project file is never longer than
// 134,217,728 bytes." Numbers grouped as the user's locale groups them.
std::string FileTooLargeText(std::uintmax_t size, std::string_view kindName, std::uintmax_t largest);

// "a project file is never longer than 134,217,728 bytes." ("an engine file").
std::string KindBoundText(std::string_view kindName, std::uintmax_t largest);

}  // namespace varnel
