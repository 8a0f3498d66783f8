// Ordering and compacting the points of an engine curve held as three
// parallel arrays (RPM, power, fuel rate; entry i of each forms point i).
// The arrays need at least ten entries; entries 0 to 9 are the curve's slots.
#pragma once

#include <cstdint>
#include <span>

namespace varnel {

// Sorts the ten slots by decreasing RPM (equal RPMs keep their order) and
// moves the points whose RPM is not 0 to the front; `count` receives their
// number. Slots from `count` on are no points: slots of moved points hold 0,
// slots of dropped points keep their power and fuel rate unless overwritten.
void SortMaxPowerCurvePoints(std::span<double> rpm, std::span<double> power,
                             std::span<double> fuelRate, int16_t& count);

// The same by decreasing power; a point is dropped only when both its RPM
// and its power are 0.
void SortDefinedLoadCurvePoints(std::span<double> rpm, std::span<double> power,
                                std::span<double> fuelRate, int16_t& count);

}  // namespace varnel
