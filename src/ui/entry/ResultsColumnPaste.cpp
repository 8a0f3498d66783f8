#include "ui/entry/ResultsColumnPaste.h"

#include <algorithm>
#include <vector>

#include "platform/DataGridText.h"
#include "ui/entry/PastedNumberCells.h"

namespace varnel {

void PasteResultsColumn(DataGrid& table, const std::string& clipboard, int32_t speeds,
                        const std::function<void(int32_t, std::optional<double>)>& store) {
  if (table.CurCell().Editing()) {
    PasteNumberIntoEditor(table, clipboard);
    return;
  }
  const int32_t top = table.CurCell().Row();
  const int32_t rows = std::min(speeds, table.RowCount());
  std::vector<std::string> fields;
  for (const std::vector<std::string>& line : SplitPastedBlock(clipboard)) {
    if (top + static_cast<int32_t>(fields.size()) >= rows) break;
    fields.push_back(line.front());
  }
  const auto values = NumbersOfPaste(fields);
  if (!values) return;
  for (int32_t row = 0; row < rows; ++row) {
    const int32_t pasted = row - top;
    store(row, pasted >= 0 && pasted < static_cast<int32_t>(values->size()) ? (*values)[size_t(pasted)]
                                                                            : std::nullopt);
  }
}

}  // namespace varnel
