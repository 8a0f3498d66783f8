// The effective values of the planing bottom between its forward and aft
// stations, the chine warp and static trim they give, and the three planing
// coefficients taken at the centre of gravity. Without an aft station (its
// chine beam not above 0) the forward station describes the bottom alone.
#include <cmath>

#include "core/modMVAllData.h"
#include "core/modMVBasicDataFunctions.h"
#include "core/modMVCurveFit.h"
#include "model/clsMVHull.h"

namespace varnel {

double clsMVHull::CalcEffectiveChineBeam(double dblXPositionFwdTr, int32_t intUnitIndex) const {
  if (!(aftStationChineBeam_ > 0)) return FwdStationChineBeam(intUnitIndex);
  const double xFwd = FwdStationXPositionFwdTr(intUnitIndex);
  const double beamFwd = FwdStationChineBeam(intUnitIndex);
  const double beamAft = AftStationChineBeam(intUnitIndex);
  // At and forward of the forward station the larger beam holds.
  if (dblXPositionFwdTr >= xFwd) return GetMaxValue(beamFwd, beamAft);
  const double xAft = AftStationXPositionFwdTr(intUnitIndex);
  return InterpolateLinear(xFwd, beamFwd, xAft, beamAft, dblXPositionFwdTr);
}

double clsMVHull::CalcEffectiveAngleDeadriseDeg(double dblXPositionFwdTr,
                                                int32_t intUnitIndex) const {
  if (!(aftStationChineBeam_ > 0)) return FwdStationAngleDeadriseDeg();
  const double xFwd = FwdStationXPositionFwdTr(intUnitIndex);
  const double xAft = AftStationXPositionFwdTr(intUnitIndex);
  const double deadriseFwd = FwdStationAngleDeadriseDeg();
  const double deadriseAft = AftStationAngleDeadriseDeg();
  return InterpolateLinear(xFwd, deadriseFwd, xAft, deadriseAft, dblXPositionFwdTr);
}

double clsMVHull::CalcEffectiveZChineHeightBelowWL(double dblXPositionFwdTr,
                                                   int32_t intUnitIndex) const {
  if (!(aftStationChineBeam_ > 0)) return FwdStationZChineHeightBelowWL(intUnitIndex);
  const double xFwd = FwdStationXPositionFwdTr(intUnitIndex);
  const double xAft = AftStationXPositionFwdTr(intUnitIndex);
  const double zFwd = FwdStationZChineHeightBelowWL(intUnitIndex);
  const double zAft = AftStationZChineHeightBelowWL(intUnitIndex);
  return InterpolateLinear(xFwd, zFwd, xAft, zAft, dblXPositionFwdTr);
}

namespace {

// The rise of the chine above the keel: half the chine beam times the
// tangent of the deadrise.
double DeadriseRise(double chineBeam, double deadriseDeg) {
  return 0.5 * chineBeam * std::tan(DegToRad() * deadriseDeg);
}

}  // namespace

double clsMVHull::CalcEffectiveChineWarpDeg() const {
  if (!(aftStationChineBeam_ > 0) || fwdStationXPositionFwdTr_ == aftStationXPositionFwdTr_) {
    return 0;
  }
  const double riseFwd = DeadriseRise(fwdStationChineBeam_, fwdStationAngleDeadriseDeg_);
  const double riseAft = DeadriseRise(aftStationChineBeam_, aftStationAngleDeadriseDeg_);
  return std::atan((riseFwd - riseAft) / (fwdStationXPositionFwdTr_ - aftStationXPositionFwdTr_)) /
         DegToRad();
}

double clsMVHull::CalcStaticEffectiveBaselineTrimAngleDeg() const {
  if (!(aftStationChineBeam_ > 0) || fwdStationXPositionFwdTr_ == aftStationXPositionFwdTr_) {
    return 0;
  }
  const double keelFwd = DeadriseRise(fwdStationChineBeam_, fwdStationAngleDeadriseDeg_) +
                         fwdStationZChineHeightBelowWL_;
  const double keelAft = DeadriseRise(aftStationChineBeam_, aftStationAngleDeadriseDeg_) +
                         aftStationZChineHeightBelowWL_;
  return std::atan((keelAft - keelFwd) / (fwdStationXPositionFwdTr_ - aftStationXPositionFwdTr_)) /
         DegToRad();
}

// The planing coefficients read every input, the tests included, in feet,
// with the effective chine beam at the centre of gravity.
double clsMVHull::CoefVolBpx() const {
  const double bpx = CalcEffectiveChineBeam(XGravityFwdTr(0), 0);
  const double volume = DisplacementVolume(0);
  double v = 0;
  if (bpx > 0 && volume > 0) v = volume / std::pow(bpx, 3.0);
  return RecordOutside(v, kAbove0, "VOLBp coefficient");
}

double clsMVHull::CoefLCGBpRatio() const {
  const double bpx = CalcEffectiveChineBeam(XGravityFwdTr(0), 0);
  const double xcg = XGravityFwdTr(0);
  double v = 0;
  if (bpx > 0 && xcg > 0) v = xcg / bpx;
  return RecordOutside(v, kAbove0, "XCG/BPX ratio");
}

double clsMVHull::CoefLpBpxRatio() const {
  const double lp = LengthProjPlaningBottom(0);
  const double bpx = CalcEffectiveChineBeam(XGravityFwdTr(0), 0);
  double v = 0;
  if (bpx > 0 && lp > 0) v = lp / bpx;
  return RecordOutside(v, kAbove0, "LP/BPX ratio");
}

}  // namespace varnel
