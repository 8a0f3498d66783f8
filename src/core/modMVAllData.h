// Start-up globals of the program, the physical constants, and the small
// numeric, bit, array and string routines used everywhere.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/VbFormat.h"

namespace varnel {

// ---- Start-up globals (set once by InitializeAllData) -----------------------

// The program's file name without folder and extension; names the error log
// and the rescue copy.
const std::string& ProgramFileName();
// The program's title, used in window captions and the error report subject.
const std::string& ProgramTitle();
// The folder of the running program, always ending in a folder separator.
const std::string& ProgramFolder();
// The character code of the locale's decimal separator; 46 (".") when the
// locale gives none.
int16_t DecimalSeparatorCode();
// The prefixes of every caption of a data item: two blanks each. They hold
// their value from the start, so captions read the same before start-up.
const std::string& FieldNameIndent();
const std::string& FieldNameSubIndent();

// Sets the start-up globals from what the application shell found out about
// the running program: its full path, its title ("VarnelDesk") and the user's
// number locale, which it also installs as the current locale of the number
// formatter. The folder is the path up to its last "/" or "\"; a path without
// a folder gives "./". The interface theme is loaded by the shell itself
// right after this call.
void InitializeAllData(std::string_view programPath, std::string_view programTitle,
                       const NumberLocale& locale);

// ---- Physical constants (all 0 until SetGlobalConstants runs) --------------

double DegToRad();                // radians per degree
double Pi();                      // pi, to 15 significant digits
double GravityImperial();         // ft/s2
double GravitySI();               // m/s2
double StandardDensityFresh();    // slug/ft3 at 59 F
double StandardDensitySalt();     // slug/ft3 at 59 F
double StandardViscosityFresh();  // ft2/s at 59 F
double StandardViscositySalt();   // ft2/s at 59 F

// Sets the eight constants to their literal values.
void SetGlobalConstants();

// ---- Numeric routines -------------------------------------------------------

// ln(x) / ln(10) in doubles (so Log10(1000) is just below 3); x <= 0 raises
// the invalid-argument error.
double Log10(double x);

// The arc sine of x in radians; 0 outside -1..1; +-Pi()/2 at the ends.
double ArcSin(double x);

// The angle of the point (x, y) in radians, in (-pi, pi].
double ArcTanYX(double y, double x);

// value shifted left by `shift` bits within 32 bits (bits shifted out are
// lost, bit 31 becomes the sign). Counts 1 to 30, and 31 when the lowest bit
// of the value is 0; other counts reach outside OnBits (see the source).
int32_t ShiftBitsLeft(int32_t value, int16_t shift);

// Fills the OnBits table: entry i has the lowest i + 1 bits set.
void MakeOnBits();
// Entry i (0 to 31) of the OnBits table; another index raises the
// subscript-out-of-range error. All 0 until MakeOnBits has run.
int32_t OnBits(int32_t index);

// Rounds `value` to `sigDigits` significant digits, halves away from zero,
// and puts in `formatText` a number pattern that shows the rounded value
// with its significant digits. 0 for a value of 0 or fewer than 1 digit;
// NaN and the infinities come back unchanged (in both cases the pattern is
// left as it was). A run-time error (a digit count so large that the
// rounding overflows) goes to the critical error handler.
double SetSignificantDigits(double value, int16_t sigDigits, std::string& formatText);
// The rounding alone, for callers that need no pattern.
double SetSignificantDigits(double value, int16_t sigDigits);
// The same rounding where a run-time error raises nothing and reaches no
// handler: none when it would (a rounded magnitude beyond the largest
// double, such as 1.7976931348623157e308 to 10 digits).
std::optional<double> RoundToSignificantDigitsUntrapped(double value, int16_t sigDigits);

// ---- Arrays and texts ---------------------------------------------------------

// Element i is value i, for i = 0 to count - 1. A count below 1 or above the
// number of values raises the subscript-out-of-range error.
std::vector<double> MakeDoubleArray(int16_t count, std::initializer_list<double> values);
// rows x columns, filled row by row.
std::vector<std::vector<double>> MakeDoubleArray2D(int16_t rows, int16_t columns,
                                                   std::initializer_list<double> values);
std::vector<std::string> MakeStringArray(int16_t count,
                                         std::initializer_list<std::string_view> values);

// The index of the first element equal to `text` without regard to letter
// case; 0 when none is (the same as a match at index 0).
int16_t FindStringArrayIndex(std::string_view text, const std::vector<std::string>& array);

// The position of the first word equal to `text` without regard to letter
// case (the last such word with `lastMatch`); -1 when none is.
int32_t FindWordIndex(std::string_view text, std::span<const std::string> words,
                      bool lastMatch = false);

// "[" + text + "]".
std::string EncloseInBrackets(std::string_view text);

}  // namespace varnel
