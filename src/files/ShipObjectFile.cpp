// Export and import of the ship object file. Each block is written and read
// by its data class; the propeller and speed blocks in their reduced forms.
#include "files/ShipObjectFile.h"

#include "core/ErrorTrap.h"
#include "core/UserMessages.h"
#include "files/dialect/DocumentFaultsAsLines.h"
#include "files/ImportRunReport.h"
#include "files/modFileExport.h"
#include "files/modFileImport.h"
#include "model/ClearAllErrorStacksHook.h"
#include "model/ProjectFile.h"
#include "model/ProjectSet.h"
#include "platform/modMVSystemUtilities.h"

namespace varnel {
namespace {

constexpr int32_t kReducedPropeller = clsMVPropeller::kShipObjectBlock;
constexpr int32_t kReducedSpeeds = 1;

// Runs the steps of a procedure; from an error on, the result is 0.
class ShipSteps {
 public:
  explicit ShipSteps(std::string location) : trap_(std::move(location)) {}
  template <class Step>
  bool Run(Step&& step) {
    bool failedHere = true;
    const bool goOn = trap_.Run([&] {
      failedHere = true;
      step();
      failedHere = false;
    });
    if (failedHere) result_ = 0;
    return goOn;
  }
  int32_t Result() const { return result_; }

 private:
  ErrorTrap trap_;
  int32_t result_ = 1;
};

}  // namespace

bool IsShipObjectDocument(const std::filesystem::path& path) {
  if (!ImportFileReadable(path, kShipObjectFileKind)) return false;
  clsMVFileJSON file;
  file.ReadFile(path);
  if (file.ErrorsFound() || !file.Parsed.IsTable()) return false;
  const JsonTablePtr root = file.Parsed.AsTable();
  if (!root) return false;
  for (const std::string_view block : kShipObjectBlocks) {
    if (root->Exists(block)) return true;
  }
  return false;
}

namespace {

// Import's reading of a ship object file with `read` (ImportShipObjectFile
// into the objects at hand).
template <class Read>
ImportReport ShipObjectReport(const std::filesystem::path& path, Read&& read) {
  return ReadImportFile(path, kShipObjectFileKind, TextStructure::Json, [&] {
    if (!IsShipObjectDocument(path)) return ImportReport{0, ImportOutcome::Failed, {}};
    const int32_t result = read();
    return ImportReport{result, result == 1 ? ImportOutcome::Complete : ImportOutcome::Failed, {}};
  });
}

}  // namespace

ImportReport ImportShipObjectReport(const std::filesystem::path& path, ProjectObjects& set) {
  return ShipObjectReport(path, [&] { return ImportShipObjectFile(path, set); });
}

ImportReport ReadReferenceShipFile(const std::filesystem::path& path, ReferenceShipSet& ship) {
  return ShipObjectReport(path, [&] {
    return ImportShipObjectFile(path, *ship.project, *ship.units, *ship.waterProperties, *ship.hull,
                                *ship.appendage, *ship.ittc78Expansion, *ship.propeller, *ship.speedPerformance);
  });
}

int32_t ExportShipObjectFile(const std::filesystem::path& path, clsMVProject& /*project*/,
                             clsMVUnits& units, clsMVWaterProperties& water, clsMVHull& hull,
                             clsMVAppendage& appendage, clsMVITTC78Expansion& ittc78,
                             clsMVPropeller& propeller, clsMVSpeedPerformance& speeds) {
  ShipSteps steps("Writing [HULL] blocks");
  const std::string text = path.string();
  // The identity always comes from a fresh project object.
  clsMVProject identity;
  clsMVFileJSON file;
  file.SetFileKind(kShipObjectFileKind);
  bool written = false;
  const bool done =
      steps.Run([&] {
        identity.LetProjectID("");
        identity.LetDescription(std::string(kShipObjectDescription));
        identity.LetFileName(GetFileNameFromPath(text));
        identity.LetFileFolder(GetFolderFromPath(text));
        identity.LetFilePath(text);
      }) &&
      steps.Run([&] { identity.WriteFileBlock(file); }) &&
      steps.Run([&] { units.WriteFileBlock(file); }) &&
      steps.Run([&] { water.WriteFileBlock(file); }) && steps.Run([&] { hull.WriteFileBlock(file); }) &&
      steps.Run([&] { appendage.WriteFileBlock(file); }) &&
      steps.Run([&] { ittc78.WriteFileBlock(file); }) &&
      steps.Run([&] { propeller.WriteFileBlock(file, nullptr, kReducedPropeller); }) &&
      steps.Run([&] { speeds.WriteFileBlock(file, nullptr, kReducedSpeeds); }) &&
      steps.Run([&] { written = file.WriteFile(path); });
  if (!done) return 0;
  water.ClearErrorStack();
  hull.ClearErrorStack();
  appendage.ClearErrorStack();
  ittc78.ClearErrorStack();
  speeds.ClearErrorStack();
  return written ? steps.Result() : 0;
}

int32_t ExportShipObjectFile(const std::filesystem::path& path, ProjectObjects& set) {
  return ExportShipObjectFile(path, *set.project, *set.units, *set.waterProperties, *set.hull,
                              *set.appendage, *set.ittc78Expansion, *set.propeller,
                              *set.speedPerformance);
}

int32_t ImportShipObjectFile(const std::filesystem::path& path, clsMVProject& project,
                             clsMVUnits& units, clsMVWaterProperties& water, clsMVHull& hull,
                             clsMVAppendage& appendage, clsMVITTC78Expansion& ittc78,
                             clsMVPropeller& propeller, clsMVSpeedPerformance& speeds) {
  clsMVFileJSON file;
  DocumentFaultsAsLines faults(file);
  ShipSteps steps("importing HULL file");
  bool complete = true;
  const auto read = [&](auto reader) {
    return steps.Run([&] {
      if (reader() == 0) complete = false;
    });
  };
  const bool done =
      steps.Run([&] { file.ReadFile(path); }) && read([&] { return project.ReadFileBlock(file); }) &&
      read([&] { return units.ReadFileBlock(file); }) &&
      read([&] { return water.ReadFileBlock(file); }) &&
      read([&] { return hull.ReadFileBlock(file); }) &&
      read([&] { return appendage.ReadFileBlock(file); }) &&
      read([&] { return ittc78.ReadFileBlock(file); }) &&
      read([&] { return propeller.ReadFileBlock(file, nullptr, kReducedPropeller); }) &&
      read([&] { return speeds.ReadFileBlock(file, nullptr, kReducedSpeeds); }) &&
      steps.Run([&] {
        if (!complete) AskFileSpecificationWarning(file, project.Source(), MessageIcon::None);
      });
  if (!done) return 0;
  // A standard water holds its standard values in the units read, whatever the file stated.
  water.ApplyWaterDefinition();
  for (DataObject* filled : std::initializer_list<DataObject*>{&water, &hull, &appendage, &ittc78,
                                                               &propeller, &speeds}) {
    filled->ClearErrorStack();
  }
  ClearAllErrorStacks();
  return steps.Result();
}

int32_t ImportShipObjectFile(const std::filesystem::path& path, ProjectObjects& set) {
  return ImportShipObjectFile(path, *set.project, *set.units, *set.waterProperties, *set.hull,
                              *set.appendage, *set.ittc78Expansion, *set.propeller,
                              *set.speedPerformance);
}

}  // namespace varnel
