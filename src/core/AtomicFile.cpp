#include "core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace varnel {
namespace {

bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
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

}  // namespace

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
    if (error) *error = "cannot replace " + path.string() + ": the file is read-only";
    return false;
  }

  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  std::string pattern = (folder / ("." + NameStem(path.filename().string()) + ".XXXXXX")).string();
  const int fd = mkstemp(pattern.data());
  if (fd < 0) return Fail(error, "cannot create a temporary file in " + folder.string());

  const char* data = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail(error, "cannot write " + pattern);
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
  if (!ok) Fail(error, "cannot write " + pattern);
  if (::close(fd) != 0 && ok) ok = Fail(error, "cannot write " + pattern);
  if (!ok) {
    ::unlink(pattern.c_str());
    return false;
  }
  if (std::rename(pattern.c_str(), path.c_str()) != 0) {
    Fail(error, "cannot replace " + path.string());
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
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return Fail(error, "cannot read " + path.string());
  bytes = buffer.str();
  return true;
}

}  // namespace varnel
