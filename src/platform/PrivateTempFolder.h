// The program's private temporary folder: "Varnel-XXXXXX" under $TMPDIR (or
// /tmp), mode 0700, made on first use and removed when the process exits.
// While the run lives it holds a lock on a marker file in the folder, so
// that a later run can tell the folder of a run that was killed (the lock
// went with the process) from that of a live one, and remove it.
#pragma once

#include <string>

namespace varnel {

// A folder private to this process and user for temporary files, ending in
// "/". Made on first use and made again when it has gone or the temporary
// base folder changed (the folder made before goes then); "" when it cannot
// be made. A child made by fork makes its own. Removed with all in it when
// the process exits normally.
std::string PrivateTempFolder();

// Removes the private temporary folder of this process, if it made one.
void RemovePrivateTempFolder();

// Removes, under the temporary base folder, the private temporary folders
// of this user's runs that have ended: those whose marker no live process
// holds locked. A folder without the marker (one being made, or not the
// program's), another user's, or a live run's stays. Called at the start.
void RemoveAbandonedPrivateTempFolders();

}  // namespace varnel
