#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

#include "core/VbError.h"
#include "core/VbFormat.h"

namespace varnel {
namespace {

const NumberLocale kPoint{".", ","};
const NumberLocale kComma{",", "."};

struct NumberCase {
  double value;
  const char* pattern;
  const char* point;  // with "." decimal and "," grouping
  const char* comma;  // with "," decimal and "." grouping
};

TEST(FormatNumber, PatternsUnderBothSeparatorLocales) {
  const NumberCase cases[] = {
      {2.5, "0.00", "2.50", "2,50"},
      // The 15-digit decimal form is rounded, halves away from zero.
      {1.005, "0.00", "1.01", "1,01"},
      {0.125, "0.00", "0.13", "0,13"},
      {2.675, "0.00", "2.68", "2,68"},
      {-0.125, "0.00", "-0.13", "-0,13"},
      {0.5, "0", "1", "1"},
      {2.5, "0", "3", "3"},
      {-2.5, "0", "-3", "-3"},
      {0.04, "0.0", "0.0", "0,0"},
      // Zero never shows a minus sign.
      {-0.001, "0.00", "0.00", "0,00"},
      {-0.4, "0", "0", "0"},
      {-0.0, "0.0", "0.0", "0,0"},
      // Grouping.
      {1234567.891, "#,##0", "1,234,568", "1.234.568"},
      {999.5, "#,##0", "1,000", "1.000"},
      {0, "#,##0", "0", "0"},
      {-1234.5, "#,##0.0", "-1,234.5", "-1.234,5"},
      {1234.5, "Standard", "1,234.50", "1.234,50"},
      {1234567, "#,##0,", "1,235", "1.235"},
      // Optional decimals.
      {1.5, "0.0##", "1.5", "1,5"},
      {1.23456, "0.0##", "1.235", "1,235"},
      {2, "0.00#", "2.00", "2,00"},
      {100, "0.0##############", "100.0", "100,0"},
      {1.0 / 3.0, "0.0##############", "0.333333333333333", "0,333333333333333"},
      {0.1 + 0.2, "0.0##############", "0.3", "0,3"},
      // Leading "#" shows nothing for a zero integer part; "0" places pad.
      {0.5, "#.00", ".50", ",50"},
      {5.5, ".00", "5.50", "5,50"},
      {7, "00", "07", "07"},
      {24, "0000", "0024", "0024"},
      {12345, "00", "12345", "12345"},
      {1234567, "########", "1234567", "1234567"},
      // Patterns of the significant-digit rounding.
      {42, "#########0", "42", "42"},
      {0.5, "#########0.0", "0.5", "0,5"},
      {1000, "#########0.00", "1000.00", "1000,00"},
      {0.5, "#########0.0000000000", "0.5000000000", "0,5000000000"},
      // Beyond 15 significant digits only zeros.
      {123456789012345678.0, "0", "123456789012346000", "123456789012346000"},
      {1e20, "#,##0", "100,000,000,000,000,000,000", "100.000.000.000.000.000.000"},
      // Scientific forms.
      {2500000, "0.00e-0", "2.50e6", "2,50e6"},
      {0.00025, "0.00e-0", "2.50e-4", "2,50e-4"},
      {-1.5e-7, "0.00e-0", "-1.50e-7", "-1,50e-7"},
      {0, "0.00e-0", "0.00e0", "0,00e0"},
      {1.22603e-5, "0.00000e+0", "1.22603e-5", "1,22603e-5"},
      {123456, "0.00000e+0", "1.23456e+5", "1,23456e+5"},
      {9.999996, "0.00000e+0", "1.00000e+1", "1,00000e+1"},
      {1.5, "0.00E+00", "1.50E+00", "1,50E+00"},
      // Literals, percent and sections.
      {-5, "\\$0 \"m\"", "-$5 m", "-$5 m"},
      {0.1234, "0.0%", "12.3%", "12,3%"},
      {-5, "0.0;(0.0)", "(5.0)", "(5,0)"},
      {0, "0.0;(0.0);\"nil\"", "nil", "nil"},
      {-5, "0.0;", "-5.0", "-5,0"},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " with " + std::to_string(c.value));
    EXPECT_EQ(FormatNumber(c.value, c.pattern, kPoint), c.point);
    EXPECT_EQ(FormatNumber(c.value, c.pattern, kComma), c.comma);
  }
}

TEST(FormatNumber, SeparatorsMayBeLongerThanOneByte) {
  const NumberLocale nbsp{",", "\u00a0"};
  EXPECT_EQ(FormatNumber(1234567.25, "#,##0.00", nbsp), "1\u00a0234\u00a0567,25");
}

TEST(FormatNumber, EmptyPatternIsTheGeneralForm) {
  EXPECT_EQ(FormatNumber(1234.5, "", kComma), "1234,5");
  EXPECT_EQ(FormatNumber(1e-5, "General Number", kPoint), "1E-05");
}

// No digits stand for NaN or an infinity: they show the not-a-value marker
// whatever the pattern, sections and locale.
TEST(FormatNumber, NonFiniteValuesShowTheMarkerOfNoValue) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::nan("");
  const struct {
    double value;
    const char* pattern;
  } cases[] = {
      {inf, "0.00"},  {-inf, "0.00"},       {nan, "0"},      {nan, "0.000"},
      {inf, ""},      {-inf, "0.00e-0"},    {nan, "#,##0"},  {inf, "0;(0);zero"},
      {-inf, "Fixed"}, {nan, "General Number"},
      {-1e307, "0%"},  // a percentage beyond the largest double
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatNumber(c.value, c.pattern, kPoint), "---") << c.value << " " << c.pattern;
    EXPECT_EQ(FormatNumber(c.value, c.pattern, kComma), "---") << c.value << " " << c.pattern;
  }
  EXPECT_EQ(FormatGeneral(-inf, kPoint), "---");
  EXPECT_EQ(FormatGeneral(nan, kComma), "---");
}

struct GeneralCase {
  double value;
  const char* point;
  const char* comma;
};

TEST(FormatGeneral, ShortestFormAndTheSwitchToExponents) {
  const GeneralCase cases[] = {
      {0, "0", "0"},
      {-0.0, "0", "0"},
      {0.5, "0.5", "0,5"},
      {-2.5, "-2.5", "-2,5"},
      {1234.5, "1234.5", "1234,5"},
      {0.1 + 0.2, "0.3", "0,3"},
      {1.0 / 3.0, "0.333333333333333", "0,333333333333333"},
      {2.0 / 3.0, "0.666666666666667", "0,666666666666667"},
      {100, "100", "100"},
      // Exponent form from 1E+15 up and below 1E-04.
      {123456789012345.0, "123456789012345", "123456789012345"},
      {1e15, "1E+15", "1E+15"},
      {999999999999999.9, "1E+15", "1E+15"},
      {1.5e300, "1.5E+300", "1,5E+300"},
      {0.0001, "0.0001", "0,0001"},
      {0.00012345, "0.00012345", "0,00012345"},
      {0.00001, "1E-05", "1E-05"},
      {-1.25e-7, "-1.25E-07", "-1,25E-07"},
  };
  for (const GeneralCase& c : cases) {
    SCOPED_TRACE(c.point);
    EXPECT_EQ(FormatGeneral(c.value, kPoint), c.point);
    EXPECT_EQ(FormatGeneral(c.value, kComma), c.comma);
  }
}

// The longest text of each form, with a separator of several bytes.
TEST(FormatGeneral, LongestTextsWithAWideSeparator) {
  NumberLocale wide;
  wide.decimalSeparator = "\xC2\xB7\xC2\xB7";
  const std::pair<double, const char*> cases[] = {
      {-1.23456789012345e-300, "-1\xC2\xB7\xC2\xB7" "23456789012345E-300"},
      {-0.000123456789012345, "-0\xC2\xB7\xC2\xB7" "000123456789012345"},
      {-12345678.9012345, "-12345678\xC2\xB7\xC2\xB7" "9012345"},
      {-100000000000000, "-100000000000000"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatGeneral(value, wide), text);
}

TEST(CurrentLocale, IsTheDefaultArgumentOfTheFormatter) {
  const NumberLocale saved = CurrentLocale();
  SetCurrentLocale(kComma);
  EXPECT_EQ(FormatNumber(2.5, "0.00"), "2,50");
  EXPECT_EQ(FormatGeneral(2.5), "2,5");
  double value = 0;
  EXPECT_TRUE(TryParseLocaleNumber("1.234,5", value));
  EXPECT_EQ(value, 1234.5);
  SetCurrentLocale(saved);
  EXPECT_EQ(FormatNumber(2.5, "0.00"), "2.50");
}

struct DateCase {
  const char* pattern;
  const char* expected;
};

TEST(FormatDateTime, PatternsAndNamedForms) {
  const DateTime afternoon{2026, 3, 7, 14, 5, 9};
  const DateCase cases[] = {
      {"yyyymmdd_hhmmss", "20260307_140509"},
      {"YYYYMMDD", "20260307"},
      {"hhmmss", "140509"},
      {"hhmm", "1405"},
      {"yyyy-mm-dd", "2026-03-07"},
      {"d mmm yyyy", "7 Mar 2026"},
      {"dd mmm yyyy", "07 Mar 2026"},
      {"mmm d yyyy", "Mar 7 2026"},
      {"mmmm d, yyyy", "March 7, 2026"},
      {"hh:mm:ss", "14:05:09"},
      {"hh:mm", "14:05"},
      {"m/d/yy", "3/7/26"},
      {"h:nn AM/PM", "2:05 PM"},
      {"h:nn a/p", "2:05 p"},
      {"y", "66"},
      {"yyyy\"y\" \\d", "2026y d"},
      {"Medium Date", "07-Mar-26"},
      {"medium date", "07-Mar-26"},
      {"Short Time", "14:05"},
      {"short time", "14:05"},
      {"Medium Time", "02:05 PM"},
  };
  for (const DateCase& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(FormatDateTime(afternoon, c.pattern, kPoint), c.expected);
  }
}

TEST(FormatDateTime, TwelveHourClockAroundMidnightAndNoon) {
  EXPECT_EQ(FormatDateTime({2024, 1, 1, 0, 7, 0}, "Medium Time", kPoint), "12:07 AM");
  EXPECT_EQ(FormatDateTime({2024, 1, 1, 12, 7, 0}, "Medium Time", kPoint), "12:07 PM");
  EXPECT_EQ(FormatDateTime({2024, 3, 1, 0, 0, 0}, "y", kPoint), "61");  // leap year
}

TEST(FormatDateTime, NamesComeFromTheLocale) {
  NumberLocale german = kComma;
  german.monthAbbreviations[2] = "M\u00e4r";
  german.monthNames[2] = "M\u00e4rz";
  german.amDesignator = "vorm.";
  german.pmDesignator = "nachm.";
  const DateTime when{2026, 3, 7, 9, 5, 0};
  EXPECT_EQ(FormatDateTime(when, "d mmm yyyy", german), "7 M\u00e4r 2026");
  EXPECT_EQ(FormatDateTime(when, "mmmm", german), "M\u00e4rz");
  EXPECT_EQ(FormatDateTime(when, "Medium Time", german), "09:05 vorm.");
}

TEST(FormatDateTime, MonthOutsideTheYearIsRefused) {
  EXPECT_THROW(FormatDateTime({2026, 13, 1, 0, 0, 0}, "mmm", kPoint), VbError);
}

struct ParseCase {
  const char* text;
  bool ok;
  double value;
};

void ExpectParses(const NumberLocale& locale, std::initializer_list<ParseCase> cases) {
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    double value = -999;
    EXPECT_EQ(TryParseLocaleNumber(c.text, value, locale), c.ok);
    if (c.ok) {
      EXPECT_DOUBLE_EQ(value, c.value);
    }
  }
}

TEST(TryParseLocaleNumber, PointLocale) {
  ExpectParses(kPoint, {
                           {" 12.5 ", true, 12.5},
                           {"-1,234.5", true, -1234.5},
                           {"1,234,567", true, 1234567},
                           {"+3", true, 3},
                           {".5", true, 0.5},
                           {"5.", true, 5},
                           {"1.5e3", true, 1500},
                           {"1.5E-3", true, 0.0015},
                           {"1e-400", true, 0},
                           // Grouping only between groups of three digits.
                           {"1,5", false, 0},
                           {"12,50", false, 0},
                           {"1,2345", false, 0},
                           {"1234,567", false, 0},
                           {",123", false, 0},
                           {"1,,234", false, 0},
                           {"1.2.3", false, 0},
                           {"12.5 m", false, 0},
                           {"", false, 0},
                           {"-", false, 0},
                           {".", false, 0},
                           {"1e", false, 0},
                           {"1e+", false, 0},
                       });
}

TEST(TryParseLocaleNumber, CommaLocale) {
  ExpectParses(kComma, {
                           {"1,5", true, 1.5},
                           {" -12,5 ", true, -12.5},
                           {"1.234,5", true, 1234.5},
                           {"1.234", true, 1234},
                           {"1.234.567", true, 1234567},
                           {"2,5e2", true, 250},
                           // "." is the grouping here: "12.5" is no number of this locale.
                           {"12.5", false, 0},
                           {"12.50", false, 0},
                           {"1,234.5", false, 0},
                       });
}

// Groups of three next to the decimal point and of two before them
// (100000 is 1,00,000): those, or groups of three throughout.
TEST(TryParseLocaleNumber, LocaleWithGroupsOfThreeThenTwo) {
  NumberLocale lakh;
  lakh.higherGroupSize = 2;
  ExpectParses(lakh, {
                         {"1,00,000", true, 100000},
                         {"12,34,567.5", true, 1234567.5},
                         {"1,23,45,67,890", true, 1234567890},
                         {"12,345", true, 12345},
                         {"1,234,567", true, 1234567},
                         {"-1,25,000", true, -125000},
                         {"100,00,000", false, 0},
                         {"1,00,0000", false, 0},
                         {"1,000,00", false, 0},
                         {"1,00,00", false, 0},
                         {"01,00,000", false, 0},
                     });
}

// A locale that groups with the typographic apostrophe takes the plain one too.
TEST(TryParseLocaleNumber, ApostropheLocaleTakesBothApostrophes) {
  NumberLocale swiss;
  swiss.groupSeparator = "\xE2\x80\x99";
  ExpectParses(swiss, {
                          {"12\xE2\x80\x99" "345.6", true, 12345.6},
                          {"12'345.6", true, 12345.6},
                          {"1'234\xE2\x80\x99" "567", true, 1234567},
                          {"12'34", false, 0},
                          {"12,345.6", false, 0},
                      });
  ExpectParses(kPoint, {{"12'345.6", false, 0}});
}

TEST(TryParseLocaleNumber, TooLargeForADoubleIsAnOverflow) {
  double value = 0;
  try {
    TryParseLocaleNumber("1.5e400", value, kPoint);
    ADD_FAILURE() << "no error";
  } catch (const VbError& e) {
    EXPECT_EQ(e.Number(), kErrOverflow);
  }
}

TEST(LeadingNumber, ReadsWithAPointWhateverTheLocale) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"12.5 m", 12.5}, {"  -3.25kg", -3.25}, {"\t7", 7},   {"abc", 0},    {"", 0},
      {"1e3x", 1000},   {"2e", 2},            {"2e+", 2},   {"2ex", 2},    {".5", 0.5},
      {"-.5", -0.5},    {"+7", 7},            {"1,5", 1},   {"1 2", 1},    {"- 5", 0},
      {"1e-400", 0},    {"0.001e310", 1e307}, {"-0", 0},    {"12.5.3", 12.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value);
  }
  EXPECT_FALSE(std::signbit(LeadingNumber("-0")));
  EXPECT_THROW(LeadingNumber("1e400"), VbError);
}

}  // namespace
}  // namespace varnel
