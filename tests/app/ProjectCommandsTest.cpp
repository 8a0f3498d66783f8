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

// The drivers each Calculate runs and the flags after them: propulsion
// stands on current resistance results, so stale ones are predicted first;
// stale results are never marked current without being computed.
TEST_F(ProjectCommandsTest, FlagsFollowTheDriversResults) {
  struct Case {
    int32_t mode;
    bool resistanceStaleBefore;
    int32_t resistanceResult, propulsionResult;
    const char* runs;
    bool resistanceAfter, propulsionAfter;
  } cases[] = {
      {0, true, 1, 1, "R", false, true},   {0, false, 0, 1, "R", true, true},
      {1, true, 1, 1, "RP", false, false}, {1, true, 0, 1, "RP", true, false},
      {1, true, 1, 0, "RP", false, true},  {1, true, 0, 0, "RP", true, true},
      {1, false, 1, 1, "P", false, false}, {1, false, 1, 0, "P", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", resistance stale " << c.resistanceStaleBefore
                                    << ", results " << c.resistanceResult << c.propulsionResult);
    life.SetCurrentMode(c.mode);
    life.SetNeedCalcResistance(c.resistanceStaleBefore);
    life.SetNeedCalcPropulsion(true);
    CalculateHooks hooks;
    std::string runs;
    hooks.resistanceDriver = [&](ProjectObjects&) {
      runs += 'R';
      return c.resistanceResult;
    };
    hooks.propulsionDriver = [&](ProjectObjects&) {
      runs += 'P';
      return c.propulsionResult;
    };
    const CalculateResult result = RunCalculate(life, hooks);
    EXPECT_EQ(runs, c.runs);
    EXPECT_EQ(result.mode, c.mode);
    EXPECT_EQ(result.outcome, (c.mode == 1 ? c.propulsionResult : c.resistanceResult) != 0
                                  ? CalculateOutcome::Calculated
                                  : CalculateOutcome::Failed);
    EXPECT_EQ(life.NeedCalcResistance(), c.resistanceAfter);
    EXPECT_EQ(life.NeedCalcPropulsion(), c.propulsionAfter);
    EXPECT_STREQ(life.CalculateImage(),
                 c.resistanceAfter || (c.mode == 1 && c.propulsionAfter) ? kNeedCalculateImage : kCalculateImage);
  }
}

// The resistance steps before a propulsion prediction are those of a
// resistance Calculate: cleared error stacks, the events let through, the
// resistance task, and a warning of its own that the propulsion one does
// not repeat.
TEST_F(ProjectCommandsTest, StaleResistanceResultsArePredictedAsAResistanceCalculateDoes) {
  life.SetCurrentMode(1);
  ASSERT_TRUE(life.NeedCalcResistance());  // as opened
  life.Objects().hull->LetErrors("Left over from an edit.");
  std::vector<std::string> steps;
  CalculateHooks hooks;
  hooks.pumpEvents = [&] { steps.push_back("events"); };
  hooks.resistanceDriver = [&](ProjectObjects& o) {
    steps.push_back(o.hull->ErrorsFound() ? "resistance, errors left" : "resistance");
    o.hull->LetErrors("Hull length out of range.");
    AddCalcError("Hull length out of range.");
    return 0;
  };
  hooks.propulsionDriver = [&](ProjectObjects& o) {
    steps.push_back(o.hull->ErrorsFound() ? "propulsion, errors left" : "propulsion");
    AddCalcError("Propeller tip speed high.");
    return 1;
  };
  const CalculateResult result = RunCalculate(life, hooks);
  EXPECT_EQ(steps, (std::vector<std::string>{"events", "resistance", "events", "propulsion", "events"}));
  EXPECT_EQ(result.outcome, CalculateOutcome::Calculated);
  const std::vector<test::RecordedWarning>& warnings = services.messages.warnings;
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0].message, "Resistance prediction");
  EXPECT_NE(warnings[0].location.find("CalcResistance button"), std::string::npos) << warnings[0].location;
  EXPECT_NE(warnings[0].location.find("Hull length out of range."), std::string::npos);
  EXPECT_EQ(warnings[1].message, "Propulsion prediction");
  EXPECT_NE(warnings[1].location.find("CalcPropulsion button"), std::string::npos) << warnings[1].location;
  EXPECT_NE(warnings[1].location.find("Propeller tip speed high."), std::string::npos);
  EXPECT_EQ(warnings[1].location.find("Hull length"), std::string::npos);
  EXPECT_TRUE(life.NeedCalcResistance());
  EXPECT_FALSE(life.NeedCalcPropulsion());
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
    // Yes: the resistance results, stale as opened, are predicted first.
    EXPECT_EQ(runs, (answer == MessageAnswer::Yes ? std::vector<char>{'R', 'P'} : std::vector<char>{'R'}));
    EXPECT_EQ(result.mode, answer == MessageAnswer::Yes ? 1 : 0);
    EXPECT_EQ(life.CurrentMode(), result.mode);
    EXPECT_FALSE(life.NeedCalcResistance());
    EXPECT_EQ(life.NeedCalcPropulsion(), answer == MessageAnswer::No);
    // A second Calculate asks nothing.
    runs.clear();
    RunCalculate(life, hooks);
    EXPECT_EQ(services.messages.messages.size(), 1u);
    EXPECT_EQ(runs, std::vector<char>{answer == MessageAnswer::Yes ? 'P' : 'R'});
    life.SetNeedCalcResistance(true);  // as the next case opens it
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

// Nothing calculated is left: both modes need a Calculate, as in a project
// just opened, and the project is not marked changed.
TEST_F(ProjectCommandsTest, ClearResultsKeepsSpeedsAndChecksAndMarksBothModesStale) {
  RunCalculate(life, {});
  clsMVSpeedPerformance& speeds = *life.Objects().speedPerformance;
  speeds.LetPowerBrakeTotal(1234, 2);
  speeds.LetTipSpeedCheck(2, 2);
  const double speed = speeds.Speed(3);
  const int16_t design = speeds.DesignSpeedIndex();
  life.SetProjectChanged(false);
  ClearAllResults(life);
  EXPECT_EQ(speeds.count(), 8);
  EXPECT_EQ(speeds.Speed(3), speed);
  EXPECT_EQ(speeds.DesignSpeedIndex(), design);
  EXPECT_EQ(speeds.TipSpeedCheck(2), 2);
  for (int16_t n = 0; n < speeds.count(); ++n) {
    EXPECT_EQ(speeds.DragTotal(n), 0);
    EXPECT_EQ(speeds.PowerEffectiveTotal(n), 0);
    EXPECT_EQ(speeds.PowerBrakeTotal(n), 0);
  }
  EXPECT_TRUE(life.NeedCalcResistance());
  EXPECT_TRUE(life.NeedCalcPropulsion());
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
