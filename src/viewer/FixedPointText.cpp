#include "viewer/FixedPointText.h"

#include <cmath>

#include "core/Decimal15.h"
#include "core/modMVBasicDataFunctions.h"

namespace varnel {
namespace {

// The pattern the fast path stands for, for the values it leaves to the formatter.
std::string PatternOf(int fracMin, int fracMax) {
  return "0." + std::string(static_cast<size_t>(fracMin), '0') +
         std::string(static_cast<size_t>(fracMax - fracMin), '#');
}

}  // namespace

void AppendFixedPoint(std::string& out, double value, int fracMin, int fracMax) {
  if (!std::isfinite(value)) {
    out += FormatNumberDecimalPoint(value, PatternOf(fracMin, fracMax));
    return;
  }
  // The magnitude's 15 significant digits without trailing zeros; the
  // decimal point sits after `point` of them.
  char digits[24];
  int length = 0;
  int point = 0;
  const double magnitude = std::fabs(value);
  if (magnitude != 0) {
    const Decimal15 decimal = ToDecimal15(magnitude);
    length = WriteDigits(decimal, digits);
    point = decimal.pointPosition;
    // Round half away from zero to fracMax decimals.
    const int keep = point + fracMax;
    if (keep < length) {
      if (keep < 0) {
        length = 0;
      } else {
        const bool up = digits[keep] >= '5';
        length = keep;
        if (up) {
          while (length > 0 && digits[length - 1] == '9') --length;
          if (length == 0) {
            digits[length++] = '1';
            ++point;
          } else {
            ++digits[length - 1];
          }
        }
        while (length > 0 && digits[length - 1] == '0') --length;
      }
    }
  }
  const bool isZero = length == 0;
  if (value < 0 && !isZero) out += '-';
  if (isZero || point <= 0) {
    out += '0';
  } else {
    for (int i = 0; i < point; ++i) out += i < length ? digits[i] : '0';
  }
  out += '.';
  char fraction[16];
  int fractionLength = 0;
  for (int j = 0; j < fracMax; ++j) {
    const int i = point + j;
    fraction[fractionLength++] = !isZero && i >= 0 && i < length ? digits[i] : '0';
  }
  while (fractionLength > fracMin && fraction[fractionLength - 1] == '0') --fractionLength;
  out.append(fraction, static_cast<size_t>(fractionLength));
}

}  // namespace varnel
