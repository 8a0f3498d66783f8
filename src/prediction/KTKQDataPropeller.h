// One propeller, one pitch ratio. The user's KT-KQ data are the open-water
// test of one propeller: under the "KT-KQ data" propulsor type every step
// that reads the pitch ratio, the expanded area ratio or the blade count
// (the interaction, the scale correction, cavitation and blade loading, the
// range checks, the propulsor table and the reports) reads the data's own:
// their P/D, their reference propeller's area ratio and blade count. Where
// the data give none (0), the propeller's own stands for it, as it always
// has; the Calculate says so once. Where neither gives one and a step of
// the Calculate reads it, the Calculate is refused naming the data's value,
// which the KT-KQ data window lets the user type.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace varnel {

class clsMVHull;
class clsMVPropeller;
class clsMVPropulsion;

// Whether the propulsor type computes with the user's KT-KQ data.
bool ComputesWithKTKQData(int32_t calcType);

// The mean pitch the propeller of diameter `diameter` is computed with:
// the data's P/D times the diameter, else the propeller's own pitch; the
// diameter and the pitch in the unit of `unitIndex` (0 ft, -1 current).
double ComputedPitchMean(int32_t calcType, const clsMVPropeller& propeller, double diameter,
                         int32_t unitIndex = 0);
// The pitch ratio the propeller is computed with: the data's, else the
// propeller's own mean pitch over its diameter (0 without both).
double ComputedPitchRatio(int32_t calcType, const clsMVPropeller& propeller);
// The expanded area ratio and blade count the propeller is computed with:
// the data's reference propeller's, else the propeller's own.
double ComputedExpAreaRatio(int32_t calcType, const clsMVPropeller& propeller);
int16_t ComputedBladeCount(int32_t calcType, const clsMVPropeller& propeller);

// Which of the three the steps of a Calculate read.
struct DataPropellerReads {
  bool pitchRatio = false, areaRatio = false, bladeCount = false;
};
// What the propulsion Calculate of `propulsion` reads under KT-KQ data (none
// otherwise): the free run all three (blade loading and cavitation);
// Holtrop's interaction the area ratio for a single screw, the pitch ratio
// for more.
DataPropellerReads ReadsOfCalculate(const clsMVPropulsion& propulsion, const clsMVHull& hull);

// Under KT-KQ data, the refusal of the first value a step reads that
// neither the data nor the propeller give; "" when there is none.
// "KT-KQ data "Model 4119" P/D [0]: the data give none, nor does the
// propeller's mean pitch to diameter; type it in the KT-KQ data window".
std::string KTKQDataPropellerRefusal(const clsMVPropulsion& propulsion, const clsMVPropeller& propeller,
                                     const DataPropellerReads& reads);
// Under KT-KQ data, one line for each value a step reads that the data do
// not give and the propeller's own stands for.
std::vector<std::string> KTKQDataPropellerNotes(const clsMVPropulsion& propulsion, const clsMVPropeller& propeller,
                                                const DataPropellerReads& reads);
// Under KT-KQ data with a controllable-pitch propeller: the data are one
// fixed-pitch propeller, which runs as such, and its CPP method is named as
// not applied; "" otherwise.
std::string KTKQDataCPPMethodNote(const clsMVPropulsion& propulsion, const clsMVPropeller& propeller);

}  // namespace varnel
