#include "platform/PrivateTempFolder.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string_view>

#include "core/UniqueNames.h"
#include "platform/PathText.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFolderPrefix = "Varnel-";
constexpr size_t kUniqueSuffix = 6;  // as mkdtemp makes it
// Held locked by the run that made the folder, for as long as it lives.
constexpr const char* kRunMarker = ".varnel-run";
constexpr const char* kRunMarkerBeingMade = ".varnel-run-new";

struct RunFolder {
  std::mutex mutex;
  pid_t owner = 0;  // the process that made it
  std::string base;
  std::string folder;
  int lock = -1;  // the marker, locked
  bool removalAtExit = false;
};

// Never destroyed: it is used at exit, after other statics may be gone.
RunFolder& Run() {
  static RunFolder* run = new RunFolder;
  return *run;
}

bool IsDirectory(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

std::string TempBase() {
  const char* value = std::getenv("TMPDIR");
  if (value != nullptr && value[0] == '/') {
    const std::string base = AppendFolderSeparator(value);
    if (IsDirectory(base)) return base;
  }
  return "/tmp/";
}

// Takes the lock of a marker file; -1 when it is held or cannot be had.
int LockMarker(int fd) {
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// The marker of a new folder, locked before it takes its name: a run that
// finds the marker always finds it held while this run lives.
int MarkFolder(const std::string& folder) {
  const std::string beingMade = folder + kRunMarkerBeingMade;
  const int fd = LockMarker(::open(beingMade.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
  if (fd < 0) return -1;
  if (::rename(beingMade.c_str(), (folder + kRunMarker).c_str()) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Removes the folder the run made, while its lock is still held. A child
// made by fork leaves the parent's folder alone: closing its copy of the
// marker leaves the parent's lock in place.
void RemoveMadeFolder(RunFolder& run) {
  if (!run.folder.empty() && run.owner == ::getpid()) {
    std::error_code ec;
    fs::remove_all(run.folder, ec);
  }
  if (run.lock >= 0) ::close(run.lock);
  run.lock = -1;
  run.folder.clear();
  run.base.clear();
}

void RemoveAtExit() {
  RunFolder& run = Run();
  const std::lock_guard lock(run.mutex);
  RemoveMadeFolder(run);
}

// The folder of an ended run of this user: a folder of this user's, private
// as the program makes it, whose marker (a file of the user's) no process
// holds. Returns the marker locked, or -1.
int LockOfEndedRun(const fs::path& folder) {
  struct stat info {};
  if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() ||
      (info.st_mode & 0777) != 0700) {
    return -1;
  }
  const int fd = ::open((folder / kRunMarker).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat marker {};
  if (::fstat(fd, &marker) != 0 || !S_ISREG(marker.st_mode) || marker.st_uid != ::geteuid()) {
    ::close(fd);
    return -1;
  }
  return LockMarker(fd);
}

}  // namespace

std::string PrivateTempFolder() {
  RunFolder& run = Run();
  const std::lock_guard lock(run.mutex);
  const std::string base = TempBase();
  if (run.owner != ::getpid()) {
    RemoveMadeFolder(run);  // the parent's: only forgotten
    run.owner = ::getpid();
  }
  if (!run.folder.empty() && run.base == base && IsDirectory(run.folder)) return run.folder;
  RemoveMadeFolder(run);

  std::string pattern = base + std::string(kFolderPrefix) + std::string(kUniqueSuffix, 'X');
  if (::mkdtemp(pattern.data()) == nullptr) return {};
  const std::string folder = AppendFolderSeparator(pattern);
  run.lock = MarkFolder(folder);
  run.base = base;
  run.folder = folder;
  if (!run.removalAtExit) run.removalAtExit = std::atexit(&RemoveAtExit) == 0;
  return folder;
}

void RemovePrivateTempFolder() { RemoveAtExit(); }

void RemoveAbandonedPrivateTempFolders() {
  std::error_code ec;
  for (fs::directory_iterator it(TempBase(), ec), end; !ec && it != end; it.increment(ec)) {
    if (!IsUniqueName(it->path().filename().string(), kFolderPrefix, kUniqueSuffix)) continue;
    const int lock = LockOfEndedRun(it->path());
    if (lock < 0) continue;
    std::error_code removeEc;
    fs::remove_all(it->path(), removeEc);
    ::close(lock);
  }
}

}  // namespace varnel
