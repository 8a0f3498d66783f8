// Whether a whole file can be written at a path, found out before anything
// is drawn or written, and the one message every save and export shows when
// its file could not be written: which file, and why, in plain words.
#pragma once

#include <string>
#include <string_view>

namespace varnel {

enum class FileWriteProblem {
  None,
  NoName,         // no file name was given
  FolderMissing,  // the folder does not exist (or part of the path is a file)
  FolderRefusesFiles,  // the folder exists but takes no new file (as those of /proc)
  NotAFile,       // the name is that of a folder or a device
  ReadOnlyFile,   // an existing file without write permission
  OtherUsersFile,  // another user's file in a folder with the sticky bit (as /tmp)
  // another user's file in a sticky folder every user may write (as /tmp),
  // refused whoever saves, root too: it may have been put there to catch
  // what is saved under its name
  OtherUsersFileInSharedFolder,
  OtherUsersLink,  // the path passes through another user's link in a shared folder (as /tmp)
  NoPermission,   // no permission to make a file in the folder
  ReadOnlyDisk,   // the file system is mounted read-only
  DiskFull,       // no room left (or the quota is used up)
  NameTooLong,    // the file's name is longer than the system allows for one name
  PathTooLong,    // the whole path is longer than the system allows
  TooLargeToRead,  // larger than the program's own reader of the file takes
  Other,          // any other refusal of the system
};

// Looks at the path as the whole-file writer will use it (a symbolic link is
// followed) and makes the writer's temporary in its folder with a block of
// bytes, which is removed at once; an existing file at the path is never
// opened for writing.
FileWriteProblem FindFileWriteProblem(const std::string& path);

// The problem a system error number (errno) stands for.
FileWriteProblem FileWriteProblemOfError(int systemError);
// The same for an error the system gave for `triedPath`: a name too long
// (ENAMETOOLONG) is the whole path's fault when the path is as long as the
// system's limit for paths, else that of a name in it.
FileWriteProblem FileWriteProblemOfError(int systemError, const std::string& triedPath);

// One sentence: "The disk is full.", "The folder does not exist.", ...
std::string FileWriteProblemText(FileWriteProblem problem);

// The message "File Write Error": the file named by `what` ("report",
// "graph", ...) could not be written to `path`, the reason, and that nothing
// was written.
void ShowFileNotWritten(const std::string& what, const std::string& path, FileWriteProblem problem);
class FileWriteWatch;
// The same with the reason the watch learnt.
void ShowFileNotWritten(const std::string& what, const std::string& path, const FileWriteWatch& watch);

// The check before a save or export: true, after the message, when the file
// cannot be written. A command whose existing read-only file has a text of
// its own passes it as `readOnlyText` (shown under "Read-Only Error").
bool RefuseUnwritableFile(const std::string& what, const std::string& path,
                          const std::string& readOnlyText = "");

// Replaces the file with `bytes` in one write; when the system refuses, the
// message above says why. True when written.
bool WriteWholeFileOrTell(const std::string& what, const std::string& path, std::string_view bytes);

// Collects, while it lives, the failures of whole-file writes made on this
// thread (the innermost watch gets them), so that a command learns why a
// writer that only answers "not written" did not write its file.
class FileWriteWatch {
 public:
  FileWriteWatch();
  ~FileWriteWatch();
  FileWriteWatch(const FileWriteWatch&) = delete;
  FileWriteWatch& operator=(const FileWriteWatch&) = delete;

  bool Failed() const { return problem_ != FileWriteProblem::None; }
  FileWriteProblem Problem() const { return problem_; }
  // Why, in sentences: the writer's own words when it gave them, else
  // FileWriteProblemText.
  std::string Reason() const;

 private:
  friend void NoteFileWriteFailure(FileWriteProblem problem, std::string reason);
  FileWriteProblem problem_ = FileWriteProblem::None;
  std::string reason_;
  FileWriteWatch* outer_ = nullptr;
};

// Called by the whole-file writer when it fails, with the cause, and the
// writer's own words for it when the problem's sentence does not say enough.
void NoteFileWriteFailure(FileWriteProblem problem, std::string reason = {});

}  // namespace varnel
