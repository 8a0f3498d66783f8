#include "model/ProjectFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Cp1252.h"
#include "core/FileRead.h"
#include "core/VbFormat.h"
#include "model/ProjectLifeCycle.h"
#include "platform/ScopedPlatformEnvironment.h"
#include "support/SameText.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;
using test::ReadFileText;
using test::WriteFileText;
const fs::path kData = fs::path(VARNEL_TEST_DATA_DIR) / "model";

// The shell's answer to a command (stdout), "" when it could not run.
std::string Run(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

// The block names of a project file as jq reads them after decoding cp1252.
std::vector<std::string> BlocksByJq(const fs::path& path) {
  const std::string out =
      Run("iconv -f cp1252 -t utf-8 '" + path.string() + "' | jq -r 'keys_unsorted[]'");
  std::vector<std::string> names;
  size_t begin = 0;
  for (size_t end; (end = out.find('\n', begin)) != std::string::npos; begin = end + 1) {
    names.push_back(out.substr(begin, end - begin));
  }
  return names;
}

std::string JqValue(const fs::path& path, const std::string& filter) {
  std::string out = Run("iconv -f cp1252 -t utf-8 '" + path.string() + "' | jq -c '" + filter + "'");
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

// The file's bytes, read at once however large.
std::string WholeFile(const std::string& path) {
  std::string bytes;
  EXPECT_TRUE(ReadWholeFile(path, bytes, SIZE_MAX)) << path;
  return bytes;
}

class ProjectFileTest : public ::testing::Test {
 protected:
  std::string Copy(const std::string& fixture, const std::string& name) {
    const std::string path = env.Root() + name;
    fs::copy_file(kData / fixture, path, fs::copy_options::overwrite_existing);
    return path;
  }
  std::string Write(const std::string& name, const std::string& text) {
    const std::string path = env.Root() + name;
    WriteFileText(path, text);
    return path;
  }

  test::ScopedPlatformEnvironment env;
  test::ScopedTestServices services;
};

TEST_F(ProjectFileTest, ANewProjectIsSavedAsTheFifteenBlocksInOrder) {
  ProjectLifeCycle life;
  life.CreateNewProject();
  const std::string path = env.Root() + "New.mvvl";
  const SaveProjectResult saved = life.SaveProjectAs(path, "14-Dec-26 09:30");
  EXPECT_TRUE(saved.Saved());
  EXPECT_FALSE(life.ProjectChanged());
  const std::vector<std::string> expected(kProjectFileBlocks.begin(), kProjectFileBlocks.end());
  EXPECT_EQ(BlocksByJq(path), expected);
  EXPECT_EQ(life.Objects().project->FileName(), "New.mvvl");
  EXPECT_TRUE(services.messages.messages.empty());
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST_F(ProjectFileTest, SavingOverAFileKeepsWhatTheProgramDoesNotWrite) {
  const std::string path = Write("Merge.mvvl",
                                 "{\r\n"
                                 "\t\"Custom\": {\"Owner\": \"yard\"},\t/* ours */\r\n"
                                 "\t\"Hull\": {\"LengthWL\": 10,\t/* waterline */\r\n"
                                 "\t\t\"PaintColour\": \"red\"}\r\n"
                                 "}\r\n");
  ProjectLifeCycle life;
  ASSERT_TRUE(life.OpenProject(path));
  life.Objects().hull->LetLengthWL(64.5);
  life.TaskList().Count = 1;
  life.TaskList().Items[0] = {"ToDo", "Report", "Print the report", "", 0};
  life.SetProjectChanged(true);
  EXPECT_TRUE(life.SaveProject().Saved());
  EXPECT_FALSE(life.ProjectChanged());

  const std::string text = Cp1252ToUtf8(ReadFileText(path));
  EXPECT_NE(text.find("\"Owner\": \"yard\"\r\n\t},\t/* ours */"), std::string::npos);
  EXPECT_NE(text.find("\"LengthWL\": 64.5,\t/* waterline */"), std::string::npos);
  EXPECT_NE(text.find("\"Owner\": \"yard\""), std::string::npos);
  EXPECT_NE(text.find("\"PaintColour\": \"red\""), std::string::npos);
  EXPECT_LT(text.find("\"Custom\""), text.find("\"Hull\""));  // blocks keep their places

  // Opening the saved file restores the values and copies the engine ratings.
  life.Objects().engine->LetMaxRatedRPM(1750);
  life.Objects().engine->LetMaxRatedPower(2400);
  life.SaveProject();
  ProjectLifeCycle other;
  ASSERT_TRUE(other.OpenProject(path));
  EXPECT_EQ(other.Objects().hull->LengthWL(), 64.5);
  EXPECT_EQ(other.TaskList().Count, 1);
  EXPECT_EQ(other.TaskList().Items[0].Task, "Print the report");
  EXPECT_EQ(other.Objects().propulsion->EngineRatedRPM(), 1750);
  EXPECT_EQ(other.Objects().propulsion->EngineRatedPower(), 2400);
  EXPECT_EQ(other.Objects().project->FilePath(), path);
  EXPECT_TRUE(services.errors.errors.empty());
}

// Save As onto a file of another project replaces it: nothing of that file
// (an unknown block, a waterjet, a key of a block) comes into the new one.
// Save As onto the project's own file is a save and keeps them.
TEST_F(ProjectFileTest, SaveAsOntoAnotherProjectWritesThisProjectAlone) {
  const std::string otherText =
      "{\r\n"
      "\t\"Custom\": {\"Owner\": \"yard\"},\r\n"
      "\t\"Hull\": {\"LengthWL\": 10, \"PaintColour\": \"red\"},\r\n"
      "\t\"Waterjet\": {\"Description\": \"Someone else's jet\"}\r\n"
      "}\r\n";
  const std::string other = Write("Other.mvvl", otherText);
  ProjectLifeCycle life;
  life.CreateNewProject();
  const std::string own = env.Root() + "Own.mvvl";
  ASSERT_TRUE(life.SaveProjectAs(own, "then").Saved());
  life.Objects().hull->LetLengthWL(64.5);
  ASSERT_TRUE(life.SaveProjectAs(other, "now").Saved());
  const std::vector<std::string> expected(kProjectFileBlocks.begin(), kProjectFileBlocks.end());
  EXPECT_EQ(BlocksByJq(other), expected);
  EXPECT_EQ(JqValue(other, ".Hull | has(\"PaintColour\")"), "false");
  EXPECT_EQ(JqValue(other, ".Hull.LengthWL"), "64.5");

  // An untitled project saved over another project's file: the same.
  ProjectLifeCycle untitled;
  untitled.CreateNewProject();
  const std::string second = Write("Second.mvvl", otherText);
  ASSERT_TRUE(untitled.SaveProjectAs(second, "now").Saved());
  EXPECT_EQ(BlocksByJq(second), expected);

  // Onto its own file, by another spelling of the path: merged as a save is.
  const std::string mine = Write("Mine.mvvl", otherText);
  ProjectLifeCycle opened;
  ASSERT_TRUE(opened.OpenProject(mine));
  ASSERT_TRUE(opened.SaveProjectAs(env.Root() + "./Mine.mvvl", "now").Saved());
  EXPECT_EQ(JqValue(mine, ".Custom.Owner"), "\"yard\"");
  EXPECT_EQ(JqValue(mine, ".Hull.PaintColour"), "\"red\"");
  EXPECT_EQ(JqValue(mine, ".Waterjet.Description"), "\"Someone else's jet\"");
  EXPECT_TRUE(services.errors.errors.empty());
}

// A value that cannot be read in one key of a table's count or of a data-set
// index costs that key only: the speeds, the power curve and the waterjet the
// file holds are all saved again.
TEST_F(ProjectFileTest, AnUnreadableCountOrIndexKeepsTheDataOfItsBlock) {
  const std::string base = JqValue(
      kData / "WaterjetProject.mvvl",
      ".SpeedPerformance.Count = 5 | .SpeedPerformance.DesignSpeedIndex = 2"
      " | .SpeedPerformance.Speed = [10,12,14,16,18]"
      " | .Engine.MaxPowerCount = 3 | .Engine.MaxPower.RPM = [1800,1500,1200,0,0,0,0,0,0,0]"
      " | .Engine.MaxPower.Power = [900,700,500,0,0,0,0,0,0,0]");
  ASSERT_FALSE(base.empty());
  const std::string basePath = Write("Base.mvvl", base);
  // What every save must keep, as one line of jq's answer.
  const std::string kKept =
      "[.SpeedPerformance.Speed, .SpeedPerformance.Count, .Engine.MaxPowerCount,"
      " .Engine.MaxPower.RPM, .Engine.MaxPower.Power, .Waterjet]";
  const std::string kept = JqValue(basePath, kKept);
  ASSERT_EQ(kept.substr(0, 60), "[[10,12,14,16,18],5,3,[1800,1500,1200,0,0,0,0,0,0,0],[900,70");
  ASSERT_NE(kept.find("\"PowerSeries\""), std::string::npos);
  struct Case {
    const char* key;
    const char* bad;
  };
  const Case cases[] = {
      {".SpeedPerformance.DesignSpeedIndex", "null"},
      {".SpeedPerformance.DesignSpeedIndex", "[3]"},
      {".SpeedPerformance.DesignSpeedIndex", "{}"},
      {".SpeedPerformance.DesignSpeedIndex", "\"abc\""},
      {".SpeedPerformance.Count", "null"},
      {".SpeedPerformance.Count", "[5]"},
      {".SpeedPerformance.Count", "99999"},
      {".Engine.MaxPowerCount", "null"},
      {".Engine.MaxPowerCount", "{}"},
      {".Engine.MaxPowerCount", "99999"},
      {".Propulsion.WaterjetFileIndex", "null"},
      {".Propulsion.WaterjetFileIndex", "[1]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.bad);
    test::ScopedTestServices local;
    local.messages.answers = {MessageAnswer::No};
    const std::string path =
        Write("Bad.mvvl", JqValue(basePath, std::string(c.key) + " = " + c.bad));
    ProjectLifeCycle life;
    ASSERT_TRUE(life.OpenProject(path));
    const std::string saved = env.Root() + "Saved.mvvl";
    fs::remove(saved);
    ASSERT_TRUE(life.SaveProjectAs(saved, "now").Saved());
    EXPECT_EQ(JqValue(saved, kKept), kept);
    const std::string design = JqValue(saved, ".SpeedPerformance.DesignSpeedIndex");
    if (std::string(c.key).ends_with("DesignSpeedIndex")) {
      EXPECT_TRUE(design == "0" || design == "-1") << design;
    } else {
      EXPECT_EQ(design, "2");
    }
    EXPECT_TRUE(local.errors.errors.empty());
    // The bad value was named to the user: the format question was asked.
    EXPECT_EQ(local.messages.messages.size(), 1u);
  }
}

TEST_F(ProjectFileTest, AFailedSaveChangesNothing) {
  ProjectLifeCycle life;
  life.CreateNewProject();
  const std::string before = env.Root() + "Before.mvvl";
  ASSERT_TRUE(life.SaveProjectAs(before, "then").Saved());
  const std::string beforeBytes = ReadFileText(before);
  const std::string stamped = life.Objects().project->LastModified();
  life.Objects().hull->LetLengthWL(99);
  life.SetProjectChanged(true);
  services.messages.messages.clear();

  // The target folder is a regular file: no save, also for root.
  const std::string blocked = env.UnwritableFolder() + "After.mvvl";
  const SaveProjectResult saved = life.SaveProjectAs(blocked, "now");
  EXPECT_FALSE(saved.Saved());
  EXPECT_FALSE(saved.fileWritten);
  EXPECT_TRUE(life.ProjectChanged());
  EXPECT_EQ(life.Objects().project->FilePath(), before);
  EXPECT_EQ(life.Objects().project->FileName(), "Before.mvvl");
  EXPECT_EQ(life.Objects().project->LastModified(), stamped);
  ASSERT_EQ(services.messages.messages.size(), 1u);
  EXPECT_EQ(services.messages.messages[0].title, "File Write Error");
  EXPECT_TRUE(test::SameText(ReadFileText(before), beforeBytes));
}

// A save writes no project File > Open would refuse: a Description that
// brings the file to exactly the project file's bound opens again; one
// character more is refused before anything is written, the message naming
// the bound and the Description's length, and the file and the project
// stay as they were.
TEST_F(ProjectFileTest, AProjectAtItsReadersBoundOpensAgainAndOneByteMoreIsRefused) {
  ProjectLifeCycle life;
  life.CreateNewProject();
  const std::string path = env.Root() + "Large.mvvl";
  life.Objects().project->LetDescription("d");
  ASSERT_TRUE(life.SaveProjectAs(path, "then").Saved());
  const std::uintmax_t largest = kProjectFileKind.largest;
  const std::string fitting(largest - fs::file_size(path) + 1, 'd');
  life.Objects().project->LetDescription(fitting);
  ASSERT_TRUE(life.SaveProject().Saved());
  ASSERT_EQ(fs::file_size(path), largest);
  {
    ProjectLifeCycle other;
    ASSERT_TRUE(other.OpenProject(path));
    EXPECT_TRUE(other.Objects().project->Description() == fitting);
  }
  EXPECT_TRUE(services.messages.messages.empty());

  life.Objects().project->LetDescription(fitting + "d");
  life.SetProjectChanged(true);
  const std::string before = WholeFile(path);
  EXPECT_FALSE(life.SaveProject().Saved());
  EXPECT_TRUE(life.ProjectChanged());
  ASSERT_EQ(services.messages.messages.size(), 1u);
  EXPECT_EQ(services.messages.messages[0].title, "File Write Error");
  EXPECT_EQ(services.messages.messages[0].text,
            "The project could not be saved to:\r\n" + path +
                "\r\n\r\nThe file would be 134,217,729 bytes long; a project file is never longer than "
                "134,217,728 bytes. Its largest value, Project > Description, is a text of " +
                FormatNumber(static_cast<double>(fitting.size() + 1), "#,##0") +
                " characters. The file on disk was left as it was.");
  EXPECT_TRUE(WholeFile(path) == before);
}

TEST_F(ProjectFileTest, AWaterjetProjectKeepsItsPropellerBlocksAndWritesItsJetInTheNewUnits) {
  const std::string path = Copy("WaterjetProject.mvvl", "Jet.mvvl");
  const std::string originalPropeller = JqValue(path, ".Propeller");
  const std::string originalSeries = JqValue(path, ".PropellerSeries");
  const std::string originalSizing = JqValue(path, ".PropellerSizing");
  ProjectLifeCycle life;
  ASSERT_TRUE(life.OpenProject(path));
  ProjectObjects& o = life.Objects();
  EXPECT_EQ(o.propeller->BladeCount(), 4);  // the file's propeller is not read
  EXPECT_EQ(o.waterjet->Power(0), 1000);
  EXPECT_TRUE(services.messages.messages.empty());

  // Metric units: the waterjet's power follows into kW.
  const std::shared_ptr<clsMVUnits> before = o.units->CopyClass();
  o.units->LetPowerIndex(1);
  o.units->LetForceIndex(1);
  o.waterjet->ConvertAllData(*o.units, *before);
  ASSERT_TRUE(life.SaveProject().Saved());
  EXPECT_EQ(JqValue(path, ".Propeller"), originalPropeller);
  EXPECT_EQ(JqValue(path, ".PropellerSeries"), originalSeries);
  EXPECT_EQ(JqValue(path, ".PropellerSizing"), originalSizing);
  EXPECT_EQ(JqValue(path, ".Units.Power"), "\"kW\"");
  const double kw = std::stod(JqValue(path, ".Waterjet.PowerSeries[\"0\"].Power"));
  EXPECT_NEAR(kw, 745.7, 0.05);

  // Saved under a new name: the same three blocks and the same waterjet data.
  const std::string renamed = env.Root() + "Jet copy.mvvl";
  ASSERT_TRUE(life.SaveProjectAs(renamed, "now").Saved());
  EXPECT_EQ(JqValue(renamed, ".Propeller"), originalPropeller);
  EXPECT_EQ(JqValue(renamed, ".PropellerSeries"), originalSeries);
  EXPECT_EQ(JqValue(renamed, ".PropellerSizing"), originalSizing);
  EXPECT_EQ(JqValue(renamed, ".Waterjet"), JqValue(path, ".Waterjet"));

  // A project without waterjet data writes none.
  ProjectLifeCycle plain;
  plain.CreateNewProject();
  const std::string none = env.Root() + "NoJet.mvvl";
  ASSERT_TRUE(plain.SaveProjectAs(none, "now").Saved());
  EXPECT_EQ(JqValue(none, "has(\"Waterjet\")"), "false");
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST_F(ProjectFileTest, TheTemplateFillsANewProjectSilently) {
  ProjectLifeCycle life;
  life.SetTemplateEnabled(1);
  life.SetTemplateFile(Copy("TemplateProject.mvvl", "Template.mvvl"));
  life.TaskList().Count = 1;
  life.TaskList().Items[0].Task = "before";
  life.CreateNewProject();
  const ProjectObjects& o = life.Objects();
  EXPECT_EQ(o.hull->LengthWL(), 42);
  EXPECT_EQ(o.propeller->BladeCount(), 3);
  EXPECT_EQ(o.propulsion->EngineRatedRPM(), 2100);
  EXPECT_EQ(o.propulsion->EngineRatedPower(), 1600);
  EXPECT_EQ(o.engine->Description(), "");  // the engine itself is not taken
  EXPECT_EQ(o.project->Source(), ProgramSourceStamp());
  EXPECT_EQ(o.project->FileName(), "untitled.mvvl");
  EXPECT_EQ(o.speedPerformance->count(), 1);
  EXPECT_EQ(life.TaskList().Count, 2);
  EXPECT_EQ(life.TaskList().Items[1].Notes, "from the lines plan");
  EXPECT_FALSE(life.ProjectChanged());
  EXPECT_TRUE(services.messages.messages.empty());  // no "Environment": still no question
  EXPECT_TRUE(services.messages.warnings.empty());
  EXPECT_TRUE(services.errors.errors.empty());
}

struct LegacyCase {
  const char* source;
  int32_t engineIndex;
  int32_t waterjetIndex;
  int32_t ktkqIndex;
};

TEST_F(ProjectFileTest, IndexesOfOlderReleasesAreRepaired) {
  const LegacyCase cases[] = {
      {"Marivolta Varnel 2012", 1, 1, 1}, {"Varnel 12.0.14", 1, 1, 0}, {"Varnel 12.00.0003", 1, 1, 0},
      {"Varnel 12.1.0", 0, 0, 1},         {"Varnel 12.0.15", 0, 0, 1}, {"Varnel 11.9.1", 0, 0, 1},
      {"Varnel twelve", 0, 0, 1},         {"Varnel 12.0.x", 0, 0, 1},  {"Varnel 12.0.14.2", 0, 0, 1},
      {"Other 12.0.14", 0, 0, 1},
  };
  const std::string fixture = ReadFileText((kData / "LegacyStamped.mvvl").string());
  for (const LegacyCase& c : cases) {
    SCOPED_TRACE(c.source);
    std::string text = fixture;
    const std::string stamp = "\"Marivolta Varnel 2012\"";
    text.replace(text.find(stamp), stamp.size(), "\"" + std::string(c.source) + "\"");
    const std::string path = Write("Legacy.mvvl", text);
    std::unique_ptr<ProjectSet> set = MakeUntitledProjectSet();
    set->referencePropeller.propeller->LetDescription("Reference propeller");
    ASSERT_TRUE(OpenProjectFile(path, *set).opened);
    EXPECT_EQ(set->objects.propulsion->EngineFileIndex(), c.engineIndex);
    EXPECT_EQ(set->objects.propulsion->WaterjetFileIndex(), c.waterjetIndex);
    EXPECT_EQ(set->objects.propulsion->KTKQFileIndex(), c.ktkqIndex);
  }
  EXPECT_TRUE(services.errors.errors.empty());
  EXPECT_TRUE(services.messages.messages.empty());
}

TEST_F(ProjectFileTest, AFileThatIsNoProjectReplacesNothing) {
  const std::string cases[] = {
      Write("Garbage.mvvl", "\x01\x02 this is not a project"),
      Write("Empty.mvvl", ""),
      Write("Other.mvvl", R"({"Recipe": {"Flour": 500}})"),
      Write("List.mvvl", "[1, 2, 3]"),
      env.Root() + "Missing.mvvl",
      env.Root(),
  };
  for (const std::string& path : cases) {
    SCOPED_TRACE(path);
    test::ScopedTestServices local;
    ProjectLifeCycle life;
    life.CreateNewProject();
    life.Objects().hull->LetLengthWL(12);
    life.SetProjectChanged(true);
    ProjectSet* before = &life.Open();
    EXPECT_FALSE(life.OpenProject(path));
    EXPECT_EQ(&life.Open(), before);
    EXPECT_EQ(life.Objects().project->FileName(), "untitled.mvvl");
    EXPECT_TRUE(life.ProjectChanged());
    ASSERT_EQ(local.messages.messages.size(), 1u);
    EXPECT_EQ(local.messages.messages[0].title, "File Open Error");
    EXPECT_TRUE(local.errors.errors.empty());
  }
}

TEST_F(ProjectFileTest, AProjectWithMissingBlocksAsksTheFormatQuestion) {
  const std::string path = Write("Part.mvvl", R"({"Hull": {"LengthWL": 33}})");
  services.messages.answers = {MessageAnswer::Yes};
  ProjectLifeCycle life;
  ASSERT_TRUE(life.OpenProject(path));
  EXPECT_EQ(life.Objects().hull->LengthWL(), 33);
  EXPECT_EQ(life.TaskList().Count, 0);
  ASSERT_EQ(services.messages.messages.size(), 1u);
  EXPECT_EQ(services.messages.messages[0].title, "File specification warning");
  ASSERT_EQ(services.messages.warnings.size(), 1u);
  EXPECT_EQ(services.messages.warnings[0].message,
            "Project file specification warning\r\n    File Source: \r\n    Application: " +
                ProgramSourceStamp());
  EXPECT_NE(services.messages.warnings[0].location.find("Missing: \"TaskList\" [Group]"),
            std::string::npos);
}

// Hostile documents: each opens or fails with one message, never the error window.
TEST_F(ProjectFileTest, HostileDocumentsNeverReachTheErrorWindow) {
  const std::string full = Cp1252ToUtf8(ReadFileText((kData / "WaterjetProject.mvvl").string()));
  std::string hugeCount = full;
  hugeCount.replace(hugeCount.find("\"Count\": 1,\r\n\t\t\"DesignSpeedIndex\""), 11, "\"Count\": 99999,");
  std::string hugeTasks = full;
  hugeTasks.replace(hugeTasks.find("\"Count\": 1,\r\n\t\t\"0\""), 11, "\"Count\": 99999,");
  std::string huge = full;
  huge.replace(huge.find("\"LengthWL\": 80"), 14, "\"LengthWL\": 1e999");
  std::string list = full;
  list.replace(list.find("\"LengthWL\": 80"), 14, "\"LengthWL\": [80]");
  const std::string documents[] = {hugeCount, hugeTasks, huge, list, full.substr(0, full.size() / 2),
                                   full.substr(0, 7)};
  for (const std::string& document : documents) {
    test::ScopedTestServices local;
    local.messages.answers = {MessageAnswer::Yes};
    const std::string path = Write("Hostile.mvvl", Utf8ToCp1252(document));
    ProjectLifeCycle life;
    life.CreateNewProject();
    life.OpenProject(path);
    EXPECT_TRUE(local.errors.errors.empty());
    EXPECT_LE(local.messages.messages.size(), 1u);
    EXPECT_GE(life.Objects().speedPerformance->count(), 0);
  }
  // The count and the number that do not fit are lines of their keys.
  test::ScopedTestServices local;
  local.messages.answers = {MessageAnswer::Yes};
  ProjectLifeCycle life;
  ASSERT_TRUE(life.OpenProject(Write("Count.mvvl", Utf8ToCp1252(hugeCount))));
  ASSERT_EQ(local.messages.warnings.size(), 1u);
  EXPECT_NE(local.messages.warnings[0].location.find("\"Count\" [Integer: Overflow]"),
            std::string::npos);
  ASSERT_TRUE(life.OpenProject(Write("Huge.mvvl", Utf8ToCp1252(huge))));
  ASSERT_EQ(local.messages.warnings.size(), 2u);
  EXPECT_NE(local.messages.warnings[1].location.find("Overflow: LengthWL"), std::string::npos);
  EXPECT_EQ(life.Objects().hull->LengthWL(), 0);
  // A list where a number belongs is a line of its block and key.
  ASSERT_TRUE(life.OpenProject(Write("List.mvvl", Utf8ToCp1252(list))));
  ASSERT_EQ(local.messages.warnings.size(), 3u);
  EXPECT_NE(local.messages.warnings[2].location.find("Hull \"LengthWL\" [Float: wrong type: list]"),
            std::string::npos)
      << local.messages.warnings[2].location;
  EXPECT_TRUE(local.errors.errors.empty());
}

// A text where a number belongs reads as 0 and is listed with the items the
// format question offers, never silently.
TEST_F(ProjectFileTest, ATextWhereANumberBelongsIsListedWhenTheFileOpens) {
  std::string text = Cp1252ToUtf8(ReadFileText((kData / "WaterjetProject.mvvl").string()));
  text.replace(text.find("\"LengthWL\": 80"), 14, "\"LengthWL\": \"abc\"");
  services.messages.answers = {MessageAnswer::Yes};
  ProjectLifeCycle life;
  ASSERT_TRUE(life.OpenProject(Write("Text.mvvl", Utf8ToCp1252(text))));
  EXPECT_EQ(life.Objects().hull->LengthWL(), 0);
  ASSERT_EQ(services.messages.messages.size(), 1u);
  EXPECT_EQ(services.messages.messages[0].title, "File specification warning");
  ASSERT_EQ(services.messages.warnings.size(), 1u);
  EXPECT_NE(services.messages.warnings[0].location.find("\"LengthWL\" [Float: not a number: abc]"),
            std::string::npos)
      << services.messages.warnings[0].location;
}

// A file cut short or with text after its end is refused by name and place.
TEST_F(ProjectFileTest, ABrokenFileIsRefusedNamingWhereItBreaks) {
  const std::string full = ReadFileText((kData / "WaterjetProject.mvvl").string());
  const std::string part = full.substr(0, full.size() / 3);
  const auto lines = [](const std::string& text) {
    return std::to_string(std::count(text.begin(), text.end(), '\n') + 1);
  };
  struct Case {
    std::string path, where;
  } const cases[] = {
      {Write("Cut.mvvl", part),
       "the text ends inside a table or a list at line " + lines(part) + ", column " +
           std::to_string(part.size() - part.rfind('\n')) + " (byte " +
           std::to_string(part.size() + 1) + ")."},
      {Write("Extra.mvvl", full + "}\r\n"),
       "more text follows the end of the document at line " + lines(full) + ", column 1 (byte " +
           std::to_string(full.size() + 1) + ")."},
  };
  for (const Case& c : cases) {
    test::ScopedTestServices local;
    ProjectLifeCycle life;
    life.CreateNewProject();
    EXPECT_FALSE(life.OpenProject(c.path));
    EXPECT_EQ(life.Objects().project->FileName(), "untitled.mvvl");
    ASSERT_EQ(local.messages.messages.size(), 1u);
    EXPECT_EQ(local.messages.messages[0].text,
              "The project file could not be opened:\r\n" + c.path +
                  "\r\n\r\nThe file is not a whole project document: " + c.where);
  }
}

TEST_F(ProjectFileTest, ReadOnlyMeansNoWriteBitOnTheFileOrItsFolder) {
  const std::string path = Write("Locked.mvvl", "{}");
  EXPECT_FALSE(ProjectFileIsReadOnly(path));
  EXPECT_FALSE(ProjectFileIsReadOnly(env.Root() + "New.mvvl"));
  chmod(path.c_str(), 0444);
  EXPECT_TRUE(ProjectFileIsReadOnly(path));
  fs::create_directories(env.Root() + "locked");
  chmod((env.Root() + "locked").c_str(), 0555);
  EXPECT_TRUE(ProjectFileIsReadOnly(env.Root() + "locked/New.mvvl"));
  chmod((env.Root() + "locked").c_str(), 0755);
}

// The temporaries of the saves a kill cut short beside the file.
size_t TemporariesOf(const fs::path& path) {
  const std::string prefix = "." + path.filename().string() + ".varnel-save-";
  size_t count = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path())) {
    const std::string name = entry.path().filename().string();
    if (name.size() == prefix.size() + 6 && name.rfind(prefix, 0) == 0) ++count;
  }
  return count;
}

// A program killed while it saves leaves at most its temporary, never a
// broken project; the next program that saves the file clears the litter.
TEST_F(ProjectFileTest, SavesKilledHalfWayLeaveNoTemporaryAfterTheNextSave) {
  ProjectLifeCycle life;
  life.CreateNewProject();
  const std::string description(4 << 20, 'd');  // a save takes a while
  life.Objects().project->LetDescription(description);
  const fs::path path = env.Root() + "Killed.mvvl";
  ASSERT_TRUE(life.SaveProjectAs(path.string(), "14-Dec-26 09:30").Saved());

  // A child saving in a loop, killed a few times at different points of a save.
  const auto saveInChild = [&](bool loop) {
    const pid_t child = fork();
    if (child == 0) {
      bool saved = true;
      do {
        saved = life.SaveProjectAs(path.string(), "14-Dec-26 09:30").Saved();
      } while (loop && saved);
      _exit(saved ? 0 : 1);
    }
    return child;
  };
  for (int kill = 0; kill < 8; ++kill) {
    const pid_t child = saveInChild(true);
    ASSERT_GT(child, 0);
    ::usleep(static_cast<useconds_t>(5000 + kill * 7919));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
  }
  // One stale temporary at least, whatever the kills hit.
  WriteFileText((path.parent_path() / ".Killed.mvvl.varnel-save-Stale1").string(), "{");
  fs::last_write_time(path.parent_path() / ".Killed.mvvl.varnel-save-Stale1",
                      fs::file_time_type::clock::now() - std::chrono::hours(1));
  ASSERT_GE(TemporariesOf(path), 1u);

  // The next program to save it: a process started after the kills.
  ::usleep(200000);
  const pid_t next = saveInChild(false);
  ASSERT_GT(next, 0);
  int status = 0;
  ASSERT_EQ(::waitpid(next, &status, 0), next);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(TemporariesOf(path), 0u);

  ProjectLifeCycle reopened;
  ASSERT_TRUE(reopened.OpenProject(path.string()));
  EXPECT_EQ(reopened.Objects().project->Description(), description);
}

}  // namespace
}  // namespace varnel
