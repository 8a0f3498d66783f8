// The number a value of a file gives the field it is read into, or why the
// field cannot hold it: the rule both dialects' readers share. A value that
// is no finite number ("inf", "nan", "abc"), lies beyond a double (1e309),
// or lies outside the range of a whole-number field (a count of 2147483648)
// reads as 0, and the reader names it with its group and key.
#pragma once

#include <string>
#include <string_view>

namespace varnel {

// The reasons a reader gives for such a value.
inline constexpr std::string_view kNotANumber = "not a number";
inline constexpr std::string_view kOutOfRange = "out of range";

// True when a stored text reads as a number: it begins with one (blanks and
// a sign before it allowed; "12.5 m" reads 12.5). The empty text is the
// stored form of "no value" and reads 0 as well.
bool ReadsAsNumber(std::string_view text);

struct FieldNumber {
  double value = 0;
  // Empty when the field holds the value; else kNotANumber or kOutOfRange,
  // `value` is 0 and `text` the value as the file has it (its start only,
  // for a value longer than a line of a message).
  std::string_view unheld;
  std::string text;

  bool Held() const { return unheld.empty(); }
};

// The leading number of `text` ("." as the point) for a field of finite numbers.
FieldNumber ReadFieldNumber(std::string_view text);
// The same for a field of whole numbers from `lowest` to `highest`: the
// nearest whole number (halves to the even neighbour).
FieldNumber ReadFieldWhole(std::string_view text, double lowest, double highest);
// A number already read, for a whole-number field of `lowest` to `highest`.
FieldNumber WholeFieldOf(double value, double lowest, double highest);

}  // namespace varnel
