#include "ui/entry/DuctedCorrectionWarning.h"

#include <string>

#include "core/UserMessages.h"
#include "model/clsMVPropellerSeries.h"
#include "model/clsMVPropulsion.h"

namespace varnel {

namespace {

constexpr int32_t kTechniqueDefined = 3;
constexpr int32_t kCorrectionOff = 0;
constexpr int32_t kCorrectionOn = 1;

bool SeriesWantsDuctedCorrection(int32_t series) {
  using S = clsMVPropellerSeries;
  return series == S::kKaplan19A || series == S::kKaplan19AKC || series == S::kKaplan33 ||
         series == S::kKaplan37 || series == S::kKaplan37KC || series == S::kKaplanCylinder;
}

void ShowWarning(const std::string& text) {
  ShowMessage("Warning!", text, MessageButtons::Ok, MessageIcon::Information);
}

}  // namespace

void WarnDuctedCorrectionMismatch(const clsMVPropulsion& propulsion, const clsMVPropellerSeries& series) {
  if (propulsion.PropulsionInteractionTechnique() != kTechniqueDefined) return;
  const int32_t stored = propulsion.DuctedPropCorrEnabled();
  const std::string storedLabel = propulsion.DuctedPropCorrEnabledLabel(stored);
  switch (propulsion.PropulsorCalcType()) {
    case clsMVPropulsion::kPropellerSeries: {
      const int32_t recommended = SeriesWantsDuctedCorrection(series.Series()) ? kCorrectionOn : kCorrectionOff;
      if (stored == recommended) return;
      ShowWarning("Warning! Propulsor series [" + series.SeriesLabel(series.Series()) +
                  "] is selected with Ducted correction [" + storedLabel +
                  "]. It is recommended that Ducted correction [" +
                  propulsion.DuctedPropCorrEnabledLabel(recommended) + "] for this series.");
      return;
    }
    case clsMVPropulsion::kWaterjetData:
      if (stored != kCorrectionOn) return;
      ShowWarning("Warning! Propulsor type [" + propulsion.PropulsorCalcTypeLabel(propulsion.PropulsorCalcType()) +
                  "] is selected with Ducted correction [" + storedLabel +
                  "]. It is recommended that Ducted correction [Off] for this propulsor type.");
      return;
    default:
      return;
  }
}

}  // namespace varnel
