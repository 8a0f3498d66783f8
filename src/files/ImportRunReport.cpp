#include "files/ImportRunReport.h"

#include <algorithm>

#include "core/FileRead.h"

#include "model/ClearAllErrorStacksHook.h"

namespace varnel {

ImportReport MakeImportReport(const ImportRun& run, int32_t result) {
  if (run.left || run.stopped) return {0, ImportOutcome::Failed, {}, true};
  if (run.blocksFound == 0) return {0, ImportOutcome::Failed, {}};
  return {result, result == 1 ? ImportOutcome::Complete : ImportOutcome::Incomplete,
          run.namedValues};
}

void ClearImportErrorStacks(ProjectObjects& set) {
  set.ClearErrorStacks();
  ClearAllErrorStacks();
}

bool ImportFileReadable(const std::filesystem::path& path, const FileKind& kind, std::string* refusal) {
  const FileReadResult look = LookAtFileToRead(path, kind.largest);
  if (look.fault == FileReadFault::TooLarge && refusal) {
    *refusal = FileTooLargeText(look.size, kind.name, kind.largest);
  }
  return static_cast<bool>(look);
}

void NameWideTextRefusal(ImportReport& report, const std::filesystem::path& path, const FileKind& kind,
                         TextStructure structure) {
  if (report.outcome != ImportOutcome::Failed || report.stopped || !report.refusal.empty()) return;
  report.refusal = WideTextSentenceOfFile(path, kind, structure);
}

bool HoldsAnyBlock(ImportRun& run, const std::filesystem::path& path,
                   std::span<const std::string_view> names) {
  clsMVFileINI file(run.file);
  return std::ranges::any_of(names,
                             [&](std::string_view name) { return file.ReadBlock(name, path) == 1; });
}

}  // namespace varnel
