// File > Export to the legacy project file, as the user meets it: the open
// project stays as entered, and an existing file keeps the blocks the export
// does not write, each character of them the file's code page cannot hold
// named, or is left as it is, its size named, when it is too large to read.
#include <gtest/gtest.h>

#include <QAction>

#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/ProjectCommands.h"
#include "app/frmVarnel.h"
#include "core/Cp1252.h"
#include "core/Utf8.h"
#include "files/dialect/FileKinds.h"
#include "graphs/GraphState.h"
#include "model/ProjectFile.h"
#include "model/ProjectLifeCycle.h"
#include "model/ProjectSet.h"
#include "model/TaskList.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/ScopedPlatformEnvironment.h"
#include "support/HostileFiles.h"
#include "support/TestServices.h"
#include "support/qt/ProgramMainWindowAssembly.h"
#include "ui/UiTestSupport.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

const std::string kFixture = std::string(VARNEL_TEST_DATA_DIR) + "/prediction/CoastalShip.mvvl";

class MainWindowLegacyExportTest : public testing::Test {
 protected:
  void SetUp() override {
    window.Assemble(life, graphState);
    window->show();
    dialogs.Choose(kFixture);
    window->mnuFileOpen->trigger();
    services.messages.messages.clear();
    services.messages.warnings.clear();
  }
  void TearDown() override { window.TakeApart(); }
  std::string Path(const std::string& name) const { return (dir.path() / name).string(); }
  // File > Export with the legacy format chosen; the file's bytes after it.
  std::string Export(const std::string& path) {
    services.messages.messages.clear();
    dialogs.Choose(path, 0);
    window->mnuFileExport->trigger();
    return test::ReadFileText(path);
  }
  std::vector<std::string> MessageTitles() const {
    std::vector<std::string> titles;
    for (const auto& message : services.messages.messages) titles.push_back(message.title);
    return titles;
  }
  // The project opened, exported as a legacy file and imported again:
  // no box, the speeds and their results as they were.
  void ExpectExportThenImportWhole(const std::string& project);
  // File > Export over `path` holding `bytes` in a wide encoding: refused,
  // the box naming `encoding`, the file as it was.
  void ExpectExportRefusedOver(const std::string& path, const std::string& bytes, const char* encoding) {
    test::WriteFileText(path, bytes);
    EXPECT_TRUE(Export(path) == bytes);
    ASSERT_EQ(MessageTitles(), std::vector<std::string>{"File Export Error"});
    EXPECT_EQ(services.messages.messages[0].text,
              "The project was not exported to\r\n" + path + "\r\n\r\nThe existing file is written in " +
                  encoding +
                  ", and an export keeps its blocks of other names; a legacy project file is 8-bit text of "
                  "the Windows code page or UTF-8.\r\n\r\nNothing was written; the existing file is as it "
                  "was.");
  }

  test::ScopedPlatformEnvironment env;
  test::ScopedTestServices services;
  test::TempDir dir;
  test::ScriptedFileDialogs dialogs;
  GraphState graphState;
  ProjectLifeCycle life;
  test::AssembledMainWindow window;
};

// Sized by power, a gear or shaft efficiency of 0 or less counts as 1.0 in
// the design load; the project keeps what the user entered.
TEST_F(MainWindowLegacyExportTest, SizingByPowerLeavesTheEfficienciesAsEntered) {
  const struct {
    double gear, shaft;
    std::string designLoad;
  } cases[] = {
      {0, 0.98, "980"}, {0.97, -0.5, "970"}, {0, 0, "1000"}, {0.97, 0.98, "950.6"},
  };
  clsMVPropulsion& propulsion = *life.Objects().propulsion;
  life.Objects().propellerSizing->LetPropellerSizingIdentity(1);
  life.Objects().propellerSizing->LetReferencePowerBrakePerPropeller(1000);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.designLoad);
    propulsion.LetGearEfficiency(c.gear);
    propulsion.LetShaftEfficiency(c.shaft);
    const std::string exported = Export(Path("sized.vl5"));
    EXPECT_TRUE(MessageTitles().empty());
    EXPECT_NE(exported.find("\r\nDesignLoad=" + c.designLoad + "\r\n"), std::string::npos) << exported;
    EXPECT_EQ(propulsion.GearEfficiency(), c.gear);
    EXPECT_EQ(propulsion.ShaftEfficiency(), c.shaft);
  }
}

// An existing UTF-8 file: the blocks the export does not write (another
// name, a second block of a name it writes, lines before the first block)
// go into the file in its code page; each character they hold that the code
// page has no byte for is "?" there and named once per block. What the
// export replaces is not named.
TEST_F(MainWindowLegacyExportTest, AnExportOverAFileNamesTheCharactersItsKeptBlocksLose) {
  const std::string path = Path("notes.vl5");
  test::WriteFileText(path,
                      "; \xE2\x86\x92 notes\r\n"                           // →
                      "[Hull]\r\nOld=\xCE\xA9\r\n"                          // replaced: Ω
                      "[MyNotes]\r\nNote=\xCE\xA9mega caf\xC3\xA9\r\n"      // Ωmega café
                      "Ship=\xE8\x88\xB9 \xCE\xA9\r\n"                      // 船 Ω
                      "[Hull]\r\nSecond=\xE8\x88\xB9\r\n");                 // kept: 船
  const std::string exported = Export(path);
  EXPECT_NE(exported.find("\r\n[MyNotes]\r\nNote=?mega caf\xE9\r\nShip=? ?\r\n"), std::string::npos)
      << exported;
  EXPECT_NE(exported.find("\r\nSecond=?\r\n"), std::string::npos);
  EXPECT_EQ(exported.find("\r\nOld="), std::string::npos);
  ASSERT_EQ(MessageTitles(), std::vector<std::string>{"File Export Warning"});
  EXPECT_EQ(services.messages.messages[0].text,
            "The project was exported to\r\n" + path +
                "\r\n\r\nThe legacy file's character set has no place for these characters of the blocks "
                "kept from the existing file; each of them was written as \"?\":"
                "\r\n    before the first block \"\xE2\x86\x92\" (U+2192)"
                "\r\n    [MyNotes] \"\xCE\xA9\" (U+03A9)"
                "\r\n    [MyNotes] \"\xE8\x88\xB9\" (U+8239)"
                "\r\n    [Hull] \"\xE8\x88\xB9\" (U+8239)");

  // Exported again, the file is in the code page: nothing more is lost.
  EXPECT_EQ(Export(path), exported);
  EXPECT_TRUE(MessageTitles().empty());
}

// An existing file larger than a legacy file can be (sparse, one byte over
// the bound) is not read, so not replaced: the message says so with its size.
TEST_F(MainWindowLegacyExportTest, AnExportOverAFileTooLargeToReadSaysSoAndWritesNothing) {
  const std::string path = Path("huge.vl5");
  const std::uintmax_t size = kLegacyProjectFileKind.largest + 1;
  ASSERT_TRUE(test::MakeSparseFile(path, size));
  dialogs.Choose(path, 0);
  window->mnuFileExport->trigger();
  ASSERT_EQ(MessageTitles(), std::vector<std::string>{"File Export Error"});
  EXPECT_EQ(services.messages.messages[0].text,
            "The project was not exported to\r\n" + path +
                "\r\n\r\nThe existing file is too large to be read, and an export keeps its blocks of other "
                "names. The file is 268,435,457 bytes long; a legacy project file is never longer than "
                "268,435,456 bytes.\r\n\r\nNothing was written; the existing file is as it was.");
  EXPECT_EQ(fs::file_size(path), size);
  EXPECT_TRUE(services.errors.errors.empty());
}

// An existing file in UTF-16 or UTF-32 (an editor's "Unicode" save, with
// or without its byte-order mark) cannot take the exported blocks beside
// its own: the export is refused, its encoding named, and the file is left
// byte for byte as it was.
TEST_F(MainWindowLegacyExportTest, AnExportOverAUtf16OrUtf32FileSaysSoAndWritesNothing) {
  using namespace std::string_literals;
  const struct {
    std::string bytes;
    const char* encoding;
  } cases[] = {
      {"\xFF\xFE[\0N\0]\0\r\0\n\0"s, "UTF-16 (little-endian)"},
      {"[\0N\0]\0\r\0\n\0"s, "UTF-16 (little-endian)"},
      {"\xFE\xFF\0[\0N\0]\0\r\0\n"s, "UTF-16 (big-endian)"},
      {"\xFF\xFE\0\0[\0\0\0]\0\0\0"s, "UTF-32 (little-endian)"},
      {"\0\0\0[\0\0\0]"s, "UTF-32 (big-endian)"},
  };
  const std::string path = Path("unicode.vl5");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.encoding);
    ExpectExportRefusedOver(path, c.bytes, c.encoding);
  }
  EXPECT_TRUE(services.errors.errors.empty());
}

// The text in UTF-16, without a byte-order mark (no letter beyond U+FFFF).
std::string Utf16(std::string_view utf8, bool bigEndian) {
  std::string bytes;
  for (size_t i = 0; i < utf8.size();) {
    const char32_t c = NextCodePoint(utf8, i);
    const char low = static_cast<char>(c & 0xFF);
    const char high = static_cast<char>((c >> 8) & 0xFF);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  }
  return bytes;
}

// UTF-16 in the given byte order, with CR LF line ends turned into CR
// where `crOnly`.
std::string Utf16Lines(std::string utf8, bool bigEndian, bool crOnly) {
  if (crOnly) {
    for (size_t at = 0; (at = utf8.find("\r\n", at)) != std::string::npos;) utf8.erase(at + 1, 1);
  }
  return Utf16(utf8, bigEndian);
}

std::string Repeated(std::string_view unit, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += unit;
  return text;
}

// An existing file in UTF-16 without a mark is told by which reading gives
// the blocks of a legacy file, over the whole file, whatever its first
// letters: the sample behind a first line of Greek, of 2,100 CJK letters
// or of 2,100 Cyrillic letters (no line end in the first kilobytes), in
// either byte order, CR LF or CR alone, is refused, its encoding named, and
// left as it was. A file that no reading makes a legacy file (CJK or
// Gujarati text in UTF-16, whose letters hold bytes 0A and 0D) is refused as
// not one, naming no encoding, and left as it was; a file of the code page
// with a NUL inside a kept value, or at the start of a line, is 8-bit text,
// and its block is kept byte for byte.
TEST_F(MainWindowLegacyExportTest, AUtf16FileWithoutAMarkIsToldByTheReadingThatGivesItsBlocks) {
  using namespace std::string_literals;
  const std::string sample = Cp1252ToUtf8(Export(Path("sample.vl5")));
  ASSERT_GT(sample.size(), 4096u);
  const std::string greek = "Σημειώσεις\r\n" + sample;
  const std::string cjk = Repeated("中", 2100) + "\r\n" + sample;
  const std::string cyrillic = Repeated("Ж", 2100) + "\r\n" + sample;
  const struct {
    std::string bytes;
    const char* encoding;
  } cases[] = {
      {Utf16Lines(greek, false, false), "UTF-16 (little-endian)"},
      {Utf16Lines(greek, true, false), "UTF-16 (big-endian)"},
      {Utf16Lines(cjk, false, false), "UTF-16 (little-endian)"},
      {Utf16Lines(cjk, true, true), "UTF-16 (big-endian)"},
      {Utf16Lines(cyrillic, true, true), "UTF-16 (big-endian)"},
      {Utf16Lines(cyrillic, false, false), "UTF-16 (little-endian)"},
  };
  const std::string path = Path("unicode.vl5");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.encoding);
    ExpectExportRefusedOver(path, c.bytes, c.encoding);
  }

  const std::string notLegacy[] = {
      Utf16("一二三中文船\r\n一号船的记录\r\n", false),
      Utf16Lines(Repeated("ગુજરાતી ભાષા\r\n", 20), false, false),
      Utf16Lines(Repeated("ਪੰਜਾਬੀ ਭਾਸ਼ਾ ਜ਼\r\n", 20), false, false),
  };
  for (const std::string& bytes : notLegacy) {
    test::WriteFileText(path, bytes);
    EXPECT_TRUE(Export(path) == bytes);
    ASSERT_EQ(MessageTitles(), std::vector<std::string>{"File Export Error"});
    EXPECT_EQ(services.messages.messages[0].text,
              "The project was not exported to\r\n" + path +
                  "\r\n\r\nThe existing file is not a legacy project file: it holds no block \"[Name]\", and an "
                  "export keeps its blocks of other names.\r\n\r\nNothing was written; the existing file is as "
                  "it was.");
  }

  for (const std::string& notes : {"[MyNotes]\r\nText=ab\0cd\r\n"s, "[MyNotes]\r\n\0Text=ab\r\n"s}) {
    test::WriteFileText(path, notes + Utf8ToCp1252(sample));
    const std::string exported = Export(path);
    EXPECT_EQ(MessageTitles(), std::vector<std::string>{});
    EXPECT_EQ(exported.substr(0, notes.size()), notes);
    EXPECT_NE(exported.find("[Varnel]"), std::string::npos);
  }
  EXPECT_TRUE(services.errors.errors.empty());
}

// The sample with `count` speeds from 4 kt up in even steps (its own five
// when `count` is 0), saved under a name of its own: its path.
std::string SampleWithSpeeds(const fs::path& folder, int16_t count) {
  const std::string sample = std::string(VARNEL_TEST_DATA_DIR) + "/app/CoastalShipPropulsion.mvvl";
  if (count == 0) return sample;
  const std::string path = (folder / ("speeds" + std::to_string(count) + ".mvvl")).string();
  auto set = MakeUntitledProjectSet();
  EXPECT_TRUE(OpenProjectFile(sample, *set).opened);
  clsMVSpeedPerformance& speeds = *set->objects.speedPerformance;
  speeds.LetCount(count);
  for (int16_t i = 0; i < count; ++i) speeds.LetSpeed(4 + 20.0 * i / count, i);
  EXPECT_TRUE(SaveProjectFile(path, *set, TaskListData{}).Saved());
  return path;
}

// The file an export writes imports whole: File > Import of it asks no
// format question, and every speed's results come back as exported (to the
// nine significant digits of the file; the Froude numbers are formed from
// the speeds); so too with 6,000 speeds and with 32,767, as many as a
// speed table holds.
TEST_F(MainWindowLegacyExportTest, AnExportedFileImportsWithoutTheFormatQuestion) {
  for (const int16_t count : {int16_t{0}, int16_t{6000}, int16_t{32767}}) {
    SCOPED_TRACE(count);
    ExpectExportThenImportWhole(SampleWithSpeeds(dir.path(), count));
  }
}

void MainWindowLegacyExportTest::ExpectExportThenImportWhole(const std::string& project) {
  services.messages.answers.clear();
  if (life.ProjectChanged()) services.messages.answers.push_back(MessageAnswer::No);
  dialogs.Choose(project);
  window->mnuFileOpen->trigger();
  ASSERT_EQ(life.Objects().project->FilePath(), project);
  using Getter = double (clsMVSpeedPerformance::*)(int16_t) const;
  const Getter plain[] = {&clsMVSpeedPerformance::CoefReynoldsLength, &clsMVSpeedPerformance::ThrustDeduction,
                          &clsMVSpeedPerformance::EngineRPM};
  const auto results = [&] {
    const clsMVSpeedPerformance& speeds = *life.Objects().speedPerformance;  // the import makes a new set
    std::vector<double> values;
    for (int16_t i = 0; i < speeds.count(); ++i) {
      for (const Getter get : plain) values.push_back((speeds.*get)(i));
      values.push_back(speeds.DragTotal(i));
      values.push_back(speeds.PowerBrakeTotal(i));
    }
    return values;
  };
  const std::vector<double> before = results();
  ASSERT_GT(before.size(), 5u);
  const int16_t speeds = life.Objects().speedPerformance->count();
  const std::string path = Path("coastal.vl5");
  Export(path);
  ASSERT_TRUE(MessageTitles().empty());
  services.messages.answers.clear();
  if (life.ProjectChanged()) services.messages.answers.push_back(MessageAnswer::No);
  dialogs.Choose(path, kImportLegacyProject);
  window->mnuFileImport->trigger();
  EXPECT_EQ(MessageTitles(), std::vector<std::string>{});
  EXPECT_EQ(life.Objects().project->FileName(), "untitled.mvvl");
  ASSERT_EQ(life.Objects().speedPerformance->count(), speeds);
  const std::vector<double> after = results();
  ASSERT_EQ(after.size(), before.size());
  size_t apart = 0;
  for (size_t i = 0; i < after.size(); ++i) {
    if (!(std::abs(after[i] - before[i]) <= 1e-8 * std::abs(before[i])) && ++apart < 5)
      ADD_FAILURE() << "value " << i << ": " << after[i] << " exported as " << before[i];
  }
  EXPECT_EQ(apart, 0u);
  EXPECT_TRUE(services.errors.errors.empty());
}

}  // namespace
}  // namespace varnel
