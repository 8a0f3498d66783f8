// The file side of every report export: whether its file can be written,
// asked before anything is drawn so that a failed export leaves an existing
// file as it was; the one write of the whole file; and what the user is told
// when either fails or when the code page had no byte for some character.
#pragma once

#include <string>
#include <string_view>

namespace varnel {

class ExportGuard;

// True, after telling the user which file and why (the disk is full, the
// folder does not exist, the file is read-only, ...), when the file cannot
// be written.
bool ExportTargetRefused(const std::string& path);

// Replaces the file with `bytes`; when the system refuses, the user is told
// the path and the cause. True when written.
bool WriteExportFile(const std::string& path, std::string_view bytes);

// Writes the file as WriteExportFile does, then, when it was written and
// `questionMarked`, tells the user once that some characters are "?" in it.
void WriteExportFileAndTell(const std::string& path, std::string_view bytes, bool questionMarked);

// The text of the warning after a report was saved with "?" for characters
// the file's code page has no byte for.
std::string ReportQuestionMarksText(const std::string& path);

// False, after telling the user, when the guard found another export
// running on the thread.
bool ExportMayStart(const ExportGuard& guard);

}  // namespace varnel
