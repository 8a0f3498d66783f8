// What every entry table shares: three columns (label, value, unit), the
// preparation the dispatcher gives a table before a fill, the group heading
// rows, the value, estimate and list rows, and the removal of the heading
// pictures of another entry kind. Every colour written here goes through the
// row and cell styles of modMVDataTable (or SetCellStyle), so a cell is
// locked exactly when its colours say it cannot be entered.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DataGrid.h"
#include "platform/modMVDataTable.h"

namespace varnel {

enum EntryColumn : int32_t { kEntryLabelColumn = 0, kEntryValueColumn = 1, kEntryUnitColumn = 2 };

// The theme's heading picture: entry 1 of the entry table view's pictures.
inline constexpr int32_t kEntryHeadingPicture = 1;

// The choice string of a cell with an estimate button.
inline constexpr const char* kEstimateButton = "...";

// The choices joined by tab characters, index 0 first.
std::string JoinChoices(const std::vector<std::string>& choices);

// The labels of indices 0 to count - 1, joined as choices.
template <typename LabelOf>
std::string Choices(int32_t count, LabelOf labelOf) {
  std::vector<std::string> labels;
  for (int32_t i = 0; i < count; ++i) labels.push_back(labelOf(i));
  return JoinChoices(labels);
}

// The dispatcher's preparation of every row the table has: empty texts, the
// table back colour, the label fore colour and the theme font (not bold) on
// all three cells, no choice list in the value cell, every cell locked.
// Pictures stay. The label column sizes to its captions.
void PrepareEntryTable(DataGrid& table, const DataTableTheme& theme = CurrentDataTableTheme());

// Removes the picture of columns 0 to 2 of rows 0 to `lastRow` (rows past
// the table's end are skipped).
void ClearEntryTableCellObjects(DataGrid& table, int32_t lastRow);

// A group heading row: the bold name in the label cell; when the group
// applies, the heading back colour and picture on all three cells, else the
// table back colour and no picture. The row is locked either way.
void WriteEntryHeadingRow(DataGrid& table, int32_t row, std::string_view name, bool applies = true,
                          const DataTableTheme& theme = CurrentDataTableTheme());

// A value row: caption, value and unit, then the style (style 1 empties the value).
void WriteEntryValueRow(DataGrid& table, int32_t row, std::string_view caption, std::string_view value,
                        std::string_view unit, int32_t styleCode,
                        const DataTableTheme& theme = CurrentDataTableTheme());

// An estimate row: as a value row, with the "..." button unless style 1.
void WriteEntryEstimateRow(DataGrid& table, int32_t row, std::string_view caption, std::string_view value,
                           std::string_view unit, int32_t styleCode,
                           const DataTableTheme& theme = CurrentDataTableTheme());

// A list row: caption, the choices and the current label; style 1 removes
// the list and empties the value. The unit cell is not written.
void WriteEntryListRow(DataGrid& table, int32_t row, std::string_view caption,
                       const std::vector<std::string>& choices, std::string_view current, int32_t styleCode,
                       const DataTableTheme& theme = CurrentDataTableTheme());

// Whether a cell shows the colours of a cell the user may enter.
bool EntryCellShowsEditable(DataGrid& table, int32_t row, int32_t column,
                            const DataTableTheme& theme = CurrentDataTableTheme());

}  // namespace varnel
