#include "ui/entry/UnitsTableRows.h"

#include "core/VbError.h"

namespace varnel {

namespace {

constexpr UnitsTableRowInfo kRows[kUnitsTableRows] = {
    {UnitQuantity::Speed, "Speed", 4},          {UnitQuantity::Length, "Length", 4},
    {UnitQuantity::PropLength, "Prop length", 4}, {UnitQuantity::Area, "Area", 4},
    {UnitQuantity::Weight, "Weight", 4},        {UnitQuantity::Force, "Force", 4},
    {UnitQuantity::Power, "Power", 3},          {UnitQuantity::Torque, "Torque", 5},
    {UnitQuantity::Pressure, "Pressure", 2},    {UnitQuantity::TipSpeed, "TipSpeed", 4},
    {UnitQuantity::FuelRate, "FuelRate", 2},    {UnitQuantity::Density, "Density", 2},
    {UnitQuantity::Viscosity, "Viscosity", 2},  {UnitQuantity::Temperature, "Temperature", 2},
};

}  // namespace

const UnitsTableRowInfo& UnitsTableRow(int32_t row) {
  if (row < 0 || row >= kUnitsTableRows) throw VbError(9);
  return kRows[row];
}

int32_t UnitsTableRowOf(UnitQuantity quantity) {
  for (int32_t row = 0; row < kUnitsTableRows; ++row)
    if (kRows[row].quantity == quantity) return row;
  return -1;
}

}  // namespace varnel
