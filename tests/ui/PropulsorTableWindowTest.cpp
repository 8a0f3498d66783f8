// The propulsor table with its real windows: the engine editor and the
// KT-KQ data window played through the modal runner, the waterjet file
// through a scripted open dialog, the table in a grid view, project files
// read back with jq, and a whole prediction entered through the table.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "core/modMVDataCalcErrorHandler.h"
#include "model/ProjectLifeCycle.h"
#include "platform/DataGridClipboard.h"
#include "platform/modMVControlsPopupList.h"
#include "platform/qt/GridView.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "prediction/OpenProjectHooks.h"
#include "prediction/PropulsionTestProject.h"
#include "prediction/modMVPropellerSeries.h"
#include "prediction/modMVPropulsion.h"
#include "prediction/modMVResistance.h"
#include "reports/ReportTools.h"
#include "support/GridTexts.h"
#include "support/TestServices.h"
#include "support/qt/ScopedUserLocale.h"
#include "support/qt/GridClickOnScreen.h"
#include "ui/PropulsorTablePresenter.h"
#include "ui/UiTestSupport.h"
#include "ui/entry/EntryTableShell.h"
#include "ui/entry/modEntryDataCommon.h"
#include "ui/entry/modEntryDataPropulsor.h"
#include "ui/entry/modModePropulsion.h"
#include "ui/frmMVEngine.h"
#include "ui/qt/frmKTKQData.h"

namespace varnel {
namespace {

struct QuietShell final : IEntryTableShell {
  void SetEditCaption(const std::string&) override {}
  void PressEditButton(int32_t) override {}
  void EnableShowAsCoefs() override {}
  void SetCalculateImage(const std::string&) override {}
  void EnableSensitivityButton(bool) override {}
  void EnableSensitivityMenuItem(bool) override {}
  DataGrid* ActiveResultsTable() override { return nullptr; }
  void FillActiveResultsTable() override {}
  void RefillResistanceParamsIfVisible() override {}
};

// Chooses a pop-up preset by its label.
struct PresetChooser final : IPopupListPresenter {
  PresetChooser() { SetPopupListPresenter(this); }
  ~PresetChooser() override { SetPopupListPresenter(nullptr); }
  PopupScreen Screen() override { return {}; }
  void ShowModal(PopupListWindow& w) override {
    for (int32_t r = 0; r < w.dtbList.RowCount(); ++r)
      if (w.dtbList.Cell(r, 1).Text() == choose) {
        w.dtbList.CurCell().LetRow(r);
        w.PanelClick(2);
        break;
      }
    if (w.CloseTimerRunning()) w.CloseTimerFired();
  }
  std::string choose;
};

// Counts the results layouts the table asks of the propulsion window.
struct LayoutCounter final : IPropulsionWindowLink {
  LayoutCounter() { SetPropulsionWindowLink(this); }
  ~LayoutCounter() override { SetPropulsionWindowLink(nullptr); }
  bool PropulsionWindowExists() override { return true; }
  void FillParamsTable() override {}
  void SetupResultsTable() override { ++layouts; }
  int layouts = 0;
};

std::string RunCommand(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    pclose(pipe);
  }
  return output;
}

// The file's block as jq prints it (compact), read through iconv.
std::string JqOf(const std::string& path, const std::string& filter) {
  return RunCommand("iconv -f CP1252 -t UTF-8 '" + path + "' | jq -c '" + filter + "'");
}

void TypeKeys(DataGrid& grid, int32_t row, int32_t column, const std::string& text) {
  grid.CurCell().LetRow(row);
  grid.CurCell().LetColumn(column);
  for (char c : text) grid.UserKeyPress(static_cast<int16_t>(c));
  grid.CurCell().EndEdit();
}

class PropulsorTableWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    AddKTKQPublisher(life);
    InstallEstimateWindowServices(life, {});
    dispatcher.SetEntryModule(kEntryPropulsor, &module);
    table.AddEvents(&events);
    life.CreateNewProject();
  }
  void TearDown() override { table.RemoveEvents(&events); }

  void Fill() { dispatcher.FillDataEntryTables(table, kEntryPropulsor); }
  void Choose(int32_t row, int32_t index) {
    table.CurCell().LetRow(row);
    table.CurCell().LetColumn(1);
    table.UserSelectListItem(index);
  }
  void Type(int32_t row, const std::string& text) { TypeKeys(table, row, 1, text); }
  void Button(int32_t row) {
    table.CurCell().LetRow(row);
    table.CurCell().LetColumn(1);
    table.UserClickCellButton();
  }
  // The engine editor: the copy switched to kW, rated 1000 kW at 1800 RPM,
  // with two points of its maximum power curve and the parasitic load
  // `parasiticLoad` (kW) when given; then OK.
  void ScriptEngineOK(const std::string& parasiticLoad = "") {
    runner.Then([this, parasiticLoad](QDialog& dialog) {
      auto& window = dynamic_cast<frmMVEngine&>(dialog);
      DataGrid& entry = window.EntryTable().Grid();
      entry.CurCell().LetRow(4);
      entry.CurCell().LetColumn(2);
      entry.UserSelectListItem(1);  // kW
      TypeKeys(entry, 1, 1, "Test engine");
      TypeKeys(entry, 7, 1, "1000");
      TypeKeys(entry, 8, 1, "1800");
      if (!parasiticLoad.empty()) TypeKeys(entry, 9, 1, parasiticLoad);
      DataGrid& curve = window.MaxPowerTable().Grid();
      TypeKeys(curve, 0, 0, "1800");
      TypeKeys(curve, 0, 1, "1000");
      TypeKeys(curve, 0, 2, "200");
      TypeKeys(curve, 1, 0, "1200");
      TypeKeys(curve, 1, 1, "600");
      TypeKeys(curve, 1, 2, "120");
      services.messages.answers.push_back(MessageAnswer::No);  // no export
      window.Button("OK")->click();
    });
  }

  test::ThemeLoaded theme;
  test::ScopedTestServices services;
  test::ScriptedFileDialogs dialogs;
  test::TempDir folder;
  ScriptedModalRunner runner;
  ScopedPropulsorTablePresenter presenter;
  ProjectLifeCycle life;
  QuietShell shell;
  EntryTableDispatcher dispatcher{life, shell};
  PropulsorEntryTable module{dispatcher};
  DataGrid table{"dtbEntryTable", 0, 3};
  EntryTableEvents events{dispatcher};
};

TEST_F(PropulsorTableWindows, EngineRowThroughTheRealEditor) {
  ProjectObjects& o = life.Objects();
  o.propulsion->LetPropulsorCountPerHull(1);
  o.units->LetPowerIndex(0);  // hp
  Fill();
  const std::shared_ptr<clsMVEngine> engine = o.engine;
  LayoutCounter link;
  runner.Then(ScriptedModalRunner::Reject());
  Choose(13, 1);
  ASSERT_EQ(runner.shown.size(), 1u);
  EXPECT_EQ(link.layouts, 1);
  EXPECT_EQ(runner.shown[0].title, "Engine data");
  EXPECT_EQ(o.engine, engine);
  EXPECT_EQ(table.Cell(13, 1).Text(), "Click to define...");
  EXPECT_EQ(table.Cell(14, 1).Text(), "");

  ScriptEngineOK();
  Choose(13, 1);  // the same item again opens it again
  ASSERT_EQ(runner.shown.size(), 2u);
  EXPECT_NEAR(o.propulsion->EngineRatedPower(-1), 1341.02, 0.005);
  EXPECT_DOUBLE_EQ(o.propulsion->EngineRatedRPM(), 1800);
  EXPECT_EQ(o.units, life.Objects().units);
  EXPECT_EQ(o.engine->Units(), o.units);
  EXPECT_EQ(o.hull->Units(), o.units);
  EXPECT_EQ(o.propulsion->Units(), o.units);
  EXPECT_EQ(o.propeller->Units(), o.units);
  EXPECT_EQ(o.appendage->Units(), o.units);
  EXPECT_EQ(o.waterjet->Units(), o.units);
  EXPECT_EQ(link.layouts, 2);
  EXPECT_EQ(o.units->PowerIndex(), 0);
  EXPECT_EQ(table.Cell(13, 1).Text(), "Test engine");
  EXPECT_EQ(table.Cell(14, 1).Text(), "1800");
  EXPECT_EQ(table.Cell(15, 1).Text(), o.propulsion->EngineRatedPowerFormatted());
}

// A value the project's units cannot hold (1e306 kW is 1e309 W): OK in the
// editor takes nothing, and one message says so, naming the value and both
// units; the project keeps its engine and ratings. Taken again within range,
// the engine is the project's.
TEST_F(PropulsorTableWindows, EngineOkIntoUnitsThatCannotHoldAValueKeepsTheProjectEngine) {
  ProjectObjects& o = life.Objects();
  o.propulsion->LetPropulsorCountPerHull(1);
  o.units->LetPowerIndex(2);  // W
  Fill();
  runner.Then(ScriptedModalRunner::Reject());
  Choose(13, 1);
  const std::shared_ptr<clsMVEngine> engine = o.engine;
  const clsMVUnits units = *o.units;

  ScriptEngineOK("1e306");
  Choose(13, 1);
  ASSERT_EQ(runner.shown.size(), 2u);
  EXPECT_EQ(o.engine, engine);
  EXPECT_EQ(o.engine->Units(), o.units);
  EXPECT_EQ(o.engine->Description(), "");
  EXPECT_EQ(o.engine->MaxRatedPower(-1), 0);
  EXPECT_EQ(o.engine->ParasiticLoad(-1), 0);
  EXPECT_EQ(o.propulsion->EngineRatedPower(-1), 0);
  EXPECT_EQ(o.propulsion->EngineRatedRPM(), 0);
  EXPECT_EQ(o.units->PowerIndex(), units.PowerIndex());
  EXPECT_EQ(table.Cell(13, 1).Text(), "Click to define...");
  EXPECT_TRUE(services.errors.errors.empty());
  ASSERT_EQ(services.messages.messages.size(), 2u);  // the export question, then why
  EXPECT_EQ(services.messages.messages[1].title, "Engine data");
  EXPECT_EQ(services.messages.messages[1].text,
            "The edited engine was not taken into the project: the Power value 1E+306 kW cannot be expressed "
            "in W, the project's unit.\r\n\r\nThe project's engine stays as it was.");

  ScriptEngineOK("100");
  Choose(13, 1);
  EXPECT_EQ(o.engine->Description(), "Test engine");
  EXPECT_DOUBLE_EQ(o.engine->ParasiticLoad(-1), 100000);
  EXPECT_DOUBLE_EQ(o.propulsion->EngineRatedPower(-1), 1000000);
  EXPECT_EQ(services.messages.messages.size(), 3u);
}

TEST_F(PropulsorTableWindows, TableInAGridViewAndAPresetButton) {
  life.Objects().propulsion->LetPropulsorCountPerHull(1);
  life.Objects().propellerSeries->LetKTKQCorrection(1);
  Fill();
  GridView view(table);
  view.resize(500, 700);
  view.show();
  table.CurCell().LetRow(2);
  view.OpenList();
  auto* combo = qobject_cast<QComboBox*>(view.indexWidget(view.model()->index(2, 1)));
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->count(), 4);
  EXPECT_EQ(combo->itemText(3), "Waterjet data");
  emit combo->activated(1);
  EXPECT_EQ(life.Objects().propulsion->PropulsorCalcType(), 1);

  PresetChooser chooser;
  chooser.choose = "Heavy duty";
  Button(26);
  EXPECT_DOUBLE_EQ(life.Objects().propellerSeries->KTMultiplier(), 0.95);
  EXPECT_EQ(table.Cell(26, 1).Text(), "0.95");
}

TEST_F(PropulsorTableWindows, KTKQPointsSavedAndReopened) {
  ASSERT_TRUE(test::ToolInstalled("jq", "jq"));
  ASSERT_TRUE(test::ToolInstalled("iconv", "libc-bin"));
  const std::string plain = (folder.path() / "plain.vprj").string();
  ASSERT_TRUE(life.SaveProjectAs(plain, "").Saved());
  EXPECT_EQ(JqOf(plain, "has(\"KTKQData\")"), "false\n");

  ProjectObjects& o = life.Objects();
  o.propulsion->LetPropulsorCountPerHull(1);
  o.propulsion->LetPropulsorCalcType(clsMVPropulsion::kKTKQData);
  Fill();
  QImage shot;
  runner.Then([&](QDialog& dialog) {
    auto& window = dynamic_cast<frmKTKQData&>(dialog);
    DataGrid& props = window.PropertiesTable().Grid();
    TypeKeys(props, KTKQDataWindow::kRowDescription, 1, "Model 4119");
    TypeKeys(props, KTKQDataWindow::kRowPitchRatio, 1, "1.1");
    TypeKeys(props, KTKQDataWindow::kRowAreaRatio, 1, "0.6");
    DataGrid& points = window.PointsTable().Grid();
    points.CurCell().LetRow(0);
    points.CurCell().LetColumn(0);
    SetClipboardText("0.9\t0.12\t0.025\r\n0.3\t0.40\t0.060\r\n0.6\t0.27\t0.045\r\n0.1\t0.48\t0.068\r\n");
    points.UserPaste();
    props.CurCell().LetRow(KTKQDataWindow::kRowBladeCount);
    props.CurCell().LetColumn(1);
    props.UserSelectListItem(2);  // "4"
    shot = test::SaveScreenshot(window, "ktkq-data-window.png");
    window.OKButton()->click();
  });
  Choose(6, 1);
  ASSERT_EQ(runner.shown.size(), 1u);
  EXPECT_EQ(runner.shown[0].title, "KT-KQ data");
  ASSERT_FALSE(shot.isNull());
  EXPECT_GT(shot.width(), 300);
  EXPECT_GT(shot.height(), 300);
  const KTKQData entered = life.Open().referencePropeller.ktkq;
  EXPECT_EQ(entered.J, (std::vector<double>{0.1, 0.3, 0.6, 0.9}));
  EXPECT_EQ(table.Cell(6, 1).Text(), "Model 4119");
  ASSERT_TRUE(CurrentUserKTKQData());

  const std::string path = (folder.path() / "ktkq.vprj").string();
  ASSERT_TRUE(life.SaveProjectAs(path, "").Saved());
  EXPECT_EQ(JqOf(path, ".KTKQData.J"), "[0.1,0.3,0.6,0.9]\n");
  EXPECT_EQ(JqOf(path, ".KTKQData.Description"), "\"Model 4119\"\n");
  EXPECT_EQ(JqOf(path, ".KTKQData.PitchRatio"), "1.1\n");

  SetUserKTKQData(nullptr);
  ASSERT_TRUE(life.OpenProject(path));
  EXPECT_EQ(life.Open().referencePropeller.ktkq, entered);
  EXPECT_EQ(life.Open().referencePropeller.propeller->Description(), "Model 4119");
  EXPECT_EQ(life.Open().referencePropeller.propeller->BladeCount(), 4);
  EXPECT_DOUBLE_EQ(life.Open().referencePropeller.propeller->ExpAreaRatio(), 0.6);
  ASSERT_TRUE(CurrentUserKTKQData());  // installed with the opened project
  EXPECT_EQ(CurrentUserKTKQData()->KQ, entered.KQ);
  ASSERT_TRUE(life.OpenProject(plain));
  EXPECT_FALSE(CurrentUserKTKQData());
  for (const auto& message : services.messages.messages)  // neither file is reported as out of date
    EXPECT_NE(message.title, "File specification warning") << message.text;
}

// A paste into the open editor of a cell of either table of the KT-KQ
// window, the clipboard holding no number (or an empty first field): one
// box, and the editor stays open on the typed text, in the points table as
// in the properties table.
TEST_F(PropulsorTableWindows, KTKQPasteIntoAnOpenEditorKeepsItsText) {
  ProjectObjects& o = life.Objects();
  o.propulsion->LetPropulsorCountPerHull(1);
  o.propulsion->LetPropulsorCalcType(clsMVPropulsion::kKTKQData);
  Fill();
  runner.Then([&](QDialog& dialog) {
    auto& window = dynamic_cast<frmKTKQData&>(dialog);
    const struct {
      const char* name;
      DataGrid& grid;
      int32_t row, column;
    } cells[] = {{"J of the first point", window.PointsTable().Grid(), 0, 0},
                 {"P/D", window.PropertiesTable().Grid(), KTKQDataWindow::kRowPitchRatio, 1}};
    for (const auto& c : cells) {
      for (const char* clipboard : {"abc", "\t5"}) {
        SCOPED_TRACE(std::string(c.name) + ", " + clipboard);
        services.messages.messages.clear();
        services.messages.warnings.clear();
        c.grid.CurCell().LetRow(c.row);
        c.grid.CurCell().LetColumn(c.column);
        for (const char ch : std::string("0.5")) c.grid.UserKeyPress(static_cast<int16_t>(ch));
        ASSERT_TRUE(c.grid.CurCell().Editing());
        SetClipboardText(clipboard);
        c.grid.UserKeyPress(22);  // Ctrl+V
        EXPECT_EQ(services.messages.messages.size() + services.messages.warnings.size(), 1u);
        EXPECT_TRUE(c.grid.CurCell().Editing());
        EXPECT_EQ(c.grid.CurCell().EditValue(), "0.5");
        c.grid.UserKeyPress(27);  // Escape
      }
    }
    dialog.reject();
  });
  Choose(6, 1);
  ASSERT_EQ(runner.shown.size(), 1u);
}

// Under a comma locale with "." grouping a block copied from an English
// table is read in the "." convention as a whole ("0.250" is 0.25, not 250);
// a block with a field that neither convention reads, or one too large,
// changes nothing and the message names that field. After a paste each cell
// of the KT-KQ window shows the number it holds, so what OK stores is what
// the window shows. A property is pasted one value at a time and the blade
// count only chosen from its list.
TEST_F(PropulsorTableWindows, KTKQPasteShowsTheNumbersTheWindowHolds) {
  test::ScopedUserLocale locale("de_DE.UTF-8");
  ProjectObjects& o = life.Objects();
  o.propulsion->LetPropulsorCountPerHull(1);
  o.propulsion->LetPropulsorCalcType(clsMVPropulsion::kKTKQData);
  Fill();
  using Rows = std::vector<std::vector<std::string>>;
  Rows shown;
  std::vector<std::string> properties;
  std::string bladesBefore;
  runner.Then([&](QDialog& dialog) {
    auto& window = dynamic_cast<frmKTKQData&>(dialog);
    DataGrid& points = window.PointsTable().Grid();
    points.CurCell().LetRow(0);
    points.CurCell().LetColumn(0);
    SetClipboardText("0.1\t0.250\t0.030\r\n0.3\t0.215\t\r\n0.5\t0.1725\t0.025\t0.1\r\n0.7\t0.120\r\n");
    points.UserPaste();
    // A column of three-decimal values alone: still the "." convention, as
    // a German number never begins a group with 0.
    points.CurCell().LetRow(0);
    points.CurCell().LetColumn(1);
    SetClipboardText("0.250\r\n0.215\r\n");
    points.UserPaste();
    points.CurCell().LetRow(3);
    points.CurCell().LetColumn(2);
    SetClipboardText("0,02\r\n1e400");
    points.UserPaste();
    SetClipboardText("0,02\t abc \r\n0,3");
    points.UserPaste();
    SetClipboardText("0,02\t0.5");
    points.UserPaste();
    for (int32_t r = 0; r < 4; ++r)
      shown.push_back({points.Cell(r, 0).Text(), points.Cell(r, 1).Text(), points.Cell(r, 2).Text(),
                       points.Cell(r, 3).Text()});
    DataGrid& props = window.PropertiesTable().Grid();
    const auto paste = [&](int32_t row, const std::string& text) {
      props.CurCell().LetRow(row);
      props.CurCell().LetColumn(1);
      SetClipboardText(text);
      props.UserPaste();
    };
    bladesBefore = props.Cell(KTKQDataWindow::kRowBladeCount, 1).Text();
    paste(KTKQDataWindow::kRowPitchRatio, "1.100\t2\r\n3\r\n");
    paste(KTKQDataWindow::kRowAreaRatio, "0,6");
    paste(KTKQDataWindow::kRowBladeCount, "9");
    for (int32_t r = 0; r < 4; ++r) properties.push_back(props.Cell(r, 1).Text());
    window.reject();
  });
  Choose(6, 1);
  ASSERT_EQ(runner.shown.size(), 1u);
  EXPECT_EQ(shown, (Rows{{"0,1", "0,25", "0,03", ""}, {"0,3", "0,215", "", ""}, {"0,5", "0,1725", "0,025", "0,1"},
                         {"0,7", "0,12", "", ""}}));
  EXPECT_TRUE(services.errors.errors.empty());
  ASSERT_EQ(services.messages.warnings.size(), 3u);
  EXPECT_EQ(services.messages.warnings[0].location, "Pasted value [1e400] exceeds allowable range.");
  EXPECT_EQ(services.messages.warnings[1].location, "Pasted value [ abc ] is not a number.");
  EXPECT_EQ(services.messages.warnings[2].location,
            "Pasted values [0,02] and [0.5] are not written in one number convention.");
  EXPECT_EQ(properties[KTKQDataWindow::kRowPitchRatio], "1100");
  EXPECT_EQ(properties[KTKQDataWindow::kRowAreaRatio], "0,6");
  EXPECT_EQ(properties[KTKQDataWindow::kRowBladeCount], bladesBefore);
}

// Thirty point rows in a table that shows about half of them: scrolled fully
// down, a click on the part of the top row the table shows, on a cell or on
// its row heading, lands on that row.
TEST_F(PropulsorTableWindows, KTKQPointsScrolledFullyDownTakeAClickOnTheRowShown) {
  ProjectObjects& o = life.Objects();
  o.propulsion->LetPropulsorCountPerHull(1);
  o.propulsion->LetPropulsorCalcType(clsMVPropulsion::kKTKQData);
  Fill();
  runner.Then([&](QDialog& dialog) {
    auto& window = dynamic_cast<frmKTKQData&>(dialog);
    GridView& view = window.PointsTable();
    DataGrid& points = view.Grid();
    ASSERT_TRUE(test::ScrolledToTheEndTakesAClickWhereItShows(view, test::ScrollEnd::Down, 1));
    const int top = view.rowAt(0);
    const QRect shown = test::ShownPartOfCell(view, top, 1);
    const GridClick heading = test::ClickOnGrid(points, *view.verticalHeader()->viewport(),
                                                QPoint(view.verticalHeader()->width() / 2, shown.center().y()));
    EXPECT_EQ(heading.area, GridArea::RowHeading);
    EXPECT_EQ(heading.row, top);
    window.OKButton()->click();
  });
  Choose(6, 1);
  ASSERT_EQ(runner.shown.size(), 1u);
}

TEST_F(PropulsorTableWindows, WaterjetFileFromRowSix) {
  const auto write = [&](const std::string& name, const std::string& text) {
    const std::string path = (folder.path() / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  };
  const std::string jet = write(
      "three.wjt",
      "[Varnel]\nDescription=Three impellers\n[JetUnits]\nSpeed=Knot\nPower=Kilowatt\nForce=kiloNewton\n"
      "PropLength=Meter\nSpeedDecimal=1\nForceDecimal=1\nPowerDecimal=0\nPropLengthDecimal=3\n"
      "[JetLib]\nImpDiam=0.5\nMaxPower=400\nMaxRevs=2100\nThrustAngle=5\nJetLCE=1.2\nJetVCE=0.4\n"
      "[JetPerf]\nPerfCount=2\nPerfPoint1=5,100,10,0\nPerfPoint2=7,100,20,0\n"
      "[JetImpeller]\nSpeedCorr=On\nImpellerCount=3\nImpeller1=Alpha,30,400,2100,31.5,390,2050\n"
      "Impeller2=Beta,30,400,2100,31,390,2050\nImpeller3=Gamma,30,400,2100,31,390,2050\n");
  const std::string broken = write("broken.wjt", "[Varnel]\nDescription=No blocks\n");
  ProjectObjects& o = life.Objects();
  o.propulsion->LetPropulsorCountPerHull(1);
  o.propulsion->LetPropulsorCalcType(clsMVPropulsion::kWaterjetData);
  Fill();
  const std::shared_ptr<clsMVWaterjet> waterjet = o.waterjet;

  Choose(6, 1);  // cancelled dialog: nothing changes
  ASSERT_EQ(dialogs.requests.size(), 1u);
  EXPECT_EQ(dialogs.requests[0].title, "Open waterjet file");
  EXPECT_EQ(o.waterjet->ImpellerCount(), 0);

  dialogs.Choose(jet);
  Choose(6, 1);
  EXPECT_EQ(o.waterjet, waterjet);
  EXPECT_EQ(table.Cell(7, 1).Choices(), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
  EXPECT_EQ(table.Cell(6, 1).Text(), "Three impellers");
  EXPECT_EQ(o.propulsion->WaterjetFileIndex(), 1);

  // A file missing its blocks warns, names the file and changes nothing.
  dialogs.Choose(broken);
  Choose(6, 1);
  ASSERT_EQ(dialogs.requests.size(), 3u);
  EXPECT_EQ(o.waterjet->ImpellerCount(), 3);
  EXPECT_EQ(o.waterjet->Description(), "Three impellers");
  ASSERT_FALSE(services.messages.messages.empty());
  EXPECT_NE(services.messages.messages.back().text.find("broken.wjt"), std::string::npos);

  const std::string path = (folder.path() / "renamed jet project.vprj").string();
  ASSERT_TRUE(life.SaveProjectAs(path, "").Saved());
  ASSERT_TRUE(life.OpenProject(path));
  const clsMVWaterjet& reopened = *life.Objects().waterjet;
  ASSERT_EQ(reopened.ImpellerCount(), 3);
  EXPECT_EQ(reopened.ImpellerName(2), "Gamma");
}

// The ship of the prediction tests with resistance inputs and no propulsor.
void ShipWithoutPropulsor(ProjectObjects& p) {
  test::UseHoltropResistance(p);
  test::SetSpeedsKnots(*p.speedPerformance, {4, 5, 6});
}

TEST_F(PropulsorTableWindows, PredictionEnteredThroughTheTable) {
  {
    std::unique_ptr<ProjectSet> set = life.MakeNewProjectSet();
    set->objects = test::MakeShipProject();
    ShipWithoutPropulsor(set->objects);
    set->objects.hull->LetPropulsorCountPerHull(0);
    set->objects.propeller->ClearAllData();
    life.InstallProject(std::move(set));
  }
  ProjectObjects& o = life.Objects();
  o.propeller->LetHubImmersion(15, -1);
  Fill();
  Choose(1, 1);
  Choose(2, 0);
  Choose(3, 0);
  Choose(4, 0);
  Choose(7, 2);  // "4"
  Type(8, "0.55");
  Type(9, "10");
  Type(10, "9.5");
  PresetChooser chooser;
  chooser.choose = "Commercial";
  Button(16);
  chooser.choose = "Single-screw";
  Button(18);
  Type(17, "4");
  ScriptEngineOK();
  Choose(13, 1);
  ASSERT_EQ(o.propulsion->PropulsorCountPerHull(), 1) << table.Cell(1, 1).Text() << " " << table.Cell(1, 1).ChoiceList()
                                                      << table.RowCount();

  ProjectObjects code = test::MakeShipProject();
  ShipWithoutPropulsor(code);
  clsMVPropeller& prop = *code.propeller;
  prop.LetBladeCount(4);
  prop.LetExpAreaRatio(0.55);
  prop.LetDiameter(10);
  prop.LetPitchMean(9.5);
  code.propulsion->LetGearEfficiency(0.97);
  code.propulsion->LetShaftEfficiency(0.97);
  code.propulsion->LetGearRatio(4);
  {
    auto engine = std::make_shared<clsMVEngine>();
    engine->Units()->LetPowerIndex(1);
    engine->LetDescription("Test engine");
    engine->LetMaxRatedPower(1000, -1);
    engine->LetMaxRatedRPM(1800, -1);
    engine->LetMaxPowerCount(2);
    engine->LetMaxPowerRPM(0, 1800);
    engine->LetMaxPowerPower(0, -1, 1000);
    engine->LetMaxPowerFuelRate(0, -1, 200);
    engine->LetMaxPowerRPM(1, 1200);
    engine->LetMaxPowerPower(1, -1, 600);
    engine->LetMaxPowerFuelRate(1, -1, 120);
    engine->ConvertAllData(*code.units, *engine->Units());
    code.engine->LetDescription(engine->Description());
    code.engine = engine->CopyClass();
    code.engine->SetLinkedClasses(code.units);
    code.propulsion->LetEngineFileIndex(1);
    code.propulsion->LetEngineRatedRPM(code.engine->MaxRatedRPM());
    code.propulsion->LetEngineRatedPower(code.engine->MaxRatedPower(-1), -1);
  }

  // As Calculate does: the error stacks cleared, resistance, then propulsion.
  life.ClearAllErrorStacks();
  ASSERT_EQ(BuildResistancePrediction(o), 1) << test::CalcErrorReport();
  ASSERT_EQ(BuildPropulsionPrediction(o), 1) << test::CalcErrorReport();
  code.ClearErrorStacks();
  ASSERT_EQ(BuildResistancePrediction(code), 1) << test::CalcErrorReport();
  ASSERT_EQ(BuildPropulsionPrediction(code), 1) << test::CalcErrorReport();

  DataGrid viaTable("dtbViewEdit", 0, 0), direct("dtbViewEdit", 0, 0);
  SetupPropulsionResultsTable(viaTable, o);
  FillPropulsionResultsTable(viaTable, o);
  SetupPropulsionResultsTable(direct, code);
  FillPropulsionResultsTable(direct, code);
  ASSERT_EQ(viaTable.RowCount(), 3);
  ASSERT_EQ(viaTable.ColumnCount(), direct.ColumnCount());
  EXPECT_TRUE(test::SameCellTexts(viaTable, direct, 3, viaTable.ColumnCount()));
  for (int16_t i = 0; i < 3; ++i) {
    EXPECT_EQ(o.speedPerformance->PowerBrakeTotal(i, 0), code.speedPerformance->PowerBrakeTotal(i, 0)) << i;
    EXPECT_EQ(o.speedPerformance->PropulsorRPM(i), code.speedPerformance->PropulsorRPM(i)) << i;
    EXPECT_EQ(o.speedPerformance->PropulsorThrust(i, 0), code.speedPerformance->PropulsorThrust(i, 0)) << i;
    EXPECT_GT(o.speedPerformance->PowerBrakeTotal(i, 0), 0) << i;
  }

  // The propulsion window showing this table, grabbed.
  QWidget window;
  window.setObjectName("frmModePropulsion");
  window.resize(1100, 760);
  table.LetHeadingsVisible(false);
  table.LetRowHeadingsVisible(false);
  const int32_t widths[] = {2300, 1700, 800};
  for (int32_t c = 0; c < 3; ++c) table.Column(c).LetWidth(widths[c]);
  table.LetWidth(6300);
  table.LetHeight(11000);
  viaTable.LetWidth(9900);
  viaTable.LetHeight(11000);
  GridView entry(table, &window);
  entry.move(8, 8);
  GridView results(viaTable, &window);
  results.move(436, 8);
  window.show();
  const QImage shot = test::SaveScreenshot(window, "propulsor-table.png");
  EXPECT_EQ(shot.width(), 1100);
  EXPECT_EQ(shot.height(), 760);
}

TEST_F(PropulsorTableWindows, KTKQProjectCalculatesOnTheEnteredPoints) {
  {
    std::unique_ptr<ProjectSet> set = life.MakeNewProjectSet();
    set->objects = test::MakeShipProject();
    ShipWithoutPropulsor(set->objects);
    life.InstallProject(std::move(set));
  }
  ProjectObjects& o = life.Objects();
  o.propulsion->LetPropulsorCalcType(clsMVPropulsion::kKTKQData);
  o.propellerSeries->LetKTKQCorrection(1);
  o.propellerSeries->LetScaleCorrection(0);
  life.ClearAllErrorStacks();
  ASSERT_EQ(BuildResistancePrediction(o), 1) << test::CalcErrorReport();
  EXPECT_EQ(BuildPropulsionPrediction(o), 0);
  const std::string report = test::CalcErrorReport();
  EXPECT_NE(report.find("KT-KQ data are not defined"), std::string::npos) << report;

  ReferencePropellerSet& ref = life.Open().referencePropeller;
  ref.propeller->LetDescription("Points");
  ref.propeller->LetBladeCount(4);
  ref.propeller->LetExpAreaRatio(0.55);
  ref.ktkq.pitchRatio = 1.0;
  ref.ktkq.J = {0.0, 0.3, 0.6, 0.9, 1.1};
  ref.ktkq.KT = {0.45, 0.36, 0.25, 0.12, 0.03};
  ref.ktkq.KQ = {0.060, 0.050, 0.038, 0.022, 0.010};
  o.propulsion->LetPropulsorCountPerHull(1);
  Fill();
  Choose(6, 1);  // the KT-KQ window closed with Cancel: the points stand
  ASSERT_TRUE(CurrentUserKTKQData());
  life.ClearAllErrorStacks();
  ASSERT_EQ(BuildPropulsionPrediction(o), 1) << test::CalcErrorReport();
  for (int16_t i = 0; i < 3; ++i) {
    double expected = 0;
    ASSERT_EQ(CalcSeriesRoutine13(expected, UserKTKQCoefficient::KT, o.speedPerformance->CoefPropulsorJ(i), nullptr),
              1);
    EXPECT_NEAR(o.speedPerformance->CoefPropulsorKT(i), expected, 1e-9) << i;
  }
}

}  // namespace
}  // namespace varnel
