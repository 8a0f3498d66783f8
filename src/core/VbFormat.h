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

  static NumberLocale Invariant() { return {}; }
};

// The locale of the user's session, set once at start-up.
const NumberLocale& CurrentLocale();
void SetCurrentLocale(const NumberLocale& locale);

// A number with a pattern ("0.00", "#,##0", "0.00e-0", "0.00000e+0", "" for
// the general form). Rounds the value's 15-significant-digit decimal form,
// halves away from zero; zero never shows a minus sign.
std::string FormatNumber(double value, std::string_view pattern,
                         const NumberLocale& locale = CurrentLocale());

// The general number text: shortest form up to 15 significant digits, the
// locale's decimal separator, no grouping, no leading blank.
std::string FormatGeneral(double value, const NumberLocale& locale = CurrentLocale());

// A date and time with a pattern ("yyyymmdd_hhmmss", "d mmm yyyy",
// "mmm d yyyy", "hh:mm:ss") or a named form ("Medium Date", "Short Time",
// "Medium Time", any letter case).
std::string FormatDateTime(const DateTime& when, std::string_view pattern,
                           const NumberLocale& locale = CurrentLocale());

// True when the whole text (blanks around it allowed) is a number in the
// locale (its decimal and grouping separators allowed); the value in `out`.
bool TryParseLocaleNumber(std::string_view text, double& out,
                          const NumberLocale& locale = CurrentLocale());

// The leading number of a text read with "." as the decimal point (blanks
// skipped, optional sign and exponent); 0 when the text does not begin with
// a number. Locale-independent.
double LeadingNumber(std::string_view text);

}  // namespace varnel
