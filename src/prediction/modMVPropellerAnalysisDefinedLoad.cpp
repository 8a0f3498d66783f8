// The defined-load operating point as a root in the engine RPM N:
// N - RPM_curve(PB(N)) = 0, where PB(N) is the brake power of the propeller
// whose pitch, solved directly at N, delivers the thrust. The search starts
// at the most efficient propeller (least power, so the root's side follows
// from the sign there), steps out until the sign changes or the pitch
// reaches a limit, and closes the bracket by Brent's method.
#include "prediction/modMVPropellerAnalysisDefinedLoad.h"

#include <algorithm>
#include <cmath>

#include "core/BracketedRoot.h"
#include "core/modMVAllData.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "prediction/modMVPropellerSeries.h"

namespace varnel {
namespace {

constexpr double kPitchRatioTolerance = 1e-12;
// Bracket widths, as shares of the engine RPM: the root's, and that of the
// RPM at which the pitch the thrust needs reaches a limit.
constexpr double kRootWidth = 1e-9;
constexpr double kLimitWidth = 1e-10;
constexpr int kRootIterations = 100;
constexpr int kBracketExpansions = 200;
// The least first step away from the start and the largest of any step, as
// shares of the RPM stepped from: steps that double from the first are
// held short enough not to step over two roots at once (the RPM of a
// curve's straight extension can meet the propeller's twice).
constexpr double kLeastFirstStep = 1e-3;
constexpr double kLargestStep = 0.05;

// Raised out of the search after a failed series evaluation was recorded.
struct SeriesEvaluationFailed {};

// Which pitch limit holds: none, the lower or the upper.
enum class PitchLimit { kNone, kLower, kUpper };

struct Trial {
  double engineRPM = 0;
  double pitch = 0;
  PitchLimit limit = PitchLimit::kNone;
  double brakePower = 0;
  double excess = 0;  // engine RPM less the curve's RPM for the brake power
};

class DefinedLoadSearch {
 public:
  DefinedLoadSearch(const DefinedLoadCondition& c, clsMVWaterProperties& water,
                    clsMVPropulsion& propulsion, clsMVPropeller& propeller,
                    clsMVPropellerSeries& series, const clsMVEngine& engine)
      : c_(c), water_(water), propulsion_(propulsion), propeller_(propeller), series_(series),
        engine_(engine) {}

  DefinedLoadPoint Solve() {
    Trial a = At(60 * c_.startRps * c_.gearRatio);
    if (a.limit != PitchLimit::kNone) return Held(a);
    if (Close(a)) return Result(a, false);
    double step = -a.excess;
    const double leastStep = kLeastFirstStep * a.engineRPM;
    if (std::abs(step) < leastStep) step = step < 0 ? -leastStep : leastStep;
    for (int expansion = 0; expansion < kBracketExpansions; ++expansion) {
      const double largest = kLargestStep * a.engineRPM;
      step = std::clamp(step, -largest, largest);
      const double next = a.engineRPM + step;
      Trial b = At(next);
      if (b.limit != PitchLimit::kNone) {
        b = AtLimit(a, b);
        if (!Opposite(a, b)) return Held(b);
      }
      if (b.excess == 0 || Opposite(a, b)) return Root(a, b);
      a = b;
      step *= 2;
    }
    return Result(a, true);
  }

 private:
  static bool Opposite(const Trial& a, const Trial& b) { return (a.excess > 0) != (b.excess > 0); }
  bool Close(const Trial& t) const {
    return std::abs(t.excess) <= kDefinedLoadRPMTolerance * t.engineRPM;
  }
  double Rps(double engineRPM) const { return engineRPM / (60 * c_.gearRatio); }

  void Coefficients(double n, double pitch, double& KT, double& KQ) {
    double s1 = 0, s2 = 0, s3 = 0, s4 = 0;
    if (CalcPropulsorKTKQ(KT, KQ, water_, propulsion_, propeller_, series_, n, c_.advanceSpeed,
                          c_.diameter, c_.areaRatio, 1, pitch, s1, s2, s3, s4) == 0) {
      AddCalcTaskFailed("KTKQ calculation");
      throw SeriesEvaluationFailed{};
    }
  }

  // The lower pitch ratio limit at the rate of rotation n.
  double LowestPitchRatio(double n) const {
    const double J = c_.advanceSpeed / (n * c_.diameter);
    return c_.JLimitFactor > 0 ? std::max(c_.pitchRatioLow, J / c_.JLimitFactor - c_.cupPitchRatio)
                               : c_.pitchRatioLow;
  }

  // KT less the KT that delivers the thrust at n.
  double ThrustExcess(double n, double pitchRatio) {
    const double D = c_.diameter;
    double KT = 0, KQ = 0;
    Coefficients(n, pitchRatio * D, KT, KQ);
    return KT - c_.thrust / (c_.density * n * n * D * D * D * D);
  }

  // The pitch that delivers the thrust at n, or the limit it would cross.
  void PitchForThrust(double n, Trial& t) {
    const double D = c_.diameter;
    const double low = LowestPitchRatio(n), high = c_.pitchRatioHigh;
    t.pitch = high * D;
    t.limit = PitchLimit::kUpper;
    if (!(low < high)) return;  // J beyond its limit at every pitch: too slow
    const double excessHigh = ThrustExcess(n, high);
    if (excessHigh < 0) return;
    const double excessLow = ThrustExcess(n, low);
    if (excessLow > 0) {
      t.pitch = low * D;
      t.limit = PitchLimit::kLower;
      return;
    }
    const BracketedRootResult root = FindBracketedRoot(
        [&](double pitchRatio) { return ThrustExcess(n, pitchRatio); }, low, excessLow, high,
        excessHigh, kPitchRatioTolerance);
    t.pitch = root.x * D;
    t.limit = PitchLimit::kNone;
  }

  void Load(Trial& t) {
    const double n = Rps(t.engineRPM), D = c_.diameter;
    double KT = 0, KQ = 0;
    Coefficients(n, t.pitch, KT, KQ);
    const double delivered =
        2 * Pi() * KQ * c_.density * n * n * n * D * D * D * D * D / (550 * c_.relRotEfficiency);
    t.brakePower = delivered / c_.drivetrainEfficiency;
    t.excess = t.engineRPM - engine_.GetRPMFromDefinedLoadPower(t.brakePower, 0);
  }

  Trial At(double engineRPM) {
    Trial t;
    t.engineRPM = engineRPM;
    PitchForThrust(Rps(engineRPM), t);
    Load(t);
    return t;
  }

  // Between `valid`, whose pitch lies within the limits, and `beyond`,
  // whose pitch would cross one: the RPM at which the pitch on that limit
  // delivers the thrust, with that pitch.
  Trial AtLimit(const Trial& valid, const Trial& beyond) {
    const PitchLimit limit = beyond.limit;
    const auto onLimit = [&](double engineRPM) {
      const double n = Rps(engineRPM);
      return ThrustExcess(n, limit == PitchLimit::kUpper ? c_.pitchRatioHigh : LowestPitchRatio(n));
    };
    const BracketedRootResult root =
        FindBracketedRoot(onLimit, valid.engineRPM, onLimit(valid.engineRPM), beyond.engineRPM,
                          onLimit(beyond.engineRPM), kLimitWidth * valid.engineRPM);
    Trial t;
    t.engineRPM = root.x;
    t.limit = limit;
    const double pitchRatio =
        limit == PitchLimit::kUpper ? c_.pitchRatioHigh : LowestPitchRatio(Rps(root.x));
    t.pitch = pitchRatio * c_.diameter;
    Load(t);
    return t;
  }

  DefinedLoadPoint Root(const Trial& a, const Trial& b) {
    const BracketedRootResult root = FindBracketedRoot(
        [&](double engineRPM) { return At(engineRPM).excess; }, a.engineRPM, a.excess,
        b.engineRPM, b.excess, kRootWidth * a.engineRPM, kRootIterations);
    const Trial t = At(root.x);
    return Result(t, !root.converged || !Close(t));
  }

  DefinedLoadPoint Held(const Trial& t) {
    DefinedLoadPoint point;
    point.rps = Rps(t.engineRPM);
    point.pitch = t.pitch;
    point.pitchOnLimit = true;
    point.beyondCurvePoints = BeyondCurvePoints(t.brakePower);
    return point;
  }

  DefinedLoadPoint Result(const Trial& t, bool notConverged) {
    DefinedLoadPoint point;
    point.rps = Rps(t.engineRPM);
    point.pitch = t.pitch;
    point.pitchOnLimit = t.limit != PitchLimit::kNone;
    point.notConverged = notConverged;
    point.beyondCurvePoints = BeyondCurvePoints(t.brakePower);
    return point;
  }

  bool BeyondCurvePoints(double brakePower) const {
    const int16_t count = engine_.DefinedLoadCount();
    if (count < 1) return false;
    double least = engine_.DefinedLoadPower(0, 0), most = least;
    for (int16_t i = 1; i < count; ++i) {
      least = std::min(least, engine_.DefinedLoadPower(i, 0));
      most = std::max(most, engine_.DefinedLoadPower(i, 0));
    }
    return brakePower < least || brakePower > most;
  }

  const DefinedLoadCondition& c_;
  clsMVWaterProperties& water_;
  clsMVPropulsion& propulsion_;
  clsMVPropeller& propeller_;
  clsMVPropellerSeries& series_;
  const clsMVEngine& engine_;
};

}  // namespace

bool SolveDefinedLoadPoint(DefinedLoadPoint& point, const DefinedLoadCondition& condition,
                           clsMVWaterProperties& water, clsMVPropulsion& propulsion,
                           clsMVPropeller& propeller, clsMVPropellerSeries& series,
                           const clsMVEngine& engine) {
  try {
    point = DefinedLoadSearch(condition, water, propulsion, propeller, series, engine).Solve();
    return true;
  } catch (const SeriesEvaluationFailed&) {
    return false;
  }
}

}  // namespace varnel
