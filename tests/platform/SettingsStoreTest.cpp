#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include "core/FileWriteCheck.h"
#include "platform/ScopedPlatformEnvironment.h"
#include "platform/SettingsStore.h"
#include "platform/modMVSystemUtilities.h"
#include "support/HostileFiles.h"

namespace varnel {
namespace {

const std::string kEmailKey = "Software\\Marivolta\\Varnel\\Email";

TEST(SettingsStore, EveryTextComesBackExactly) {
  test::ScopedPlatformEnvironment env;
  const std::string values[] = {
      "",
      "plain",
      "  blanks around  ",
      "ends with blank ",
      "\"quoted\"",
      "back\\slash and \\n not an escape",
      "two\r\nlines\nand\ttab",
      "key=value; # not a comment",
      "[not a block]",
      "# not a comment",
      "Größe 5 m²",
      std::string("bell\x07 and \x7f"),
  };
  for (size_t i = 0; i < std::size(values); ++i) {
    SaveRegistryString(kEmailKey, "Value" + std::to_string(i), values[i]);
  }
  for (size_t i = 0; i < std::size(values); ++i) {
    EXPECT_EQ(GetRegistryString(kEmailKey, "Value" + std::to_string(i)), values[i]) << i;
  }
}

TEST(SettingsStore, NamesMatchWithoutCaseAndKeysLiveInOneFile) {
  test::ScopedPlatformEnvironment env;
  SaveRegistryString("Software\\Marivolta\\Varnel\\Theme", "ThemeIndex", "2");
  SaveRegistryString("software/marivolta/varnel/THEME", "themeindex", "3");
  SaveRegistryString("Software\\Marivolta\\Varnel\\Report", "ThemeIndex", "other key");
  EXPECT_EQ(GetRegistryString("SOFTWARE\\MARIVOLTA\\VARNEL\\theme", "THEMEINDEX"), "3");
  EXPECT_EQ(GetRegistryString("Software\\Marivolta\\Varnel\\Report", "ThemeIndex"), "other key");
  EXPECT_EQ(ProgramSettingsFilePath(), env.home + "config/Marivolta/Varnel/settings.ini");
  const std::string text = test::ReadFileText(ProgramSettingsFilePath());
  EXPECT_NE(text.find("[Theme]\nThemeIndex=3\n"), std::string::npos) << text;
}

TEST(SettingsStore, MissingThingsReadEmptyAndKeysOutsideTheProgramAreNotKept) {
  test::ScopedPlatformEnvironment env;
  EXPECT_EQ(GetRegistryString(kEmailKey, "EmailMessaging"), "");
  SaveRegistryString("Software\\Other\\Program", "Value", "x");
  EXPECT_EQ(GetRegistryString("Software\\Other\\Program", "Value"), "");
  EXPECT_FALSE(std::filesystem::exists(ProgramSettingsFilePath()));

  // Without the create flag a value goes only into an existing key.
  SaveRegistryString(kEmailKey, "EmailResolveName", "Yes", false);
  EXPECT_EQ(GetRegistryString(kEmailKey, "EmailResolveName"), "");
  CreateRegistryKey(kEmailKey);
  SaveRegistryString(kEmailKey, "EmailResolveName", "Yes", false);
  EXPECT_EQ(GetRegistryString(kEmailKey, "EmailResolveName"), "Yes");

  // A text ends at its first NUL, as a registry string does.
  SaveRegistryString(kEmailKey, "Cut", std::string("abc\0def", 7));
  EXPECT_EQ(GetRegistryString(kEmailKey, "Cut"), "abc");
}

TEST(SettingsStore, TwoStoresOnOneFileKeepEachOthersChanges) {
  test::ScopedPlatformEnvironment env;
  const std::string path = env.Root() + "shared/settings.ini";
  // Two running programs, each with its own store object, save at the same
  // time, each a different value many times over.
  constexpr int kRounds = 80;
  const auto run = [&](const std::string& name) {
    SettingsStore store(path);
    for (int i = 0; i < kRounds; ++i) {
      EXPECT_TRUE(store.Write("Report", name + std::to_string(i), std::to_string(i)));
    }
  };
  std::thread first(run, "First");
  std::thread second(run, "Second");
  first.join();
  second.join();

  SettingsStore reader(path);
  for (int i = 0; i < kRounds; ++i) {
    EXPECT_EQ(reader.Read("Report", "First" + std::to_string(i)), std::to_string(i));
    EXPECT_EQ(reader.Read("Report", "Second" + std::to_string(i)), std::to_string(i));
  }
  EXPECT_TRUE(std::filesystem::exists(path + ".lock"));
}

TEST(SettingsStore, SeveralValuesGoInOneWriteOrNotAtAll) {
  test::ScopedPlatformEnvironment env;
  SettingsStore store(env.Root() + "settings.ini");
  ASSERT_TRUE(store.Write("Theme", "ThemeIndex", "2"));
  const SettingsChange changes[] = {{"Report", "MarginTop", "1.5"}, {"Template", "TemplateFile", "/t.mvvl"}};
  ASSERT_TRUE(store.Write(changes));
  EXPECT_EQ(store.Read("Theme", "ThemeIndex"), "2");
  EXPECT_EQ(store.Read("Report", "MarginTop"), "1.5");
  EXPECT_EQ(store.Read("Template", "TemplateFile"), "/t.mvvl");
  const SettingsChange bad[] = {{"Report", "MarginTop", "9"}, {"Report", "bad=name", "x"}};
  EXPECT_FALSE(store.Write(bad));
  EXPECT_EQ(store.Read("Report", "MarginTop"), "1.5");
}

TEST(SettingsStore, KeyPathsMapToBlocksOfTheProgramKey) {
  EXPECT_EQ(ProgramStoreKeyName("Software\\Marivolta\\Varnel\\Email"), "Email");
  EXPECT_EQ(ProgramStoreKeyName("\\software\\MARIVOLTA\\varnel\\Report\\Email\\"), "Report/Email");
  EXPECT_EQ(ProgramStoreKeyName("Software/Marivolta/Varnel"), "");
  EXPECT_EQ(ProgramStoreKeyName("Software\\Marivolta"), std::nullopt);
  EXPECT_EQ(ProgramStoreKeyName("Software\\Clients\\Mail"), std::nullopt);
}

TEST(SettingsStore, DamagedFilesReadAsEmptyWithOneWarning) {
  const std::string damaged[] = {
      "value=before any block\n",
      "[Theme\nThemeIndex=2\n",
      "[Theme]\nno equals sign here\n",
      "[Theme]\nThemeIndex=\"unterminated\n",
      "[Theme]\nThemeIndex=\"bad \\q escape\"\n",
      "[Theme]\nThemeIndex=\"text\" after\n",
      std::string("[Theme]\nThemeIndex=2\0\n", 21),
      "\x89PNG\r\n\x1a\n binary garbage \xff\xfe",
  };
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text);
    test::ScopedPlatformEnvironment env;
    test::ScopedTestServices services;
    test::WriteFileText(ProgramSettingsFilePath(), text);
    EXPECT_EQ(GetRegistryString("Software\\Marivolta\\Varnel\\Theme", "ThemeIndex"), "");
    EXPECT_EQ(GetRegistryString("Software\\Marivolta\\Varnel\\Theme", "Other"), "");
    ASSERT_EQ(services.messages.warnings.size(), 1u);
    EXPECT_EQ(services.messages.warnings[0].kind, WarningKind::Warning);
    EXPECT_EQ(services.messages.warnings[0].location, ProgramSettingsFilePath());

    // The next write replaces the damaged file with a sound one; the copy
    // aside keeps it.
    SaveRegistryString("Software\\Marivolta\\Varnel\\Theme", "ThemeIndex", "4");
    EXPECT_EQ(GetRegistryString("Software\\Marivolta\\Varnel\\Theme", "ThemeIndex"), "4");
    EXPECT_EQ(test::ReadFileText(ProgramSettingsFilePath() + ".damaged"), text);
  }
}

// A settings file in UTF-16 or UTF-32 (an editor's "Unicode" save, with or
// without its mark) is damaged settings as before, and the warning names
// its encoding; an 8-bit file that merely holds a NUL names none.
TEST(SettingsStore, AWideTextFileIsDamagedNamingItsEncoding) {
  using namespace std::string_literals;
  const std::string text = "[Theme]\r\nThemeIndex=2\r\n";
  const auto wide = [&](int width, bool bigEndian, bool mark) {
    std::u32string chars(mark ? 1 : 0, U'\uFEFF');
    for (const char c : text) chars += static_cast<char32_t>(c);
    std::string bytes;
    for (const char32_t c : chars) {
      for (int i = 0; i < width; ++i) bytes += static_cast<char>((c >> (8 * (bigEndian ? width - 1 - i : i))) & 0xFF);
    }
    return bytes;
  };
  const struct {
    std::string bytes;
    std::string said;
  } cases[] = {
      {wide(2, false, false), " The file is written in UTF-16 (little-endian); a settings file is 8-bit text of the "
                              "Windows code page or UTF-8. "},
      {wide(2, true, true), " The file is written in UTF-16 (big-endian); a settings file is 8-bit text of the "
                            "Windows code page or UTF-8. "},
      {wide(4, true, false), " The file is written in UTF-32 (big-endian); a settings file is 8-bit text of the "
                             "Windows code page or UTF-8. "},
      {"[Theme]\r\n\0ThemeIndex=2\r\n"s, " "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    test::ScopedPlatformEnvironment env;
    test::ScopedTestServices services;
    test::WriteFileText(ProgramSettingsFilePath(), c.bytes);
    EXPECT_EQ(GetRegistryString("Software\\Marivolta\\Varnel\\Theme", "ThemeIndex"), "");
    ASSERT_EQ(services.messages.warnings.size(), 1u);
    EXPECT_EQ(services.messages.warnings[0].message,
              "The settings file is damaged and was not read." + c.said +
                  "The default settings are used; the file was copied to " + ProgramSettingsFilePath() +
                  ".damaged, and the next change of a setting replaces it.");
  }
}

// A damaged file that cannot be copied aside (a folder holds the copy's
// name) is never replaced: the warning says so and writes fail.
TEST(SettingsStore, ADamagedFileThatCannotBeCopiedIsKept) {
  test::ScopedPlatformEnvironment env;
  test::ScopedTestServices services;
  const std::string path = ProgramSettingsFilePath();
  test::WriteFileText(path, "[Theme\nThemeIndex=2\n");
  std::filesystem::create_directories(path + ".damaged");
  EXPECT_EQ(GetRegistryString("Software\\Marivolta\\Varnel\\Theme", "ThemeIndex"), "");
  ASSERT_EQ(services.messages.warnings.size(), 1u);
  EXPECT_EQ(services.messages.warnings[0].message,
            "The settings file is damaged and was not read. The default settings are used; the file could not "
            "be copied to " + path + ".damaged, so no change of a setting is kept while it stands there.");
  SaveRegistryString("Software\\Marivolta\\Varnel\\Theme", "ThemeIndex", "4");
  EXPECT_EQ(test::ReadFileText(path), "[Theme\nThemeIndex=2\n");
  EXPECT_TRUE(std::filesystem::is_empty(path + ".damaged"));
}

// A settings file larger than any (a sparse file of a gigabyte, never read)
// is damaged settings, named with its size; it is copied aside (as sparse,
// taking no room) and the next write replaces it. A FIFO in its place is
// never read nor replaced.
TEST(SettingsStore, AHugeFileIsDamagedAndAFifoIsLeftAlone) {
  test::ScopedPlatformEnvironment env;
  test::ScopedTestServices services;
  const std::filesystem::path path = ProgramSettingsFilePath();
  const std::string copy = path.string() + ".damaged";
  std::filesystem::create_directories(path.parent_path());
  ASSERT_TRUE(test::MakeSparseFile(path, std::uintmax_t{1} << 30));
  {
    const test::AddressSpaceHeadroom limit(std::uintmax_t{256} << 20);
    EXPECT_EQ(GetRegistryString("Software\\Marivolta\\Varnel\\Theme", "ThemeIndex"), "");
  }
  ASSERT_EQ(services.messages.warnings.size(), 1u);
  EXPECT_EQ(services.messages.warnings[0].message,
            "The settings file is damaged and was not read. The file is 1,073,741,824 bytes long; a settings "
            "file is never longer than 1,048,576 bytes. The default settings are used; the file was copied to " +
                copy + ", and the next change of a setting replaces it.");
  struct stat copied {};
  ASSERT_EQ(::stat(copy.c_str(), &copied), 0);
  EXPECT_EQ(copied.st_size, off_t{1} << 30);
  EXPECT_LT(copied.st_blocks * 512, 1 << 20) << "the copy filled the holes";
  SaveRegistryString("Software\\Marivolta\\Varnel\\Theme", "ThemeIndex", "4");
  EXPECT_EQ(GetRegistryString("Software\\Marivolta\\Varnel\\Theme", "ThemeIndex"), "4");
  EXPECT_EQ(std::filesystem::file_size(copy), std::uintmax_t{1} << 30);

  std::filesystem::remove(path);
  ASSERT_TRUE(test::MakeFifo(path));
  services.messages.warnings.clear();
  const test::FifoWatchdog watchdog(path);
  EXPECT_EQ(GetRegistryString("Software\\Marivolta\\Varnel\\Theme", "ThemeIndex"), "");
  SaveRegistryString("Software\\Marivolta\\Varnel\\Theme", "ThemeIndex", "2");
  EXPECT_FALSE(watchdog.Released()) << "the store waited for the FIFO";
  ASSERT_EQ(services.messages.warnings.size(), 1u);
  EXPECT_EQ(services.messages.warnings[0].message,
            "The settings file is damaged and was not read. It is not a regular file. The default settings "
            "are used; no change of a setting is kept while it stands there.");
  EXPECT_TRUE(std::filesystem::is_fifo(std::filesystem::symlink_status(path)));
}

// The store writes no file its reader would refuse: a value that brings the
// file to exactly the reader's bound is written and reads back; one
// character more is refused before anything is written, naming the bound
// and the value, and every setting stays as it was.
TEST(SettingsStore, AFileAtItsReadersBoundReadsBackAndOneByteMoreIsRefused) {
  test::ScopedPlatformEnvironment env;
  test::ScopedTestServices services;
  const std::string reportKey = "Software\\Marivolta\\Varnel\\Report";
  SaveRegistryString(reportKey, "UnitsIndex", "6");
  SaveRegistryString(reportKey, "PreparedBy", "x");
  const std::string path = ProgramSettingsFilePath();
  const std::uintmax_t largest = std::uintmax_t{1} << 20;
  const std::string fitting(largest - std::filesystem::file_size(path) + 1, 'n');
  {
    FileWriteWatch watch;
    SaveRegistryString(reportKey, "PreparedBy", fitting);
    EXPECT_FALSE(watch.Failed()) << watch.Reason();
  }
  ASSERT_EQ(std::filesystem::file_size(path), largest);
  EXPECT_EQ(GetRegistryString(reportKey, "PreparedBy"), fitting);
  const std::string before = test::ReadFileText(path);

  FileWriteWatch watch;
  SaveRegistryString(reportKey, "PreparedBy", fitting + "\u00e9");
  EXPECT_EQ(watch.Problem(), FileWriteProblem::TooLargeToRead);
  EXPECT_EQ(watch.Reason(),
            "The file would be 1,048,578 bytes long; a settings file is never longer than 1,048,576 bytes. "
            "Its largest value, [Report] PreparedBy, is a text of 1,048,492 characters.");
  EXPECT_EQ(test::ReadFileText(path), before);
  EXPECT_EQ(GetRegistryString(reportKey, "PreparedBy"), fitting);
  EXPECT_EQ(GetRegistryString(reportKey, "UnitsIndex"), "6");
  EXPECT_TRUE(services.messages.warnings.empty());
}

TEST(SettingsStore, HandEditedFilesAreRead) {
  test::ScopedPlatformEnvironment env;
  test::WriteFileText(ProgramSettingsFilePath(),
                      "; comment\r\n[ Theme ]\r\n  ThemeIndex = 2  \r\n\r\n# another\r\n"
                      "[Report]\r\nPreparedBy=\"  J. Smith\"\r\nPreparedBy=second ignored\r\n");
  EXPECT_EQ(GetRegistryString("Software\\Marivolta\\Varnel\\Theme", "ThemeIndex"), "2");
  EXPECT_EQ(GetRegistryString("Software\\Marivolta\\Varnel\\Report", "PreparedBy"), "  J. Smith");
  // A write keeps what it does not change.
  SaveRegistryString("Software\\Marivolta\\Varnel\\Report", "UnitsIndex", "6");
  EXPECT_EQ(GetRegistryString("Software\\Marivolta\\Varnel\\Theme", "ThemeIndex"), "2");
  EXPECT_EQ(GetRegistryString("Software\\Marivolta\\Varnel\\Report", "PreparedBy"), "  J. Smith");
}

TEST(SettingsStore, AnUnwritableFolderLosesTheWriteSilently) {
  test::ScopedPlatformEnvironment env;
  test::ScopedTestServices services;
  env.Set("XDG_CONFIG_HOME", env.UnwritableFolder());
  SaveRegistryString(kEmailKey, "EmailMessaging", "MAPIDirect");
  EXPECT_EQ(GetRegistryString(kEmailKey, "EmailMessaging"), "");
  EXPECT_TRUE(services.messages.messages.empty());
  EXPECT_TRUE(services.messages.warnings.empty());
}

// A settings file last changed an hour ago, as one from an earlier run is.
void WriteOldSettingsFile(const std::string& path, const std::string& text) {
  test::WriteFileText(path, text);
  std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
}

TEST(SettingsStore, ReadsParseTheFileOnceAndSeeEveryChangeOfIt) {
  test::ScopedPlatformEnvironment env;
  const std::string path = env.Root() + "settings.ini";
  WriteOldSettingsFile(path, "[Theme]\nThemeIndex=2\n[Report]\nUnitsIndex=1\n");
  SettingsStore store(path);
  const int64_t before = SettingsFileReadCount();
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(store.Read("Theme", "ThemeIndex"), "2");
    EXPECT_EQ(SettingsStore(path).Read("report", "unitsindex"), "1");
    EXPECT_TRUE(store.HasKey("Report"));
  }
  EXPECT_EQ(SettingsFileReadCount() - before, 1);

  // Another program replaces the file (a new file renamed over it).
  const std::string other = env.Root() + "other.ini";
  WriteOldSettingsFile(other, "[Theme]\nThemeIndex=3\n[Report]\nUnitsIndex=1\n");
  std::filesystem::rename(other, path);
  EXPECT_EQ(store.Read("Theme", "ThemeIndex"), "3");
  // A hand edit in place, of the same size.
  WriteOldSettingsFile(path, "[Theme]\nThemeIndex=4\n[Report]\nUnitsIndex=1\n");
  EXPECT_EQ(store.Read("Theme", "ThemeIndex"), "4");
  // A file just written is read each time until it has aged.
  test::WriteFileText(path, "[Theme]\nThemeIndex=5\n[Report]\nUnitsIndex=1\n");
  EXPECT_EQ(store.Read("Theme", "ThemeIndex"), "5");
  test::WriteFileText(path, "[Theme]\nThemeIndex=6\n[Report]\nUnitsIndex=1\n");
  EXPECT_EQ(store.Read("Theme", "ThemeIndex"), "6");
  std::filesystem::remove(path);
  EXPECT_EQ(store.Read("Theme", "ThemeIndex"), std::nullopt);

  // A write reaches the file, and what it wrote is served without a read.
  WriteOldSettingsFile(path, "[Theme]\nThemeIndex=2\n");
  ASSERT_TRUE(store.Write("Report", "MarginTop", "1.5"));
  EXPECT_NE(test::ReadFileText(path).find("MarginTop=1.5"), std::string::npos);
  const int64_t afterWrite = SettingsFileReadCount();
  EXPECT_EQ(store.Read("Report", "MarginTop"), "1.5");
  EXPECT_EQ(store.Read("Theme", "ThemeIndex"), "2");
  EXPECT_EQ(SettingsFileReadCount(), afterWrite);
}

// Names given twice are found by sorting the names once: about n log2 n
// comparisons of names for n lines, where a search of the names read so far
// for each line costs n * n / 2, hundreds of times as many here. Distinct
// and repeated names, of values and of keys (a key named again goes on with
// the first).
TEST(SettingsStore, ManyNamesParseWithSortingWork) {
  constexpr int kLines = 40000;
  const auto lines = [](std::string (*line)(const std::string& number)) {
    std::string t;
    for (int i = 0; i < kLines; ++i) t += line(std::to_string(100000 + i));
    return t;
  };
  const struct {
    const char* what;
    std::string text;
    size_t keys;
    size_t values;  // of the last key
  } cases[] = {
      {"distinct values",
       "[Report]\n" + lines([](const std::string& n) { return "Value" + n + "=" + n + "\n"; }), 1, kLines},
      {"one value name",
       "[Report]\n" + lines([](const std::string& n) { return "Value=" + n + "\n"; }), 1, 1},
      {"distinct keys", lines([](const std::string& n) { return "[Key" + n + "]\nValue=" + n + "\n"; }),
       kLines, 1},
      {"one key name", lines([](const std::string& n) { return "[Report]\nValue" + n + "=" + n + "\n"; }),
       1, kLines},
  };
  for (const auto& c : cases) {
    // One name a line. The bound leaves a sort room, but not comparing each
    // pair of names twice.
    const auto names = static_cast<double>(std::count(c.text.begin(), c.text.end(), '\n'));
    const double bound = 2 * names * std::log2(names);
    const int64_t before = SettingsNameComparisonCount();
    const std::optional<SettingsContent> content = ParseSettingsText(c.text);
    const int64_t comparisons = SettingsNameComparisonCount() - before;
    ASSERT_TRUE(content) << c.what;
    ASSERT_EQ(content->size(), c.keys) << c.what;
    EXPECT_EQ(content->back().values.size(), c.values) << c.what;
    EXPECT_LE(static_cast<double>(comparisons), bound) << c.what << ": " << comparisons;
  }
  const SettingsContent content = *ParseSettingsText(cases[0].text);
  EXPECT_EQ(SettingsValue(content, "report", "VALUE139999"), "139999");
}

}  // namespace
}  // namespace varnel
