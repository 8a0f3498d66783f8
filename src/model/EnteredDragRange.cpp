#include "model/EnteredDragRange.h"

#include <algorithm>

#include "dataobjects/clsMVUnits.h"
#include "model/ProjectObjects.h"
#include "model/PropellerInputRanges.h"
#include "model/UserEnteredResults.h"
#include "model/clsMVSpeedPerformance.h"

namespace varnel {
namespace {

constexpr int32_t kKilonewtons = 3;  // the force unit the bounds are given in
constexpr double kLargestDragKN = 1e6;

using S = clsMVSpeedPerformance;

const DragRange kRanges[] = {
    {&S::kDragBareHull, "Bare-hull drag", 0, kLargestDragKN},
    {&S::kDragAppendages, "Appendage drag", 0, kLargestDragKN},
    {&S::kDragWind, "Wind drag", -kLargestDragKN, kLargestDragKN},
    {&S::kDragSeas, "Seas drag", 0, kLargestDragKN},
    {&S::kDragChannel, "Channel drag", 0, kLargestDragKN},
    {&S::kDragMargin, "Margin drag", 0, kLargestDragKN},
};

double InKilonewtons(double value, const clsMVUnits& units) {
  return units.Convert(UnitQuantity::Force, value, kKilonewtons, -1);
}

double FromKilonewtons(double value, const clsMVUnits& units) {
  return units.Convert(UnitQuantity::Force, value, -1, kKilonewtons);
}

std::string RefusalIn(std::string_view name, double value, double leastKN, double largestKN,
                      const clsMVUnits& units) {
  return RangeRefusal(name, value, FromKilonewtons(leastKN, units), FromKilonewtons(largestKN, units),
                      units.GetUnitLabel(UnitQuantity::Force));
}

}  // namespace

std::span<const DragRange> EnteredDragRanges() { return kRanges; }

const DragRange* DragRangeOf(const ResultItem& item) {
  const auto found =
      std::find_if(std::begin(kRanges), std::end(kRanges), [&](const DragRange& r) { return r.item == &item; });
  return found != std::end(kRanges) ? &*found : nullptr;
}

bool DragWithinRange(const DragRange& range, double value, const clsMVUnits& units) {
  // A bare-hull drag that is not typed leaves its speed without a result.
  if (range.item == &S::kDragBareHull && !BareHullDragTyped(value)) return true;
  const double kN = InKilonewtons(value, units);
  return kN >= range.leastKN && kN <= range.largestKN;
}

std::string DragRefusal(const DragRange& range, double value, const clsMVUnits& units) {
  return RefusalIn(range.name, value, range.leastKN, range.largestKN, units);
}

std::string KeptDragRefusal(const ProjectObjects& objects, int16_t row) {
  const EnteredResults kept = KeptResultsOf(objects);
  const bool keptDrag[] = {kept.vesselDrag, kept.appendageDrag, kept.windDrag,
                           kept.seasDrag,   kept.channelDrag,   kept.marginDrag};
  const S& speeds = *objects.speedPerformance;
  const clsMVUnits& units = speeds.LinkedUnits();
  const SpeedPerformanceRecord& record = speeds.Record(row);
  for (size_t i = 0; i < std::size(kRanges); ++i) {
    if (!keptDrag[i]) continue;
    const double value = record.*kRanges[i].item->field;
    if (!DragWithinRange(kRanges[i], value, units)) return DragRefusal(kRanges[i], value, units);
  }
  return "";
}

std::string TotalDragRefusal(const clsMVSpeedPerformance& speeds, int16_t row) {
  double least = 0, largest = 0;
  for (const DragRange& range : kRanges) {
    least += range.leastKN;
    largest += range.largestKN;
  }
  const clsMVUnits& units = speeds.LinkedUnits();
  const double value = speeds.Record(row).DragTotal;
  const double kN = InKilonewtons(value, units);
  if (kN >= least && kN <= largest) return "";
  return RefusalIn("Total drag", value, least, largest, units);
}

}  // namespace varnel
