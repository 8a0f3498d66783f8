#include "files/SpeedTableImport.h"

#include <cmath>
#include <limits>

#include "core/modMVAllData.h"

namespace varnel {
namespace {

constexpr int32_t kMetresPerSecond = 2;  // speed unit index
constexpr int32_t kMetre = 1;            // length (and volume) unit index

}  // namespace

void SetFroudeNumbers(clsMVSpeedPerformance& speeds, int16_t i, const clsMVHull& hull,
                      BlockTagImport* in, const char* tag) {
  const auto store = [&](double value, auto let) {
    if (std::isfinite(value)) {
      (speeds.*let)(value, i);
    } else if (in != nullptr) {
      in->Unrecognised(tag);
    }
  };
  speeds.LetCoefFroudeLength(0, i);
  speeds.LetCoefFroudeVolume(0, i);
  speeds.LetCoefFroudeChineBeam(0, i);
  const double v = speeds.Speed(i, kMetresPerSecond);
  const double g = GravitySI();
  const double length = hull.LengthWL(kMetre);
  if (length > 0) store(v / std::sqrt(g * length), &clsMVSpeedPerformance::LetCoefFroudeLength);
  const double volume = hull.DisplacementVolume(kMetre);
  if (volume > 0) {
    store(v / std::sqrt(g * std::pow(volume, 1.0 / 3.0)), &clsMVSpeedPerformance::LetCoefFroudeVolume);
  }
  const double beam = hull.CalcEffectiveChineBeam(hull.XGravityFwdTr(kMetre), kMetre);
  if (beam > 0) store(v / std::sqrt(g * beam), &clsMVSpeedPerformance::LetCoefFroudeChineBeam);
}

bool CutToTableSize(std::vector<double>& values) {
  constexpr size_t kMax = std::numeric_limits<int16_t>::max();
  if (values.size() <= kMax) return false;
  values.resize(kMax);
  return true;
}

}  // namespace varnel
