// "Prediction results [Propulsor]": one row per speed in one table however
// many speeds there are; the control's pagination splits a long page.
#include "model/UserEnteredResults.h"
#include "reports/ReportResultsTable.h"
#include "reports/modReportsPropulsion.h"

namespace varnel {

void BuildReportGroupPropulsionResultsPropulsor(ReportState& state) {
  state.columnCount = 10;
  const ProjectObjects& o = *state.objects;
  const clsMVSpeedPerformance& r = *o.speedPerformance;
  const clsMVUnits& u = *o.units;
  const int32_t series = o.propellerSeries->Series();
  const int32_t nozzleColumn = series >= 3 && series <= 7 ? 1 : 0;
  const bool isWaterjet = o.propulsion->PropulsorCalcType() == clsMVPropulsion::kWaterjetData;
  const bool showKTN = !isWaterjet && nozzleColumn == 1;
  ResultsTableWriter t(state);

  int32_t row = t.AddRow();
  t.Title(row, "Prediction results [Propulsor]");

  int32_t first = t.AddRow();
  t.Section(first, "PROPULSOR COEFS", isWaterjet ? 7 : 8 + nozzleColumn);
  row = t.AddRow();
  const std::string speedSymbol = WithUnitLine(r.SpeedSymbol(), u.GetUnitSpeedLabel(-1));
  t.Symbol(row, 0, speedSymbol);
  t.Symbol(row, 1, r.CoefPropulsorJSymbol(false));
  t.Symbol(row, 2, r.CoefPropulsorKTSymbol(false));
  t.Symbol(row, 3, r.CoefPropulsorKQSymbol());
  t.Symbol(row, 4, r.CoefPropulsorKTJ2Symbol());
  t.Symbol(row, 5, r.CoefPropulsorKQJ3Symbol());
  t.Symbol(row, 6, r.CoefPropulsorCTHSymbol());
  t.Symbol(row, 7, r.CoefPropulsorCPSymbol());
  if (!isWaterjet) t.Symbol(row, 8, r.CoefPropulsorReynoldsSymbol());
  if (showKTN) t.Symbol(row, 9, r.CoefPropulsorKTNSymbol());
  t.SymbolBand(row);
  // The coefficients and cavitation values of a speed all follow from its
  // thrust, as J does, or none do.
  const ResultItem& J = clsMVSpeedPerformance::kCoefPropulsorJ;
  for (int16_t i = 0; i < r.count(); ++i) {
    row = t.AddRow();
    t.Value(row, 0, ReportSpeedCell(r, i));
    if (PropulsionResultMissing(o, i, J)) continue;
    t.Value(row, 1, r.CoefPropulsorJFormatted(i));
    t.Value(row, 2, r.CoefPropulsorKTFormatted(i));
    t.Value(row, 3, r.CoefPropulsorKQFormatted(i));
    t.Value(row, 4, r.CoefPropulsorKTJ2Formatted(i));
    t.Value(row, 5, r.CoefPropulsorKQJ3Formatted(i));
    t.Value(row, 6, r.CoefPropulsorCTHFormatted(i));
    t.Value(row, 7, r.CoefPropulsorCPFormatted(i));
    if (!isWaterjet) t.Value(row, 8, r.CoefPropulsorReynoldsFormatted(i));
    if (showKTN)
      t.Value(row, 9, r.CoefPropulsorKTNFormatted(i) + (r.NozzleBreakdownCheck(i) == 1 ? " !!" : ""));
  }
  t.ColumnRule(first, row, 0);
  t.ColumnRule(first, first + 1, isWaterjet ? 7 : 8 + nozzleColumn);
  t.Frame(first, row);
  if (isWaterjet) return;

  first = t.AddRow();
  t.Section(first, "CAVITATION", 9);
  row = t.AddRow();
  t.Symbol(row, 0, speedSymbol);
  t.Symbol(row, 1, r.SigmaVSymbol());
  t.Symbol(row, 2, r.SigmaNSymbol());
  t.Symbol(row, 3, r.Sigma07RSymbol());
  t.Symbol(row, 4, WithUnitLine(r.TipSpeedSymbol(), u.GetUnitTipSpeedLabel(-1)));
  t.Symbol(row, 5, r.RecommendedEARSymbol());
  t.Symbol(row, 6, WithUnitLine(r.MeanBladePressureSymbol(), u.GetUnitPressureLabel(-1)));
  t.Symbol(row, 7, WithUnitLine(r.PercentCavAverageSymbol(), "%"));
  t.Symbol(row, 8, WithUnitLine(r.PercentCavPeakSymbol(), "%"));
  t.Symbol(row, 9, WithUnitLine(r.MinPitchFaceCavSymbol(), u.GetUnitPropLengthLabel(-1)));
  t.SymbolBand(row);
  for (int16_t i = 0; i < r.count(); ++i) {
    row = t.AddRow();
    t.Value(row, 0, ReportSpeedCell(r, i));
    if (PropulsionResultMissing(o, i, J)) continue;
    t.Value(row, 1, r.SigmaVFormatted(i));
    t.Value(row, 2, r.SigmaNFormatted(i));
    t.Value(row, 3, r.Sigma07RFormatted(i));
    t.Value(row, 4, r.TipSpeedFormatted(i, -1, true));
    t.Value(row, 5, r.RecommendedEARFormatted(i, true));
    t.Value(row, 6, r.MeanBladePressureFormatted(i, -1, true));
    t.Value(row, 7, r.PercentCavAverageFormatted(i, true));
    t.Value(row, 8, r.PercentCavPeakFormatted(i, true));
    t.Value(row, 9, r.MinPitchFaceCavFormatted(i, -1, true));
  }
  t.ColumnRule(first, row, 0);
  t.Frame(first, row);
}

}  // namespace varnel
