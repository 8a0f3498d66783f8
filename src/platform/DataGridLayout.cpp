// Geometry of the grid (hit test, cell rectangles, scrolling) and sorting.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/VbError.h"
#include "platform/DataGridInternal.h"
#include "platform/WindowGeometry.h"

namespace varnel {

namespace {

int32_t BorderTwips(int16_t borderStyle, double twipsPerPixel, int32_t borderPixels) {
  return GridBorderLines(borderStyle) * PixelsToTwips(borderPixels, twipsPerPixel);
}

std::optional<double> AsNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  double value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  if (*first == '+') ++first;
  const auto result = std::from_chars(first, last, value);
  // "nan" would break the ordering of the sort: it sorts as text.
  if (result.ec != std::errc() || result.ptr != last || std::isnan(value)) return std::nullopt;
  return value;
}

}  // namespace

// ---- Geometry ----------------------------------------------------------------------

GridHit DataGrid::HitTest(float x, float y) const {
  GridHit hit;
  if (x < 0 || y < 0) return hit;
  const int32_t left = rowHeadingsVisible_ ? rowHeadingsWidth_ : 0;
  const int32_t top = headingsVisible_ ? headingsHeight_ : 0;

  int32_t column = -1;
  if (x >= left) {
    float edge = static_cast<float>(left);
    for (int32_t c = leftColumn_; c < ColumnCount(); ++c) {
      const ColumnData& data = columns_[static_cast<size_t>(c)];
      if (data.hidden) continue;
      edge += static_cast<float>(data.width);
      if (x < edge) {
        column = c;
        break;
      }
    }
  }
  int32_t row = -1;
  if (y >= top) {
    float edge = static_cast<float>(top);
    for (int32_t r = topRow_; r < RowCount(); ++r) {
      edge += static_cast<float>(RowHeightOf(r));
      if (y < edge) {
        row = r;
        break;
      }
    }
  }

  if (x < left && y < top) {
    hit.area = GridArea::Corner;
  } else if (y < top) {
    if (column >= 0) hit = {GridArea::ColumnHeading, -1, column};
  } else if (x < left) {
    if (row >= 0) hit = {GridArea::RowHeading, row, -1};
  } else if (row >= 0 && column >= 0) {
    hit = {GridArea::Cell, row, column};
  }
  return hit;
}

std::optional<DataGrid::Rect> DataGrid::CellRect(int32_t row, int32_t column) const {
  CellAt(row, column);  // checks the position
  if (row < topRow_ || column < leftColumn_ || columns_[static_cast<size_t>(column)].hidden)
    return std::nullopt;
  Rect rect;
  rect.left = rowHeadingsVisible_ ? rowHeadingsWidth_ : 0;
  for (int32_t c = leftColumn_; c < column; ++c)
    if (!columns_[static_cast<size_t>(c)].hidden) rect.left += columns_[static_cast<size_t>(c)].width;
  rect.top = headingsVisible_ ? headingsHeight_ : 0;
  for (int32_t r = topRow_; r < row; ++r) rect.top += RowHeightOf(r);
  rect.width = columns_[static_cast<size_t>(column)].width;
  rect.height = RowHeightOf(row);
  return rect;
}

int32_t DataGrid::CellButtonWidth(int32_t row, int32_t column) const {
  CellAt(row, column);  // checks the position
  return std::min(RowHeightOf(row), columns_[static_cast<size_t>(column)].width);
}

int32_t DataGrid::VisibleRowsFrom(int32_t top) const {
  const GridScreenMetrics& m = CurrentGridScreenMetrics();
  int32_t inner = height_ - 2 * BorderTwips(borderStyle_, m.twipsPerPixelY, m.borderHeight) -
                  (headingsVisible_ ? headingsHeight_ : 0);
  if (horizontalScrollBar_ == kScrollBarsAlways)
    inner -= PixelsToTwips(m.horizontalScrollHeight, m.twipsPerPixelY);
  int32_t count = 0;
  for (int32_t r = std::max(top, 0); r < RowCount(); ++r) {
    inner -= RowHeightOf(r);
    if (inner < 0) break;
    ++count;
  }
  return count;
}

void DataGrid::MakeCellVisible(int32_t row, int32_t column) {
  int32_t top = topRow_;
  if (row < top) {
    top = row;
  } else {
    while (top < row && top + VisibleRowsFrom(top) <= row) ++top;
  }

  int32_t left = leftColumn_;
  if (column < left) {
    left = column;
  } else {
    const GridScreenMetrics& m = CurrentGridScreenMetrics();
    int32_t inner = width_ - 2 * BorderTwips(borderStyle_, m.twipsPerPixelX, m.borderWidth) -
                    (rowHeadingsVisible_ ? rowHeadingsWidth_ : 0);
    if (verticalScrollBar_ == kScrollBarsAlways)
      inner -= PixelsToTwips(m.verticalScrollWidth, m.twipsPerPixelX);
    // The last visible column brings the room past it into view with it.
    bool lastVisible = true;
    for (int32_t c = column + 1; c < ColumnCount() && lastVisible; ++c)
      lastVisible = columns_[static_cast<size_t>(c)].hidden;
    auto widthFrom = [&](int32_t from) {
      int32_t width = lastVisible ? scrollEndRoom_ : 0;
      for (int32_t c = from; c <= column; ++c)
        if (!columns_[static_cast<size_t>(c)].hidden) width += columns_[static_cast<size_t>(c)].width;
      return width;
    };
    while (left < column && widthFrom(left) > inner) ++left;
  }
  if (top != topRow_ || left != leftColumn_) {
    topRow_ = top;
    leftColumn_ = left;
    Notify([](DataGridObserver& o) { o.ScrollChanged(); });
  }
}

void DataGrid::LetTopRow(int32_t row) {
  row = std::clamp(row, 0, std::max(RowCount() - 1, 0));
  if (row == topRow_) return;
  topRow_ = row;
  Notify([](DataGridObserver& o) { o.ScrollChanged(); });
}

void DataGrid::LetLeftColumn(int32_t column) {
  column = std::clamp(column, 0, std::max(ColumnCount() - 1, 0));
  if (column == leftColumn_) return;
  leftColumn_ = column;
  Notify([](DataGridObserver& o) { o.ScrollChanged(); });
}

void DataGrid::LetScrollEndRoom(int32_t twips) {
  twips = std::max(twips, 0);
  if (twips == scrollEndRoom_) return;
  scrollEndRoom_ = twips;
  Notify([](DataGridObserver& o) { o.LayoutChanged(); });
}

void DataGrid::UserScroll(int32_t topRow, int32_t leftColumn) {
  LetTopRow(topRow);
  LetLeftColumn(leftColumn);
}

// ---- Sorting -------------------------------------------------------------------------

void DataGrid::LetSortEnabled(bool enabled) {
  sortEnabled_ = enabled;
  if (enabled) SortRows();
}

void DataGrid::LetSortColumn(int32_t column) {
  ColumnAt(column);  // checks the position
  sortColumn_ = column;
  if (sortEnabled_) SortRows();
}

void DataGrid::LetSortDescending(bool descending) {
  sortDescending_ = descending;
  if (sortEnabled_) SortRows();
}

void DataGrid::SortRows() {
  if (sortColumn_ >= ColumnCount() || rows_.size() < 2) return;
  const size_t key = static_cast<size_t>(sortColumn_);
  const bool descending = sortDescending_;
  auto before = [key, descending](const RowData& a, const RowData& b) {
    const std::string& ta = a.cells[key].text;
    const std::string& tb = b.cells[key].text;
    if (ta.empty() || tb.empty()) return !ta.empty() && tb.empty();  // empty keys last
    const auto na = AsNumber(ta);
    const auto nb = AsNumber(tb);
    if (na && nb) return descending ? *na > *nb : *na < *nb;
    if (na != std::nullopt || nb != std::nullopt) return descending ? !na : !!na;  // numbers first
    return descending ? ta > tb : ta < tb;
  };
  if (std::is_sorted(rows_.begin(), rows_.end(), before)) return;
  if (editing_) CommitEdit();
  std::stable_sort(rows_.begin(), rows_.end(), before);
  Notify([](DataGridObserver& o) { o.LayoutChanged(); });
}

}  // namespace varnel
