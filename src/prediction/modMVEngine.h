// The engine in the propulsion prediction: whether its data can be used,
// its fuel rate at an operating point, and the import of the legacy engine
// file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/ProjectEngine.h"

namespace varnel {

class clsMVEngine;

// Decides whether the engine can be used, talking to the user ("Engine Data
// Check" boxes): names an unnamed engine "Untitled Engine Object", reports a
// missing rated point or too few curve points, and offers to remove the
// curve points without a positive RPM or power (OfferToRemoveInvalidPoints;
// Cancel answers false at once). The engine window's check, at its OK and
// before an engine export; true when the engine can be used.
bool CheckEngineData(clsMVEngine& engine);

// The part of the check a Calculate runs: the questions that offer to
// remove the invalid points of either curve (EngineCurvePointValid). False
// when the user cancels one; the curve is then left as it was.
bool OfferToRemoveInvalidPoints(clsMVEngine& engine);

// Whether the fuel rate follows the defined-load curve where the analysis
// type lets it: a curve of 3 or more points that can give an engine RPM
// (DefinedLoadCurveUnusable); else the maximum-power curve serves.
bool FuelRateFollowsDefinedLoad(const clsMVEngine& engine);

// What keeps the engine from giving a fuel rate at any speed under
// `analysisType`, as the Calculate tells it: "Engine maximum-power curve is
// not usable: <reason>; no fuel rate." when the curve cannot serve the
// reading the fuel rate takes of it (MaxPowerCurveUnusable, named for the
// reading at a power where that alone fails), or that the curve whose fuel
// rate the method starts from (the maximum-power curve, or the defined-load
// curve it follows) holds none; "" when the curves can give one.
std::string EngineNoFuelRateNote(const clsMVEngine& engine, int32_t analysisType);

// Everything the engine's data lack, one line each and tied to no speed,
// as the Calculate tells it once: a rated power not above 0 (no engine
// load), a rated RPM not above 0 (no engine RPM checked against it),
// EngineNoFuelRateNote, and a defined-load curve the analysis type would
// follow but cannot ("Engine defined load curve is not usable: <reason>;
// fuel rate from the maximum-power curve.").
std::vector<std::string> EngineDataNotes(const clsMVEngine& engine, int32_t analysisType);

// Why one speed has no fuel rate.
enum class NoFuelRate : uint8_t {
  None,                // it has one
  EngineData,          // the engine gives none at any speed (EngineNoFuelRateNote)
  BelowMaxPowerCurve,  // below the maximum-power curve's lowest RPM, where the curve extended
                       // along its lowest segment gives less than the power
  AboveMaxPowerCurve,  // the engine RPM lies above the maximum-power curve's highest RPM
  NotGiven,            // the curves hold no fuel rate there (a point of fuel rate 0)
};
struct NoFuelRateAt {
  NoFuelRate why = NoFuelRate::None;
  double maxPower = 0;  // BelowMaxPowerCurve: the extended curve's power, in the power unit asked
};

// Fuel rate of one engine at an RPM and a brake power (in power unit
// `powerUnitsIndex`), in fuel-rate unit `fuelRateUnitsIndex`, -1 when the
// curves give none (`none`, when given, says why). The analysis type
// (clsMVPropulsion::AnalysisTypeMethod) decides the method: towing (1) and
// acceleration (3) scale the full-load fuel rate by the power used; the
// others follow a defined-load curve of 3 or more points when the engine
// has a usable one. Below the maximum-power curve's lowest RPM the scaled
// method reads the curve extended along its lowest segment while that can
// deliver the power. The rated point is not read. Returns 1, or 0 for an
// analysis type without a method ("Analysis type") or after an unexpected
// failure, fuelRate untouched.
int32_t CalcEngineFuelConsumption(double& fuelRate, const clsMVEngine& engine, double RPM,
                                  double power, int32_t fuelRateUnitsIndex,
                                  int32_t powerUnitsIndex, int32_t analysisType,
                                  NoFuelRateAt* none = nullptr);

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
