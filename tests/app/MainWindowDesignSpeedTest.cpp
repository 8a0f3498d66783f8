// A project with speeds always has a design speed: clearing the design
// speed's row gives it to the speed that takes the row, the saved file holds
// that index, and a file whose index names no speed opens with the first.
#include <gtest/gtest.h>

#include <filesystem>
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

// A new project, and one opened from a file without a speed block: each
// saved, opened again and saved once more gives the same bytes, the first
// speed the design speed throughout.
TEST_F(MainWindowDesignSpeed, AProjectReopensWithTheDesignSpeedItWasSavedWith) {
  const std::string noSpeeds = std::string(VARNEL_TEST_DATA_DIR) + "/dialect/commented_project.mvvl";
  for (const bool fromFile : {false, true}) {
    SCOPED_TRACE(fromFile ? "opened without a speed block" : "File > New");
    if (fromFile) {
      OpenProject(noSpeeds);
    } else {
      window->mnuFileNew->trigger();
    }
    const std::string path = Path(fromFile ? "noSpeeds.mvvl" : "new.mvvl");
    dialogs.Choose(path, 0);
    window->mnuFileSaveAs->trigger();
    const std::string first = test::ReadFileText(path);
    EXPECT_EQ(SavedDesignIndex(path), 0);
    OpenProject(path);
    window->mnuFileSave->trigger();
    EXPECT_TRUE(test::ReadFileText(path) == first) << test::ReadFileText(path).substr(0, 400);
    EXPECT_EQ(SavedDesignIndex(path), 0);
  }
}

}  // namespace
}  // namespace varnel
