#include "EntryFixture.h"

namespace varnel::testing_entry {

void TypeInto(DataGrid& table, int32_t row, const std::string& text) {
  table.CurCell().LetRow(row);
  table.CurCell().LetColumn(1);
  table.CurCell().BeginEdit();
  table.CurCell().LetEditValue(text);
  table.CurCell().EndEdit();
}

void ExpectLockFollowsColours(DataGrid& table, const DataTableTheme& theme) {
  for (int32_t r = 0; r < table.RowCount(); ++r)
    for (int32_t c = 0; c < 3; ++c) {
      const bool editColours = table.Cell(r, c).BackColor() == theme.editableBackColor;
      EXPECT_EQ(table.Cell(r, c).Locked(), !editColours) << "row " << r << " column " << c;
    }
}

}  // namespace varnel::testing_entry
