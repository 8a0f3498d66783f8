#include "ui/EngineCurveCells.h"

#include <utility>

#include "core/modMVBasicDataFunctions.h"

namespace varnel {

const CurveCellValues::Held& CurveCellValues::At(int32_t row, int32_t column) const {
  return cells_.at(size_t(row)).at(size_t(column));
}

void CurveCellValues::Show(DataGrid& table, int32_t row, int32_t column, std::string text, double value) {
  table.Cell(row, column).LetText(text);
  Hold(row, column, std::move(text), value);
}

void CurveCellValues::Hold(int32_t row, int32_t column, std::string text, double value) {
  cells_.at(size_t(row)).at(size_t(column)) = {std::move(text), value};
}

bool CurveCellValues::Unchanged(DataGrid& table, int32_t row, int32_t column) const {
  return table.Cell(row, column).Text() == At(row, column).text;
}

const std::string& CurveCellValues::ShownText(int32_t row, int32_t column) const { return At(row, column).text; }

double CurveCellValues::Value(DataGrid& table, int32_t row, int32_t column) const {
  if (Unchanged(table, row, column)) return At(row, column).value;
  return GetDoubleFromString(table.Cell(row, column).Text());
}

}  // namespace varnel
