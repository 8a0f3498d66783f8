// The line formatters and numbers of the IGES propeller export.
#include <gtest/gtest.h>

#include <cmath>

#include "core/modMVAllData.h"
#include "files/modMVIGESPropeller.h"
#include "support/ErrorNumber.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

using test::ErrorNumberOf;

TEST(IGESPropellerLines, NumbersKeepSixSignificantDigitsAndAlwaysAPoint) {
  SetGlobalConstants();
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {2, "2.0"},
      {0.25, "0.25"},
      {0.0499264374375343, "0.049926"},
      {0.491028736715383, "0.491029"},
      {4.03134819240104, "4.03135"},
      {0.707106781186548, "0.707107"},
      {0.2 * Pi() / 4, "0.15708"},
      {-0.13697955 * 1000, "-136.98"},
      {1234567.0, "1234570.0"},
      {0, "0.0"},
      {-1e-17, "0.0"},  // never "-0.0"
  };
  for (const auto& c : cases) EXPECT_EQ(FormatIGESNumber(c.value), c.text) << c.value;
  EXPECT_EQ(ErrorNumberOf([] { FormatIGESNumber(std::nan("")); }), 5);
}

TEST(IGESPropellerLines, LineEndsAndRightJustifiedNumbers) {
  int16_t counter = 7;
  EXPECT_EQ(FormatIGESLineEnd("P", counter), "P      7\r\n");
  EXPECT_EQ(counter, 8);
  EXPECT_EQ(FormatIGESStartLine("S", counter), std::string(72, ' ') + "S      8\r\n");
  EXPECT_EQ(counter, 8);  // the Start line takes a copy

  EXPECT_EQ(FormatIGESNumberRightJustified(128, 8), "     128");
  EXPECT_EQ(FormatIGESNumberRightJustified(-1, 8), "      -1");
  EXPECT_EQ(FormatIGESNumberRightJustified(1234567, 7), "1234567");
  EXPECT_EQ(ErrorNumberOf([] { FormatIGESNumberRightJustified(12345678, 7); }), 5);

  counter = 32767;
  EXPECT_EQ(ErrorNumberOf([&] { FormatIGESLineEnd("D", counter); }), 6);
  EXPECT_EQ(counter, 32767);
}

TEST(IGESPropellerLines, ParameterLinesFillToColumn65AndCarryTheDENumber) {
  int16_t p = 101;
  EXPECT_EQ(FormatIGESCoordinateLine(33, p, -0.1, -0.1),
            "-0.1D0,-0.1D0," + std::string(51, ' ') + "0000033P    101\r\n");
  EXPECT_EQ(FormatIGESCoordinateLine(10001, p, -0.135, 0.1, -0.1),
            "-0.135D0,0.1D0,-0.1D0," + std::string(43, ' ') + "0010001P    102\r\n");
  EXPECT_EQ(p, 103);
  EXPECT_EQ(FormatIGESParameterLine(std::string(65, 'x'), 1, p).size(), 82u);  // with CR LF
  EXPECT_EQ(ErrorNumberOf([&] { FormatIGESParameterLine(std::string(66, 'x'), 1, p); }), 5);
  EXPECT_EQ(p, 104);
}

TEST(IGESPropellerLines, RotationTurnsAboutTheShaft) {
  SetGlobalConstants();
  EXPECT_DOUBLE_EQ(RotateCoordinateX(1, 2, 0), 1);
  EXPECT_DOUBLE_EQ(RotateCoordinateY(1, 2, 0), 2);
  EXPECT_NEAR(RotateCoordinateX(1, 0, Pi() / 2), 0, 1e-14);
  EXPECT_NEAR(RotateCoordinateY(1, 0, Pi() / 2), 1, 1e-14);
  // Half a turn flips y and z and keeps x; the zero of order 1e-17 prints "0.0".
  int16_t p = 1;
  EXPECT_EQ(FormatIGESCoordinateLineRotated(1, p, 0.5, 0.25, -0.125, Pi()).substr(0, 26),
            "0.5D0,-0.25D0,0.125D0,    ");
  EXPECT_EQ(FormatIGESCoordinateLineRotated(1, p, 0, 0, 0.01, Pi()).substr(0, 21),
            "0.0D0,0.0D0,-0.01D0, ");
}

TEST(IGESPropellerLines, UnitsParametersByIndex) {
  test::ScopedTestServices services;
  const char* texts[] = {"4,2HFT,1,0.00083333333D0", "6,1HM,1,0.000254D0", "1,4HINCH,1,0.01D0",
                         "2,2HMM,1,0.254D0"};
  for (int32_t index = 0; index < 4; ++index) {
    const std::string text = FormatIGESUnitsParameters(index);
    EXPECT_EQ(text.size(), 66u);
    EXPECT_EQ(text.substr(0, text.find_last_not_of(' ') + 1),
              std::string(texts[index]) + ",13H261214.093005,");
  }
  for (int32_t index : {-1, 4}) {
    EXPECT_EQ(ErrorNumberOf([&] { FormatIGESUnitsParameters(index); }), 5) << index;
  }
}

}  // namespace
}  // namespace varnel
