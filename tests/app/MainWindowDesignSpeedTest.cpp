// A project with speeds always has a design speed: clearing the design
// speed's row gives it to the speed that takes the row, the saved file holds
// that index, and a file whose index names no speed opens with the first.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "ProgramWindowFixture.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/DataGrid.h"
#include "reports/ReportTools.h"
#include "ui/entry/EntryKind.h"
#include "ui/entry/EntryTableRows.h"
#include "ui/entry/modEntryDataCondition.h"

namespace varnel {
namespace {

const std::string kFixture = std::string(VARNEL_TEST_DATA_DIR) + "/app/CoastalShipPropulsion.mvvl";

class MainWindowDesignSpeed : public test::ProgramWindowTest {
 protected:
  // The project copied into the temporary folder, with the text `from`
  // of its file replaced by `to`.
  std::string CopyOfFixture(const std::string& from = "", const std::string& to = "") {
    std::string text = test::ReadFileText(kFixture);
    if (!from.empty()) {
      const size_t at = text.find(from);
      EXPECT_NE(at, std::string::npos) << from;
      if (at != std::string::npos) text.replace(at, from.size(), to);
    }
    const std::string path = Path("design.mvvl");
    test::WriteFileText(path, text);
    return path;
  }
  // Empties the speed row `k` of the condition table and commits it.
  void ClearSpeedRow(int32_t k) {
    DataGrid& table = resistance->EntryGrid();
    table.CurCell().LetRow(ConditionEntryTable::kRowFirstSpeed + k);
    table.CurCell().LetColumn(kEntryValueColumn);
    table.CurCell().BeginEdit();
    table.CurCell().LetEditValue("");
    table.CurCell().EndEdit();
  }
  std::string DesignSpeedShown() {
    return resistance->EntryGrid().Cell(ConditionEntryTable::kRowDesignSpeed, kEntryValueColumn).Text();
  }
  int SavedDesignIndex(const std::string& path) {
    const auto [text, status] = test::RunTool("jq '.SpeedPerformance.DesignSpeedIndex' '" + path + "'");
    EXPECT_EQ(status, 0) << "jq (package jq): " << text;
    return std::stoi(text);
  }
};

// The coastal ship: 10, 12, 14, 16 and 18 kt, the design speed 16 kt.
TEST_F(MainWindowDesignSpeed, ClearingTheDesignSpeedGivesItToTheSpeedThatTakesItsRow) {
  const std::string path = CopyOfFixture();
  OpenProject(path);
  window->EditKindCommand(kEntryCondition);
  ASSERT_EQ(DesignSpeedShown(), "16.00");
  ClearSpeedRow(3);
  ASSERT_EQ(life.Objects().speedPerformance->count(), 4);
  EXPECT_EQ(DesignSpeedShown(), "18.00");
  window->mnuFileSave->trigger();
  EXPECT_EQ(SavedDesignIndex(path), 3);
  // The last speed cleared while it is the design speed: the last one left.
  ClearSpeedRow(3);
  EXPECT_EQ(DesignSpeedShown(), "14.00");
  window->mnuFileSave->trigger();
  EXPECT_EQ(SavedDesignIndex(path), 2);

  OpenProject(path);
  window->EditKindCommand(kEntryCondition);
  EXPECT_EQ(life.Objects().speedPerformance->DesignSpeedIndex(), 2);
  EXPECT_EQ(DesignSpeedShown(), "14.00");
}

TEST_F(MainWindowDesignSpeed, AFileWithoutADesignSpeedOpensWithTheFirstUnchanged) {
  OpenProject(CopyOfFixture("\"DesignSpeedIndex\": 3", "\"DesignSpeedIndex\": -1"));
  window->EditKindCommand(kEntryCondition);
  EXPECT_EQ(life.Objects().speedPerformance->DesignSpeedIndex(), 0);
  EXPECT_EQ(DesignSpeedShown(), "10.00");
  EXPECT_FALSE(life.ProjectChanged());
}

// The design speed as each place that shows it shows it: the speed table,
// the condition table's design speed row, the row each results table marks
// bold, and the speed the long report marks "+ speed +".
struct DesignSpeedSeen {
  int16_t index = -1;
  std::string conditionRow;
  int32_t resistanceRow = -1;
  int32_t propulsionRow = -1;
  std::string reportMark;
  bool operator==(const DesignSpeedSeen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const DesignSpeedSeen& seen) {
  return out << "index " << seen.index << ", condition row \"" << seen.conditionRow << "\", resistance row "
             << seen.resistanceRow << ", propulsion row " << seen.propulsionRow << ", report \"" << seen.reportMark
             << "\"";
}

// The row whose speed cell is bold, -1 for none.
int32_t BoldRow(DataGrid& results) {
  for (int32_t r = 0; r < results.RowCount(); ++r)
    if (results.Cell(r, 0).Bold()) return r;
  return -1;
}

// A new project, and one opened from a file without a speed block: the
// first speed is the design speed in memory and in every window that shows
// it, as it is after the project is saved and opened again; saved once
// more, the file keeps the same bytes.
TEST_F(MainWindowDesignSpeed, AProjectReopensWithTheDesignSpeedItWasSavedWith) {
  const std::string noSpeeds = std::string(VARNEL_TEST_DATA_DIR) + "/dialect/commented_project.mvvl";
  int reports = 0;
  const auto seen = [&] {
    DesignSpeedSeen shown;
    window->mnuViewResistance->trigger();
    window->EditKindCommand(kEntryCondition);
    shown.conditionRow = DesignSpeedShown();
    shown.resistanceRow = BoldRow(resistance->ResultsGrid());
    window->mnuViewPropulsion->trigger();
    shown.propulsionRow = BoldRow(propulsion->ResultsGrid());
    window->mnuToolsReportLong->trigger();
    const std::string csv = Path("report" + std::to_string(++reports) + ".csv");
    dialogs.Choose(csv, 1);
    window->mnuToolsReportSaveAs->trigger();
    const std::string report = test::ReadFileText(csv);
    const size_t mark = report.find("\"+ ");
    const size_t end = mark == std::string::npos ? mark : report.find(" +\"", mark);
    if (end != std::string::npos) shown.reportMark = report.substr(mark + 3, end - mark - 3);
    window->mnuViewResistance->trigger();
    shown.index = life.Objects().speedPerformance->DesignSpeedIndex();
    return shown;
  };
  for (const bool fromFile : {false, true}) {
    SCOPED_TRACE(fromFile ? "opened without a speed block" : "File > New");
    if (fromFile) {
      OpenProject(noSpeeds);
    } else {
      window->mnuFileNew->trigger();
    }
    const DesignSpeedSeen made = seen();
    EXPECT_EQ(made.index, 0);
    EXPECT_EQ(made.conditionRow, life.Objects().speedPerformance->SpeedFormatted(0));
    const std::string path = Path(fromFile ? "noSpeeds.mvvl" : "new.mvvl");
    dialogs.Choose(path, 0);
    window->mnuFileSaveAs->trigger();
    const std::string first = test::ReadFileText(path);
    EXPECT_EQ(SavedDesignIndex(path), 0);
    OpenProject(path);
    EXPECT_EQ(seen(), made);
    window->mnuFileSave->trigger();
    EXPECT_TRUE(test::ReadFileText(path) == first) << test::ReadFileText(path).substr(0, 400);
    EXPECT_EQ(SavedDesignIndex(path), 0);
  }
}

}  // namespace
}  // namespace varnel
