// How the max-power table's current cell keeps to the points the user edits
// while every move of it to another row shows the curve sorted by RPM: the
// point matched across a sort, and where a Tab from a point's fuel cell
// goes. The user edits a point in one row; the sort may put it anywhere.
// The current cell goes with the point shown where it arrived, and the Tab
// past the point's last cell goes on to the point that stood in the row
// below before the sort, wherever that point now stands, so that no value
// meant for the next point is typed over the point just edited.
#pragma once

#include <cstdint>
#include <optional>

#include "ui/EngineCurveSlots.h"

namespace varnel {

// One max-power point: RPM, power and fuel rate as a curve's slots hold them.
struct CurvePoint {
  double rpm = 0, power = 0, fuelRate = 0;
};

CurvePoint PointInSlot(const CurveSlots& curve, int16_t slot);

// The slot of `curve` that holds `point`: `preferred` when it does, else the
// first that does; never `except`. Nothing for a point without an RPM or
// when no other slot holds it.
std::optional<int16_t> SlotOfPoint(const CurveSlots& curve, const CurvePoint& point,
                                   std::optional<int16_t> preferred, std::optional<int16_t> except = std::nullopt);

// The row of the sorted `curve` where what row `row` of the table `shown`
// showed now stands: the row of its point (that same row when it holds the
// point still); for a row without a point, an empty row, that same row
// while it is empty.
int16_t RowAfterSort(const CurveSlots& shown, int16_t row, const CurveSlots& curve);

// What stood in the row below the row a point is edited in, taken before the
// sort moves the point.
struct RowBelowEdit {
  bool lastRow = false;             // the point is edited in the last row
  std::optional<CurvePoint> point;  // the point that stood below; none for an empty row
};

RowBelowEdit RowBelow(const CurveSlots& table, int16_t row);

struct CurveCell {
  int16_t row = 0;
  int16_t column = 0;
  bool operator==(const CurveCell&) const = default;
};

// Where a forward Tab from the fuel cell of the edited point, now in slot
// `edited` of the sorted `curve`, goes: to the RPM cell of the point that
// stood below its row, or of the first empty row when that row was empty.
// It stays on the edited point's fuel cell when the point was edited in the
// last row or no row is empty; it never goes on to the edited point itself.
CurveCell TabPastEditedPoint(const CurveSlots& curve, int16_t edited, const RowBelowEdit& below);

}  // namespace varnel
