// The custom graph options window on the graph state and a custom graph
// object, and the compare-file overlays it reads on OK.
#include <gtest/gtest.h>

#include <QDialog>
#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "files/modFileExport.h"
#include "graphs/GraphState.h"
#include "model/ProjectLifeCycle.h"
#include "model/clsMVEngine.h"
#include "model/clsMVITTC78Expansion.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/qt/GridView.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "support/TestServices.h"
#include "ui/CustomGraphOptionsWindow.h"
#include "ui/GraphOverlays.h"
#include "ui/UiTestSupport.h"
#include "ui/frmCustomGraphOptions.h"

namespace varnel {
namespace {

using Window = CustomGraphOptionsWindow;

struct CustomGraphOptionsTest : ::testing::Test {
  test::ThemeLoaded theme;
  test::ScopedTestServices services;
  GraphState state;
  ProjectGraphs graphs;
  ProjectObjects project = MakeProjectObjects();
  int32_t staleMarks = 0;
  std::vector<int16_t> overlays;
  int32_t customShown = 0, standardShown = 0;

  CustomGraphOptionsCalls Calls() {
    return {[this] { ++staleMarks; },
            [this](int16_t slot) {
              overlays.push_back(slot);
              return std::optional<CompareFileFault>();
            },
            [this] { ++customShown; }, [this] { ++standardShown; }};
  }
  std::unique_ptr<Window> Open(int32_t mode) {
    auto window = std::make_unique<Window>(state, *graphs.MultipleGraphs[size_t(mode)], project, mode, Calls());
    window->Activate();
    return window;
  }
  // "Engine data" "User defined" on an engine with a description: the
  // project has an engine.
  void GiveEngine() {
    project.propulsion->LetEngineFileIndex(1);
    project.engine->LetDescription("Test diesel");
  }
  static void Choose(Window& window, int32_t row, int32_t column, int32_t index) {
    window.dtbGraphData.CurCell().LetRow(row);
    window.dtbGraphData.CurCell().LetColumn(column);
    window.dtbGraphData.UserSelectListItem(index);
  }
};

TEST_F(CustomGraphOptionsTest, FirstOpeningSwitchesCompareFilesOffAndCancelPutsBackTheBackup) {
  state.CustomGraphSlots[0].CompareFilesOn = 1;
  state.CustomGraphSlots[1].CompareFilesOn = 1;
  state.CustomGraphSlots[0].SlotLineStyle[2] = 3;
  state.CustomGraphSlots[0].SlotFile[2] = "/data/older.mvvl";
  graphs.MultipleGraphs[0]->SetGraphConfiguration(1, 3);
  project.project->LetFileName("Coastal.mvvl");
  auto window = Open(0);
  DataGrid& t = window->dtbGraphData;
  EXPECT_EQ(t.Cell(Window::kRowCompare, 1).Text(), "Off");
  for (const int32_t row : {7, 8, 10, 12, 14}) {
    EXPECT_EQ(t.Cell(row, 1).Text(), "Off") << row;
    EXPECT_TRUE(t.Cell(row, 1).Locked()) << row;
    EXPECT_EQ(t.Cell(row, 0).ForeColor(), InterfaceTheme().readOnlyTextColor) << row;
  }
  for (const auto& slotSettings : state.CustomGraphSlots) {
    EXPECT_EQ(slotSettings.SlotOn[0], 1);
    EXPECT_EQ(slotSettings.SlotLineOn[0], 1);
    EXPECT_EQ(slotSettings.CompareFilesOn, 0);
  }
  EXPECT_EQ(graphs.MultipleGraphs[0]->GetLegendLabel(0), "[Coastal.mvvl]");
  Choose(*window, Window::kRowPresets, 2, 2);
  Choose(*window, Window::kRowLegend, 1, 0);
  window->PanelClick(window->PanelNumber("Cancel"));
  EXPECT_TRUE(window->Unloaded());
  EXPECT_EQ(state.MultipleGraphSelection[0], (GraphSelection{0, 0, 21}));
  EXPECT_EQ(graphs.MultipleGraphs[0]->IsLegendEnabled(), 1);
  EXPECT_EQ(graphs.MultipleGraphs[0]->GetLegendPosition(), 3);
  EXPECT_EQ(state.CustomGraphSlots[0].CompareFilesOn, 1);
  EXPECT_EQ(state.CustomGraphSlots[0].SlotLineStyle[2], 3);
  // The other mode keeps what the activation gave it.
  EXPECT_EQ(state.CustomGraphSlots[1].CompareFilesOn, 0);
  EXPECT_TRUE(overlays.empty());
}

TEST_F(CustomGraphOptionsTest, PresetsSetTheCodesAndLockTheVariableRows) {
  struct Case {
    int32_t preset;
    int16_t x, y;
    bool locked;
  };
  auto window = Open(0);
  DataGrid& t = window->dtbGraphData;
  state.MultipleGraphSelection[0].XCode = 3;
  for (const Case& c : {Case{2, 0, 21, true}, Case{0, 0, 21, false}, Case{1, 0, 14, true}, Case{3, 0, 23, true}}) {
    Choose(*window, Window::kRowPresets, 2, c.preset);
    EXPECT_EQ(state.MultipleGraphSelection[0], (GraphSelection{int16_t(c.preset), c.x, c.y})) << c.preset;
    for (const int32_t row : {Window::kRowX, Window::kRowY}) {
      EXPECT_EQ(t.Cell(row, 2).Locked(), c.locked) << c.preset;
      EXPECT_FALSE(t.Cell(row, 2).Text().empty()) << c.preset;
    }
  }
  EXPECT_EQ(t.Cell(Window::kRowPresets, 2).Text(), "SPEED:PETOTAL");
  EXPECT_EQ(staleMarks, 4);
}

TEST_F(CustomGraphOptionsTest, PresetListsFollowTheCompareFilesAndThePropulsor) {
  struct Case {
    int32_t mode, compare, hullType, calcType;
    size_t count;
  };
  const Case cases[] = {{0, 1, 1, 0, 4}, {1, 1, 0, 0, 5}, {0, 0, 1, 0, 6}, {0, 0, 0, 0, 4},
                        {1, 0, 0, 0, 11}, {1, 0, 0, 3, 9}};
  for (const Case& c : cases) {
    state.OverlaysLoaded = true;
    state.CustomGraphSlots[size_t(c.mode)].CompareFilesOn = c.compare;
    project.ittc78Expansion->LetHullHydrodynamicType(c.hullType);
    project.propulsion->LetPropulsorCalcType(c.calcType);
    auto window = Open(c.mode);
    EXPECT_EQ(window->dtbGraphData.Cell(Window::kRowPresets, 2).Choices().size(), c.count)
        << c.mode << c.compare << c.hullType << c.calcType;
  }
}

TEST_F(CustomGraphOptionsTest, EngineLoadWithoutAnEngineIsRefusedAndChangesNothing) {
  auto window = Open(1);
  const GraphSelection before = state.MultipleGraphSelection[1];
  Choose(*window, Window::kRowPresets, 2, 5);
  ASSERT_EQ(services.messages.messages.size(), 1u);
  EXPECT_EQ(services.messages.messages[0].title, "Engine Load");
  EXPECT_EQ(services.messages.messages[0].text,
            "Engine Load plot requires an engine component. Define an Engine file in the Propulsion data.");
  EXPECT_EQ(state.MultipleGraphSelection[1], before);
  EXPECT_EQ(window->dtbGraphData.Cell(Window::kRowPresets, 2).Text(), "Custom");
  EXPECT_EQ(staleMarks, 0);
  // With an engine it is taken and keeps the compare files off.
  GiveEngine();
  Choose(*window, Window::kRowPresets, 2, 5);
  EXPECT_EQ(state.MultipleGraphSelection[1], (GraphSelection{5, 8, 9}));
  EXPECT_TRUE(window->dtbGraphData.Cell(Window::kRowCompare, 1).Locked());
  EXPECT_EQ(staleMarks, 1);
}

TEST_F(CustomGraphOptionsTest, ACompareFileIsSwitchedOnWithSplineAndMarkersAndItsName) {
  test::ScriptedFileDialogs dialogs;
  state.OverlaysLoaded = true;
  state.CustomGraphSlots[0].CompareFilesOn = 1;
  auto window = Open(0);
  dialogs.Choose("/projects/sister ship.vl5", 1);
  window->dtbGraphData.CurCell().LetRow(10);
  window->dtbGraphData.CurCell().LetColumn(2);
  // The button shows while the slot is off, read-only.
  EXPECT_TRUE(window->dtbGraphData.Cell(10, 2).HasButton());
  window->dtbGraphData.UserClickCellButton();
  ASSERT_EQ(dialogs.requests.size(), 1u);
  EXPECT_EQ(dialogs.requests[0].title, "Open file...");
  EXPECT_EQ(dialogs.requests[0].filters[1].description, "Varnel v5  (*.vl5)");
  const CustomGraphSlotSettings& slotSettings = state.CustomGraphSlots[0];
  EXPECT_EQ(slotSettings.SlotFile[2], "/projects/sister ship.vl5");
  EXPECT_EQ(slotSettings.SlotOn[2], 1);
  EXPECT_EQ(slotSettings.SlotLineStyle[2], 0);
  EXPECT_EQ(graphs.MultipleGraphs[0]->GetLegendLabel(2), "sister ship.vl5");
  EXPECT_EQ(window->dtbGraphData.Cell(10, 2).Text(), "sister ship.vl5");
  EXPECT_EQ(window->dtbGraphData.Cell(11, 2).Text(), "Spline & Markers");
  window->PanelClick(window->PanelNumber("OK"));
  EXPECT_EQ(overlays, (std::vector<int16_t>{1, 2, 3, 4}));
  EXPECT_TRUE(state.OverlaysLoaded);
  EXPECT_EQ(standardShown, 1);
  EXPECT_EQ(customShown, 0);
}

TEST_F(CustomGraphOptionsTest, SpecialPresetsForceCompareFilesOffAndSetTheLegend) {
  struct Case {
    int32_t mode, preset;
    int32_t legendOn;
  };
  GiveEngine();
  project.ittc78Expansion->LetHullHydrodynamicType(1);
  for (const Case& c : {Case{0, 4, 1}, Case{0, 5, 1}, Case{1, 6, 1}, Case{1, 9, 0}, Case{1, 10, 1}}) {
    state.OverlaysLoaded = true;
    state.MultipleGraphSelection[size_t(c.mode)].Preset = 0;
    state.CustomGraphSlots[size_t(c.mode)].CompareFilesOn = 0;
    graphs.MultipleGraphs[size_t(c.mode)]->SetGraphConfiguration(c.legendOn == 1 ? 0 : 1, 3);
    auto window = Open(c.mode);
    Choose(*window, Window::kRowPresets, 2, c.preset);
    EXPECT_EQ(state.MultipleGraphSelection[size_t(c.mode)].Preset, c.preset);
    EXPECT_EQ(state.CustomGraphSlots[size_t(c.mode)].CompareFilesOn, 0);
    EXPECT_EQ(graphs.MultipleGraphs[size_t(c.mode)]->IsLegendEnabled(), c.legendOn) << c.mode << " " << c.preset;
    EXPECT_EQ(graphs.MultipleGraphs[size_t(c.mode)]->GetLegendPosition(), 1) << c.mode << " " << c.preset;
    EXPECT_TRUE(window->dtbGraphData.Cell(Window::kRowCompare, 1).Locked());
    EXPECT_EQ(window->dtbGraphData.Cell(Window::kRowCompare, 1).Text(), "Off");
  }
}

TEST_F(CustomGraphOptionsTest, TheLegendSwitchMovesTheLegendTopLeftAndCompareOffClearsTheFlags) {
  state.OverlaysLoaded = true;
  state.GraphKind[0] = 0;  // the standard graph is shown
  CustomGraphSlotSettings& slotSettings = state.CustomGraphSlots[0];
  slotSettings.CompareFilesOn = 1;
  slotSettings.SlotFile[1] = "/p/a.mvvl";
  slotSettings.SlotOn[1] = 1;
  slotSettings.SlotLineOn[1] = slotSettings.SlotMarkersOn[1] = 1;
  graphs.MultipleGraphs[0]->SetGraphConfiguration(1, 2);
  auto window = Open(0);
  EXPECT_EQ(window->dtbGraphData.Cell(Window::kRowLegend, 2).Text(), "Bottom right");
  Choose(*window, Window::kRowLegend, 1, 0);
  EXPECT_EQ(graphs.MultipleGraphs[0]->IsLegendEnabled(), 0);
  EXPECT_TRUE(window->dtbGraphData.Cell(Window::kRowLegend, 2).Locked());
  Choose(*window, Window::kRowLegend, 1, 1);
  EXPECT_EQ(graphs.MultipleGraphs[0]->GetLegendPosition(), 1);
  EXPECT_EQ(window->dtbGraphData.Cell(Window::kRowLegend, 2).Text(), "Top left");
  Choose(*window, Window::kRowCompare, 1, 0);
  EXPECT_EQ(slotSettings.SlotLineOn[1], 0);
  EXPECT_EQ(slotSettings.SlotMarkersOn[1], 0);
  EXPECT_EQ(slotSettings.SlotOn[1], 1);  // the switch itself is kept
  EXPECT_EQ(staleMarks, 3);
}

TEST_F(CustomGraphOptionsTest, OnScreenTheCloseBoxActsAsCancel) {
  ScriptedModalRunner runner;
  QImage shot;
  state.GraphKind[0] = 1;
  runner.Then([&](QDialog& dialog) {
    auto& window = dynamic_cast<frmCustomGraphOptions&>(dialog);
    Choose(window.Window(), Window::kRowPresets, 2, 2);
    shot = test::SaveScreenshot(window, "custom-graph-options.png");
    window.close();
  });
  ShowCustomGraphOptions(state, *graphs.MultipleGraphs[0], project, 0, Calls());
  ASSERT_EQ(runner.shown.size(), 1u);
  EXPECT_EQ(runner.shown[0].title, " Custom graph options");
  EXPECT_EQ(state.MultipleGraphSelection[0], (GraphSelection{0, 0, 21}));
  EXPECT_TRUE(overlays.empty());
  EXPECT_EQ(customShown, 0);
  ASSERT_FALSE(shot.isNull());
  EXPECT_GT(shot.width(), 350);
  EXPECT_GT(shot.height(), 250);
}

// Down from the presets to the "Compare files" row, whose only editable
// cell is its switch: the captions stay in view, the table is not
// scrolled sideways.
TEST_F(CustomGraphOptionsTest, DownOntoCompareFilesKeepsTheCaptionsInView) {
  ScriptedModalRunner runner;
  std::vector<int32_t> rows;
  int32_t leftColumn = -1;
  int scrolled = -1, captionAt = -1;
  runner.Then([&](QDialog& dialog) {
    auto& window = dynamic_cast<frmCustomGraphOptions&>(dialog);
    DataGrid& grid = window.Window().dtbGraphData;
    auto* view = dialog.findChild<GridView*>(QStringLiteral("dtbGraphData"));
    ASSERT_NE(view, nullptr);
    view->setFocus();
    for (int press = 0; press < 8 && grid.CurCell().Row() < Window::kRowCompare; ++press) {
      QTest::keyClick(view, Qt::Key_Down);
      rows.push_back(grid.CurCell().Row());
    }
    QApplication::processEvents();
    leftColumn = grid.LeftColumn();
    scrolled = view->horizontalScrollBar()->value();
    captionAt = view->columnViewportPosition(0);
    test::SaveScreenshot(window, "custom-graph-options-compare-files.png");
    window.close();
  });
  ShowCustomGraphOptions(state, *graphs.MultipleGraphs[0], project, 0, Calls());
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.back(), Window::kRowCompare);
  EXPECT_EQ(leftColumn, 0);
  EXPECT_EQ(scrolled, 0);
  EXPECT_EQ(captionAt, 0);
}

// ---- Overlays ---------------------------------------------------------------------

struct OverlayTest : ::testing::Test {
  test::ScopedTestServices services;
  test::TempDir dir;
  GraphState state;
  ProjectGraphs graphs;
  ProjectObjects project = MakeProjectObjects();  // speeds in knots

  // A legacy file whose speeds are 5, 6 and 7 m/s.
  std::string WriteCompareFile(const std::string& name) {
    ProjectObjects other = MakeProjectObjects();
    other.units->LetSpeedIndex(2);
    other.speedPerformance->LetCount(3);
    for (int16_t i = 0; i < 3; ++i) other.speedPerformance->LetSpeed(5 + i, i, -1);
    const std::string path = (dir.path() / name).string();
    ExportLegacyVL5File(path, other, TaskListData{});
    return path;
  }
};

TEST_F(OverlayTest, ALegacyFileInOtherUnitsAddsItsSeriesInTheProjectsUnits) {
  state.CustomGraphSlots[0].SlotFile[1] = WriteCompareFile("other.VL5");
  state.CustomGraphSlots[0].SlotLineOn[1] = 0;
  state.CustomGraphSlots[0].SlotMarkersOn[1] = 1;
  state.MultipleGraphSelection[0] = {0, 0, 0};
  clsMVCoordinateGraph& graph = *graphs.MultipleGraphs[0];
  AddGraphOverlay(state, graph, *project.units, 0, 1);
  const DataSeries& series = graph.Series(1);
  EXPECT_EQ(series.SeriesOn, 1);
  EXPECT_EQ(series.LineOn, 0);
  EXPECT_EQ(series.MarkersOn, 1);
  EXPECT_EQ(series.LegendOn, 1);
  ASSERT_EQ(series.MarkerPointCount, 3);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(series.MarkerX[size_t(i)], (5 + i) / 0.514444444, 1e-3) << i;
  EXPECT_EQ(series.LinePointCount, 3);
}

TEST_F(OverlayTest, AProjectFileGivesItsSpeedsInTheProjectsUnits) {
  const std::string fixture = std::string(VARNEL_TEST_DATA_DIR) + "/prediction/CoastalShip.mvvl";
  ProjectLifeCycle life;
  const std::unique_ptr<ProjectSet> opened = life.OpenProjectIntoNewSet(fixture);
  ASSERT_TRUE(opened);
  const clsMVSpeedPerformance& speeds = *opened->objects.speedPerformance;
  ASSERT_GT(speeds.count(), 1);
  project.units->LetSpeedIndex(2);  // m/s
  state.CustomGraphSlots[1].SlotFile[3] = fixture;
  state.CustomGraphSlots[1].SlotMarkersOn[3] = 1;
  state.MultipleGraphSelection[1] = {0, 0, 0};
  clsMVCoordinateGraph& graph = *graphs.MultipleGraphs[1];
  AddGraphOverlay(state, graph, *project.units, 1, 3);
  ASSERT_EQ(graph.Series(3).MarkerPointCount, speeds.count());
  for (int16_t i = 0; i < speeds.count(); ++i) {
    const double expected = opened->objects.units->ConvertUnitSpeed(speeds.Speed(i, -1), 2);
    EXPECT_NEAR(graph.Series(3).MarkerX[size_t(i)], expected, 1e-9) << i;
  }
}

TEST_F(OverlayTest, AnotherExtensionGivesNoPointsAndAnEmptyNameChangesNothing) {
  const std::string legacy = WriteCompareFile("other.vl5");
  const std::string text = (dir.path() / "other.txt").string();
  std::filesystem::copy_file(legacy, text);
  clsMVCoordinateGraph& graph = *graphs.MultipleGraphs[0];
  state.CustomGraphSlots[0].SlotFile[2] = legacy;
  state.CustomGraphSlots[0].SlotLineOn[2] = 1;
  AddGraphOverlay(state, graph, *project.units, 0, 2);
  ASSERT_EQ(graph.Series(2).LinePointCount, 3);
  state.CustomGraphSlots[0].SlotFile[2] = "";
  AddGraphOverlay(state, graph, *project.units, 0, 2);
  EXPECT_EQ(graph.Series(2).LinePointCount, 3);
  state.CustomGraphSlots[0].SlotFile[2] = text;
  AddGraphOverlay(state, graph, *project.units, 0, 2);
  EXPECT_EQ(graph.Series(2).LinePointCount, 0);
  EXPECT_EQ(graph.Series(2).MarkerPointCount, 0);
}

// A compare file whose speed list is longer than a results table holds:
// the list is a fault of the file, as when File, Open reads it, but the
// compare file asks no format question and raises no error window of each
// key; the reader's lines are what the command names, and only for a slot
// in use.
TEST_F(OverlayTest, ASpeedListLongerThanATableHoldsIsNamedOnlyForASlotInUse) {
  std::ifstream in(std::string(VARNEL_TEST_DATA_DIR) + "/prediction/CoastalShip.mvvl", std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), {}};
  const std::string speeds = "\"Speed\": [10,14,18,22,26,30,36,42]";
  const size_t at = text.find(speeds);
  ASSERT_NE(at, std::string::npos);
  std::string longList = "\"Speed\": [10";
  for (int i = 1; i < 70000; ++i) longList += ",10";
  text.replace(at, speeds.size(), longList + "]");
  const std::string path = (dir.path() / "LongSpeedList.mvvl").string();
  std::ofstream(path, std::ios::binary) << text;
  ProjectLifeCycle life;
  ASSERT_TRUE(life.OpenProjectIntoNewSet(path));
  ASSERT_EQ(services.messages.messages.size(), 1u) << "opened as a project";
  ASSERT_EQ(services.messages.messages[0].title, "File specification warning");
  ASSERT_EQ(services.messages.warnings.size(), 1u);  // the detail of the answer Yes
  const std::string detail = services.messages.warnings[0].location;
  ASSERT_NE(detail.find("SpeedPerformance"), std::string::npos) << detail;
  ASSERT_TRUE(services.errors.errors.empty());

  services.messages.messages.clear();
  services.messages.warnings.clear();
  CustomGraphSlotSettings& slotSettings = state.CustomGraphSlots[1];
  slotSettings.SlotFile[1] = path;
  slotSettings.SlotMarkersOn[1] = 1;
  state.MultipleGraphSelection[1] = {0, 0, 0};
  slotSettings.CompareFilesOn = 0;
  EXPECT_FALSE(AddGraphOverlay(state, *graphs.MultipleGraphs[1], *project.units, 1, 1));
  slotSettings.CompareFilesOn = 1;
  slotSettings.SlotOn[1] = 1;
  const std::optional<CompareFileFault> fault = AddGraphOverlay(state, *graphs.MultipleGraphs[1], *project.units, 1, 1);
  EXPECT_TRUE(services.messages.messages.empty()) << services.messages.messages[0].title;
  EXPECT_TRUE(services.messages.warnings.empty());
  EXPECT_TRUE(services.errors.errors.empty()) << services.errors.errors.size() << " errors, the first at "
                                              << services.errors.errors[0].location;
  ASSERT_TRUE(fault);
  EXPECT_FALSE(fault->leftOut);
  // The lost value in the reader's words, as Open words it among the rest
  // of what it reads.
  EXPECT_NE(fault->why.find("Reading [SpeedPerformance] block: Overflow"), std::string::npos) << fault->why;
  EXPECT_NE(detail.find(fault->why), std::string::npos) << fault->why;
  EXPECT_GT(graphs.MultipleGraphs[1]->Series(1).MarkerPointCount, 0);
}

}  // namespace
}  // namespace varnel
