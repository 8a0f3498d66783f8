#include <gtest/gtest.h>

#include <cstdint>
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
            "\tBuilding Resistance prediction\r\n\r\nCause: \r\n\tfirst\r\n\tDisplacement\r\n\r\n"
            "\tfirst\r\n\r\n\r\nSpeed: 1234,25\r\n");
}

TEST_F(CalcErrorContext, MessagesWithoutSpeedGiveNoSpeedLine) {
  SetCalcTask("Checking input");
  AddCalcError("Length on waterline");
  // Until compiled, the last report is the raw collected text.
  EXPECT_EQ(GetCalcErrorMessage(), "Length on waterline\r\n");
  EXPECT_TRUE(CalcErrorsFound());
  ASSERT_TRUE(CompileCalcErrorMessage());
  EXPECT_EQ(GetCalcErrorMessage(), "\tChecking input\r\n\r\nCause: \r\nLength on waterline\r\n\r\n");
}

// A routine heads what a routine it called recorded with its own task,
// its own causes first; nothing recorded is lost.
TEST_F(CalcErrorContext, HeadingKeepsWhatWasRecordedAndPutsCausesFirst) {
  const struct {
    std::vector<std::string> causes;
    const char* report;
  } cases[] = {
      {{}, "\tsizing propeller\r\n\r\nCause: \r\nDesign RPM missing\r\n\r\n"},
      {{"first", "second"},
       "\tsizing propeller\r\n\r\nCause: \r\n\tfirst\r\n\tsecond\r\nDesign RPM missing\r\n\r\n\r\n"
       "Speed: 12.5\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.causes.size());
    SetCalcTask("propeller series axial performance calculation");
    AddCalcError("Design RPM missing");
    speed = 12.5;
    HeadCalcErrors("sizing propeller", c.causes);
    speed = 3;  // the report keeps the speed of the causes
    SetCalcErrorSpeedSource({});
    ASSERT_TRUE(CompileCalcErrorMessage());
    EXPECT_EQ(GetCalcErrorMessage(), c.report);
    SetCalcErrorSpeedSource([this] { return speed; });
  }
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
  EXPECT_EQ(GetCalcErrorMessage(), "\tinner\r\n\r\nCause: \r\nkept\r\n\r\n");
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
