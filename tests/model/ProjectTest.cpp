#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/VbError.h"
#include "model/clsMVProject.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Lines(const std::string& path) {
  std::vector<std::string> lines;
  std::istringstream in(ReadAll(path));
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

struct ProjectTracker : ::testing::Test {
  test::ScopedTestServices services;
  test::TempDir dir;
  std::string folder = dir.path().string() + "/Marivolta Shared/ProjectTracker/";

  void At(int year, int month, int day, int hour, int minute, int second) {
    services.clock.now = DateTime{year, month, day, hour, minute, second};
  }
  void WriteLog(const std::string& text) {
    std::ofstream(folder + "ProjectTracker.log", std::ios::binary) << text;
  }
};

TEST_F(ProjectTracker, ConstructorMakesTheFolderAndAnEmptyLog) {
  clsMVProject project(folder);
  EXPECT_EQ(project.ProjectTrackerLogPath(), folder + "ProjectTracker.log");
  EXPECT_TRUE(std::filesystem::is_regular_file(project.ProjectTrackerLogPath()));
  EXPECT_EQ(ReadAll(project.ProjectTrackerLogPath()), "");
  // A second object keeps what the log holds.
  WriteLog("x\r\n");
  clsMVProject again(folder);
  EXPECT_EQ(ReadAll(again.ProjectTrackerLogPath()), "x\r\n");
  EXPECT_TRUE(services.messages.warnings.empty());
}

TEST_F(ProjectTracker, DefaultLogLivesInTheUsersDataFolder) {
  const char* old = std::getenv("XDG_DATA_HOME");
  const std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
  clsMVProject project;
  if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1); else unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(project.ProjectTrackerLogPath(), folder + "ProjectTracker.log");
  EXPECT_TRUE(std::filesystem::is_regular_file(folder + "ProjectTracker.log"));
}

TEST_F(ProjectTracker, AnUnwritableLogIsReportedOnceAndStopsNothing) {
  // A folder below a plain file can never be made, whoever runs the test.
  std::ofstream(dir.path() / "plain") << "x";
  const std::string bad = dir.path().string() + "/plain/ProjectTracker/";
  clsMVProject first(bad);
  clsMVProject second(bad);
  second.LetFileName("Tug.mvvl");
  At(2013, 11, 5, 9, 10, 0);
  EXPECT_NO_THROW(second.WriteProjectTrackerLog());
  At(2013, 11, 5, 9, 40, 0);
  EXPECT_NO_THROW(second.WriteProjectTrackerLog());
  second.ReadProjectTrackerFiles("");
  EXPECT_EQ(second.ProjectTrackerFilesCount(), 0);
  ASSERT_EQ(services.messages.warnings.size(), 1u);
  EXPECT_EQ(services.messages.warnings[0].location, bad + "ProjectTracker.log");
}

TEST_F(ProjectTracker, LineHoldsTheTenFieldsOfAStretchOfWork) {
  clsMVProject project(folder);
  project.LetProjectID("P-17");
  project.LetSource("S");
  project.LetFileName("Tug.mvvl");
  project.LetFileFolder("C:\\Work\\");
  At(2013, 11, 5, 9, 10, 0);
  // The first stamp of the object (a project just opened) logs nothing: it
  // has no stretch of work behind it.
  project.WriteProjectTrackerLog();
  EXPECT_EQ(ReadAll(project.ProjectTrackerLogPath()), "");
  At(2013, 11, 5, 9, 40, 30);
  project.WriteProjectTrackerLog();
  const auto lines = Lines(project.ProjectTrackerLogPath());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "Active|2013-11-05|P-17|S|Tug.mvvl||09:10:00|09:40:30|00:30|C:\\Work\\\r");
}

TEST_F(ProjectTracker, UntitledOnlyStampsAndTheCheckIsCaseSensitive) {
  const struct {
    const char* name;
    size_t lines;
  } cases[] = {{"untitled.mvvl", 0}, {"", 0}, {"Untitled.mvvl", 1}, {"Tug.mvvl", 1}};
  for (const auto& c : cases) {
    std::filesystem::remove_all(folder);
    clsMVProject project(folder);
    project.LetFileName(c.name);
    At(2013, 11, 5, 9, 10, 0);
    project.WriteProjectTrackerLog();
    At(2013, 11, 5, 9, 40, 0);
    project.WriteProjectTrackerLog();
    EXPECT_EQ(Lines(project.ProjectTrackerLogPath()).size(), c.lines) << c.name;
  }
  // The stamp of an untitled project starts the next named stretch.
  clsMVProject project(folder);
  project.LetFileName("untitled.mvvl");
  At(2013, 11, 5, 9, 0, 0);
  project.WriteProjectTrackerLog();
  project.LetFileName("Tug.mvvl");
  At(2013, 11, 5, 9, 25, 0);
  project.WriteProjectTrackerLog();
  EXPECT_NE(ReadAll(project.ProjectTrackerLogPath()).find("|09:00:00|09:25:00|00:25|"),
            std::string::npos);
}

TEST_F(ProjectTracker, StampsWithinFiveMinutesMergeIntoTheNextLine) {
  clsMVProject project(folder);
  project.LetFileName("Tug.mvvl");
  At(2013, 11, 5, 9, 0, 0);
  project.WriteProjectTrackerLog();
  At(2013, 11, 5, 9, 3, 0);
  project.WriteProjectTrackerLog();  // 3 minutes: nothing, the stamp stays
  At(2013, 11, 5, 9, 4, 59);
  project.WriteProjectTrackerLog();  // 4 minute boundaries: still nothing
  At(2013, 11, 5, 9, 7, 0);
  project.WriteProjectTrackerLog();
  const auto lines = Lines(project.ProjectTrackerLogPath());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("|09:00:00|09:07:00|00:07|"), std::string::npos);
  // Minute boundaries count, not whole minutes: 10:00:59 to 10:05:00 is 5.
  clsMVProject other(folder);
  other.LetFileName("Barge.mvvl");
  At(2013, 11, 5, 10, 0, 59);
  other.WriteProjectTrackerLog();
  At(2013, 11, 5, 10, 5, 0);
  other.WriteProjectTrackerLog();
  const auto all = Lines(project.ProjectTrackerLogPath());
  ASSERT_EQ(all.size(), 2u);
  EXPECT_NE(all[1].find("|10:00:59|10:05:00|00:04|"), std::string::npos);
}

TEST_F(ProjectTracker, FieldsNeverBreakTheLine) {
  clsMVProject project(folder);
  project.LetFileName("A|B.mvvl");
  project.LetDescription("two\r\nlines | and a bar");
  At(2013, 11, 5, 9, 10, 0);
  project.WriteProjectTrackerLog();
  At(2013, 11, 5, 9, 20, 0);
  project.WriteProjectTrackerLog();
  const auto lines = Lines(project.ProjectTrackerLogPath());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("|A B.mvvl|two  lines   and a bar|"), std::string::npos);
  project.ReadProjectTrackerFiles("");
  ASSERT_EQ(project.ProjectTrackerFilesCount(), 1);
  EXPECT_EQ(project.ProjectTrackerFilesString(0, 4), "A B.mvvl");
}

TEST_F(ProjectTracker, FilesListEachFileOnceWithItsLatestLine) {
  clsMVProject project(folder);
  WriteLog(
      "Active|2013-11-01|P1|S|Tug.mvvl|first|00:00:00|09:00:00|09:00|/w/\r\n"
      "Active|2013-11-02|P1|S|Barge.MVVL|b|00:00:00|09:00:00|09:00|/w/\r\n"
      "Active|2013-11-03|P1|S|Tug.mvvl|second|09:00:00|10:00:00|01:00|/w/\r\n"
      "Active|2013-11-04|P1|S|Tug.mvvl|other folder|09:00:00|10:00:00|01:00|/x/\r\n"
      "Active|2013-11-05|P1|S|Notes.txt|t|09:00:00|10:00:00|01:00|/w/\r\n"
      "Active|2013-11-06|P1|S|Tug.mvvl|cut short\r\n"
      "no separator here\r\n"
      "Active|2013-11-07|P1|S|Tug.mvvl|third|09:00:00|10:00:00|01:00|/w/\r\n");
  project.ReadProjectTrackerFiles("MVVL");
  ASSERT_EQ(project.ProjectTrackerFilesCount(), 3);
  EXPECT_EQ(project.ProjectTrackerFilesString(0, 5), "third");
  EXPECT_EQ(project.ProjectTrackerFilesString(1, 4), "Barge.MVVL");
  EXPECT_EQ(project.ProjectTrackerFilesString(2, 9), "/x/");
  EXPECT_THROW(project.ProjectTrackerFilesString(3, 0), VbError);
  EXPECT_THROW(project.ProjectTrackerFilesString(0, 10), VbError);

  project.ReadProjectTrackerFiles("");
  EXPECT_EQ(project.ProjectTrackerFilesCount(), 4);
}

TEST_F(ProjectTracker, HistoryCollectsTheMatchingLines) {
  clsMVProject project(folder);
  WriteLog(
      "Active|2013-11-01|P1|S|Tug.mvvl|a|00:00:00|09:00:00|09:00|/w/\r\n"
      "Active|2013-11-02|P2|S|Barge.mvvl|b|00:00:00|09:00:00|09:00|/w/\r\n"
      "Active|2013-11-02|P1|S|Tug.mvvl|c|09:00:00|10:00:00|01:00|/x/\r\n");
  const struct {
    int32_t field;
    const char* value;
    int32_t count;
  } cases[] = {{4, "  Tug.mvvl ", 2}, {2, "P1", 2}, {9, "/x/", 1}, {1, "2013-11-02", 2},
               {1, "not a date", 0}, {3, "S", 0},       {4, "tug.mvvl", 0}};
  for (const auto& c : cases) {
    project.ReadProjectTrackerHistory(c.field, c.value);
    EXPECT_EQ(project.ProjectTrackerHistoryCount(), c.count) << c.field << " " << c.value;
  }
  project.ReadProjectTrackerHistory(4, "Tug.mvvl");
  EXPECT_EQ(project.ProjectTrackerHistoryString(1, 5), "c");
  EXPECT_THROW(project.ProjectTrackerHistoryString(2, 0), VbError);
}

TEST_F(ProjectTracker, CountLetsResizeTheLists) {
  clsMVProject project(folder);
  project.LetProjectTrackerFilesCount(2);
  EXPECT_EQ(project.ProjectTrackerFilesCount(), 2);
  EXPECT_THROW(project.ProjectTrackerFilesString(1, 0), VbError);  // entries without fields
  EXPECT_THROW(project.ProjectTrackerFilesString(2, 0), VbError);
  project.LetProjectTrackerHistoryCount(0);
  EXPECT_EQ(project.ProjectTrackerHistoryCount(), 0);
}

TEST_F(ProjectTracker, BlockWritesItsKeysAndStampsTheWriter) {
  clsMVProject project(folder);
  project.LetFileName("Tug.mvvl");
  project.LetFileFolder("/w/");
  project.LetFilePath("/w/Tug.mvvl");
  project.LetDescription("Harbour tug");
  project.LetProjectID("P-17");
  project.LetLastModified("long ago");
  At(2013, 11, 5, 9, 40, 30);
  clsMVFileJSON file;
  ASSERT_EQ(project.WriteFileBlock(file), 1);
  EXPECT_EQ(project.LastModified(), "05-Nov-13 09:40");
  const auto block = file.ParsedTable()->Item("Project").AsTable();
  EXPECT_EQ(block->Keys(), (std::vector<std::string>{"FileName", "FileFolder", "FilePath",
                                                     "LastModified", "Source", "Description",
                                                     "ID"}));
  EXPECT_EQ(block->Item("ID").AsText(), "P-17");
  EXPECT_EQ(block->Item("LastModified").AsText(), "05-Nov-13 09:40");

  clsMVProject back(folder);
  ASSERT_EQ(back.ReadFileBlock(file), 1);
  EXPECT_EQ(back.FileName(), "Tug.mvvl");
  EXPECT_EQ(back.FilePath(), "/w/Tug.mvvl");
  EXPECT_EQ(back.Description(), "Harbour tug");
  EXPECT_EQ(back.ProjectID(), "P-17");
  EXPECT_EQ(back.Source(), project.Source());

  // A failing write still stamps the object.
  clsMVFileJSON failing;
  failing.AddError("earlier trouble");
  At(2014, 1, 2, 8, 5, 0);
  EXPECT_EQ(project.WriteFileBlock(failing), 0);
  EXPECT_EQ(project.LastModified(), "02-Jan-14 08:05");
  ASSERT_EQ(services.messages.warnings.size(), 1u);
  EXPECT_EQ(services.messages.warnings[0].message, "File write error");
  EXPECT_EQ(services.messages.warnings[0].location, "Writing [Project] block\r\nearlier trouble");
}

TEST_F(ProjectTracker, MissingBlockAndKeysAreListed) {
  clsMVProject project(folder);
  project.LetDescription("kept?");
  clsMVFileJSON file;
  EXPECT_EQ(project.ReadFileBlock(file), 0);
  EXPECT_EQ(file.GetParserErrors(), "Missing: \"Project\" [Group]");
  EXPECT_EQ(project.Description(), "");

  clsMVFileJSON partial;
  auto block = JsonValue::MakeTable().AsTable();
  block->Add("FileName", JsonValue::MakeText("Tug.mvvl"));
  partial.ParsedTable()->Add("Project", JsonValue(block));
  EXPECT_EQ(project.ReadFileBlock(partial), 0);
  EXPECT_EQ(project.FileName(), "Tug.mvvl");
  EXPECT_NE(partial.GetParserErrors().find("Project \"ID\" [String]"), std::string::npos);
}

TEST_F(ProjectTracker, CopyCarriesTheIdentity) {
  clsMVProject project(folder);
  project.LetFileName("Tug.mvvl");
  project.LetSource("S");
  project.LetProjectID("P-17");
  project.LetDescription("d");
  const auto copy = project.CopyClass();
  copy->LetFileName("Other.mvvl");
  EXPECT_EQ(project.FileName(), "Tug.mvvl");
  EXPECT_EQ(copy->ProjectID(), "P-17");
  EXPECT_EQ(copy->Description(), "d");
  EXPECT_EQ(copy->ProjectTrackerLogPath(), project.ProjectTrackerLogPath());
  EXPECT_FALSE(project.ReadFileBlockLegacy("/w/Tug.vl5"));
  EXPECT_EQ(project.FileName(), "Tug.mvvl");
  EXPECT_EQ(project.ProjectIDFieldName(), "  Project ID:");
  EXPECT_EQ(project.DescriptionFieldName(), "  Description:");
}

}  // namespace
}  // namespace varnel
