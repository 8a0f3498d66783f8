// The resistance results table's layouts, cells and spacing.
#include <gtest/gtest.h>

#include <set>

#include "EntryFixture.h"
#include "ui/entry/modModeResistance.h"

namespace varnel {
namespace {

using testing_entry::EntryFixture;

std::set<int32_t> VisibleColumns(DataGrid& table) {
  std::set<int32_t> visible;
  for (int32_t c = 0; c < table.ColumnCount(); ++c)
    if (!table.Column(c).Hidden()) visible.insert(c);
  return visible;
}

TEST(ResistanceResultsTableTest, VisibleColumnsByHullTypeAndTechnique) {
  const std::set<int32_t> ittc{0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 14, 15, 16, 18, 19, 20, 21, 22, 23, 24, 25, 26};
  const std::set<int32_t> planing{0, 2, 3, 4, 5, 11, 12, 13, 14, 15, 16, 18, 20, 21, 22, 23, 26};
  for (int32_t type : {0, 1, 2})
    for (int32_t technique : {0, 1}) {
      EntryFixture f;
      f.objects().ittc78Expansion->LetHullHydrodynamicType(type);
      f.objects().resistance->LetHullDragTechnique(technique);
      DataGrid results("dtbViewEdit", 0, 28);
      SetupResistanceResultsTable(results, f.objects());
      std::set<int32_t> expected = type == 1 ? ittc : planing;
      if (technique == 1) expected.insert(27);
      EXPECT_EQ(VisibleColumns(results), expected) << "type " << type << " technique " << technique;
      EXPECT_EQ(results.Column(5).Group(), type == 1 ? "ITTC-78 COEFS" : "PLANING COEFS");
      EXPECT_EQ(results.Column(27).Heading(), "CR\r\nMULT");
      EXPECT_EQ(results.Column(0).Heading(), "SPEED\r\n[kt]");
    }
}

TEST(ResistanceResultsTableTest, SymbolsAndCells) {
  EXPECT_EQ(GetResistanceParamSymbol(28), "");
  EXPECT_EQ(GetResistanceParamSymbol(-1), "");
  EXPECT_EQ(GetResistanceParamSymbol(6), "[CV/CF]");
  EXPECT_EQ(GetResistanceParamSymbol(3), "FNB");

  EntryFixture f;
  clsMVSpeedPerformance& sp = *f.objects().speedPerformance;
  DataGrid results("dtbViewEdit", 0, 28);
  FillResistanceResultsTable(results, f.objects());  // empty results: one zero row
  EXPECT_EQ(results.RowCount(), 1);
  EXPECT_EQ(sp.count(), 1);
  EXPECT_EQ(results.Cell(0, 6).Text(), "0.000");

  sp.LetCount(3);
  for (int16_t i = 0; i < 3; ++i) sp.LetSpeed(10 + i, i);
  sp.LetCoefDragBareHullFriction(0.002, 1);
  sp.LetCoefDragBareHullViscous(0.003, 1);
  sp.LetDesignSpeedIndex(2);
  FillResistanceResultsTable(results, f.objects());
  EXPECT_EQ(results.Cell(1, 6).Text(), "1.500");
  EXPECT_EQ(results.Cell(0, 6).Text(), "0.000");
  for (int32_t r = 0; r < 3; ++r)
    for (int32_t c = 0; c < 28; ++c) EXPECT_EQ(results.Cell(r, c).Bold(), r == 2 && c == 0) << r << "," << c;
  EXPECT_EQ(results.CurCell().Row(), 2);

  // An index past the list names its last speed: a list of speeds always
  // has a design speed.
  results.CurCell().LetRow(1);
  sp.LetDesignSpeedIndex(7);
  FillResistanceResultsTable(results, f.objects());
  EXPECT_EQ(results.CurCell().Row(), 2);
  for (int32_t r = 0; r < 3; ++r) EXPECT_EQ(results.Cell(r, 0).Bold(), r == 2) << r;
}

TEST(ResistanceResultsTableTest, SpacingSharesTheWidth) {
  const int32_t border = 15;  // one pixel at 96 DPI
  struct Case {
    int32_t visible;
    int32_t available;
    int32_t each;
    int32_t last;
  };
  for (const Case& c : {Case{28, 20000, 960, 910}, Case{4, 6000, 1500, 1450}}) {
    DataGrid table("t", 1, 28);
    for (int32_t col = 0; col < 28; ++col) table.Column(col).LetHidden(col < 28 - c.visible);
    table.LetWidth(c.available + border);
    SetPerformanceSummaryTableSpacing(table);
    EXPECT_EQ(table.Column(26).Width(), c.each);
    EXPECT_EQ(table.Column(27).Width(), c.last);
  }
}

}  // namespace
}  // namespace varnel
