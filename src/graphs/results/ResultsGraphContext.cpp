#include "graphs/results/ResultsGraphContext.h"

#include "platform/DataGrid.h"

namespace varnel {

std::string GridHeadingSource::Heading(int32_t column) const {
  if (column < 0 || column >= grid_.ColumnCount()) return {};
  return grid_.Column(column).Heading();
}

bool GridHeadingSource::ColumnHidden(int32_t column) const {
  if (column < 0 || column >= grid_.ColumnCount()) return false;
  return grid_.Column(column).Hidden();
}

}  // namespace varnel
