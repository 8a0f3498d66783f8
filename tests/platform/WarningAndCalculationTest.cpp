#include <gtest/gtest.h>

#include "platform/modMVWarningHandler.h"

namespace varnel {
namespace {

TEST(WarningText, HeadingMessageLocationAndSpeed) {
  struct Case {
    WarningKind kind;
    const char* message;
    const char* location;
    double speed;
    const char* text;
  };
  const Case cases[] = {
      {WarningKind::DataError, "Data entry error", "0 to 90", -1,
       "DATA ERROR: \r\nData entry error\r\n\r\nLOCATION: \r\n0 to 90"},
      {WarningKind::Warning, "m", "l", 0, "WARNING: \r\nm\r\n\r\nLOCATION: \r\nl\r\n\r\nSPEED: \r\n0"},
      {WarningKind::CalcError, "m", "l", -2,
       "CALCULATION ERROR: \r\nm\r\n\r\nLOCATION: \r\nl\r\n\r\nSPEED: \r\n-2"},
      {WarningKind::Warning, "m", "l", 12.5,
       "WARNING: \r\nm\r\n\r\nLOCATION: \r\nl\r\n\r\nSPEED: \r\n12.5"},
      {static_cast<WarningKind>(7), "", "", -1, "\r\n\r\n\r\nLOCATION: \r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ComposeWarningMessageText(c.kind, c.message, c.location, c.speed, NumberLocale{}), c.text);
  }
  NumberLocale comma;
  comma.decimalSeparator = ",";
  comma.groupSeparator = ".";
  EXPECT_EQ(ComposeWarningMessageText(WarningKind::Warning, "m", "l", 1234.5, comma),
            "WARNING: \r\nm\r\n\r\nLOCATION: \r\nl\r\n\r\nSPEED: \r\n1234,5");
}

class RecordingCalculationUi final : public ICalculationUi {
 public:
  RecordingCalculationUi() { SetCalculationUi(this); }
  ~RecordingCalculationUi() override { SetCalculationUi(nullptr); }
  void BeginCalculation() override { calls += "B"; }
  void EndCalculation() override { calls += "E"; }
  void RepaintPending() override { calls += "r"; }
  std::string calls;
};

TEST(CalculationGuard, OutermostGuardBeginsAndEndsAndStepsOnlyRepaint) {
  RecordingCalculationUi ui;
  EXPECT_FALSE(CalculationRunning());
  {
    CalculationGuard outer;
    EXPECT_FALSE(CheckCalcInterrupt());
    {
      CalculationGuard inner;
      EXPECT_FALSE(CheckCalcInterrupt());
    }
    EXPECT_TRUE(CalculationRunning());
  }
  EXPECT_FALSE(CalculationRunning());
  EXPECT_EQ(ui.calls, "BrrE");
}

}  // namespace
}  // namespace varnel
