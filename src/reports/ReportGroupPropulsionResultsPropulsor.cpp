// "Prediction results [Propulsor]": one row per speed in one table however
// many speeds there are; the control's pagination splits a long page.
#include "core/VbError.h"
#include "reports/modReportsPropulsion.h"

namespace varnel {

namespace {

constexpr const char* kLineBreak = "\r\n";

class ResultsTableWriter {
 public:
  explicit ResultsTableWriter(ReportState& state) : state_(state) {}

  int32_t AddRow() { return state_.control->PL_AddRowToPage(state_.pageIndex); }
  void Title(int32_t row, const std::string& text) {
    state_.control->PL_AddTextToPage(state_.pageIndex, row, 0, text, state_.fonts.font9Bold, 5,
                                     false, idPLTextJustifyLeft);
  }
  void Section(int32_t row, const std::string& text, int32_t span) {
    state_.control->PL_AddTextToPage(state_.pageIndex, row, 1, text, state_.fonts.font8, span,
                                     true, idPLTextJustifyCenter);
    Box(row, 0, row, 9, 1, false, false, false, false, 0, kReportGrey);
  }
  void Symbol(int32_t row, int32_t column, const std::string& text) {
    state_.control->PL_AddTextToPage(state_.pageIndex, row, column, text, state_.fonts.font8, 1,
                                     true, idPLTextJustifyCenter);
  }
  void SymbolBand(int32_t row) { Box(row, 0, row, 9, 1, true, false, false, true, 0, kReportGrey); }
  void Value(int32_t row, int32_t column, const std::string& text) {
    state_.control->PL_AddTextToPage(state_.pageIndex, row, column, text, state_.fonts.font8Bold, 1,
                                     false, idPLTextJustifyCenter);
  }
  void ColumnRule(int32_t firstRow, int32_t lastRow, int32_t column) {
    Box(firstRow, column, lastRow, column, 1, false, false, true, false, 0, -1);
  }
  void Frame(int32_t firstRow, int32_t lastRow) {
    state_.control->PL_AddBoxToPage(state_.pageIndex, Narrow(firstRow), 0, Narrow(lastRow), 9, 2);
  }

 private:
  static int16_t Narrow(int32_t value) { return CheckedInt16(static_cast<int64_t>(value)); }
  void Box(int32_t r1, int32_t c1, int32_t r2, int32_t c2, int16_t thickness, bool top, bool left,
           bool right, bool bottom, int32_t line, int32_t fill) {
    state_.control->PL_AddBoxToPage(state_.pageIndex, Narrow(r1), Narrow(c1), Narrow(r2),
                                    Narrow(c2), thickness, top, left, right, bottom, line, fill);
  }
  ReportState& state_;
};

std::string WithUnitLine(const std::string& symbol, const std::string& unit) {
  return symbol + kLineBreak + "[" + unit + "]";
}

}  // namespace

std::string ReportSpeedCell(const clsMVSpeedPerformance& results, int16_t speedIndex) {
  const std::string speed = results.SpeedFormatted(speedIndex);
  if (speedIndex == results.DesignSpeedIndex()) return "+ " + speed + " +";
  return speed;
}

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
  for (int16_t i = 0; i < r.count(); ++i) {
    row = t.AddRow();
    t.Value(row, 0, ReportSpeedCell(r, i));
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
