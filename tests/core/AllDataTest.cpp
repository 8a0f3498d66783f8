#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/modMVAllData.h"
#include "support/ErrorNumber.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

using test::ErrorNumberOf;

class AllData : public ::testing::Test {
 protected:
  void SetUp() override { SetGlobalConstants(); }
  test::ScopedTestServices services;
};

TEST_F(AllData, StartupTakesNameFolderAndSeparatorFromTheRunningProgram) {
  struct Case {
    const char* path;
    const char* decimalSeparator;
    const char* fileName;
    const char* folder;
    int16_t separatorCode;
  };
  const Case cases[] = {
      {"/opt/varnel/bin/VarnelDesk", ",", "VarnelDesk", "/opt/varnel/bin/", 44},
      {"C:\\Programs\\Varnel\\VarnelDesk.exe", ".", "VarnelDesk", "C:\\Programs\\Varnel\\", 46},
      {"/home/u/build/app.v2/VarnelDesk.bin", "", "VarnelDesk", "/home/u/build/app.v2/", 46},
      {"VarnelDesk", "\xD9\xAB", "VarnelDesk", "./", 0x66B},
  };
  for (const Case& c : cases) {
    NumberLocale locale;
    locale.decimalSeparator = c.decimalSeparator;
    InitializeAllData(c.path, "VarnelDesk", locale);
    EXPECT_EQ(ProgramFileName(), c.fileName) << c.path;
    EXPECT_EQ(ProgramFolder(), c.folder) << c.path;
    EXPECT_EQ(ProgramTitle(), "VarnelDesk");
    EXPECT_EQ(DecimalSeparatorCode(), c.separatorCode) << c.path;
    EXPECT_EQ(CurrentLocale().decimalSeparator, c.decimalSeparator);
  }
  SetCurrentLocale(NumberLocale::Invariant());
  EXPECT_EQ(FieldNameIndent(), "  ");
  EXPECT_EQ(FieldNameSubIndent(), "  ");
}

TEST_F(AllData, Log10IsTheQuotientOfNaturalLogarithms) {
  EXPECT_EQ(Log10(1000), std::nextafter(3.0, 0.0));
  EXPECT_EQ(Log10(100), 2.0);
  EXPECT_EQ(ErrorNumberOf([] { Log10(0); }), kErrInvalidProcedureCall);
  EXPECT_EQ(ErrorNumberOf([] { Log10(-2); }), kErrInvalidProcedureCall);
}

TEST_F(AllData, ArcSinUsesTheLiteralPiAtTheEnds) {
  const struct {
    double x;
    double expected;
  } cases[] = {
      {1, 3.14159265358979 / 2},
      {-1, -3.14159265358979 / 2},
      {0.5, std::atan(0.5 / std::sqrt(0.75))},
      {0, 0},
      {1.5, 0},
      {-1.0000001, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ArcSin(c.x), c.expected) << c.x;
  EXPECT_NE(ArcSin(1), std::asin(1.0));
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST_F(AllData, ArcSinOfNotANumberGoesToTheHandlerAndGivesZero) {
  EXPECT_EQ(ArcSin(std::numeric_limits<double>::quiet_NaN()), 0);
  ASSERT_EQ(services.errors.errors.size(), 1u);
  EXPECT_EQ(services.errors.errors[0].location, "calculating arcsine");
}

TEST_F(AllData, ArcTanYXGivesTheAngleOfThePoint) {
  const double pi = 4 * std::atan(1.0);
  const struct {
    double y, x, expected;
  } cases[] = {
      {1, 1, pi / 4},      {1, -1, 3 * pi / 4}, {-1, -1, -3 * pi / 4}, {0, -1, pi},
      {0, 0, 0},           {-2, 0, -pi / 2},    {2, 0, pi / 2},        {0, 3, 0},
      {-1, 2, std::atan(-0.5)},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(ArcTanYX(c.y, c.x), c.expected) << c.y << "," << c.x;
  EXPECT_EQ(ArcTanYX(0, -1), pi);
}

TEST_F(AllData, ArcTanYXOfNotANumberGoesToTheHandler) {
  EXPECT_EQ(ArcTanYX(std::numeric_limits<double>::quiet_NaN(), -1), 0);
  ASSERT_EQ(services.errors.errors.size(), 1u);
  EXPECT_EQ(services.errors.errors[0].location, "calculating arctangent of ratio Y/X ");
}

TEST_F(AllData, OnBitsHoldTheLowestBitsSet) {
  MakeOnBits();
  EXPECT_EQ(OnBits(0), 1);
  EXPECT_EQ(OnBits(1), 3);
  EXPECT_EQ(OnBits(15), 65535);
  EXPECT_EQ(OnBits(30), 2147483647);
  EXPECT_EQ(OnBits(31), -1);
  EXPECT_EQ(ErrorNumberOf([] { OnBits(32); }), kErrSubscriptOutOfRange);
  EXPECT_EQ(ErrorNumberOf([] { OnBits(-1); }), kErrSubscriptOutOfRange);
}

TEST_F(AllData, ShiftBitsLeftWithinThirtyTwoBits) {
  const struct {
    int32_t value;
    int16_t shift;
    int32_t expected;
  } cases[] = {
      {5, 1, 10},
      {3, 30, -(1 << 30)},
      {1 << 30, 1, std::numeric_limits<int32_t>::min()},
      {std::numeric_limits<int32_t>::max(), 1, -2},
      {-1, 4, -16},
      {2, 31, 0},
      {0x0F0F, 4, 0xF0F0},
      // A count of 0 takes the sign-bit path: the value with bit 31 set.
      {5, 0, 5 + std::numeric_limits<int32_t>::min()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShiftBitsLeft(c.value, c.shift), c.expected) << c.value << " << " << c.shift;
  }
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST_F(AllData, ShiftBitsLeftOutsideTheTable) {
  // The sign-bit path raises to the caller.
  EXPECT_EQ(ErrorNumberOf([] { ShiftBitsLeft(1, 31); }), kErrSubscriptOutOfRange);
  EXPECT_EQ(ErrorNumberOf([] { ShiftBitsLeft(1, -2); }), kErrSubscriptOutOfRange);
  EXPECT_TRUE(services.errors.errors.empty());
  // The plain path goes to the handler and gives 0.
  EXPECT_EQ(ShiftBitsLeft(1, 32), 0);
  ASSERT_EQ(services.errors.errors.size(), 1u);
  EXPECT_EQ(services.errors.errors[0].location, "shifting bits to the left");
  EXPECT_EQ(services.errors.errors[0].number, kErrSubscriptOutOfRange);
}

TEST_F(AllData, SignificantDigitsRoundHalfAwayFromZeroAndGiveAPattern) {
  const struct {
    double value;
    int16_t digits;
    double expected;
    const char* format;  // nullptr: left unchanged
  } cases[] = {
      {456, 2, 460, "#########0"},
      {0.46, 1, 0.5, "#########0.0"},
      {-2.5, 1, -3, "#########0"},
      {2.45, 2, 2.5, "#########0.0"},
      {9.96, 2, 10, "#########0.0"},
      // Log10(1000) falls just below 3: one decimal more than four digits need.
      {1000, 5, 1000, "#########0.00"},
      {0.5, 15, 0.5, "#########0.0000000000"},
      {1852.0 / 3600.0, 10, 0.5144444444, "#########0.0000000000"},
      {-0.000123456, 3, -0.000123, "#########0.000000"},
      {123456789, 4, 123500000, "#########0"},
      {0, 5, 0, nullptr},
      {7, 0, 0, nullptr},
      {7, -1, 0, nullptr},
  };
  for (const auto& c : cases) {
    std::string format = "unchanged";
    EXPECT_EQ(SetSignificantDigits(c.value, c.digits, format), c.expected)
        << c.value << " to " << c.digits;
    EXPECT_EQ(format, c.format ? c.format : "unchanged") << c.value << " to " << c.digits;
  }
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST_F(AllData, SignificantDigitsOverflowGoesToTheHandlerAndGivesZero) {
  std::string format;
  EXPECT_EQ(SetSignificantDigits(1, 400, format), 0);
  EXPECT_EQ(SetSignificantDigits(1e-300, 400, format), 0);
  ASSERT_EQ(services.errors.errors.size(), 2u);
  EXPECT_EQ(services.errors.errors[0].location, "setting significant digits");
  EXPECT_EQ(services.errors.errors[0].number, kErrOverflow);
}

// A magnitude so small that the power of ten it needs is beyond the largest
// double still rounds, to the nearest double of its rounded digits.
TEST_F(AllData, SignificantDigitsOfTinyValuesRoundWithoutError) {
  const struct {
    double value;
    int16_t digits;
    double expected;
  } cases[] = {
      {1e-300, 10, 1e-300},
      {-1.23456789e-300, 3, -1.23e-300},
      {2.2250738585072014e-308, 6, 2.22507e-308},  // the smallest normal double
      {4.9e-324, 6, 4.9e-324},                     // the smallest subnormal
      {-4.9e-324, 1, -4.9e-324},
      {1.5e-310, 1, 2e-310},
      {9.96e-305, 2, 1e-304},
  };
  for (const auto& c : cases) {
    std::string format = "unchanged";
    const double rounded = SetSignificantDigits(c.value, c.digits, format);
    // Subnormals are spaced by the smallest double: a few of those apart.
    const double tolerance =
        std::fabs(c.expected) * 1e-14 + 4 * std::numeric_limits<double>::denorm_min();
    EXPECT_NEAR(rounded, c.expected, tolerance) << c.value << " to " << c.digits;
    EXPECT_EQ(format, "#########0.0000000000") << c.value;
  }
  EXPECT_TRUE(services.errors.errors.empty());
}

// NaN and the infinities have no digits: they come back as they are, the
// pattern untouched, and nothing goes to the error handler.
TEST_F(AllData, SignificantDigitsLeaveNonFiniteValuesAsTheyAre) {
  const double inf = std::numeric_limits<double>::infinity();
  for (const double value : {inf, -inf}) {
    std::string format = "unchanged";
    EXPECT_EQ(SetSignificantDigits(value, 10, format), value);
    EXPECT_EQ(SetSignificantDigits(value, 6), value);
    EXPECT_EQ(format, "unchanged");
  }
  std::string format = "unchanged";
  EXPECT_TRUE(std::isnan(SetSignificantDigits(std::nan(""), 10, format)));
  EXPECT_EQ(format, "unchanged");
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST_F(AllData, ArraysAreFilledInOrder) {
  EXPECT_EQ(MakeDoubleArray(3, {1, 2.5, 3, 4}), (std::vector<double>{1, 2.5, 3}));
  const auto grid = MakeDoubleArray2D(2, 3, {1, 2, 3, 4, 5, 6});
  EXPECT_EQ(grid, (std::vector<std::vector<double>>{{1, 2, 3}, {4, 5, 6}}));
  EXPECT_EQ(MakeStringArray(2, {"ft", "m"}), (std::vector<std::string>{"ft", "m"}));
  EXPECT_EQ(ErrorNumberOf([] { MakeDoubleArray(3, {1, 2}); }), kErrSubscriptOutOfRange);
  EXPECT_EQ(ErrorNumberOf([] { MakeDoubleArray(0, {1}); }), kErrSubscriptOutOfRange);
  EXPECT_EQ(ErrorNumberOf([] { MakeDoubleArray2D(2, 3, {1, 2, 3, 4, 5}); }),
            kErrSubscriptOutOfRange);
  EXPECT_EQ(ErrorNumberOf([] { MakeStringArray(3, {"a"}); }), kErrSubscriptOutOfRange);
}

TEST_F(AllData, FindStringArrayIndexIgnoresCaseAndGivesZeroForNoMatch) {
  const std::vector<std::string> list{"A", "B", "lbf\xC2\xB7" "ft"};
  EXPECT_EQ(FindStringArrayIndex("b", list), 1);
  EXPECT_EQ(FindStringArrayIndex("a", list), 0);
  EXPECT_EQ(FindStringArrayIndex("c", list), 0);
  EXPECT_EQ(FindStringArrayIndex("LBF\xC2\xB7" "FT", list), 2);
  EXPECT_EQ(FindStringArrayIndex("\xC3\xA9t\xC3\xA9", {"A", "\xC3\x89T\xC3\x89"}), 1);
  EXPECT_EQ(EncloseInBrackets("Units"), "[Units]");
  EXPECT_EQ(EncloseInBrackets(""), "[]");
}

}  // namespace
}  // namespace varnel
