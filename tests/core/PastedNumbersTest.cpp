// Reading pasted fields in one number convention, and the grouping the
// locale reader takes, under a point, a comma-and-point, a comma-and-blank
// and a three-then-two grouping locale.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/PastedNumbers.h"
#include "core/VbFormat.h"
#include "core/modMVBasicDataFunctions.h"

namespace varnel {
namespace {

const NumberLocale kPoint{".", ","};
const NumberLocale kGerman{",", "."};
const NumberLocale kFrench{",", "\u202F"};
NumberLocale IndianLocale() {
  NumberLocale locale;
  locale.higherGroupSize = 2;
  return locale;
}
const NumberLocale kIndian = IndianLocale();

struct ScopedLocale {
  explicit ScopedLocale(const NumberLocale& locale) : saved(CurrentLocale()) { SetCurrentLocale(locale); }
  ~ScopedLocale() { SetCurrentLocale(saved); }
  NumberLocale saved;
};

using Values = std::vector<std::optional<double>>;

TEST(PastedNumbers, ABlockIsReadInOneConvention) {
  struct Case {
    const char* name;
    const NumberLocale* locale;
    std::vector<std::string> fields;
    Values values;
  };
  const Case cases[] = {
      {"English KT under de", &kGerman, {"0.250", "0.215", "0.1725", "0.120"}, {0.25, 0.215, 0.1725, 0.12}},
      {"de block", &kGerman, {"1.234", "5,6", ""}, {1234, 5.6, std::nullopt}},
      {"English with grouping under de", &kGerman, {"1,234.5", "12.5"}, {1234.5, 12.5}},
      {"one English field decides", &kGerman, {"1.234", "12.5"}, {1.234, 12.5}},
      {"fr blanks group", &kFrench, {"7 123,5", "7\u00A0123,5", "7\u202F123,5", "-1 000"}, {7123.5, 7123.5, 7123.5, -1000}},
      {"English under fr", &kFrench, {"7,123.5", "0.5"}, {7123.5, 0.5}},
      {"C block", &kPoint, {"1,234.5", " 2 ", "1e5"}, {1234.5, 2, 1e5}},
      {"blank field", &kPoint, {"  ", "3"}, {std::nullopt, 3}},
      {"blanks group under C", &kPoint, {"12 345.6", "1\u00A0234\u00A0567", "-7\u202F123"}, {12345.6, 1234567, -7123}},
      {"blanks group under de", &kGerman, {"12 345,6", "1.234"}, {12345.6, 1234}},
      {"blanks group the English block under de", &kGerman, {"12 345.6", "0.5"}, {12345.6, 0.5}},
      {"blanks group as en_IN groups", &kIndian, {"1 00 000", "12\u00A034\u00A0567.5", "1 234 567"}, {100000, 1234567.5, 1234567}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedLocale locale(*c.locale);
    const PastedNumbers read = ReadPastedNumbers(c.fields);
    EXPECT_EQ(read.refusal, PastedNumbers::Refusal::None);
    EXPECT_EQ(read.values, c.values);
  }
}

TEST(PastedNumbers, AFieldNoConventionReadsRefusesTheBlock) {
  struct Case {
    const char* name;
    const NumberLocale* locale;
    std::vector<std::string> fields;
    PastedNumbers::Refusal refusal;
    size_t field;
    size_t other = 0;
  };
  const Case cases[] = {
      {"text after the number", &kGerman, {"1", "12.5 %"}, PastedNumbers::Refusal::NotANumber, 1},
      {"mixed conventions", &kGerman, {"1.234,5", "12.5"}, PastedNumbers::Refusal::MixedConventions, 1, 0},
      {"no number before mixed ones", &kGerman, {"0,5", "0.5", "x"}, PastedNumbers::Refusal::NotANumber, 2},
      {"leading zero group", &kPoint, {"0,250"}, PastedNumbers::Refusal::NotANumber, 0},
      {"group of two", &kPoint, {"3", "12,50"}, PastedNumbers::Refusal::NotANumber, 1},
      {"letters", &kFrench, {"abc"}, PastedNumbers::Refusal::NotANumber, 0},
      {"too large", &kPoint, {"2", "1e400"}, PastedNumbers::Refusal::OutOfRange, 1},
      {"too large under de", &kGerman, {"1e400"}, PastedNumbers::Refusal::OutOfRange, 0},
      {"blank between groups of two", &kPoint, {"1 000", "10 12"}, PastedNumbers::Refusal::NotANumber, 1},
      {"blank after a leading zero", &kGerman, {"0 250"}, PastedNumbers::Refusal::NotANumber, 0},
      {"blank in the decimals", &kPoint, {"12.345 6"}, PastedNumbers::Refusal::NotANumber, 0},
      {"blank in groups of two under en_IN", &kIndian, {"1 00 00"}, PastedNumbers::Refusal::NotANumber, 0},
      {"blank and the locale's separator in one field", &kGerman, {"1.234 567"}, PastedNumbers::Refusal::NotANumber, 0},
      {"blank too large", &kPoint, {"1 000e400"}, PastedNumbers::Refusal::OutOfRange, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedLocale locale(*c.locale);
    const PastedNumbers read = ReadPastedNumbers(c.fields);
    EXPECT_EQ(read.refusal, c.refusal);
    EXPECT_EQ(read.refusedField, c.field);
    if (c.refusal == PastedNumbers::Refusal::MixedConventions) {
      EXPECT_EQ(read.otherField, c.other);
    }
    EXPECT_TRUE(read.values.empty());
  }
}

TEST(PastedNumbers, AFieldOfTheOtherConventionIsWrittenAsTheUserWritesIt) {
  ScopedLocale locale(kGerman);
  EXPECT_EQ(PastedFieldInUserConvention("0.250", 0.25), "0,25");
  EXPECT_EQ(PastedFieldInUserConvention("1.234,5", 1234.5), "1.234,5");
  EXPECT_EQ(PastedFieldInUserConvention("1,234.5", 1234.5), "1234,5");
}

// Typed and stored texts keep the leading-number reading; the grouping is
// the locale's own.
TEST(PastedNumbers, TheLocaleReaderGroupsOnlyAsTheLocaleGroups) {
  {
    ScopedLocale locale(kGerman);
    EXPECT_EQ(GetDoubleFromString("0.250"), 0.25);
    EXPECT_EQ(GetDoubleFromString("1.250"), 1250);
    EXPECT_EQ(GetDoubleFromString("-0.125"), -0.125);
    EXPECT_EQ(GetDoubleFromString("12.5 m"), 12.5);
  }
  {
    ScopedLocale locale(kFrench);
    EXPECT_EQ(GetDoubleFromString("7 123,5"), 7123.5);
    EXPECT_EQ(GetDoubleFromString("7\u00A0123,5"), 7123.5);
    EXPECT_EQ(GetDoubleFromString("7\u202F123,5"), 7123.5);
    EXPECT_EQ(GetDoubleFromString("7 12,5"), 7);
  }
  {
    ScopedLocale locale(kPoint);
    EXPECT_EQ(GetDoubleFromString("0,250"), 0);
    EXPECT_EQ(GetDoubleFromString("1,250"), 1250);
    EXPECT_EQ(GetDoubleFromString("7 123.5"), 7);
  }
}

}  // namespace
}  // namespace varnel
