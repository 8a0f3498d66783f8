#include "files/ImportRunReport.h"

#include <algorithm>
#include <fstream>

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

bool ImportFileReadable(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  std::ifstream file(path, std::ios::binary);
  return file.good();
}

bool HoldsAnyBlock(ImportRun& run, const std::filesystem::path& path,
                   std::span<const std::string_view> names) {
  clsMVFileINI file(run.file);
  return std::ranges::any_of(names,
                             [&](std::string_view name) { return file.ReadBlock(name, path) == 1; });
}

}  // namespace varnel
