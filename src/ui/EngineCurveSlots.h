// The ten point slots of an engine curve as the editor moves them between
// its tables, the sorts and the engine. RPMs are held by the engine as
// 16-bit whole numbers, rounded to the nearest with halves to the even
// neighbour.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "core/modMVBasicDataFunctions.h"
#include "model/clsMVEngine.h"
#include "platform/DataGrid.h"
#include "ui/EngineCurveCells.h"

namespace varnel {

// A slot's RPM from a stored number, kept within the 16-bit range.
inline int16_t SlotRPM(double rpm) {
  return static_cast<int16_t>(std::clamp(std::nearbyint(rpm), -32768.0, 32767.0));
}

inline constexpr int16_t kCurveSlots = 10;

// RPM, power and fuel rate of the ten slots (power and fuel rate in the
// engine's own units).
struct CurveSlots {
  std::array<double, kCurveSlots> rpm{}, power{}, fuelRate{};
};

// The engine's slots through its queries (a slot beyond the count reads 0).
CurveSlots ReadCurveSlots(const clsMVEngine& engine, bool definedLoad);
// The slots as a curve table shows them: the values behind the cells the
// user has not changed, the others read from their texts (empty reads 0).
CurveSlots ReadTableSlots(DataGrid& table, const CurveCellValues& cells);
// Sorts and compacts as the curve's sort does; `count` gets the points kept.
void SortCurveSlots(CurveSlots& slots, bool definedLoad, int16_t& count);
// Sets the curve's count and writes all ten slots.
void WriteCurveSlots(clsMVEngine& engine, bool definedLoad, const CurveSlots& slots, int16_t count);

}  // namespace varnel
