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
  // The owner, group and ACL of the file being replaced, and the file as
  // it was looked at.
  FileOwnership keptOwnership;
  struct stat fileSeen {};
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
  target.fileSeen = info;
  // Whoever saves, root too: saved over, the file would stay the other
  // user's with the new bytes in it (or, taken over, no longer theirs).
  if (IsAnotherUsersInASharedFolder(folderInfo, info.st_uid)) {
    return Refuse(FileWriteProblem::OtherUsersFileInSharedFolder, error, "cannot replace " + file.string(),
                  "another user's file in a shared folder");
  }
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

// Creates a file in the target's folder named `prefix` and a random suffix
// that no file has yet, open for writing; -1 (errno set) on failure.
int CreateUniqueFile(const WriteTarget& target, const std::string& prefix, mode_t mode, std::string& name) {
  for (int tries = 0; tries < kNameTries; ++tries) {
    std::string suffix;
    if (!RandomSuffix(suffix)) return -1;
    name = prefix + suffix;
    const int fd = ::openat(target.folderFd.Get(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Locks the whole of the open file for `type` (F_WRLCK, F_RDLCK) with a
// record lock the file system honours across machines that share it. The
// lock is the open file's, not the process's: closing another descriptor
// of the file in this process does not end it. False (errno set) when the
// lock is held elsewhere or the file system keeps no locks.
bool LockWholeFile(int fd, short type) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

// A temporary being written: its name in the folder, the descriptor it is
// written through, and a second descriptor of it that holds the writer's
// lock until the temporary is renamed or removed.
struct Temporary {
  std::string name;
  Descriptor file;
  Descriptor lock;
  // The owner and group of the file it replaces could be given to it.
  bool ownershipKept = true;
};

// Removes the temporary; its lock ends after.
void Discard(const WriteTarget& target, Temporary& temporary) {
  temporary.file.Reset(-1);
  ::unlinkat(target.folderFd.Get(), temporary.name.c_str(), 0);
  temporary.lock.Reset(-1);
}

// Creates the temporary of the target, locked and open for writing, and
// gives it the owner, group and ACL of the file it replaces as far as the
// user may. A new file is created as any program creates one, so that the
// system applies the umask or the folder's default ACL; a replacement
// starts no more open than the file it replaces.
FileWriteProblem CreateTemporary(const WriteTarget& target, Temporary& temporary, std::string* error) {
  const mode_t mode = target.keptMode ? (*target.keptMode & 0777) : 0666;
  temporary.file.Reset(CreateUniqueFile(target, TemporaryPrefix(target.file), mode, temporary.name));
  if (temporary.file.Get() < 0) {
    // The folder was there a moment ago: it takes no new file (as the
    // folders of /proc do not).
    const bool folderRefuses = errno == ENOENT || errno == ENOTDIR;
    const FileWriteProblem problem = FileWriteProblemOfError(errno, (target.folder / temporary.name).native());
    return Refuse(folderRefuses ? FileWriteProblem::FolderRefusesFiles : problem, error,
                  "cannot create a file in " + target.folder.string());
  }
  // The write holds this lock until the temporary is renamed or removed, so
  // that the clean-up of another run (on this machine or another sharing the
  // folder) never takes it for a leftover. Where the file system keeps no
  // locks the write goes on unlocked: the clean-up cannot know the lock
  // there either, and so removes nothing.
  if (LockWholeFile(temporary.file.Get(), F_WRLCK)) {
    temporary.lock.Reset(::fcntl(temporary.file.Get(), F_DUPFD_CLOEXEC, 0));
  }
  // The owner first: a change of owner clears the set-id bits the mode gives.
  if (target.keptMode) temporary.ownershipKept = GiveOwnership(temporary.file.Get(), target.keptOwnership);
  return FileWriteProblem::None;
}

// Writes `bytes` into the temporary, with the mode of the file it replaces,
// flushed to the disk; on failure the temporary is gone again.
FileWriteProblem FillTemporary(const WriteTarget& target, Temporary& temporary, std::string_view bytes,
                               std::string* error) {
  const std::string path = (target.folder / temporary.name).string();
  // The descriptor is closed whatever happens; the reason is taken before
  // close can change errno.
  FileWriteProblem problem = FileWriteProblem::None;
  const int fd = temporary.file.Release();
  if (!WriteAll(fd, bytes) || (target.keptMode && ::fchmod(fd, *target.keptMode) != 0) || Flush(fd) != 0) {
    problem = Refuse(FileWriteProblemOfError(errno), error, "cannot write " + path);
  }
  if (::close(fd) != 0 && problem == FileWriteProblem::None) {
    problem = Refuse(FileWriteProblemOfError(errno), error, "cannot write " + path);
  }
  if (problem != FileWriteProblem::None) Discard(target, temporary);
  return problem;
}

// The bytes of the open file from its start; false (errno set) when it
// cannot be read.
bool ReadAllFrom(int fd, std::string& bytes) {
  bytes.clear();
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::pread(fd, buffer, sizeof buffer, static_cast<off_t>(bytes.size()));
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (got == 0) return true;
    bytes.append(buffer, static_cast<size_t>(got));
  }
}

// The open file holds exactly `bytes`, flushed to the disk; false (errno
// set) when the system refuses.
bool OverwriteWith(int fd, std::string_view bytes) {
  return ::lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, bytes) &&
         ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && Flush(fd) == 0;
}

// The copy of the old bytes an in-place write keeps beside the file while
// it writes. It is not a temporary the clean-up removes: after a crash
// during that write it is the one whole copy of the old file.
constexpr std::string_view kOldCopyMarker = "varnel-old-";

// Copies `old` into a new file beside the target that only the user may
// read (the owner of the old file stays the only one it was shared with
// through the user), flushed with its name; `name` is its name.
FileWriteProblem CopyOldBytesBeside(const WriteTarget& target, std::string_view old, std::string& name,
                                    std::string* error) {
  const std::string prefix = "." + NameStem(target.file.filename().string()) + "." + std::string(kOldCopyMarker);
  const int fd = CreateUniqueFile(target, prefix, 0600, name);
  if (fd < 0) {
    return Refuse(FileWriteProblemOfError(errno), error, "cannot create a file in " + target.folder.string());
  }
  FileWriteProblem problem = FileWriteProblem::None;
  if (!WriteAll(fd, old) || Flush(fd) != 0) {
    problem = Refuse(FileWriteProblemOfError(errno), error, "cannot write " + (target.folder / name).string());
  }
  if (::close(fd) != 0 && problem == FileWriteProblem::None) {
    problem = Refuse(FileWriteProblemOfError(errno), error, "cannot write " + (target.folder / name).string());
  }
  if (problem != FileWriteProblem::None) {
    ::unlinkat(target.folderFd.Get(), name.c_str(), 0);
    return problem;
  }
  FlushFolder(target.folderFd.Get());
  return FileWriteProblem::None;
}

// Room on the disk for `size` bytes of the open file before anything of it
// is overwritten; false (errno set) only when the disk has not that room.
// A file system that reserves no room says nothing here.
bool ReserveRoom(int fd, size_t size) {
  if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) == 0) return true;
  return errno != ENOSPC && errno != EDQUOT;
}

// The file written over where it stands, for a user who cannot give a new
// file the old one's owner and group: so the file stays its owner's, with
// its group, mode, ACL and links. The old bytes are first copied beside it;
// the copy goes once the new bytes are on the disk. A write that fails puts
// the old bytes back; where even that fails the copy stays and the error
// names it.
FileWriteProblem WriteInPlace(const WriteTarget& target, std::string_view bytes, std::string* error) {
  const std::string path = target.file.string();
  Descriptor file;
  file.Reset(::openat(target.folderFd.Get(), target.file.filename().c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC));
  if (file.Get() < 0) return Refuse(FileWriteProblemOfError(errno, path), error, "cannot write " + path);
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0 || info.st_dev != target.fileSeen.st_dev ||
      info.st_ino != target.fileSeen.st_ino) {
    return Refuse(FileWriteProblem::Other, error, "cannot write " + path, "the file was replaced meanwhile");
  }
  std::string old;
  if (!ReadAllFrom(file.Get(), old)) return Refuse(FileWriteProblemOfError(errno), error, "cannot read " + path);
  std::string copy;
  const FileWriteProblem copied = CopyOldBytesBeside(target, old, copy, error);
  if (copied != FileWriteProblem::None) return copied;
  const auto removeCopy = [&] {
    ::unlinkat(target.folderFd.Get(), copy.c_str(), 0);
    FlushFolder(target.folderFd.Get());
  };
  if (bytes.size() > old.size() && !ReserveRoom(file.Get(), bytes.size())) {
    const FileWriteProblem problem = Refuse(FileWriteProblemOfError(errno), error, "cannot write " + path);
    removeCopy();
    return problem;
  }
  if (OverwriteWith(file.Get(), bytes)) {
    const int fd = file.Release();
    if (::close(fd) == 0) {
      removeCopy();
      return FileWriteProblem::None;
    }
    // Nothing is left to put the old bytes back through.
    return Refuse(FileWriteProblemOfError(errno), error,
                  "cannot write " + path + " (its old content is in " + (target.folder / copy).string() + ")");
  }
  const int cause = errno;
  const bool restored = OverwriteWith(file.Get(), old);
  errno = cause;
  if (!restored) {
    return Refuse(FileWriteProblemOfError(cause), error,
                  "cannot write " + path + " (its old content is in " + (target.folder / copy).string() + ")");
  }
  const FileWriteProblem problem = Refuse(FileWriteProblemOfError(cause), error, "cannot write " + path);
  removeCopy();
  return problem;
}

// Writes the file through its temporary, renamed over it; where the old
// file's owner and group cannot be given to a new file, the file is written
// in place instead (WriteInPlace).
FileWriteProblem WriteOver(const WriteTarget& target, std::string_view bytes, std::string* error) {
  Temporary temporary;
  FileWriteProblem problem = CreateTemporary(target, temporary, error);
  if (problem != FileWriteProblem::None) return problem;
  if (!temporary.ownershipKept) {
    Discard(target, temporary);
    return WriteInPlace(target, bytes, error);
  }
  problem = FillTemporary(target, temporary, bytes, error);
  if (problem != FileWriteProblem::None) return problem;
  const int folder = target.folderFd.Get();
  if (::renameat(folder, temporary.name.c_str(), folder, target.file.filename().c_str()) == 0) {
    FlushFolder(folder);
    return FileWriteProblem::None;
  }
  const bool stickyRefusal = target.guardedByStickyFolder && (errno == EPERM || errno == EACCES);
  problem = stickyRefusal ? FileWriteProblem::OtherUsersFile : FileWriteProblemOfError(errno, target.file.native());
  Fail(error, "cannot replace " + target.file.string());
  Discard(target, temporary);
  return problem;
}

// Removes the temporary at `path` when its lock can be taken: no write
// holds it. One whose lock is held, or whose lock cannot be known (it
// cannot be opened, the file system keeps no locks), stays.
void RemoveUnlessLocked(const std::filesystem::path& path) {
  Descriptor file;
  file.Reset(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat opened {};
  if (file.Get() < 0 || ::fstat(file.Get(), &opened) != 0 || !S_ISREG(opened.st_mode)) return;
  // A read lock is refused while a writer holds its lock.
  if (!LockWholeFile(file.Get(), F_RDLCK)) return;
  // Still the file that was locked under that name.
  struct stat named {};
  if (::lstat(path.c_str(), &named) != 0 || named.st_dev != opened.st_dev || named.st_ino != opened.st_ino) return;
  ::unlink(path.c_str());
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
    if (!fileEc && modified < started) RemoveUnlessLocked(it->path());
  }
}

bool WriteFileAtomically(const std::filesystem::path& linkOrPath, std::string_view bytes,
                         std::string* error) {
  WriteTarget target;
  FileWriteProblem problem = FindWriteTarget(linkOrPath, target, error);
  if (problem == FileWriteProblem::None) {
    RemoveStaleTemporaries(target.file);
    problem = WriteOver(target, bytes, error);
    if (problem == FileWriteProblem::None) return true;
  }
  NoteFileWriteFailure(problem);
  return false;
}

FileWriteProblem TryWholeFileWrite(const std::filesystem::path& path, size_t trialBytes) {
  WriteTarget target;
  FileWriteProblem problem = FindWriteTarget(path, target, nullptr);
  if (problem != FileWriteProblem::None) return problem;
  Temporary temporary;
  problem = CreateTemporary(target, temporary, nullptr);
  if (problem != FileWriteProblem::None) return problem;
  problem = FillTemporary(target, temporary, std::string(trialBytes, '\0'), nullptr);
  if (problem == FileWriteProblem::None) Discard(target, temporary);
  return problem;
}

bool AppendToFile(const std::filesystem::path& path, std::string_view bytes) {
  // Created as the other new files are: only the umask or the folder's
  // default ACL limits who may read and write it.
  // Opened without blocking: a FIFO without a reader would wait for one.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return false;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  const bool ok = WriteAll(fd, bytes);
  return ::close(fd) == 0 && ok;
}

FileFlush ReplaceFileFlush(FileFlush flush) { return gFileFlush.exchange(flush); }

}  // namespace varnel
