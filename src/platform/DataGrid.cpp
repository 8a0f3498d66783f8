// Storage and properties of the grid; editing and input are in
// DataGridInput.cpp, geometry and sorting in DataGridLayout.cpp.
#include "platform/DataGrid.h"

#include <algorithm>
#include <utility>

#include "core/VbError.h"
#include "platform/DataGridInternal.h"
#include "platform/DataGridText.h"

namespace varnel {

namespace {
DataGrid* gFocused = nullptr;
GridScreenMetrics gMetrics;
}  // namespace

const GridScreenMetrics& CurrentGridScreenMetrics() { return gMetrics; }
void SetGridScreenMetrics(const GridScreenMetrics& metrics) { gMetrics = metrics; }

DataGrid* DataGrid::Focused() { return gFocused; }

void DataGrid::SetFocusedGrid(DataGrid* grid) { gFocused = grid; }

DataGrid::DataGrid(std::string name, int32_t rows, int32_t columns) : name_(std::move(name)) {
  LetColumnCount(columns);
  LetRowCount(rows);
}

DataGrid::~DataGrid() {
  if (gFocused == this) gFocused = nullptr;
}

// ---- Notifications ------------------------------------------------------------

void DataGrid::AddEvents(DataGridEvents* events) {
  if (events && std::find(events_.begin(), events_.end(), events) == events_.end())
    events_.push_back(events);
}

void DataGrid::RemoveEvents(DataGridEvents* events) {
  events_.erase(std::remove(events_.begin(), events_.end(), events), events_.end());
}

void DataGrid::AddObserver(DataGridObserver* observer) {
  if (observer && std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
    observers_.push_back(observer);
}

void DataGrid::RemoveObserver(DataGridObserver* observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void DataGrid::NotifyCell(int32_t row, int32_t column) {
  Notify([&](DataGridObserver& o) { o.CellsChanged(row, column, row, column); });
}

// ---- Storage ------------------------------------------------------------------

DataGrid::CellData& DataGrid::CellAt(int32_t row, int32_t column) {
  return const_cast<CellData&>(std::as_const(*this).CellAt(row, column));
}

const DataGrid::CellData& DataGrid::CellAt(int32_t row, int32_t column) const {
  if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount())
    RaiseError(kErrSubscriptOutOfRange, name_);
  return rows_[static_cast<size_t>(row)].cells[static_cast<size_t>(column)];
}

DataGrid::ColumnData& DataGrid::ColumnAt(int32_t column) {
  return const_cast<ColumnData&>(std::as_const(*this).ColumnAt(column));
}

const DataGrid::ColumnData& DataGrid::ColumnAt(int32_t column) const {
  if (column < 0 || column >= ColumnCount()) RaiseError(kErrSubscriptOutOfRange, name_);
  return columns_[static_cast<size_t>(column)];
}

DataGrid::RowData& DataGrid::RowAt(int32_t row) {
  return const_cast<RowData&>(std::as_const(*this).RowAt(row));
}

const DataGrid::RowData& DataGrid::RowAt(int32_t row) const {
  if (row < 0 || row >= RowCount()) RaiseError(kErrSubscriptOutOfRange, name_);
  return rows_[static_cast<size_t>(row)];
}

DataGrid::CellData DataGrid::NewCell() const {
  CellData cell;
  cell.locked = newCellsLocked_;
  return cell;
}

void DataGrid::LetRowCount(int32_t count) {
  if (count < 0) RaiseError(kErrInvalidProcedureCall, name_);
  if (count == RowCount()) return;
  if (editing_ && curRow_ >= count) CloseEditor();
  RowData blank;
  blank.cells.assign(columns_.size(), NewCell());
  rows_.resize(static_cast<size_t>(count), blank);
  curRow_ = std::clamp(curRow_, 0, std::max(count - 1, 0));
  topRow_ = std::clamp(topRow_, 0, std::max(count - 1, 0));
  RefitColumns();
  Notify([](DataGridObserver& o) { o.LayoutChanged(); });
}

int32_t DataGrid::AppendRow() {
  LetRowCount(RowCount() + 1);
  return RowCount() - 1;
}

void DataGrid::LetColumnCount(int32_t count) {
  if (count < 0) RaiseError(kErrInvalidProcedureCall, name_);
  if (count == ColumnCount()) return;
  if (editing_ && curColumn_ >= count) CloseEditor();
  columns_.resize(static_cast<size_t>(count));
  for (RowData& row : rows_) row.cells.resize(static_cast<size_t>(count), NewCell());
  curColumn_ = std::clamp(curColumn_, 0, std::max(count - 1, 0));
  leftColumn_ = std::clamp(leftColumn_, 0, std::max(count - 1, 0));
  if (sortColumn_ >= count) sortColumn_ = 0;
  RefitColumns();
  Notify([](DataGridObserver& o) { o.LayoutChanged(); });
}

void DataGrid::LetDefaultRowHeight(int32_t twips) {
  defaultRowHeight_ = std::max(twips, 0);
  Notify([](DataGridObserver& o) { o.LayoutChanged(); });
}

// ---- Placement, tool tip -------------------------------------------------------

void DataGrid::LetWidth(int32_t twips) {
  if (twips == width_) return;
  width_ = std::max(twips, 0);
  Notify([](DataGridObserver& o) { o.AppearanceChanged(); });
}

void DataGrid::LetHeight(int32_t twips) {
  if (twips == height_) return;
  height_ = std::max(twips, 0);
  Notify([](DataGridObserver& o) { o.AppearanceChanged(); });
}

void DataGrid::LetToolTipText(std::string_view text) {
  if (text == toolTip_) return;
  toolTip_ = std::string(text);
  Notify([](DataGridObserver& o) { o.ToolTipChanged(); });
}

void DataGrid::Refresh() {
  Notify([](DataGridObserver& o) { o.RefreshRequested(); });
}

// ---- Headings and look -----------------------------------------------------------

#define VARNEL_GRID_SETTER(Name, member, Kind)              \
  void DataGrid::Let##Name(decltype(member) value) {        \
    if (member == value) return;                            \
    member = value;                                         \
    Notify([](DataGridObserver& o) { o.Kind(); });          \
  }

VARNEL_GRID_SETTER(HeadingsBackColor, headingsBack_, AppearanceChanged)
VARNEL_GRID_SETTER(HeadingsForeColor, headingsFore_, AppearanceChanged)
VARNEL_GRID_SETTER(RowHeadingsVisible, rowHeadingsVisible_, LayoutChanged)
VARNEL_GRID_SETTER(RowHeadingsBackColor, rowHeadingsBack_, AppearanceChanged)
VARNEL_GRID_SETTER(RowHeadingsForeColor, rowHeadingsFore_, AppearanceChanged)
VARNEL_GRID_SETTER(BackColor, backColor_, AppearanceChanged)
VARNEL_GRID_SETTER(ForeColor, foreColor_, AppearanceChanged)
VARNEL_GRID_SETTER(OutsideBackColor, outsideBackColor_, AppearanceChanged)
VARNEL_GRID_SETTER(GridLineColor, gridLineColor_, AppearanceChanged)
VARNEL_GRID_SETTER(EditBackColor, editBackColor_, AppearanceChanged)
VARNEL_GRID_SETTER(EditForeColor, editForeColor_, AppearanceChanged)
VARNEL_GRID_SETTER(VerticalScrollBar, verticalScrollBar_, AppearanceChanged)
VARNEL_GRID_SETTER(HorizontalScrollBar, horizontalScrollBar_, AppearanceChanged)
VARNEL_GRID_SETTER(BorderStyle, borderStyle_, AppearanceChanged)

#undef VARNEL_GRID_SETTER

void DataGrid::LetHeadingsVisible(bool visible) {
  if (headingsVisible_ == visible) return;
  headingsVisible_ = visible;
  RefitColumns();
  Notify([](DataGridObserver& o) { o.LayoutChanged(); });
}

void DataGrid::LetGroupHeadingsVisible(bool visible) {
  groupHeadingsVisible_ = visible;
  Notify([](DataGridObserver& o) { o.AppearanceChanged(); });
}

std::vector<DataGrid::GroupSpan> DataGrid::GroupSpans() const {
  std::vector<GroupSpan> spans;
  bool open = false;  // the last shown column extends the last span
  for (int32_t c = 0; c < ColumnCount(); ++c) {
    const ColumnData& column = columns_[static_cast<size_t>(c)];
    if (column.hidden) continue;
    if (open && column.group == spans.back().group) {
      spans.back().last = c;
      continue;
    }
    open = !column.group.empty();
    if (open) spans.push_back({c, c, column.group});
  }
  return spans;
}

void DataGrid::LetHeadingsHeight(int32_t twips) {
  headingsHeight_ = std::max(twips, 0);
  Notify([](DataGridObserver& o) { o.LayoutChanged(); });
}

void DataGrid::LetRowHeadingsWidth(int32_t twips) {
  rowHeadingsWidth_ = std::max(twips, 0);
  Notify([](DataGridObserver& o) { o.LayoutChanged(); });
}

void DataGrid::LetFont(const GridFont& font) {
  font_ = font;
  Notify([](DataGridObserver& o) { o.AppearanceChanged(); });
  if (RefitColumns()) Notify([](DataGridObserver& o) { o.LayoutChanged(); });
}

// ---- Cells --------------------------------------------------------------------------

void DataGrid::SetCellText(int32_t row, int32_t column, std::string_view text) {
  CellData& cell = CellAt(row, column);
  if (cell.text == text) return;
  // In place: a table cleared and refilled with a long text (a project
  // description of megabytes) reuses the cell's storage.
  cell.text.assign(text);
  NotifyCell(row, column);
  FitColumnToCell(row, column);
  if (sortEnabled_ && column == sortColumn_) SortRows();
}

const std::string& DataGridCell::Text() const { return grid_->CellAt(row_, column_).text; }

void DataGridCell::LetText(std::string_view text) const { grid_->SetCellText(row_, column_, text); }

ColorRef DataGridCell::BackColor() const {
  const auto& cell = grid_->CellAt(row_, column_);
  if (cell.back) return *cell.back;
  const auto& column = grid_->ColumnAt(column_);
  return column.back ? *column.back : grid_->BackColor();
}

ColorRef DataGridCell::ForeColor() const {
  const auto& cell = grid_->CellAt(row_, column_);
  if (cell.fore) return *cell.fore;
  const auto& column = grid_->ColumnAt(column_);
  return column.fore ? *column.fore : grid_->ForeColor();
}

ColorRef DataGridCell::EditBackColor() const {
  const auto& cell = grid_->CellAt(row_, column_);
  return cell.editBack ? *cell.editBack : grid_->EditBackColor();
}

ColorRef DataGridCell::EditForeColor() const {
  const auto& cell = grid_->CellAt(row_, column_);
  return cell.editFore ? *cell.editFore : grid_->EditForeColor();
}

void DataGridCell::LetBackColor(ColorRef color) const {
  grid_->CellAt(row_, column_).back = color;
  grid_->NotifyCell(row_, column_);
}

void DataGridCell::LetForeColor(ColorRef color) const {
  grid_->CellAt(row_, column_).fore = color;
  grid_->NotifyCell(row_, column_);
}

void DataGridCell::LetEditBackColor(ColorRef color) const {
  grid_->CellAt(row_, column_).editBack = color;
  grid_->NotifyCell(row_, column_);
}

void DataGridCell::LetEditForeColor(ColorRef color) const {
  grid_->CellAt(row_, column_).editFore = color;
  grid_->NotifyCell(row_, column_);
}

GridFont DataGridCell::Font() const {
  const auto& cell = grid_->CellAt(row_, column_);
  return cell.font ? *cell.font : grid_->Font();
}

void DataGridCell::LetFont(const GridFont& font) const {
  grid_->CellAt(row_, column_).font = font;
  grid_->NotifyCell(row_, column_);
  grid_->FitColumnToCell(row_, column_);
}

void DataGridCell::LetBold(bool bold) const {
  GridFont font = Font();
  font.bold = bold;
  LetFont(font);
}

int32_t DataGridCell::Picture() const { return grid_->CellAt(row_, column_).picture; }

void DataGridCell::LetPicture(int32_t picture) const {
  grid_->CellAt(row_, column_).picture = picture;
  grid_->NotifyCell(row_, column_);
  grid_->FitColumnToCell(row_, column_);
}

const std::string& DataGridCell::ChoiceList() const { return grid_->CellAt(row_, column_).choiceList; }

void DataGridCell::LetChoiceList(std::string_view list) const {
  grid_->CellAt(row_, column_).choiceList = std::string(list);
  grid_->NotifyCell(row_, column_);
  grid_->FitColumnToCell(row_, column_);
}

std::vector<std::string> DataGridCell::Choices() const {
  if (!HasList()) return {};
  return SplitAtTabs(ChoiceList());
}

bool DataGridCell::Locked() const { return grid_->CellAt(row_, column_).locked; }

void DataGridCell::LetLocked(bool locked) const {
  grid_->CellAt(row_, column_).locked = locked;
  grid_->NotifyCell(row_, column_);
  grid_->FitColumnToCell(row_, column_);
}

void DataGridCell::MakeVisible() const {
  grid_->CellAt(row_, column_);  // checks the position
  grid_->MakeCellVisible(row_, column_);
}

// ---- Columns and rows -------------------------------------------------------------

int32_t DataGridColumn::Width() const { return grid_->ColumnAt(column_).width; }

void DataGridColumn::LetWidth(int32_t twips) const {
  auto& data = grid_->ColumnAt(column_);
  data.setWidth = std::max(twips, 0);
  const int32_t shown = std::max(data.setWidth, data.fitsText ? data.textWidth : 0);
  if (data.width == shown) return;  // views relayout only on a change
  data.width = shown;
  grid_->Notify([](DataGridObserver& o) { o.LayoutChanged(); });
}

bool DataGridColumn::Hidden() const { return grid_->ColumnAt(column_).hidden; }

void DataGridColumn::LetHidden(bool hidden) const {
  if (grid_->ColumnAt(column_).hidden == hidden) return;
  grid_->ColumnAt(column_).hidden = hidden;
  grid_->Notify([](DataGridObserver& o) { o.LayoutChanged(); });
}

const std::string& DataGridColumn::Heading() const { return grid_->ColumnAt(column_).heading; }

void DataGridColumn::LetHeading(std::string_view heading) const {
  if (grid_->ColumnAt(column_).heading == heading) return;
  grid_->ColumnAt(column_).heading = std::string(heading);
  grid_->RefitColumn(column_);
  grid_->Notify([](DataGridObserver& o) { o.LayoutChanged(); });
}

const std::string& DataGridColumn::Group() const { return grid_->ColumnAt(column_).group; }

void DataGridColumn::LetGroup(std::string_view group) const {
  grid_->ColumnAt(column_).group = std::string(group);
}

std::optional<ColorRef> DataGridColumn::BackColor() const { return grid_->ColumnAt(column_).back; }

void DataGridColumn::LetBackColor(ColorRef color) const {
  grid_->ColumnAt(column_).back = color;
  grid_->Notify([this](DataGridObserver& o) {
    o.CellsChanged(0, column_, grid_->RowCount() - 1, column_);
  });
}

std::optional<ColorRef> DataGridColumn::ForeColor() const { return grid_->ColumnAt(column_).fore; }

void DataGridColumn::LetForeColor(ColorRef color) const {
  grid_->ColumnAt(column_).fore = color;
  grid_->Notify([this](DataGridObserver& o) {
    o.CellsChanged(0, column_, grid_->RowCount() - 1, column_);
  });
}

int16_t DataGridColumn::EditState() const { return grid_->ColumnAt(column_).editState; }

void DataGridColumn::LetEditState(int16_t state) const {
  grid_->ColumnAt(column_).editState = state;
  if (grid_->editing_ && grid_->curColumn_ == column_ && state == kEditStateReadOnly)
    grid_->CloseEditor();
}

int32_t DataGridRow::Height() const {
  const auto& row = grid_->RowAt(row_);
  return row.height ? *row.height : grid_->DefaultRowHeight();
}

void DataGridRow::LetHeight(int32_t twips) const {
  grid_->RowAt(row_).height = std::max(twips, 0);
  grid_->Notify([](DataGridObserver& o) { o.LayoutChanged(); });
}

bool DataGrid::CellEditable(int32_t row, int32_t column) const {
  return !CellAt(row, column).locked && ColumnAt(column).editState != kEditStateReadOnly;
}

}  // namespace varnel
