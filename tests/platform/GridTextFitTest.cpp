// Columns that size to their text, measured by a fake view: 100 twips a
// character (150 in bold), 300 more for a picture; headings 100 a character
// of their widest line and 60 of margins.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/DataGrid.h"
#include "platform/DataGridEvents.h"

namespace varnel {
namespace {

class FakeMeasure final : public IGridTextMeasure {
 public:
  FakeMeasure() { SetGridTextMeasure(this); }
  ~FakeMeasure() override { SetGridTextMeasure(nullptr); }
  int32_t CellTextWidth(std::string_view text, const GridFont& font, bool picture) const override {
    return static_cast<int32_t>(text.size()) * (font.bold ? 150 : 100) + (picture ? 300 : 0);
  }
  int32_t HeadingTextWidth(std::string_view heading, const GridFont&) const override {
    size_t widest = 0;
    for (size_t start = 0; start <= heading.size();) {
      const size_t end = std::min(heading.find_first_of("\r\n", start), heading.size());
      widest = std::max(widest, end - start);
      start = end + 1;
    }
    return static_cast<int32_t>(widest) * 100 + 60;
  }
};

struct LayoutCount final : DataGridObserver {
  explicit LayoutCount(DataGrid& grid) : grid_(grid) { grid_.AddObserver(this); }
  ~LayoutCount() override { grid_.RemoveObserver(this); }
  void LayoutChanged() override { ++layouts; }
  int layouts = 0;

 private:
  DataGrid& grid_;
};

TEST(GridTextFit, AColumnGrowsToItsWidestTextAndNeverBelowItsSetWidth) {
  FakeMeasure measure;
  DataGrid grid("dtbCaptions", 3, 2);
  grid.LetHeadingsVisible(false);
  grid.Column(0).LetWidth(1000);
  grid.Column(1).LetWidth(1200);
  grid.Column(0).LetFitsText(true);
  LayoutCount views(grid);

  grid.Cell(0, 0).LetText("Short");  // 500: the set width stays
  EXPECT_EQ(grid.Column(0).Width(), 1000);
  EXPECT_EQ(views.layouts, 0);
  grid.Cell(1, 0).LetText("A much longer caption");  // 2100
  EXPECT_EQ(grid.Column(0).Width(), 2100);
  EXPECT_EQ(views.layouts, 1);
  // The grid's geometry follows the shown width.
  EXPECT_EQ(grid.CellRect(0, 1)->left, 2100);
  EXPECT_EQ(grid.HitTest(2050, 10), (GridHit{GridArea::Cell, 0, 0}));
  // A width set below the texts' keeps the texts whole; one above them shows.
  grid.Column(0).LetWidth(500);
  EXPECT_EQ(grid.Column(0).Width(), 2100);
  grid.Column(0).LetWidth(3000);
  EXPECT_EQ(grid.Column(0).Width(), 3000);
  grid.Column(0).LetWidth(1000);
  // Other columns keep the widths they were given.
  grid.Cell(2, 1).LetText("A value wider than its column");
  EXPECT_EQ(grid.Column(1).Width(), 1200);
  // Switched off, the column shows its set width again.
  grid.Column(0).LetFitsText(false);
  EXPECT_EQ(grid.Column(0).Width(), 1000);
}

TEST(GridTextFit, WhatACellShowsBesideItsTextCounts) {
  FakeMeasure measure;
  DataGrid grid("dtbCaptions", 4, 1);
  grid.LetDefaultRowHeight(240);
  grid.Column(0).LetWidth(100);
  grid.Column(0).LetFitsText(true);
  struct Case {
    const char* name;
    void (*dress)(DataGridCell);
    int32_t width;
  };
  const Case cases[] = {
      {"plain", [](DataGridCell) {}, 1000},
      {"picture", [](DataGridCell cell) { cell.LetPicture(1); }, 1300},
      {"bold", [](DataGridCell cell) { cell.LetFont(GridFont{"Arial", 9, true}); }, 1500},
      {"list arrow", [](DataGridCell cell) { cell.LetChoiceList("One\tTwo"); }, 1000 + 240},
      {"locked list", [](DataGridCell cell) {
         cell.LetLocked(true);
         cell.LetChoiceList("One\tTwo");
       }, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid.LetRowCount(0);  // rows made anew: measured afresh
    grid.LetRowCount(4);
    EXPECT_EQ(grid.Column(0).Width(), 100);
    grid.Cell(2, 0).LetText("0123456789");
    c.dress(grid.Cell(2, 0));
    EXPECT_EQ(grid.Column(0).Width(), c.width);
  }
}

TEST(GridTextFit, HeadingsCountWhileShownAndTheGridFontRemeasures) {
  FakeMeasure measure;
  DataGrid grid("dtbResults", 2, 2);
  grid.LetHeadingsVisible(false);
  grid.Column(0).LetWidth(300);
  grid.Column(0).LetFitsText(true);
  grid.Column(0).LetHeading("SPEED\r\n[kt]");
  EXPECT_EQ(grid.Column(0).Width(), 300);  // headings hidden
  grid.LetHeadingsVisible(true);
  EXPECT_EQ(grid.Column(0).Width(), 560);  // "SPEED" and margins
  grid.Cell(1, 0).LetText("12.000");
  EXPECT_EQ(grid.Column(0).Width(), 600);
  // Cells in the grid's font are measured again in the new one.
  LayoutCount views(grid);
  grid.LetFont(GridFont{"Arial", 9, true});
  EXPECT_EQ(grid.Column(0).Width(), 900);
  EXPECT_GE(views.layouts, 1);
}

TEST(GridTextFit, WithoutAMeasureColumnsKeepTheirSetWidths) {
  DataGrid grid("dtbCaptions", 1, 1);
  grid.Column(0).LetWidth(700);
  grid.Column(0).LetFitsText(true);
  grid.Cell(0, 0).LetText("A caption far wider than its column");
  EXPECT_EQ(grid.Column(0).Width(), 700);
}

}  // namespace
}  // namespace varnel
