// Whole-file writes that never leave a half-written file: the bytes go to a
// temporary file in the same folder, which is flushed and then renamed over
// the old file. A failed write leaves the old file as it was. Symbolic links
// are followed (a link stays, its target is replaced), except another user's
// link in a shared folder (LinkFollowing.h); the folder found is held open
// until the rename, so that a link put on the way meanwhile leads nowhere.
// A file without write permission, a device or a folder is refused before
// anything is written.
//
// A new file is created as any program creates one: the system gives it
// its mode from the user's umask, or its ACL from the folder's default ACL.
// A replaced file keeps its mode, and its owner, group and own ACL
// (FileOwnership.h). The rename is flushed too, so that after a power cut
// the folder names the new file. Replacing puts a new file in the old one's
// place, so it drops the old file's other extended attributes and ends its
// hard links: the other names of the old file keep the old bytes.
//
// Where the saving user cannot give a new file the old one's owner and
// group (another user's file the user may write), the file is written over
// where it stands instead, so that it stays its owner's: the old bytes are
// first copied beside it (".name.varnel-old-XXXXXX", only the user may read
// it), and the copy is removed once the new bytes are on the disk. A failed
// write puts the old bytes back.
//
// Another user's file in a folder with the sticky bit (as /tmp) is refused:
// only its owner may replace it there. In a sticky folder every user may
// write in, a file owned neither by the saving user nor by the folder's
// owner is refused to every user, root too: anyone may have put it there
// to catch what is saved under its name.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/FileWriteCheck.h"

namespace varnel {

// True on success; on failure `error` (when given) holds the reason, and the
// innermost FileWriteWatch of the thread learns it. Removes the stale
// temporaries of the path first (RemoveStaleTemporaries).
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error = nullptr);

// What WriteFileAtomically would meet at `path`, found out without replacing
// anything: the same links followed, folder and existing file looked at, and
// its temporary made with `trialBytes` bytes, flushed and removed again.
FileWriteProblem TryWholeFileWrite(const std::filesystem::path& path, size_t trialBytes);

// Removes what writes of `path` left behind when a program was killed during
// them: files beside it named as WriteFileAtomically names its temporary
// (".name.varnel-save-XXXXXX", a name no other tool gives a file), last
// changed before this process started, and not locked. A write holds a
// record lock on its temporary until it is renamed (honoured across
// machines sharing the folder), so a save in progress in another run is
// never removed, however slowly it writes; a temporary whose lock cannot be
// known stays too.
void RemoveStaleTemporaries(const std::filesystem::path& path);

// Appends the bytes in one write where the system allows (the file is
// created when missing), so that programs sharing a log never interleave
// parts of lines. False when the file cannot be opened or written, and
// when it is not a regular file: a FIFO or a device in a log's place is
// left alone (opened without blocking, looked at, closed again).
bool AppendToFile(const std::filesystem::path& path, std::string_view bytes);

// How whole-file writes flush a descriptor to the disk (fsync unless
// replaced): 0 on success, else -1 with errno set. Returns the flush it
// replaces; tests put one in its place to see what a write flushes.
using FileFlush = int (*)(int fd);
FileFlush ReplaceFileFlush(FileFlush flush);

}  // namespace varnel
