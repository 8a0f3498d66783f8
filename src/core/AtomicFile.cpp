#include "core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>

#include "core/FileWriteCheck.h"

namespace varnel {
namespace {

bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}

// A failed whole-file write: its cause goes to the command watching too.
bool FailWrite(std::string* error, const std::string& what) {
  NoteFileWriteFailure(errno);
  return Fail(error, what);
}

// Links a symbolic link may pass through before it counts as a loop.
constexpr int kMostLinks = 40;
// Bytes of the file's name kept in the temporary name: a name near the
// system's limit still leaves room for the dot and the unique suffix.
constexpr size_t kTemporaryNameStem = 32;

// The file a path names after following symbolic links (a link to a missing
// file names that file); false for a loop of links.
bool FollowLinks(const std::filesystem::path& path, std::filesystem::path& target,
                 std::string* error) {
  target = path;
  for (int hop = 0; hop < kMostLinks; ++hop) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, ec))) return true;
    const std::filesystem::path link = std::filesystem::read_symlink(target, ec);
    if (ec) {
      errno = ec.value();
      return Fail(error, "cannot follow the link " + target.string());
    }
    target = link.is_absolute() ? link : target.parent_path() / link;
  }
  errno = ELOOP;
  return Fail(error, "cannot follow the link " + path.string());
}

// The start of a file name, cut at a character boundary.
std::string NameStem(const std::string& name) {
  if (name.size() <= kTemporaryNameStem) return name;
  size_t end = kTemporaryNameStem;
  while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
  return name.substr(0, end);
}

// The name of the temporary of a file, up to its unique suffix.
std::string TemporaryPrefix(const std::filesystem::path& path) {
  return "." + NameStem(path.filename().string()) + ".";
}

constexpr size_t kUniqueSuffix = 6;  // the XXXXXX of mkstemp

bool IsTemporaryName(const std::string& name, const std::string& prefix) {
  if (name.size() != prefix.size() + kUniqueSuffix || name.compare(0, prefix.size(), prefix) != 0) {
    return false;
  }
  for (size_t i = prefix.size(); i < name.size(); ++i) {
    const char c = name[i];
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  }
  return true;
}

// When this process started; a child made by fork starts anew.
std::filesystem::file_time_type ProcessStart() {
  static std::mutex mutex;
  static pid_t owner = 0;
  static std::filesystem::file_time_type start;
  const std::lock_guard<std::mutex> lock(mutex);
  if (owner != ::getpid()) {
    owner = ::getpid();
    start = std::filesystem::file_time_type::clock::now();
  }
  return start;
}
[[maybe_unused]] const std::filesystem::file_time_type kStartRecorded = ProcessStart();

// File times come from a coarser clock than now(): a temporary made just
// after the start may carry a time a little before it.
constexpr std::chrono::milliseconds kFileClockSlack{50};

}  // namespace

void RemoveStaleTemporaries(const std::filesystem::path& path) {
  if (!path.has_filename()) return;
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  const std::string prefix = TemporaryPrefix(path);
  const std::filesystem::file_time_type started = ProcessStart() - kFileClockSlack;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!IsTemporaryName(it->path().filename().string(), prefix)) continue;
    std::error_code fileEc;
    if (it->symlink_status(fileEc).type() != std::filesystem::file_type::regular) continue;
    const std::filesystem::file_time_type modified = it->last_write_time(fileEc);
    if (!fileEc && modified < started) std::filesystem::remove(it->path(), fileEc);
  }
}

bool WriteFileAtomically(const std::filesystem::path& linkOrPath, std::string_view bytes,
                         std::string* error) {
  // A symbolic link stays: the file it points to is replaced, in that file's
  // own folder (a rename never crosses file systems).
  std::filesystem::path path;
  if (!FollowLinks(linkOrPath, path, error)) return false;
  // A file without write permission is never replaced, although the rename
  // would only need the folder's: not by root either (no write bit at all).
  struct stat old {};
  const bool replacing = ::stat(path.c_str(), &old) == 0;
  if (replacing && ((old.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0)) {
    errno = EACCES;
    NoteFileWriteFailure(errno);
    if (error) *error = "cannot replace " + path.string() + ": the file is read-only";
    return false;
  }

  RemoveStaleTemporaries(path);
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  std::string pattern = (folder / (TemporaryPrefix(path) + "XXXXXX")).string();
  const int fd = mkstemp(pattern.data());
  if (fd < 0) return FailWrite(error, "cannot create a temporary file in " + folder.string());

  const char* data = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      FailWrite(error, "cannot write " + pattern);
      ::close(fd);
      ::unlink(pattern.c_str());
      return false;
    }
    data += written;
    left -= static_cast<size_t>(written);
  }
  // Keep the permissions of the file being replaced; a new file gets the usual 0644.
  const mode_t mode = replacing ? (old.st_mode & 07777) : 0644;
  // The descriptor is closed whatever happens; the reason is taken before
  // close can change errno.
  bool ok = ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
  if (!ok) FailWrite(error, "cannot write " + pattern);
  if (::close(fd) != 0 && ok) ok = FailWrite(error, "cannot write " + pattern);
  if (!ok) {
    ::unlink(pattern.c_str());
    return false;
  }
  if (std::rename(pattern.c_str(), path.c_str()) != 0) {
    FailWrite(error, "cannot replace " + path.string());
    ::unlink(pattern.c_str());
    return false;
  }
  return true;
}

bool AppendToFile(const std::filesystem::path& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const char* data = bytes.data();
  size_t left = bytes.size();
  bool ok = true;
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    data += written;
    left -= static_cast<size_t>(written);
  }
  return ::close(fd) == 0 && ok;
}

bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail(error, "cannot open " + path.string());
  // Straight into the string: one copy of the file in memory, however large.
  std::string read;
  char buffer[1 << 16];
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (!ec) read.reserve(static_cast<size_t>(size));
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    read.append(buffer, static_cast<size_t>(in.gcount()));
  }
  if (in.bad()) return Fail(error, "cannot read " + path.string());
  bytes = std::move(read);
  return true;
}

}  // namespace varnel
