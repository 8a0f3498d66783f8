#include <gtest/gtest.h>

#include <vector>

#include "core/VbError.h"
#include "core/VbFormat.h"
#include "core/modMVBasicDataFunctions.h"
#include "support/ErrorNumber.h"

namespace varnel {
namespace {

using test::ErrorNumberOf;

// Runs a test under a locale and restores the one before.
class ScopedLocale {
 public:
  explicit ScopedLocale(const NumberLocale& locale) : saved_(CurrentLocale()) { SetCurrentLocale(locale); }
  ~ScopedLocale() { SetCurrentLocale(saved_); }

 private:
  NumberLocale saved_;
};

const NumberLocale kPoint{".", ","};
const NumberLocale kComma{",", "."};

TEST(BasicDataFunctions, LargerAndSmaller) {
  EXPECT_EQ(GetMaxValue(2, 2), 2);
  EXPECT_EQ(GetMaxValue(3, -1), 3);
  EXPECT_EQ(GetMinValue(-1, 3), -1);
  EXPECT_EQ(GetMinValue(4, 3), 3);

  const std::vector<double> values{3, 7, 7, 2};
  EXPECT_EQ(GetArrayMaxValue(values), 7);
  EXPECT_EQ(GetArrayMinValue(values), 2);
  const std::vector<double> one{-4};
  EXPECT_EQ(GetArrayMaxValue(one), -4);
  EXPECT_EQ(ErrorNumberOf([] { GetArrayMinValue({}); }), kErrSubscriptOutOfRange);
}

TEST(BasicDataFunctions, SortPairedArraysMovesYWithXAndKeepsTies) {
  std::vector<double> x{3, 1, 2};
  std::vector<double> y{30, 10, 20};
  SortPairedArrays(3, x, y);
  EXPECT_EQ(x, (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(y, (std::vector<double>{10, 20, 30}));

  x = {2, 1, 2, 1};
  y = {1, 2, 3, 4};
  SortPairedArrays(4, x, y);
  EXPECT_EQ(x, (std::vector<double>{1, 1, 2, 2}));
  EXPECT_EQ(y, (std::vector<double>{2, 4, 1, 3}));

  // Only the first n take part.
  x = {3, 2, 1};
  y = {30, 20, 10};
  SortPairedArrays(2, x, y);
  EXPECT_EQ(x, (std::vector<double>{2, 3, 1}));
  EXPECT_EQ(y, (std::vector<double>{20, 30, 10}));
  SortPairedArrays(1, x, y);
  EXPECT_EQ(x, (std::vector<double>{2, 3, 1}));

  // A count beyond the arrays moves nothing.
  x = {3, 2, 1};
  std::vector<double> shortY{30, 20};
  EXPECT_EQ(ErrorNumberOf([&] { SortPairedArrays(3, x, shortY); }), kErrSubscriptOutOfRange);
  EXPECT_EQ(x, (std::vector<double>{3, 2, 1}));
}

TEST(BasicDataFunctions, SwapValues) {
  double a = 1;
  double b = -2;
  SwapValues(a, b);
  EXPECT_EQ(a, -2);
  EXPECT_EQ(b, 1);
}

TEST(BasicDataFunctions, FormatNumberDecimalPointIgnoresTheLocale) {
  const struct {
    double value;
    const char* format;
    const char* expected;
  } cases[] = {
      {2.5, "0.00", "2.50"},
      {0.125, "0.00", "0.13"},
      {100, "0.0##############", "100.0"},
      {-2.5, "0.0##############", "-2.5"},
      {864, "0.0##############", "864.0"},
      {0.000123456, "#####0.0#####", "0.000123"},
      {1234.5, "#,##0.00", "1,234.50"},
      {7, "  0  ", "7"},
  };
  for (const NumberLocale& locale : {kPoint, kComma}) {
    ScopedLocale scoped(locale);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.format) + " under " + locale.decimalSeparator);
      EXPECT_EQ(FormatNumberDecimalPoint(c.value, c.format), c.expected);
    }
  }
}

TEST(BasicDataFunctions, ParseDelimitedString) {
  const struct {
    const char* text;
    const char* delimiter;
    std::vector<std::string> fields;
  } cases[] = {
      {"x;y", ";", {"x", "y"}},
      {"abc", ",", {"abc"}},
      {"a,b,c", ",", {"a", "b", "c"}},
      {"a,,b", ",", {"a", "", "b"}},
      {"", ",", {""}},
      {",", ",", {"", ""}},
      {"a<>b<>", "<>", {"a", "b", ""}},
      {"A;a", "a", {"A;", ""}},
      // A delimiter that overlaps itself: the text's own characters stay fields.
      {"xa", "aa", {"xa"}},
      {"aaa", "aa", {"", "a"}},
  };
  // The same vector each time: earlier fields never leak into the next result.
  std::vector<std::string> fields{"old", "old", "old", "old", "old"};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\" by \"" + c.delimiter + "\"");
    EXPECT_EQ(ParseDelimitedString(fields, c.text, c.delimiter), static_cast<int16_t>(c.fields.size()));
    EXPECT_EQ(fields, c.fields);
  }
  EXPECT_EQ(ErrorNumberOf([&] { ParseDelimitedString(fields, "a,b", ""); }), kErrInvalidProcedureCall);
}

TEST(BasicDataFunctions, GetDoubleFromStringUnderAPointLocale) {
  ScopedLocale scoped(kPoint);
  EXPECT_EQ(GetDoubleFromString("  12.5  "), 12.5);
  EXPECT_EQ(GetDoubleFromString("12.5 m"), 12.5);
  EXPECT_EQ(GetDoubleFromString("abc"), 0);
  EXPECT_EQ(GetDoubleFromString("1,234.5"), 1234.5);
  EXPECT_EQ(GetDoubleFromString("1,5"), 1);  // not a grouped number: its leading number
}

TEST(BasicDataFunctions, GetDoubleFromStringUnderACommaLocale) {
  ScopedLocale scoped(kComma);
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {" 12,5 ", 12.5},
      {"1.234,5", 1234.5},
      {"1.234", 1234},  // a valid grouped number of the locale
      // Text with "." that is no grouped number reads "." as the decimal point,
      // never as 125 or 1250.
      {"12.5", 12.5},
      {"12.50", 12.5},
      {"12.5 m", 12.5},
      {"12,5 m", 12.5},
      // Grouped as the locale groups, or else not a grouped number at all.
      {"87.654", 87654},
      {"1.234.567", 1234567},
      {"7000.5", 7000.5},
      {"0.250", 0.25},
      {"1.2345", 1.2345},
      {"-0,25kg", -0.25},
      {"abc", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(GetDoubleFromString(c.text), c.value);
  }
}

TEST(BasicDataFunctions, GetIntegerFromStringRoundsHalvesToEven) {
  ScopedLocale scoped(kPoint);
  const struct {
    const char* text;
    int16_t value;
  } cases[] = {
      {"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"2.51", 3}, {"32767", 32767}, {"-32768.5", -32768}, {"7 kn", 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(GetIntegerFromString(c.text), c.value);
  }
  EXPECT_EQ(ErrorNumberOf([] { GetIntegerFromString("40000"); }), kErrOverflow);
  EXPECT_EQ(ErrorNumberOf([] { GetIntegerFromString("32767.5"); }), kErrOverflow);
  EXPECT_EQ(ErrorNumberOf([] { GetIntegerFromString("-32769"); }), kErrOverflow);
}

TEST(BasicDataFunctions, RemoveControlCharacters) {
  EXPECT_EQ(RemoveControlCharacters("a\tb\r\nc", false), "abc");
  EXPECT_EQ(RemoveControlCharacters("a\tb\r\nc", true), "ab\r\nc");
  EXPECT_EQ(RemoveControlCharacters(std::string("\x01x\x1f\0y", 5), true), "xy");
  EXPECT_EQ(RemoveControlCharacters("\x7f \u00e9\u00b7", false), "\x7f \u00e9\u00b7");
}

}  // namespace
}  // namespace varnel
