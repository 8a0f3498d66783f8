#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "platform/MailLauncher.h"
#include "platform/ProgramSettings.h"
#include "platform/ScopedPlatformEnvironment.h"
#include "platform/SettingsStore.h"
#include "platform/modMVEmailClient.h"
#include "platform/modMVSystemUtilities.h"

namespace varnel {
namespace {

const std::string kEmailKey = "Software\\Marivolta\\Varnel\\Email";

class NamedClientLauncher final : public IMailLauncher {
 public:
  explicit NamedClientLauncher(std::string name) : name_(std::move(name)) { SetMailLauncher(this); }
  ~NamedClientLauncher() override { SetMailLauncher(nullptr); }
  bool HandToMailClient(const MailMessage&) override { return true; }
  std::string DefaultClientName() override { return name_; }

 private:
  std::string name_;
};

void Store(const char* subkey, const char* name, const std::string& value) {
  SaveRegistryString(ProgramSettingsKey(subkey), name, value);
}

TEST(ProgramSettings, ANewUserGetsTheDefaults) {
  test::ScopedPlatformEnvironment env;
  NamedClientLauncher noClient("");
  EXPECT_EQ(ReadThemeIndexSetting(1), 1);
  EXPECT_EQ(ReadThemeIndexSetting(4), 4);
  EXPECT_FALSE(ReadTemplateEnabledSetting());
  EXPECT_EQ(ReadTemplateFileSetting(), "");
  EXPECT_EQ(ReadPreparedBySetting(), "Enter name here...");
  EXPECT_TRUE(ReadShowSymbolsValuesPageSetting());
  EXPECT_EQ(ReadStandardLayoutIndexSetting(), 0);
  const PageSetupValues page = ReadPageSetupValues(1);
  EXPECT_EQ(page.unitsIndex, 5);
  EXPECT_EQ(page.paperOrientationIndex, 1);
  EXPECT_EQ(page.paperSizeIndex, 1);
  EXPECT_EQ(page.marginTop, 0.6);
  EXPECT_EQ(page.marginBottom, 0.6);
  EXPECT_EQ(page.marginLeft, 0.6);
  EXPECT_EQ(page.marginRight, 0.6);
  EXPECT_EQ(ReadPageSetupValues(2).paperOrientationIndex, 2);
  int32_t method = 99;
  bool resolve = true;
  GetEmailSettings(kEmailKey, method, resolve);
  EXPECT_EQ(method, kEmailMethodMapiControl);
  EXPECT_FALSE(resolve);
  EXPECT_TRUE(ReadRecentFiles().empty());
  // Reading wrote nothing.
  EXPECT_FALSE(std::filesystem::exists(ProgramSettingsFilePath()));
}

TEST(ProgramSettings, ValuesRoundTrip) {
  test::ScopedPlatformEnvironment env;
  SaveThemeIndexSetting(2);
  SaveTemplateEnabledSetting(true);
  SaveTemplateFileSetting("/home/me/Template Ship.mvvl");
  SavePreparedBySetting("  A. N. Other ");
  SaveShowSymbolsValuesPageSetting(false);
  SaveStandardLayout(2, {7, 2, 9, 2.5, 1.25, 3, 0.1});
  SaveEmailSettings(kEmailKey, kEmailMethodMapiCdo, true);

  EXPECT_EQ(ReadThemeIndexSetting(1), 2);
  EXPECT_TRUE(ReadTemplateEnabledSetting());
  EXPECT_EQ(ReadTemplateFileSetting(), "/home/me/Template Ship.mvvl");
  EXPECT_EQ(ReadPreparedBySetting(), "  A. N. Other ");
  EXPECT_FALSE(ReadShowSymbolsValuesPageSetting());
  EXPECT_EQ(ReadStandardLayoutIndexSetting(), 2);
  const PageSetupValues page = ReadPageSetupValues(1);
  EXPECT_EQ(page.unitsIndex, 7);
  EXPECT_EQ(page.paperOrientationIndex, 2);
  EXPECT_EQ(page.paperSizeIndex, 9);
  EXPECT_EQ(page.marginTop, 2.5);
  EXPECT_EQ(page.marginBottom, 1.25);
  EXPECT_EQ(page.marginLeft, 3);
  EXPECT_EQ(page.marginRight, 0.1);
  int32_t method = -1;
  bool resolve = false;
  GetEmailSettings(kEmailKey, method, resolve);
  EXPECT_EQ(method, kEmailMethodMapiCdo);
  EXPECT_TRUE(resolve);

  SaveTemplateEnabledSetting(false);
  SaveShowSymbolsValuesPageSetting(true);
  EXPECT_FALSE(ReadTemplateEnabledSetting());
  EXPECT_TRUE(ReadShowSymbolsValuesPageSetting());
}

TEST(ProgramSettings, StoredTextsAreTheOnesOtherReadersExpect) {
  test::ScopedPlatformEnvironment env;
  test::ScopedTestServices services;
  SetCurrentLocale(NumberLocale{",", "."});  // a comma locale must not leak into the file
  SavePageSetupValues({6, 1, 9, 15, 0.6, 864, 1e-7});
  SavePreparedBySetting("Enter name here...");
  SaveEmailSettings(kEmailKey, 7, false);
  const std::string report = ProgramSettingsKey("Report");
  EXPECT_EQ(GetRegistryString(report, "MarginTop"), "15.0");
  EXPECT_EQ(GetRegistryString(report, "MarginBottom"), "0.6");
  EXPECT_EQ(GetRegistryString(report, "MarginLeft"), "864.0");
  EXPECT_EQ(GetRegistryString(report, "MarginRight"), "0.0000001");
  EXPECT_EQ(GetRegistryString(report, "UnitsIndex"), "6");
  EXPECT_EQ(GetRegistryString(report, "PreparedBy"), "");
  EXPECT_EQ(GetRegistryString(kEmailKey, "EmailMessaging"), "NotDefined");
  EXPECT_EQ(GetRegistryString(kEmailKey, "EmailResolveName"), "No");
  EXPECT_EQ(ReadPreparedBySetting(), "Enter name here...");
  EXPECT_EQ(ReadPageSetupValues().marginTop, 15);
}

TEST(ProgramSettings, ValuesOutOfRangeReadAsTheirDefaults) {
  struct Case {
    const char* subkey;
    const char* name;
    const char* stored;
    int expected;
  };
  const Case cases[] = {
      {"Theme", "ThemeIndex", "99999", 3},   // default passed: 3
      {"Theme", "ThemeIndex", "7", 3},
      {"Theme", "ThemeIndex", "-1", 3},
      {"Theme", "ThemeIndex", "2.5", 3},
      {"Theme", "ThemeIndex", "abc", 3},
      {"Theme", "ThemeIndex", " 6 ", 6},
      {"Theme", "ThemeIndex", "0", 0},
      {"Report", "StandardLayoutIndex", "1", 1},
      {"Report", "StandardLayoutIndex", "3", 0},
      {"Report", "StandardLayoutIndex", "x", 0},
      {"Report", "UnitsIndex", "8", 8},
      {"Report", "UnitsIndex", "3", 5},
      {"Report", "UnitsIndex", "70000", 5},
      {"Report", "PaperOrientationIndex", "3", 1},
      {"Report", "PaperSizeIndex", "5", 5},
      {"Report", "PaperSizeIndex", "4", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "=" + c.stored);
    test::ScopedPlatformEnvironment env;
    Store(c.subkey, c.name, c.stored);
    const PageSetupValues page = ReadPageSetupValues(2);
    const std::string name = c.name;
    int read = 0;
    if (name == "ThemeIndex") read = ReadThemeIndexSetting(3);
    if (name == "StandardLayoutIndex") read = ReadStandardLayoutIndexSetting();
    if (name == "UnitsIndex") read = page.unitsIndex;
    if (name == "PaperOrientationIndex") read = page.paperOrientationIndex;
    if (name == "PaperSizeIndex") read = page.paperSizeIndex;
    EXPECT_EQ(read, c.expected);
  }
}

TEST(ProgramSettings, MarginsTakeTheirUnitsDefaultOrTheirLeadingNumber) {
  struct Case {
    const char* units;
    const char* margin;
    double expected;
  };
  const Case cases[] = {
      {"1", "", 864},     {"4", "", 0.05},      {"6", "", 15},         {"7", "", 1.5},
      {"8", "", 0.015},   {"3", "", 0.6},       {"5", "0.6", 0.6},     {"5", " 1.5cm", 1.5},
      {"5", "abc", 0},    {"5", "-0.25", -0.25}, {"5", "2e1", 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.units) + " / " + c.margin);
    test::ScopedPlatformEnvironment env;
    Store("Report", "UnitsIndex", c.units);
    if (*c.margin) Store("Report", "MarginLeft", c.margin);
    EXPECT_DOUBLE_EQ(ReadPageSetupValues().marginLeft, c.expected);
  }
}

// Texts a user may leave after editing the settings file by hand.
TEST(ProgramSettings, HandEditedNumbersRead) {
  struct Case {
    const char* name;
    const char* stored;
    double expected;
  };
  const Case cases[] = {
      {"MarginTop", " 0 . 7", 0.7},         {"MarginTop", "0 .7 in", 0.7},
      {"MarginTop", "\t1 2.5\t", 12.5},     {"MarginTop", "- 0.25", -0.25},
      {"MarginTop", "2 e 1", 20},           {"MarginTop", ". 5", 0.5},
      {"PaperSizeIndex", "9.0", 9},         {"PaperSizeIndex", " 5.000 ", 5},
      {"PaperSizeIndex", "+9.", 9},         {"PaperSizeIndex", "9.5", 1},
      {"PaperSizeIndex", "9.0.0", 1},       {"PaperSizeIndex", ".0", 1},
      {"UnitsIndex", "6.0", 6},             {"UnitsIndex", "-6.0", 5},
      {"PaperOrientationIndex", "2.00", 2}, {"PaperOrientationIndex", "2.01", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "=" + c.stored);
    test::ScopedPlatformEnvironment env;
    Store("Report", c.name, c.stored);
    const PageSetupValues page = ReadPageSetupValues(2);
    const std::string name = c.name;
    double read = page.marginTop;
    if (name == "PaperSizeIndex") read = page.paperSizeIndex;
    if (name == "UnitsIndex") read = page.unitsIndex;
    if (name == "PaperOrientationIndex") read = page.paperOrientationIndex;
    EXPECT_DOUBLE_EQ(read, c.expected);
  }
  test::ScopedPlatformEnvironment env;
  Store("Theme", "ThemeIndex", "6.0");
  EXPECT_EQ(ReadThemeIndexSetting(1), 6);
}

TEST(ProgramSettings, StoredValuesNeverFailTheReader) {
  test::ScopedPlatformEnvironment env;
  test::ScopedTestServices services;
  test::WriteFileText(ProgramSettingsFilePath(),
                      "[Theme]\nThemeIndex=abc\n[Report]\nUnitsIndex=6\nMarginTop=1e999\n"
                      "MarginBottom=-1e999\nMarginLeft=1e-999\nMarginRight=9e99999999999\n"
                      "PaperSizeIndex=1e999\n");
  EXPECT_EQ(ReadThemeIndexSetting(1), 1);
  const PageSetupValues page = ReadPageSetupValues();
  EXPECT_EQ(page.unitsIndex, 6);
  EXPECT_EQ(page.paperSizeIndex, 1);
  EXPECT_EQ(page.marginTop, 15);  // the millimetre default
  EXPECT_EQ(page.marginBottom, 15);
  EXPECT_EQ(page.marginLeft, 0);  // too small for a double: 0
  EXPECT_EQ(page.marginRight, 15);
  EXPECT_TRUE(services.messages.warnings.empty());
  EXPECT_TRUE(services.messages.messages.empty());
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST(ProgramSettings, PageSetupSavesOnlyWhatThisCopyChanged) {
  test::ScopedPlatformEnvironment env;
  SavePageSetupValues({6, 1, 9, 15, 15, 15, 15});
  // Two running copies open their options with the same values.
  const PageSetupValues readByFirst = ReadPageSetupValues();
  const PageSetupValues readBySecond = ReadPageSetupValues();
  PageSetupValues first = readByFirst;
  first.marginTop = 20;
  SavePageSetupValues(first, &readByFirst);
  PageSetupValues second = readBySecond;
  second.marginLeft = 5;
  second.paperSizeIndex = 1;
  SavePageSetupValues(second, &readBySecond);

  const PageSetupValues now = ReadPageSetupValues();
  EXPECT_EQ(now.marginTop, 20);  // the first copy's change stays
  EXPECT_EQ(now.marginLeft, 5);
  EXPECT_EQ(now.paperSizeIndex, 1);
  EXPECT_EQ(now.marginRight, 15);
}

TEST(ProgramSettings, TextValuesCompareExactly) {
  test::ScopedPlatformEnvironment env;
  Store("Template", "TemplateEnabled", "on");
  Store("Template", "TemplateFile", "None defined");
  Store("Report", "ShowSymbolsValuesPage", "omit");
  EXPECT_FALSE(ReadTemplateEnabledSetting());
  EXPECT_EQ(ReadTemplateFileSetting(), "");
  EXPECT_TRUE(ReadShowSymbolsValuesPageSetting());
}

TEST(ProgramSettings, EmailValuesAreTrimmedAndUnknownOnesAskTheDefaultClient) {
  struct Case {
    const char* messaging;
    const char* resolve;
    const char* client;
    int32_t method;
    bool resolveName;
  };
  const Case cases[] = {
      {"  MAPICDO  ", " Yes ", "", kEmailMethodMapiCdo, true},
      {"MAPIDirect", "yes", "", kEmailMethodMapiDirect, false},
      {"MAPIControl", "No", "", kEmailMethodMapiControl, false},
      {"NotDefined", "Yes", "Outlook Express", kEmailMethodMapiControl, true},
      {"mapicdo", "Yes", "Microsoft Outlook", kEmailMethodMapiCdo, false},
      {"", "Yes", "Some Other Client", kEmailMethodMapiControl, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.messaging);
    test::ScopedPlatformEnvironment env;
    NamedClientLauncher launcher(c.client);
    SaveRegistryString(kEmailKey, "EmailMessaging", c.messaging);
    SaveRegistryString(kEmailKey, "EmailResolveName", c.resolve);
    int32_t method = -5;
    bool resolve = !c.resolveName;
    GetEmailSettings(kEmailKey, method, resolve);
    EXPECT_EQ(method, c.method);
    EXPECT_EQ(resolve, c.resolveName);
  }
}

TEST(ProgramSettings, RecentFileListEndsAtTheFirstEmptyEntry) {
  test::ScopedPlatformEnvironment env;
  Store("RecentFiles", "RecentFile1", "/a.mvvl");
  Store("RecentFiles", "RecentFile2", "/b.mvvl");
  Store("RecentFiles", "RecentFile4", "/d.mvvl");
  EXPECT_EQ(ReadRecentFiles(), (std::vector<std::string>{"/a.mvvl", "/b.mvvl"}));
}

TEST(ProgramSettings, StoringARecentFilePutsItFirstWithoutDuplicates) {
  struct Case {
    std::vector<std::string> before;
    std::string added;
    std::vector<std::string> after;
  };
  const Case cases[] = {
      {{}, " /new.mvvl ", {"/new.mvvl"}},
      {{"/a", "/b", "/c", "/d"}, "/n", {"/n", "/a", "/b", "/c"}},
      {{"/a", "/b", "/c", "/d"}, "/c", {"/c", "/a", "/b", "/d"}},
      {{"/a", "/b", "/c", "/d"}, "/a", {"/a", "/b", "/c", "/d"}},
      {{"/a", "/b", "/c", "/d"}, "/d", {"/d", "/a", "/b", "/c"}},
      {{"/a", "/b"}, "/b", {"/b", "/a"}},
      // Different letter case is a different file here.
      {{"/a/Ship.mvvl", "/b"}, "/a/ship.mvvl", {"/a/ship.mvvl", "/a/Ship.mvvl", "/b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.added);
    test::ScopedPlatformEnvironment env;
    for (size_t i = 0; i < c.before.size(); ++i) {
      Store("RecentFiles", ("RecentFile" + std::to_string(i + 1)).c_str(), c.before[i]);
    }
    StoreRecentFile(c.added);
    EXPECT_EQ(ReadRecentFiles(), c.after);
  }
}

TEST(ProgramSettings, TwoCopiesOpeningFilesAtOnceKeepBothInTheRecentList) {
  for (int round = 0; round < 5; ++round) {
    test::ScopedPlatformEnvironment env;
    const auto open = [](const std::string& copy) {
      StoreRecentFile("/ships/" + copy + "1.mvvl");
      StoreRecentFile("/ships/" + copy + "2.mvvl");
    };
    std::thread first(open, "a");
    std::thread second(open, "b");
    first.join();
    second.join();
    std::vector<std::string> files = ReadRecentFiles();
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"/ships/a1.mvvl", "/ships/a2.mvvl", "/ships/b1.mvvl",
                                               "/ships/b2.mvvl"}));
  }
}

}  // namespace
}  // namespace varnel
