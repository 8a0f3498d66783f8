// The resistance parameter table: rows by vessel drag, technique and hull
// type, the data the fill corrects, and the edit handlers.
#include <gtest/gtest.h>

#include "EntryFixture.h"
#include "model/clsMVHull.h"
#include "model/clsMVITTC78Expansion.h"
#include "model/clsMVResistance.h"
#include "ui/entry/ResistanceParamsTable.h"

namespace varnel {
namespace {

using testing_entry::EntryFixture;

struct ParamsFixture : EntryFixture {
  DataGrid params{"dtbParams", 0, 3};
  ResistanceParamsTable table{params, life, shell};
  clsMVResistance& r() { return *objects().resistance; }
  clsMVITTC78Expansion& x() { return *objects().ittc78Expansion; }
  std::string Text(int32_t row, int32_t column) { return params.Cell(row, column).Text(); }
  bool Editable(int32_t row, int32_t column) { return table.CellEnterable(row, column); }
  void Choose(int32_t row, int32_t column, int32_t index) {
    params.CurCell().LetRow(row);
    params.CurCell().LetColumn(column);
    table.ListSelection(index);
  }
  void Type(int32_t row, int32_t column, const std::string& text) {
    params.CurCell().LetRow(row);
    params.CurCell().LetColumn(column);
    table.EndEdit(text);
  }
  // The cells whose lock flag, which keeps the keys and the editor off a
  // cell, differs from the entry guard's answer; "" when none.
  std::string LocksOtherThanTheGuard() {
    std::string cells;
    for (int32_t row = 0; row < params.RowCount(); ++row)
      for (int32_t column = 0; column < params.ColumnCount(); ++column)
        if (params.Cell(row, column).Locked() == Editable(row, column))
          cells += " (" + std::to_string(row) + "," + std::to_string(column) + ")";
    return cells;
  }
};

// One case: the settings E, T, M, X, C, V and what the rows show.
struct FillCase {
  const char* name;
  int32_t E, T, M, X, C, V;
  int32_t hullType;           // expected after the fill
  const char* row0;           // row 0, column 2
  bool techniqueEditable, methodEditable, referenceEditable, modelLengthEditable;
  const char* correlation;    // row 11 text
  const char* switch8;        // row 8, column 1
  const char* caption2;
};

TEST(ResistanceParamsTableTest, RowsFollowTheSettings) {
  const FillCase cases[] = {
      {"off", 0, 0, 12, 1, 0, 0, 1, "ITTC-78 (CT)", false, false, false, false, "", "Off", "  Prediction:"},
      {"off standard", 0, 0, 12, 0, 0, 0, 1, "ITTC-78 (CT)", false, false, false, false, "ITTC-78 (v2008)", "Off",
       "  Prediction:"},
      {"calc standard", 1, 0, 12, 0, 0, 0, 1, "ITTC-78 (CT)", true, true, false, false, "ITTC-78 (v2008)", "On",
       "  Prediction:"},
      {"aligned", 1, 1, 12, 1, 0, 0, 1, "ITTC-78 (CT)", true, true, true, false, "0.000000", "Off", "  Prediction:"},
      {"scale from test", 1, 2, 12, 1, 0, 0, 1, "ITTC-78 (CT)", true, false, true, false, "0.000000", "Off",
       "  Prediction:"},
      {"defined", 1, 3, 12, 1, 0, 0, 1, "ITTC-78 (CT)", true, false, false, true, "0.000000", "Off", "  Source:"},
      {"planing", 1, 0, 32, 1, 0, 0, 2, "Planing", true, true, false, false, "0.000000", "Off", "  Prediction:"},
      {"method out of range", 1, 0, 40, 1, 0, 0, 0, "", true, true, false, false, "0.000000", "Off",
       "  Prediction:"},
  };
  for (const FillCase& c : cases) {
    ParamsFixture f;
    f.r().LetHullDragEnabled(c.E);
    f.r().LetHullDragTechnique(c.T);
    f.r().LetHullDragMethod(c.M);
    f.r().LetHullDragExpansionDetail(c.X);
    f.r().LetHullDragITTC78ExpansionEnabled(c.V);
    f.objects().hull->LetHullConfigType(c.C);
    f.table.FillParamsTable();
    SCOPED_TRACE(c.name);
    EXPECT_EQ(f.params.RowCount(), 21);
    EXPECT_EQ(f.x().HullHydrodynamicType(), c.hullType);
    EXPECT_EQ(f.Text(0, 2), c.row0);
    EXPECT_EQ(f.Editable(1, 2), c.techniqueEditable);
    EXPECT_EQ(f.Editable(2, 2), c.methodEditable);
    EXPECT_EQ(f.Editable(3, 2), c.referenceEditable);
    EXPECT_EQ(f.Editable(4, 2), c.modelLengthEditable);
    EXPECT_EQ(f.Text(11, 2), c.correlation);
    EXPECT_EQ(f.Text(8, 1), c.switch8);
    EXPECT_EQ(f.LocksOtherThanTheGuard(), "");
    EXPECT_EQ(f.Text(2, 0).substr(0, c.caption2 ? std::string(c.caption2).size() : 0), c.caption2);
    EXPECT_FALSE(f.Editable(0, 0));
    EXPECT_FALSE(f.Editable(15, 1));
    EXPECT_TRUE(f.Editable(0, 1));
    EXPECT_TRUE(f.Editable(16, 1));
    // The catamaran interference is open only for a catamaran.
    EXPECT_FALSE(f.Editable(14, 1));
    if (c.E == 1 && c.X == 0 && c.hullType == 1) {
      EXPECT_EQ(f.r().HullDragITTC78ExpansionEnabled(), 1);
    }
  }
}

TEST(ResistanceParamsTableTest, CatamaranAndMargin) {
  ParamsFixture f;
  f.r().LetHullDragEnabled(1);
  f.r().LetSeasDragEnabled(1);
  f.r().LetMarginDragEnabled(1);
  f.r().LetMarginDragPercentage(4);
  f.objects().hull->LetHullConfigType(1);
  f.table.FillParamsTable();
  EXPECT_TRUE(f.Editable(14, 1));
  EXPECT_EQ(f.Text(18, 1), "Off");
  EXPECT_FALSE(f.Editable(18, 1));
  EXPECT_EQ(f.Text(18, 2), "");
  EXPECT_EQ(f.Text(20, 2), "Hull drag only [4%]");
  EXPECT_FALSE(f.Editable(20, 2));
  EXPECT_EQ(f.LocksOtherThanTheGuard(), "");
}

TEST(ResistanceParamsTableTest, EditsStoreAndMarkStale) {
  ParamsFixture f;
  f.r().LetHullDragEnabled(1);
  f.r().LetHullDragExpansionDetail(1);
  f.r().LetHullDragITTC78ExpansionEnabled(1);
  f.table.FillParamsTable();
  f.life.SetNeedCalcResistance(false);
  f.Type(8, 2, "0.12345");
  EXPECT_DOUBLE_EQ(f.x().HullFormFactor(), 0.12345);
  EXPECT_EQ(f.Text(8, 2), "0.123");
  f.Type(11, 2, "0.0004567");
  EXPECT_EQ(f.Text(11, 2), "0.000457");
  f.Type(12, 2, "abc");
  EXPECT_EQ(f.x().HullRoughnessMM(), 0);
  f.Type(12, 2, "0.5");
  EXPECT_EQ(f.x().HullRoughnessMM(), 0.5);
  EXPECT_TRUE(f.life.NeedCalcResistance());
  EXPECT_TRUE(f.life.ProjectChanged());
  // Form factor in column 1 stores nothing.
  f.Type(8, 1, "7");
  EXPECT_DOUBLE_EQ(f.x().HullFormFactor(), 0.12345);
}

TEST(ResistanceParamsTableTest, ListSelectionsAndCompletionSteps) {
  ParamsFixture f;
  int editResults = -1, viewEditMode = -1, columnRestyles = 0;
  f.table.SetWindow({[&](bool on) { viewEditMode = on; }, [&](bool on) { editResults = on; },
                     [&] { ++columnRestyles; }, [] {}, [] {}, {}, {}, {}});
  f.r().LetHullDragEnabled(1);
  f.r().LetHullDragMethod(40);
  f.table.FillParamsTable();
  f.Choose(1, 2, 1);
  EXPECT_EQ(f.r().HullDragTechnique(), 1);
  EXPECT_EQ(f.r().HullDragMethod(), 0);
  f.r().LetHullDragMethod(12);
  f.Choose(1, 2, 0);
  EXPECT_EQ(f.r().HullDragMethod(), 12);
  viewEditMode = -1;
  f.Choose(17, 1, 3);
  EXPECT_EQ(editResults, 1);
  EXPECT_EQ(viewEditMode, -1);
  f.Choose(17, 1, 0);
  EXPECT_EQ(editResults, 0);
  EXPECT_EQ(viewEditMode, 0);
  EXPECT_EQ(columnRestyles, 4);
  EXPECT_EQ(f.shell.sensitivityButton, 0);
  // Standard expansion on an ITTC-78 hull: ITTC-57 and the expansion on.
  f.x().LetHullFrictionLine(3);
  f.Choose(6, 2, 0);
  EXPECT_EQ(f.x().HullFrictionLine(), 0);
  EXPECT_EQ(f.r().HullDragITTC78ExpansionEnabled(), 1);
  // The apply factor of row 8 on a non-planing hull stores nothing.
  f.Choose(8, 2, 1);
  EXPECT_EQ(f.r().HullDragPlaningHumpMultiplierApplyFactor(), 0);
  EXPECT_EQ(f.LocksOtherThanTheGuard(), "") << "after the rows were refilled one by one";
  // Keys: list rows swallow them, value rows take numbers only.
  f.params.CurCell().LetRow(1);
  int16_t key = 'a';
  f.table.FilterKey(key);
  EXPECT_EQ(key, 0);
  f.params.CurCell().LetRow(4);
  key = 'a';
  f.table.FilterKey(key);
  EXPECT_EQ(key, 0);
  key = '5';
  f.table.FilterKey(key);
  EXPECT_EQ(key, '5');
}

TEST(ResistanceParamsTableTest, VesselDragOffPredictsAtOnceYetStaysStale) {
  ParamsFixture f;
  int fills = 0;
  f.table.SetWindow({[](bool) {}, [](bool) {}, [] {}, [&] { ++fills; }, [] {}, {}, {}, {}});
  f.r().LetHullDragEnabled(1);
  f.table.FillParamsTable();
  f.Choose(0, 1, 0);
  EXPECT_EQ(f.r().HullDragEnabled(), 0);
  EXPECT_EQ(fills, 1);
  EXPECT_TRUE(f.life.NeedCalcResistance());
  EXPECT_EQ(f.shell.sensitivityButton, 0);
  EXPECT_EQ(f.shell.image, "NeedCalculate");
  EXPECT_FALSE(f.table.Busy());
}

TEST(ResistanceParamsTableTest, ReferenceShipToolTip) {
  ParamsFixture f;
  f.r().LetHullDragReferenceShip("C:\\ships\\X.SHIP");
  f.r().LetHullDragEnabled(1);
  f.r().LetHullDragTechnique(1);
  f.table.FillParamsTable();
  EXPECT_EQ(f.Text(3, 2), "X.SHIP");
  EXPECT_EQ(f.table.ToolTipAt(3, 2), "C:\\ships\\X.SHIP");
  EXPECT_EQ(f.table.ToolTipAt(3, 1), "");
}

}  // namespace
}  // namespace varnel
