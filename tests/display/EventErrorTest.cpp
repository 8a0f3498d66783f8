// A run-time error under a toolbar button clicked on the real X server: the
// error report window opens modally from inside the click's event, a click
// on its OK continues, the main window is active again and
// the program goes on with its project: the next click, on Calculate, runs
// the prediction.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include <stdexcept>

#include "display/DisplayTestSupport.h"
#include "display/ModeWindowDisplayFixture.h"
#include "model/clsMVHull.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/modMVCriticalErrorHandler.h"
#include "platform/qt/QtCriticalErrorForm.h"
#include "platform/qt/frmMVCriticalErrorHandler.h"
#include "support/qt/PostedEvents.h"

namespace varnel::test {
namespace {

using EventError = ModeWindowDisplayTest;

testing::AssertionResult ClickToolButton(QToolBar& toolbar, const char* key) {
  QWidget* button = toolbar.widgetForAction(frmVarnel::Button(&toolbar, key));
  if (button == nullptr) return testing::AssertionFailure() << "no button " << key;
  return Click(*button, button->rect().center());
}

TEST_F(EventError, TheErrorWindowShowsAndTheProgramGoesOnWithItsProject) {
  ASSERT_TRUE(Open());
  CriticalErrorHandler handler(true, true);
  SetCriticalErrorHandler(&handler);
  QtCriticalErrorForm form;
  SetCriticalErrorForm(&form);
  window->mnuViewResistance->trigger();
  window->mnuAnalysisClearResults->trigger();
  ASSERT_EQ(life.Objects().speedPerformance->DragTotal(3), 0);
  const QString title = window->windowTitle();
  const double lengthWL = life.Objects().hull->LengthWL();
  window->SetUnitsEditor([](ProjectObjects&, QWidget*) -> int32_t { throw std::runtime_error("editor"); });
  QString report;
  {
    const ModalAction answer([&](QWidget& box) {
      auto& errorWindow = dynamic_cast<frmMVCriticalErrorHandler&>(box);
      report = errorWindow.txtErrorMsg->toPlainText();
      SaveScreenShot(errorWindow, QStringLiteral("EventErrorWindow.png"));
      EXPECT_TRUE(Click(*errorWindow.cmdOK, errorWindow.cmdOK->rect().center()));
    });
    ASSERT_TRUE(ClickToolButton(*window->tlbMainEdit, "Units"));
    ASSERT_TRUE(WaitUntil([&] { return answer.Done() && QApplication::activeModalWidget() == nullptr; }))
        << "the error window was not shown and closed";
    EXPECT_FALSE(answer.Forced()) << "the click did not reach the error window";
    EXPECT_EQ(answer.Title(), "VarnelDesk Error");
  }
  EXPECT_TRUE(report.contains("occurred handling the MouseButtonRelease event of QToolButton in frmVarnel."))
      << report.toStdString();
  ASSERT_TRUE(WaitUntilActive(*window));
  EXPECT_EQ(window->windowTitle(), title);
  EXPECT_EQ(life.Objects().hull->LengthWL(), lengthWL);

  window->SetUnitsEditor({});
  ASSERT_TRUE(ClickToolButton(*window->tlbMainProcess, "Calculate"));
  EXPECT_TRUE(WaitUntil([&] { return life.Objects().speedPerformance->DragTotal(3) > 0; }))
      << "Calculate did not run after the error";
  SaveScreenShot(*window, QStringLiteral("EventErrorThenCalculate.png"));
  SetCriticalErrorForm(nullptr);
  SetCriticalErrorHandler(&services.errors);
}

// A menu command chosen with the keys (Alt+E, U) stopped by an error: the
// report says it is not run again, its double click (no retry here) acts as
// OK, and the command runs once.
TEST_F(EventError, AMenuKeysCommandStoppedByAnErrorIsNotRunAgain) {
  ASSERT_TRUE(Open());
  CriticalErrorHandler handler(true, true);
  SetCriticalErrorHandler(&handler);
  QtCriticalErrorForm form;
  SetCriticalErrorForm(&form);
  int runs = 0;
  window->SetUnitsEditor([&](ProjectObjects&, QWidget*) -> int32_t {
    if (++runs > 1) return 0;  // a second run would be the fault; it ends without a second report
    throw std::runtime_error("editor");
  });
  QString report;
  {
    const ModalAction answer([&](QWidget& box) {
      auto& errorWindow = dynamic_cast<frmMVCriticalErrorHandler&>(box);
      report = errorWindow.txtErrorMsg->toPlainText();
      SaveScreenShot(errorWindow, QStringLiteral("EventErrorWindowWithoutRetry.png"));
      EXPECT_TRUE(DoubleClick(*errorWindow.txtErrorMsg->viewport(), errorWindow.txtErrorMsg->viewport()->rect().center()));
    });
    ASSERT_TRUE(PressKey(Qt::Key_E, Qt::AltModifier));
    ASSERT_NE(WaitForPopup(), nullptr) << "the Edit menu did not open";
    ASSERT_TRUE(SendKey(Qt::Key_U));
    ASSERT_TRUE(WaitUntil([&] { return answer.Done() && QApplication::activeModalWidget() == nullptr; }))
        << "the error window was not shown and closed";
    EXPECT_FALSE(answer.Forced()) << "the double click did not reach the error window";
    ASSERT_TRUE(HandleEveryPostedEvent());
  }
  EXPECT_EQ(runs, 1) << "the command ran again";
  EXPECT_TRUE(report.contains("The command was stopped and is not run again.")) << report.toStdString();
  ASSERT_TRUE(WaitUntilActive(*window));
  window->SetUnitsEditor({});
  SetCriticalErrorForm(nullptr);
  SetCriticalErrorHandler(&services.errors);
}

}  // namespace
}  // namespace varnel::test
