#include "viewer/modPaginate.h"

#include "viewer/PaginateDrawSpaces.h"
#include "viewer/ViewerUtil.h"
#include "viewer/modPage.h"

namespace varnel {
namespace {

// The split row of a page: the first row reaching past the limit (else the
// last row), moved up above an image that reaches below it and above a draw
// space that would straddle it.
int32_t SplitRow(const PLDocument& document, PLViewSurfaces& surfaces, PLPage& page) {
  const double limit = document.PageHeight - document.MarginBottom;
  int32_t s = page.RowCount - 1;
  for (int32_t r = 0; r < page.RowCount; ++r) {
    if (RoundEven(page.Rows.at(r).Y + page.Rows.at(r).Height) > limit) {
      s = r;
      break;
    }
  }
  for (int32_t i = 0; i < page.ImageCount; ++i) {
    PLImageEntity& image = page.Images.at(i);
    const int32_t h = MeasureImageEntity(surfaces, page, image);
    const double bottom = RoundEven(page.Rows.at(image.RowIndex).Y) + h;
    if (bottom > page.Rows.at(s).Y && image.RowIndex - 1 < s) {
      s = image.RowIndex - 1;
      break;
    }
  }
  return SplitRowAboveDrawSpaces(page, s);
}

// Moves the rows from s on and the entities below s onto a new page; true
// when an entity moved (the new page is then inserted after the page).
bool SplitPage(PLDocument& document, int32_t pageIndex, int32_t s) {
  PLPage& page = document.Pages.at(pageIndex);
  PLPage next = page;
  next.Rows.assign(page.Rows.begin() + s, page.Rows.begin() + page.RowCount);
  next.Texts.clear();
  next.Boxes.clear();
  next.Images.clear();
  next.DrawSpaces.clear();
  page.Rows.resize(s + 1);
  double t = 0;
  for (PLRow& row : next.Rows) {
    row.Y = t + document.MarginTop;
    t = RoundEven(t + row.Height);
  }
  bool moved = false;
  std::vector<PLTextEntity> keptTexts;
  for (PLTextEntity& text : page.Texts) {
    if (text.RowIndex > s) {
      text.RowIndex -= s;
      next.Texts.push_back(text);
      moved = true;
    } else {
      keptTexts.push_back(text);
    }
  }
  page.Texts = std::move(keptTexts);
  std::vector<PLBoxEntity> keptBoxes;
  for (PLBoxEntity& box : page.Boxes) {
    if (box.StartRowIndex > s) {
      box.StartRowIndex -= s;
      box.EndRowIndex -= s;
      next.Boxes.push_back(box);
      moved = true;
    } else if (box.EndRowIndex > s) {
      PLBoxEntity lower = box;
      lower.StartRowIndex = 0;
      lower.EndRowIndex -= s;
      lower.BorderTop = kFalse;
      next.Boxes.push_back(lower);
      box.EndRowIndex = s;
      box.BorderBottom = kFalse;
      keptBoxes.push_back(box);
      moved = true;
    } else {
      keptBoxes.push_back(box);
    }
  }
  page.Boxes = std::move(keptBoxes);
  std::vector<PLImageEntity> keptImages;
  for (PLImageEntity& image : page.Images) {
    if (image.RowIndex > s) {
      image.RowIndex -= s;
      next.Images.push_back(image);
      moved = true;
    } else {
      keptImages.push_back(image);
    }
  }
  page.Images = std::move(keptImages);
  if (MoveDrawSpacesBelowSplit(page, next, s)) moved = true;
  // The fitted row follows its row.
  if (page.FitRowIndex > s) {
    next.FitRowIndex = page.FitRowIndex - s;
    page.FitRowIndex = -1;
  } else {
    next.FitRowIndex = -1;
  }
  for (PLPage* p : {&page, &next}) {
    p->RowCount = static_cast<int32_t>(p->Rows.size());
    p->TextCount = static_cast<int32_t>(p->Texts.size());
    p->BoxCount = static_cast<int32_t>(p->Boxes.size());
    p->ImageCount = static_cast<int32_t>(p->Images.size());
    p->DrawSpaceCount = static_cast<int32_t>(p->DrawSpaces.size());
  }
  if (moved) {
    document.Pages.insert(document.Pages.begin() + pageIndex + 1, std::move(next));
    ++document.PageCount;
  }
  return moved;
}

}  // namespace

void PaginateOverflowingEntities(PLDocument& document, PLViewSurfaces& surfaces) {
  ErrorTrap trap = LibraryTrap("paginating overflowing entities");
  for (int32_t p = 0; p < document.PageCount; ++p) {
    const bool goOn = trap.Run([&] {
      PLPage& page = document.Pages.at(p);
      if (page.RowCount == 0) return;
      const int32_t s = SplitRow(document, surfaces, page);
      // A split above row 1 cannot help: the page stays as it is.
      if (s < 1) return;
      SplitPage(document, p, s);
    });
    if (!goOn) return;
  }
}

}  // namespace varnel
