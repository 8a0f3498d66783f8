// The import entry point of File > Import.
#include "files/ImportRunReport.h"
#include "files/ShipObjectFile.h"

namespace varnel {

namespace {

ImportReport ReadIntoNewSet(const std::filesystem::path& path, ImportFileKind kind, const FileKind& fileKind,
                            ProjectObjects& set, TaskListData& tasks) {
  ImportReport refused{0, ImportOutcome::Failed, {}};
  if (!ImportFileReadable(path, fileKind, &refused.refusal)) return refused;
  switch (kind) {
    case ImportFileKind::LegacyProject:
      return LegacyVL5Import(path, set, tasks);
    case ImportFileKind::LegacyModel:
      return LegacyMDLImport(path, set);
    case ImportFileKind::Ostrana:
      return OstranaImport(path, set);
    case ImportFileKind::ShipObject: {
      if (!IsShipObjectDocument(path)) return {0, ImportOutcome::Failed, {}};
      const int32_t result = ImportShipObjectFile(path, set);
      return {result, result == 1 ? ImportOutcome::Complete : ImportOutcome::Failed, {}};
    }
  }
  return {0, ImportOutcome::Failed, {}};
}

}  // namespace

ImportReport ImportFileIntoNewSet(const std::filesystem::path& path, ImportFileKind kind,
                                  ProjectObjects& set, TaskListData& tasks) {
  const FileKind& fileKind = kind == ImportFileKind::ShipObject ? kShipObjectFileKind : kLegacyProjectFileKind;
  ImportReport report = ReadIntoNewSet(path, kind, fileKind, set, tasks);
  NameWideTextRefusal(report, path, fileKind,
                      kind == ImportFileKind::ShipObject ? TextStructure::Json : TextStructure::BlockTag);
  return report;
}

}  // namespace varnel
