// The propulsion results table as an editor: which columns open, values
// typed and pasted into the results, and the shared paste filter and click
// guard of the parameter tables.
#include <gtest/gtest.h>

#include "EntryFixture.h"
#include "core/VbFormat.h"
#include "core/modMVBasicDataFunctions.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/DataGridClipboard.h"
#include "platform/DataGridEvents.h"
#include "ui/entry/ModeTableGuards.h"
#include "ui/entry/PropulsionParamsTable.h"
#include "ui/entry/PropulsionResultsEditing.h"
#include "ui/entry/modModePropulsion.h"

namespace varnel {
namespace {

using testing_entry::EntryFixture;

struct EditingFixture : EntryFixture {
  DataGrid results{"dtbViewEdit", 0, kPropulsionResultColumns};
  PropulsionResultsEditing editing{results, life, shell};
  DataGridCallbacks events;
  int methodRowRewrites = 0;

  explicit EditingFixture(int16_t speeds = 4) {
    clsMVSpeedPerformance& sp = *objects().speedPerformance;
    sp.LetCount(speeds);
    for (int16_t i = 0; i < speeds; ++i) {
      sp.LetSpeed(10 + i, i, 0);
      sp.LetThrustDeduction(0.1 + 0.01 * i, i);
    }
    SetupPropulsionResultsTable(results, objects());
    FillPropulsionResultsTable(results, objects());
    editing.SetRewriteMethodRow([this] { ++methodRowRewrites; });
    events.onEndEdit = [this](DataGrid& grid, int32_t, int32_t, bool&) { editing.EndEdit(grid.CurCell().EditValue()); };
    events.onPaste = [this](DataGrid&, bool& cancel) { editing.Paste(cancel); };
    results.AddEvents(&events);
  }
  ~EditingFixture() { results.RemoveEvents(&events); }
  clsMVPropulsion& p() { return *objects().propulsion; }
  clsMVSpeedPerformance& sp() { return *objects().speedPerformance; }
  void Defined(bool interaction, bool analysis, bool editMode) {
    p().LetPropulsionInteractionEnabled(1);
    p().LetPropulsionInteractionTechnique(interaction ? 3 : 0);
    p().LetAnalysisTypeMethod(analysis ? 4 : 0);
    editing.SetPropulsionViewEditColumns(editMode);
  }
  void Type(int32_t row, int32_t column, const std::string& text) {
    results.CurCell().LetRow(row);
    results.CurCell().LetColumn(column);
    results.CurCell().BeginEdit();
    results.CurCell().LetEditValue(text);
    results.CurCell().EndEdit();
  }
  bool Editable(int32_t column) { return results.Column(column).EditState() == kEditStateEditable; }
};

TEST(PropulsionResultsEditingTest, ColumnsOpenOnlyInEditModeAndWhenDefined) {
  const struct {
    const char* name;
    bool interaction, analysis, editMode;
    bool coefficients, rpmAndPitch;
  } cases[] = {
      {"prediction, edit mode", false, false, true, false, false},
      {"interaction defined, edit mode", true, false, true, true, false},
      {"analysis defined, view mode", false, true, false, false, false},
      {"analysis defined, edit mode", false, true, true, false, true},
      {"both defined, view mode", true, true, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EditingFixture f;
    f.Defined(c.interaction, c.analysis, c.editMode);
    const DataTableTheme& theme = CurrentDataTableTheme();
    for (int32_t column : {5, 6, 7}) {
      EXPECT_EQ(f.Editable(column), c.coefficients) << column;
      EXPECT_EQ(*f.results.Column(column).BackColor(),
                c.coefficients ? theme.editableBackColor : theme.lockedBackColor);
    }
    for (int32_t column : {8, 24}) EXPECT_EQ(f.Editable(column), c.rpmAndPitch) << column;
    for (int32_t column : {0, 4, 9, 23, 25}) EXPECT_FALSE(f.Editable(column)) << column;
  }
  // Interaction "Lock" with technique "Defined" keeps them closed.
  EditingFixture f;
  f.p().LetPropulsionInteractionEnabled(2);
  f.p().LetPropulsionInteractionTechnique(3);
  f.editing.SetPropulsionViewEditColumns(true);
  EXPECT_FALSE(f.Editable(5));
}

TEST(PropulsionResultsEditingTest, TypedValuesGoIntoTheResults) {
  EditingFixture f;
  f.Defined(true, true, true);
  f.p().LetPropulsionInteractionDefinedSource("Tank test");
  f.life.SetNeedCalcResistance(false);
  f.Type(3, 5, "0.25");
  EXPECT_DOUBLE_EQ(f.sp().WakeFraction(3), 0.25);
  EXPECT_EQ(f.p().PropulsionInteractionDefinedSource(), "Manual");
  EXPECT_EQ(f.shell.image, "NeedCalculate");
  EXPECT_TRUE(f.life.NeedCalcResistance());
  EXPECT_EQ(f.methodRowRewrites, 1);
  f.Type(1, 5, "no number");
  EXPECT_DOUBLE_EQ(f.sp().WakeFraction(1), 0);
  EXPECT_EQ(f.results.Cell(1, 5).Text(), PropulsionResultText(f.sp(), 1, 5));  // what was stored
  f.p().LetPropulsionInteractionDefinedSource("Tank test");
  f.Type(0, 8, "1500");
  EXPECT_DOUBLE_EQ(f.sp().EngineRPM(0), 1500);
  EXPECT_EQ(f.p().PropulsionInteractionDefinedSource(), "Manual");
  f.Type(2, 24, "1.2");
  EXPECT_DOUBLE_EQ(f.sp().CPMeanPitch(2, -1), 1.2);
  EXPECT_DOUBLE_EQ(f.sp().ThrustDeduction(2), 0.12);  // untouched
  // Another column stores nothing but marks the results stale.
  f.life.SetNeedCalcResistance(false);
  f.p().LetPropulsionInteractionDefinedSource("Tank test");
  f.editing.StoreManualResults(0, 9, 5);
  EXPECT_EQ(f.p().PropulsionInteractionDefinedSource(), "Tank test");
  EXPECT_TRUE(f.life.NeedCalcResistance());
}

// Only the rows the paste reached are stored: the others keep their
// values, which the table shows rounded. Each pasted cell then shows what
// was stored, as the fill shows it; the clipboard stays as it was. A column
// with a field that is no whole number stores nothing and names the field.
TEST(PropulsionResultsEditingTest, PasteStoresTheRowsItReached) {
  EditingFixture f;
  f.Defined(true, false, true);
  f.sp().LetThrustDeduction(0.12345, 2);
  f.sp().LetThrustDeduction(0.13579, 3);
  FillPropulsionResultsTable(f.results, f.objects());
  const auto shown = [&](int16_t row) { return f.results.Cell(row, 6).Text(); };
  const auto filled = [&](int16_t row) { return PropulsionResultText(f.sp(), row, 6); };
  f.results.CurCell().LetRow(0);
  f.results.CurCell().LetColumn(6);
  f.p().LetPropulsionInteractionDefinedSource("Calculated");
  SetClipboardText("0.20\t0.10\r\n12,5 %\t0.11");
  f.results.UserPaste();
  EXPECT_DOUBLE_EQ(f.sp().ThrustDeduction(0), 0.10);
  EXPECT_DOUBLE_EQ(f.sp().ThrustDeduction(1), 0.11);
  ASSERT_EQ(f.services.messages.warnings.size(), 1u);
  EXPECT_EQ(f.services.messages.warnings[0].location, "Pasted value [12,5 %] is not a number.");
  EXPECT_EQ(f.p().PropulsionInteractionDefinedSource(), "Calculated");

  SetClipboardText("0.20\t0.10\r\n0.125\t0.11");
  f.results.UserPaste();
  EXPECT_EQ(ClipboardText(), "0.20\t0.10\r\n0.125\t0.11");
  EXPECT_DOUBLE_EQ(f.sp().ThrustDeduction(0), 0.20);
  EXPECT_DOUBLE_EQ(f.sp().ThrustDeduction(1), 0.125);
  EXPECT_EQ(shown(1), filled(1));
  EXPECT_EQ(shown(0), filled(0));
  EXPECT_DOUBLE_EQ(f.sp().ThrustDeduction(2), 0.12345);
  EXPECT_DOUBLE_EQ(f.sp().ThrustDeduction(3), 0.13579);
  EXPECT_EQ(f.p().PropulsionInteractionDefinedSource(), "Manual");

  // A column copied with CR LF and a last line end: the row after keeps its value.
  f.results.CurCell().LetRow(1);
  SetClipboardText("0.5\r\n0.6\r\n");
  f.results.UserPaste();
  EXPECT_DOUBLE_EQ(f.sp().ThrustDeduction(1), 0.5);
  EXPECT_DOUBLE_EQ(f.sp().ThrustDeduction(2), 0.6);
  EXPECT_EQ(shown(2), filled(2));
  EXPECT_DOUBLE_EQ(f.sp().ThrustDeduction(3), 0.13579);
  EXPECT_NE(shown(3), "0.13579");  // the rounded text was never stored back

  // The shown text of a rounded value pasted back over it is stored as read.
  f.results.CurCell().LetRow(3);
  SetClipboardText(shown(3));
  f.results.UserPaste();
  EXPECT_DOUBLE_EQ(f.sp().ThrustDeduction(3), GetDoubleFromString(shown(3)));
  EXPECT_EQ(f.services.messages.warnings.size(), 1u);
}

TEST(PropulsionResultsEditingTest, PasteThatTakesNoValueStoresNothing) {
  const struct {
    const char* name;
    std::string clipboard;
    int32_t column;
  } cases[] = {{"no clipboard text", "", 6}, {"column not editable", "0.4", 9}, {"view mode column", "0.4", 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EditingFixture f;
    f.Defined(true, false, true);
    f.life.SetNeedCalcResistance(false);
    f.results.CurCell().LetColumn(c.column);
    SetClipboardText(c.clipboard);
    f.results.UserPaste();
    EXPECT_FALSE(f.life.NeedCalcResistance());
    EXPECT_EQ(ClipboardText(), c.clipboard);
    EXPECT_DOUBLE_EQ(f.sp().ThrustDeduction(0), 0.10);
  }
}

TEST(PropulsionResultsEditingTest, KeysPassTheNumericFilter) {
  EditingFixture f;
  int16_t enter = 13, digit = '4', letter = 'q';
  f.editing.FilterKey(enter);
  f.editing.FilterKey(digit);
  f.editing.FilterKey(letter);
  EXPECT_EQ(enter, 13);
  EXPECT_EQ(digit, '4');
  EXPECT_EQ(letter, 0);
}

// The parameter table's paste and click guard as the window wires them.
TEST(PropulsionResultsEditingTest, ParameterTablePasteAndClickGuard) {
  EntryFixture f;
  DataGrid params{"dtbParams", 0, 3};
  PropulsionParamsTable table(params, f.life, f.shell);
  int refreshes = 0;
  OneFieldPasteFilter filter([&] {
    ++refreshes;
    table.RefreshParamsRows();
  });
  DataGridCallbacks events;
  events.onEndEdit = [&](DataGrid& grid, int32_t, int32_t, bool&) { table.EndEdit(grid.CurCell().EditValue()); };
  events.onPaste = [&](DataGrid& grid, bool& cancel) { filter.Paste(grid, cancel); };
  events.onAfterPaste = [&](DataGrid& grid) { filter.AfterPaste(grid); };
  events.onClick = [](DataGrid& grid, const GridClick& click, bool& cancel) {
    if (ClickRefused(grid, click.row, click.column)) cancel = true;
  };
  params.AddEvents(&events);
  f.objects().propulsion->LetPropulsionInteractionEnabled(1);
  table.FillParamsTable();
  // A block into a plain value cell: its first field only, the clipboard kept short.
  params.CurCell().LetRow(4);
  params.CurCell().LetColumn(2);
  SetClipboardText("3.5\t9\r\n7\t8");
  params.UserPaste();
  EXPECT_DOUBLE_EQ(f.objects().propulsion->PropellerDiameterMax(-1), 3.5);
  EXPECT_EQ(ClipboardText(), "3.5");
  EXPECT_EQ(refreshes, 1);
  // A list cell refuses, the clipboard kept.
  params.CurCell().LetRow(1);
  SetClipboardText("Defined\tx");
  params.UserPaste();
  EXPECT_EQ(f.objects().propulsion->PropulsionInteractionTechnique(), 0);
  EXPECT_EQ(ClipboardText(), "Defined\tx");
  // Nothing on the clipboard, or text starting with a line break: nothing pasted, clipboard kept.
  for (const std::string& empty : {std::string(), std::string("\r\n4")}) {
    params.CurCell().LetRow(4);
    SetClipboardText(empty);
    params.UserPaste();
    EXPECT_EQ(ClipboardText(), empty);
    EXPECT_DOUBLE_EQ(f.objects().propulsion->PropellerDiameterMax(-1), 3.5);
  }
  // The click guard decides by colour alone.
  for (int32_t row = 0; row < params.RowCount(); ++row)
    for (int32_t column = 0; column < 3; ++column) {
      const bool editColour = params.Cell(row, column).BackColor() == CurrentDataTableTheme().editableBackColor;
      EXPECT_EQ(ClickRefused(params, row, column), !editColour) << row << "," << column;
    }
  params.RemoveEvents(&events);
}

}  // namespace
}  // namespace varnel
