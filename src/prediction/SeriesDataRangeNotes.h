// Where a propeller computed on lies outside the data of its chosen series:
// the propulsion prediction names it after Calculate, as the propulsor
// table names it after an edit, in the words of the series' own checks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/clsMVPropeller.h"
#include "model/clsMVPropellerSeries.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVSpeedPerformance.h"

namespace varnel {

// "B Series equations are generally considered incorrect for 2 bladed
// propellers.", "B Series data set for 7 bladed propellers is 0.55-0.85
// EAR.", "B Series data set is 0.50-1.40 P/D rato.": the blade count, the
// area ratio and the pitch ratio of the propeller that ran at the speeds
// with a result, each fact once, as the series' checks give it. The pitch
// ratios are the propeller's own and, for a controllable-pitch propeller,
// those its pitch step set at each speed. None for KT-KQ data or a
// waterjet, whose coefficients are not the series', nor when no speed ran.
std::vector<std::string> SeriesDataRangeNotes(const clsMVPropulsion& propulsion,
                                              const clsMVPropeller& propeller,
                                              const clsMVPropellerSeries& series,
                                              const clsMVSpeedPerformance& speeds,
                                              const std::vector<int16_t>& withoutResult);

}  // namespace varnel
