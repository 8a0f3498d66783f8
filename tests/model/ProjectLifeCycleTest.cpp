#include "model/ProjectLifeCycle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/ClearAllErrorStacksHook.h"
#include "platform/ScopedPlatformEnvironment.h"
#include "platform/modAppErrorHandler.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

class RecordingGraphHook final : public IProjectGraphHook {
 public:
  struct Graphs final : ProjectGraphObjects {};
  std::shared_ptr<ProjectGraphObjects> MakeProjectGraphs() override {
    calls.push_back("make");
    return std::make_shared<Graphs>();
  }
  void ProjectInstalled(ProjectSet& set) override {
    calls.push_back(set.graphs ? "installed with graphs" : "installed without graphs");
  }
  void SetDefaultGraphSelections() override { calls.push_back("defaults"); }
  std::vector<std::string> calls;
};

class ProjectLifeCycleTest : public ::testing::Test {
 protected:
  test::ScopedPlatformEnvironment env;
  test::ScopedTestServices services;
  ProjectLifeCycle life;
};

TEST_F(ProjectLifeCycleTest, ANewProjectWithoutTemplate) {
  SetProgramVersion({12, 1, 3});
  life.CreateNewProject();
  const ProjectSet& set = life.Open();
  const ProjectObjects& o = set.objects;
  EXPECT_EQ(o.project->FileName(), "untitled.mvvl");
  EXPECT_EQ(o.project->Source(), "Varnel 12.01.0003");
  EXPECT_EQ(o.speedPerformance->count(), 1);
  EXPECT_EQ(set.resistanceReference.speedPerformance->count(), 0);
  EXPECT_EQ(set.propulsionReference.speedPerformance->count(), 0);
  EXPECT_EQ(o.propeller->BladeCount(), 4);
  EXPECT_EQ(o.appendage->StabilizerDynamicMultiplier(), 1.0);
  EXPECT_EQ(o.units->SigDigits(), 10);
  // Every object of a set is linked to objects of its own set only.
  EXPECT_EQ(o.hull->Units(), o.units);
  EXPECT_EQ(set.resistanceReference.hull->Units(), set.resistanceReference.units);
  EXPECT_NE(set.resistanceReference.units, o.units);
  EXPECT_EQ(set.referencePropeller.propeller->Units(), set.referencePropeller.units);
}

TEST_F(ProjectLifeCycleTest, ANewProjectIsStaleForResistanceAndUnchanged) {
  std::vector<std::string> images;
  life.SetCalculateImageObserver([&](const char* key) { images.emplace_back(key); });
  for (const bool before : {false, true}) {
    life.SetNeedCalcResistance(before);
    life.SetNeedCalcPropulsion(!before);
    life.SetProjectChanged(true);
    life.CreateNewProject();
    EXPECT_TRUE(life.NeedCalcResistance());
    EXPECT_FALSE(life.NeedCalcPropulsion());
    EXPECT_FALSE(life.ProjectChanged());
  }
  EXPECT_EQ(images, (std::vector<std::string>{"NeedCalculate", "NeedCalculate"}));

  // The image follows the flags of the current mode.
  EXPECT_STREQ(CalculateImageKey(false, true, 0), "Calculate");
  EXPECT_STREQ(CalculateImageKey(false, true, 1), "NeedCalculate");
  EXPECT_STREQ(CalculateImageKey(true, false, 1), "NeedCalculate");
  EXPECT_STREQ(CalculateImageKey(false, false, 1), "Calculate");
  life.SetNeedCalcResistance(false);
  life.SetCurrentMode(1);
  life.RefreshCalculateImage();
  EXPECT_EQ(images.back(), "Calculate");
}

TEST_F(ProjectLifeCycleTest, TheTemplateFileMustExistUnderItsExactName) {
  const std::string path = env.Root() + "Base.mvvl";
  test::WriteFileText(path, "{}");
  struct Case {
    int32_t enabled;
    std::string file;
    bool exists;
  } cases[] = {{1, path, true},        {0, path, false},
               {1, "", false},         {1, "None defined", false},
               {1, env.Root() + "Gone.mvvl", false},
               {1, env.Root() + "base.mvvl", false},
               {1, env.Root(), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    life.SetTemplateEnabled(c.enabled);
    life.SetTemplateFile(c.file);
    EXPECT_EQ(life.TemplateFileExists(), c.exists);
  }
}

TEST_F(ProjectLifeCycleTest, ClearAllErrorStacksLeavesFiveObjectsAlone) {
  life.CreateNewProject();
  ProjectObjects& o = life.Objects();
  const std::vector<DataObject*> cleared = {o.waterProperties.get(), o.hull.get(),
                                            o.appendage.get(),       o.environment.get(),
                                            o.propeller.get(),       o.propulsion.get(),
                                            o.propellerSeries.get(), o.propellerSizing.get(),
                                            o.speedPerformance.get(), o.engine.get()};
  const std::vector<DataObject*> kept = {o.ittc78Expansion.get(), o.resistance.get(),
                                         o.waterjet.get()};
  for (DataObject* object : cleared) object->LetErrors("fault");
  for (DataObject* object : kept) object->LetErrors("fault");
  // The import readers reach the open project's stacks through their hook.
  ClearAllErrorStacks();
  for (DataObject* object : cleared) EXPECT_FALSE(object->ErrorsFound());
  for (DataObject* object : kept) EXPECT_TRUE(object->ErrorsFound());
}

TEST_F(ProjectLifeCycleTest, InstallingGivesTheEngineTheOpenProject) {
  RecordingGraphHook graphs;
  life.SetGraphHook(&graphs);
  std::vector<ProjectSet*> installed;
  life.AddInstallObserver([&](ProjectSet& set) { installed.push_back(&set); });
  life.CreateNewProject();
  ProjectObjects& o = life.Objects();
  EXPECT_EQ(installed, std::vector<ProjectSet*>{&life.Open()});
  EXPECT_EQ(graphs.calls, (std::vector<std::string>{"make", "installed with graphs"}));
  life.SetDefaultGraphSelections();
  EXPECT_EQ(graphs.calls.back(), "defaults");

  // The data-set labels and the rudder location are the open project's.
  o.engine->LetDescription("Main engine");
  o.propulsion->LetEngineFileIndex(1);
  EXPECT_NE(o.propulsion->EngineFileLabel().find("Main engine"), std::string::npos);
  o.ittc78Expansion->LetRudderLocation(1);
  EXPECT_EQ(o.appendage->RudderLocation(), 1);
  EXPECT_TRUE(services.errors.errors.empty());

  // A set made but not installed changes nothing of the open project.
  std::unique_ptr<ProjectSet> pending = life.MakeNewProjectSet();
  pending->objects.ittc78Expansion->LetRudderLocation(0);
  EXPECT_EQ(o.appendage->RudderLocation(), 1);
  EXPECT_EQ(installed.size(), 1u);
  life.InstallProject(std::move(pending));
  EXPECT_EQ(life.Objects().appendage->RudderLocation(), 0);
}

TEST_F(ProjectLifeCycleTest, ATaskListStaysUnlessTheNewSetBroughtOne) {
  life.TaskList().Count = 1;
  life.TaskList().Items[0].Task = "kept";
  life.CreateNewProject();
  EXPECT_EQ(life.TaskList().Count, 1);
  std::unique_ptr<ProjectSet> set = life.MakeNewProjectSet();
  set->taskList.emplace();
  life.InstallProject(std::move(set));
  EXPECT_EQ(life.TaskList().Count, 0);
}

TEST_F(ProjectLifeCycleTest, TheRescueCopyAndTheExitGoThroughTheOpenProject) {
  life.CreateNewProject();
  life.Objects().hull->LetLengthWL(77);
  const std::string path = SaveProjectForErrorReport();
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(fs::exists(path));
  EXPECT_EQ(life.Objects().project->FileName(), "untitled.mvvl");  // the project keeps its name
  ProjectLifeCycle other;
  ASSERT_TRUE(other.OpenProject(path));
  EXPECT_EQ(other.Objects().hull->LengthWL(), 77);

  int ends = 0;
  other.SetEndProgram([&] { ++ends; });
  ExitApplication();
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(other.HasProject());  // what runs until the program ends still finds it
}

}  // namespace
}  // namespace varnel
