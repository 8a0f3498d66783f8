// How the drivers of the import turn a reader's run into the command's
// outcome, and the end every reader shares.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "files/BlockTagImport.h"
#include "files/dialect/DialectText.h"
#include "files/dialect/FileKinds.h"
#include "files/modFileImport.h"

namespace varnel {

// Failed when a run-time error stopped the reading (the handler said leave
// or go on) or the file held none of its format's blocks; else complete
// for 1, incomplete for 0.
ImportReport MakeImportReport(const ImportRun& run, int32_t result);

// Clears the error stacks of the set that was filled and of the open project.
void ClearImportErrorStacks(ProjectObjects& set);

// Whether the file exists, is a regular file no larger than its kind can be,
// and can be opened; when it is too large, `refusal` (when given) says so
// with its size.
bool ImportFileReadable(const std::filesystem::path& path, const FileKind& kind,
                        std::string* refusal = nullptr);

// A file refused as not of its kind (no reason given) that is wide text of
// the kind (WideTextEncoding): the refusal names its encoding.
void NameWideTextRefusal(ImportReport& report, const std::filesystem::path& path, const FileKind& kind,
                         TextStructure structure);

// File > Import's frame around a reader of a kind of file, for every window
// that reads one: a file too large or unreadable is refused unread (named
// when it is too large); one the reader refuses as not of its kind is
// named by its encoding when it is wide text of the kind.
template <class Read>
ImportReport ReadImportFile(const std::filesystem::path& path, const FileKind& kind, TextStructure structure,
                            Read&& read) {
  ImportReport report{0, ImportOutcome::Failed, {}};
  if (ImportFileReadable(path, kind, &report.refusal)) report = read();
  NameWideTextRefusal(report, path, kind, structure);
  return report;
}

// Whether the file (the run's one reading of it) holds at least one of the
// named blocks with lines in it. A driver asks it for the blocks only its own
// kind of file carries: the block/tag kinds share some blocks ([Units],
// [Wind], [Results]), so finding those tells nothing of the kind.
bool HoldsAnyBlock(ImportRun& run, const std::filesystem::path& path,
                   std::span<const std::string_view> names);

// Runs one reader of a driver as a step of its own under the driver's
// location text; a result of 0 sets `failed`, an error that ends the
// reader marks the run stopped.
template <class Reader>
void RunDriverStep(ImportRun& run, const char* location, bool& failed, Reader&& reader) {
  if (run.left) return;
  int32_t result = 0;
  ErrorTrap trap(location);
  if (!trap.Run([&] { result = reader(); })) run.left = true;
  if (trap.Stopped()) run.stopped = true;
  if (result == 0) failed = true;
}

// The drivers with their outcomes (modFileImport.h gives their results).
ImportReport LegacyVL5Import(const std::filesystem::path& path, ProjectObjects& set,
                             TaskListData& tasks);
ImportReport LegacyMDLImport(const std::filesystem::path& path, ProjectObjects& set);
ImportReport OstranaImport(const std::filesystem::path& path, ProjectObjects& set);

}  // namespace varnel
