// Splitting one page whose rows reach past the printable area into pages
// that fit, in one pass over its rows and entities.
//
// A split at row s keeps the rows down to s (s included) and the entities
// in them; the rows from s on (row s again, as the new top row) are left to
// split, placed from the top margin, with the entities below s renumbered to
// them; a box across the split is cut in two. What is left is split in turn
// until it fits, cannot be split, or holds no entity below the split any
// more (its empty rows are then dropped).
//
// The rows and entities stay in the page they came from, numbered as there,
// until the page that takes them is made: no page is copied for a split and
// every entity is renumbered once.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "viewer/PLDocument.h"
#include "viewer/ViewSurfaces.h"

namespace varnel {

// Entity indices ordered by a row, ties in the page's order: the entities
// of a block of rows are one run of it.
class EntitiesByRow {
 public:
  template <class Entity, class RowOf>
  EntitiesByRow(const std::vector<Entity>& entities, RowOf rowOf);

  // The entities whose row lies after `after` and at or before `last`, in
  // the page's order.
  std::vector<int32_t> Between(int64_t after, int64_t last) const;
  // The lowest row of them all; below every row when there are none.
  int64_t LastRow() const;

 private:
  std::vector<int32_t> order_;
  std::vector<int64_t> rows_;
};

class PageSplitter {
 public:
  PageSplitter(const PLDocument& document, PLViewSurfaces& surfaces, PLPage page);

  // The row to split what is left at, counted on it: the last row above
  // the first one reaching past the printable area, which thus goes whole to
  // the new page; below 1 when it cannot be split. May raise an error (a picture that cannot be read, a
  // picture in a row the page lacks) and may then be asked again.
  int32_t FindSplitRow();
  // Adds the page of the rows down to the split row to `pages`; true when
  // entities below it are left to split.
  bool SplitAt(int32_t splitRow, std::vector<PLPage>& pages);
  // Adds what is left, as it stands, to `pages`.
  void Finish(std::vector<PLPage>& pages);

 private:
  int64_t Shift() const { return split_ ? base_ : 0; }
  // Entities in rows at or before this one went to earlier pages.
  int64_t KeptBefore() const;
  int32_t RowsLeft() const;
  int32_t FitRowLeft() const;
  int32_t SplitAbovePictures(int32_t splitRow);
  int32_t SplitAboveDrawSpaces(int32_t splitRow) const;
  PLPage EmptyPage() const;
  // Moves the texts, pictures and drawings in rows after KeptBefore() and at
  // or before `last` to `page`, and the boxes reaching them; `splitRow`
  // (counted on `page`) ends the boxes and drawings that reach below it.
  void MoveEntities(PLPage& page, int64_t last, int64_t splitRow);

  const PLDocument& document_;
  PLViewSurfaces& surfaces_;
  PLPage page_;
  bool split_ = false;  // what is left starts at row base_ of page_
  int64_t base_ = 0;
  EntitiesByRow texts_;
  EntitiesByRow images_;
  EntitiesByRow drawings_;
  EntitiesByRow boxes_;  // by their first row
  int64_t lastEntityRow_;
  std::vector<double> rowTops_;  // of the rows left, as far as FindSplitRow looked
  std::vector<int32_t> pictureHeights_;
  std::vector<char> pictureMeasured_;
  std::set<int32_t> picturesToMeasure_;
  std::vector<int32_t> openBoxes_;  // boxes reaching the rows left, in the page's order
  int64_t boxesOpenedTo_;
};

// How many rows and entities this thread's pagination has looked at or
// moved: tests bound the work of splitting a long page with it.
uint64_t PaginationRecordsHandled();

}  // namespace varnel
