#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontDatabase>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "platform/ScopedPlatformEnvironment.h"
#include "platform/qt/FontQueries.h"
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
      test::ExpectMessageBoxOnScreen(box);
      EXPECT_EQ(box.windowTitle(), "Duplicate Speeds");
      EXPECT_FALSE(box.iconPixmap().isNull());
      auto* scroll = box.findChild<QScrollArea*>();
      EXPECT_EQ(scroll != nullptr, c.scrolls);
      if (scroll != nullptr) {
        auto* label = qobject_cast<QLabel*>(scroll->widget());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), box.text());
        // Scrolled to its end, the last line shows in the area.
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        const QPoint end = label->mapTo(scroll->viewport(), QPoint(0, label->height() - 1));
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
