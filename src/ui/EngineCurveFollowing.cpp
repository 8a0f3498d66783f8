#include "ui/EngineCurveFollowing.h"

namespace varnel {

namespace {

constexpr int16_t kFuelColumn = 2;

bool HoldsPoint(const CurveSlots& curve, int16_t slot) { return SlotRPM(curve.rpm[size_t(slot)]) != 0; }

}  // namespace

CurvePoint PointInSlot(const CurveSlots& curve, int16_t slot) {
  const size_t s = size_t(slot);
  return {curve.rpm[s], curve.power[s], curve.fuelRate[s]};
}

std::optional<int16_t> SlotOfPoint(const CurveSlots& curve, const CurvePoint& point,
                                   std::optional<int16_t> preferred, std::optional<int16_t> except) {
  const int16_t rpm = SlotRPM(point.rpm);
  if (rpm == 0) return std::nullopt;
  const auto holds = [&](int16_t i) {
    const size_t s = size_t(i);
    return i != except && SlotRPM(curve.rpm[s]) == rpm && curve.power[s] == point.power &&
           curve.fuelRate[s] == point.fuelRate;
  };
  if (preferred && holds(*preferred)) return preferred;
  for (int16_t i = 0; i < kCurveSlots; ++i)
    if (holds(i)) return i;
  return std::nullopt;
}

int16_t RowAfterSort(const CurveSlots& shown, int16_t row, const CurveSlots& curve) {
  if (const std::optional<int16_t> slot = SlotOfPoint(curve, PointInSlot(shown, row), row)) return *slot;
  if (!HoldsPoint(curve, row)) return row;
  for (int16_t i = 0; i < kCurveSlots; ++i)
    if (!HoldsPoint(curve, i)) return i;
  return row;
}

RowBelowEdit RowBelow(const CurveSlots& table, int16_t row) {
  const int16_t below = static_cast<int16_t>(row + 1);
  if (below >= kCurveSlots) return {true, std::nullopt};
  if (!HoldsPoint(table, below)) return {};
  return {false, PointInSlot(table, below)};
}

CurveCell TabPastEditedPoint(const CurveSlots& curve, int16_t edited, const RowBelowEdit& below) {
  const CurveCell stay{edited, kFuelColumn};
  if (below.lastRow) return stay;
  if (below.point) {
    if (const std::optional<int16_t> slot = SlotOfPoint(curve, *below.point, std::nullopt, edited))
      return {*slot, 0};
  }
  for (int16_t i = 0; i < kCurveSlots; ++i)
    if (!HoldsPoint(curve, i)) return {i, 0};
  return stay;
}

}  // namespace varnel
