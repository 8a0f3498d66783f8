// The look every results table of the reports shares: a title, per group a
// grey caption band and a grey column caption row with lines above and
// below, one row per speed, lines right of a column over the caption rows
// or the whole group, and a frame of thickness 2.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "reports/modReports.h"

namespace varnel {

class ResultsTableWriter {
 public:
  explicit ResultsTableWriter(ReportState& state) : state_(state) {}

  int32_t AddRow();
  // "Prediction results ..." in Arial 9 bold over five columns.
  void Title(int32_t row, const std::string& text);
  // A group's caption row: one blank in column 0, then the captions added
  // with `Caption`, on a borderless grey band over columns 0 to 9.
  void Band(int32_t row);
  // A caption text (Arial 8, wrapped, centred) over `span` columns; a word
  // too wide for them is set smaller.
  void Caption(int32_t row, int32_t column, const std::string& text, int32_t span = 1);
  // The section caption of column 1 on its band (the propulsor tables).
  void Section(int32_t row, const std::string& text, int32_t span);
  // A column caption (span 1).
  void Symbol(int32_t row, int32_t column, const std::string& text) { Caption(row, column, text); }
  // The grey column caption band with lines above and below.
  void SymbolBand(int32_t row);
  // A value (Arial 8 bold, one column, centred); set smaller where too wide
  // for its column.
  void Value(int32_t row, int32_t column, const std::string& text);
  // The line right of `column` from `firstRow` to `lastRow`.
  void ColumnRule(int32_t firstRow, int32_t lastRow, int32_t column);
  // A box from `firstColumn` to `lastColumn` drawing only its right edge.
  void RightEdge(int32_t firstRow, int32_t lastRow, int32_t firstColumn, int32_t lastColumn);
  void Frame(int32_t firstRow, int32_t lastRow);

 private:
  void Box(int32_t r1, int32_t c1, int32_t r2, int32_t c2, int16_t thickness, bool top, bool left,
           bool right, bool bottom, int32_t line, int32_t fill);
  ReportState& state_;
};

// A column of a results group after the speed column: its caption and its
// text at a speed index.
struct ResultsGroupColumn {
  std::string caption;
  std::function<std::string(int16_t)> value;
};

// A caption of the group's caption row.
struct ResultsGroupCaption {
  int32_t column;
  std::string text;
  int32_t span;
};

// One group of a results table: the caption row on its band, the column
// caption row (the speed first, then `columns` from column 1), a row per
// speed, the line right of the speed column, the block lines over the two
// caption rows (each the right edge of columns first..last), the frame.
void AddResultsGroup(ReportState& state, const std::vector<ResultsGroupCaption>& captions,
                     const std::vector<ResultsGroupColumn>& columns,
                     const std::vector<std::pair<int32_t, int32_t>>& blockEdges);

// symbol, CR LF, "[" unit "]".
std::string WithUnitLine(const std::string& symbol, const std::string& unit);

// The speed cell of a results table: the formatted speed, between "+ " and
// " +" at the design speed.
std::string ReportSpeedCell(const clsMVSpeedPerformance& results, int16_t speedIndex);

}  // namespace varnel
