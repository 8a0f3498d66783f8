#include "core/modMVBasicDataFunctions.h"

#include <utility>

#include "core/VbError.h"
#include "core/VbFormat.h"

namespace varnel {

double GetMaxValue(double a, double b) { return a > b ? a : b; }

double GetMinValue(double a, double b) { return a < b ? a : b; }

double GetArrayMaxValue(std::span<const double> values) {
  if (values.empty()) RaiseError(kErrSubscriptOutOfRange);
  double result = values[0];
  for (double v : values.subspan(1)) {
    if (v > result) result = v;
  }
  return result;
}

double GetArrayMinValue(std::span<const double> values) {
  if (values.empty()) RaiseError(kErrSubscriptOutOfRange);
  double result = values[0];
  for (double v : values.subspan(1)) {
    if (v < result) result = v;
  }
  return result;
}

void SortPairedArrays(int16_t n, std::span<double> x, std::span<double> y) {
  if (n < 2) return;
  const auto count = static_cast<size_t>(n);
  if (count > x.size() || count > y.size()) RaiseError(kErrSubscriptOutOfRange);
  // Passes of neighbour swaps until one pass swaps nothing: stable, and
  // well defined whatever the values compare like.
  bool swapped = true;
  while (swapped) {
    swapped = false;
    for (size_t i = 0; i + 1 < count; ++i) {
      if (x[i] > x[i + 1]) {
        std::swap(x[i], x[i + 1]);
        std::swap(y[i], y[i + 1]);
        swapped = true;
      }
    }
  }
}

void SwapValues(double& a, double& b) { std::swap(a, b); }

std::string FormatNumberDecimalPoint(double value, std::string_view format) {
  static const NumberLocale kPoint = NumberLocale::Invariant();
  std::string text = FormatNumber(value, format, kPoint);
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

int16_t ParseDelimitedString(std::vector<std::string>& result, std::string_view text,
                             std::string_view delimiter) {
  if (delimiter.empty()) RaiseError(kErrInvalidProcedureCall);
  result.clear();
  size_t start = 0;
  for (;;) {
    if (result.size() >= 32767) RaiseError(kErrOverflow);
    const size_t found = text.find(delimiter, start);
    if (found == std::string_view::npos) {
      result.emplace_back(text.substr(start));
      break;
    }
    result.emplace_back(text.substr(start, found - start));
    start = found + delimiter.size();
  }
  return static_cast<int16_t>(result.size());
}

double GetDoubleFromString(std::string_view text) {
  double value = 0;
  if (TryParseLocaleNumber(text, value)) return value;
  return LeadingNumber(text, CurrentLocale().decimalSeparator);
}

int16_t GetIntegerFromString(std::string_view text) { return CheckedInt16(GetDoubleFromString(text)); }

std::string RemoveControlCharacters(std::string_view text, bool keepLineBreaks) {
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (code >= 32 || (keepLineBreaks && (c == '\r' || c == '\n'))) result += c;
  }
  return result;
}

}  // namespace varnel
