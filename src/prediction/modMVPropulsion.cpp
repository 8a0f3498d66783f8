#include "prediction/modMVPropulsion.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "model/UserEnteredResults.h"
#include "platform/modMVWarningHandler.h"
#include "prediction/EngineStepNotes.h"
#include "prediction/FreeRunWarnings.h"
#include "prediction/KTKQDataPropeller.h"
#include "prediction/PredictionInputChecks.h"
#include "prediction/PredictionStep.h"
#include "prediction/SeriesDataRangeNotes.h"
#include "prediction/SpeedListText.h"
#include "prediction/modMVEngine.h"
#include "prediction/modMVPropellerAnalysisFreeRun.h"
#include "prediction/modMVPropellerSeries.h"
#include "prediction/modMVPropellerSizingWindow.h"
#include "prediction/modMVPropulsionChecks.h"
#include "prediction/modMVPropulsionInteraction.h"

namespace varnel {
namespace {

// Analysis types the prediction computes: the free run, and the user's own
// entries, which it keeps.
bool AnalysisTypeComputed(int32_t analysisType) {
  return analysisType == clsMVPropulsion::kAnalysisFreeRun ||
         analysisType == clsMVPropulsion::kAnalysisDefined;
}

std::string AnalysisTypeName(const clsMVPropulsion& propulsion, int32_t analysisType) {
  return ChoiceName(analysisType,
                    [&](int32_t i) { return propulsion.AnalysisTypeMethodLabel(i); });
}

// Where the contra-rotating correction takes the rudder to be: appendages
// listed by component without a rudder leave the propellers in free stream,
// whatever location the ITTC-78 settings keep; otherwise that location.
int32_t CRPRudderLocation(const clsMVAppendage* appendage, const clsMVITTC78Expansion& ittc78) {
  if (appendage != nullptr && appendage->AppendageDefinition() == clsMVAppendage::kComponent &&
      appendage->RudderCount() == 0) {
    return clsMVPropellerSeries::kNoneOrFreeStream;
  }
  return ittc78.RudderLocation();
}

int32_t RunPrediction(ProjectObjects& p) {
  clsMVPropulsion& propulsion = *p.propulsion;
  clsMVSpeedPerformance& speeds = *p.speedPerformance;
  SetCalcTask("Building Propulsion prediction");

  clsMVITTC78Expansion& ittc78 = *p.ittc78Expansion;
  if (!(ittc78.HullFormFactor() > 0)) ittc78.LetHullFormFactor(1.0);
  p.propellerSeries->LetCRPRudderLocation(CRPRudderLocation(p.appendage.get(), ittc78));

  // A type without a computation must not pass off the table's earlier
  // results as its own.
  const int32_t analysisType = propulsion.AnalysisTypeMethod();
  if (!AnalysisTypeComputed(analysisType)) {
    AddCalcError("Propulsion analysis type " + AnalysisTypeName(propulsion, analysisType) +
                 " has no computation");
    return 0;
  }

  // The drags the user or the file gives, and the propeller's numbers,
  // before anything is computed from them. What the sizing window is about
  // to size is checked as the window leaves it. A series this system has no
  // data of is named before any bound of the series it has.
  const int32_t calcType = propulsion.PropulsorCalcType();
  const bool propellerDriven = calcType != clsMVPropulsion::kWaterjetData;
  const bool sizingWindow = p.propellerSizing->PropellerSizingIdentity() != clsMVPropellerSizing::kNoSizing &&
                            propellerDriven && speeds.count() > 0;
  const auto propellerWithinRanges = [&](const MembersToSize& toSize) {
    return !propellerDriven || PropellerInputsWithinRanges(propulsion, *p.propeller, *p.propellerSeries, toSize);
  };
  if (!KeptDragsWithinRanges(p)) return 0;
  const std::string missing = analysisType == clsMVPropulsion::kAnalysisFreeRun
                                  ? SeriesWithoutComputation(calcType, *p.propellerSeries)
                                  : std::string();
  if (!missing.empty()) {
    AddCalcError(missing);
    return 0;
  }
  const DataPropellerReads dataReads = ReadsOfCalculate(propulsion, *p.hull);
  if (const std::string refusal = KTKQDataPropellerRefusal(propulsion, *p.propeller, dataReads);
      !refusal.empty()) {
    AddCalcError(refusal);
    return 0;
  }
  if (!propellerWithinRanges(sizingWindow ? MembersSizedBy(*p.propellerSizing) : MembersToSize{})) return 0;
  // Told once at the end: the values the KT-KQ data do not give, and a
  // controllable-pitch method the data's one fixed-pitch propeller does
  // not run.
  std::vector<std::string> dataNotes = KTKQDataPropellerNotes(propulsion, *p.propeller, dataReads);
  if (const std::string method = KTKQDataCPPMethodNote(propulsion, *p.propeller); !method.empty()) {
    dataNotes.push_back(method);
  }

  const auto predictInteraction = [&] {
    if (PredictPropulsionInteraction(*p.waterProperties, *p.hull, ittc78, propulsion, *p.propeller,
                                     speeds) != 0) {
      return true;
    }
    AddCalcTaskFailed("propulsion interaction coefficient calculation");
    return false;
  };
  if (!predictInteraction()) return 0;

  if (sizingWindow) {
    ShowPropellerSizingWindow(p);
    // The propeller the window leaves, sized or as stored when cancelled,
    // is the one checked; the coefficients are its own.
    if (!propellerWithinRanges({}) || !predictInteraction()) return 0;
  }

  // A speed without its drag or interaction coefficients has no thrust to
  // deliver: the steps below compute nothing there. Read as the rows stand
  // now, whatever earlier step of this Calculate left them so.
  const std::vector<int16_t> withoutResult = SpeedsWithoutPropulsionResult(p);
  std::vector<NoPropulsionResult> causes;
  for (const int16_t row : withoutResult) causes.push_back(WhyNoPropulsionResult(p, row));

  // An engine curve the free run cannot use is refused before its rows,
  // tied to no speed; the run reads the points the project keeps.
  if (analysisType == clsMVPropulsion::kAnalysisFreeRun &&
      !FreeRunEngineCurveUsable(propulsion, *p.propeller, *p.engine)) {
    return 0;
  }
  FreeRunNotes notes;
  if (analysisType == clsMVPropulsion::kAnalysisFreeRun &&
      CalcPropulsionFreeRun(*p.waterProperties, *p.hull, propulsion, *p.propeller,
                            *p.propellerSeries, *p.waterjet, *p.engine, speeds, &notes,
                            withoutResult) == 0) {
    AddCalcTaskFailed("propulsion free-run analysis calculation");
    return 0;
  }

  // Engine results belong to this calculation's powers: cleared first, so
  // that none of an earlier engine survives.
  speeds.ZeroEnginePropertiesArrays();
  const bool engineStep = EngineStepRuns(propulsion, *p.engine);
  std::vector<NoFuelRateAt> fuelRates;
  if (engineStep &&
      CalcEngineFuelRateAndLoad(*p.engine, speeds, analysisType, withoutResult, &fuelRates) == 0) {
    AddCalcTaskFailed("propulsion system engine calculation");
    return 0;
  }
  const std::vector<std::string> engineNotes =
      engineStep ? EngineStepNotes(*p.engine, speeds, analysisType, withoutResult, fuelRates)
                 : std::vector<std::string>{};
  // The propeller the free run computed on, where it lies outside its
  // series' data: computed all the same, and named.
  const std::vector<std::string> outsideSeriesData =
      analysisType == clsMVPropulsion::kAnalysisFreeRun
          ? SeriesDataRangeNotes(propulsion, *p.propeller, *p.propellerSeries, speeds, withoutResult)
          : std::vector<std::string>{};
  // Told once, after the whole prediction; never from inside a free run,
  // which the graphs and the sizing window run as well.
  ShowFreeRunWarnings(notes, speeds);
  if (!withoutResult.empty() || !engineNotes.empty() || !outsideSeriesData.empty() ||
      !dataNotes.empty()) {
    SetCalcTask("Building Propulsion prediction");
    // One line per cause, in the order of the causes.
    std::vector<NoPropulsionResult> told = causes;
    std::sort(told.begin(), told.end());
    told.erase(std::unique(told.begin(), told.end()), told.end());
    for (const NoPropulsionResult why : told) {
      std::vector<int16_t> rows;
      for (size_t k = 0; k < withoutResult.size(); ++k) {
        if (causes[k] == why) rows.push_back(withoutResult[k]);
      }
      AddCalcError(NoPropulsionResultText(why, SpeedListText(speeds, rows)));
    }
    for (const std::string& note : engineNotes) AddCalcError(note);
    for (const std::string& outside : outsideSeriesData) AddCalcError(outside);
    for (const std::string& note : dataNotes) AddCalcError(note);
  }
  return 1;
}

}  // namespace

int32_t BuildPropulsionPrediction(ProjectObjects& objects) {
  CalculationGuard calculating;
  // A message tied to a speed names the speed row being computed.
  const ScopedCalcErrorSpeedSource speedSource(*objects.speedPerformance);
  return RunPredictionStep("building Propulsion prediction", [&] { return RunPrediction(objects); });
}

int32_t CalcEngineFuelRateAndLoad(clsMVEngine& engine, clsMVSpeedPerformance& speeds,
                                  int32_t analysisType, const std::vector<int16_t>& rowsWithoutResult,
                                  std::vector<NoFuelRateAt>* fuelRates) {
  if (fuelRates != nullptr) fuelRates->assign(static_cast<size_t>(std::max<int16_t>(speeds.count(), 0)), {});
  return RunPredictionStep("building Propulsion engine fuel rate and load", [&] {
    SetCalcTask("Building Propulsion engine fuel rate and load");
    // Once for all rows: the user may have the invalid curve points removed.
    // What else the engine lacks does not stop the step: each row gets
    // what the engine's data can give, and EngineDataNotes names the rest.
    if (speeds.count() > 0 && !OfferToRemoveInvalidPoints(engine)) {
      AddCalcError("Engine data is not fully defined");
      return 0;
    }
    const clsMVUnits& units = *engine.Units();
    const int32_t powerIndex = units.PowerIndex();
    const int32_t fuelRateIndex = units.FuelRateIndex();
    const double ratedPower = engine.MaxRatedPower(1);
    ResultColumns columns(speeds);
    for (int16_t i = 0; i < speeds.count(); ++i) {
      if (std::binary_search(rowsWithoutResult.begin(), rowsWithoutResult.end(), i)) continue;
      speeds.LetSpeedIndex(i);
      ResultRow out(columns, i);
      // -1: no load, where the engine has no rated power to share.
      const double loadFactor = ratedPower > 0 ? 100 * speeds.PowerBrakePerProp(i, 1) / ratedPower : -1;
      if (!out.Store(clsMVSpeedPerformance::kPercentEngineLoadFactor, loadFactor,
                     "Engine load factor")) {
        return 0;
      }
      double fuelRate = 0;
      NoFuelRateAt none;
      if (CalcEngineFuelConsumption(fuelRate, engine, speeds.EngineRPM(i),
                                    speeds.PowerBrakePerProp(i, powerIndex), fuelRateIndex,
                                    powerIndex, analysisType, &none) == 0) {
        AddCalcTaskFailed("calculating propulsion analysis");
        return 0;
      }
      if (fuelRates != nullptr) (*fuelRates)[static_cast<size_t>(i)] = none;
      if (!FiniteResult(fuelRate, "Fuel rate")) return 0;
      // -1 marks a speed without fuel data; it is not a quantity to convert.
      if (fuelRate < 0) {
        speeds.LetFuelRatePerEngine(-1, i);
      } else {
        speeds.LetFuelRatePerEngine(fuelRate, i, fuelRateIndex);
      }
    }
    return 1;
  });
}

}  // namespace varnel
