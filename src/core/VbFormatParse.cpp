// Reading numbers from text: a whole text in the user's locale, and the
// leading number of a text with "." as the decimal point.
#include <charconv>
#include <span>
#include <string>

#include "core/VbError.h"
#include "core/VbFormat.h"

namespace varnel {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool At(std::string_view text, size_t i, std::string_view word) {
  return !word.empty() && text.substr(i, word.size()) == word;
}

// Converts a number of the form [-]digits[.digits][e[+-]digits]. A magnitude
// too small for a double reads as 0; one too large raises an overflow.
double ConvertCanonical(const std::string& canonical) {
  double value = 0;
  const auto r = std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
  if (r.ec != std::errc::result_out_of_range) return value;

  // Out of range: overflow when the decimal exponent of the first significant digit is positive.
  const size_t e = canonical.find_first_of("eE");
  const std::string_view mantissa = std::string_view(canonical).substr(0, e);
  long long exponent = 0;
  if (e != std::string::npos) {
    bool negative = false;
    for (size_t i = e + 1; i < canonical.size(); ++i) {
      if (canonical[i] == '-') negative = true;
      if (IsDigit(canonical[i]) && exponent < 1'000'000'000) exponent = exponent * 10 + (canonical[i] - '0');
    }
    if (negative) exponent = -exponent;
  }
  long long position = 0;  // of the first significant digit, 0 for the units
  const size_t point = mantissa.find('.');
  const size_t first = mantissa.find_first_of("123456789");
  if (point == std::string_view::npos || first < point) {
    const size_t intEnd = point == std::string_view::npos ? mantissa.size() : point;
    position = static_cast<long long>(intEnd - first) - 1;
  } else {
    position = -static_cast<long long>(first - point);
  }
  if (position + exponent > 0) RaiseError(kErrOverflow);
  return 0.0;
}

// Separators that stand for one another: a locale that groups with one of
// them takes them all, since texts copied from elsewhere use any of them.
constexpr std::string_view kBlanks[] = {" ", "\xC2\xA0", "\xE2\x80\xAF"};
constexpr std::string_view kApostrophes[] = {"'", "\xE2\x80\x99"};

std::span<const std::string_view> AlikeSeparators(const NumberLocale& locale) {
  for (std::span<const std::string_view> alike : {std::span<const std::string_view>(kBlanks),
                                                  std::span<const std::string_view>(kApostrophes)})
    for (std::string_view separator : alike)
      if (locale.groupSeparator == separator) return alike;
  return {};
}

// The length of the locale's group separator at `i`, 0 when none is there.
size_t GroupSeparatorAt(std::string_view text, size_t i, const NumberLocale& locale) {
  if (locale.groupSeparator == locale.decimalSeparator) return 0;
  if (At(text, i, locale.groupSeparator)) return locale.groupSeparator.size();
  for (std::string_view alike : AlikeSeparators(locale))
    if (At(text, i, alike)) return alike.size();
  return 0;
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

bool TryParseLocaleNumber(std::string_view text, double& out, const NumberLocale& locale) {
  text = TrimBlanks(text);
  std::string canonical;
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') canonical += '-';
    ++i;
  }

  // Integer part, grouped only as the locale groups or in threes: a first
  // group with no leading zero, then the groups between, then the last.
  int digits = 0;
  int groups = 0;            // grouping separators read
  int firstGroup = 0;        // digits before the first of them
  int groupDigits = 0;       // digits since the last of them
  bool middleThrees = true;  // the groups between the first and the last...
  bool middleHigher = true;  // ...of three digits, of the locale's higher size
  const size_t firstDigit = i;
  for (;;) {
    if (i < text.size() && IsDigit(text[i])) {
      canonical += text[i++];
      ++digits;
      ++groupDigits;
    } else if (const size_t separator = GroupSeparatorAt(text, i, locale); separator > 0) {
      if (groupDigits == 0) return false;
      if (groups == 0) {
        if (text[firstDigit] == '0') return false;
        firstGroup = groupDigits;
      } else {
        middleThrees = middleThrees && groupDigits == 3;
        middleHigher = middleHigher && groupDigits == locale.higherGroupSize;
      }
      ++groups;
      groupDigits = 0;
      i += separator;
    } else {
      break;
    }
  }
  if (groups > 0) {
    const bool inThrees = firstGroup <= 3 && middleThrees && groupDigits == 3;
    const bool asLocale = firstGroup <= locale.higherGroupSize && middleHigher && groupDigits == locale.groupSize;
    if (!inThrees && !asLocale) return false;
  }

  if (At(text, i, locale.decimalSeparator)) {
    i += locale.decimalSeparator.size();
    canonical += '.';
    while (i < text.size() && IsDigit(text[i])) {
      canonical += text[i++];
      ++digits;
    }
  }
  if (digits == 0) return false;

  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    canonical += 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) canonical += text[i++];
    bool exponentDigits = false;
    while (i < text.size() && IsDigit(text[i])) {
      canonical += text[i++];
      exponentDigits = true;
    }
    if (!exponentDigits) return false;
  }
  if (i != text.size()) return false;

  out = ConvertCanonical(canonical);
  return true;
}

double LeadingNumber(std::string_view text) { return LeadingNumber(text, "."); }

double LeadingNumberSkippingBlanks(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (const char c : text) {
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') kept += c;
  }
  return LeadingNumber(kept);
}

double LeadingNumber(std::string_view text, std::string_view otherDecimalSeparator) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  std::string canonical;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') canonical += '-';
    ++i;
  }
  int digits = 0;
  while (i < text.size() && IsDigit(text[i])) {
    canonical += text[i++];
    ++digits;
  }
  const size_t otherLength = At(text, i, otherDecimalSeparator) ? otherDecimalSeparator.size() : 0;
  if (i < text.size() && (text[i] == '.' || otherLength > 0)) {
    canonical += '.';
    i += text[i] == '.' ? 1 : otherLength;
    while (i < text.size() && IsDigit(text[i])) {
      canonical += text[i++];
      ++digits;
    }
  }
  if (digits == 0) return 0.0;

  // An exponent counts only when digits follow its letter and sign.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    std::string exponent = "e";
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) exponent += text[j++];
      canonical += exponent;
    }
  }
  const double value = ConvertCanonical(canonical);
  return value == 0.0 ? 0.0 : value;  // no negative zero
}

}  // namespace varnel
