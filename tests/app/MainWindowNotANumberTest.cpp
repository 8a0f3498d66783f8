// A text that is no number is never stored as 0, in a cell of each table of
// the main window's mode windows (an entry table, a parameters table, a
// results table in its edit mode) and under a decimal point and a decimal
// comma: a lone decimal separator typed and ended by Return and then Ctrl+S,
// and a paste whose first field is empty, are refused as any other text that
// is no number; the value held stays, and the save does not run over the
// open edit.
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ProgramWindowFixture.h"
#include "model/clsMVHull.h"
#include "model/clsMVITTC78Expansion.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVResistance.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/DataGrid.h"
#include "platform/DataGridClipboard.h"
#include "platform/qt/GridView.h"
#include "support/qt/ScopedUserLocale.h"
#include "ui/entry/EntryTableRows.h"
#include "ui/entry/modEntryDataCondition.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kTechniqueDefined = 3;
constexpr int32_t kCorrelationAllowanceRow = 11;
constexpr int32_t kParamsValueColumn = 2;
constexpr int32_t kThrustDeductionColumn = 6;

// A cell of one of the tables: how it is reached, and the value it holds.
struct CellCase {
  const char* name;
  const char* view;  // the grid's widget in the mode window
  int32_t row;
  int32_t column;
  std::function<double(ProjectObjects&)> held;
};

class MainWindowNotANumber : public test::ProgramWindowTest, public testing::WithParamInterface<const char*> {
 protected:
  // The coastal ship, its interaction coefficients typed ("Defined"), saved
  // under a name of its own and opened; the table of `c` on show (the
  // propulsion results in edit mode), its cell current and the focus in it.
  GridView& ShowCell(const CellCase& c) {
    OpenChangedSample([](ProjectSet& set) {
      set.objects.propulsion->LetPropulsionInteractionEnabled(clsMVPropulsion::kCalc);
      set.objects.propulsion->LetPropulsionInteractionTechnique(kTechniqueDefined);
      clsMVSpeedPerformance& speeds = *set.objects.speedPerformance;
      for (int16_t i = 0; i < speeds.count(); ++i) speeds.LetThrustDeduction(0.18, i);
      set.objects.resistance->LetHullDragExpansionDetail(1);  // "Custom": the allowance is typed
      set.objects.ittc78Expansion->LetCorrelationAllowance(0.0004);
    });
    QWidget* mode = nullptr;
    if (std::string(c.view) == "dtbViewEdit") {
      window->mnuViewPropulsion->trigger();
      window->mnuAnalysisEditResultsMode->trigger();
      mode = &window->ModePropulsion().Widget();
    } else {
      window->mnuViewResistance->trigger();
      if (std::string(c.view) == "dtbEntryTable") window->mnuEditCondition->trigger();
      mode = &window->ModeResistance().Widget();
    }
    services.messages.warnings.clear();
    GridView& view = test::NamedChild<GridView>(*mode, c.view);
    test::ClickGridCell(view.Grid(), c.row, c.column);
    view.setFocus();
    return view;
  }
  std::string Warnings() const {
    std::string all;
    for (const auto& w : services.messages.warnings) all += w.message + " | " + w.location + "\n";
    return all;
  }
};

const CellCase kCells[] = {
    {"Length on WL", "dtbEntryTable", ConditionEntryTable::kRowLengthWL, kEntryValueColumn,
     [](ProjectObjects& o) { return o.hull->LengthWL(-1); }},
    {"Correlation allowance", "dtbParams", kCorrelationAllowanceRow, kParamsValueColumn,
     [](ProjectObjects& o) { return o.ittc78Expansion->CorrelationAllowance(); }},
    {"Thrust deduction", "dtbViewEdit", 0, kThrustDeductionColumn,
     [](ProjectObjects& o) { return o.speedPerformance->ThrustDeduction(0); }},
};

// "." typed (the decimal point, or under a decimal comma the group
// separator), and the locale's own separator typed first (which the key
// filter shows as "0," with a "0" the user did not type), then Return and
// Ctrl+S: each end of the edit refuses it, the editor stays open on it and
// the project keeps its value; nothing is saved.
TEST_P(MainWindowNotANumber, ALoneDecimalSeparatorTypedIsRefused) {
  test::ScopedUserLocale locale(GetParam());
  const std::string separator = CurrentLocale().decimalSeparator;
  struct Typed {
    std::string keys;
    std::string shown;  // the editor's text once typed
  };
  std::vector<Typed> typings = {{".", "."}};
  if (separator != ".") typings.push_back({separator, "0" + separator});
  for (const Typed& typed : typings) {
    for (const CellCase& c : kCells) {
      SCOPED_TRACE(std::string(c.name) + ", typed \"" + typed.keys + "\"");
      GridView& view = ShowCell(c);
      DataGrid& grid = view.Grid();
      ASSERT_EQ(grid.CurCell().Row(), c.row);
      ASSERT_EQ(grid.CurCell().Column(), c.column);
      const double held = c.held(life.Objects());
      const std::string path = life.Objects().project->FilePath();
      const auto written = fs::last_write_time(path);
      ASSERT_NE(held, 0);
      QTest::keyClicks(&view, QString::fromStdString(typed.keys));
      ASSERT_EQ(grid.CurCell().EditValue(), typed.shown);
      QTest::keyClick(&view, Qt::Key_Return);
      window->mnuFileSave->trigger();
      ASSERT_FALSE(services.messages.warnings.empty()) << "a lone separator was not refused";
      for (const auto& w : services.messages.warnings)
        EXPECT_NE(w.message.find("is not a number as it stands"), std::string::npos) << Warnings();
      EXPECT_TRUE(grid.CurCell().Editing());
      EXPECT_EQ(grid.CurCell().EditValue(), typed.shown);
      EXPECT_EQ(c.held(life.Objects()), held);
      EXPECT_EQ(fs::last_write_time(path), written) << "saved over the open edit";
      QTest::keyClick(&view, Qt::Key_Escape);
      EXPECT_FALSE(grid.CurCell().Editing());
      EXPECT_EQ(c.held(life.Objects()), held);
    }
  }
}

// A paste whose first field is empty (a tab, or a line end, then 5) onto
// the closed cell is refused with one box, as a field that is no number;
// the value held stays.
TEST_P(MainWindowNotANumber, APasteWithAnEmptyFirstFieldIsRefused) {
  test::ScopedUserLocale locale(GetParam());
  for (const CellCase& c : kCells) {
    for (const char* clipboard : {"\t5", "\r\n5", " "}) {
      SCOPED_TRACE(std::string(c.name) + ", pasted \"" + clipboard + "\"");
      GridView& view = ShowCell(c);
      DataGrid& grid = view.Grid();
      const double held = c.held(life.Objects());
      SetClipboardText(clipboard);
      QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
      ASSERT_EQ(services.messages.warnings.size(), 1u) << Warnings();
      EXPECT_EQ(services.messages.warnings[0].message, "Nothing was pasted.");
      EXPECT_NE(services.messages.warnings[0].location.find("is not a number"), std::string::npos) << Warnings();
      EXPECT_EQ(c.held(life.Objects()), held);
      EXPECT_FALSE(grid.CurCell().Editing());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, MainWindowNotANumber, testing::Values("en_US", "de_DE", "hi_IN"));

}  // namespace
}  // namespace varnel
