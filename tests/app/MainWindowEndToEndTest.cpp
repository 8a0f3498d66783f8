// One session through the main window's commands on the propulsion fixture:
// open, Calculate in both modes, the report saved as PDF, the graph saved as
// JPEG, and the legacy and ship file round trips through Export and Import.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QToolBar>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "ProgramWindowFixture.h"
#include "app/ProjectCommands.h"
#include "app/frmVarnel.h"
#include "core/modMVAllData.h"
#include "graphs/GraphState.h"
#include "model/ProjectLifeCycle.h"
#include "platform/ScopedPlatformEnvironment.h"
#include "platform/qt/FileDialogService.h"
#include "prediction/modMVPropulsion.h"
#include "prediction/modMVResistance.h"
#include "reports/ReportAssembly.h"
#include "reports/ReportResultsTable.h"
#include "reports/ReportTools.h"
#include "shell/ModeWindow.h"
#include "ui/UiTestSupport.h"
#include "ui/frmModePropulsion.h"
#include "ui/frmModeResistance.h"
#include "viewer/library/Pellora.h"
#include "shell/modMVInterfaceTheme.h"
#include "support/BuildTreeFile.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

const std::string kFixture = std::string(VARNEL_TEST_DATA_DIR) + "/app/CoastalShipPropulsion.mvvl";

struct HullAndSpeeds {
  double lengthWL = 0;
  double displacement = 0;
  std::vector<double> speeds;
  int32_t lengthUnit = 0;
};

HullAndSpeeds Snapshot(ProjectObjects& set) {
  HullAndSpeeds s{set.hull->LengthWL(), set.hull->Displacement(), {}, set.units->LengthIndex()};
  for (int16_t i = 0; i < set.speedPerformance->count(); ++i) s.speeds.push_back(set.speedPerformance->Speed(i));
  return s;
}

class MainWindowEndToEnd : public test::ProgramWindowTest {
 protected:
  std::vector<std::string> TakeMessageTitles() {
    std::vector<std::string> titles;
    for (const auto& message : services.messages.messages) titles.push_back(message.title);
    services.messages.messages.clear();
    return titles;
  }
};

TEST_F(MainWindowEndToEnd, OpenCalculateBothModesSaveTheGraphAndRoundTripTheExports) {
  fs::copy_file(kFixture, Path("coastal.mvvl"));
  dialogs.Choose(Path("coastal.mvvl"), 0);
  window->mnuFileOpen->trigger();
  ASSERT_TRUE(window->windowTitle().endsWith("[coastal.mvvl]")) << window->windowTitle().toStdString();
  services.messages.messages.clear();

  window->mnuAnalysisCalculate->trigger();
  EXPECT_TRUE(services.messages.warnings.empty());
  EXPECT_FALSE(life.NeedCalcResistance());
  EXPECT_TRUE(life.NeedCalcPropulsion());
  QAction* sensitivity = frmVarnel::Button(window->tlbMainProcess, "Sensitivity");
  EXPECT_TRUE(sensitivity->isEnabled());  // a predicted resistance
  EXPECT_TRUE(window->mnuAnalysisResistanceSensitivity->isEnabled());

  window->mnuViewPropulsion->trigger();
  window->mnuAnalysisCalculate->trigger();
  EXPECT_TRUE(services.messages.warnings.empty());
  EXPECT_FALSE(life.NeedCalcResistance());
  EXPECT_FALSE(life.NeedCalcPropulsion());
  EXPECT_FALSE(sensitivity->isEnabled());

  // The brake power at the design speed is the drivers' own on the same file.
  ProjectLifeCycle direct;
  ASSERT_TRUE(direct.OpenProject(kFixture));
  ASSERT_EQ(BuildResistancePrediction(direct.Objects()), 1);
  ASSERT_EQ(BuildPropulsionPrediction(direct.Objects()), 1);
  const int16_t design = life.Objects().speedPerformance->DesignSpeedIndex();
  ASSERT_EQ(design, 3);
  const double brake = life.Objects().speedPerformance->PowerBrakeTotal(design);
  EXPECT_GT(brake, 0);
  EXPECT_DOUBLE_EQ(brake, direct.Objects().speedPerformance->PowerBrakeTotal(design));

  // The data and results report of the program's report assembly, saved as PDF.
  window->mnuToolsReportLong->trigger();
  EXPECT_EQ(propulsion->enmDisplayType, 1);
  EXPECT_GE(propulsion->ReportViewer().PageCount(), 1);
  window->resize(1280, 860);
  QApplication::processEvents();
  EXPECT_TRUE(window->grab().save(QString::fromStdString(test::BuildTreeFile("MainWindowDataAndResultsReport.png"))));
  dialogs.Choose(Path("report.pdf"), 0);
  window->mnuToolsReportSaveAs->trigger();
  const auto [check, checkStatus] = test::RunTool("qpdf --check '" + Path("report.pdf") + "'");
  EXPECT_EQ(checkStatus, 0) << "qpdf (package qpdf): " << check;
  const auto [text, textStatus] = test::RunTool("pdftotext -layout '" + Path("report.pdf") + "' -");
  ASSERT_EQ(textStatus, 0) << "pdftotext (package poppler-utils): " << text;
  const clsMVSpeedPerformance& results = *life.Objects().speedPerformance;
  for (int16_t i = 0; i < results.count(); ++i)
    EXPECT_NE(text.find(ReportSpeedCell(results, i)), std::string::npos) << ReportSpeedCell(results, i) << "\n" << text;
  EXPECT_NE(text.find(results.PowerBrakeTotalFormatted(design)), std::string::npos)
      << results.PowerBrakeTotalFormatted(design) << "\n" << text;
  window->mnuToolsGraphSingle->trigger();  // back to the graph view

  dialogs.Choose(Path("graph.jpg"), 0);
  frmVarnel::Button(window->tlbMainProcess, "SaveGraph")->trigger();
  ASSERT_TRUE(fs::exists(Path("graph.jpg")));
  const std::string djpeg = "djpeg -pnm '" + Path("graph.jpg") + "' > '" + Path("graph.pnm") + "'";
  ASSERT_EQ(std::system(djpeg.c_str()), 0) << "djpeg (package libjpeg-turbo-progs) could not decode the graph";

  // Export, then Import of the export: a new untitled project in the export folder.
  const HullAndSpeeds before = Snapshot(life.Objects());
  fs::create_directory(Path("export"));
  struct Case {
    const char* name;
    int exportFilter;
    int importType;
    bool speeds;  // the ship file holds no speeds
  };
  for (const Case& c : {Case{"export/coastal.vl5", 0, kImportLegacyProject, true},
                        Case{"export/coastal.ship", 1, kImportShipObject, false}}) {
    SCOPED_TRACE(c.name);
    dialogs.Choose(Path(c.name), c.exportFilter);
    window->mnuFileExport->trigger();
    ASSERT_TRUE(fs::exists(Path(c.name)));
    life.SetProjectChanged(true);
    services.messages.answers = {MessageAnswer::No};
    dialogs.Choose(Path(c.name), c.importType);
    window->mnuFileImport->trigger();
    // The save question only: the export's file imports whole, with no
    // note on its format and never an error.
    EXPECT_EQ(TakeMessageTitles(), std::vector<std::string>{"Warning"});
    EXPECT_TRUE(window->windowTitle().endsWith("untitled.mvvl]")) << window->windowTitle().toStdString();
    EXPECT_EQ(life.Objects().project->FilePath(), (dir.path() / "export" / "untitled.mvvl").string());
    const HullAndSpeeds after = Snapshot(life.Objects());
    EXPECT_NEAR(after.lengthWL, before.lengthWL, 1e-3);
    EXPECT_NEAR(after.displacement, before.displacement, 1e-2);
    EXPECT_EQ(after.lengthUnit, before.lengthUnit);
    if (!c.speeds) continue;
    ASSERT_EQ(after.speeds.size(), before.speeds.size());
    for (size_t i = 0; i < before.speeds.size(); ++i) EXPECT_NEAR(after.speeds[i], before.speeds[i], 1e-3) << i;
  }
}

}  // namespace
}  // namespace varnel
