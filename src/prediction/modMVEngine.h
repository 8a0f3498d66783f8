// The engine in the propulsion prediction: whether its data can be used,
// its fuel rate at an operating point, and the import of the legacy engine
// file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "model/ProjectEngine.h"

namespace varnel {

class clsMVEngine;

// Decides whether the engine can be used, talking to the user ("Engine Data
// Check" boxes): names an unnamed engine "Untitled Engine Object", reports a
// missing rated point or too few curve points, and offers to remove the
// curve points without a positive RPM or power (Cancel answers false at
// once). Run once before a calculation uses the engine, and by the engine
// editor; true when the engine can be used.
bool CheckEngineData(clsMVEngine& engine);

// The same decision without boxes and without changing the engine: a rated
// power and RPM above 0, at least two maximum-power points, and no or at
// least two defined-load points.
bool IsEngineDataUsable(const clsMVEngine& engine);

// Whether the fuel rate follows the defined-load curve where the analysis
// type lets it: a curve of 3 or more points that can give an engine RPM
// (DefinedLoadCurveUnusable); else the maximum-power curve serves.
bool FuelRateFollowsDefinedLoad(const clsMVEngine& engine);
// What the user is told when the fuel step cannot read a curve: "Engine
// maximum-power curve is not usable: <reason>; no fuel rate." (every method
// reads that curve), else, when the analysis type would follow the
// defined-load curve but that curve cannot be used, "Engine defined load
// curve is not usable: <reason>; fuel rate from the maximum-power curve.";
// "" when both serve.
std::string EngineFuelRateNote(const clsMVEngine& engine, int32_t analysisType);

// Fuel rate of one engine at an RPM and a brake power (in power unit
// `powerUnitsIndex`), in fuel-rate unit `fuelRateUnitsIndex`, -1 when it is
// not positive. The analysis type (clsMVPropulsion::AnalysisTypeMethod)
// decides the method: towing (1) and acceleration (3) scale the full-load
// fuel rate by the power used; the others follow a defined-load curve of 3
// or more points when the engine has a usable one. An unusable
// maximum-power curve (MaxPowerCurveUnusable) gives -1 by every method. Returns 1, or 0 with the
// reason recorded ("Engine data is not fully defined", fuelRate untouched) or
// after an unexpected failure. The caller has run CheckEngineData.
int32_t CalcEngineFuelConsumption(double& fuelRate, const clsMVEngine& engine, double RPM,
                                  double power, int32_t fuelRateUnitsIndex,
                                  int32_t powerUnitsIndex, int32_t analysisType);

// How the reading of a legacy engine file ended.
struct LegacyEngineImport {
  int32_t result = 0;  // 1 when every block and tag was found
  // A run-time error stopped the reading (whatever the answer in the error
  // window): the engine was left as it was.
  bool stopped = false;
  // The engine received the file's engine.
  bool taken = false;
  // The values read as 0 because their field cannot hold them, one line
  // each: block "tag" [kind: reason: value].
  std::string namedValues;
  // When the file was not taken for a fault that has a name (a list of more
  // values than a list holds), that fault: block "tag" holds more values
  // than can be read.
  std::string notWhole;
};

// Reads an engine from a legacy engine file ("*.eng", block/tag text) into
// `engine`: description, power and fuel-rate units (set on the engine's own
// units object), rating, and both curves, sorted and compacted. The
// parasitic load becomes 0 and the engine's error stack is cleared. Only a
// whole engine is taken: a file with a block or tag missing (an empty or
// cut-short file, a file of another kind), a list beyond the 16-bit count
// of a list, one without a rating or a curve point, or a reading stopped by
// a run-time error changes nothing of the engine. The description block
// alone may be missing (result 0, the engine taken): an engine left without
// a description takes the file's name without folder and extension.
LegacyEngineImport ReadLegacyEngineFile(clsMVEngine& engine, const std::filesystem::path& filePath);
// The result alone (0 also for a stopped reading). Missing blocks and tags
// give 0 with what was read in the engine; a stopped reading changes nothing.
int32_t ImportLegacyEngineFile(clsMVEngine& engine, const std::filesystem::path& filePath);

}  // namespace varnel
