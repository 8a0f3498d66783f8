#include "prediction/modMVPropellerAnalysisFreeRun.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/VbError.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "model/DrivetrainReading.h"
#include "model/EngineCurveCheck.h"
#include "model/EnteredDragRange.h"
#include "model/InteractionCoefficientRange.h"
#include "model/PropellerInputRanges.h"
#include "model/PropulsionResultItems.h"
#include "prediction/modMVEngine.h"
#include "prediction/modMVPropellerAnalysisSpeed.h"
#include "prediction/modMVPropellerSeries.h"
#include "prediction/modMVPropulsionChecks.h"
#include "prediction/KTKQDataPropeller.h"
#include "prediction/PredictionInputChecks.h"
#include "prediction/PredictionStep.h"
#include "prediction/PropellerRoutineInputs.h"

namespace varnel {
namespace {

bool SolvesRPM(int32_t calcType) {
  return calcType == clsMVPropulsion::kPropellerSeries ||
         calcType == clsMVPropulsion::kAlignedSeries || calcType == clsMVPropulsion::kKTKQData;
}

std::string PropulsorTypeName(const clsMVPropulsion& propulsion, int32_t calcType) {
  return ChoiceName(calcType, [&](int32_t i) { return propulsion.PropulsorCalcTypeLabel(i); });
}

constexpr char kFreeRunTask[] = "Building Propulsion Free Run analysis";

constexpr int32_t kCPPFixedRPM = 0, kCPPVariableRPM = 1, kCPPDefinedLoad = 2;
// The share of the fixed RPM within which it counts as held.
constexpr double kFixedRPMHeld = 1e-4;

// What the row's controllable-pitch propeller ran on that the user is to
// be told of.
void NoteControllablePitch(FreeRunNotes& notes, int16_t row, double rpm, double pitchRatio,
                           const PitchStepOutcome& outcome, const clsMVPropulsion& propulsion) {
  const PitchRatioAtRow at{row, pitchRatio};
  switch (propulsion.CPPMethod()) {
    case kCPPFixedRPM: {
      // A pitch that ends within the solver's tolerance of the limit may
      // still hold the fixed RPM; only an RPM that moved off it is reported.
      const double fixedRPM = propulsion.FixedEngineRPM() / GearRatioAsRead(propulsion);
      if (outcome.pitchOnLimit && std::abs(rpm - fixedRPM) > kFixedRPMHeld * fixedRPM) {
        notes.fixedRPMNotHeld.push_back(at);
      } else if (notes.OutsideSeriesRange(pitchRatio)) {
        notes.fixedRPMPitchOutsideRange.push_back(at);
      }
      break;
    }
    case kCPPVariableRPM:
      if (outcome.pitchOnLimit) notes.bestPitchOnRangeEnd.push_back(at);
      break;
    case kCPPDefinedLoad:
      if (outcome.pitchOnLimit || outcome.beyondDefinedLoadCurve ||
          outcome.definedLoadNotConverged) {
        notes.definedLoadNotHeld.push_back({row, pitchRatio, outcome.pitchOnLimit,
                                            outcome.beyondDefinedLoadCurve,
                                            outcome.definedLoadNotConverged});
      }
      if (!outcome.pitchOnLimit && notes.OutsideSeriesRange(pitchRatio)) {
        notes.definedLoadPitchOutsideRange.push_back(at);
      }
      break;
    default:
      break;
  }
}

// The propeller a row ran, at its speed of advance and pitch, as the
// routines that failed on it are to name it.
PropellerRoutineArguments PropellerAt(int32_t calcType, const clsMVPropeller& propeller, double Va,
                                      double pitch) {
  PropellerRoutineArguments given;
  given.advanceSpeed = Va;
  given.diameter = propeller.Diameter(0);
  given.pitch = pitch;
  given.areaRatio = ComputedExpAreaRatio(calcType, propeller);
  given.bladeCount = ComputedBladeCount(calcType, propeller);
  return given;
}

// The operating point and analysis of one row. False after recording the
// failure. `rpm` and `pitch` are the working values carried between rows;
// `notes`, when given, receives what the row ran on that is to be told.
bool FreeRunRow(int16_t row, int16_t hullCount, int16_t propulsorCount, double displacementLb,
                int32_t calcType, double& rpm, double& pitch, FreeRunNotes* notes,
                clsMVWaterProperties& water,
                clsMVPropulsion& propulsion, clsMVPropeller& propeller,
                clsMVPropellerSeries& series, clsMVWaterjet& waterjet, clsMVEngine& engine,
                clsMVSpeedPerformance& speeds) {
  speeds.LetSpeedIndex(row);
  const double v = speeds.Speed(row, 3);
  const double w = speeds.WakeFraction(row);
  const double t = speeds.ThrustDeduction(row);
  const double etaR = speeds.RelRotEfficiency(row);
  const double dragTotal = speeds.DragTotal(row, 0);
  if (TakeObjectErrors(speeds)) return false;

  const double Va = (1 - w) * v;
  const double thrust =
      CheckedDivide(dragTotal, (1 - t) * static_cast<double>(propulsorCount) * hullCount);

  ResultColumns columns(speeds);
  ResultRow out(columns, row);
  if (SolvesRPM(calcType)) {
    PitchStepOutcome outcome;
    const int32_t status = CalcRPMForThrust(rpm, thrust, water, propulsion, propeller, series, Va,
                                            etaR, pitch, engine, &outcome);
    // Without a solution a fixed-pitch propeller has no RPM of its own; a
    // controllable-pitch propeller goes on at the RPM of its pitch step.
    const bool pitchStepRPM = propeller.PropellerType() == clsMVPropeller::kCPP &&
                              calcType != clsMVPropulsion::kKTKQData;
    if (status == kRPMNotConverged && !pitchStepRPM) {
      PropellerRoutineArguments given = PropellerAt(calcType, propeller, Va, pitch);
      given.thrust = thrust;
      RecordPropellerRoutineFailure(PropellerRoutine::kRPMForThrust, given, propeller, series,
                                    "equilibrium RPM not converged [max iterations]");
    }
    if (status == kRPMFailed || (status == kRPMNotConverged && !pitchStepRPM)) {
      AddCalcTaskFailed("calculating equilibrium RPM for given thrust requirement");
      return false;
    }
    if (pitchStepRPM && notes != nullptr) {
      NoteControllablePitch(*notes, row, rpm, pitch / propeller.Diameter(0), outcome, propulsion);
    }
    if (propeller.PropellerType() == clsMVPropeller::kCPP &&
        !out.Store(clsMVSpeedPerformance::kCPMeanPitch, pitch, "Mean pitch")) {
      return false;
    }
  }

  if (CalcPropulsorAnalysis(hullCount, water, propulsion, propeller, series, waterjet, speeds, row,
                            rpm, Va, pitch) == 0) {
    AddCalcTaskFailed("calculating propulsion analysis");
    return false;
  }

  // No propeller gives back more power than it takes: a series scaled so
  // that it does names the scaling. One that gives nothing delivers no
  // thrust worth the name.
  // The numbers the coefficients came from are named with the refusal.
  const double eta0 = speeds.Record(row).PropulsorEfficiency;
  const auto refuse = [&](const std::string& text) {
    PropellerRoutineArguments given = PropellerAt(calcType, propeller, Va, pitch);
    given.rpm = rpm;
    HeadCalcErrors(kFreeRunTask);
    RecordPropellerRoutineFailure(PropellerRoutine::kCoefficientsAtRPM, given, propeller, series, text);
    return false;
  };
  if (!(eta0 < 1)) {
    return refuse("Open-water efficiency [" + RangeNumber(eta0) + "] of 1 or more: KT multiplier " +
                  RangeNumber(series.KTMultiplier()) + ", KQ multiplier " + RangeNumber(series.KQMultiplier()));
  }
  if (!(eta0 > 0)) {
    return refuse("Open-water efficiency [" + RangeNumber(eta0) + "] of 0 or less: the thrust asked for, " +
                  RangeNumber(speeds.Record(row).PropulsorThrust) + " " +
                  speeds.LinkedUnits().GetUnitLabel(UnitQuantity::Force) +
                  " per propeller, is none the propeller can deliver");
  }

  if (notes != nullptr && calcType == clsMVPropulsion::kKTKQData) {
    const double J = speeds.CoefPropulsorJ(row);
    if (notes->dataFirstJ < notes->dataLastJ && (J < notes->dataFirstJ || J > notes->dataLastJ)) {
      notes->beyondUserData.push_back(row);
    }
  }

  // Weight times speed over brake power.
  double transportFactor = 0;
  if (speeds.PowerBrakeTotal(row) > 0) {
    transportFactor = CheckedDivide(displacementLb * v, 550 * speeds.PowerBrakeTotal(row, 0));
  }
  return out.Store(clsMVSpeedPerformance::kTransportFactor, transportFactor, "Transport factor");
}

// False after recording, at its speed, a total drag beyond what drags within
// their ranges add up to, or the first of the row's interaction
// coefficients that no thrust or speed of advance can be formed from.
bool ThrustInputsUsable(clsMVSpeedPerformance& speeds, int16_t row) {
  std::string unusable = TotalDragRefusal(speeds, row);
  if (unusable.empty()) {
    unusable = UnusableInteractionCoefficient(speeds.WakeFraction(row), speeds.ThrustDeduction(row),
                                              speeds.RelRotEfficiency(row));
  }
  if (unusable.empty()) return true;
  speeds.LetSpeedIndex(row);
  AddCalcErrorAtSpeed(unusable);
  return false;
}

// Empties the row being computed unless its computation completes: the
// speed a run is refused or stopped at keeps no number of its own, nor of an
// earlier run, to be read as its result. The rows before it keep theirs.
class RowUnderComputation {
 public:
  explicit RowUnderComputation(SpeedPerformanceRecord& record) : record_(record) {}
  RowUnderComputation(const RowUnderComputation&) = delete;
  RowUnderComputation& operator=(const RowUnderComputation&) = delete;
  ~RowUnderComputation() {
    if (!completed_) ClearThrustResults(record_);
  }
  void Completed() { completed_ = true; }

 private:
  SpeedPerformanceRecord& record_;
  bool completed_ = false;
};

// The ranges the notes are told against: the series' pitch range and the
// J range of the user's KT-KQ data.
void NoteRanges(FreeRunNotes& notes, int32_t calcType, const clsMVPropellerSeries& series) {
  if (calcType == clsMVPropulsion::kKTKQData) {
    double pitchRatioMin = 0, pitchRatioMax = 0, areaRatioMin = 0, areaRatioMax = 0, factor = 0;
    CalcUserKTKQ(notes.dataFirstJ, notes.dataLastJ, pitchRatioMin, pitchRatioMax, areaRatioMin,
                 areaRatioMax, factor);
  } else {
    GetSeriesPDRange(series.Series(), notes.seriesPitchRatioLow, notes.seriesPitchRatioHigh);
  }
}

}  // namespace

bool FreeRunEngineCurveUsable(const clsMVPropulsion& propulsion, const clsMVPropeller& propeller,
                              const clsMVEngine& engine) {
  const int32_t calcType = propulsion.PropulsorCalcType();
  if (!SolvesRPM(calcType) || calcType == clsMVPropulsion::kKTKQData ||
      propeller.PropellerType() != clsMVPropeller::kCPP ||
      propulsion.CPPMethod() != kCPPDefinedLoad) {
    return true;
  }
  // The free run's refusal whoever asks; a cause of the whole run, indented
  // as the other causes and tied to no speed. The curve of an engine the
  // project does not have is no curve to run on.
  if (!ProjectHasEngine(propulsion, engine)) {
    SetCalcTask(kFreeRunTask);
    AddCalcError("Engine defined load curve required: the project has no engine.");
    return false;
  }
  const std::string reason = DefinedLoadCurveUnusable(engine);
  if (reason.empty()) return true;
  SetCalcTask(kFreeRunTask);
  AddCalcError("Engine defined load curve is not usable: " + reason);
  return false;
}

int32_t CalcPropulsionFreeRun(clsMVWaterProperties& water, clsMVHull& hull,
                              clsMVPropulsion& propulsion, clsMVPropeller& propeller,
                              clsMVPropellerSeries& series, clsMVWaterjet& waterjet,
                              clsMVEngine& engine, clsMVSpeedPerformance& speeds,
                              FreeRunNotes* notes, const std::vector<int16_t>& rowsWithoutResult) {
  return RunPredictionStep("building Propulsion Free-run analysis", [&] {
    if (notes != nullptr) *notes = {};
    SetCalcTask(kFreeRunTask);
    int16_t hullCount = hull.HullConfigType() == 0 ? 1 : 2;
    const double displacementLb = hull.Displacement(2);
    if (TakeObjectErrors(hull)) return 0;
    if (hullCount < 1) hullCount = 1;
    const int32_t calcType = propulsion.PropulsorCalcType();
    int16_t propulsorCount = propulsion.PropulsorCountPerHull();
    // Read by every row's propeller evaluation: an angle out of its range
    // stops the run before any row, also when no row is run.
    (void)propulsion.AngleShaftDeg();
    if (TakeObjectErrors(propulsion)) return 0;
    if (propulsorCount < 1) propulsorCount = 1;
    if (!FreeRunEngineCurveUsable(propulsion, propeller, engine)) return 0;
    // A sizing may have changed the propeller since the prediction checked it.
    if (SolvesRPM(calcType) && !PropellerInputsWithinRanges(propulsion, propeller, series)) return 0;

    // Whoever gave the coefficients (the prediction, the user, a lock, the
    // file), the run stops on them before any row is computed.
    for (int16_t i = 0; i < speeds.count(); ++i) {
      if (std::binary_search(rowsWithoutResult.begin(), rowsWithoutResult.end(), i)) continue;
      if (!ThrustInputsUsable(speeds, i)) return 0;
    }

    // Nothing in the rows changes the water, propeller or series.
    const ScopedSeriesInputs keepSeriesInputs;
    if (notes != nullptr) NoteRanges(*notes, calcType, series);
    double rpm = 0, pitch = 0;
    for (int16_t i = 0; i < speeds.count(); ++i) {
      if (std::binary_search(rowsWithoutResult.begin(), rowsWithoutResult.end(), i)) {
        // A row the free run does not run holds nothing that follows from
        // the thrust.
        ClearThrustResults(speeds.MutableRecord(i));
        continue;
      }
      RowUnderComputation computing(speeds.MutableRecord(i));
      if (!FreeRunRow(i, hullCount, propulsorCount, displacementLb, calcType, rpm, pitch, notes,
                      water, propulsion, propeller, series, waterjet, engine, speeds)) {
        return 0;
      }
      computing.Completed();
    }
    return 1;
  });
}

int32_t CalcPropulsorAnalysis(int16_t hullCount, clsMVWaterProperties& water,
                              clsMVPropulsion& propulsion, clsMVPropeller& propeller,
                              clsMVPropellerSeries& series, clsMVWaterjet& /*waterjet*/,
                              clsMVSpeedPerformance& speeds, int32_t speedIndex,
                              double propulsorRPM, double advanceSpeed, double pitch) {
  SetCalcTask("Calculating propulsor analysis");
  const int32_t calcType = propulsion.PropulsorCalcType();
  if (!SolvesRPM(calcType)) {
    // The waterjet is listed but its analysis is not computed: its row
    // must not keep the results of another calculation as if they were new.
    AddCalcError("Propulsor analysis " + PropulsorTypeName(propulsion, calcType) +
                 " has no computation");
    return 0;
  }
  if (!CalcPropellerAnalysis(hullCount, water, propulsion, propeller, series, speeds, speedIndex,
                             propulsorRPM, advanceSpeed, pitch)) {
    AddCalcTaskFailed("calculating propeller analysis");
    return 0;
  }
  return 1;
}

}  // namespace varnel
