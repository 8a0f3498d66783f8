#include "core/FileWriteCheck.h"

#include <cerrno>
#include <climits>
#include <utility>

#include "core/AtomicFile.h"
#include "core/UserMessages.h"

namespace varnel {
namespace {

// Bytes of the trial file: one block, so a disk without a free block says so.
constexpr size_t kTrialBytes = 4096;

thread_local FileWriteWatch* gInnermostWatch = nullptr;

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
    case ENAMETOOLONG:
      return FileWriteProblem::NameTooLong;
    default:
      return FileWriteProblem::Other;
  }
}

FileWriteProblem FileWriteProblemOfError(int systemError, const std::string& triedPath) {
  // PATH_MAX counts the terminating zero byte.
  if (systemError == ENAMETOOLONG && triedPath.size() >= PATH_MAX) return FileWriteProblem::PathTooLong;
  return FileWriteProblemOfError(systemError);
}

FileWriteProblem FindFileWriteProblem(const std::string& path) { return TryWholeFileWrite(path, kTrialBytes); }

std::string FileWriteProblemText(FileWriteProblem problem) {
  switch (problem) {
    case FileWriteProblem::None:
      return "";
    case FileWriteProblem::NoName:
      return "No file name was given.";
    case FileWriteProblem::FolderMissing:
      return "The folder does not exist.";
    case FileWriteProblem::FolderRefusesFiles:
      return "The folder does not accept new files.";
    case FileWriteProblem::NotAFile:
      return "The name is that of a folder or a device, not of a file.";
    case FileWriteProblem::ReadOnlyFile:
      return "The file is read-only.";
    case FileWriteProblem::OtherUsersFile:
      return "The file belongs to another user and cannot be replaced.";
    case FileWriteProblem::OtherUsersFileInSharedFolder:
      return "The file belongs to another user in a shared folder, who would keep it with what you save in it; "
             "it is not replaced.";
    case FileWriteProblem::OtherUsersLink:
      return "The path passes through a link that another user made in a shared folder; it is not followed.";
    case FileWriteProblem::NoPermission:
      return "You have no permission to write in that folder.";
    case FileWriteProblem::ReadOnlyDisk:
      return "The disk is read-only.";
    case FileWriteProblem::DiskFull:
      return "The disk is full.";
    case FileWriteProblem::NameTooLong:
      return "The file name is too long.";
    case FileWriteProblem::PathTooLong:
      return "The path is too long.";
    case FileWriteProblem::TooLargeToRead:
      return "The file would be larger than the program reads back.";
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

void ShowFileNotWritten(const std::string& what, const std::string& path, const FileWriteWatch& watch) {
  ShowMessage("File Write Error",
              "The " + what + " could not be written to:\r\n" + path + "\r\n\r\n" + watch.Reason() +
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
  ShowFileNotWritten(what, path, watch);
  return false;
}

FileWriteWatch::FileWriteWatch() : outer_(gInnermostWatch) { gInnermostWatch = this; }

FileWriteWatch::~FileWriteWatch() { gInnermostWatch = outer_; }

std::string FileWriteWatch::Reason() const {
  if (!reason_.empty()) return reason_;
  return FileWriteProblemText(Failed() ? problem_ : FileWriteProblem::Other);
}

void NoteFileWriteFailure(FileWriteProblem problem, std::string reason) {
  FileWriteWatch* watch = gInnermostWatch;
  // The first failure is the cause; what follows it is its consequence.
  if (watch == nullptr || watch->Failed()) return;
  watch->problem_ = problem == FileWriteProblem::None ? FileWriteProblem::Other : problem;
  watch->reason_ = std::move(reason);
}

}  // namespace varnel
