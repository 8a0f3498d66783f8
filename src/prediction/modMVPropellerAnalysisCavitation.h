// Cavitation criteria of the propeller analysis: the static and dynamic
// pressures behind the cavitation numbers, the three cavitation numbers,
// Burrill's thrust loading coefficient, the minimum expanded area ratio by
// Keller, van Manen and Burrill, the thrust-breakdown limit of a ducted
// propeller and the grading of the tip speed against a limit by series.
//
// Pure functions in imperial base units: density slug/ft3, lengths ft,
// speeds ft/s, revolutions rev/s, thrust lbf, pressures psi (144 in2 to the
// ft2). They use the global constants pi and g (SetGlobalConstants). Inputs
// that fail a function's tests give 0; the caller decides what 0 means.
#pragma once

#include <cstdint>

namespace varnel {

// p0 = rho g h / 144 + 14.45: atmospheric plus hydrostatic pressure at the
// shaft line h below the surface.
double CalcStaticPressure(double density, double depth);
// qV = 0.5 rho V^2 / 144.
double CalcDynamicPressureV(double density, double speed);
// q07 = 0.5 rho (Va^2 + (0.7 pi n D)^2) / 144, the blade section at 0.7R.
double CalcDynamicPressure07R(double density, double advanceSpeed, double n, double diameter);

// p0 / qV; 0 when rho or V is not above 0.
double CalcSigmaV(double density, double speed, double depth);
// p0 / qn with qn = 0.5 rho (n D)^2 / 144; 0 when qn is not above 0.
double CalcSigmaN(double density, double n, double diameter, double depth);
// p0 / q07; 0 when q07 is not above 0.
double CalcSigma07R(double density, double advanceSpeed, double n, double diameter, double depth);

// Burrill's thrust loading coefficient T / (q07 AP) in coefficient form:
// 8 KT / (pi AP/A0 (J^2 + (0.7 pi)^2)). 0 when KT, the projected area ratio,
// D or n is not above 0.
double CalcThrustLoadingCoef(double KT, double advanceSpeed, double n, int16_t bladeCount,
                             double areaRatio, double diameter, double pitch);

// Keller: (1.3 + 0.3 Z) T / (144 p0 D^2) + K, with K 0.2 for a single
// propulsor, else 0.1 - J / 15 (written to `constantK`). 0, and K
// untouched, when any input is not above 0.
double CalcKellerMinEAR(double advanceSpeed, double n, double diameter, int16_t propulsorCount,
                        int16_t bladeCount, double thrust, double staticPressure,
                        double& constantK);

// van Manen: C PD / (D^3 n (144 p0 - 12.87 D rho)), C 1771 for the ducted
// Kaplan-type series (3 to 7 and 10), else 2475; 12.87 D rho is the
// hydrostatic pressure rho g 0.4 D in lbf/ft2. `constant` is set to 0. 0
// when rho, n, D, PD or p0 is not above 0; a zero pressure term raises the
// division-by-zero error (11).
double CalcVanManenMinEAR(int32_t series, double density, double n, double diameter,
                          double power, double staticPressure, double& constant);

// Burrill: the area ratio at which the thrust loading reaches the 10 %
// (criterion 2) or 5 % (any other criterion) back-cavitation line for
// sigma 0.7R. `constant` is set to 0. 0 when P, D, Z, T, sigma or q07 is
// not above 0.
double CalcBurrillMinEAR(int32_t criterion, double pitch, double diameter, int16_t bladeCount,
                         double thrust, double sigma07R, double dynamicPressure07R,
                         double& constant);

// 3.4 - (20.4 EAR - 8.4) exp(-38 KQ): a ducted propeller's nozzle thrust
// breaks down when its sigma n is positive and below this.
double CalcNozzleBreakdownLimit(double KQ, double areaRatio);

// Check status of a tip speed (ft/s) against the series' limit: 0 within
// it or no limit, 1 up to 10 % beyond, 2 further beyond.
int32_t GetTipSpeedLimit(double tipSpeed, int32_t analysisType, int32_t series, int16_t bladeCount);

}  // namespace varnel
