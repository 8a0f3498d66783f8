#include "prediction/SeriesDataRangeNotes.h"

#include <algorithm>

#include "prediction/modMVPropellerSeries.h"

namespace varnel {

std::vector<std::string> SeriesDataRangeNotes(const clsMVPropulsion& propulsion,
                                              const clsMVPropeller& propeller,
                                              const clsMVPropellerSeries& series,
                                              const clsMVSpeedPerformance& speeds,
                                              const std::vector<int16_t>& withoutResult) {
  const int32_t calcType = propulsion.PropulsorCalcType();
  if (calcType != clsMVPropulsion::kPropellerSeries && calcType != clsMVPropulsion::kAlignedSeries) {
    return {};
  }
  std::vector<int16_t> ran;
  for (int16_t i = 0; i < speeds.count(); ++i) {
    if (!std::ranges::binary_search(withoutResult, i)) ran.push_back(i);
  }
  if (ran.empty()) return {};

  std::vector<std::string> notes;
  std::string text;
  // The check hands back the count it would put in place; the propeller
  // keeps its own.
  int16_t bladeCount = propeller.BladeCount();
  if (GetSeriesBladeCountLimitText(series, bladeCount, text) == 0) notes.push_back(text);
  if (GetSeriesEARRangeText(series, propeller.ExpAreaRatio(), propeller.BladeCount(), text) == 0) {
    notes.push_back(text);
  }
  // The ratio of two lengths in the unit the propulsor table shows them in,
  // as the table checks it: the propeller's own pitch, and a controllable
  // pitch as its pitch step set it at each speed.
  const double diameter = propeller.Diameter(-1);
  if (diameter > 0) {
    std::vector<double> pitches{propeller.PitchMean(-1)};
    if (propeller.PropellerType() == clsMVPropeller::kCPP) {
      for (const int16_t row : ran) pitches.push_back(speeds.CPMeanPitch(row, -1));
    }
    for (const double pitch : pitches) {
      if (GetSeriesPDRangeText(series, pitch / diameter, text) == 0) {
        notes.push_back(text);
        break;
      }
    }
  }
  return notes;
}

}  // namespace varnel
