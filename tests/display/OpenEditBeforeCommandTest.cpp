// A value still being typed into a cell on the real screen, with neither
// Enter nor Tab pressed, then a command of the main window: the command
// ends the edit as Enter would before it saves, converts or closes, so the
// value typed is the one saved, converted or asked about.
#include <QAction>
#include <QDialog>

#include <string>

#include "display/DisplayTestSupport.h"
#include "model/clsMVHull.h"
#include "model/clsMVProject.h"
#include "platform/ScopedPlatformEnvironment.h"
#include "ui/entry/EntryTableRows.h"
#include "ui/entry/modEntryDataCondition.h"

namespace varnel::test {
namespace {

class OpenEditBeforeCommand : public DisplayMainWindow {
 protected:
  // Clicks "Length on WL" of the condition table and types `text` without
  // pressing Enter: the cell's editor stays open.
  [[nodiscard]] testing::AssertionResult TypeLengthWithoutEnter(const QString& text) {
    window->mnuEditCondition->trigger();
    GridView* view = ModeGrid(Resistance(), "dtbEntryTable");
    if (view == nullptr) return testing::AssertionFailure() << "no condition table";
    if (testing::AssertionResult clicked = ClickCell(*view, ConditionEntryTable::kRowLengthWL, kEntryValueColumn);
        !clicked)
      return clicked;
    if (testing::AssertionResult typed = TypeText(text, Qt::Key_unknown); !typed) return typed;
    if (!view->Grid().CurCell().Editing()) return testing::AssertionFailure() << "the cell's editor is not open";
    return testing::AssertionSuccess();
  }
  double LengthWL() { return life.Objects().hull->LengthWL(-1); }
  // Edit > Units..., the preset button `preset` and OK.
  void ConvertUnitsThroughMenu(const char* preset) {
    Modals().Then([preset](QDialog& dialog) {
      ScriptedModalRunner::ClickButton(QString::fromLatin1(preset))(dialog);
      ScriptedModalRunner::ClickButton(QStringLiteral("OK"))(dialog);
    });
    ASSERT_TRUE(ChooseFromMenu(*window->menuBar(), *window->mnuEditUnits));
    ASSERT_TRUE(WaitUntil([&] { return !Modals().shown.empty(); }));
    Modals().shown.clear();
  }
};

// Ctrl+S saves the value typed: the file holds it and the project is saved.
TEST_F(OpenEditBeforeCommand, SaveByItsKeySavesTheValueTyped) {
  ASSERT_TRUE(Open());
  const std::string path = life.Objects().project->FilePath();
  ASSERT_EQ(LengthWL(), 120);
  ASSERT_TRUE(TypeLengthWithoutEnter(QStringLiteral("130")));
  ASSERT_TRUE(PressKey(Qt::Key_S, Qt::ControlModifier));
  EXPECT_EQ(LengthWL(), 130);
  const std::string saved = ReadFileText(path);
  EXPECT_NE(saved.find("\"LengthWL\": 130,"), std::string::npos) << saved.substr(0, 1200);
  EXPECT_FALSE(life.ProjectChanged());
}

// The window's close, by the window manager (Alt+F4 in openbox): the value
// typed changed the project, so the save question comes; Cancel keeps the
// program open with the value stored.
TEST_F(OpenEditBeforeCommand, TheWindowsCloseAsksAboutTheValueTyped) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(TypeLengthWithoutEnter(QStringLiteral("130")));
  services.messages.answers = {MessageAnswer::Cancel};
  ASSERT_TRUE(SendKey(Qt::Key_F4, Qt::AltModifier));
  ASSERT_TRUE(WaitUntil([&] { return !services.messages.messages.empty(); }))
      << "the window closed, or nothing was asked";
  EXPECT_EQ(services.messages.messages[0].title, "Save Project?");
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(LengthWL(), 130);
  EXPECT_TRUE(life.ProjectChanged());
}

// Edit > Units, SI, with 400 ft being typed: the 400 ft are converted, 121.92 m.
TEST_F(OpenEditBeforeCommand, UnitsFromTheMenuConvertTheValueTyped) {
  ASSERT_TRUE(Open());
  ConvertUnitsThroughMenu("Imperial");
  ASSERT_EQ(life.Objects().hull->Units()->GetUnitLengthLabel(), "ft");
  ASSERT_TRUE(TypeLengthWithoutEnter(QStringLiteral("400")));
  ConvertUnitsThroughMenu("SI");
  ASSERT_EQ(life.Objects().hull->Units()->GetUnitLengthLabel(), "m");
  EXPECT_NEAR(LengthWL(), 121.92, 1e-9);
  SaveScreenShot(*window, QStringLiteral("OpenEditBeforeUnits.png"));
}

}  // namespace
}  // namespace varnel::test
