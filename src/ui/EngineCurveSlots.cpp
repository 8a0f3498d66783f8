#include "ui/EngineCurveSlots.h"

#include "model/modMVEngineCurves.h"

namespace varnel {

CurveSlots ReadCurveSlots(const clsMVEngine& engine, bool definedLoad) {
  CurveSlots slots;
  for (int16_t i = 0; i < kCurveSlots; ++i) {
    const size_t s = size_t(i);
    slots.rpm[s] = definedLoad ? engine.DefinedLoadRPM(i) : engine.MaxPowerRPM(i);
    slots.power[s] = definedLoad ? engine.DefinedLoadPower(i, -1) : engine.MaxPowerPower(i, -1);
    slots.fuelRate[s] = definedLoad ? engine.DefinedLoadFuelRate(i, -1) : engine.MaxPowerFuelRate(i, -1);
  }
  return slots;
}

CurveSlots ReadTableSlots(DataGrid& table, const CurveCellValues& cells) {
  CurveSlots slots;
  for (int16_t r = 0; r < kCurveSlots; ++r) {
    const size_t s = size_t(r);
    slots.rpm[s] = cells.Value(table, r, 0);
    slots.power[s] = cells.Value(table, r, 1);
    slots.fuelRate[s] = cells.Value(table, r, 2);
  }
  return slots;
}

void SortCurveSlots(CurveSlots& slots, bool definedLoad, int16_t& count) {
  if (definedLoad) {
    SortDefinedLoadCurvePoints(slots.rpm, slots.power, slots.fuelRate, count);
  } else {
    SortMaxPowerCurvePoints(slots.rpm, slots.power, slots.fuelRate, count);
  }
}

void WriteCurveSlots(clsMVEngine& engine, bool definedLoad, const CurveSlots& slots, int16_t count) {
  if (definedLoad) {
    engine.LetDefinedLoadCount(count);
  } else {
    engine.LetMaxPowerCount(count);
  }
  for (int16_t i = 0; i < kCurveSlots; ++i) {
    const size_t s = size_t(i);
    if (definedLoad) {
      engine.LetDefinedLoadRPM(i, SlotRPM(slots.rpm[s]));
      engine.LetDefinedLoadPower(i, -1, slots.power[s]);
      engine.LetDefinedLoadFuelRate(i, -1, slots.fuelRate[s]);
    } else {
      engine.LetMaxPowerRPM(i, SlotRPM(slots.rpm[s]));
      engine.LetMaxPowerPower(i, -1, slots.power[s]);
      engine.LetMaxPowerFuelRate(i, -1, slots.fuelRate[s]);
    }
  }
}

}  // namespace varnel
