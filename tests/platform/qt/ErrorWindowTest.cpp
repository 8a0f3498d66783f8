#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "core/ErrorTrap.h"
#include "platform/MailLauncher.h"
#include "platform/ScopedPlatformEnvironment.h"
#include "platform/modAppErrorHandler.h"
#include "platform/modMVCriticalErrorHandler.h"
#include "platform/qt/QtCriticalErrorForm.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "platform/qt/frmMVCriticalErrorHandler.h"

namespace varnel {
namespace {

frmMVCriticalErrorHandler& Window(QDialog& dialog) {
  return dynamic_cast<frmMVCriticalErrorHandler&>(dialog);
}

ScriptedModalRunner::Action TickAbortThenOk() {
  return [](QDialog& dialog) {
    QTest::mouseClick(Window(dialog).chkAbortAndClose, Qt::LeftButton);
    QTest::mouseClick(Window(dialog).cmdOK, Qt::LeftButton);
  };
}

ScriptedModalRunner::Action DoubleClickReport() {
  return [](QDialog& dialog) {
    QTest::mouseDClick(Window(dialog).txtErrorMsg->viewport(), Qt::LeftButton);
  };
}

TEST(ErrorWindow, ResultsOfTheUsersChoices) {
  struct Case {
    const char* what;
    ScriptedModalRunner::Action action;
    bool allowRetry;
    int16_t result;
  };
  const Case cases[] = {
      {"OK", ScriptedModalRunner::ClickButton("OK"), true, 5},
      {"abort ticked, OK", TickAbortThenOk(), true, 3},
      {"double click on the report", DoubleClickReport(), true, 4},
      {"closed otherwise", ScriptedModalRunner::Reject(), true, 0},
      {"no retry offered: double click on the report is OK", DoubleClickReport(), false, 5},
      {"no retry offered: abort ticked, double click", [](QDialog& dialog) {
         QTest::mouseClick(Window(dialog).chkAbortAndClose, Qt::LeftButton);
         DoubleClickReport()(dialog);
       }, false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedModalRunner runner;
    runner.Then(c.action);
    QtCriticalErrorForm form;
    EXPECT_EQ(form.Show("VarnelDesk Error", "report", true, true, c.allowRetry), c.result);
    ASSERT_EQ(runner.shown.size(), 1u);
    EXPECT_EQ(runner.shown[0].title, "VarnelDesk Error");
  }
}

TEST(ErrorWindow, OffersShowOnlyWhatTheCallerAllows) {
  const double twipsPerPixel = 15;  // QT_FONT_DPI=96
  for (const bool allowEmail : {true, false}) {
    for (const bool allowAbort : {true, false}) {
      frmMVCriticalErrorHandler window;
      window.Load("T Error", "first line\nsecond line", allowEmail, allowAbort);
      window.show();
      EXPECT_EQ(window.cmdEmail->isVisible(), allowEmail);
      EXPECT_EQ(window.cmdEmail->isEnabled(), allowEmail);
      EXPECT_EQ(window.chkAbortAndClose->isVisible(), allowAbort);
      EXPECT_EQ(window.chkAbortAndClose->isEnabled(), allowAbort);
      EXPECT_EQ(window.height(), (allowEmail ? 3285 : 2400) / twipsPerPixel);
      EXPECT_EQ(window.width(), 378);
      EXPECT_TRUE(window.chkIncludeData->isChecked());
      EXPECT_EQ(window.txtErrorMsg->toPlainText(), "first line\nsecond line");
      EXPECT_EQ(window.ReportText(), "first line\r\nsecond line");
      EXPECT_EQ(window.windowTitle(), "T Error");
      // The e-mail part lies below the cut.
      EXPECT_GE(window.chkIncludeData->geometry().top(), 2400 / twipsPerPixel);
    }
  }
}

class RecordingLauncher final : public IMailLauncher {
 public:
  RecordingLauncher() { SetMailLauncher(this); }
  ~RecordingLauncher() override { SetMailLauncher(nullptr); }
  bool HandToMailClient(const MailMessage& message) override {
    handed.push_back(message);
    return true;
  }
  std::string DefaultClientName() override { return ""; }
  std::vector<MailMessage> handed;
};

TEST(ErrorWindow, EmailSendsTheEditedReportAndKeepsTheWindowOpen) {
  test::ScopedPlatformEnvironment env;
  test::ScopedTestServices services;
  RecordingLauncher launcher;
  ScriptedModalRunner runner;
  bool stillOpen = false;
  runner.Then([&](QDialog& dialog) {
    frmMVCriticalErrorHandler& window = Window(dialog);
    window.txtErrorMsg->setPlainText("edited\nreport");
    QTest::mouseClick(window.chkIncludeData, Qt::LeftButton);  // untick: no project data
    QTest::mouseClick(window.cmdEmail, Qt::LeftButton);
    stillOpen = window.isVisible();
    QTest::mouseClick(window.cmdOK, Qt::LeftButton);
  });
  QtCriticalErrorForm form;
  EXPECT_EQ(form.Show("VarnelDesk Error", "report", true, true, true), 5);
  EXPECT_TRUE(stillOpen);
  ASSERT_EQ(launcher.handed.size(), 1u);
  EXPECT_EQ(launcher.handed[0].subject, "VarnelDesk Error Report");
  EXPECT_EQ(launcher.handed[0].body.rfind("edited\r\nreport\r\n\r\nBuild code: 1.02.0003", 0), 0u);
  EXPECT_TRUE(launcher.handed[0].attachments.empty());  // no log yet, no project data
  EXPECT_TRUE(services.messages.messages.empty());
}

TEST(ErrorWindow, AnInjectedErrorIsLoggedShownAndAnswered) {
  struct Case {
    const char* what;
    ScriptedModalRunner::Action action;
    bool goesOn;
    int exits;
  };
  const Case cases[] = {
      {"OK", ScriptedModalRunner::ClickButton("OK"), true, 0},
      {"abort", TickAbortThenOk(), true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::ScopedPlatformEnvironment env;
    test::ScopedTestServices services;
    CriticalErrorHandler handler(true, true);
    SetCriticalErrorHandler(&handler);
    QtCriticalErrorForm form;
    SetCriticalErrorForm(&form);
    int exits = 0;
    SetExitApplicationHook([&] { ++exits; });
    ScriptedModalRunner runner;
    QString shownReport;
    runner.Then([&](QDialog& dialog) {
      shownReport = Window(dialog).txtErrorMsg->toPlainText();
      c.action(dialog);
    });

    EXPECT_EQ(RunStep("reading [Hull] block", [] { RaiseError(kErrTypeMismatch, "clsMVHull"); }),
              c.goesOn);
    EXPECT_EQ(exits, c.exits);
    EXPECT_TRUE(shownReport.startsWith("A process error has occurred reading [Hull] block.\n\n"
                                       "VarnelDesk 1.02.0003\nError number: 13\n"));
    EXPECT_EQ(test::ReadFileText(GetErrorLogFilePathAndName()),
              "Dec 14 2026 09:30:05, reading [Hull] block, 13, Type mismatch, clsMVHull, 0\r\n");

    SetExitApplicationHook(nullptr);
    SetCriticalErrorForm(nullptr);
    SetCriticalErrorHandler(&services.errors);
  }
}

}  // namespace
}  // namespace varnel
