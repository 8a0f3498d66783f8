// The results tables' tool tips by column, data set and mode.
#include <gtest/gtest.h>

#include <string>

#include "EntryFixture.h"
#include "ui/entry/modDataTableToolTips.h"

namespace varnel {
namespace {

using testing_entry::EntryFixture;

class ToolTipsTest : public ::testing::Test {
 protected:
  EntryFixture f;
  DataGrid resistanceParams{"dtbParams", 0, 3}, resistanceResults{"dtbViewEdit", 0, 28};
  DataGrid propulsionParams{"dtbParams", 0, 3}, propulsionResults{"dtbViewEdit", 0, 49};
  DataGrid entry{"dtbEntryTable", 0, 3};
  ToolTipTables tables{&resistanceParams, &resistanceResults, &propulsionParams, &propulsionResults, &entry};

  std::string Tip(int32_t index, int32_t column) {
    SetViewEditToolTip(tables, f.life, index, 0, column);
    return index == 1 ? resistanceResults.ToolTipText() : propulsionResults.ToolTipText();
  }
};

TEST_F(ToolTipsTest, ColumnsGiveTheirDescriptions) {
  struct Case { int32_t index, column; const char* text; };
  const Case cases[] = {
      {1, 0, "Vessel speed"},
      {1, 6, "Viscous/frictional resistance coefficient ratio [dynamic form factor]"},
      {1, 21, "Total vessel resistance"},
      {1, 26, "Bare-hull resistance to weight ratio"},
      {1, 27, "CR MULT"},
      {3, 0, "Vessel speed"},
      {3, 13, "Overall propulsion efficiency [=PETOTAL/PSTOTAL]"},
      {3, 45, "Accelerating distance traveled from start"},
      {3, 46, "WFT MULT"},
      {3, 48, "EFFR MULT"},
  };
  for (const Case& c : cases) EXPECT_EQ(Tip(c.index, c.column), c.text) << c.index << "/" << c.column;
}

TEST_F(ToolTipsTest, DataSetAndModeAreReadAtTheCall) {
  f.objects().hull->LetHullHydrodynamicDataSet(2);
  EXPECT_EQ(Tip(1, 4), "Reynolds number [LM] by mean planing length");
  f.objects().hull->LetHullHydrodynamicDataSet(1);
  EXPECT_EQ(Tip(1, 4), "Reynolds number [LWL]");
  f.objects().hull->LetHullHydrodynamicDataSet(7);  // unknown: the tip stays
  EXPECT_EQ(Tip(1, 4), "Reynolds number [LWL]");

  f.life.SetCurrentMode(0);
  EXPECT_EQ(Tip(1, 23), "Total effective power");
  EXPECT_EQ(Tip(3, 4), "Total effective power");
  f.life.SetCurrentMode(1);
  EXPECT_EQ(Tip(1, 23), "Total vessel effective power");
  EXPECT_EQ(Tip(3, 4), "Total vessel effective power");
}

TEST_F(ToolTipsTest, OutsideTheColumnsTheTipIsCleared) {
  EXPECT_EQ(Tip(1, 28), "");
  Tip(3, 0);
  EXPECT_EQ(Tip(3, 49), "");
  for (int32_t index : {0, 2}) {
    DataGrid& params = index == 0 ? resistanceParams : propulsionParams;
    params.LetToolTipText("old");
    SetViewEditToolTip(tables, f.life, index, 3, 3);
    EXPECT_EQ(params.ToolTipText(), "") << index;  // parameter tables never show one
  }
  entry.LetToolTipText("old");
  SetEntryTableToolTip(tables, 7);
  EXPECT_EQ(entry.ToolTipText(), "");
  SetEntryTableToolTip(tables, 10);  // no table: nothing happens
}

}  // namespace
}  // namespace varnel
