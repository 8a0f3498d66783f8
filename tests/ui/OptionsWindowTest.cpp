// The options window: what it reads from and writes to the settings store,
// its table's rules, its page setup dialog and e-mail recommendation, and
// the window on screen.
#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QTest>

#include <cstdlib>
#include <optional>

#include "model/ProjectLifeCycle.h"
#include "platform/DataGridClipboard.h"
#include "platform/ProgramSettings.h"
#include "platform/ReportSettings.h"
#include "platform/ScopedPlatformEnvironment.h"
#include "platform/SettingsStore.h"
#include "platform/modMVSystemUtilities.h"
#include "platform/qt/GridView.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "support/TestServices.h"
#include "ui/OptionsWindow.h"
#include "ui/UiTestSupport.h"
#include "ui/frmOptions.h"

namespace varnel {
namespace {

constexpr int16_t kEnter = 13;

struct OptionsTest : ::testing::Test {
  test::ThemeLoaded theme;
  test::ScopedTestServices services;
  test::TempDir dir;
  std::optional<std::string> savedConfig;
  ProjectLifeCycle life;

  OptionsTest() {
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) savedConfig = old;
    setenv("XDG_CONFIG_HOME", (dir.path() / "config").c_str(), 1);
    SetCurrentThemeIndex(0);
  }
  ~OptionsTest() override {
    if (savedConfig) {
      setenv("XDG_CONFIG_HOME", savedConfig->c_str(), 1);
    } else {
      unsetenv("XDG_CONFIG_HOME");
    }
    SetCurrentThemeIndex(1);
    SetPageSetupLauncher(nullptr);
    SetOptionsPageSetupStore({});
    SetClipboardText("");
  }
  static std::string Stored(const char* subkey, const char* name) {
    return GetRegistryString(ProgramSettingsKey(subkey), name);
  }
  static void Store(const char* subkey, const char* name, const std::string& value) {
    SaveRegistryString(ProgramSettingsKey(subkey), name, value);
  }
  static void Choose(OptionsWindow& window, int32_t row, int32_t column, int32_t index) {
    window.dtbEntryTable.CurCell().LetRow(row);
    window.dtbEntryTable.CurCell().LetColumn(column);
    window.dtbEntryTable.UserSelectListItem(index);
  }
  static void Ok(OptionsWindow& window) { window.PanelClick(window.PanelNumber("OK")); }
};

TEST_F(OptionsTest, ThemeIndexFourOpensOnSkyAndOkStoresOne) {
  Store("Theme", "ThemeIndex", "4");
  OptionsWindow window(life);
  EXPECT_EQ(window.dtbEntryTable.Cell(1, 1).Text(), "Sky");
  EXPECT_EQ(window.dtbEntryTable.Cell(1, 0).Text(), "  Theme:");
  EXPECT_EQ(window.dtbEntryTable.Cell(0, 0).Text(), "Interface");
  EXPECT_TRUE(window.dtbEntryTable.Cell(0, 0).Bold());
  Ok(window);
  EXPECT_TRUE(window.Unloaded());
  EXPECT_EQ(Stored("Theme", "ThemeIndex"), "1");
  EXPECT_EQ(CurrentThemeIndex(), 1);
}

TEST_F(OptionsTest, DefaultLayoutsSetTheirPresetsAndOnlyUserDefinedKeepsTheStoredSetup) {
  Store("Report", "UnitsIndex", "6");
  Store("Report", "MarginTop", "20");
  struct Case {
    const char* stored;  // StandardLayoutIndex; nullptr for none
    int32_t chosen;      // -1: as opened
    const char* shown;
    int16_t units;
    double top, left;
    int16_t paper;
    bool editButton;
  };
  const Case cases[] = {
      {nullptr, -1, "Letter/Portrait", 5, 0.5, 1.0, 1, false},
      {"2", -1, "User defined", 6, 20, 15, 1, true},  // the stored unit's default margin
      {"2", 1, "A4/Portrait", 7, 1.25, 2.5, 9, false},
      {"0", 2, "User defined", 5, 0.5, 1.0, 1, true},
  };
  for (const Case& c : cases) {
    Store("Report", "StandardLayoutIndex", c.stored ? c.stored : "");
    OptionsWindow window(life);
    if (c.chosen >= 0) Choose(window, 5, 1, c.chosen);
    const PLPageLayoutGroup& layout = window.PageLayout();
    EXPECT_EQ(window.dtbEntryTable.Cell(5, 1).Text(), c.shown);
    EXPECT_EQ(layout.UnitsIndex, c.units) << c.shown;
    EXPECT_DOUBLE_EQ(layout.MarginTop, c.top) << c.shown;
    EXPECT_DOUBLE_EQ(layout.MarginLeft, c.left) << c.shown;
    EXPECT_EQ(layout.PaperSizeIndex, c.paper) << c.shown;
    EXPECT_EQ(layout.PaperOrientationIndex, 1);
    EXPECT_EQ(window.dtbEntryTable.Cell(5, 2).Text(), c.editButton ? "Edit..." : "");
    EXPECT_EQ(window.dtbEntryTable.Cell(5, 2).HasButton(), c.editButton);
    EXPECT_EQ(window.dtbEntryTable.Cell(5, 2).Locked(), !c.editButton);
  }
}

TEST_F(OptionsTest, TypingAndPastingFollowTheRows) {
  OptionsWindow window(life);
  DataGrid& grid = window.dtbEntryTable;
  const auto type = [&](int32_t row, const std::string& text) {
    grid.CurCell().LetRow(row);
    grid.CurCell().LetColumn(1);
    for (const char ch : text) grid.UserKeyPress(ch);
    grid.UserKeyPress(kEnter);
  };
  type(1, "Forest");
  EXPECT_EQ(grid.Cell(1, 1).Text(), "Silver");
  grid.CurCell().LetRow(3);
  grid.UserKeyPress(8);
  type(3, "J. Smith & Co");
  EXPECT_EQ(window.PreparedBy(), "J. Smith & Co");
  // The first field of the first line goes into the Prepared by cell ...
  grid.CurCell().LetRow(3);
  grid.CurCell().LetColumn(1);
  SetClipboardText("abc\tdef\r\nghi");
  grid.UserPaste();
  grid.CurCell().EndEdit();
  EXPECT_EQ(grid.Cell(3, 1).Text(), "abc");
  EXPECT_EQ(window.PreparedBy(), "abc");
  // ... and a list row refuses the paste.
  grid.CurCell().LetRow(4);
  grid.CurCell().LetColumn(1);
  SetClipboardText("Omit");
  grid.UserPaste();
  EXPECT_EQ(grid.Cell(4, 1).Text(), "Show");
  EXPECT_TRUE(window.ShowSymbolsPage());
  // A button cell stores no text: it refuses the paste too.
  grid.CurCell().LetRow(7);
  grid.CurCell().LetColumn(2);
  SetClipboardText("Outlook");
  grid.UserPaste();
  EXPECT_EQ(grid.Cell(7, 2).Text(), "Find:");
  // Captions and group rows cannot be entered.
  EXPECT_TRUE(grid.Cell(2, 1).Locked());
  EXPECT_TRUE(grid.Cell(7, 0).Locked());
  EXPECT_FALSE(grid.Cell(7, 2).Locked());
  EXPECT_EQ(grid.Cell(7, 2).Text(), "Find:");
}

TEST_F(OptionsTest, OkWritesWhatTheWindowChangedAndTheLayoutWithItsPage) {
  OptionsWindow window(life);
  EXPECT_EQ(window.dtbEntryTable.Cell(3, 1).Text(), "Enter name here...");
  Choose(window, 4, 1, 1);
  Choose(window, 8, 1, 0);
  Choose(window, 7, 1, 1);
  Ok(window);
  EXPECT_EQ(Stored("Report", "ShowSymbolsValuesPage"), "Omit");
  EXPECT_EQ(Stored("Email", "EmailMessaging"), "MAPIDirect");
  EXPECT_EQ(Stored("Email", "EmailResolveName"), "Yes");
  // Not changed in the window: not written.
  EXPECT_FALSE(ProgramSettingsStore().Read("Report", "PreparedBy").has_value());
  EXPECT_FALSE(ProgramSettingsStore().Read("Theme", "ThemeIndex").has_value());
  EXPECT_FALSE(ProgramSettingsStore().Read("Template", "TemplateEnabled").has_value());
  EXPECT_FALSE(ProgramSettingsStore().Read("Template", "TemplateFile").has_value());
  // The window shows "Letter/Portrait", whose page is not the stored one:
  // the layout is written with its whole page.
  EXPECT_EQ(Stored("Report", "StandardLayoutIndex"), "0");
  EXPECT_EQ(Stored("Report", "UnitsIndex"), "5");
  EXPECT_EQ(Stored("Report", "PaperSizeIndex"), "1");
  EXPECT_EQ(Stored("Report", "PaperOrientationIndex"), "1");
  EXPECT_EQ(Stored("Report", "MarginLeft"), "1.0");
  EXPECT_EQ(Stored("Report", "MarginTop"), "0.5");
  EXPECT_EQ(Stored("Report", "MarginRight"), "0.5");
  EXPECT_EQ(Stored("Report", "MarginBottom"), "0.5");
  // The program's report settings were read again after the write.
  EXPECT_FALSE(CurrentReportSettings().showSymbolsValuesPage);
  EXPECT_EQ(CurrentReportSettings().messagingIndex, 1);
}

// A name pasted so long that the settings file would pass its reader's
// bound: OK says so, naming the bound and the name's length; the stored
// name, the other settings and the program's report settings stay.
TEST_F(OptionsTest, APastedNameTooLongForTheSettingsFileIsRefusedAtOk) {
  Store("Report", "PreparedBy", "A. Old");
  StoreRecentFile("/projects/Coaster.mvvl");
  SetQueryReportSettings();
  OptionsWindow window(life);
  DataGrid& grid = window.dtbEntryTable;
  grid.CurCell().LetRow(OptionsWindow::kRowPreparedBy);
  grid.CurCell().LetColumn(1);
  SetClipboardText(std::string(1'100'000, 'n'));
  grid.UserPaste();
  grid.CurCell().EndEdit();
  ASSERT_EQ(window.PreparedBy().size(), 1'100'000u);
  Ok(window);
  ASSERT_EQ(services.messages.messages.size(), 1u);
  EXPECT_EQ(services.messages.messages[0].title, "File Write Error");
  EXPECT_EQ(services.messages.messages[0].text,
            "The options could not be stored in the settings file:\r\n" + ProgramSettingsFilePath() +
                "\r\n\r\nThe file would be 1,100,122 bytes long; a settings file is never longer than "
                "1,048,576 bytes. Its largest value, [Report] PreparedBy, is a text of 1,100,000 characters. "
                "They will not be there when the program starts again.");
  // The name was not written; what else OK changed was (the layout with its page).
  const std::string after = test::ReadFileText(ProgramSettingsFilePath());
  EXPECT_LT(after.size(), 4096u);
  EXPECT_EQ(Stored("Report", "PreparedBy"), "A. Old");
  EXPECT_EQ(Stored("RecentFiles", "RecentFile1"), "/projects/Coaster.mvvl");
  EXPECT_EQ(Stored("Report", "StandardLayoutIndex"), "0");
  EXPECT_EQ(CurrentReportSettings().preparedBy, "A. Old");
  EXPECT_TRUE(services.messages.warnings.empty());
}

// A pasted name that fits the settings file but would leave no room for
// what the program stores there by itself later is refused at OK, naming
// the room; a shorter one is stored, and the recent files of their longest
// path still change after it. A write of the program's own that still meets
// the bound (a file filled by another program) is said once, naming the
// bound and the largest value, and the file stays as it was.
TEST_F(OptionsTest, ANameLeavesRoomForWhatTheProgramStoresLater) {
  Store("Report", "PreparedBy", "A. Old");
  const struct {
    size_t length;
    bool refused;
  } cases[] = {{1'048'200, true}, {900'000, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    services.messages.messages.clear();
    OptionsWindow window(life);
    DataGrid& grid = window.dtbEntryTable;
    grid.CurCell().LetRow(OptionsWindow::kRowPreparedBy);
    grid.CurCell().LetColumn(1);
    SetClipboardText(std::string(c.length, 'n'));
    grid.UserPaste();
    grid.CurCell().EndEdit();
    Ok(window);
    if (c.refused) {
      ASSERT_EQ(services.messages.messages.size(), 1u);
      const std::string& text = services.messages.messages[0].text;
      EXPECT_NE(text.find("; a settings file is never longer than 1,048,576 bytes, and 100,736 of them are kept for "
                          "what the program stores there by itself (the recent files, the page setup, the "
                          "template). Its largest value, [Report] PreparedBy, is a text of 1,048,200 characters."),
                std::string::npos)
          << text;
      EXPECT_EQ(Stored("Report", "PreparedBy"), "A. Old");
    } else {
      EXPECT_TRUE(services.messages.messages.empty()) << services.messages.messages[0].text;
      EXPECT_EQ(Stored("Report", "PreparedBy").size(), c.length);
    }
    for (char letter : {'a', 'b', 'c', 'd'}) StoreRecentFile("/" + std::string(4090, letter) + ".mvvl");
    EXPECT_TRUE(services.messages.messages.size() == (c.refused ? 1u : 0u));
    EXPECT_EQ(Stored("RecentFiles", "RecentFile1"), "/" + std::string(4090, 'd') + ".mvvl");
    EXPECT_EQ(Stored("RecentFiles", "RecentFile4"), "/" + std::string(4090, 'a') + ".mvvl");
  }

  const std::string full = "[Report]\r\nPreparedBy=" + std::string(1'048'540, 'n') + "\r\n";
  test::WriteFileText(ProgramSettingsFilePath(), full);
  services.messages.messages.clear();
  StoreRecentFile("/projects/Coaster.mvvl");
  StoreRecentFile("/projects/Tug.mvvl");
  ASSERT_EQ(services.messages.messages.size(), 1u);
  EXPECT_EQ(services.messages.messages[0].title, "File Write Error");
  EXPECT_NE(services.messages.messages[0].text.find(
                "a settings file is never longer than 1,048,576 bytes. Its largest value, [Report] PreparedBy, is a "
                "text of 1,048,540 characters. The file is as it was."),
            std::string::npos)
      << services.messages.messages[0].text;
  EXPECT_TRUE(test::ReadFileText(ProgramSettingsFilePath()) == full);
}

TEST_F(OptionsTest, EditOpensThePageSetupDialogAndOkSavesWhatItChanged) {
  Store("Report", "StandardLayoutIndex", "2");
  int32_t launched = 0;
  SetPageSetupLauncher([&](PLPageLayoutGroup& layout) {
    ++launched;
    layout.MarginTop = 3.5;
    layout.PaperOrientationIndex = 2;
  });
  std::optional<PLPageLayoutGroup> saved;
  SetOptionsPageSetupStore({nullptr, [&](int16_t layoutIndex, const PLPageLayoutGroup& layout) {
    saved = layout;
    EXPECT_EQ(layoutIndex, 2);
  }});
  OptionsWindow window(life);
  window.dtbEntryTable.CurCell().LetRow(5);
  window.dtbEntryTable.CurCell().LetColumn(2);
  window.dtbEntryTable.UserClickCellButton();
  EXPECT_EQ(launched, 1);
  EXPECT_DOUBLE_EQ(window.PageLayout().MarginTop, 3.5);
  Ok(window);
  ASSERT_TRUE(saved.has_value());
  EXPECT_DOUBLE_EQ(saved->MarginTop, 3.5);
  EXPECT_EQ(saved->PaperOrientationIndex, 2);
}

TEST_F(OptionsTest, FindAsksForTheRecommendationAndNoKeepsTheRows) {
  OptionsWindow window(life);
  const std::string before = window.dtbEntryTable.Cell(7, 1).Text();
  services.messages.answers = {MessageAnswer::No};
  window.dtbEntryTable.CurCell().LetRow(7);
  window.dtbEntryTable.CurCell().LetColumn(2);
  window.dtbEntryTable.UserClickCellButton();
  ASSERT_EQ(services.messages.messages.size(), 1u);
  EXPECT_EQ(services.messages.messages[0].title, "Recommended email settings");
  EXPECT_EQ(window.dtbEntryTable.Cell(7, 1).Text(), before);
}

TEST_F(OptionsTest, OnScreenCancelWritesNothing) {
  ScriptedModalRunner runner;
  QImage shot;
  runner.Then([&](QDialog& dialog) {
    auto& window = dynamic_cast<frmOptions&>(dialog);
    Choose(window.Window(), 1, 1, 2);
    shot = test::SaveScreenshot(window, "options.png");
    window.Button("Cancel")->click();
  });
  ShowOptions(life);
  ASSERT_EQ(runner.shown.size(), 1u);
  EXPECT_EQ(runner.shown[0].title, "Options");
  EXPECT_EQ(Stored("Theme", "ThemeIndex"), "");
  EXPECT_EQ(Stored("Report", "PreparedBy"), "");
  ASSERT_FALSE(shot.isNull());
  EXPECT_GT(shot.width(), 300);
  EXPECT_GT(shot.height(), 150);
}

TEST_F(OptionsTest, EscIsCancelOnceNoCellIsBeingEdited) {
  ScriptedModalRunner runner;
  bool stayedWhileEditing = false;
  bool closed = false;
  runner.Then([&](QDialog& dialog) {
    auto& window = dynamic_cast<frmOptions&>(dialog);
    auto* view = window.findChild<GridView*>("dtbEntryTable");
    ASSERT_NE(view, nullptr);
    Choose(window.Window(), 1, 1, 2);
    // Typing into Prepared by opens the cell's edit: the first Esc ends it.
    DataGrid& grid = window.Window().dtbEntryTable;
    grid.CurCell().LetRow(3);
    grid.CurCell().LetColumn(1);
    grid.UserKeyPress('J');
    ASSERT_TRUE(grid.CurCell().Editing());
    QTest::keyClick(view, Qt::Key_Escape);
    stayedWhileEditing = dialog.isVisible() && !grid.CurCell().Editing();
    QTest::keyClick(view, Qt::Key_Escape);
    closed = !dialog.isVisible();
  });
  ShowOptions(life);
  ASSERT_EQ(runner.shown.size(), 1u);
  EXPECT_TRUE(stayedWhileEditing);
  EXPECT_TRUE(closed);
  EXPECT_EQ(Stored("Theme", "ThemeIndex"), "");
  EXPECT_EQ(Stored("Report", "PreparedBy"), "");
}

}  // namespace
}  // namespace varnel
