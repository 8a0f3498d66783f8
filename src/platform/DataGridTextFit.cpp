// Columns that size to their text: each keeps the width it was given and
// the width its texts need, and shows the larger.
#include <algorithm>

#include "platform/DataGrid.h"
#include "platform/DataGridInternal.h"

namespace varnel {

namespace {
const IGridTextMeasure* gMeasure = nullptr;
}  // namespace

const IGridTextMeasure* CurrentGridTextMeasure() { return gMeasure; }
void SetGridTextMeasure(const IGridTextMeasure* measure) { gMeasure = measure; }

int32_t DataGrid::CellTextRoom(int32_t row, int32_t column) const {
  const CellData& cell = CellAt(row, column);
  if (gMeasure == nullptr || cell.text.empty()) return 0;
  int32_t room = gMeasure->CellTextWidth(cell.text, cell.font ? *cell.font : font_, cell.picture != kNoPicture);
  // The "..." button or the list arrow takes a square at the cell's right.
  const bool button = !cell.choiceList.empty() && !cell.locked;
  if (button) room += RowHeightOf(row);
  return room;
}

int32_t DataGrid::HeadingTextRoom(int32_t column) const {
  const ColumnData& data = ColumnAt(column);
  if (gMeasure == nullptr || !headingsVisible_ || data.heading.empty()) return 0;
  return gMeasure->HeadingTextWidth(data.heading, font_);
}

void DataGrid::FitColumnToCell(int32_t row, int32_t column) {
  ColumnData& data = ColumnAt(column);
  if (!data.fitsText) return;
  const int32_t room = CellTextRoom(row, column);
  if (room <= data.textWidth) return;
  data.textWidth = room;
  if (room <= data.width) return;
  data.width = room;
  Notify([](DataGridObserver& o) { o.LayoutChanged(); });
}

bool DataGrid::RefitColumn(int32_t column) {
  ColumnData& data = ColumnAt(column);
  int32_t room = 0;
  if (data.fitsText) {
    room = HeadingTextRoom(column);
    for (int32_t r = 0; r < RowCount(); ++r) room = std::max(room, CellTextRoom(r, column));
  }
  data.textWidth = room;
  const int32_t shown = std::max(data.setWidth, room);
  if (shown == data.width) return false;
  data.width = shown;
  return true;
}

bool DataGrid::RefitColumns() {
  bool changed = false;
  for (int32_t c = 0; c < ColumnCount(); ++c)
    if (columns_[static_cast<size_t>(c)].fitsText) changed = RefitColumn(c) || changed;
  return changed;
}

bool DataGridColumn::FitsText() const { return grid_->ColumnAt(column_).fitsText; }

void DataGridColumn::LetFitsText(bool fits) const {
  if (grid_->ColumnAt(column_).fitsText == fits) return;
  grid_->ColumnAt(column_).fitsText = fits;
  if (grid_->RefitColumn(column_)) grid_->Notify([](DataGridObserver& o) { o.LayoutChanged(); });
}

}  // namespace varnel
