// A value no step of a prediction can use, in a Calculate clicked on the
// real X server: a project whose length on the waterline is 1e300 makes
// every chord of every fit of the Holtrop wave-resistance bridge fail alike.
// The error window shows once and its OK is clicked; the rest of the
// Calculate asks no more, the error log keeps every occurrence, and the
// Calculate ends as a failed one: one warning naming the first error and
// its place, the results still needing a Calculate.
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>

#include <fstream>
#include <string>
#include <vector>

#include "display/DisplayTestSupport.h"
#include "display/ModeWindowDisplayFixture.h"
#include "model/clsMVHull.h"
#include "platform/modMVCriticalErrorHandler.h"
#include "platform/qt/QtCriticalErrorForm.h"
#include "platform/qt/frmMVCriticalErrorHandler.h"

namespace varnel::test {
namespace {

constexpr const char* kArcTangent = "calculating arctangent of ratio Y/X ";

// The error window of the program; a second one within the command is
// counted and answered with OK without being shown, so that a train of
// windows ends in time.
class FirstErrorWindowShown final : public ICriticalErrorForm {
 public:
  int16_t Show(const std::string& caption, const std::string& report, bool allowEmail, bool allowAbort,
               bool allowRetry) override {
    reports.push_back(report);
    if (reports.size() > 1) return kErrorFormContinue;
    return window_.Show(caption, report, allowEmail, allowAbort, allowRetry);
  }
  void ResetMousePointer() override { window_.ResetMousePointer(); }
  void ProcessPendingEvents() override { window_.ProcessPendingEvents(); }

  std::vector<std::string> reports;

 private:
  QtCriticalErrorForm window_;
};

size_t LogLinesAt(const std::string& location) {
  std::ifstream log(GetErrorLogFilePathAndName());
  size_t count = 0;
  for (std::string line; std::getline(log, line);)
    if (line.find(", " + location + ", ") != std::string::npos) ++count;
  return count;
}

using RepeatedErrorWindow = ModeWindowDisplayTest;

TEST_F(RepeatedErrorWindow, AnAnsweredErrorIsNotAskedAgainWithinTheCalculate) {
  ASSERT_TRUE(Open());
  std::string text = ReadFileText(Path("CoastalShipPropulsion.mvvl"));
  const std::string length = "\"LengthWL\": 120,";
  const size_t at = text.find(length);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, length.size(), "\"LengthWL\": 1e300,");
  WriteFileText(Path("Endless.mvvl"), text);
  dialogs.Choose(Path("Endless.mvvl"), 0);
  window->mnuFileOpen->trigger();
  ASSERT_EQ(life.Objects().hull->LengthWL(), 1e300);
  window->mnuViewResistance->trigger();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  services.messages.warnings.clear();

  CriticalErrorHandler handler(true, true);
  SetCriticalErrorHandler(&handler);
  FirstErrorWindowShown form;
  SetCriticalErrorForm(&form);
  QString shown;
  {
    const ModalAction answer([&](QWidget& box) {
      auto& errorWindow = dynamic_cast<frmMVCriticalErrorHandler&>(box);
      shown = errorWindow.txtErrorMsg->toPlainText();
      SaveScreenShot(errorWindow, QStringLiteral("RepeatedErrorWindow.png"));
      EXPECT_TRUE(Click(*errorWindow.cmdOK, errorWindow.cmdOK->rect().center()));
    });
    QToolBar& toolbar = *window->tlbMainProcess;
    QWidget* calculate = toolbar.widgetForAction(frmVarnel::Button(&toolbar, "Calculate"));
    ASSERT_NE(calculate, nullptr);
    ASSERT_TRUE(Click(*calculate, calculate->rect().center()));
    ASSERT_TRUE(WaitUntil([&] {
      return answer.Done() && !services.messages.warnings.empty() && QApplication::activeModalWidget() == nullptr;
    }, 60000)) << "the Calculate did not end";
    EXPECT_FALSE(answer.Forced()) << "the click did not reach the error window";
  }
  SetCriticalErrorForm(nullptr);
  SetCriticalErrorHandler(&services.errors);

  EXPECT_TRUE(shown.contains(kArcTangent)) << shown.toStdString();
  EXPECT_EQ(form.reports.size(), 1u) << "error windows shown: " << form.reports.size() << ", the second:\n"
                                     << (form.reports.size() > 1 ? form.reports[1] : "");
  // Every occurrence is logged: the bridge has more than one chord.
  EXPECT_GT(LogLinesAt(kArcTangent), 1u);
  ASSERT_EQ(services.messages.warnings.size(), 1u);
  EXPECT_EQ(services.messages.warnings[0].message, "Resistance prediction");
  EXPECT_EQ(services.messages.warnings[0].location,
            "\t" + std::string(kArcTangent) + "\r\n\r\nCause: \r\n\tRun-time error 5: Invalid procedure call or argument\r\n");
  EXPECT_TRUE(life.NeedCalcResistance());
}

}  // namespace
}  // namespace varnel::test
