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
  const ImportReport report = ReadImportFile(path, kLegacyProjectFileKind, TextStructure::BlockTag,
                                             [&] { return ReadBlockTagFile(path, kind, set, tasks); });
  // The file's units may have replaced the new project's without its water
  // (a file without a condition block): a standard water holds its standard
  // values in the units the project now has.
  set.waterProperties->ApplyWaterDefinition();
  return report;
}

}  // namespace varnel
