#include "prediction/KTKQDataPropeller.h"

#include <memory>

#include "model/PropellerInputRanges.h"
#include "model/clsMVHull.h"
#include "model/clsMVPropeller.h"
#include "model/clsMVPropulsion.h"
#include "prediction/ComputedMethods.h"
#include "prediction/modMVPropellerSeries.h"

namespace varnel {
namespace {

constexpr int32_t kInteractionCalc = 1;
constexpr int32_t kTechniquePrediction = 0;

// The data the Calculate computes with, under KT-KQ data; nullptr otherwise.
std::shared_ptr<const UserKTKQData> DataOf(int32_t calcType) {
  return ComputesWithKTKQData(calcType) ? CurrentUserKTKQData() : nullptr;
}

std::string DataName(const UserKTKQData& data) {
  return data.description.empty() ? std::string("KT-KQ data") : "KT-KQ data \"" + data.description + "\"";
}

// The three values, each with what the data give and what the propeller
// gives, as the refusal and the notes name them.
struct Value {
  const char* name;  // as the KT-KQ data window shows it
  const char* own;   // the propeller's own, in a sentence
  bool read;
  double data, propeller;
};

std::vector<Value> Values(const UserKTKQData& data, const clsMVPropeller& propeller, const DataPropellerReads& reads) {
  const double diameter = propeller.Diameter();
  const double pitch = propeller.PitchMean();
  const double ownPitchRatio = diameter > 0 && pitch > 0 ? pitch / diameter : 0;
  return {{"P/D", "the propeller's mean pitch to diameter", reads.pitchRatio, data.pitchRatio, ownPitchRatio},
          {"AE/A0", "the propeller's expanded area ratio", reads.areaRatio, data.areaRatio, propeller.ExpAreaRatio()},
          {"Blade count", "the propeller's blade count", reads.bladeCount, static_cast<double>(data.bladeCount),
           static_cast<double>(propeller.BladeCount())}};
}

}  // namespace

bool ComputesWithKTKQData(int32_t calcType) { return calcType == clsMVPropulsion::kKTKQData; }

double ComputedPitchMean(int32_t calcType, const clsMVPropeller& propeller, double diameter,
                         int32_t unitIndex) {
  const auto data = DataOf(calcType);
  if (data && data->pitchRatio > 0) return data->pitchRatio * diameter;
  return propeller.PitchMean(unitIndex);
}

double ComputedPitchRatio(int32_t calcType, const clsMVPropeller& propeller) {
  const auto data = DataOf(calcType);
  if (data && data->pitchRatio > 0) return data->pitchRatio;
  const double diameter = propeller.Diameter();
  return diameter > 0 ? propeller.PitchMean() / diameter : 0;
}

double ComputedExpAreaRatio(int32_t calcType, const clsMVPropeller& propeller) {
  const auto data = DataOf(calcType);
  if (data && data->areaRatio > 0) return data->areaRatio;
  return propeller.ExpAreaRatio();
}

int16_t ComputedBladeCount(int32_t calcType, const clsMVPropeller& propeller) {
  const auto data = DataOf(calcType);
  if (data && data->bladeCount > 0) return data->bladeCount;
  return propeller.BladeCount();
}

DataPropellerReads ReadsOfCalculate(const clsMVPropulsion& propulsion, const clsMVHull& hull) {
  DataPropellerReads reads;
  if (!ComputesWithKTKQData(propulsion.PropulsorCalcType())) return reads;
  if (propulsion.AnalysisTypeMethod() == clsMVPropulsion::kAnalysisFreeRun) reads = {true, true, true};
  const bool holtrop = propulsion.PropulsionInteractionEnabled() == kInteractionCalc &&
                       propulsion.PropulsionInteractionTechnique() == kTechniquePrediction &&
                       MethodComputed(MethodCatalogue::Interaction, propulsion.PropulsionInteractionMethod());
  if (!holtrop) return reads;
  // Read as the interaction reads it, which takes a count below 1 as 1.
  if (hull.PropulsorCountPerHull() > 1) {
    reads.pitchRatio = true;
  } else {
    reads.areaRatio = true;
  }
  return reads;
}

std::string KTKQDataPropellerRefusal(const clsMVPropulsion& propulsion, const clsMVPropeller& propeller,
                                     const DataPropellerReads& reads) {
  const auto data = DataOf(propulsion.PropulsorCalcType());
  if (!data) return "";
  for (const Value& v : Values(*data, propeller, reads)) {
    if (!v.read || v.data > 0 || v.propeller > 0) continue;
    return DataName(*data) + " " + v.name + " [" + RangeNumber(v.data) + "]: the data give none, nor does " + v.own +
           "; type it in the KT-KQ data window";
  }
  return "";
}

std::vector<std::string> KTKQDataPropellerNotes(const clsMVPropulsion& propulsion, const clsMVPropeller& propeller,
                                                const DataPropellerReads& reads) {
  std::vector<std::string> notes;
  const auto data = DataOf(propulsion.PropulsorCalcType());
  if (!data) return notes;
  for (const Value& v : Values(*data, propeller, reads)) {
    if (!v.read || v.data > 0 || !(v.propeller > 0)) continue;
    notes.push_back(DataName(*data) + " give no " + v.name + ": " + v.own + ", " + RangeNumber(v.propeller) +
                    ", is computed with as theirs");
  }
  return notes;
}

std::string KTKQDataCPPMethodNote(const clsMVPropulsion& propulsion, const clsMVPropeller& propeller) {
  if (!ComputesWithKTKQData(propulsion.PropulsorCalcType()) || propeller.PropellerType() != clsMVPropeller::kCPP) {
    return "";
  }
  return "CPP method \"" + propulsion.CPPMethodLabel(propulsion.CPPMethod()) +
         "\" is not applied to KT-KQ data: the data are one fixed-pitch propeller, run as such";
}

}  // namespace varnel
