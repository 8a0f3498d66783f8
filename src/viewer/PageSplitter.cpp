#include "viewer/PageSplitter.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <utility>

#include "viewer/PaginateDrawSpaces.h"
#include "viewer/ViewerUtil.h"
#include "viewer/modPage.h"

namespace varnel {
namespace {

constexpr int64_t kBeforeEveryRow = std::numeric_limits<int64_t>::min();
constexpr int64_t kAfterEveryRow = std::numeric_limits<int64_t>::max();

thread_local uint64_t recordsHandled = 0;

int32_t Count(size_t size) { return static_cast<int32_t>(size); }

void SetCounts(PLPage& page) {
  page.RowCount = Count(page.Rows.size());
  page.TextCount = Count(page.Texts.size());
  page.BoxCount = Count(page.Boxes.size());
  page.ImageCount = Count(page.Images.size());
  page.DrawSpaceCount = Count(page.DrawSpaces.size());
}

int64_t LastRowOfBox(const PLBoxEntity& box) {
  return std::max(box.StartRowIndex, box.EndRowIndex);
}

}  // namespace

template <class Entity, class RowOf>
EntitiesByRow::EntitiesByRow(const std::vector<Entity>& entities, RowOf rowOf)
    : order_(entities.size()) {
  std::iota(order_.begin(), order_.end(), 0);
  std::stable_sort(order_.begin(), order_.end(), [&](int32_t a, int32_t b) {
    return rowOf(entities[a]) < rowOf(entities[b]);
  });
  rows_.reserve(order_.size());
  for (int32_t i : order_) rows_.push_back(rowOf(entities[i]));
}

std::vector<int32_t> EntitiesByRow::Between(int64_t after, int64_t last) const {
  if (last <= after) return {};
  const auto from = std::upper_bound(rows_.begin(), rows_.end(), after) - rows_.begin();
  const auto to = std::upper_bound(rows_.begin(), rows_.end(), last) - rows_.begin();
  std::vector<int32_t> found(order_.begin() + from, order_.begin() + to);
  std::sort(found.begin(), found.end());
  recordsHandled += found.size();
  return found;
}

int64_t EntitiesByRow::LastRow() const { return rows_.empty() ? kBeforeEveryRow : rows_.back(); }

PageSplitter::PageSplitter(const PLDocument& document, PLViewSurfaces& surfaces, PLPage page)
    : document_(document),
      surfaces_(surfaces),
      page_(std::move(page)),
      texts_(page_.Texts, [](const PLTextEntity& text) { return text.RowIndex; }),
      images_(page_.Images, [](const PLImageEntity& image) { return image.RowIndex; }),
      drawings_(page_.DrawSpaces, [](const PLDrawSpace& space) { return space.StartRowIndex; }),
      boxes_(page_.Boxes, [](const PLBoxEntity& box) { return box.StartRowIndex; }),
      lastEntityRow_(std::max({texts_.LastRow(), images_.LastRow(), drawings_.LastRow()})),
      pictureHeights_(page_.Images.size(), 0),
      pictureMeasured_(page_.Images.size(), 0),
      boxesOpenedTo_(kBeforeEveryRow) {
  for (const PLBoxEntity& box : page_.Boxes)
    lastEntityRow_ = std::max(lastEntityRow_, LastRowOfBox(box));
  for (int32_t i = 0; i < Count(page_.Images.size()); ++i) picturesToMeasure_.insert(i);
}

int64_t PageSplitter::KeptBefore() const { return split_ ? base_ : kBeforeEveryRow; }

int32_t PageSplitter::RowsLeft() const {
  return split_ ? static_cast<int32_t>(page_.RowCount - base_) : page_.RowCount;
}

int32_t PageSplitter::FitRowLeft() const {
  if (!split_) return page_.FitRowIndex;
  return page_.FitRowIndex > base_ ? static_cast<int32_t>(page_.FitRowIndex - base_) : -1;
}

int32_t PageSplitter::FindSplitRow() {
  // The row above the first row reaching past the printable area, so that
  // row goes to the new page with what it holds, else the last row; the
  // rows left after a split lie from the top margin, each at a whole unit.
  const double limit = document_.PageHeight - document_.MarginBottom;
  const int32_t rows = RowsLeft();
  rowTops_.clear();
  int32_t splitRow = rows - 1;
  double top = 0;
  for (int32_t r = 0; r < rows; ++r) {
    const PLRow& row = page_.Rows.at(Shift() + r);
    double y = row.Y;
    if (split_) {
      y = top + document_.MarginTop;
      top = RoundEven(top + row.Height);
    }
    rowTops_.push_back(y);
    ++recordsHandled;
    if (RoundEven(y + row.Height) > limit) {
      splitRow = r - 1;
      break;
    }
  }
  return SplitAboveDrawSpaces(SplitAbovePictures(splitRow));
}

// The split moves above the first picture, in the page's order, that
// starts at or above the split row and reaches below its top. The pictures
// are met in that order, up to that one: each is measured when first met
// (a picture that cannot be read, or lies in a row the page lacks, raises
// its error there, every time it is met), and a measured height is kept, as
// neither the picture's row nor its columns change in a split.
int32_t PageSplitter::SplitAbovePictures(int32_t splitRow) {
  const auto reachesBelowSplit = [&](int32_t i) {
    const int64_t row = page_.Images[i].RowIndex - Shift();
    if (!(row - 1 < splitRow)) return false;
    const double bottom = RoundEven(rowTops_.at(row)) + pictureHeights_[i];
    return bottom > rowTops_.at(splitRow);
  };
  int32_t first = std::numeric_limits<int32_t>::max();
  for (int32_t i : images_.Between(KeptBefore(), Shift() + splitRow)) {
    if (pictureMeasured_[i] && reachesBelowSplit(i)) {
      first = i;
      break;
    }
  }
  const size_t rowsOfPage = split_ ? static_cast<size_t>(page_.RowCount) : page_.Rows.size();
  for (auto it = picturesToMeasure_.begin(); it != picturesToMeasure_.end() && *it < first;) {
    const int32_t i = *it;
    PLImageEntity& image = page_.Images[i];
    if (image.RowIndex <= KeptBefore()) {  // on an earlier page: not met again
      it = picturesToMeasure_.erase(it);
      continue;
    }
    ++recordsHandled;
    const int32_t height = MeasureImageEntity(surfaces_, page_, image);
    if (image.RowIndex < 0 || static_cast<size_t>(image.RowIndex) >= rowsOfPage)
      throw std::out_of_range("picture row");
    pictureHeights_[i] = height;
    pictureMeasured_[i] = 1;
    it = picturesToMeasure_.erase(it);
    if (reachesBelowSplit(i)) {
      first = i;
      break;
    }
  }
  if (first == std::numeric_limits<int32_t>::max()) return splitRow;
  return static_cast<int32_t>(page_.Images[first].RowIndex - Shift() - 1);
}

int32_t PageSplitter::SplitAboveDrawSpaces(int32_t splitRow) const {
  std::vector<DrawSpaceRows> above;
  for (int32_t i : drawings_.Between(KeptBefore(), Shift() + splitRow)) {
    const PLDrawSpace& space = page_.DrawSpaces[i];
    above.push_back({space.StartRowIndex - Shift(), space.EndRowIndex - Shift()});
  }
  return SplitRowAboveDrawSpaces(above, splitRow);
}

PLPage PageSplitter::EmptyPage() const {
  PLPage page;
  page.Top = page_.Top;
  page.PrintableHeight = page_.PrintableHeight;
  page.Left = page_.Left;
  page.PrintableWidth = page_.PrintableWidth;
  page.ColumnCount = page_.ColumnCount;
  page.Columns = page_.Columns;
  return page;
}

void PageSplitter::MoveEntities(PLPage& page, int64_t last, int64_t splitRow) {
  const int64_t shift = Shift();
  const auto onPage = [shift](int64_t row) { return static_cast<int32_t>(row - shift); };
  for (int32_t i : texts_.Between(KeptBefore(), last)) {
    page.Texts.push_back(std::move(page_.Texts[i]));
    page.Texts.back().RowIndex = onPage(page.Texts.back().RowIndex);
  }
  // Boxes are in the page's order, whole, cut at the top (by an earlier
  // split) or cut at the split row.
  std::vector<int32_t> opened = boxes_.Between(boxesOpenedTo_, last);
  boxesOpenedTo_ = std::max(boxesOpenedTo_, last);
  const auto middle = openBoxes_.insert(openBoxes_.end(), opened.begin(), opened.end());
  std::inplace_merge(openBoxes_.begin(), middle, openBoxes_.end());
  for (int32_t i : openBoxes_) {
    PLBoxEntity box = page_.Boxes[i];
    if (split_ && box.StartRowIndex <= base_) {
      box.StartRowIndex = 0;
      box.BorderTop = kFalse;
    } else {
      box.StartRowIndex = onPage(box.StartRowIndex);
    }
    box.EndRowIndex = onPage(box.EndRowIndex);
    if (box.EndRowIndex > splitRow) {
      box.EndRowIndex = static_cast<int32_t>(splitRow);
      box.BorderBottom = kFalse;
    }
    page.Boxes.push_back(box);
  }
  recordsHandled += openBoxes_.size();
  std::erase_if(openBoxes_, [&](int32_t i) { return LastRowOfBox(page_.Boxes[i]) <= last; });
  for (int32_t i : images_.Between(KeptBefore(), last)) {
    page.Images.push_back(std::move(page_.Images[i]));
    page.Images.back().RowIndex = onPage(page.Images.back().RowIndex);
  }
  for (int32_t i : drawings_.Between(KeptBefore(), last)) {
    page.DrawSpaces.push_back(std::move(page_.DrawSpaces[i]));
    PLDrawSpace& space = page.DrawSpaces.back();
    space.StartRowIndex = onPage(space.StartRowIndex);
    space.EndRowIndex = static_cast<int32_t>(std::min<int64_t>(onPage(space.EndRowIndex), splitRow));
  }
}

bool PageSplitter::SplitAt(int32_t splitRow, std::vector<PLPage>& pages) {
  const int64_t last = Shift() + splitRow;
  PLPage page = EmptyPage();
  const int64_t rowsThere =
      std::clamp<int64_t>(Count(page_.Rows.size()) - Shift(), 0, splitRow + 1);
  page.Rows.assign(page_.Rows.begin() + Shift(), page_.Rows.begin() + Shift() + rowsThere);
  page.Rows.resize(static_cast<size_t>(splitRow) + 1);
  recordsHandled += page.Rows.size();
  if (split_) {
    for (int32_t r = 0; r <= splitRow; ++r) page.Rows[r].Y = rowTops_.at(r);
  } else {
    // The rows keep the positions they were placed at.
    page.PlacedRowCount = std::min(page_.PlacedRowCount, splitRow + 1);
    page.PlacedMarginTop = page_.PlacedMarginTop;
  }
  MoveEntities(page, last, splitRow);
  const int32_t fit = FitRowLeft();
  page.FitRowIndex = fit > splitRow ? -1 : fit;
  SetCounts(page);
  pages.push_back(std::move(page));
  split_ = true;
  base_ = last;
  return lastEntityRow_ > last;
}

void PageSplitter::Finish(std::vector<PLPage>& pages) {
  if (!split_) {
    pages.push_back(std::move(page_));
    return;
  }
  PLPage page = EmptyPage();
  const int64_t end = std::min<int64_t>(page_.RowCount, Count(page_.Rows.size()));
  if (end > base_) page.Rows.assign(page_.Rows.begin() + base_, page_.Rows.begin() + end);
  recordsHandled += page.Rows.size();
  double top = 0;
  for (PLRow& row : page.Rows) {
    row.Y = top + document_.MarginTop;
    top = RoundEven(top + row.Height);
  }
  MoveEntities(page, kAfterEveryRow, kAfterEveryRow);
  page.FitRowIndex = FitRowLeft();
  SetCounts(page);
  pages.push_back(std::move(page));
}

uint64_t PaginationRecordsHandled() { return recordsHandled; }

}  // namespace varnel
