#include "core/AtomicFile.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <optional>

#include "core/FileOwnership.h"
#include "core/FileWriteCheck.h"
#include "core/LinkFollowing.h"
#include "core/UniqueNames.h"

namespace varnel {
namespace {

bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}

// Bytes of the file's name kept in the temporary name: a name near the
// system's limit still leaves room for the dot and the unique suffix.
constexpr size_t kTemporaryNameStem = 32;

// The start of a file name, cut at a character boundary.
std::string NameStem(const std::string& name) {
  if (name.size() <= kTemporaryNameStem) return name;
  size_t end = kTemporaryNameStem;
  while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
  return name.substr(0, end);
}

// Marks the temporaries of this program, so that no file of the user's or
// of another tool (".name.backup", ".name.Before") is ever taken for one.
constexpr std::string_view kTemporaryMarker = "varnel-save-";

// The name of the temporary of a file, up to its unique suffix.
std::string TemporaryPrefix(const std::filesystem::path& path) {
  return "." + NameStem(path.filename().string()) + "." + std::string(kTemporaryMarker);
}

// The random part of a temporary's name: letters and digits.
constexpr size_t kUniqueSuffix = 6;
constexpr std::string_view kSuffixCharacters = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Random names tried, each taken already, before a write gives up.
constexpr int kNameTries = 100;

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

// All the bytes, in as many writes as the system needs; false (errno set)
// when it refuses.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// An open descriptor, closed when it goes.
class Descriptor {
 public:
  Descriptor() = default;
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Reset(-1); }
  int Get() const { return fd_; }
  int Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
  void Reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }

 private:
  int fd_ = -1;
};

// The file a whole-file write replaces, and how the written file is made.
struct WriteTarget {
  std::filesystem::path file;  // links followed
  std::filesystem::path folder;
  // The folder as it was looked at, held open: the temporary is made and
  // renamed in it, so that nothing put on the way after the look (a link
  // in place of a folder) leads the write elsewhere.
  Descriptor folderFd;
  struct stat folderSeen {};
  // The mode of the file being replaced; none for a new file, whose mode
  // (and ACL) the system gives it as to any file a program creates.
  std::optional<mode_t> keptMode;
  // The owner, group and ACL of the file being replaced.
  FileOwnership keptOwnership;
  // The file is another user's, in a folder with the sticky bit (as /tmp)
  // that is not the saving user's either: only the owner of the file or of
  // the folder (or root) may rename over it there.
  bool guardedByStickyFolder = false;
};

bool GuardedByStickyFolder(const struct stat& folder, const struct stat& file) {
  const uid_t user = ::geteuid();
  return (folder.st_mode & S_ISVTX) != 0 && file.st_uid != user && folder.st_uid != user;
}

std::atomic<FileFlush> gFileFlush{&::fsync};

int Flush(int fd) { return gFileFlush.load()(fd); }

// A rename is kept over a power cut only once its folder is flushed: then
// the file's new name survives as its bytes do. The file is in place by
// then, so a folder that cannot be flushed (some file systems refuse) does
// not fail the write.
void FlushFolder(int folderFd) {
  const int fd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  Flush(fd);
  ::close(fd);
}

// A refusal with its reason: the system error's words, or `reason`.
FileWriteProblem Refuse(FileWriteProblem problem, std::string* error, const std::string& what,
                        const char* reason = nullptr) {
  if (error) *error = what + ": " + (reason ? reason : std::strerror(errno));
  return problem;
}

// Opens the folder, whose path holds no link, one folder at a time without
// following any link: -1 (errno set) when a link or anything but a folder
// is met on the way, or the folder is no longer the one `seen` describes.
int OpenFolderWithoutLinks(const std::filesystem::path& folder, const struct stat& seen) {
  Descriptor at;
  at.Reset(::open(folder.is_absolute() ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
  for (const std::filesystem::path& part : folder.relative_path()) {
    if (at.Get() < 0) return -1;
    if (part.empty() || part == ".") continue;
    at.Reset(::openat(at.Get(), part.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  }
  struct stat info {};
  if (at.Get() < 0 || ::fstat(at.Get(), &info) != 0) return -1;
  if (!S_ISDIR(info.st_mode) || info.st_dev != seen.st_dev || info.st_ino != seen.st_ino) {
    errno = ELOOP;
    return -1;
  }
  return at.Release();
}

// What stands in the way of a whole-file write of `linkOrPath` before any
// byte is written: the folder must exist, and a file there must be a
// regular file with write permission. The rename would only need the
// folder's, and root passes every permission; still a file without any
// write bit is never replaced, nor a device or a folder taken for the file.
FileWriteProblem LookAtWriteTarget(const std::filesystem::path& linkOrPath, WriteTarget& target,
                                   std::string* error) {
  // A symbolic link stays: the file it points to is replaced, in that
  // file's own folder (a rename never crosses file systems).
  const FileWriteProblem linkProblem = FollowLinks(linkOrPath, target.file, error);
  if (linkProblem != FileWriteProblem::None) return linkProblem;
  const std::filesystem::path& file = target.file;
  if (!file.has_filename()) return Refuse(FileWriteProblem::NoName, error, file.string(), "no file name");
  target.folder = file.has_parent_path() ? file.parent_path() : ".";
  struct stat& folderInfo = target.folderSeen;
  if (::stat(target.folder.c_str(), &folderInfo) != 0) {
    // A folder name or a path too long for the system is said to be so: the
    // path is too long, whichever part of it the system refused.
    const FileWriteProblem problem = FileWriteProblemOfError(errno, target.folder.native());
    if (problem == FileWriteProblem::NameTooLong || problem == FileWriteProblem::PathTooLong) {
      return Refuse(FileWriteProblem::PathTooLong, error, "cannot reach the folder " + target.folder.string());
    }
    return Refuse(problem == FileWriteProblem::NoPermission ? problem : FileWriteProblem::FolderMissing, error,
                  "cannot reach the folder " + target.folder.string());
  }
  if (!S_ISDIR(folderInfo.st_mode)) {
    errno = ENOTDIR;
    return Refuse(FileWriteProblem::FolderMissing, error, "cannot reach the folder " + target.folder.string());
  }
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) {
    // The file's own name (or the whole path) too long for the system.
    if (errno == ENAMETOOLONG) {
      return Refuse(FileWriteProblemOfError(errno, file.native()), error, "cannot write " + file.string());
    }
    return FileWriteProblem::None;
  }
  if (!S_ISREG(info.st_mode)) {
    return Refuse(FileWriteProblem::NotAFile, error, "cannot replace " + file.string(), "not a regular file");
  }
  if ((info.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0) {
    return Refuse(FileWriteProblem::ReadOnlyFile, error, "cannot replace " + file.string(), "the file is read-only");
  }
  target.keptMode = info.st_mode & 07777;
  target.keptOwnership = OwnershipOf(file, info);
  target.guardedByStickyFolder = GuardedByStickyFolder(folderInfo, info);
  // Root may rename over it all the same; anyone else is told now what the
  // rename would answer.
  if (target.guardedByStickyFolder && ::geteuid() != 0) {
    return Refuse(FileWriteProblem::OtherUsersFile, error, "cannot replace " + file.string(),
                  "the file belongs to another user");
  }
  return FileWriteProblem::None;
}

// LookAtWriteTarget, and the folder held open for the write.
FileWriteProblem FindWriteTarget(const std::filesystem::path& linkOrPath, WriteTarget& target,
                                 std::string* error) {
  const FileWriteProblem problem = LookAtWriteTarget(linkOrPath, target, error);
  if (problem != FileWriteProblem::None) return problem;
  target.folderFd.Reset(OpenFolderWithoutLinks(target.folder, target.folderSeen));
  if (target.folderFd.Get() < 0) {
    return Refuse(FileWriteProblemOfError(errno), error, "cannot reach the folder " + target.folder.string());
  }
  return FileWriteProblem::None;
}

// A random unique suffix from the system's random source; false (errno
// set) when the source fails.
bool RandomSuffix(std::string& suffix) {
  unsigned char bytes[kUniqueSuffix];
  size_t filled = 0;
  while (filled < sizeof bytes) {
    const ssize_t got = ::getrandom(bytes + filled, sizeof bytes - filled, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    filled += static_cast<size_t>(got);
  }
  suffix.clear();
  for (const unsigned char byte : bytes) suffix += kSuffixCharacters[byte % kSuffixCharacters.size()];
  return true;
}

// Creates the temporary of the target under a name no file has, open for
// writing; -1 (errno set) on failure. A new file is created as any program
// creates one, so that the system applies the umask or the folder's default
// ACL; a replacement starts no more open than the file it replaces.
int CreateTemporary(const WriteTarget& target, std::string& temporary) {
  const std::string prefix = TemporaryPrefix(target.file);
  const mode_t mode = target.keptMode ? (*target.keptMode & 0777) : 0666;
  for (int tries = 0; tries < kNameTries; ++tries) {
    std::string suffix;
    if (!RandomSuffix(suffix)) return -1;
    temporary = prefix + suffix;
    const int fd = ::openat(target.folderFd.Get(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Makes the temporary of the target beside it and writes `bytes` into it,
// flushed to the disk; on success `temporary` is its name in the folder, on
// failure it is gone again.
FileWriteProblem WriteTemporary(const WriteTarget& target, std::string_view bytes, std::string& temporary,
                                std::string* error) {
  const int fd = CreateTemporary(target, temporary);
  if (fd < 0) {
    // The folder was there a moment ago: it takes no new file (as the
    // folders of /proc do not).
    const bool folderRefuses = errno == ENOENT || errno == ENOTDIR;
    const FileWriteProblem problem = FileWriteProblemOfError(errno, (target.folder / temporary).native());
    return Refuse(folderRefuses ? FileWriteProblem::FolderRefusesFiles : problem, error,
                  "cannot create a file in " + target.folder.string());
  }
  // The descriptor is closed whatever happens; the reason is taken before
  // close can change errno.
  FileWriteProblem problem = FileWriteProblem::None;
  // The owner first: a change of owner clears the set-id bits the mode gives.
  const auto keepModeAndOwner = [&] {
    if (!target.keptMode) return true;
    GiveOwnership(fd, target.keptOwnership);
    return ::fchmod(fd, *target.keptMode) == 0;
  };
  if (!WriteAll(fd, bytes) || !keepModeAndOwner() || Flush(fd) != 0) {
    problem = Refuse(FileWriteProblemOfError(errno), error, "cannot write " + (target.folder / temporary).string());
  }
  if (::close(fd) != 0 && problem == FileWriteProblem::None) {
    problem = Refuse(FileWriteProblemOfError(errno), error, "cannot write " + (target.folder / temporary).string());
  }
  if (problem != FileWriteProblem::None) ::unlinkat(target.folderFd.Get(), temporary.c_str(), 0);
  return problem;
}

}  // namespace

void RemoveStaleTemporaries(const std::filesystem::path& path) {
  if (!path.has_filename()) return;
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  const std::string prefix = TemporaryPrefix(path);
  const std::filesystem::file_time_type started = ProcessStart() - kFileClockSlack;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!IsUniqueName(it->path().filename().string(), prefix, kUniqueSuffix)) continue;
    std::error_code fileEc;
    if (it->symlink_status(fileEc).type() != std::filesystem::file_type::regular) continue;
    const std::filesystem::file_time_type modified = it->last_write_time(fileEc);
    if (!fileEc && modified < started) std::filesystem::remove(it->path(), fileEc);
  }
}

bool WriteFileAtomically(const std::filesystem::path& linkOrPath, std::string_view bytes,
                         std::string* error) {
  WriteTarget target;
  FileWriteProblem problem = FindWriteTarget(linkOrPath, target, error);
  if (problem == FileWriteProblem::None) {
    RemoveStaleTemporaries(target.file);
    std::string temporary;
    problem = WriteTemporary(target, bytes, temporary, error);
    if (problem == FileWriteProblem::None) {
      const int folder = target.folderFd.Get();
      if (::renameat(folder, temporary.c_str(), folder, target.file.filename().c_str()) == 0) {
        FlushFolder(folder);
        return true;
      }
      const bool stickyRefusal = target.guardedByStickyFolder && (errno == EPERM || errno == EACCES);
      problem = stickyRefusal ? FileWriteProblem::OtherUsersFile : FileWriteProblemOfError(errno, target.file.native());
      Fail(error, "cannot replace " + target.file.string());
      ::unlinkat(folder, temporary.c_str(), 0);
    }
  }
  NoteFileWriteFailure(problem);
  return false;
}

FileWriteProblem TryWholeFileWrite(const std::filesystem::path& path, size_t trialBytes) {
  WriteTarget target;
  FileWriteProblem problem = FindWriteTarget(path, target, nullptr);
  if (problem != FileWriteProblem::None) return problem;
  std::string temporary;
  problem = WriteTemporary(target, std::string(trialBytes, '\0'), temporary, nullptr);
  if (problem == FileWriteProblem::None) ::unlinkat(target.folderFd.Get(), temporary.c_str(), 0);
  return problem;
}

bool AppendToFile(const std::filesystem::path& path, std::string_view bytes) {
  // Created as the other new files are: only the umask or the folder's
  // default ACL limits who may read and write it.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  const bool ok = WriteAll(fd, bytes);
  return ::close(fd) == 0 && ok;
}

FileFlush ReplaceFileFlush(FileFlush flush) { return gFileFlush.exchange(flush); }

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
