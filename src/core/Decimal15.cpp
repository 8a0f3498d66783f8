// The 15 digits straight from the double: the value times the power of ten
// that leaves it fifteen digits before the point, with that power held to
// 128 bits, gives the whole part and 64 bits of fraction; they round to the
// digits unless the fraction lies too close to a half to tell, and then the
// exact value decides with whole-number arithmetic.
#include "core/Decimal15.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <system_error>

#include "core/BigUnsigned.h"

namespace varnel {
namespace {

using Wide = unsigned __int128;

constexpr uint64_t k10To14 = 100000000000000;
constexpr uint64_t k10To15 = 1000000000000000;

// n log10(2) rounded down, or one less or more than that: a first guess at
// the decimal exponent of a value in [2^n, 2^(n+1)).
constexpr int DecimalExponentGuess(int n) { return (n * 78913) >> 18; }

// A positive double is m x 2^e with e from -1074 (subnormals) to 971, so its
// binary exponent n lies from -1074 to 1023.
constexpr int kSmallestPower = 14 - DecimalExponentGuess(1023);
constexpr int kLargestPower = 14 - DecimalExponentGuess(-1074);

// 10^k ~ (high x 2^64 + low) x 2^binaryExponent, the top bit of high set;
// rounded down, less than 2^-127 of the power below it.
struct PowerOfTen128 {
  uint64_t high = 0;
  uint64_t low = 0;
  int binaryExponent = 0;
};

// The top 128 bits of n x 2^binaryExponent.
constexpr PowerOfTen128 Top128(BigUnsigned n, int binaryExponent) {
  const int length = n.BitLength();
  if (length < 128) {
    n.ShiftLeft(128 - length);
    binaryExponent -= 128 - length;
  }
  const int from = n.BitLength() - 128;
  return {n.BitsFrom(from + 64), n.BitsFrom(from), binaryExponent + from};
}

constexpr std::array<PowerOfTen128, kLargestPower - kSmallestPower + 1> MakePowersOfTen() {
  std::array<PowerOfTen128, kLargestPower - kSmallestPower + 1> powers{};
  BigUnsigned power(1);
  for (int k = 0; k <= kLargestPower; ++k) {
    powers[k - kSmallestPower] = Top128(power, 0);
    power.Multiply(10);
  }
  // 10^-k is floor(2^1280 / 10^k) x 2^-1280: over 300 significant bits even
  // at the smallest power. Dividing step by step rounds down as once would.
  constexpr int kScale = 1280;
  BigUnsigned scaled(1);
  scaled.ShiftLeft(kScale);
  for (int k = 1; k <= -kSmallestPower; ++k) {
    scaled.Divide(10);
    powers[-k - kSmallestPower] = Top128(scaled, -kScale);
  }
  return powers;
}

constexpr auto kPowersOfTen = MakePowersOfTen();

// The sign of m x 2^e x 10^k - (whole + 1/2), exactly: of
// m x 2^(e+k+1) x 5^k - (2 whole + 1).
int CompareWithHalf(uint64_t m, int e, int k, uint64_t whole) {
  BigUnsigned value(m);
  BigUnsigned half(2 * whole + 1);
  const int twos = e + k + 1;
  if (twos > 0) {
    value.ShiftLeft(twos);
  } else {
    half.ShiftLeft(-twos);
  }
  if (k > 0) {
    value.MultiplyByPowerOf5(k);
  } else {
    half.MultiplyByPowerOf5(-k);
  }
  return Compare(value, half);
}

// Drops `kZeros` trailing zeros of `whole` when it ends in as many.
template <int kZeros>
void DropTrailingZeros(uint64_t& whole, int& count) {
  constexpr uint64_t kDivisor = [] {
    uint64_t power = 1;
    for (int i = 0; i < kZeros; ++i) power *= 10;
    return power;
  }();
  if (whole % kDivisor == 0) {
    whole /= kDivisor;
    count -= kZeros;
  }
}

constexpr std::array<char, 200> MakeDigitPairs() {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}

constexpr auto kDigitPairs = MakeDigitPairs();

constexpr std::array<uint64_t, kDecimal15Digits> kSmallPowersOf10 = [] {
  std::array<uint64_t, kDecimal15Digits> powers{};
  uint64_t power = 1;
  for (uint64_t& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

}  // namespace

Decimal15 ToDecimal15(double magnitude) {
  const auto bits = std::bit_cast<uint64_t>(magnitude);
  const int biased = static_cast<int>(bits >> 52) & 0x7FF;
  uint64_t m = bits & ((uint64_t{1} << 52) - 1);
  int e = -1074;
  if (biased != 0) {
    m |= uint64_t{1} << 52;
    e = biased - 1075;
  }
  if (m == 0) return {};

  // value = m x 2^e; scaled by 10^k it lies in [10^14, 10^15) when the
  // guessed exponent is right.
  const int shift = std::countl_zero(m);
  int exponent = DecimalExponentGuess(e + 63 - shift);
  const PowerOfTen128& power = kPowersOfTen[static_cast<size_t>(14 - exponent - kSmallestPower)];
  const uint64_t normalized = m << shift;
  // The top 128 bits of the 192-bit product normalized x power; the point
  // lies some 80 bits from its right (77 to 80), so both shifts below stay
  // within its 128.
  const Wide top = static_cast<Wide>(normalized) * power.high +
                   ((static_cast<Wide>(normalized) * power.low) >> 64);
  const int point = shift - e - power.binaryExponent - 64;
  uint64_t whole = static_cast<uint64_t>(top >> point);
  uint64_t fraction = static_cast<uint64_t>(top >> (point - 64));
  if (whole >= k10To15) {  // the guess was one too small
    const Wide rest = (static_cast<Wide>(whole % 10) << 64) | fraction;
    whole /= 10;
    fraction = static_cast<uint64_t>(rest / 10);
    ++exponent;
  } else if (whole < k10To14) {  // one too large
    const Wide tenths = static_cast<Wide>(fraction) * 10;
    whole = whole * 10 + static_cast<uint64_t>(tenths >> 64);
    fraction = static_cast<uint64_t>(tenths);
    --exponent;
  }

  // Everything above rounds down, by less than 2^-59 in all; a fraction
  // within 2^-48 of a half is decided exactly.
  constexpr uint64_t kHalf = uint64_t{1} << 63;
  constexpr uint64_t kMargin = uint64_t{1} << 16;
  if (fraction > kHalf + kMargin) {
    ++whole;
  } else if (fraction >= kHalf - kMargin) {
    const int sign = CompareWithHalf(m, e, 14 - exponent, whole);
    if (sign > 0 || (sign == 0 && whole % 2 == 1)) ++whole;
  }
  if (whole >= k10To15) {  // 999…9 rounded up
    whole /= 10;
    ++exponent;
  }

  // Trailing zeros off: at most 14, so each of 8, 4, 2 and 1 at most once.
  int count = kDecimal15Digits;
  DropTrailingZeros<8>(whole, count);
  DropTrailingZeros<4>(whole, count);
  DropTrailingZeros<2>(whole, count);
  DropTrailingZeros<1>(whole, count);
  return {whole, count, exponent + 1};
}

int WriteDigits(const Decimal15& decimal, char* out) {
  if (decimal.digitCount == 0) return 0;
  // The fifteen places with the zeros back, in pairs that do not wait on
  // each other.
  const uint64_t all = decimal.significand * kSmallPowersOf10[kDecimal15Digits - decimal.digitCount];
  const auto high = static_cast<uint32_t>(all / 100000000);  // 7 digits
  const auto low = static_cast<uint32_t>(all % 100000000);   // 8 digits
  const auto pair = [](char* at, uint32_t two) { std::memcpy(at, &kDigitPairs[2 * two], 2); };
  out[0] = static_cast<char>('0' + high / 1000000);
  const uint32_t six = high % 1000000;
  pair(out + 1, six / 10000);
  pair(out + 3, six / 100 % 100);
  pair(out + 5, six % 100);
  pair(out + 7, low / 1000000);
  pair(out + 9, low / 10000 % 100);
  pair(out + 11, low / 100 % 100);
  pair(out + 13, low % 100);
  return decimal.digitCount;
}

double RoundTo15Digits(double value) {
  if (!std::isfinite(value)) return value;
  const Decimal15 decimal = ToDecimal15(std::fabs(value));
  if (decimal.digitCount == 0) return value;
  // "ddd…e±x", read back correctly rounded.
  char text[kDecimal15Digits + 8];
  const int count = WriteDigits(decimal, text);
  text[count] = 'e';
  const auto exponent = std::to_chars(text + count + 1, text + sizeof text, decimal.pointPosition - count);
  double rounded = 0;
  const auto read = std::from_chars(text, exponent.ptr, rounded);
  if (read.ec != std::errc()) return value;
  return std::signbit(value) ? -rounded : rounded;
}

}  // namespace varnel
