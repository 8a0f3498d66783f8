// A fault that a step of a prediction meets again and again, in a Calculate
// clicked on the real X server: the steps are planted in the main window's
// prediction drivers (no value of a project reaches the error window any
// more: a routine names the numbers it failed on), each meeting the fault of
// the shared arithmetic as a routine that fails at every chord of a fit would.
// The error window shows once and its OK is clicked; the rest of the
// Calculate asks no more, the error log keeps every occurrence, and the
// Calculate ends as a failed one: one warning naming the first error and
// its place, the results still needing a Calculate.
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "display/DisplayTestSupport.h"
#include "core/ErrorTrap.h"
#include "core/VbError.h"
#include "core/modMVAllData.h"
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

// Every error window of a Calculate, shown for real, its text read and its
// OK clicked; past a few windows the rest are answered without being shown,
// so that a train of windows ends in time.
class EveryErrorWindowAnswered final : public ICriticalErrorForm {
 public:
  int16_t Show(const std::string& caption, const std::string& report, bool allowEmail, bool allowAbort,
               bool allowRetry) override {
    reports.push_back(report);
    if (reports.size() > 4) return kErrorFormContinue;
    QString text;
    const ModalAction answer([&](QWidget& box) {
      auto& errorWindow = dynamic_cast<frmMVCriticalErrorHandler&>(box);
      text = errorWindow.txtErrorMsg->toPlainText();
      EXPECT_TRUE(Click(*errorWindow.cmdOK, errorWindow.cmdOK->rect().center()));
    });
    const int16_t result = window_.Show(caption, report, allowEmail, allowAbort, allowRetry);
    EXPECT_TRUE(answer.Done() && !answer.Forced()) << "the click did not reach the error window";
    shown.push_back(text.toStdString());
    return result;
  }
  void ResetMousePointer() override { window_.ResetMousePointer(); }
  void ProcessPendingEvents() override { window_.ProcessPendingEvents(); }

  std::vector<std::string> reports;
  std::vector<std::string> shown;  // the windows' texts

 private:
  QtCriticalErrorForm window_;
};

// The place of every line of the error log (its second field).
std::vector<std::string> LogPlaces() {
  std::ifstream log(GetErrorLogFilePathAndName());
  std::vector<std::string> places;
  for (std::string line; std::getline(log, line);) {
    const size_t from = line.find(", ");
    const size_t to = from == std::string::npos ? from : line.find(", ", from + 2);
    places.push_back(to == std::string::npos ? line : line.substr(from + 2, to - from - 2));
  }
  return places;
}

size_t LogLinesAt(const std::string& location) {
  std::ifstream log(GetErrorLogFilePathAndName());
  size_t count = 0;
  for (std::string line; std::getline(log, line);)
    if (line.find(", " + location + ", ") != std::string::npos) ++count;
  return count;
}

class RepeatedErrorWindow : public ModeWindowDisplayTest {
 protected:
  // The coastal ship, opened through File, Open, its predictions replaced by
  // steps that fail: the resistance one meets the arctangent's fault at each
  // of three chords and goes on, as a fit over points that fall together
  // does; the propulsion one overflows in its interaction step.
  void OpenShipWithFailingSteps() {
    ASSERT_TRUE(Open());
    window->SetPredictionDrivers(
        [](ProjectObjects&) -> int32_t {
          for (int chord = 0; chord < 3; ++chord) ArcTanYX(std::nan(""), -1);
          return 0;
        },
        [](ProjectObjects&) -> int32_t {
          RunStep("calculating propulsion interaction coefficients", [] { RaiseError(kErrOverflow); });
          return 0;
        });
  }
  void TearDown() override {
    window->SetPredictionDrivers({}, {});
    ModeWindowDisplayTest::TearDown();
  }
  // Clicks Calculate and waits until it has ended with `warnings` warnings.
  void ClickCalculate(size_t warnings) {
    QToolBar& toolbar = *window->tlbMainProcess;
    QWidget* calculate = toolbar.widgetForAction(frmVarnel::Button(&toolbar, "Calculate"));
    ASSERT_NE(calculate, nullptr);
    ASSERT_TRUE(Click(*calculate, calculate->rect().center()));
    ASSERT_TRUE(WaitUntil([&] {
      return services.messages.warnings.size() >= warnings && QApplication::activeModalWidget() == nullptr;
    })) << "the Calculate did not end";
  }
};

TEST_F(RepeatedErrorWindow, AnAnsweredErrorIsNotAskedAgainWithinTheCalculate) {
  ASSERT_NO_FATAL_FAILURE(OpenShipWithFailingSteps());
  window->mnuViewResistance->trigger();
  ASSERT_TRUE(WaitUntilActive(*window));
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
    })) << "the Calculate did not end";
    EXPECT_FALSE(answer.Forced()) << "the click did not reach the error window";
  }
  SetCriticalErrorForm(nullptr);
  SetCriticalErrorHandler(&services.errors);

  EXPECT_TRUE(shown.contains(kArcTangent)) << shown.toStdString();
  EXPECT_EQ(form.reports.size(), 1u) << "error windows shown: " << form.reports.size() << ", the second:\n"
                                     << (form.reports.size() > 1 ? form.reports[1] : "");
  // Every occurrence is logged: the step failed at more than one chord.
  EXPECT_GT(LogLinesAt(kArcTangent), 1u);
  ASSERT_EQ(services.messages.warnings.size(), 1u);
  EXPECT_EQ(services.messages.warnings[0].message, "Resistance prediction");
  EXPECT_EQ(services.messages.warnings[0].location,
            "\t" + std::string(kArcTangent) + "\r\n\r\nCause: \r\n\tRun-time error 5: Invalid procedure call or argument\r\n\r\n");
  EXPECT_TRUE(life.NeedCalcResistance());
}

// The propulsion Calculate on stale resistance results: the resistance steps
// fail first, then the propulsion steps on the results they left. Every
// error window names the step it stopped in, so does every warning, whose
// cause reads the error's description, and every line of the error log.
TEST_F(RepeatedErrorWindow, EveryErrorOfAPropulsionCalculateNamesItsPlace) {
  ASSERT_NO_FATAL_FAILURE(OpenShipWithFailingSteps());
  window->mnuViewPropulsion->trigger();
  ASSERT_TRUE(WaitUntilActive(*window));
  ASSERT_TRUE(life.NeedCalcResistance());
  services.messages.warnings.clear();

  CriticalErrorHandler handler(true, true);
  SetCriticalErrorHandler(&handler);
  EveryErrorWindowAnswered form;
  SetCriticalErrorForm(&form);
  ClickCalculate(2);
  SetCriticalErrorForm(nullptr);
  SetCriticalErrorHandler(&services.errors);
  if (HasFatalFailure()) return;

  ASSERT_GE(form.shown.size(), 2u);
  for (const std::string& text : form.shown) {
    const std::string message = text.substr(0, text.find('\n'));
    EXPECT_EQ(message.find("occurred ."), std::string::npos) << text;
  }
  EXPECT_EQ(form.shown.back().rfind("A mathematical error has occurred calculating propulsion interaction "
                                    "coefficients.", 0), 0u)
      << form.shown.back();
  ASSERT_EQ(services.messages.warnings.size(), 2u);
  EXPECT_EQ(services.messages.warnings[0].message, "Resistance prediction");
  EXPECT_EQ(services.messages.warnings[1].message, "Propulsion prediction");
  for (const auto& warning : services.messages.warnings) {
    const std::string& text = warning.location;
    ASSERT_GT(text.size(), 1u);
    EXPECT_EQ(text[0], '\t') << text;
    EXPECT_NE(text[1], '\r') << "a warning without a place: " << text;
  }
  EXPECT_EQ(services.messages.warnings[1].location,
            "\tcalculating propulsion interaction coefficients\r\n\r\nCause: \r\n\tRun-time error 6: Overflow\r\n\r\n");
  const std::vector<std::string> places = LogPlaces();
  EXPECT_FALSE(places.empty());
  for (const std::string& place : places) EXPECT_FALSE(place.empty()) << "an error log line without a place";
  EXPECT_TRUE(life.NeedCalcPropulsion());
}

}  // namespace
}  // namespace varnel::test
