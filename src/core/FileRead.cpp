#include "core/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/VbFormat.h"

namespace varnel {
namespace {

FileReadResult Fault(FileReadFault fault, std::uintmax_t size, const std::string& what) {
  return {fault, size, what + ": " + std::strerror(errno)};
}

// The file opened for reading and looked at; closed when it goes.
class OpenedFile {
 public:
  OpenedFile(const std::filesystem::path& path, std::uintmax_t largest) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) {
      result_ = Fault(FileReadFault::CannotOpen, 0, "cannot open " + path.string());
      return;
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
      result_ = Fault(FileReadFault::CannotOpen, 0, "cannot open " + path.string());
      return;
    }
    if (!S_ISREG(info.st_mode)) {
      result_ = {FileReadFault::NotAFile, 0, path.string() + ": not a regular file"};
      return;
    }
    result_.size = static_cast<std::uintmax_t>(info.st_size);
    if (result_.size > largest) {
      result_.fault = FileReadFault::TooLarge;
      return;
    }
    // A regular file is read as any file is: a read waits for its bytes.
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags >= 0) ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
  }
  ~OpenedFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenedFile(const OpenedFile&) = delete;
  OpenedFile& operator=(const OpenedFile&) = delete;

  FileReadResult& Result() { return result_; }

  // Appends bytes until `bytes` holds `total` of them or the file ends;
  // false (errno set) when a read fails.
  bool ReadTo(std::string& bytes, size_t total) {
    char buffer[1 << 16];
    while (bytes.size() < total) {
      const size_t want = std::min(sizeof buffer, total - bytes.size());
      const ssize_t got = ::read(fd_, buffer, want);
      if (got < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      if (got == 0) return true;
      bytes.append(buffer, static_cast<size_t>(got));
    }
    return true;
  }

 private:
  int fd_ = -1;
  FileReadResult result_;
};

}  // namespace

FileReadResult ReadWholeFile(const std::filesystem::path& path, std::string& bytes,
                             std::uintmax_t largest, const FileStartCheck& startCheck) {
  OpenedFile file(path, largest);
  FileReadResult& result = file.Result();
  if (!result) return result;
  std::string read;
  if (startCheck) {
    if (!file.ReadTo(read, kFileStartBytes)) {
      return Fault(FileReadFault::CannotRead, result.size, "cannot read " + path.string());
    }
    if (!startCheck(read)) {
      bytes = std::move(read);
      result.fault = FileReadFault::StartRefused;
      return result;
    }
  }
  // Straight into the string: one copy of the file in memory, its room
  // taken only once the start is accepted.
  read.reserve(static_cast<size_t>(result.size));
  // One byte past the bound tells a file that grew meanwhile.
  const std::uintmax_t cap = std::min<std::uintmax_t>(largest, SIZE_MAX - 1) + 1;
  if (!file.ReadTo(read, static_cast<size_t>(cap))) {
    return Fault(FileReadFault::CannotRead, result.size, "cannot read " + path.string());
  }
  if (read.size() > largest) {
    result.fault = FileReadFault::TooLarge;
    result.size = std::max<std::uintmax_t>(result.size, read.size());
    return result;
  }
  bytes = std::move(read);
  return result;
}

FileReadResult LookAtFileToRead(const std::filesystem::path& path, std::uintmax_t largest) {
  OpenedFile file(path, largest);
  return file.Result();
}

std::string KindBoundText(std::string_view kindName, std::uintmax_t largest) {
  const bool vowel = !kindName.empty() && std::string_view("aeiou").find(kindName.front()) != std::string_view::npos;
  return (vowel ? "an " : "a ") + std::string(kindName) + " is never longer than " +
         FormatNumber(static_cast<double>(largest), "#,##0") + " bytes.";
}

std::string FileTooLargeText(std::uintmax_t size, std::string_view kindName, std::uintmax_t largest) {
  return "The file is " + FormatNumber(static_cast<double>(size), "#,##0") + " bytes long; " +
         KindBoundText(kindName, largest);
}

}  // namespace varnel
