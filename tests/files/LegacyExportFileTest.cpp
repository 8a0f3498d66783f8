// The legacy project file as a whole: what a plain INI reader sees, the
// worked values, the one atomic write over an existing file, the open
// project before and after, gaps and failures.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "LegacyExportFixture.h"
#include "core/AtomicFile.h"
#include "core/FileWriteCheck.h"
#include "core/VbFormat.h"
#include "files/dialect/FileKinds.h"
#include "files/dialect/clsMVFileINI.h"
#include "files/dialect/clsMVFileJSON.h"

namespace varnel::test {
namespace {

std::vector<std::string> SampleBlockNames() {
  std::vector<std::string> names;
  for (const auto& [name, count] : kSampleBlocks) names.push_back(name);
  return names;
}

void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  ASSERT_TRUE(WriteFileAtomically(path, bytes));
}

// The project document: every block written with its writer (the project
// block from a copy, since its writer stamps the date).
std::string ProjectDocument(ProjectObjects& p) {
  clsMVFileJSON doc;
  doc.ResetParsed();
  p.project->CopyClass()->WriteFileBlock(doc);
  p.units->WriteFileBlock(doc);
  p.waterProperties->WriteFileBlock(doc);
  p.hull->WriteFileBlock(doc);
  p.appendage->WriteFileBlock(doc);
  p.environment->WriteFileBlock(doc);
  p.ittc78Expansion->WriteFileBlock(doc);
  p.resistance->WriteFileBlock(doc);
  p.propulsion->WriteFileBlock(doc);
  p.propeller->WriteFileBlock(doc);
  p.propellerSeries->WriteFileBlock(doc);
  p.propellerSizing->WriteFileBlock(doc);
  p.engine->WriteFileBlock(doc);
  p.waterjet->WriteFileBlock(doc);
  p.speedPerformance->WriteFileBlock(doc);
  return doc.SerializeValue(doc.Parsed);
}

bool ErrorStacksEmpty(ProjectObjects& p) {
  return !p.waterProperties->ErrorsFound() && !p.hull->ErrorsFound() &&
         !p.appendage->ErrorsFound() && !p.environment->ErrorsFound() &&
         !p.propeller->ErrorsFound() && !p.ittc78Expansion->ErrorsFound() &&
         !p.resistance->ErrorsFound() && !p.propulsion->ErrorsFound() &&
         !p.propellerSeries->ErrorsFound() && !p.propellerSizing->ErrorsFound() &&
         !p.speedPerformance->ErrorsFound();
}

TEST_F(LegacyExportTest, SampleReadsWithAPlainIniReader) {
  ASSERT_EQ(Export(), 1);
  EXPECT_TRUE(services.errors.errors.empty());
  const LegacyFile legacy = Exported();
  ASSERT_EQ(legacy.BlockNames(), SampleBlockNames());
  for (const auto& [name, count] : kSampleBlocks) EXPECT_EQ(legacy.TagCount(name), count) << name;

  std::string command = "python3 \"" VARNEL_TEST_DATA_DIR "/files/read_legacy_file.py\" \"" +
                        file.string() + "\"";
  for (const auto& [name, count] : kSampleBlocks) {
    command += " " + name + ":" + std::to_string(count);
  }
  command += " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
  EXPECT_EQ(pclose(pipe), 0) << output;
}

TEST_F(LegacyExportTest, WorkedValues) {
  ASSERT_EQ(Export(), 1);
  const LegacyFile legacy = Exported();
  EXPECT_EQ(legacy.Value("Varnel", "Version"), "5");
  EXPECT_EQ(legacy.Value("Varnel", "Build"), "2.01.0007");
  EXPECT_EQ(legacy.Value("Varnel", "Date"), p.project->LastModified());

  // The coefficient splits add up at every speed.
  const std::vector<double> fric = legacy.Numbers("Results", "FricCoef");
  const std::vector<double> form = legacy.Numbers("Results", "FormCoef");
  const std::vector<double> wave = legacy.Numbers("Results", "WaveCoef");
  const std::vector<double> resi = legacy.Numbers("Results", "ResiCoef");
  const std::vector<double> hull = legacy.Numbers("Results", "HullCoef");
  ASSERT_EQ(legacy.Numbers("Speeds", "Speeds").size(), 8u);
  for (const auto& [key, value] : legacy.Find("Results")->tags) {
    EXPECT_EQ(legacy.Numbers("Results", key).size(), 8u) << key;
  }
  for (size_t i = 0; i < 8; ++i) {
    const double ca = p.speedPerformance->CoefDragBareHullCorrAllowance(static_cast<int16_t>(i));
    EXPECT_NEAR(form[i] + wave[i], resi[i], 1e-8 * std::abs(resi[i])) << i;
    EXPECT_NEAR(fric[i] + resi[i] + ca, hull[i], 1e-8 * hull[i]) << i;
    EXPECT_EQ(legacy.Numbers("Speeds", "Speeds")[i],
              p.speedPerformance->Speed(static_cast<int16_t>(i)));
  }
}

TEST_F(LegacyExportTest, FixedPropellerRpmOnlyWithAGearRatio) {
  struct Case {
    double gearRatio;
    std::optional<std::string> fixedPropRpm;
    size_t systemTags;
  };
  for (const Case& c :
       {Case{2, "900", 37}, Case{0, std::nullopt, 36}, Case{-1, std::nullopt, 36}}) {
    p.propulsion->LetFixedEngineRPM(1800);
    p.propulsion->LetGearRatio(c.gearRatio);
    ASSERT_EQ(Export(), 1);
    const LegacyFile legacy = Exported();
    EXPECT_EQ(legacy.Value("System", "FixedPropRPM"), c.fixedPropRpm) << c.gearRatio;
    EXPECT_EQ(legacy.TagCount("System"), c.systemTags) << c.gearRatio;
  }
}

TEST_F(LegacyExportTest, CupIsWrittenInMillimetres) {
  struct Case {
    int32_t propLengthUnit;
    double cup;
    std::string written;
  };
  for (const Case& c : {Case{2, 0.04, "1.016"}, Case{3, 1.016, "1.016"}, Case{3, 2.5, "2.5"}}) {
    p.units->LetPropLengthIndex(c.propLengthUnit);
    p.propeller->LetCupDrop(c.cup);
    ASSERT_EQ(Export(), 1);
    EXPECT_EQ(Exported().Value("System", "PropCup"), c.written) << c.propLengthUnit;
  }
}

TEST_F(LegacyExportTest, OpenProjectIsUnchanged) {
  p.waterProperties->LetDensity(0);  // its getter records "Water density"
  p.waterProperties->Density();
  ASSERT_TRUE(p.waterProperties->ErrorsFound());
  const std::string before = ProjectDocument(p);
  ASSERT_EQ(Export(), 1);
  EXPECT_EQ(ProjectDocument(p), before);
  EXPECT_TRUE(ErrorStacksEmpty(p));

  // Sized by power with a shaft efficiency of 0: the load counts it as 1.0,
  // the project and every later export keep the 0 as entered.
  p.propellerSizing->LetPropellerSizingIdentity(1);
  p.propulsion->LetShaftEfficiency(0);
  p.propulsion->LetGearEfficiency(0.97);
  for (int pass = 0; pass < 2; ++pass) {
    ASSERT_EQ(Export(), 1);
    EXPECT_EQ(Exported().Value("Hull", "ShaftEff"), "0");
    EXPECT_EQ(p.propulsion->ShaftEfficiency(), 0.0);
    EXPECT_EQ(p.propulsion->GearEfficiency(), 0.97);
  }
  EXPECT_TRUE(ErrorStacksEmpty(p));
}

TEST_F(LegacyExportTest, ExistingFileKeepsForeignBlocksAndLosesOldTags) {
  WriteBytes(file,
             "[Hull]\r\nLengthWL=1\r\nOldTag=7\r\n[Foreign]\r\nKey=value\r\n"
             "[TaskList]\r\nTaskCount=2\r\n");
  ASSERT_EQ(Export(), 1);
  const LegacyFile legacy = Exported();
  EXPECT_EQ(legacy.Value("Foreign", "Key"), "value");
  EXPECT_EQ(legacy.Value("Hull", "OldTag"), std::nullopt);
  EXPECT_EQ(legacy.TagCount("Hull"), 46u);
  // A project without tasks says so.
  EXPECT_EQ(legacy.TagCount("TaskList"), 1u);
  EXPECT_EQ(legacy.Value("TaskList", "TaskCount"), "0");
  // The file's own blocks keep their places; the missing ones follow in order.
  const std::vector<std::string> names = legacy.BlockNames();
  ASSERT_GE(names.size(), 3u);
  EXPECT_EQ(names[0], "Hull");
  EXPECT_EQ(names[1], "Foreign");
  EXPECT_EQ(names[2], "TaskList");
  EXPECT_EQ(names.size(), kSampleBlocks.size() + 1);
}

TEST_F(LegacyExportTest, ProjectWithoutSpeeds) {
  p.speedPerformance->LetCount(0);
  ASSERT_EQ(Export(), 1);
  EXPECT_TRUE(services.errors.errors.empty());
  const LegacyFile legacy = Exported();
  std::vector<std::string> expected = SampleBlockNames();
  std::erase(expected, "Results");
  EXPECT_EQ(legacy.BlockNames(), expected);
  EXPECT_EQ(legacy.Value("Speeds", "Speeds"), "0");
  EXPECT_EQ(legacy.Value("Resistance", "DeltaCa"), std::nullopt);
  EXPECT_EQ(legacy.Value("OptSystem", "DesignSpeed"), std::nullopt);
  EXPECT_EQ(legacy.TagCount("OptSystem"), 10u);
  EXPECT_TRUE(legacy.Value("OptSystem", "MaxPropDiam").has_value());

  // Over a file that holds [Results], that block stays as it was.
  const std::string oldResults = "[Results]\r\nFricCoef=.001,.002\r\n";
  WriteBytes(file, oldResults);
  ASSERT_EQ(Export(), 1);
  EXPECT_EQ(FileBytes(file).substr(0, oldResults.size()), oldResults);
}

// A list of speeds always has a design speed: an index given outside the
// list names its nearest speed, whose design values are written; only a
// list without speeds leaves them out.
TEST_F(LegacyExportTest, DesignSpeedIndexOutsideTheListNamesItsNearestSpeed) {
  const auto designValues = [&](int16_t index) {
    p.speedPerformance->LetDesignSpeedIndex(index);
    EXPECT_EQ(Export(), 1);
    const LegacyFile legacy = Exported();
    return std::pair{legacy.Value("Resistance", "DeltaCa"), legacy.Value("OptSystem", "DesignSpeed")};
  };
  const auto last = static_cast<int16_t>(p.speedPerformance->count() - 1);
  ASSERT_GT(last, 0);
  for (const auto& [outside, named] : {std::pair<int16_t, int16_t>{-1, 0}, {8, last}}) {
    const auto expected = designValues(named);
    ASSERT_NE(expected.second, std::nullopt);
    EXPECT_EQ(designValues(outside), expected) << outside;
  }
  p.speedPerformance->LetCount(0);
  EXPECT_EQ(designValues(0), (std::pair{std::optional<std::string>{}, std::optional<std::string>{}}));
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST_F(LegacyExportTest, FolderThatDoesNotExist) {
  const std::filesystem::path missing = dir.path() / "missing" / "ship.vl5";
  EXPECT_EQ(Export(missing), 0);
  EXPECT_FALSE(std::filesystem::exists(missing.parent_path()));
  EXPECT_TRUE(ErrorStacksEmpty(p));
}

TEST_F(LegacyExportTest, LeaveAtUnitsKeepsTheFileAndTheErrorStacks) {
  const std::string old = "[Varnel]\r\nVersion=4\r\n";
  WriteBytes(file, old);
  p.units->LetLengthIndex(4);  // user-defined: no word
  p.waterProperties->LetDensity(0);
  services.errors.fallback = 0;  // leave
  EXPECT_EQ(Export(), 0);
  ASSERT_EQ(services.errors.errors.size(), 1u);
  EXPECT_EQ(services.errors.errors[0].location, "Writing [Units] block");
  EXPECT_EQ(FileBytes(file), old);
  EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{file.filename().string()});
}

TEST_F(LegacyExportTest, FailedWriteKeepsTheFile) {
  const std::string old = "[Varnel]\r\nVersion=4\r\n";
  WriteBytes(file, old);
  // A file-size limit makes every write past it fail, also for root.
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto savedSignal = signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 512;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const int32_t result = Export();
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, savedSignal);

  EXPECT_EQ(result, 0);
  EXPECT_EQ(FileBytes(file), old);
  EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{file.filename().string()});
}

TEST_F(LegacyExportTest, UserDefinedLengthUnitGoesOnWithoutTheLengthKey) {
  p.units->SetUnitLengthCustomData("span", 0.5);
  p.units->LetLengthIndex(4);
  services.errors.fallback = 5;  // go on
  EXPECT_EQ(Export(), 0);
  ASSERT_EQ(services.errors.errors.size(), 1u);
  EXPECT_EQ(services.errors.errors[0].location, "Writing [Units] block");
  const LegacyFile legacy = Exported();
  EXPECT_EQ(legacy.BlockNames(), SampleBlockNames());
  EXPECT_EQ(legacy.Value("Units", "Length"), std::nullopt);
  EXPECT_EQ(legacy.TagCount("Units"), 24u);
  // The lengths stand as the project holds them, in the user-defined unit.
  EXPECT_EQ(legacy.Value("Hull", "LengthWL"), clsMVFileINI::FloatText(p.hull->LengthWL()));
}

TEST_F(LegacyExportTest, ValueWithoutAWordLeavesOutOnlyItsKeyAndNamesIt) {
  struct Case {
    const char* name;
    void (*change)(ProjectObjects&);
    const char* block;
    const char* key;
  };
  const Case cases[] = {
      {"technique Defined", [](ProjectObjects& s) { s.resistance->LetHullDragTechnique(3); },
       "Resistance", "ResTechniq"},
      {"Kaplan Cylinder", [](ProjectObjects& s) { s.propellerSeries->LetSeries(10); }, "System",
       "PropSeries"},
      {"three struts", [](ProjectObjects& s) { s.appendage->LetStrutCount(3); }, "Appendages",
       "VStrut"},
      {"superstructure 8", [](ProjectObjects& s) { s.environment->LetWindSuperstructureShape(8); },
       "Wind", "Category"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProjectObjects set = LoadCalculatedSample();
    c.change(set);
    // The export is done; the report names the one key left out.
    const LegacyExportReport report = ExportLegacyVL5FileReport(file, set, TaskListData{}, kTestVersion);
    EXPECT_EQ(report.result, 1);
    ASSERT_EQ(report.leftOut.size(), 1u);
    EXPECT_EQ(report.leftOut[0].block, c.block);
    EXPECT_EQ(report.leftOut[0].key, c.key);
    EXPECT_TRUE(services.errors.errors.empty());
    const LegacyFile legacy = Exported();
    ASSERT_EQ(legacy.BlockNames(), SampleBlockNames());
    for (const auto& [name, count] : kSampleBlocks) {
      EXPECT_EQ(legacy.TagCount(name), name == c.block ? count - 1 : count) << name;
    }
    EXPECT_EQ(legacy.Value(c.block, c.key), std::nullopt);
    std::filesystem::remove(file);
  }
}

TEST_F(LegacyExportTest, DescriptionCannotAddLinesOrBlocks) {
  p.project->LetDescription("  Ship\r\n[Hull]\r\nLengthWL=1");
  ASSERT_EQ(Export(), 1);
  const LegacyFile legacy = Exported();
  EXPECT_EQ(legacy.Value("Varnel", "Description"), "Ship [Hull] LengthWL=1");
  EXPECT_EQ(legacy.BlockNames(), SampleBlockNames());
  EXPECT_EQ(legacy.Value("Hull", "LengthWL"), clsMVFileINI::FloatText(p.hull->LengthWL()));
}

// The export writes no file its own reader would refuse: a Description
// that brings the file to exactly the legacy file's bound reads back; one
// character more is refused before anything is written, naming the bound
// and the Description's length, and the file stays as it was.
TEST_F(LegacyExportTest, AFileAtItsReadersBoundReadsBackAndOneByteMoreIsRefused) {
  p.project->LetDescription("d");
  ASSERT_EQ(Export(), 1);
  const std::uintmax_t largest = kLegacyProjectFileKind.largest;
  const std::string fitting(largest - std::filesystem::file_size(file) + 1, 'd');
  p.project->LetDescription(fitting);
  {
    FileWriteWatch watch;
    ASSERT_EQ(Export(), 1) << watch.Reason();
  }
  ASSERT_EQ(std::filesystem::file_size(file), largest);
  {
    clsMVFileINI reader{kLegacyProjectFileKind};
    ASSERT_EQ(reader.ReadBlock("Varnel", file), 1);
    bool error = false;
    std::string errorText;
    EXPECT_TRUE(reader.GetStringFromBlockTag("Description", error, errorText) == fitting);
    EXPECT_FALSE(error) << errorText;
  }

  p.project->LetDescription(fitting + "d");
  std::string before = FileBytes(file);
  FileWriteWatch watch;
  EXPECT_EQ(Export(), 0);
  EXPECT_EQ(watch.Problem(), FileWriteProblem::TooLargeToRead);
  EXPECT_EQ(watch.Reason(), "The file would be 268,435,457 bytes long; a legacy project file is never longer "
                            "than 268,435,456 bytes. Its largest value, [Varnel] Description, is a text of " +
                                FormatNumber(static_cast<double>(fitting.size() + 1), "#,##0") + " characters.");
  EXPECT_TRUE(FileBytes(file) == before);
  EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{file.filename().string()});
}

// NaN and the infinities have no number in the file: each tag that holds
// one is named once (a list by its first such element), nothing is written
// over the old file, and no error window opens.
TEST_F(LegacyExportTest, NumbersThatAreNoNumberAreNamedAndNothingIsWritten) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    std::function<void(ProjectObjects&)> change;
    std::vector<std::string> named;  // "[block] key: value in words"
  };
  const Case cases[] = {
      {"water density NaN", [&](ProjectObjects& s) { s.waterProperties->LetDensity(nan); },
       {"[Condition] Rho: not a number"}},
      {"a height past the largest double",
       [](ProjectObjects& s) {
         s.units->LetLengthIndex(0);  // feet: the lengths are read without a conversion
         s.hull->LetDraftSubmergedMax(1e308);
         s.hull->LetZGravityBelowWL(-1e308);
       },
       {"[Hull] VCGHull: infinity"}},
      {"two speeds infinite",
       [&](ProjectObjects& s) {
         s.speedPerformance->LetSpeed(-inf, 1, -1);
         s.speedPerformance->LetSpeed(inf, 2, -1);
       },
       {"[Speeds] Speeds: minus infinity"}},
  };
  const std::string old = "[Varnel]\r\nVersion=4\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(file, old);
    ProjectObjects set = LoadCalculatedSample();
    c.change(set);
    const LegacyExportReport report = ExportLegacyVL5FileReport(file, set, TaskListData{}, kTestVersion);
    EXPECT_EQ(report.result, 0);
    std::string expected = "The project was not exported to\r\nship.vl5\r\n\r\n"
                           "The legacy file has no number for these values:";
    for (const std::string& line : c.named) expected += "\r\n    " + line;
    expected += "\r\n\r\nNothing was written.";
    EXPECT_EQ(LegacyUnwritableValuesText("ship.vl5", report.unwritable), expected);
    EXPECT_TRUE(services.errors.errors.empty());
    EXPECT_EQ(FileBytes(file), old);
    EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{file.filename().string()});
    EXPECT_TRUE(ErrorStacksEmpty(set));
  }
}

TEST(LegacyUnwritableValues, AMessageListsADozenAndCountsTheRest) {
  const std::vector<LegacyUnwritableValue> values(
      14, {"Results", "Power", std::numeric_limits<double>::infinity()});
  const std::string text = LegacyUnwritableValuesText("a.vl5", values);
  size_t lines = 0;
  for (size_t at = 0; (at = text.find("[Results] Power: infinity", at)) != std::string::npos; ++at) {
    ++lines;
  }
  EXPECT_EQ(lines, 12u);
  EXPECT_NE(text.find("\r\n    and 2 more\r\n\r\nNothing was written."), std::string::npos) << text;
}

}  // namespace
}  // namespace varnel::test
