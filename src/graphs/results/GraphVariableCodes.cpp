// The graph variable codes of both modes: one table per mode (the column
// index of its results table → the result's getter), a flag for the codes a
// compare file also delivers, and the one fill routine over them.
#include <array>
#include <span>

#include "graphs/results/modGraphs.h"

namespace varnel {

namespace {

using Getter = double (*)(const clsMVSpeedPerformance&, int16_t speed, int32_t unit);

struct CodeEntry {
  Getter get = nullptr;        // null: the code has no data
  Dim dim = Dim::None;         // the quantity of a dimensional result
  bool inOverlay = true;       // a compare file delivers it too
};

#define PLAIN(Name)                                                                         \
  CodeEntry {                                                                               \
    [](const clsMVSpeedPerformance& r, int16_t i, int32_t) { return r.Name(i); }, Dim::None \
  }
#define DIMENSIONAL(Name)                                                                  \
  CodeEntry {                                                                              \
    [](const clsMVSpeedPerformance& r, int16_t i, int32_t u) { return r.Name(i, u); },     \
        clsMVSpeedPerformance::k##Name.dim                                                 \
  }
#define CURRENT_ONLY(entry) \
  [] {                      \
    CodeEntry e = entry;    \
    e.inOverlay = false;    \
    return e;               \
  }()

// The hull form factor 1 + k: CV / CF where CF is positive, else 0.
double FormFactor(const clsMVSpeedPerformance& r, int16_t i, int32_t) {
  const double friction = r.CoefDragBareHullFriction(i);
  if (!(friction > 0)) return 0;
  return r.CoefDragBareHullViscous(i) / r.CoefDragBareHullFriction(i);
}

const std::array<CodeEntry, 28>& ResistanceCodes() {
  static const std::array<CodeEntry, 28> codes = {
      DIMENSIONAL(Speed),
      PLAIN(CoefFroudeLength),
      PLAIN(CoefFroudeVolume),
      PLAIN(CoefFroudeChineBeam),
      PLAIN(CoefReynoldsLength),
      PLAIN(CoefDragBareHullFriction),
      CodeEntry{FormFactor},
      PLAIN(CoefDragBareHullResiduary),
      PLAIN(CoefDragBareHullRoughness),
      PLAIN(CoefDragBareHullCorrAllowance),
      PLAIN(CoefDragBareHull),
      PLAIN(DynamicTrimDeg),
      PLAIN(CoefPlaningLkeelLpRatio),
      PLAIN(CoefPlaningHumpSpeedMultiplier),
      DIMENSIONAL(DragBareHull),
      DIMENSIONAL(DragAppendages),
      DIMENSIONAL(DragWind),
      DIMENSIONAL(DragEquilibriumPlaning),
      DIMENSIONAL(DragSeas),
      DIMENSIONAL(DragChannel),
      DIMENSIONAL(DragMargin),
      DIMENSIONAL(DragTotal),
      DIMENSIONAL(PowerEffectiveBareHull),
      DIMENSIONAL(PowerEffectiveTotal),
      PLAIN(CoefDragBareHullResiduaryTelfer),
      PLAIN(CoefDragBareHullTelfer),
      CURRENT_ONLY(PLAIN(CoefDragBareHullWeightRatio)),
      CURRENT_ONLY(PLAIN(CoefDragBareHullResiduaryAlignmentMultiplier)),
  };
  return codes;
}

const std::array<CodeEntry, 49>& PropulsionCodes() {
  static const std::array<CodeEntry, 49> codes = {
      DIMENSIONAL(Speed),
      PLAIN(CoefFroudeLength),
      PLAIN(CoefFroudeVolume),
      PLAIN(CoefFroudeChineBeam),
      DIMENSIONAL(PowerEffectiveTotal),
      PLAIN(WakeFraction),
      PLAIN(ThrustDeduction),
      PLAIN(RelRotEfficiency),
      PLAIN(EngineRPM),
      DIMENSIONAL(PowerBrakePerProp),
      DIMENSIONAL(FuelRatePerEngine),
      PLAIN(PercentEngineLoadFactor),
      PLAIN(PropulsorEfficiency),
      PLAIN(OverallPropulsiveEfficiency),
      DIMENSIONAL(PropulsorThrust),
      DIMENSIONAL(TotalDeliveredThrust),
      DIMENSIONAL(TotalNetTowpull),
      PLAIN(PropulsorRPM),
      DIMENSIONAL(PropulsorTorque),
      DIMENSIONAL(PowerDeliveredPerProp),
      DIMENSIONAL(PowerShaftPerProp),
      DIMENSIONAL(PowerShaftTotal),
      DIMENSIONAL(PowerBrakeTotal),
      PLAIN(TransportFactor),
      DIMENSIONAL(CPMeanPitch),
      PLAIN(SigmaV),
      CURRENT_ONLY(PLAIN(SigmaN)),
      CURRENT_ONLY(PLAIN(Sigma07R)),
      DIMENSIONAL(MinPitchFaceCav),
      DIMENSIONAL(TipSpeed),
      PLAIN(RecommendedEAR),
      DIMENSIONAL(MeanBladePressure),
      PLAIN(PercentCavAverage),
      PLAIN(PercentCavPeak),
      PLAIN(CoefPropulsorJ),
      PLAIN(CoefPropulsorKT),
      PLAIN(CoefPropulsorKQ),
      CodeEntry{},  // 37, the nozzle thrust coefficient: a column without graph data
      PLAIN(CoefPropulsorKTJ2),
      PLAIN(CoefPropulsorKQJ3),
      PLAIN(CoefPropulsorCTH),
      PLAIN(CoefPropulsorCP),
      PLAIN(CoefPropulsorReynolds),
      PLAIN(AccelGravities),
      PLAIN(AccelTimeSecs),
      DIMENSIONAL(AccelDistance),
      CURRENT_ONLY(PLAIN(WakeFractionAlignmentMultiplier)),
      CURRENT_ONLY(PLAIN(ThrustDeductionAlignmentMultiplier)),
      CURRENT_ONLY(PLAIN(RelRotEfficiencyAlignmentMultiplier)),
  };
  return codes;
}

#undef PLAIN
#undef DIMENSIONAL
#undef CURRENT_ONLY

// The one fill. With `projectUnits` the values are asked for in the unit that
// object selects (a compare file's fill, where only overlay codes count);
// without it they come as stored.
int32_t FillGraphData(const clsMVSpeedPerformance& results, std::span<const CodeEntry> table,
                      const clsMVUnits* projectUnits, int32_t code, std::vector<double>& values) {
  const int16_t count = results.count();
  if (count < 1) return 0;
  values.assign(size_t(count), 0.0);
  const CodeEntry* entry = code >= 0 && size_t(code) < table.size() ? &table[size_t(code)] : nullptr;
  if (entry && projectUnits && !entry->inOverlay) entry = nullptr;
  if (!entry || !entry->get) return 0;
  for (int16_t i = 0; i < count; ++i) {
    const int32_t unit = projectUnits && entry->dim != Dim::None
                             ? projectUnits->Index(QuantityOf(entry->dim))
                             : -1;
    values[size_t(i)] = entry->get(results, i, unit);
  }
  return 1;
}

}  // namespace

int32_t GetResistanceGraphData(const clsMVSpeedPerformance& results, int32_t code,
                               std::vector<double>& values) {
  return FillGraphData(results, ResistanceCodes(), nullptr, code, values);
}

int32_t GetPropulsionGraphData(const clsMVSpeedPerformance& results, int32_t code,
                               std::vector<double>& values) {
  return FillGraphData(results, PropulsionCodes(), nullptr, code, values);
}

int32_t GetCustomGraphResistanceData(const ProjectObjects& overlay, const clsMVUnits& projectUnits,
                                     int32_t code, std::vector<double>& values) {
  return FillGraphData(*overlay.speedPerformance, ResistanceCodes(), &projectUnits, code, values);
}

int32_t GetCustomGraphPropulsionData(const ProjectObjects& overlay, const clsMVUnits& projectUnits,
                                     int32_t code, std::vector<double>& values) {
  return FillGraphData(*overlay.speedPerformance, PropulsionCodes(), &projectUnits, code, values);
}

}  // namespace varnel
