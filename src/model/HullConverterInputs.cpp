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

std::vector<std::string> MissingHullInputs(const clsMVHull& hull, std::initializer_list<HullInput> inputs) {
  std::vector<std::string> missing;
  for (const HullInput input : inputs) {
    switch (input) {
      case HullInput::LengthWL:
        if (!(hull.LengthWL(-1) > 0)) missing.push_back(CaptionOfFieldName(hull.LengthWLFieldName()));
        break;
      case HullInput::BeamWLMax:
        if (!(hull.BeamWLMax(-1) > 0)) missing.push_back(CaptionOfFieldName(hull.BeamWLMaxFieldName()));
        break;
      case HullInput::DraftSubmergedMax:
        if (!(hull.DraftSubmergedMax(-1) > 0)) missing.push_back(CaptionOfFieldName(hull.DraftSubmergedMaxFieldName()));
        break;
      case HullInput::Displacement:
        if (!(hull.Displacement(-1) > 0)) missing.push_back(CaptionOfFieldName(hull.DisplacementFieldName()));
        break;
      case HullInput::AreaSectMax:
        if (!(hull.AreaSectMax(-1) > 0)) missing.push_back(CaptionOfFieldName(hull.AreaSectMaxFieldName()));
        break;
      case HullInput::LengthProjPlaningBottom:
        if (!(hull.LengthProjPlaningBottom(-1) > 0))
          missing.push_back(CaptionOfFieldName(hull.LengthProjPlaningBottomFieldName()));
        break;
      case HullInput::WaterDensity: {
        const clsMVWaterProperties* water = hull.WaterProperties().get();
        if (water == nullptr || !(water->Density(-1) > 0))
          missing.push_back(water ? CaptionOfFieldName(water->DensityFieldName()) : "Density");
        break;
      }
    }
  }
  return missing;
}

std::string MissingHullInputsMessage(const std::vector<std::string>& missing, const std::string& symbol,
                                     const std::string& typed, const std::string& target) {
  std::string text;
  for (const std::string& caption : missing) text += (text.empty() ? "" : ", ") + caption + " is 0";
  return text + ": the typed " + symbol + " of " + typed + " gives no " + target + ".";
}

}  // namespace varnel
