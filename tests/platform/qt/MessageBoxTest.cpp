#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

#include "platform/ScopedPlatformEnvironment.h"
#include "platform/qt/FontQueries.h"
#include "platform/qt/MessageBoxText.h"
#include "platform/qt/QtUserMessages.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "support/BuildTreeFile.h"
#include "support/qt/MessageBoxOnScreen.h"

namespace varnel {
namespace {

TEST(WarningBox, ShowsTheComposedTextWithOkAndHelpWhenAsked) {
  ScriptedModalRunner runner;
  QtUserMessages messages;
  bool helpKeptItOpen = false;
  runner.Then(ScriptedModalRunner::Click(QMessageBox::Ok));
  runner.Then([&](QDialog& dialog) {
    auto& box = dynamic_cast<WarningBox&>(dialog);
    box.HelpButton()->click();
    helpKeptItOpen = box.isVisible();
    box.button(QMessageBox::Ok)->click();
  });
  messages.ShowWarningMessage(WarningKind::DataError, "Data entry error", "0 to 90", -1, -1);
  messages.ShowWarningMessage(WarningKind::Warning, "m", "l", 12.5, 0);

  ASSERT_EQ(runner.shown.size(), 2u);
  EXPECT_EQ(runner.shown[0].title, "Warning!");
  EXPECT_EQ(runner.shown[0].text, "DATA ERROR: \nData entry error\n\nLOCATION: \n0 to 90");
  EXPECT_EQ(runner.shown[0].buttons, QMessageBox::Ok);
  EXPECT_EQ(runner.shown[1].text, "WARNING: \nm\n\nLOCATION: \nl\n\nSPEED: \n12.5");
  EXPECT_EQ(runner.shown[1].buttons, QMessageBox::Ok | QMessageBox::Help);
  EXPECT_TRUE(helpKeptItOpen);
}

TEST(MessageBoxes, AnswersFollowTheButtonPressed) {
  struct Case {
    MessageButtons buttons;
    ScriptedModalRunner::Action action;
    MessageAnswer answer;
  };
  using R = ScriptedModalRunner;
  const Case cases[] = {
      {MessageButtons::Ok, R::Click(QMessageBox::Ok), MessageAnswer::Ok},
      {MessageButtons::OkCancel, R::Click(QMessageBox::Cancel), MessageAnswer::Cancel},
      {MessageButtons::RetryCancel, R::Click(QMessageBox::Retry), MessageAnswer::Retry},
      {MessageButtons::YesNo, R::Click(QMessageBox::No), MessageAnswer::No},
      {MessageButtons::YesNoCancel, R::Click(QMessageBox::Yes), MessageAnswer::Yes},
      // Closed without a button: Cancel where there is one, else No or OK.
      {MessageButtons::YesNoCancel, R::Reject(), MessageAnswer::Cancel},
      {MessageButtons::YesNo, R::Reject(), MessageAnswer::No},
      {MessageButtons::Ok, R::Reject(), MessageAnswer::Ok},
  };
  for (const Case& c : cases) {
    ScriptedModalRunner runner;
    runner.Then(c.action);
    QtUserMessages messages;
    EXPECT_EQ(messages.ShowMessage("Title", "Line 1\r\nLine 2", c.buttons, MessageIcon::Question),
              c.answer);
    ASSERT_EQ(runner.shown.size(), 1u);
    EXPECT_EQ(runner.shown[0].text, "Line 1\nLine 2");
  }
}

// A box never grows past the screen: a text taller than the screen leaves
// room scrolls inside the box, its title, icon and buttons kept in sight; a
// box that fits is as it was.
TEST(MessageBoxes, ATextTallerThanTheScreenScrollsInsideTheBox) {
  struct Case {
    int lines;
    bool scrolls;
  };
  for (const Case& c : {Case{3, false}, Case{20, false}, Case{1000, true}}) {
    SCOPED_TRACE(c.lines);
    std::string text;
    for (int line = 1; line <= c.lines; ++line) text += "Speed " + std::to_string(line) + " is given twice.\r\n";
    text += "The end of the list.";
    ScriptedModalRunner runner;
    bool looked = false;
    runner.Then([&](QDialog& dialog) {
      auto& box = dynamic_cast<QMessageBox&>(dialog);
      EXPECT_TRUE(test::MessageBoxOnScreen(box));
      EXPECT_EQ(box.windowTitle(), "Duplicate Speeds");
      EXPECT_FALSE(box.iconPixmap().isNull());
      auto* scroll = box.findChild<QScrollArea*>();
      EXPECT_EQ(scroll != nullptr, c.scrolls);
      if (scroll != nullptr) {
        auto* shown = qobject_cast<MessageBoxText*>(scroll->widget());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->text(), box.text());
        // Scrolled to its end, the last line shows in the area.
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        const QPoint end = shown->mapTo(scroll->viewport(), QPoint(0, shown->height() - 1));
        EXPECT_LT(end.y(), scroll->viewport()->height());
        EXPECT_LE(box.frameGeometry().height(), box.screen()->availableGeometry().height());
        box.grab().save(QString::fromStdString(test::BuildTreeFile("message-box-long-text.png")));
      }
      looked = true;
      box.button(QMessageBox::Ok)->click();
    });
    QtUserMessages messages;
    EXPECT_EQ(messages.ShowMessage("Duplicate Speeds", text, MessageButtons::Ok, MessageIcon::Exclamation),
              MessageAnswer::Ok);
    EXPECT_TRUE(looked);
    ASSERT_EQ(runner.shown.size(), 1u);
    EXPECT_TRUE(runner.shown[0].text.endsWith("The end of the list."));
  }
}

// Lines wider than the box: a path with no space in it, as a save's message
// names it, and a line of words, as a damaged file's warning quotes a value.
// Each wraps within the box, in a box that fits the screen as in one whose
// text scrolls.
std::string TextWithLongLines(int lines) {
  std::string text = "The project could not be written to:\n/home/engineer";
  for (int folder = 0; folder < 12; ++folder) text += "/Propulsion_Trials_Folder_" + std::to_string(folder);
  text += "/out.mvvl\n";
  for (int word = 0; word < 60; ++word) text += "Speed" + std::to_string(word) + " ";
  for (int line = 1; line <= lines; ++line) text += "\nSpeed " + std::to_string(line) + " is given twice.";
  return text;
}

TEST(MessageBoxes, LinesWiderThanTheBoxWrapWhole) {
  for (const int lines : {2, 1000}) {
    SCOPED_TRACE(lines);
    ScriptedModalRunner runner;
    bool looked = false;
    runner.Then([&](QDialog& dialog) {
      auto& box = dynamic_cast<QMessageBox&>(dialog);
      EXPECT_TRUE(test::MessageBoxOnScreen(box));
      EXPECT_EQ(box.findChild<QScrollArea*>() != nullptr, lines > 2);
      EXPECT_TRUE(test::MessageBoxShowsWholeText(box));
      const std::string shot = "message-box-long-lines-" + std::to_string(lines) + ".png";
      box.grab().save(QString::fromStdString(test::BuildTreeFile(shot)));
      looked = true;
      box.button(QMessageBox::Ok)->click();
    });
    QtUserMessages().ShowMessage("File Write Error", TextWithLongLines(lines), MessageButtons::Ok,
                                 MessageIcon::Exclamation);
    EXPECT_TRUE(looked);
  }
}

// A box shown while the style or the font changes sizes itself anew and is
// fitted again: on the screen, its text scrolling and wrapped.
TEST(MessageBoxes, TheFitHoldsWhenTheStyleOrFontChanges) {
  const std::unique_ptr<QStyle> style(QStyleFactory::create(QStringLiteral("Windows")));
  ASSERT_NE(style, nullptr);
  ScriptedModalRunner runner;
  bool looked = false;
  runner.Then([&](QDialog& dialog) {
    auto& box = dynamic_cast<QMessageBox&>(dialog);
    ASSERT_TRUE(test::MessageBoxShowsWholeText(box));
    box.setStyle(style.get());
    QApplication::processEvents();
    EXPECT_TRUE(test::MessageBoxOnScreen(box)) << "new style";
    EXPECT_NE(box.findChild<QScrollArea*>(), nullptr) << "new style";
    EXPECT_TRUE(test::MessageBoxShowsWholeText(box)) << "new style";
    QFont larger = box.font();
    larger.setPointSizeF(larger.pointSizeF() * 1.5);
    box.setFont(larger);
    QApplication::processEvents();
    EXPECT_TRUE(test::MessageBoxOnScreen(box)) << "larger font";
    EXPECT_NE(box.findChild<QScrollArea*>(), nullptr) << "larger font";
    EXPECT_TRUE(test::MessageBoxShowsWholeText(box)) << "larger font";
    box.grab().save(QString::fromStdString(test::BuildTreeFile("message-box-restyled.png")));
    box.setStyle(nullptr);
    looked = true;
    box.button(QMessageBox::Ok)->click();
  });
  QtUserMessages().ShowMessage("Duplicate Speeds", TextWithLongLines(1000), MessageButtons::Ok,
                               MessageIcon::Exclamation);
  EXPECT_TRUE(looked);
}

TEST(MessageBoxes, AnUntitledBoxTakesTheProgramTitle) {
  test::ScopedPlatformEnvironment env;
  ScriptedModalRunner runner;
  QtUserMessages messages;
  messages.ShowMessage("", "text", MessageButtons::Ok, MessageIcon::Critical);
  ASSERT_EQ(runner.shown.size(), 1u);
  EXPECT_EQ(runner.shown[0].title, "VarnelDesk");
}

TEST(ModalSeam, WithoutAScriptNothingBlocksUnderTheOffscreenPlatform) {
  QDialog dialog;
  dialog.setWindowTitle("forgotten");
  EXPECT_EQ(RunModal(dialog), QDialog::Rejected);
  EXPECT_FALSE(dialog.isVisible());
}

TEST(FontQueries, OnlyInstalledFamiliesByTheirExactName) {
  const QStringList families = QFontDatabase::families();
  ASSERT_FALSE(families.isEmpty());
  const std::string installed = families.front().toStdString();
  EXPECT_TRUE(IsFontInstalled(installed));
  EXPECT_FALSE(IsFontInstalled("No Such Font Family 4711"));
  EXPECT_FALSE(IsFontInstalled(""));
  const QString upper = families.front().toUpper();
  if (!families.contains(upper)) {
    EXPECT_FALSE(IsFontInstalled(upper.toStdString()));
  }
}

}  // namespace
}  // namespace varnel
