#include "ui/entry/EntryTableRows.h"

#include <algorithm>

namespace varnel {

std::string JoinChoices(const std::vector<std::string>& choices) {
  std::string joined;
  for (size_t i = 0; i < choices.size(); ++i) {
    if (i > 0) joined += '\t';
    joined += choices[i];
  }
  return joined;
}

void PrepareEntryTable(DataGrid& table, const DataTableTheme& theme) {
  const GridFont font{theme.interfaceFontName, theme.interfaceFontSize, false};
  const int32_t columns = std::min<int32_t>(table.ColumnCount(), 3);
  if (columns > kEntryLabelColumn) table.Column(kEntryLabelColumn).LetFitsText(true);
  for (int32_t r = 0; r < table.RowCount(); ++r) {
    for (int32_t c = 0; c < columns; ++c) {
      DataGridCell cell = table.Cell(r, c);
      cell.LetText("");
      SetCellStyle(table, r, c, theme.editableTextColor, theme.tableBackColor, true);
      cell.LetFont(font);
      if (c == kEntryValueColumn) cell.LetChoiceList("");
    }
  }
}

void ClearEntryTableCellObjects(DataGrid& table, int32_t lastRow) {
  const int32_t last = std::min(lastRow, table.RowCount() - 1);
  const int32_t columns = std::min<int32_t>(table.ColumnCount(), 3);
  for (int32_t r = 0; r <= last; ++r)
    for (int32_t c = 0; c < columns; ++c) table.Cell(r, c).LetPicture(kNoPicture);
}

void WriteEntryHeadingRow(DataGrid& table, int32_t row, std::string_view name, bool applies,
                          const DataTableTheme& theme) {
  DataGridCell label = table.Cell(row, kEntryLabelColumn);
  label.LetText(name);
  label.LetFont(GridFont{theme.interfaceFontName, theme.interfaceFontSize, true});
  // A refill without the dispatcher's preparation may find the row in any
  // state, so the not-applying heading is written as fully as the other.
  const ColorRef back = applies ? theme.headingBackColor : theme.tableBackColor;
  for (int32_t c = kEntryLabelColumn; c <= kEntryUnitColumn; ++c) {
    SetCellStyle(table, row, c, table.Cell(row, c).ForeColor(), back, true);
    table.Cell(row, c).LetPicture(applies ? kEntryHeadingPicture : kNoPicture);
  }
}

void WriteEntryValueRow(DataGrid& table, int32_t row, std::string_view caption, std::string_view value,
                        std::string_view unit, int32_t styleCode, const DataTableTheme& theme) {
  table.Cell(row, kEntryLabelColumn).LetText(caption);
  table.Cell(row, kEntryValueColumn).LetText(styleCode == kRowStyleNotApplicable ? std::string_view{} : value);
  table.Cell(row, kEntryUnitColumn).LetText(unit);
  ApplyEntryRowStyle(table, row, styleCode, theme);
}

void WriteEntryEstimateRow(DataGrid& table, int32_t row, std::string_view caption, std::string_view value,
                           std::string_view unit, int32_t styleCode, const DataTableTheme& theme) {
  const bool applies = styleCode != kRowStyleNotApplicable;
  table.Cell(row, kEntryLabelColumn).LetText(caption);
  table.Cell(row, kEntryValueColumn).LetChoiceList(applies ? kEstimateButton : "");
  table.Cell(row, kEntryValueColumn).LetText(applies ? value : std::string_view{});
  table.Cell(row, kEntryUnitColumn).LetText(unit);
  ApplyEntryRowStyle(table, row, styleCode, theme);
}

void WriteEntryListRow(DataGrid& table, int32_t row, std::string_view caption,
                       const std::vector<std::string>& choices, std::string_view current, int32_t styleCode,
                       const DataTableTheme& theme) {
  const bool applies = styleCode != kRowStyleNotApplicable;
  table.Cell(row, kEntryLabelColumn).LetText(caption);
  table.Cell(row, kEntryValueColumn).LetChoiceList(applies ? JoinChoices(choices) : std::string());
  table.Cell(row, kEntryValueColumn).LetText(applies ? current : std::string_view{});
  ApplyEntryRowStyle(table, row, styleCode, theme);
}

bool EntryCellShowsEditable(DataGrid& table, int32_t row, int32_t column, const DataTableTheme& theme) {
  const DataGridCell cell = table.Cell(row, column);
  return cell.BackColor() == theme.editableBackColor && cell.ForeColor() != theme.lockedTextColor;
}

}  // namespace varnel
