#include "reports/ReportResultsTable.h"

#include "core/VbError.h"
#include "reports/ReportTextFit.h"

namespace varnel {

namespace {
int16_t Narrow(int32_t value) { return CheckedInt16(static_cast<int64_t>(value)); }
}  // namespace

int32_t ResultsTableWriter::AddRow() { return state_.control->PL_AddRowToPage(state_.pageIndex); }

void ResultsTableWriter::Title(int32_t row, const std::string& text) {
  state_.control->PL_AddTextToPage(state_.pageIndex, row, 0, text, state_.fonts.font9Bold, 5, false,
                                   idPLTextJustifyLeft);
}

void ResultsTableWriter::Band(int32_t row) {
  Caption(row, 0, " ");
  Box(row, 0, row, 9, 1, false, false, false, false, 0, kReportGrey);
}

void ResultsTableWriter::Caption(int32_t row, int32_t column, const std::string& text,
                                 int32_t span) {
  state_.control->PL_AddTextToPage(state_.pageIndex, row, column, text,
                                   ReportFittingFont(state_, text, state_.fonts.font8, column, span, true), span,
                                   true, idPLTextJustifyCenter);
}

void ResultsTableWriter::Section(int32_t row, const std::string& text, int32_t span) {
  Caption(row, 1, text, span);
  Box(row, 0, row, 9, 1, false, false, false, false, 0, kReportGrey);
}

void ResultsTableWriter::SymbolBand(int32_t row) {
  Box(row, 0, row, 9, 1, true, false, false, true, 0, kReportGrey);
}

void ResultsTableWriter::Value(int32_t row, int32_t column, const std::string& text) {
  state_.control->PL_AddTextToPage(state_.pageIndex, row, column, text,
                                   ReportFittingFont(state_, text, state_.fonts.font8Bold, column, 1, false), 1,
                                   false, idPLTextJustifyCenter);
}

void ResultsTableWriter::ColumnRule(int32_t firstRow, int32_t lastRow, int32_t column) {
  RightEdge(firstRow, lastRow, column, column);
}

void ResultsTableWriter::RightEdge(int32_t firstRow, int32_t lastRow, int32_t firstColumn,
                                   int32_t lastColumn) {
  Box(firstRow, firstColumn, lastRow, lastColumn, 1, false, false, true, false, 0, -1);
}

void ResultsTableWriter::Frame(int32_t firstRow, int32_t lastRow) {
  state_.control->PL_AddBoxToPage(state_.pageIndex, Narrow(firstRow), 0, Narrow(lastRow), 9, 2);
}

void ResultsTableWriter::Box(int32_t r1, int32_t c1, int32_t r2, int32_t c2, int16_t thickness,
                             bool top, bool left, bool right, bool bottom, int32_t line,
                             int32_t fill) {
  state_.control->PL_AddBoxToPage(state_.pageIndex, Narrow(r1), Narrow(c1), Narrow(r2), Narrow(c2),
                                  thickness, top, left, right, bottom, line, fill);
}

void AddResultsGroup(ReportState& state, const std::vector<ResultsGroupCaption>& captions,
                     const std::vector<ResultsGroupColumn>& columns,
                     const std::vector<std::pair<int32_t, int32_t>>& blockEdges) {
  const clsMVSpeedPerformance& r = *state.objects->speedPerformance;
  ResultsTableWriter t(state);
  const int32_t first = t.AddRow();
  t.Band(first);
  for (const ResultsGroupCaption& c : captions) t.Caption(first, c.column, c.text, c.span);
  int32_t row = t.AddRow();
  t.Symbol(row, 0, WithUnitLine(r.SpeedSymbol(), state.objects->units->GetUnitSpeedLabel(-1)));
  for (size_t c = 0; c < columns.size(); ++c)
    t.Symbol(row, static_cast<int32_t>(c) + 1, columns[c].caption);
  t.SymbolBand(row);
  for (int16_t i = 0; i < r.count(); ++i) {
    row = t.AddRow();
    t.Value(row, 0, ReportSpeedCell(r, i));
    for (size_t c = 0; c < columns.size(); ++c)
      t.Value(row, static_cast<int32_t>(c) + 1, columns[c].value(i));
  }
  t.ColumnRule(first, row, 0);
  for (const auto& [from, to] : blockEdges) t.RightEdge(first, first + 1, from, to);
  t.Frame(first, row);
}

std::string WithUnitLine(const std::string& symbol, const std::string& unit) {
  return symbol + "\r\n[" + unit + "]";
}

std::string ReportSpeedCell(const clsMVSpeedPerformance& results, int16_t speedIndex) {
  const std::string speed = results.SpeedFormatted(speedIndex);
  if (speedIndex == results.DesignSpeedIndex()) return "+ " + speed + " +";
  return speed;
}

}  // namespace varnel
