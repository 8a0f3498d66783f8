// The block readers of the legacy project and model file import, one per
// block or group of blocks; each opens its block with `in` (a missing block
// sets the failure mark and reads nothing) and runs each key row as its own
// step. The drivers (LegacyImportDrivers.cpp) call them in file order.
#pragma once

#include <array>

#include "files/BlockTagImport.h"
#include "model/ProjectObjects.h"
#include "model/TaskList.h"

namespace varnel {

// The decimal-count keys of [Units] (the foreign file has the same twelve)
// and the quantities whose display formats they set.
struct LegacyDecimalKey {
  const char* key;
  UnitQuantity quantity;
};
const std::array<LegacyDecimalKey, 12>& LegacyDecimalKeys();
// Reads the twelve decimal keys into the formats, then sets the viscosity
// format "0.00000e+0".
void ReadDecimalKeys(BlockTagImport& in, clsMVUnits& units);

// The value formatted with the length format of `units` and read back, so
// it carries only the displayed decimals.
double RoundToLengthFormat(const clsMVUnits& units, double value);
// The planing chine stations: the forward station's position, beam (key
// `beamKey`), deadrise (`deadriseKey`) and chine height, copied to the aft
// station at the transom; the chine warp 0.
void SetChineStations(BlockTagImport& in, const clsMVUnits& units, clsMVHull& hull,
                      const char* beamKey, const char* deadriseKey);

// [Varnel]
void ReadLegacyVarnelBlock(BlockTagImport& in, clsMVProject& project);
// [Units]: thirteen unit words, the Celsius temperature, twelve decimal
// counts and the viscosity format.
void ReadLegacyUnitsBlock(BlockTagImport& in, clsMVUnits& units);
// [Condition]: density, viscosity and the water definition (custom for a
// model file, else classified from density and viscosity).
bool ReadLegacyConditionBlock(BlockTagImport& in, clsMVWaterProperties& water, bool isModelFile);
// Both answer whether the block was found.
// [Hull] into `hull` (whose units are `units`). `propulsion` receives the
// shaft, gear and added-mass keys; nullptr (the hull-only import) leaves
// those keys unread and reads "VCEProp" only when above 0.
bool ReadLegacyHullBlock(BlockTagImport& in, const clsMVUnits& units, clsMVHull& hull,
                         clsMVPropulsion* propulsion);
// [Resistance] of a project file, with its fixed settings.
void ReadLegacyResistanceBlock(BlockTagImport& in, ProjectObjects& set);
// The form factor of [Resistance] and the model data of [Results] of a
// model file, with the fixed settings of a model.
void ReadLegacyModelResistance(BlockTagImport& in, ProjectObjects& set);
// [Other], [Wind], [Seas] and [Channel].
void ReadLegacyEnvironmentBlocks(BlockTagImport& in, ProjectObjects& set);
// [System]
void ReadLegacySystemBlock(BlockTagImport& in, ProjectObjects& set);
// [Appendages]
void ReadLegacyAppendagesBlock(BlockTagImport& in, ProjectObjects& set);
// [OptSystem] without its design speed.
void ReadLegacyOptSystemBlock(BlockTagImport& in, ProjectObjects& set);
// [Speeds], the design speed of [OptSystem] (not for a model file) and the
// result arrays of [Results] (up to "TrimAngle" for a model file).
void ReadLegacyResultBlocks(BlockTagImport& in, ProjectObjects& set, bool isModelFile);

// The appendage definition a drag method implies: 0 percentage for method
// 0, 1 simple for 1 to 4, else 2 component.
int32_t AppendageDefinitionOfMethod(int32_t method);
// The hydrodynamic type a bare-hull method implies: 2 planing for 32 to 35,
// else 1 (ITTC-78 (CT)).
int32_t HydrodynamicTypeOfMethod(int32_t method);

// [TaskList]: at most kMaxTaskCount tasks.
void ReadLegacyTaskListBlock(BlockTagImport& in, TaskListData& tasks);

// The stabilizer fins' planform set to 0 with the dynamic multiplier 1, and
// the bilge keels' length and projection 0 (neither file carries them).
void ClearStabilizerAndBilgeKeelGeometry(clsMVAppendage& a);

// The drag-component words "Off", "Calc", "User" as the stored state: 0
// "Off", else 2 "Lock".
int32_t LegacyDragComponentState(int16_t wordIndex);

}  // namespace varnel
