#include "core/FileWriteCheck.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "core/AtomicFile.h"
#include "core/UserMessages.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

// Bytes of the trial file: one block, so a disk without a free block says so.
constexpr size_t kTrialBytes = 4096;

thread_local FileWriteWatch* gInnermostWatch = nullptr;

// The path the writer ends up writing: symbolic links followed as far as
// they lead to something that exists.
fs::path WrittenPath(const std::string& path) {
  std::error_code ec;
  const fs::path resolved = fs::weakly_canonical(fs::path(path), ec);
  return ec ? fs::path(path) : resolved;
}

FileWriteProblem TryTrialFile(const fs::path& folder, const fs::path& name) {
  std::string pattern = (folder / ("." + name.filename().string().substr(0, 32) + ".XXXXXX")).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return FileWriteProblemOfError(errno);
  const std::string block(kTrialBytes, '\0');
  FileWriteProblem problem = FileWriteProblem::None;
  size_t left = block.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, block.data() + (block.size() - left), left);
    if (written < 0) {
      if (errno == EINTR) continue;
      problem = FileWriteProblemOfError(errno);
      break;
    }
    left -= static_cast<size_t>(written);
  }
  if (problem == FileWriteProblem::None && ::fsync(fd) != 0) problem = FileWriteProblemOfError(errno);
  if (::close(fd) != 0 && problem == FileWriteProblem::None) problem = FileWriteProblemOfError(errno);
  ::unlink(pattern.c_str());
  return problem;
}

}  // namespace

FileWriteProblem FileWriteProblemOfError(int systemError) {
  switch (systemError) {
    case 0:
      return FileWriteProblem::None;
    case EACCES:
    case EPERM:
      return FileWriteProblem::NoPermission;
    case EROFS:
      return FileWriteProblem::ReadOnlyDisk;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return FileWriteProblem::DiskFull;
    case ENOENT:
    case ENOTDIR:
      return FileWriteProblem::FolderMissing;
    case EISDIR:
      return FileWriteProblem::NotAFile;
    default:
      return FileWriteProblem::Other;
  }
}

FileWriteProblem FindFileWriteProblem(const std::string& path) {
  if (path.empty() || fs::path(path).filename().empty()) return FileWriteProblem::NoName;
  const fs::path target = WrittenPath(path);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) {
    const FileWriteProblem problem = FileWriteProblemOfError(errno);
    return problem == FileWriteProblem::NoPermission ? problem : FileWriteProblem::FolderMissing;
  }
  if (!S_ISDIR(info.st_mode)) return FileWriteProblem::FolderMissing;
  if (::stat(target.c_str(), &info) == 0) {
    // The writer replaces a regular file only; a device or folder of that
    // name is never taken for the file.
    if (!S_ISREG(info.st_mode)) return FileWriteProblem::NotAFile;
    if ((info.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0) return FileWriteProblem::ReadOnlyFile;
  }
  return TryTrialFile(folder, target);
}

std::string FileWriteProblemText(FileWriteProblem problem) {
  switch (problem) {
    case FileWriteProblem::None:
      return "";
    case FileWriteProblem::NoName:
      return "No file name was given.";
    case FileWriteProblem::FolderMissing:
      return "The folder does not exist.";
    case FileWriteProblem::NotAFile:
      return "The name is that of a folder or a device, not of a file.";
    case FileWriteProblem::ReadOnlyFile:
      return "The file is read-only.";
    case FileWriteProblem::NoPermission:
      return "You have no permission to write in that folder.";
    case FileWriteProblem::ReadOnlyDisk:
      return "The disk is read-only.";
    case FileWriteProblem::DiskFull:
      return "The disk is full.";
    case FileWriteProblem::Other:
      break;
  }
  return "The system refused to write it.";
}

void ShowFileNotWritten(const std::string& what, const std::string& path, FileWriteProblem problem) {
  ShowMessage("File Write Error",
              "The " + what + " could not be written to:\r\n" + path + "\r\n\r\n" + FileWriteProblemText(problem) +
                  " Nothing was written.",
              MessageButtons::Ok, MessageIcon::Exclamation);
}

bool RefuseUnwritableFile(const std::string& what, const std::string& path, const std::string& readOnlyText) {
  const FileWriteProblem problem = FindFileWriteProblem(path);
  if (problem == FileWriteProblem::None) return false;
  if (problem == FileWriteProblem::ReadOnlyFile && !readOnlyText.empty()) {
    ShowMessage("Read-Only Error", readOnlyText, MessageButtons::Ok, MessageIcon::Information);
  } else {
    ShowFileNotWritten(what, path, problem);
  }
  return true;
}

bool WriteWholeFileOrTell(const std::string& what, const std::string& path, std::string_view bytes) {
  FileWriteWatch watch;
  if (WriteFileAtomically(path, bytes)) return true;
  ShowFileNotWritten(what, path, watch.Failed() ? watch.Problem() : FileWriteProblem::Other);
  return false;
}

FileWriteWatch::FileWriteWatch() : outer_(gInnermostWatch) { gInnermostWatch = this; }

FileWriteWatch::~FileWriteWatch() { gInnermostWatch = outer_; }

void NoteFileWriteFailure(int systemError) {
  FileWriteWatch* watch = gInnermostWatch;
  // The first failure is the cause; what follows it is its consequence.
  if (watch == nullptr || watch->Failed()) return;
  const FileWriteProblem problem = FileWriteProblemOfError(systemError);
  watch->problem_ = problem == FileWriteProblem::None ? FileWriteProblem::Other : problem;
}

}  // namespace varnel
