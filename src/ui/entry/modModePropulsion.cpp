#include "ui/entry/modModePropulsion.h"

#include <array>
#include <functional>

#include "core/VbFormat.h"
#include "core/modMVBasicDataFunctions.h"
#include "model/ProjectEngine.h"
#include "model/ProjectObjects.h"
#include "model/UserEnteredResults.h"
#include "platform/modMVDataTable.h"
#include "ui/entry/modModeResistance.h"

namespace varnel {

namespace {

using Sp = clsMVSpeedPerformance;

// The option under which the layout hides a column.
enum class Hide {
  Never,
  NotIttc,         // hull hydrodynamic type is not "ITTC-78 (CT)"
  Ittc,            // ... and its opposite, for the chine-beam Froude number
  NotAcceleration, // analysis type is not "Acceleration"
  FreeRun,         // analysis type "Free run"
  Waterjet,        // propulsor calculation type "Waterjet data"
  NoEngine,        // the project has no engine
  NotCpp,          // the propeller is not a CPP
  NotNozzle,       // the series is not a nozzle series
  NotAligned,      // the interaction technique is not "Aligned prediction"
};

struct ResultColumn {
  const char* group;
  std::function<std::string(const Sp&)> symbol;
  std::optional<UnitQuantity> unit;  // the current unit's label
  const char* fixedUnit;             // or a fixed label ("" for none)
  Hide hide;
  std::function<std::string(const Sp&, int16_t)> text;
};

constexpr const char* kSpeedCoefs = "SPEED COEFS";
constexpr const char* kHullPropulsor = "HULL-PROPULSOR";
constexpr const char* kEngine = "ENGINE";
constexpr const char* kEfficiency = "EFFICIENCY";
constexpr const char* kThrust = "THRUST";
constexpr const char* kTowpull = "TOWPULL";
constexpr const char* kPowerDelivery = "POWER DELIVERY";
constexpr const char* kCavitation = "CAVITATION";
constexpr const char* kPropulsorCoefs = "PROPULSOR COEFS";
constexpr const char* kAcceleration = "ACCELERATION";
constexpr const char* kOther = "OTHER";

std::string FuelRateText(const Sp& sp, int16_t i) {
  std::string text = sp.FuelRatePerEngineFormatted(i);
  return GetDoubleFromString(text) < 0 ? std::string("---") : text;
}

#define VARNEL_COLUMN(group, Name, unit, fixed, hide)                                            \
  ResultColumn {                                                                                 \
    group, [](const Sp& s) { return s.Name##Symbol(); }, unit, fixed, hide,                      \
        [](const Sp& s, int16_t i) { return s.Name##Formatted(i); }                              \
  }
#define VARNEL_MARKED(group, Name, unit, hide)                                                   \
  ResultColumn {                                                                                 \
    group, [](const Sp& s) { return s.Name##Symbol(); }, unit, "", hide,                         \
        [](const Sp& s, int16_t i) { return s.Name##Formatted(i, -1, true); }                    \
  }

const std::vector<ResultColumn>& Columns() {
  using Q = UnitQuantity;
  const std::optional<Q> none;
  static const std::vector<ResultColumn> columns{
      VARNEL_COLUMN(kSpeedCoefs, Speed, Q::Speed, "", Hide::Never),
      VARNEL_COLUMN(kSpeedCoefs, CoefFroudeLength, none, "", Hide::NotIttc),
      VARNEL_COLUMN(kSpeedCoefs, CoefFroudeVolume, none, "", Hide::Never),
      VARNEL_COLUMN(kSpeedCoefs, CoefFroudeChineBeam, none, "", Hide::Ittc),
      VARNEL_COLUMN(kHullPropulsor, PowerEffectiveTotal, Q::Power, "", Hide::Never),
      VARNEL_COLUMN(kHullPropulsor, WakeFraction, none, "", Hide::Never),
      VARNEL_COLUMN(kHullPropulsor, ThrustDeduction, none, "", Hide::Never),
      VARNEL_COLUMN(kHullPropulsor, RelRotEfficiency, none, "", Hide::Never),
      VARNEL_COLUMN(kEngine, EngineRPM, none, "RPM", Hide::Never),
      VARNEL_COLUMN(kEngine, PowerBrakePerProp, Q::Power, "", Hide::Never),
      ResultColumn{kEngine, [](const Sp& s) { return s.FuelRatePerEngineSymbol(); }, Q::FuelRate, "",
                   Hide::NoEngine, FuelRateText},
      VARNEL_COLUMN(kEngine, PercentEngineLoadFactor, none, "", Hide::NoEngine),
      VARNEL_COLUMN(kEfficiency, PropulsorEfficiency, none, "", Hide::Never),
      VARNEL_COLUMN(kEfficiency, OverallPropulsiveEfficiency, none, "", Hide::Never),
      VARNEL_COLUMN(kThrust, PropulsorThrust, Q::Force, "", Hide::Never),
      VARNEL_COLUMN(kThrust, TotalDeliveredThrust, Q::Force, "", Hide::Never),
      VARNEL_COLUMN(kTowpull, TotalNetTowpull, Q::Force, "", Hide::FreeRun),
      VARNEL_COLUMN(kPowerDelivery, PropulsorRPM, none, "RPM", Hide::Never),
      VARNEL_COLUMN(kPowerDelivery, PropulsorTorque, Q::Torque, "", Hide::Never),
      VARNEL_COLUMN(kPowerDelivery, PowerDeliveredPerProp, Q::Power, "", Hide::Never),
      VARNEL_COLUMN(kPowerDelivery, PowerShaftPerProp, Q::Power, "", Hide::Never),
      VARNEL_COLUMN(kPowerDelivery, PowerShaftTotal, Q::Power, "", Hide::Never),
      VARNEL_COLUMN(kPowerDelivery, PowerBrakeTotal, Q::Power, "", Hide::Never),
      VARNEL_COLUMN(kPowerDelivery, TransportFactor, none, "", Hide::Never),
      VARNEL_COLUMN(kPowerDelivery, CPMeanPitch, Q::PropLength, "", Hide::NotCpp),
      VARNEL_COLUMN(kCavitation, SigmaV, none, "", Hide::Waterjet),
      VARNEL_COLUMN(kCavitation, SigmaN, none, "", Hide::Waterjet),
      VARNEL_COLUMN(kCavitation, Sigma07R, none, "", Hide::Waterjet),
      VARNEL_MARKED(kCavitation, MinPitchFaceCav, Q::PropLength, Hide::Waterjet),
      VARNEL_MARKED(kCavitation, TipSpeed, Q::TipSpeed, Hide::Waterjet),
      ResultColumn{kCavitation, [](const Sp& s) { return s.RecommendedEARSymbol(); }, none, "",
                   Hide::Waterjet, [](const Sp& s, int16_t i) { return s.RecommendedEARFormatted(i, true); }},
      VARNEL_MARKED(kCavitation, MeanBladePressure, Q::Pressure, Hide::Waterjet),
      ResultColumn{kCavitation, [](const Sp& s) { return s.PercentCavAverageSymbol(); }, none, "",
                   Hide::Waterjet, [](const Sp& s, int16_t i) { return s.PercentCavAverageFormatted(i, true); }},
      ResultColumn{kCavitation, [](const Sp& s) { return s.PercentCavPeakSymbol(); }, none, "",
                   Hide::Waterjet, [](const Sp& s, int16_t i) { return s.PercentCavPeakFormatted(i, true); }},
      ResultColumn{kPropulsorCoefs, [](const Sp& s) { return s.CoefPropulsorJSymbol(false); }, none, "",
                   Hide::Never, [](const Sp& s, int16_t i) { return s.CoefPropulsorJFormatted(i); }},
      ResultColumn{kPropulsorCoefs, [](const Sp& s) { return s.CoefPropulsorKTSymbol(false); }, none, "",
                   Hide::Never, [](const Sp& s, int16_t i) { return s.CoefPropulsorKTFormatted(i); }},
      VARNEL_COLUMN(kPropulsorCoefs, CoefPropulsorKQ, none, "", Hide::Never),
      VARNEL_COLUMN(kPropulsorCoefs, CoefPropulsorKTN, none, "", Hide::NotNozzle),
      VARNEL_COLUMN(kPropulsorCoefs, CoefPropulsorKTJ2, none, "", Hide::Waterjet),
      VARNEL_COLUMN(kPropulsorCoefs, CoefPropulsorKQJ3, none, "", Hide::Waterjet),
      VARNEL_COLUMN(kPropulsorCoefs, CoefPropulsorCTH, none, "", Hide::Waterjet),
      VARNEL_COLUMN(kPropulsorCoefs, CoefPropulsorCP, none, "", Hide::Waterjet),
      VARNEL_COLUMN(kPropulsorCoefs, CoefPropulsorReynolds, none, "", Hide::Waterjet),
      VARNEL_COLUMN(kAcceleration, AccelGravities, none, "Gs", Hide::NotAcceleration),
      VARNEL_COLUMN(kAcceleration, AccelTimeSecs, none, "sec", Hide::NotAcceleration),
      VARNEL_COLUMN(kAcceleration, AccelDistance, Q::Length, "", Hide::NotAcceleration),
      VARNEL_COLUMN(kOther, WakeFractionAlignmentMultiplier, none, "", Hide::NotAligned),
      VARNEL_COLUMN(kOther, ThrustDeductionAlignmentMultiplier, none, "", Hide::NotAligned),
      VARNEL_COLUMN(kOther, RelRotEfficiencyAlignmentMultiplier, none, "", Hide::NotAligned),
  };
  return columns;
}

#undef VARNEL_COLUMN
#undef VARNEL_MARKED

// The cells are written in this order of columns.
constexpr std::array<int32_t, kPropulsionResultColumns> kFillOrder{
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  17, 24, 34, 35, 36, 37, 12, 13, 14, 15, 16, 18, 19, 20, 21,
    22, 25, 26, 27, 28, 29, 31, 30, 32, 33, 42, 38, 39, 40, 41, 10, 23, 11, 43, 44, 45, 46, 47, 48};

// The symbols need no data: a results object of its own serves them.
const Sp& SymbolSource() {
  static const Sp source;
  return source;
}

std::string ReplaceBlanks(const std::string& text, const std::string& with) {
  std::string out;
  for (char c : text) out += c == ' ' ? with : std::string(1, c);
  return out;
}

bool IsNozzleSeries(int32_t series) {
  using S = clsMVPropellerSeries;
  switch (series) {
    case S::kKaplan19A: case S::kKaplan19AKC: case S::kKaplan33:
    case S::kKaplan37: case S::kKaplan37KC: case S::kKaplanCylinder:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string GetPropulsionParamSymbol(int32_t code) {
  if (code < 0 || code >= kPropulsionResultColumns) return {};
  std::string symbol = Columns()[static_cast<size_t>(code)].symbol(SymbolSource());
  if (code == 11 || code == 32 || code == 33) return symbol + "\r\n[%]";
  if (code >= 46) return ReplaceBlanks(symbol, "\r\n");
  return symbol;
}

std::vector<PropulsionResultColumnLayout> PropulsionResultsLayout(const ProjectObjects& project) {
  const bool ittc = project.ittc78Expansion->HullHydrodynamicType() == 1;
  const int32_t analysis = project.propulsion->AnalysisTypeMethod();
  const bool waterjet = project.propulsion->PropulsorCalcType() == clsMVPropulsion::kWaterjetData;
  const bool noEngine = !ProjectHasEngine(project);
  const bool cpp = project.propeller->PropellerType() == clsMVPropeller::kCPP;
  const bool nozzle = IsNozzleSeries(project.propellerSeries->Series());
  const bool aligned = project.propulsion->PropulsionInteractionTechnique() == 1;

  std::vector<PropulsionResultColumnLayout> layout;
  layout.reserve(kPropulsionResultColumns);
  for (int32_t c = 0; c < kPropulsionResultColumns; ++c) {
    const ResultColumn& column = Columns()[static_cast<size_t>(c)];
    PropulsionResultColumnLayout entry{column.group, GetPropulsionParamSymbol(c), std::nullopt};
    if (column.unit) entry.heading += "\r\n[" + project.units->GetUnitLabel(*column.unit) + "]";
    else if (*column.fixedUnit) entry.heading += std::string("\r\n[") + column.fixedUnit + "]";
    switch (column.hide) {
      case Hide::Never: break;
      case Hide::NotIttc: entry.hidden = !ittc; break;
      case Hide::Ittc: entry.hidden = ittc; break;
      case Hide::NotAcceleration: entry.hidden = analysis != clsMVPropulsion::kAnalysisAcceleration; break;
      case Hide::FreeRun: entry.hidden = analysis == clsMVPropulsion::kAnalysisFreeRun; break;
      case Hide::Waterjet: entry.hidden = waterjet; break;
      case Hide::NoEngine: entry.hidden = noEngine; break;
      case Hide::NotCpp: entry.hidden = !cpp; break;
      case Hide::NotNozzle: entry.hidden = !nozzle; break;
      case Hide::NotAligned: entry.hidden = !aligned; break;
    }
    layout.push_back(std::move(entry));
  }
  return layout;
}

void SetupPropulsionResultsTable(DataGrid& table, const ProjectObjects& project) {
  const std::vector<PropulsionResultColumnLayout> layout = PropulsionResultsLayout(project);
  if (table.ColumnCount() < kPropulsionResultColumns) table.LetColumnCount(kPropulsionResultColumns);
  for (int32_t c = 0; c < kPropulsionResultColumns; ++c) {
    const PropulsionResultColumnLayout& entry = layout[static_cast<size_t>(c)];
    DataGridColumn column = table.Column(c);
    column.LetFitsText(true);  // its heading and figures shown whole
    column.LetGroup(entry.group);
    column.LetHeading(entry.heading);
    if (entry.hidden) column.LetHidden(*entry.hidden);
  }
  table.Refresh();
  SetPerformanceSummaryTableSpacing(table);
}

void FillPropulsionResultsTable(DataGrid& table, ProjectObjects& project) {
  Sp& sp = *project.speedPerformance;
  FillPerformanceSummaryRows(table, sp, kPropulsionResultColumns, [&](int16_t i) {
    for (int32_t c : kFillOrder) {
      // A speed without its typed drag shows none of what follows from it.
      table.Cell(i, c).LetText(PropulsionResultMissing(project, i, c) ? std::string()
                                                                       : PropulsionResultText(sp, i, c));
    }
  });
}

std::string PropulsionResultText(const Sp& results, int16_t speedIndex, int32_t column) {
  if (column < 0 || column >= kPropulsionResultColumns) return {};
  return Columns()[static_cast<size_t>(column)].text(results, speedIndex);
}

}  // namespace varnel
