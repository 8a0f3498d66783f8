// The ranges of the drags a user types or a file stores for a prediction to
// read: the bare-hull drag (technique "Defined", or "Lock"), and the
// appendage, wind, seas, channel and margin drags ("Lock" or "Enter").
// Each lies within 0 to 1,000,000 kN, far beyond any ship's; the wind drag
// within -1,000,000 to 1,000,000 kN, since a following wind lowers the
// resistance. 0 is within every range: a speed nobody typed holds it. A
// bare-hull drag of 0, below 0 or no number is a speed without a result,
// never a refusal.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/clsMVSpeedPerformanceRecord.h"

namespace varnel {

class clsMVUnits;
class clsMVSpeedPerformance;
struct ProjectObjects;

struct DragRange {
  const ResultItem* item;
  std::string_view name;  // "Appendage drag"
  double leastKN;
  double largestKN;
};

// Every drag a user may type, in the order of the resistance table.
std::span<const DragRange> EnteredDragRanges();
// The range of a drag item; none for another item.
const DragRange* DragRangeOf(const ResultItem& item);
// Whether `value` (in the current force unit of `units`) may be stored.
bool DragWithinRange(const DragRange& range, double value, const clsMVUnits& units);
// "Appendage drag [-100 kN]: outside 0 to 1e+06 kN", in the current force unit.
std::string DragRefusal(const DragRange& range, double value, const clsMVUnits& units);
// The refusal of the first drag of speed `row` the project takes as input
// ("Enter", "Lock", a "Defined" bare hull) outside its range; "" when none.
std::string KeptDragRefusal(const ProjectObjects& objects, int16_t row);
// The refusal of a total drag of speed `row` beyond what drags within their
// ranges add up to; "" within.
std::string TotalDragRefusal(const clsMVSpeedPerformance& speeds, int16_t row);

}  // namespace varnel
