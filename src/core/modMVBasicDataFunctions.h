// Small numeric, array and string routines used across the program: larger
// and smaller values, sorting paired arrays, numbers written with "." as the
// decimal point, splitting delimited texts and reading numbers from user text.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace varnel {

// a when a > b, else b.
double GetMaxValue(double a, double b);
// a when a < b, else b.
double GetMinValue(double a, double b);

// The largest (smallest) element: the first element, replaced by each later
// one that is greater (less). An empty array raises the subscript error.
double GetArrayMaxValue(std::span<const double> values);
double GetArrayMinValue(std::span<const double> values);

// Sorts the first n elements of x ascending and moves the elements of y
// with them; equal x keep their order. n below 2 changes nothing; n beyond
// either array raises the subscript error before anything moves.
void SortPairedArrays(int16_t n, std::span<double> x, std::span<double> y);

void SwapValues(double& a, double& b);

// The value with the number pattern, "." as the decimal point and "," as
// the grouping whatever the user's locale, without surrounding blanks.
// The text of the PDF, DXF and settings writers.
std::string FormatNumberDecimalPoint(double value, std::string_view format);

// Splits `text` at every occurrence of `delimiter` (exact, left to right)
// into `result` and returns the number of fields: "a,,b" gives "a", "", "b";
// an empty text gives one empty field. An empty delimiter raises error 5,
// more than 32767 fields error 6.
int16_t ParseDelimitedString(std::vector<std::string>& result, std::string_view text,
                             std::string_view delimiter);

// A number from user text. The trimmed text is read whole in the current
// locale when it is a number there (grouping only between groups of three
// digits); otherwise its leading number is read with "." or the locale's
// decimal separator as the decimal point, without grouping; 0 when it has
// none. So under a "," locale "1,5" is 1.5, "1.234" is 1234, "12.5" (no valid
// grouping) is 12.5 and "12,5 m" is 12.5; under a "." locale "1,5" is 1.
double GetDoubleFromString(std::string_view text);

// The same number rounded to the nearest integer, halves to even; outside
// -32768..32767 raises the overflow error.
int16_t GetIntegerFromString(std::string_view text);

// The text without its characters of code 0 to 31; with keepLineBreaks,
// carriage return and line feed stay. Tab is always removed.
std::string RemoveControlCharacters(std::string_view text, bool keepLineBreaks);

}  // namespace varnel
