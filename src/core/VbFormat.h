// The one number and date formatter of the program, with the behaviour of
// the classic Format function, and the locale it runs under. Every display
// and report pattern goes through it; file formats use a fixed "." locale.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/Clock.h"

namespace varnel {

// The separators and names a format uses; English with "." by default.
struct NumberLocale {
  std::string decimalSeparator = ".";
  std::string groupSeparator = ",";
  std::array<std::string, 12> monthNames{"January", "February", "March",     "April",
                                         "May",     "June",     "July",      "August",
                                         "September", "October", "November", "December"};
  std::array<std::string, 12> monthAbbreviations{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::string amDesignator = "AM";
  std::string pmDesignator = "PM";
  // The digits of the group next to the decimal separator and of each group
  // before it: 3 and 3 for most locales, 3 and 2 where 100000 is 1,00,000.
  int groupSize = 3;
  int higherGroupSize = 3;

  static NumberLocale Invariant() { return {}; }
};

// The locale of the user's session, set once at start-up.
const NumberLocale& CurrentLocale();
void SetCurrentLocale(const NumberLocale& locale);

// A number with a pattern ("0.00", "#,##0", "0.00e-0", "0.00000e+0", "" for
// the general form). Rounds the value's 15-significant-digit decimal form,
// halves away from zero; zero never shows a minus sign. "0" is a digit always
// shown, "#" one shown when significant, "." the decimal separator, "," between
// integer places the grouping (after the last one: divide by 1000), "e-0" or
// "e+0" an exponent, "%" times 100; other characters, "\x" and "quoted" text
// are literal; "positive;negative;zero" sections. The named "General Number",
// "Fixed", "Standard", "Percent" and "Scientific" are known (any letter case).
// An infinity or NaN is no number: it gives "---", as does a percentage that
// goes past the largest double.
std::string FormatNumber(double value, std::string_view pattern,
                         const NumberLocale& locale = CurrentLocale());

// The general number text: shortest form up to 15 significant digits, the
// locale's decimal separator, no grouping, no leading blank; 0 is "0", 0.5
// "0.5". Exponent form d.dddE+XX (at least two exponent digits) when the
// decimal exponent is 15 or more or below -4: 1E+15, 100000000000000,
// 0.0001, 1E-05. An infinity or NaN gives "---".
std::string FormatGeneral(double value, const NumberLocale& locale = CurrentLocale());
// The same text appended to `out` (for writers of many numbers).
void AppendGeneral(std::string& out, double value, const NumberLocale& locale = CurrentLocale());

// A date and time with a pattern ("yyyymmdd_hhmmss", "d mmm yyyy",
// "mmm d yyyy", "hh:mm:ss") or a named form ("Medium Date", "Short Time",
// "Medium Time", any letter case).
std::string FormatDateTime(const DateTime& when, std::string_view pattern,
                           const NumberLocale& locale = CurrentLocale());

// True when the whole text (blanks around it allowed) is a number in the
// locale: optional sign, digits grouped only as the locale groups or in
// threes (a first group with no leading zero, then groups of three, or of
// the locale's sizes: "1,234,567", and under a locale that groups 3 then 2
// "12,34,567" too; not "1,5", "12,50" or "0,250"; a locale that groups with a
// blank takes a blank, a no-break and a narrow no-break space alike, one that
// groups with an apostrophe the plain and the typographic one), the decimal
// separator and an exponent ("e" or "E"); the value in `out`. A number too
// large for a double raises the overflow error; one too small reads as 0.
bool TryParseLocaleNumber(std::string_view text, double& out,
                          const NumberLocale& locale = CurrentLocale());

// The leading number of a text read with "." as the decimal point (leading
// blanks skipped, optional sign and exponent; a blank ends the number, so
// "12.5 m" is 12.5); 0 when the text does not begin with a number. A number
// too large for a double raises the overflow error. Locale-independent.
double LeadingNumber(std::string_view text);

// The leading number as LeadingNumber reads it once blanks, tabs and line
// breaks anywhere in the text are dropped, so a hand-edited " 0 . 7" is 0.7.
double LeadingNumberSkippingBlanks(std::string_view text);

// The same, also taking `otherDecimalSeparator` (the locale's) as the decimal
// point, so that user text such as "12,5 m" under a "," locale reads 12.5.
double LeadingNumber(std::string_view text, std::string_view otherDecimalSeparator);

}  // namespace varnel
