#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/VbFormat.h"
#include "core/modMVDataCalcErrorHandler.h"

namespace varnel {
namespace {

class CalcErrorContext : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCalcTask("");
    SetCalcErrorMessage("");
    SetCalcErrorSpeedSource([this] { return speed; });
  }
  void TearDown() override {
    SetCalcErrorSpeedSource({});
    SetCurrentLocale(NumberLocale::Invariant());
  }
  double speed = 12.5;
};

TEST_F(CalcErrorContext, ReportNamesTaskCauseAndSpeed) {
  SetCalcTask("Holtrop bare-hull drag");
  AddCalcErrorAtSpeed("Holtrop coef C3");
  EXPECT_TRUE(CalcErrorsFound());
  ASSERT_TRUE(CompileCalcErrorMessage());
  EXPECT_EQ(GetCalcErrorMessage(),
            "\tHoltrop bare-hull drag\r\n\r\nCause: \r\n\tHoltrop coef C3\r\n\r\n\r\nSpeed: 12.5\r\n");
  EXPECT_FALSE(CalcErrorsFound());
}

TEST_F(CalcErrorContext, SpeedLineFollowsTheLocaleAndComesOnceAtTheEnd) {
  NumberLocale comma;
  comma.decimalSeparator = ",";
  comma.groupSeparator = ".";
  SetCurrentLocale(comma);
  speed = 1234.25;
  SetCalcTask("Building Resistance prediction");
  AddCalcErrorAtSpeed("first");
  AddCalcError("\tDisplacement\r\n");
  AddCalcErrorAtSpeed("first");
  ASSERT_TRUE(CompileCalcErrorMessage());
  EXPECT_EQ(GetCalcErrorMessage(),
            "\tBuilding Resistance prediction\r\n\r\nCause: \r\n\tfirst\r\n\tDisplacement\r\n"
            "\tfirst\r\n\r\n\r\nSpeed: 1234,25\r\n");
}

TEST_F(CalcErrorContext, MessagesWithoutSpeedGiveNoSpeedLine) {
  SetCalcTask("Checking input");
  AddCalcError("Length on waterline");
  // Until compiled, the last report is the collected text.
  EXPECT_EQ(GetCalcErrorMessage(), "\tLength on waterline\r\n");
  EXPECT_TRUE(CalcErrorsFound());
  ASSERT_TRUE(CompileCalcErrorMessage());
  EXPECT_EQ(GetCalcErrorMessage(), "\tChecking input\r\n\r\nCause: \r\n\tLength on waterline\r\n\r\n");
}

// The report lays out what it is given: the heading of the routine that
// found the fault, every cause indented once, the tasks of the routines
// that called it, and a speed only where one speed is the cause.
TEST_F(CalcErrorContext, ReportLaysOutHeadingCausesTasksAndSpeed) {
  const struct {
    const char* name;
    std::function<void()> record;
    const char* report;
  } cases[] = {
      {"a short cause", [] { AddCalcError("Length on waterline"); },
       "\tChecking input\r\n\r\nCause: \r\n\tLength on waterline\r\n\r\n"},
      {"a data object's error stack",
       [] {
         AddCalcError("\tLength on waterline\r\n\tBeam\r\n");
         AddCalcError("Draft");
       },
       "\tChecking input\r\n\r\nCause: \r\n\tLength on waterline\r\n\tBeam\r\n\tDraft\r\n\r\n"},
      {"a cause that brings its own TAB",
       [] {
         AddCalcError("\tDesign thrust missing");
         AddCalcErrorAtSpeed("\t\tHoltrop coef C3\n");
       },
       "\tChecking input\r\n\r\nCause: \r\n\tDesign thrust missing\r\n\tHoltrop coef C3\r\n\r\n\r\n"
       "Speed: 12.5\r\n"},
      {"a cause at one speed, then the tasks that called its routine",
       [] {
         SetCalcTask("Calculating RPM for given thrust");
         AddCalcErrorAtSpeed("Relative-rotative efficiency");
         AddCalcTaskFailed("calculating equilibrium RPM for given thrust requirement");
         AddCalcTaskFailed("propulsion free-run analysis calculation");
       },
       "\tCalculating RPM for given thrust\r\n\r\nCause: \r\n\tRelative-rotative efficiency\r\n"
       "\tcalculating equilibrium RPM for given thrust requirement\r\n"
       "\tpropulsion free-run analysis calculation\r\n\r\n\r\nSpeed: 12.5\r\n"},
      {"a cause at every speed names none, though its callers ran at one",
       [] {
         SetCalcTask("propeller series performance calculation");
         AddCalcError("KT-KQ data are not defined");
         AddCalcTaskFailed("KTKQ calculation");
         SetCalcTask("Building Propulsion prediction");  // drops what came before
         AddCalcError("No propulsion result at 10, 12 kn: no drag");
         AddCalcTaskFailed("propulsion free-run analysis calculation");
       },
       "\tBuilding Propulsion prediction\r\n\r\nCause: \r\n\tNo propulsion result at 10, 12 kn: no drag\r\n"
       "\tpropulsion free-run analysis calculation\r\n\r\n"},
      {"a routine that failed without a word: its caller found the fault at the speed",
       [] {
         SetCalcTask("Calculating propeller analysis");
         AddCalcTaskFailed("KTKQ calculation");
         AddCalcTaskFailed("calculating propeller analysis");
       },
       "\tCalculating propeller analysis\r\n\r\nCause: \r\n\tKTKQ calculation\r\n"
       "\tcalculating propeller analysis\r\n\r\n\r\nSpeed: 12.5\r\n"},
      {"the heading is the task of the routine that found the fault; causes precede tasks",
       [] {
         SetCalcTask("propeller series axial performance calculation");
         AddCalcError("Design RPM missing");
         AddCalcTaskFailed("propeller sizing");
         HeadCalcErrors("sizing propeller");
         AddCalcError("Max diameter missing");
       },
       "\tpropeller series axial performance calculation\r\n\r\nCause: \r\n\tDesign RPM missing\r\n"
       "\tMax diameter missing\r\n\tpropeller sizing\r\n\r\n"},
      {"a routine's own causes put first head the report",
       [] {
         SetCalcTask("propeller series axial performance calculation");
         AddCalcError("Design RPM missing");
         const std::vector<std::string> first = {"first", "\tsecond"};
         HeadCalcErrors("sizing propeller", first);
       },
       "\tsizing propeller\r\n\r\nCause: \r\n\tfirst\r\n\tsecond\r\n\tDesign RPM missing\r\n\r\n\r\n"
       "Speed: 12.5\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetCalcTask("Checking input");
    speed = 12.5;
    c.record();
    speed = 3;  // the report keeps the speed its cause was met at
    SetCalcErrorSpeedSource({});
    ASSERT_TRUE(CompileCalcErrorMessage());
    EXPECT_EQ(GetCalcErrorMessage(), c.report);
    SetCalcErrorSpeedSource([this] { return speed; });
  }
}

// A step a run-time error stopped is reported in the same layout.
TEST_F(CalcErrorContext, OneCauseReportHasTheSameLayout) {
  EXPECT_EQ(CalcErrorReport("building Propulsion prediction", "\tRun-time error 6: Overflow\r\n"),
            "\tbuilding Propulsion prediction\r\n\r\nCause: \r\n\tRun-time error 6: Overflow\r\n\r\n");
}

TEST_F(CalcErrorContext, NothingRecordedKeepsTheEarlierReport) {
  SetCalcTask("first task");
  AddCalcErrorAtSpeed("m");
  ASSERT_TRUE(CompileCalcErrorMessage());
  const std::string earlier = GetCalcErrorMessage();
  // A second compile finds nothing: the first one cleared the messages.
  EXPECT_FALSE(CompileCalcErrorMessage());
  SetCalcTask("second task");
  EXPECT_FALSE(CompileCalcErrorMessage());
  EXPECT_EQ(GetCalcErrorMessage(), earlier);
}

TEST_F(CalcErrorContext, SettingATaskDropsWhatWasRecordedBefore) {
  SetCalcTask("outer");
  AddCalcErrorAtSpeed("dropped");
  SetCalcTask("inner");
  EXPECT_FALSE(CalcErrorsFound());
  AddCalcError("kept");
  ASSERT_TRUE(CompileCalcErrorMessage());
  EXPECT_EQ(GetCalcErrorMessage(), "\tinner\r\n\r\nCause: \r\n\tkept\r\n\r\n");
}

TEST_F(CalcErrorContext, ReportWithoutSpeedSourceLeavesTheSpeedOut) {
  SetCalcErrorSpeedSource({});
  SetCalcTask("t");
  AddCalcErrorAtSpeed("m");
  ASSERT_TRUE(CompileCalcErrorMessage());
  EXPECT_EQ(GetCalcErrorMessage(), "\tt\r\n\r\nCause: \r\n\tm\r\n\r\n\r\nSpeed: \r\n");
}

// A calculation holds its own source for its run; the one before comes back
// after, and a message recorded during the run keeps the speed it was met at.
TEST_F(CalcErrorContext, ScopedSourceRestoresTheOuterOneAndTheReportKeepsItsSpeed) {
  struct Table {
    double Speed(int16_t, int32_t) const { return rows[row]; }
    double rows[5] = {10, 11, 12.75, 13, 14};
    int row = 0;
  } table;
  SetCalcTask("Building Resistance prediction");
  {
    const ScopedCalcErrorSpeedSource source(table);
    table.row = 2;
    AddCalcErrorAtSpeed("Reynolds number is not a finite number");
    table.row = 4;
  }
  speed = 99;
  SetCalcErrorSpeedSource({});
  ASSERT_TRUE(CompileCalcErrorMessage());
  EXPECT_NE(GetCalcErrorMessage().find("\r\nSpeed: 12.75\r\n"), std::string::npos)
      << GetCalcErrorMessage();

  SetCalcErrorSpeedSource([this] { return speed; });
  { const ScopedCalcErrorSpeedSource inner([] { return 1.0; }); }
  AddCalcErrorAtSpeed("m");
  ASSERT_TRUE(CompileCalcErrorMessage());
  EXPECT_NE(GetCalcErrorMessage().find("Speed: 99\r\n"), std::string::npos);
}

}  // namespace
}  // namespace varnel
