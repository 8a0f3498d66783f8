// The presets the custom graph options window offers, from the key lists.
#include "graphs/results/modGraphs.h"
#include "model/clsMVPropulsion.h"

namespace varnel {

namespace {
constexpr int32_t kWaterjet = 3;  // PropulsorCalcType of a waterjet
}

int32_t CustomGraphPresetCount(int32_t mode, int32_t compareFilesOn, int32_t hullHydrodynamicType,
                               int32_t propulsorCalcType) {
  const bool compare = compareFilesOn == 1;
  if (mode == 0) return !compare && hullHydrodynamicType == 1 ? 6 : 4;
  if (propulsorCalcType == kWaterjet) return compare ? 5 : 9;
  return compare ? 5 : 11;
}

std::string CustomGraphPresetKey(int32_t mode, int32_t propulsorCalcType, int32_t index) {
  if (mode == 0) return GetResistanceGraphTypeKey(index);
  return propulsorCalcType == kWaterjet ? GetWaterjetGraphTypeKey(index)
                                        : GetPropulsionGraphTypeKey(index);
}

std::string CustomGraphPresetList(int32_t mode, int32_t compareFilesOn,
                                  int32_t hullHydrodynamicType, int32_t propulsorCalcType) {
  const int32_t count =
      CustomGraphPresetCount(mode, compareFilesOn, hullHydrodynamicType, propulsorCalcType);
  std::string list;
  for (int32_t i = 0; i < count; ++i) {
    if (i > 0) list += '\t';
    list += CustomGraphPresetKey(mode, propulsorCalcType, i);
  }
  return list;
}

}  // namespace varnel
