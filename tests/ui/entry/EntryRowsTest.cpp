// The row conventions shared by the entry tables.
#include <gtest/gtest.h>

#include "platform/DataGrid.h"
#include "ui/entry/EntryTableRows.h"

namespace varnel {
namespace {

class EntryRowsTest : public ::testing::Test {
 protected:
  DataGrid table{"t", 4, 3};
  DataTableTheme theme;
  void SetUp() override { PrepareEntryTable(table, theme); }
};

TEST_F(EntryRowsTest, StyleOneEmptiesAndLocksStyleZeroOffersAgain) {
  WriteEntryEstimateRow(table, 1, "  Beam:", "5.00", "ft", kRowStyleEditable, theme);
  EXPECT_EQ(table.Cell(1, 1).ChoiceList(), "...");
  EXPECT_FALSE(table.Cell(1, 1).Locked());
  WriteEntryEstimateRow(table, 1, "  Beam:", "5.00", "ft", kRowStyleNotApplicable, theme);
  EXPECT_EQ(table.Cell(1, 1).Text(), "");
  EXPECT_EQ(table.Cell(1, 1).ChoiceList(), "");
  EXPECT_TRUE(table.Cell(1, 1).Locked());
  EXPECT_EQ(table.Cell(1, 0).ForeColor(), theme.lockedTextColor);
  EXPECT_EQ(table.Cell(1, 2).Text(), "ft");
  WriteEntryEstimateRow(table, 1, "  Beam:", "5.00", "ft", kRowStyleEditable, theme);
  EXPECT_EQ(table.Cell(1, 1).Text(), "5.00");
  EXPECT_EQ(table.Cell(1, 1).ChoiceList(), "...");

  WriteEntryListRow(table, 2, "  Kind:", {"A", "B"}, "B", kRowStyleEditable, theme);
  EXPECT_EQ(table.Cell(2, 1).ChoiceList(), "A\tB");
  WriteEntryListRow(table, 2, "  Kind:", {"A", "B"}, "B", kRowStyleNotApplicable, theme);
  EXPECT_EQ(table.Cell(2, 1).ChoiceList(), "");
  EXPECT_EQ(table.Cell(2, 1).Text(), "");

  WriteEntryValueRow(table, 3, "  Derived:", "1.0", "", kRowStyleReadOnly, theme);
  EXPECT_EQ(table.Cell(3, 1).Text(), "1.0");
  EXPECT_EQ(table.Cell(3, 0).ForeColor(), theme.editableTextColor);
  EXPECT_EQ(table.Cell(3, 1).ForeColor(), theme.lockedTextColor);
  EXPECT_TRUE(table.Cell(3, 1).Locked());
  EXPECT_FALSE(EntryCellShowsEditable(table, 3, 1, theme));
}

TEST_F(EntryRowsTest, HeadingRowsAndPictures) {
  // A heading that applied, rewritten without the preparation as not applying.
  WriteEntryHeadingRow(table, 0, "Group", true, theme);
  EXPECT_EQ(table.Cell(0, 2).BackColor(), theme.headingBackColor);
  EXPECT_EQ(table.Cell(0, 1).Picture(), kEntryHeadingPicture);
  EXPECT_TRUE(table.Cell(0, 0).Bold());
  WriteEntryHeadingRow(table, 0, "Group", false, theme);
  for (int32_t c = 0; c < 3; ++c) {
    EXPECT_EQ(table.Cell(0, c).BackColor(), theme.tableBackColor);
    EXPECT_EQ(table.Cell(0, c).Picture(), kNoPicture);
    EXPECT_TRUE(table.Cell(0, c).Locked());
  }
  EXPECT_TRUE(table.Cell(0, 0).Bold());

  WriteEntryHeadingRow(table, 3, "Other", true, theme);
  ClearEntryTableCellObjects(table, 27);  // past the end: skipped
  EXPECT_EQ(table.Cell(3, 0).Picture(), kNoPicture);
}

TEST_F(EntryRowsTest, UnknownStyleChangesNothing) {
  WriteEntryValueRow(table, 1, "  A:", "1", "", kRowStyleEditable, theme);
  ApplyEntryRowStyle(table, 1, 3, theme);
  EXPECT_EQ(table.Cell(1, 1).BackColor(), theme.editableBackColor);
  EXPECT_FALSE(table.Cell(1, 1).Locked());
}

}  // namespace
}  // namespace varnel
