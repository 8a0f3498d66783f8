#include "ui/entry/ViewEditColumnStyle.h"

namespace varnel {

void SetViewEditColumnStyle(DataGrid& table, int32_t column, bool editResults, int32_t kind,
                            const DataTableTheme& theme) {
  if (column < 0 || column >= table.ColumnCount()) return;
  DataGridColumn col = table.Column(column);
  const bool editable = editResults && kind == kViewEditEntered;
  col.LetForeColor(editable ? theme.editableTextColor : theme.lockedTextColor);
  col.LetBackColor(editable ? theme.editableBackColor : theme.lockedBackColor);
  col.LetEditState(editable ? kEditStateEditable : kEditStateReadOnly);
}

}  // namespace varnel
