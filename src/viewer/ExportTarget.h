// Whether an export can write its file at a path, asked before anything is
// drawn so that a failed export leaves an existing file as it was.
#pragma once

#include <string>

namespace varnel {

class ExportGuard;

// "" when the file can be tried; else "File is read-only." (the file or its
// folder cannot be written) or "File access error." (no file name, a missing
// folder, a folder that is a file, a target that is a folder).
std::string ExportTargetProblem(const std::string& path);

// True, after telling the user why, when the file cannot be written.
bool ExportTargetRefused(const std::string& path);

// False, after telling the user, when the guard found another export
// running on the thread.
bool ExportMayStart(const ExportGuard& guard);

}  // namespace varnel
