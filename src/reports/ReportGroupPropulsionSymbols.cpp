// "Symbols and values": the legend of every result symbol the propulsion
// report prints and of the marks beside its values. Independent of the data.
#include <string>
#include <utility>
#include <vector>

#include "core/VbError.h"
#include "reports/ReportTextFit.h"
#include "reports/modReportsPropulsion.h"

namespace varnel {

namespace {

using Entry = std::pair<std::string, std::string>;  // symbol cell, description

std::vector<std::vector<Entry>> SymbolBlocks(const clsMVSpeedPerformance& r) {
  const auto e = [](const std::string& symbol, const std::string& description) {
    return Entry{symbol + " = ", description};
  };
  return {
      {e(r.SpeedSymbol(), r.SpeedSymbolDescription()),
       e(r.CoefFroudeLengthSymbol(), r.CoefFroudeLengthSymbolDescription()),
       e(r.CoefFroudeVolumeSymbol(), r.CoefFroudeVolumeSymbolDescription()),
       e(r.PowerEffectiveTotalSymbol(), r.PowerEffectiveTotalSymbolDescription(true)),
       e(r.WakeFractionSymbol(), r.WakeFractionSymbolDescription()),
       e(r.ThrustDeductionSymbol(), r.ThrustDeductionSymbolDescription()),
       e(r.RelRotEfficiencySymbol(), r.RelRotEfficiencySymbolDescription()),
       e(r.EngineRPMSymbol(), r.EngineRPMSymbolDescription()),
       e(r.PowerBrakePerPropSymbol(), r.PowerBrakePerPropSymbolDescription())},
      {e(r.PropulsorTorqueSymbol(), r.PropulsorTorqueSymbolDescription()),
       e(r.PowerDeliveredPerPropSymbol(), r.PowerDeliveredPerPropSymbolDescription()),
       e(r.PowerShaftPerPropSymbol(), r.PowerShaftPerPropSymbolDescription()),
       e(r.PowerShaftTotalSymbol(), r.PowerShaftTotalSymbolDescription()),
       e(r.PowerBrakeTotalSymbol(), r.PowerBrakeTotalSymbolDescription()),
       e(r.TransportFactorSymbol(), r.TransportFactorSymbolDescription()),
       e(r.FuelRatePerEngineSymbol(), r.FuelRatePerEngineSymbolDescription()),
       e(r.PercentEngineLoadFactorSymbol(),
         "Percentage of engine max available power at given RPM")},
      {e(r.PropulsorRPMSymbol(), r.PropulsorRPMSymbolDescription()),
       e(r.PropulsorEfficiencySymbol(), r.PropulsorEfficiencySymbolDescription()),
       e(r.OverallPropulsiveEfficiencySymbol(), r.OverallPropulsiveEfficiencySymbolDescription()),
       e(r.PropulsorThrustSymbol(), r.PropulsorThrustSymbolDescription()),
       e(r.TotalDeliveredThrustSymbol(), r.TotalDeliveredThrustSymbolDescription()),
       e(r.TotalNetTowpullSymbol(), r.TotalNetTowpullSymbolDescription()),
       e(r.CPMeanPitchSymbol(), r.CPMeanPitchSymbolDescription())},
      {e(r.CoefPropulsorJSymbol(false), r.CoefPropulsorJSymbolDescription()),
       e(r.CoefPropulsorKTSymbol(false), r.CoefPropulsorKTSymbolDescription()),
       e(r.CoefPropulsorKQSymbol(), r.CoefPropulsorKQSymbolDescription()),
       e(r.CoefPropulsorKTJ2Symbol(), r.CoefPropulsorKTJ2SymbolDescription()),
       e(r.CoefPropulsorKQJ3Symbol(), r.CoefPropulsorKQJ3SymbolDescription()),
       e(r.CoefPropulsorCTHSymbol(), r.CoefPropulsorCTHSymbolDescription()),
       e(r.CoefPropulsorCPSymbol(), r.CoefPropulsorCPSymbolDescription()),
       e(r.CoefPropulsorReynoldsSymbol(), "Propeller Reynolds number at 0.7R"),
       e(r.CoefPropulsorKTNSymbol(), r.CoefPropulsorKTNSymbolDescription())},
      {e(r.SigmaVSymbol(), r.SigmaVSymbolDescription()),
       e(r.SigmaNSymbol(), r.SigmaNSymbolDescription()),
       e(r.Sigma07RSymbol(), r.Sigma07RSymbolDescription()),
       e(r.TipSpeedSymbol(), r.TipSpeedSymbolDescription()),
       e(r.RecommendedEARSymbol(), r.RecommendedEARSymbolDescription()),
       e(r.MeanBladePressureSymbol(), r.MeanBladePressureSymbolDescription()),
       e(r.PercentCavAverageSymbol(), r.PercentCavAverageSymbolDescription()),
       e(r.PercentCavPeakSymbol(), r.PercentCavPeakSymbolDescription()),
       e(r.MinPitchFaceCavSymbol(), r.MinPitchFaceCavSymbolDescription())},
  };
}

const std::vector<Entry>& MarkEntries() {
  static const std::vector<Entry> marks{
      {"+ =", "Design speed indicator"},
      {"* =", "Exceeds recommended parameter limit"},
      {"! =", "Exceeds recommended cavitation criteria [warning]"},
      {"!! =", "Substantially exceeds recommended cavitation criteria [critical]"},
      {"!!! =", "Thrust breakdown is indicated [severe]"},
      {"--- =", "Insignificant or not applicable"},
  };
  return marks;
}

}  // namespace

void BuildReportGroupPropulsionSymbols(ReportState& state) {
  IReportControl& c = *state.control;
  const int32_t page = state.pageIndex;
  const auto addEntries = [&](const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) {
      const int32_t row = c.PL_AddRowToPage(page);
      c.PL_AddTextToPage(page, row, 1, entry.first, state.fonts.font8, 2, false,
                         idPLTextJustifyRight);
      // A description too long for its columns wraps.
      c.PL_AddTextToPage(page, row, 3, entry.second, state.fonts.font8, 6,
                         ReportTextOverflows(state, entry.second, state.fonts.font8, 3, 6), idPLTextJustifyLeft);
    }
  };
  const auto narrow = [](int32_t value) { return CheckedInt16(static_cast<int64_t>(value)); };

  const int32_t titleRow = c.PL_AddRowToPage(page);
  c.PL_AddTextToPage(page, titleRow, 0, "Symbols and values", state.fonts.font9Bold, 5);
  const int32_t frameFirst = AddReportRow(state, 50);
  for (const std::vector<Entry>& block : SymbolBlocks(*state.objects->speedPerformance)) {
    addEntries(block);
    AddReportRow(state, 100);
  }
  addEntries(MarkEntries());
  int32_t row = AddReportRow(state, 50);
  c.PL_AddBoxToPage(page, narrow(frameFirst), 0, narrow(row), 9, 2);

  const int32_t closingRow = c.PL_AddRowToPage(page);
  c.PL_AddTextToPage(page, closingRow, 0, "", state.fonts.font7, state.columnCount, true);
  row = AddReportRow(state, 50);
  c.PL_AddBoxToPage(page, narrow(closingRow), 0, narrow(row), narrow(state.columnCount - 1), 2);
}

}  // namespace varnel
