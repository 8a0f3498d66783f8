#include "ui/entry/ResultsColumnPaste.h"

#include <algorithm>
#include <vector>

#include "core/UserMessages.h"
#include "ui/entry/PastedNumberCells.h"

namespace varnel {

void PasteResultsColumn(DataGrid& table, const std::string& clipboard, int32_t speeds,
                        const std::function<bool(double)>& fits,
                        const std::function<void(int32_t, std::optional<double>)>& store) {
  if (table.CurCell().Editing()) {
    PasteNumberIntoEditor(table, clipboard);
    return;
  }
  // The first field of each line: a block one column wide, from column 0.
  const int32_t top = table.CurCell().Row();
  const int32_t rows = std::min(speeds, table.RowCount());
  // A results cell always shows its result: an empty field is no value for it.
  const auto cells = NumbersOfPastedBlock(
      clipboard, top, 0, rows, 1, [&](int32_t, double value) { return !fits || fits(value); },
      EmptyPastedField::Refused);
  if (!cells) return;
  for (int32_t row = 0; row < rows; ++row) {
    const int32_t pasted = row - top;
    store(row, pasted >= 0 && pasted < static_cast<int32_t>(cells->size()) ? (*cells)[size_t(pasted)].value
                                                                           : std::nullopt);
  }
}

bool RefusedTypedResult(DataGrid& table, const std::string& why) {
  if (why.empty()) return false;
  ShowWarningMessage(WarningKind::DataError, why, "entering a result");
  table.CurCell().RefuseEdit();
  return true;
}

}  // namespace varnel
