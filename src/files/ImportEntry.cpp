// The import entry point of File > Import.
#include "files/ImportRunReport.h"
#include "files/ShipObjectFile.h"

namespace varnel {

namespace {

// The block/tag kinds, read by their drivers.
ImportReport ReadBlockTagFile(const std::filesystem::path& path, ImportFileKind kind, ProjectObjects& set,
                              TaskListData& tasks) {
  switch (kind) {
    case ImportFileKind::LegacyModel:
      return LegacyMDLImport(path, set);
    case ImportFileKind::Ostrana:
      return OstranaImport(path, set);
    default:
      return LegacyVL5Import(path, set, tasks);
  }
}

}  // namespace

ImportReport ImportFileIntoNewSet(const std::filesystem::path& path, ImportFileKind kind,
                                  ProjectObjects& set, TaskListData& tasks) {
  if (kind == ImportFileKind::ShipObject) return ImportShipObjectReport(path, set);
  return ReadImportFile(path, kLegacyProjectFileKind, TextStructure::BlockTag,
                        [&] { return ReadBlockTagFile(path, kind, set, tasks); });
}

}  // namespace varnel
