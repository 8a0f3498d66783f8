#include "model/modMVEngineCurves.h"

#include <array>

#include "core/VbError.h"
#include "core/modMVBasicDataFunctions.h"

namespace varnel {

namespace {

constexpr size_t kSlots = 10;

void RequireSlots(std::span<double> rpm, std::span<double> power, std::span<double> fuelRate) {
  if (rpm.size() < kSlots || power.size() < kSlots || fuelRate.size() < kSlots) {
    RaiseError(kErrSubscriptOutOfRange, "engine curve points");
  }
}

// Bubble passes over the ten slots until one makes no swap: a stable sort
// by decreasing key.
void SortByDecreasingKey(std::span<double> key, std::span<double> rpm, std::span<double> power,
                         std::span<double> fuelRate) {
  bool swapped = true;
  while (swapped) {
    swapped = false;
    for (size_t i = 0; i + 1 < kSlots; ++i) {
      if (key[i] < key[i + 1]) {
        SwapValues(rpm[i], rpm[i + 1]);
        SwapValues(power[i], power[i + 1]);
        SwapValues(fuelRate[i], fuelRate[i + 1]);
        swapped = true;
      }
    }
  }
}

// Moves the kept points, in their order, to slots 0 to count - 1.
template <class Keep>
void Compact(std::span<double> rpm, std::span<double> power, std::span<double> fuelRate,
             int16_t& count, Keep keep) {
  std::array<double, kSlots> keptRPM{}, keptPower{}, keptFuelRate{};
  size_t kept = 0;
  for (size_t i = 0; i < kSlots; ++i) {
    if (!keep(rpm[i], power[i])) continue;
    keptRPM[kept] = rpm[i];
    keptPower[kept] = power[i];
    keptFuelRate[kept] = fuelRate[i];
    ++kept;
    rpm[i] = 0;
    power[i] = 0;
    fuelRate[i] = 0;
  }
  for (size_t i = 0; i < kept; ++i) {
    rpm[i] = keptRPM[i];
    power[i] = keptPower[i];
    fuelRate[i] = keptFuelRate[i];
  }
  count = static_cast<int16_t>(kept);
}

}  // namespace

void SortMaxPowerCurvePoints(std::span<double> rpm, std::span<double> power,
                             std::span<double> fuelRate, int16_t& count) {
  RequireSlots(rpm, power, fuelRate);
  SortByDecreasingKey(rpm, rpm, power, fuelRate);
  Compact(rpm, power, fuelRate, count, [](double r, double) { return r != 0; });
}

void SortDefinedLoadCurvePoints(std::span<double> rpm, std::span<double> power,
                                std::span<double> fuelRate, int16_t& count) {
  RequireSlots(rpm, power, fuelRate);
  SortByDecreasingKey(power, rpm, power, fuelRate);
  Compact(rpm, power, fuelRate, count, [](double r, double p) { return r != 0 || p != 0; });
}

}  // namespace varnel
