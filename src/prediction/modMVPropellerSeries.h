// Open-water thrust and torque coefficients of the propeller series: the
// Wageningen B-series polynomials, the series performance of a propeller at
// one operating point with its corrections, the user's KT-KQ data, and the
// data ranges of the series with the blade geometry they imply.
//
// Units of the performance routines: lengths ft, speeds ft/s, n rev/s,
// density slug/ft3, viscosity ft2/s (the objects are read with unit index 0).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace varnel {

class clsMVPropeller;
class clsMVPropellerSeries;
class clsMVPropulsion;
class clsMVWaterProperties;

// First and second partial derivatives of KT or KQ in J, P/D and AE/A0,
// in the slot order below.
using DerivativeArray = std::array<double, 9>;

enum DerivativeSlot : int {
  kDerivJ = 0,                      // d/dJ
  kDerivPitchRatio = 1,             // d/d(P/D)
  kDerivAreaRatio = 2,              // d/d(AE/A0)
  kDerivJJ = 3,                     // d2/dJ2
  kDerivPitchRatioPitchRatio = 4,   // d2/d(P/D)2
  kDerivAreaRatioAreaRatio = 5,     // d2/d(AE/A0)2
  kDerivJPitchRatio = 6,            // d2/dJ d(P/D)
  kDerivJAreaRatio = 7,             // d2/dJ d(AE/A0)
  kDerivPitchRatioAreaRatio = 8,    // d2/d(P/D) d(AE/A0)
};

// KT (KQ) of a Wageningen B-series propeller at advance coefficient J, pitch
// ratio P/D, expanded area ratio AE/A0 and blade count Z, evaluated as
// published, without range checks and without scale correction. With a
// derivative array, all nine slots are overwritten. A derivative term is
// taken only where its exponent allows, so a zero J, P/D or AE/A0 gives the
// finite derivatives of the polynomial there.
void CalcBSeriesKT(double& KT, double J, double pitchRatio, double areaRatio, int16_t bladeCount,
                   DerivativeArray* derivatives = nullptr);
void CalcBSeriesKQ(double& KQ, double J, double pitchRatio, double areaRatio, int16_t bladeCount,
                   DerivativeArray* derivatives = nullptr);

// ---- Series performance ------------------------------------------------------

// Result codes of the series evaluation.
inline constexpr int32_t kSeriesFailed = 0;     // recorded in the calculation error context
inline constexpr int32_t kSeriesSuccess = 1;
inline constexpr int32_t kSeriesBreakdown = 6;  // coefficients reduced for cavitation breakdown

// While one lives, the performance routines below read what they need of
// the water, propulsion, propeller and series once, at their first
// evaluation that reads them without an error, and keep it for the next
// evaluations of the same objects: a solver that evaluates one propeller
// many times holds one. The objects must not change while it lives.
// Scopes nest; the innermost counts.
class ScopedSeriesInputs {
 public:
  ScopedSeriesInputs();
  ~ScopedSeriesInputs();
  ScopedSeriesInputs(const ScopedSeriesInputs&) = delete;
  ScopedSeriesInputs& operator=(const ScopedSeriesInputs&) = delete;

  struct Kept;

 private:
  std::unique_ptr<Kept> kept_;
  Kept* outer_;
};

// KT and KQ of the propulsor by propulsor type, for the RPM solution and the
// propeller analysis: the series performance for propellers, a recorded
// error for waterjets. Arguments as CalcPropellerSeriesPerformance.
int32_t CalcPropulsorKTKQ(double& KT, double& KQ, clsMVWaterProperties& water,
                          clsMVPropulsion& propulsion, clsMVPropeller& propeller,
                          clsMVPropellerSeries& series, double n, double advanceSpeed,
                          double diameter, double areaRatio, int32_t cupSwitch, double pitch,
                          double& sigma07R, double& thrustLoading, double& sigma07RWorst,
                          double& thrustLoadingWorst);

// KT and KQ of the propeller at rotation rate n and speed of advance Va,
// with the oblique-flow correction for an inclined shaft and a rising hull
// when the series settings ask for it. A diameter, area ratio or pitch of 0
// stands for the propeller's own; cupSwitch 1 applies the cup correction.
// sigma07R and thrustLoading are those of the mean inflow, the Worst pair
// those of the blade position with the highest loading in oblique flow (the
// mean pair otherwise). With derivative arrays, they receive the partial
// derivatives of KT and KQ; on the oblique, cup and contra-rotating paths
// they are the series' derivatives scaled as those paths scale them.
int32_t CalcPropellerSeriesPerformance(double& KT, double& KQ, clsMVWaterProperties& water,
                                       clsMVPropulsion& propulsion, clsMVPropeller& propeller,
                                       clsMVPropellerSeries& series, double n,
                                       double advanceSpeed, double diameter, double areaRatio,
                                       int32_t cupSwitch, double pitch, double& sigma07R,
                                       double& thrustLoading, double& sigma07RWorst,
                                       double& thrustLoadingWorst,
                                       DerivativeArray* KTDerivatives = nullptr,
                                       DerivativeArray* KQDerivatives = nullptr);

// "Cycloidal series is not available", "Aligned series is not available":
// for the propulsor types that evaluate a series, the text of a series this
// system has no open-water data of; "" for the B-series.
std::string SeriesWithoutComputation(int32_t calcType, const clsMVPropellerSeries& series);

// The cup's share 21 cup / D of the pitch ratio the series evaluation
// reads, P/D + 21 cup / D, for a cup and diameter in one unit: 0 where the
// cup correction does not apply (KT-KQ data, a series other than the
// B-series, no cup or no diameter).
double CupPitchRatio(int32_t calcType, int32_t seriesIndex, double cup, double diameter);

// KT and KQ in axial inflow for a propulsor calculation type (0 series, 1
// aligned series, 2 KT-KQ data): the coefficients, the KT and KQ
// multipliers, the contra-rotating factor, the scale correction, the
// cavitation numbers, the breakdown correction, the cup correction and the
// contra-rotating interaction, in that order. J and P/D of -1 are formed
// from Va, n, D and P. The derivatives are taken with Va and D fixed (the
// scale correction follows the Reynolds number as J changes n). Of the
// series only the B-series has open-water data here; the others, the
// aligned series and the breakdown corrections fail with "... is not
// available" recorded.
int32_t CalcPropellerSeriesAxialPerformance(double& KT, double& KQ, clsMVWaterProperties& water,
                                            clsMVPropeller& propeller,
                                            clsMVPropellerSeries& series, int32_t calcType,
                                            double n, double advanceSpeed, double diameter,
                                            double areaRatio, int32_t cupSwitch, double pitch,
                                            double& sigma07R, double& sigmaV,
                                            double& thrustLoading,
                                            DerivativeArray* KTDerivatives = nullptr,
                                            DerivativeArray* KQDerivatives = nullptr,
                                            double J = -1, double pitchRatio = -1);

// The nozzle's share KTN of the thrust coefficient of a ducted series (0
// for open propellers). Returns 1, or 0 after a recorded failure.
int32_t CalcPropellerSeriesNozzleKTN(double& KTN, clsMVPropeller& propeller,
                                     clsMVPropellerSeries& series, int32_t calcType, double n,
                                     double advanceSpeed, double diameter, double areaRatio,
                                     double pitch, double J = -1, double pitchRatio = -1);

// The scale correction of the series coefficients (index of
// clsMVPropellerSeries::ScaleCorrection: 1 "B Series", the B-series
// Reynolds-number correction; 4 "Full ITTC", the ITTC-78 propeller
// correction; the others are not available). Adds the increments to KT and
// KQ and their derivatives to present arrays. Returns 1, or 0 with the
// reason recorded as a calculation error.
int32_t CalcSeriesRoutine12(double& KT, double& KQ, double J, double pitchRatio, double areaRatio,
                            int16_t bladeCount, double viscosity, double advanceSpeed,
                            double diameter, double thicknessChordRatio, double roughnessMM,
                            int32_t series, int32_t scaleCorrection, int32_t calcType,
                            DerivativeArray* KTDerivatives, DerivativeArray* KQDerivatives);

// ---- The user's KT-KQ data ---------------------------------------------------

// Open-water data of one propeller entered by the user: points of J with
// their KT, KQ and (for a ducted propeller, else empty) KTN, in any order,
// and the pitch ratio, area ratio and blade count of that propeller (0
// where the data give none), with its description.
struct UserKTKQData {
  std::vector<double> J;
  std::vector<double> KT;
  std::vector<double> KQ;
  std::vector<double> KTN;
  double pitchRatio = 0;
  double areaRatio = 0;
  int16_t bladeCount = 0;
  std::string description;
};

// The data the KT-KQ propulsor type evaluates; the application shell
// installs the open project's data (nullptr: none defined).
void SetUserKTKQData(std::shared_ptr<const UserKTKQData> data);
std::shared_ptr<const UserKTKQData> CurrentUserKTKQData();

enum class UserKTKQCoefficient { KT, KQ };

// KT or KQ of the user's data at J: the natural cubic spline through the
// points (the straight line through two), extended along its end slopes.
// Derivatives: d/dJ and d2/dJ2; the data depend on nothing else. Returns 1,
// or 0 with the reason recorded when no usable data are defined.
int32_t CalcSeriesRoutine13(double& value, UserKTKQCoefficient coefficient, double J,
                            DerivativeArray* derivatives);
// KTN of the user's data at J; 0 when the data have no KTN.
int32_t CalcSeriesRoutine14(double& KTN, double J);

// The propeller type (clsMVPropeller::PropellerType) the coefficients are
// computed for. The user's KT-KQ data are those of one fixed-pitch
// propeller: the type kept for the series (a contra-rotating pair, a
// controllable pitch) does not apply to them and is computed as FPP.
int32_t ComputedPropellerType(int32_t calcType, int32_t propellerType);

// ---- Data ranges and blade geometry -----------------------------------------

// The ranges of the series' model tests (and the J-limit factor: J at most
// the factor times P/D). An index outside 0 to 10 sets nothing; for series
// 4 and 7 a blade count other than 3 or 4 leaves the area-ratio outputs as
// the caller set them.
void GetPropellerSeriesDataRange(double& JMin, double& JMax, double& pitchRatioMin,
                                 double& pitchRatioMax, double& areaRatioMin, double& areaRatioMax,
                                 double& JLimitFactor, int32_t series, int16_t bladeCount);
// The same ranges of the user's KT-KQ data: J of the points, the data's
// pitch and area ratios, no J limit. All 0 without usable data.
void CalcUserKTKQ(double& JMin, double& JMax, double& pitchRatioMin, double& pitchRatioMax,
                  double& areaRatioMin, double& areaRatioMax, double& JLimitFactor);

// Checks against the series' data, for the propulsor entry table: 1 when
// the value is covered, else 0 with the reason appended to the series label
// in `text` (the label alone on 1). The blade-count check also puts an
// accepted blade count into `bladeCount`.
int32_t GetSeriesBladeCountLimitText(const clsMVPropellerSeries& series, int16_t& bladeCount,
                                     std::string& text);
int32_t GetSeriesEARRangeText(const clsMVPropellerSeries& series, double areaRatio,
                              int16_t bladeCount, std::string& text);
int32_t GetSeriesPDRangeText(const clsMVPropellerSeries& series, double pitchRatio,
                             std::string& text);
// The pitch-ratio range that check accepts, bounds included; false for an
// index that names no series.
bool GetSeriesPDRange(int32_t series, double& low, double& high);
// Whether a pitch ratio lies within a range as that check tests it: the
// ratio of two lengths as the project holds them, to ten significant
// digits, so that a pitch held on a bound (or 5.32 m on 3.8 m) is on it.
bool PitchRatioWithin(double pitchRatio, double low, double high);
int32_t GetSeriesImmersionRangeText(const clsMVPropellerSeries& series, double hubImmersion,
                                    double diameter, std::string& text);

// Blade chord at 0.7R, k D (AE/A0) / Z with the series' chord factor k; 0
// unless D, AE/A0 and Z are above 0.
double CalcSeriesChord07R(int32_t series, double diameter, double areaRatio, int16_t bladeCount);
// Projected area ratio AP/A0 = (1.067 - 0.229 P/D) Z (sqrt(2.94 AE/A0 / Z +
// 1.8906) - 1.375); 0 unless D and Z are above 0.
double CalcProjectedAreaRatio(int16_t bladeCount, double areaRatio, double diameter, double pitch);

}  // namespace varnel
