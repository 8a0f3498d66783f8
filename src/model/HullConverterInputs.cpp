#include "model/HullConverterInputs.h"

#include "model/clsMVHull.h"

namespace varnel {

std::string CaptionOfFieldName(const std::string& fieldName) {
  const size_t first = fieldName.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  size_t last = fieldName.find_last_not_of(' ');
  if (fieldName[last] == ':') --last;
  return fieldName.substr(first, last - first + 1);
}

namespace {

// A dimension of the hull: its value in current units and its caption.
struct HullDimension {
  double (clsMVHull::*value)(int32_t) const;
  std::string (clsMVHull::*fieldName)() const;
};

HullDimension DimensionOf(HullInput input) {
  using H = clsMVHull;
  switch (input) {
    case HullInput::LengthWL: return {&H::LengthWL, &H::LengthWLFieldName};
    case HullInput::BeamWLMax: return {&H::BeamWLMax, &H::BeamWLMaxFieldName};
    case HullInput::DraftSubmergedMax: return {&H::DraftSubmergedMax, &H::DraftSubmergedMaxFieldName};
    case HullInput::Displacement: return {&H::Displacement, &H::DisplacementFieldName};
    case HullInput::AreaSectMax: return {&H::AreaSectMax, &H::AreaSectMaxFieldName};
    case HullInput::LengthProjPlaningBottom:
      return {&H::LengthProjPlaningBottom, &H::LengthProjPlaningBottomFieldName};
    case HullInput::WaterDensity: break;
  }
  return {};
}

}  // namespace

std::vector<std::string> MissingHullInputs(const clsMVHull& hull, std::initializer_list<HullInput> inputs) {
  std::vector<std::string> missing;
  for (const HullInput input : inputs) {
    if (input == HullInput::WaterDensity) {
      const clsMVWaterProperties* water = hull.WaterProperties().get();
      if (water == nullptr || !(water->Density(-1) > 0))
        missing.push_back(water ? CaptionOfFieldName(water->DensityFieldName()) : "Density");
      continue;
    }
    const HullDimension dimension = DimensionOf(input);
    if (!((hull.*dimension.value)(-1) > 0)) missing.push_back(CaptionOfFieldName((hull.*dimension.fieldName)()));
  }
  return missing;
}

std::string MissingHullInputsMessage(const std::vector<std::string>& missing, const std::string& symbol,
                                     const std::string& typed, const std::string& target) {
  std::string text;
  for (const std::string& caption : missing) text += (text.empty() ? "" : ", ") + caption + " is 0";
  return text + ": the typed " + symbol + " of " + typed + " gives no " + target + ".";
}

std::string CoefficientOutOfRangeMessage(const std::string& symbol, const std::string& typed,
                                         const std::string& target, bool divides) {
  const std::string kind = symbol.find('/') != std::string::npos ? "ratio" : "coefficient";
  return "The typed " + symbol + " of " + typed + " gives no " + target + ": the " + kind +
         (divides ? " must be above 0." : " must not be below 0.");
}

}  // namespace varnel
