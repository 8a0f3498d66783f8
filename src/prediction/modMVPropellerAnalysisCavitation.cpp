#include "prediction/modMVPropellerAnalysisCavitation.h"

#include <cmath>

#include "core/VbError.h"
#include "core/modMVAllData.h"
#include "prediction/modMVPropellerSeries.h"

namespace varnel {

namespace {

constexpr double kSquareInchesPerSquareFoot = 144.0;
constexpr double kAtmosphericPressurePsi = 14.45;

bool IsDuctedKaplanSeries(int32_t series) {
  return (series >= 3 && series <= 7) || series == 10;
}

}  // namespace

double CalcStaticPressure(double density, double depth) {
  return density * GravityImperial() * depth / kSquareInchesPerSquareFoot + kAtmosphericPressurePsi;
}

double CalcDynamicPressureV(double density, double speed) {
  return 0.5 * density * speed * speed / kSquareInchesPerSquareFoot;
}

double CalcDynamicPressure07R(double density, double advanceSpeed, double n, double diameter) {
  const double sectionSpeed = 0.7 * Pi() * n * diameter;
  return 0.5 * density * (advanceSpeed * advanceSpeed + sectionSpeed * sectionSpeed) /
         kSquareInchesPerSquareFoot;
}

double CalcSigmaV(double density, double speed, double depth) {
  const double p0 = CalcStaticPressure(density, depth);
  const double qV = CalcDynamicPressureV(density, speed);
  if (density <= 0 || speed <= 0) return 0;
  return p0 / qV;
}

double CalcSigmaN(double density, double n, double diameter, double depth) {
  const double p0 = CalcStaticPressure(density, depth);
  const double nD = n * diameter;
  const double qn = 0.5 * density * nD * nD / kSquareInchesPerSquareFoot;
  if (!(qn > 0)) return 0;
  return p0 / qn;
}

double CalcSigma07R(double density, double advanceSpeed, double n, double diameter, double depth) {
  const double p0 = CalcStaticPressure(density, depth);
  const double q07 = CalcDynamicPressure07R(density, advanceSpeed, n, diameter);
  if (!(q07 > 0)) return 0;
  return p0 / q07;
}

double CalcThrustLoadingCoef(double KT, double advanceSpeed, double n, int16_t bladeCount,
                             double areaRatio, double diameter, double pitch) {
  if (!(KT > 0)) return 0;
  const double projected = CalcProjectedAreaRatio(bladeCount, areaRatio, diameter, pitch);
  if (!(projected > 0) || !(diameter > 0) || !(n > 0)) return 0;
  const double J = advanceSpeed / (n * diameter);
  const double section = 0.7 * Pi();
  return 8.0 * KT / (Pi() * projected * (J * J + section * section));
}

double CalcKellerMinEAR(double advanceSpeed, double n, double diameter, int16_t propulsorCount,
                        int16_t bladeCount, double thrust, double staticPressure,
                        double& constantK) {
  if (!(advanceSpeed > 0) || !(n > 0) || !(diameter > 0) || propulsorCount <= 0 ||
      bladeCount <= 0 || !(thrust > 0) || !(staticPressure > 0)) {
    return 0;
  }
  const double J = advanceSpeed / (n * diameter);
  constantK = propulsorCount == 1 ? 0.2 : 0.1 - J / 15.0;
  return (1.3 + 0.3 * bladeCount) * thrust /
             (kSquareInchesPerSquareFoot * staticPressure * diameter * diameter) +
         constantK;
}

double CalcVanManenMinEAR(int32_t series, double density, double n, double diameter,
                          double power, double staticPressure, double& constant) {
  constant = 0;
  if (!(density > 0) || !(n > 0) || !(diameter > 0) || !(power > 0) || !(staticPressure > 0)) {
    return 0;
  }
  const double c = IsDuctedKaplanSeries(series) ? 1771.0 : 2475.0;
  const double pressureTerm =
      kSquareInchesPerSquareFoot * staticPressure - 12.87 * diameter * density;
  return CheckedDivide(c * power, diameter * diameter * diameter * n * pressureTerm);
}

double CalcBurrillMinEAR(int32_t criterion, double pitch, double diameter, int16_t bladeCount,
                         double thrust, double sigma07R, double dynamicPressure07R,
                         double& constant) {
  constant = 0;
  if (!(pitch > 0) || !(diameter > 0) || bladeCount <= 0 || !(thrust > 0) || !(sigma07R > 0) ||
      !(dynamicPressure07R > 0)) {
    return 0;
  }
  const double line = criterion == 2 ? 2.395 : 3.045;  // 10 % : 5 % back cavitation
  const double tauLimit = std::pow(0.87, 1.0 / sigma07R) * std::cbrt(sigma07R) / line;
  const double discArea = Pi() * diameter * diameter / 4.0;
  // 1.067 - 0.229 P/D turns the developed area into the projected area.
  const double developed =
      CheckedDivide(thrust, (1.067 - 0.229 * pitch / diameter) * dynamicPressure07R * discArea *
                                tauLimit * kSquareInchesPerSquareFoot);
  return 0.34 * developed * (2.75 + developed / bladeCount);
}

double CalcNozzleBreakdownLimit(double KQ, double areaRatio) {
  return 3.4 - (20.4 * areaRatio - 8.4) * std::exp(-38.0 * KQ);
}

int32_t GetTipSpeedLimit(double tipSpeed, int32_t analysisType, int32_t series,
                         int16_t bladeCount) {
  double limit = -1;  // none
  if (series >= 0 && series <= 2) {
    if (analysisType == 1) limit = 110;  // towing
    else if (bladeCount >= 5) limit = 150;
    else limit = 175;
  } else if (IsDuctedKaplanSeries(series)) {
    limit = 100;
  }
  if (limit < 0 || tipSpeed <= limit) return 0;
  return tipSpeed <= 1.1 * limit ? 1 : 2;
}

}  // namespace varnel
