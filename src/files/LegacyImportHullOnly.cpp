// The hull of a legacy project file taken into the open project. The file's
// units, water and hull are read into objects of their own; the project's
// water and hull change only once the whole file was read, expressed in the
// project's units.
#include "core/UserMessages.h"
#include "files/ImportRunReport.h"
#include "files/LegacyImportBlocks.h"
#include "files/SpeedTableImport.h"

namespace varnel {
namespace {

constexpr int32_t kCalc = 1;
constexpr int32_t kDefined = 3;

void ResetHullResults(BlockTagImport& in, ProjectObjects& set) {
  clsMVSpeedPerformance& s = *set.speedPerformance;
  if (s.count() < 1) return;
  in.Row([&] {
    for (int16_t i = 0; i < s.count(); ++i) SetFroudeNumbers(s, i, *set.hull);
  });
  in.Row([&] {
    const clsMVResistance& r = *set.resistance;
    if (r.HullDragEnabled() != kCalc || r.HullDragTechnique() == kDefined) return;
    for (int16_t i = 0; i < s.count(); ++i) {
      s.LetCoefDragBareHull(0, i);
      s.LetCoefDragBareHullFriction(0, i);
      s.LetCoefDragBareHullViscous(0, i);
      s.LetCoefDragBareHullResiduary(0, i);
      s.LetDynamicTrimDeg(0, i);
      s.LetDragBareHull(0, i);
      s.LetDragTotal(0, i);
      s.LetPowerEffectiveBareHull(0, i);
      s.LetPowerEffectiveTotal(0, i);
    }
  });
  in.Row([&] {
    const clsMVPropulsion& p = *set.propulsion;
    if (p.PropulsionInteractionEnabled() != kCalc || p.PropulsionInteractionTechnique() == kDefined) {
      return;
    }
    for (int16_t i = 0; i < s.count(); ++i) {
      s.LetWakeFraction(0, i);
      s.LetThrustDeduction(0, i);
      s.LetRelRotEfficiency(0, i);
    }
  });
}

}  // namespace

ImportReport ImportLegacyHullFileReport(const std::filesystem::path& path, ProjectObjects& set,
                                        bool resetPerformanceData) {
  ImportRun run;
  ImportReport refused{0, ImportOutcome::Failed, {}};
  if (!ImportFileReadable(path, kLegacyProjectFileKind, &refused.refusal)) return refused;
  BlockTagImport in(path, run);
  auto fileUnits = std::make_shared<clsMVUnits>();
  ReadLegacyUnitsBlock(in, *fileUnits);
  auto water = std::make_shared<clsMVWaterProperties>();
  water->SetLinkedClasses(fileUnits);
  const bool haveCondition = ReadLegacyConditionBlock(in, *water, false);
  // The hull is read with the water the project will keep.
  in.Row([&] { water->ApplyWaterDefinition(); });
  auto hull = std::make_shared<clsMVHull>();
  hull->SetLinkedClasses(fileUnits, water);
  const bool haveHull = ReadLegacyHullBlock(in, *fileUnits, *hull, nullptr);
  // Into the project's units, still apart from the project.
  in.Row([&] {
    water->SetLinkedClasses(set.units);
    water->ConvertAllData(*set.units, *fileUnits);
    hull->LetHullPropulsorType(set.hull->HullPropulsorType());
    hull->SetLinkedClasses(set.units, set.waterProperties);
    hull->ConvertAllData(*set.units, *fileUnits);
  });
  // Refused: nothing of the project changes and nothing is shown.
  if (run.left || run.stopped) return {0, ImportOutcome::Failed, {}, true};
  if (!haveHull) {
    ImportReport notHull{0, ImportOutcome::Failed, {}};
    NameWideTextRefusal(notHull, path, kLegacyProjectFileKind, TextStructure::BlockTag);
    return notHull;
  }

  clsMVWaterProperties& projectWater = *set.waterProperties;
  if (haveCondition) {
    if (water->WaterDefinitionIndex() != projectWater.WaterDefinitionIndex()) {
      ShowWarningMessage(WarningKind::Warning,
                         "The water density for the imported hull data is different from the "
                         "existing project. Water properties will be set to the values from the "
                         "imported hull block.",
                         "Water properties warning");
    }
    projectWater.LetWaterDefinitionIndex(water->WaterDefinitionIndex());
    projectWater.LetDensity(water->Density());
    projectWater.LetViscosity(water->Viscosity());
    projectWater.LetTemperature(water->Temperature());
    projectWater.ApplyWaterDefinition();
  }
  set.hull->CopyValuesFrom(*hull);
  ShowWarningMessage(WarningKind::Warning,
                     "The active hull-dependent performance data will be deleted (including form "
                     "factor).",
                     "Performance data warning");
  set.ittc78Expansion->LetHullFormFactor(0);
  if (resetPerformanceData) ResetHullResults(in, set);
  if (run.left) return {0, ImportOutcome::Failed, {}};
  ClearImportErrorStacks(set);
  // The hull is taken: an error in the reset above leaves it incomplete.
  const int32_t result = in.Result();
  return {result, result == 1 ? ImportOutcome::Complete : ImportOutcome::Incomplete,
          run.namedValues};
}

int32_t ImportLegacyHullFile(const std::filesystem::path& path, ProjectObjects& set,
                             bool resetPerformanceData) {
  return ImportLegacyHullFileReport(path, set, resetPerformanceData).result;
}

}  // namespace varnel
