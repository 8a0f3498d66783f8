// Ctrl+V of a column of lines into every table that pastes one: the results
// tables of both mode windows in edit-results mode, the engine editor's two
// curve tables and the KT-KQ window's points. A block that fits in the rows
// from the current cell down (that row included, empty rows of a curve or
// the points counting; empty lines at the block's end not) goes in; a block
// with a line more is refused whole with one box that counts its lines and
// the rows it has room for, also where a line past the last row is no
// number.
#include <gtest/gtest.h>

#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ProgramWindowFixture.h"
#include "core/modMVBasicDataFunctions.h"
#include "graphs/RecordingSurface.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVResistance.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/AsciiText.h"
#include "platform/DataGrid.h"
#include "platform/DataGridClipboard.h"
#include "platform/qt/GridView.h"
#include "ui/EngineEditor.h"
#include "ui/entry/KTKQDataWindow.h"

namespace varnel {
namespace {

constexpr int32_t kDefined = 3;

class ColumnPasteRoom : public test::ProgramWindowTest {
 protected:
  // The coastal ship with the results columns entered by the user, in the
  // edit-results mode of the resistance or propulsion window; the column's
  // grid, its first cell current.
  DataGrid& ResultsColumn(bool propulsion, int32_t column) {
    OpenChangedSample([](ProjectSet& s) {
      s.objects.resistance->LetHullDragEnabled(clsMVResistance::kCalc);
      s.objects.resistance->LetHullDragTechnique(kDefined);
      s.objects.propulsion->LetPropulsionInteractionEnabled(clsMVPropulsion::kCalc);
      s.objects.propulsion->LetPropulsionInteractionTechnique(kDefined);
    });
    (propulsion ? window->mnuViewPropulsion : window->mnuViewResistance)->trigger();
    window->mnuAnalysisEditResultsMode->trigger();
    QWidget& mode = (propulsion ? window->ModePropulsion() : window->ModeResistance()).Widget();
    GridView& view = test::NamedChild<GridView>(mode, "dtbViewEdit");
    test::ClickGridCell(view.Grid(), 0, column);
    view.setFocus();
    return view.Grid();
  }
  // The engine editor on an empty engine: one of its curve tables.
  DataGrid& CurveTable(bool definedLoad) {
    engine = std::make_unique<EngineEditor>();
    engine->SetPicture(&picture);
    engine->Activate();
    DataGrid& grid = definedLoad ? engine->dtbDefinedLoadCurveTable : engine->dtbMaxPowerCurveTable;
    grid.UserGotFocus();
    return grid;
  }
  // The KT-KQ window on the coastal ship's reference propeller, which has
  // no points: its points table.
  DataGrid& PointsTable() {
    OpenChangedSample([](ProjectSet&) {});
    ktkq = std::make_unique<KTKQDataWindow>();
    ktkq->Load(life.Open().referencePropeller);
    ktkq->dtbPoints.UserGotFocus();
    return ktkq->dtbPoints;
  }
  std::string Warnings() const {
    std::string all;
    for (const auto& w : services.messages.warnings) all += w.message + " | " + w.location + "\n";
    return all;
  }

  RecordingSurface picture{6000, 4500};
  std::unique_ptr<EngineEditor> engine;
  std::unique_ptr<KTKQDataWindow> ktkq;
};

// A table that pastes a column: how it is opened, the column pasted into,
// the rows a paste can reach, and the values it takes (first, then rising).
struct ColumnTable {
  const char* name;
  std::function<DataGrid&()> open;
  int32_t column;
  std::function<int32_t(DataGrid&)> rows;
  double first, step;
};

// A paste: the current row counted back from the last row the table has
// room for (1: the last), the lines of values, and what follows them.
struct PasteCase {
  const char* name;
  int32_t roomLeft;
  int32_t lines;
  const char* lineEnd;   // after each value: a line break, or more fields first
  const char* blockEnd;  // after the block
  int32_t counted;       // the lines the box counts; 0 where the block fits
};

std::vector<std::string> Column(DataGrid& grid, int32_t column, int32_t rows) {
  std::vector<std::string> texts;
  for (int32_t r = 0; r < rows; ++r) texts.push_back(grid.Cell(r, column).Text());
  return texts;
}

TEST_F(ColumnPasteRoom, ABlockLongerThanTheRowsBelowIsRefusedWhole) {
  const auto speeds = [this](DataGrid&) { return int32_t(life.Objects().speedPerformance->count()); };
  const auto allRows = [](DataGrid& grid) { return grid.RowCount(); };
  const ColumnTable tables[] = {
      {"resistance results, bare-hull drag", [this]() -> DataGrid& { return ResultsColumn(false, 14); }, 14,
       speeds, 150, 1},
      {"propulsion results, thrust deduction", [this]() -> DataGrid& { return ResultsColumn(true, 6); }, 6, speeds,
       0.11, 0.01},
      {"engine, max-power curve", [this]() -> DataGrid& { return CurveTable(false); }, 1, allRows, 700, 10},
      {"engine, defined-load curve", [this]() -> DataGrid& { return CurveTable(true); }, 1, allRows, 700, 10},
      {"KT-KQ points", [this]() -> DataGrid& { return PointsTable(); }, 1, allRows, 0.2, 0.01},
  };
  const PasteCase pastes[] = {
      {"as many lines as rows", 5, 5, "\n", "", 0},
      {"one line more", 5, 6, "\n", "", 6},
      {"ten lines on the last row", 1, 10, "\r\n", "", 10},
      {"one line on the last row", 1, 1, "\r\n", "", 0},
      {"empty lines at the end", 3, 3, "\r\n", "\r\n\r\n\t\r\n", 0},
      {"a line past the last row that is no number", 3, 3, "\n", "abc\n", 4},
      {"an empty line past the last row, then a value", 3, 3, "\n", "\n5\n", 5},
      {"fields to the right", 2, 2, "\t9\t8\n", "", 0},
      {"fields to the right, a line too many", 2, 3, "\t9\t8\n", "", 3},
  };
  for (const ColumnTable& t : tables) {
    SCOPED_TRACE(t.name);
    DataGrid& grid = t.open();
    const int32_t rows = t.rows(grid);
    ASSERT_GE(rows, 5);
    for (const PasteCase& p : pastes) {
      SCOPED_TRACE(p.name);
      const int32_t top = rows - p.roomLeft;
      grid.CurCell().LetRow(top);
      grid.CurCell().LetColumn(t.column);
      const std::vector<std::string> before = Column(grid, t.column, rows);
      std::string block;
      for (int32_t i = 0; i < p.lines; ++i) block += FormatGeneral(t.first + t.step * i) + p.lineEnd;
      SetClipboardText(block + p.blockEnd);
      services.messages.warnings.clear();
      grid.UserKeyPress(kAsciiCtrlV);
      const std::vector<std::string> after = Column(grid, t.column, rows);
      if (p.counted > 0) {
        ASSERT_EQ(services.messages.warnings.size(), 1u) << Warnings();
        EXPECT_EQ(services.messages.warnings[0].message, "Nothing was pasted.");
        EXPECT_EQ(services.messages.warnings[0].location,
                  "The pasted block holds " + std::to_string(p.counted) + " lines; the table has room for " +
                      std::to_string(p.roomLeft) + (p.roomLeft == 1 ? " row" : " rows") +
                      " from the current cell down.");
        EXPECT_EQ(after, before) << "a refused block changed the table";
        continue;
      }
      EXPECT_TRUE(services.messages.warnings.empty()) << Warnings();
      for (int32_t r = 0; r < rows; ++r) {
        if (r < top) {
          EXPECT_EQ(after[size_t(r)], before[size_t(r)]) << "row " << r;
        } else if (r < top + p.lines) {
          EXPECT_NEAR(GetDoubleFromString(after[size_t(r)]), t.first + t.step * (r - top), 1e-9) << "row " << r;
        }
      }
    }
  }
}

}  // namespace
}  // namespace varnel
