// The headless logic of Calculate, Clear results, Import and Export on the
// life cycle, with scripted answers and stand-in drivers where a case needs one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/ProjectCommands.h"
#include "core/modMVAllData.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "model/ProjectLifeCycle.h"
#include "platform/ScopedPlatformEnvironment.h"
#include "platform/modMVSystemUtilities.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

const std::string kFixture = std::string(VARNEL_TEST_DATA_DIR) + "/prediction/CoastalShip.mvvl";

class ProjectCommandsTest : public testing::Test {
 protected:
  void SetUp() override {
    SetGlobalConstants();  // what the program's start-up sets before any prediction
    ASSERT_TRUE(life.OpenProject(kFixture));
    services.messages.messages.clear();
    services.messages.warnings.clear();
  }
  std::string Path(const std::string& name) const { return (dir.path() / name).string(); }
  std::string ReadAll(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  test::ScopedPlatformEnvironment env;
  test::ScopedTestServices services;
  test::TempDir dir;
  ProjectLifeCycle life;
};

TEST_F(ProjectCommandsTest, ResistanceCalculateComputesAndMarksPropulsionStale) {
  life.SetCurrentMode(0);
  std::vector<int32_t> shown;
  CalculateHooks hooks;
  hooks.showResults = [&](int32_t mode) { shown.push_back(mode); };
  const CalculateResult result = RunCalculate(life, hooks);
  EXPECT_EQ(result.outcome, CalculateOutcome::Calculated);
  EXPECT_EQ(shown, std::vector<int32_t>{0});
  EXPECT_FALSE(life.NeedCalcResistance());
  EXPECT_TRUE(life.NeedCalcPropulsion());
  EXPECT_TRUE(life.ProjectChanged());
  EXPECT_STREQ(life.CalculateImage(), kCalculateImage);
  const clsMVSpeedPerformance& speeds = *life.Objects().speedPerformance;
  ASSERT_EQ(speeds.count(), 8);
  for (int16_t n = 0; n < speeds.count(); ++n) EXPECT_GT(speeds.DragTotal(n), 0) << "speed " << n;
  EXPECT_GT(speeds.DragTotal(7), speeds.DragTotal(0));
}

// The flags after each mode's success and failure (stale results are never
// marked current without being computed).
TEST_F(ProjectCommandsTest, FlagsFollowTheDriversResult) {
  struct Case {
    int32_t mode;
    bool resistanceStaleBefore;
    int32_t driverResult;
    bool resistanceAfter, propulsionAfter;
  } cases[] = {
      {0, true, 1, false, true},  {0, false, 0, true, true},
      {1, true, 1, true, false},  {1, false, 1, false, false},
      {1, false, 0, false, true},
  };
  for (const Case& c : cases) {
    life.SetCurrentMode(c.mode);
    life.SetNeedCalcResistance(c.resistanceStaleBefore);
    life.SetNeedCalcPropulsion(true);
    CalculateHooks hooks;
    int32_t runs = 0;
    const auto driver = [&](ProjectObjects&) {
      ++runs;
      return c.driverResult;
    };
    (c.mode == 1 ? hooks.propulsionDriver : hooks.resistanceDriver) = driver;
    RunCalculate(life, hooks);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(life.NeedCalcResistance(), c.resistanceAfter) << c.mode << c.driverResult;
    EXPECT_EQ(life.NeedCalcPropulsion(), c.propulsionAfter) << c.mode << c.driverResult;
  }
}

TEST_F(ProjectCommandsTest, AFailureWithoutACauseNeverShowsAnEarlierReport) {
  CalculateHooks hooks;
  hooks.resistanceDriver = [](ProjectObjects&) {
    AddCalcError("Hull length out of range.");
    return 0;
  };
  RunCalculate(life, hooks);
  ASSERT_EQ(services.messages.warnings.size(), 1u);
  EXPECT_EQ(services.messages.warnings[0].message, "Resistance prediction");
  EXPECT_NE(services.messages.warnings[0].location.find("Hull length out of range."), std::string::npos);
  EXPECT_EQ(services.messages.warnings[0].speed, -1);

  hooks.resistanceDriver = [](ProjectObjects&) { return 0; };
  RunCalculate(life, hooks);
  ASSERT_EQ(services.messages.warnings.size(), 2u);
  EXPECT_EQ(services.messages.warnings[1].location, kFailedWithoutCause);
  EXPECT_TRUE(life.NeedCalcResistance());

  // A success that recorded errors still shows them once.
  hooks.resistanceDriver = [](ProjectObjects&) {
    AddCalcError("Froude number above the method's range.");
    return 1;
  };
  RunCalculate(life, hooks);
  ASSERT_EQ(services.messages.warnings.size(), 3u);
  EXPECT_NE(services.messages.warnings[2].location.find("Froude number"), std::string::npos);
  EXPECT_FALSE(life.NeedCalcResistance());
}

TEST_F(ProjectCommandsTest, TheSizingQuestion) {
  for (const MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::No}) {
    life.SetCurrentMode(0);
    life.SetPropulsionSizingChanged(true);
    services.messages.answers = {answer};
    services.messages.messages.clear();
    std::vector<char> runs;
    CalculateHooks hooks;
    hooks.resistanceDriver = [&](ProjectObjects&) { runs.push_back('R'); return 1; };
    hooks.propulsionDriver = [&](ProjectObjects&) { runs.push_back('P'); return 1; };
    const CalculateResult result = RunCalculate(life, hooks);
    ASSERT_EQ(services.messages.messages.size(), 1u);
    EXPECT_EQ(services.messages.messages[0].title, "Propulsion Sizing");
    EXPECT_FALSE(life.PropulsionSizingChanged());
    EXPECT_EQ(runs, std::vector<char>{answer == MessageAnswer::Yes ? 'P' : 'R'});
    EXPECT_EQ(result.mode, answer == MessageAnswer::Yes ? 1 : 0);
    EXPECT_EQ(life.CurrentMode(), result.mode);
    // A second Calculate asks nothing.
    RunCalculate(life, hooks);
    EXPECT_EQ(services.messages.messages.size(), 1u);
  }
  // Propulsion mode never asks and clears the flag.
  life.SetCurrentMode(1);
  life.SetPropulsionSizingChanged(true);
  CalculateHooks hooks;
  hooks.propulsionDriver = [](ProjectObjects&) { return 1; };
  services.messages.messages.clear();
  RunCalculate(life, hooks);
  EXPECT_TRUE(services.messages.messages.empty());
  EXPECT_FALSE(life.PropulsionSizingChanged());
}

TEST_F(ProjectCommandsTest, ClearResultsKeepsSpeedsChecksAndFlags) {
  RunCalculate(life, {});
  clsMVSpeedPerformance& speeds = *life.Objects().speedPerformance;
  speeds.LetPowerBrakeTotal(1234, 2);
  speeds.LetTipSpeedCheck(2, 2);
  const double speed = speeds.Speed(3);
  const int16_t design = speeds.DesignSpeedIndex();
  life.SetProjectChanged(false);
  ClearAllResults(speeds);
  EXPECT_EQ(speeds.count(), 8);
  EXPECT_EQ(speeds.Speed(3), speed);
  EXPECT_EQ(speeds.DesignSpeedIndex(), design);
  EXPECT_EQ(speeds.TipSpeedCheck(2), 2);
  for (int16_t n = 0; n < speeds.count(); ++n) {
    EXPECT_EQ(speeds.DragTotal(n), 0);
    EXPECT_EQ(speeds.PowerEffectiveTotal(n), 0);
    EXPECT_EQ(speeds.PowerBrakeTotal(n), 0);
  }
  EXPECT_FALSE(life.NeedCalcResistance());
  EXPECT_FALSE(life.ProjectChanged());
}

// Export, then import of the exported file, for both exchange formats.
TEST_F(ProjectCommandsTest, ExportAndImportRoundTrips) {
  const double lengthWL = life.Objects().hull->LengthWL();
  const double speed = life.Objects().speedPerformance->Speed(4);
  const int32_t lengthUnit = life.Objects().units->LengthIndex();
  for (const auto& [name, exportType, importType] :
       {std::tuple{"ship.vl5", 0, kImportLegacyProject}, std::tuple{"ship.ship", 1, kImportShipObject}}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(life.OpenProject(kFixture));
    ASSERT_TRUE(ExportProjectFile(life, Path(name), exportType));
    life.SetNeedCalcPropulsion(true);
    EXPECT_NE(ImportProjectFile(life, Path(name), importType), ImportCommandResult::Failed);
    const clsMVProject& project = *life.Objects().project;
    EXPECT_EQ(project.FileName(), "untitled.mvvl");
    EXPECT_EQ(project.FilePath(), GetFolderFromPath(Path(name)) + "untitled.mvvl");
    EXPECT_NEAR(life.Objects().hull->LengthWL(), lengthWL, 1e-3);
    EXPECT_NEAR(life.Objects().speedPerformance->Speed(4), speed, 1e-3);
    EXPECT_EQ(life.Objects().units->LengthIndex(), lengthUnit);
    EXPECT_EQ(life.Objects().speedPerformance->count(), 8);
    EXPECT_EQ(life.TaskList().Count, 0);
    EXPECT_FALSE(life.ProjectChanged());
    EXPECT_TRUE(life.NeedCalcResistance());
    EXPECT_FALSE(life.NeedCalcPropulsion());
  }
}

TEST_F(ProjectCommandsTest, AGarbageFileLeavesTheOpenProjectAsItWas) {
  std::ofstream(Path("garbage.vl5")) << "\x01\x02 not a project\n";
  life.TaskList().Count = 2;
  life.SetProjectChanged(true);
  life.SetNeedCalcResistance(false);
  ProjectObjects* before = &life.Objects();
  EXPECT_EQ(ImportProjectFile(life, Path("garbage.vl5"), kImportLegacyProject), ImportCommandResult::Failed);
  EXPECT_EQ(&life.Objects(), before);
  EXPECT_EQ(life.Objects().project->FileName(), "CoastalShip.mvvl");
  EXPECT_EQ(life.TaskList().Count, 2);
  EXPECT_TRUE(life.ProjectChanged());
  EXPECT_FALSE(life.NeedCalcResistance());
  ASSERT_EQ(services.messages.messages.size(), 1u);
  EXPECT_EQ(services.messages.messages[0].title, "File Import Error");
}

TEST_F(ProjectCommandsTest, TheHullOnlyImportMarksBothResultsStale) {
  ASSERT_TRUE(ExportProjectFile(life, Path("hull.vl5"), 0));
  RunCalculate(life, {});
  life.SetNeedCalcPropulsion(false);
  life.SetProjectChanged(false);
  life.Objects().hull->LetLengthWL(1.0);
  ImportProjectFile(life, Path("hull.vl5"), kImportLegacyHullOnly);
  EXPECT_GT(life.Objects().hull->LengthWL(), 10);
  EXPECT_EQ(life.Objects().project->FileName(), "CoastalShip.mvvl");
  EXPECT_TRUE(life.NeedCalcResistance());
  EXPECT_TRUE(life.NeedCalcPropulsion());
  EXPECT_TRUE(life.ProjectChanged());
  EXPECT_STREQ(life.CalculateImage(), kNeedCalculateImage);
}

TEST_F(ProjectCommandsTest, ExportOntoAReadOnlyFileWritesNothing) {
  const std::string path = Path("locked.vl5");
  std::ofstream(path) << "keep me";
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_FALSE(ExportProjectFile(life, path, 0));
  EXPECT_EQ(ReadAll(path), "keep me");
  ASSERT_EQ(services.messages.messages.size(), 1u);
  EXPECT_EQ(services.messages.messages[0].text,
            "The project could not be exported. The selected file is Read-only.");
  fs::permissions(path, fs::perms::owner_all);
}

TEST(ProjectCommandFilters, TypesInTheDialogsOrder) {
  EXPECT_EQ(ImportFilter().substr(0, 43), std::string("Legacy Varnel project file (*.vl5)\0*.vl5\0Le", 43));
  EXPECT_NE(ImportFilter().find(std::string("Marivolta Ostrana (*.mvf)\0*.mvf\0", 32)), std::string::npos);
  using namespace std::string_literals;
  EXPECT_EQ(ExportFilter(),
            "Legacy Varnel project file (*.vl5)\0*.vl5\0Marivolta Common Ship Object (*.ship)\0*.ship\0"s);
}

}  // namespace
}  // namespace varnel
