#include "ui/entry/ViewEditColumnStyle.h"

namespace varnel {

void SetViewEditColumnStyle(DataGrid& table, int32_t column, bool editResults, bool entered,
                            const DataTableTheme& theme) {
  if (column < 0 || column >= table.ColumnCount()) return;
  DataGridColumn col = table.Column(column);
  const bool editable = editResults && entered;
  col.LetForeColor(editable ? theme.editableTextColor : theme.lockedTextColor);
  col.LetBackColor(editable ? theme.editableBackColor : theme.lockedBackColor);
  col.LetEditState(editable ? kEditStateEditable : kEditStateReadOnly);
}

void ShowResultCellText(DataGrid& table, int32_t row, int32_t column, const std::string& text) {
  DataGridCurrentCell current = table.CurCell();
  if (current.Editing() && current.Row() == row && current.Column() == column)
    current.LetEditValue(text);
  else if (row >= 0 && row < table.RowCount() && column >= 0 && column < table.ColumnCount())
    table.Cell(row, column).LetText(text);
}

}  // namespace varnel
