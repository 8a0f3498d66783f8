#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/ScopedPlatformEnvironment.h"
#include "platform/SettingsStore.h"
#include "platform/modMVSystemUtilities.h"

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

    // The next write replaces the damaged file with a sound one.
    SaveRegistryString("Software\\Marivolta\\Varnel\\Theme", "ThemeIndex", "4");
    EXPECT_EQ(GetRegistryString("Software\\Marivolta\\Varnel\\Theme", "ThemeIndex"), "4");
  }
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

// A key of many values parses in one pass: distinct names cost about what
// the same count of one repeated name costs (a text of the same size), where
// a search of the values read so far for each line costs their square.
TEST(SettingsStore, ManyValuesParseInOnePass) {
  const auto text = [](bool distinct) {
    std::string t = "[Report]\n";
    for (int i = 0; i < 40000; ++i) {
      const std::string number = std::to_string(100000 + (distinct ? i : 0));
      t += "Value" + number + "=" + number + "\n";
    }
    return t;
  };
  const auto seconds = [](const std::string& t, size_t expectedValues) {
    double best = 1e9;
    for (int round = 0; round < 3; ++round) {
      const auto start = std::chrono::steady_clock::now();
      const std::optional<SettingsContent> content = ParseSettingsText(t);
      best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      EXPECT_EQ(content->at(0).values.size(), expectedValues);
    }
    return best;
  };
  const std::string distinct = text(true), repeated = text(false);
  ASSERT_EQ(distinct.size(), repeated.size());
  const double many = seconds(distinct, 40000);
  const double one = seconds(repeated, 1);
  EXPECT_LT(many, 10 * one + 0.01) << many << " s against " << one << " s";
  const SettingsContent content = *ParseSettingsText(distinct);
  EXPECT_EQ(SettingsValue(content, "report", "VALUE139999"), "139999");
}

}  // namespace
}  // namespace varnel
