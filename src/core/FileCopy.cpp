#include "core/FileCopy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

namespace varnel {
namespace {

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }
  // Closes now; false when the system reports a failed close (an unwritten
  // block of a file on some file systems).
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// Copies the bytes from `begin` to `end` at the same place; false on a
// failed read or write. A file that shrank meanwhile ends the copy early.
bool CopyRange(int in, int out, off_t begin, off_t end, std::vector<char>& buffer) {
  while (begin < end) {
    const size_t want = static_cast<size_t>(std::min<off_t>(end - begin, static_cast<off_t>(buffer.size())));
    const ssize_t got = ::pread(in, buffer.data(), want, begin);
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (got == 0) return true;
    for (ssize_t done = 0; done < got;) {
      const ssize_t put = ::pwrite(out, buffer.data() + done, static_cast<size_t>(got - done), begin + done);
      if (put < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      done += put;
    }
    begin += got;
  }
  return true;
}

// Copies the parts of the first `size` bytes that hold data; the holes
// between them are left for the file's length to make.
bool CopyData(int in, int out, off_t size) {
  std::vector<char> buffer(size_t{1} << 20);
  off_t offset = 0;
  while (offset < size) {
    off_t data = ::lseek(in, offset, SEEK_DATA);
    off_t hole = size;
    if (data < 0) {
      if (errno == ENXIO) return true;  // nothing but a hole to the end
      if (errno != EINVAL) return false;
      data = offset;  // a file system that cannot tell holes: all is data
    } else {
      hole = ::lseek(in, data, SEEK_HOLE);
      if (hole < 0) hole = size;
    }
    hole = std::min(hole, size);
    if (data >= hole) return true;
    if (!CopyRange(in, out, data, hole, buffer)) return false;
    offset = hole;
  }
  return true;
}

}  // namespace

bool CopyWholeFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  Descriptor in(::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat info {};
  if (in.Get() < 0 || ::fstat(in.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return false;

  const std::filesystem::path folder = to.has_parent_path() ? to.parent_path() : ".";
  std::string temporary = (folder / ("." + to.filename().string() + ".varnel-copy-XXXXXX")).string();
  Descriptor out(::mkostemp(temporary.data(), O_CLOEXEC));
  if (out.Get() < 0) return false;
  bool copied = CopyData(in.Get(), out.Get(), info.st_size) && ::ftruncate(out.Get(), info.st_size) == 0 &&
                ::fsync(out.Get()) == 0;
  copied = out.Close() && copied;
  if (!copied || ::rename(temporary.c_str(), to.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  // The rename flushed too, so that after a power cut the folder names the copy.
  Descriptor folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folderFd.Get() >= 0) ::fsync(folderFd.Get());
  return true;
}

}  // namespace varnel
