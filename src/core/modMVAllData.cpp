#include "core/modMVAllData.h"

#include <cmath>
#include <cstring>

#include "core/ErrorTrap.h"
#include "core/SignificantDigits.h"
#include "core/Utf8.h"
#include "core/clsMVHashTable.h"
#include "core/VbError.h"

namespace varnel {

namespace {

struct StartupGlobals {
  std::string programFileName;
  std::string programTitle;
  std::string programFolder;
  int16_t decimalSeparatorCode = 0;
};

StartupGlobals& Startup() {
  static StartupGlobals globals;
  return globals;
}

struct PhysicalConstants {
  double degToRad = 0;
  double pi = 0;
  double gravityImperial = 0;
  double gravitySI = 0;
  double standardDensityFresh = 0;
  double standardDensitySalt = 0;
  double standardViscosityFresh = 0;
  double standardViscositySalt = 0;
};

PhysicalConstants& Constants() {
  static PhysicalConstants constants;
  return constants;
}

std::array<int32_t, 32>& OnBitsTable() {
  static std::array<int32_t, 32> table{};
  return table;
}

// The first code point of a UTF-8 text, or -1 when there is none, it is
// not valid UTF-8 or it does not fit 16 bits.
int32_t FirstCodePoint(std::string_view text) {
  if (text.empty()) return -1;
  size_t i = 0;
  const char32_t code = NextCodePoint(text, i);
  return code <= 0x7FFF ? static_cast<int32_t>(code) : -1;
}

// 10 to a power.
double PowerOfTen(double exponent) {
  if (exponent >= 0 && exponent <= kLargestExactPowerOfTen && exponent == std::floor(exponent)) {
    return kExactPowersOfTen[static_cast<int>(exponent)];
  }
  return CheckedFinite(std::pow(10.0, exponent));
}

}  // namespace

// ---- Start-up globals -----------------------------------------------------------

const std::string& ProgramFileName() { return Startup().programFileName; }
const std::string& ProgramTitle() { return Startup().programTitle; }
const std::string& ProgramFolder() { return Startup().programFolder; }
int16_t DecimalSeparatorCode() { return Startup().decimalSeparatorCode; }

const std::string& FieldNameIndent() {
  static const std::string indent = "  ";
  return indent;
}

const std::string& FieldNameSubIndent() {
  static const std::string indent = "  ";
  return indent;
}

void InitializeAllData(std::string_view programPath, std::string_view programTitle,
                       const NumberLocale& locale) {
  StartupGlobals& globals = Startup();
  const size_t slash = programPath.find_last_of("/\\");
  const std::string_view fileName =
      slash == std::string_view::npos ? programPath : programPath.substr(slash + 1);
  const size_t dot = fileName.find_last_of('.');
  globals.programFileName = std::string(dot == std::string_view::npos ? fileName : fileName.substr(0, dot));
  globals.programTitle = std::string(programTitle);
  // The folder is the one of the path itself, so the base name always agrees
  // with the program's file name.
  globals.programFolder =
      slash == std::string_view::npos ? std::string("./") : std::string(programPath.substr(0, slash + 1));

  const int32_t code = FirstCodePoint(locale.decimalSeparator);
  globals.decimalSeparatorCode = static_cast<int16_t>(code > 0 ? code : '.');
  SetCurrentLocale(locale);
  // The interface theme of the current theme index is loaded by the
  // application shell right after this call; the engine holds no theme.
}

// ---- Physical constants ---------------------------------------------------------

double DegToRad() { return Constants().degToRad; }
double Pi() { return Constants().pi; }
double GravityImperial() { return Constants().gravityImperial; }
double GravitySI() { return Constants().gravitySI; }
double StandardDensityFresh() { return Constants().standardDensityFresh; }
double StandardDensitySalt() { return Constants().standardDensitySalt; }
double StandardViscosityFresh() { return Constants().standardViscosityFresh; }
double StandardViscositySalt() { return Constants().standardViscositySalt; }

void SetGlobalConstants() {
  PhysicalConstants& c = Constants();
  c.degToRad = 0.01745329252;
  c.pi = 3.14159265358979;
  c.gravityImperial = 32.174;
  c.gravitySI = 9.80665;
  c.standardDensityFresh = 1.9384;
  c.standardDensitySalt = 1.9905;
  c.standardViscosityFresh = 1.22603e-5;
  c.standardViscositySalt = 1.27908e-5;
}

// ---- Numeric routines -----------------------------------------------------------

double Log10(double x) { return CheckedLog(x) / std::log(10.0); }

double ArcSin(double x) {
  double result = 0;
  RunStep("calculating arcsine", [&] {
    if (x > 1 || x < -1) {
      result = 0;
    } else if (x == 1) {
      result = Pi() / 2;
    } else if (x == -1) {
      result = -Pi() / 2;
    } else {
      result = CheckedFinite(std::atan(x / std::sqrt(-x * x + 1)));
    }
  });
  return result;
}

double ArcTanYX(double y, double x) {
  double result = 0;
  RunStep("calculating arctangent of ratio Y/X ", [&] {
    const double quarterTurn = std::atan(1.0);
    if (x == 0) {
      if (y > 0) result = 2 * quarterTurn;
      else if (y < 0) result = -2 * quarterTurn;
      else result = 0;
    } else if (y == 0) {
      result = x < 0 ? 4 * quarterTurn : 0;
    } else if (x > 0) {
      result = CheckedFinite(std::atan(CheckedDivide(y, x)));
    } else if (y < 0) {
      result = CheckedFinite(std::atan(CheckedDivide(y, x))) - 4 * quarterTurn;
    } else if (y > 0) {
      result = CheckedFinite(std::atan(CheckedDivide(y, x))) + 4 * quarterTurn;
    } else {
      RaiseError(kErrInvalidProcedureCall);  // y is not a number
    }
  });
  return result;
}

void MakeOnBits() {
  RunStep("processing make on bits", [] {
    std::array<int32_t, 32>& table = OnBitsTable();
    int32_t v = 0;
    for (int i = 0; i <= 30; ++i) {
      v = CheckedInt32(v + std::pow(2.0, i));
      table[i] = v;
    }
    table[31] = CheckedInt32(static_cast<double>(v) + -2147483648.0);
  });
}

int32_t OnBits(int32_t index) {
  if (index < 0 || index > 31) RaiseError(kErrSubscriptOutOfRange);
  return OnBitsTable()[static_cast<size_t>(index)];
}

int32_t ShiftBitsLeft(int32_t value, int16_t shift) {
  MakeOnBits();
  // Does the bit that becomes the sign bit hold a 1? Counts of 0 or below
  // make the test itself overflow, which takes the sign-bit path as well.
  bool signBitSet = true;
  try {
    signBitSet = (value & CheckedInt32(std::pow(2.0, 31 - shift))) != 0;
  } catch (const VbError&) {
    signBitSet = true;
  }
  if (signBitSet) {
    const int32_t masked = value & OnBits(31 - (shift + 1));
    const int32_t shifted = CheckedInt32(masked * std::pow(2.0, shift));
    return static_cast<int32_t>(static_cast<uint32_t>(shifted) | 0x80000000u);
  }
  int32_t result = 0;
  RunStep("shifting bits to the left", [&] {
    const int32_t masked = value & OnBits(31 - shift);
    result = CheckedInt32(masked * std::pow(2.0, shift));
  });
  return result;
}

namespace {

void SetSignificantDigitsPattern(double sigDigits, double n, std::string* formatText) {
  if (!formatText) return;
  if (sigDigits > n) {
    static constexpr std::string_view kPattern = "#########0.0000000000";
    const double count = sigDigits + 11 - n;
    *formatText = std::string(count >= static_cast<double>(kPattern.size())
                                  ? kPattern
                                  : kPattern.substr(0, static_cast<size_t>(count)));
  } else {
    *formatText = "#########0";
  }
}

// The rounding where every power of ten it needs is an exact double from
// the table (core/SignificantDigits.h), with its pattern. False when the
// value is not of that kind.
bool RoundWithExactPower(double value, int16_t sigDigits, std::string* formatText,
                         double& result) {
  double n = 0;
  if (!varnel::RoundWithExactPower(value, sigDigits, result, n)) return false;
  SetSignificantDigitsPattern(sigDigits, n, formatText);
  return true;
}

// A value so small that 10 to the scale it needs lies beyond the largest
// double (a magnitude below about 1e-290): the magnitude is scaled up and back
// in two halves of that power, so that a valid tiny value rounds without an
// overflow. False for any other value, and when even the scaled magnitude
// overflows (a very large digit count), which the trapped form reports.
bool RoundTinyValue(double value, int16_t sigDigits, std::string* formatText, double& result) {
  constexpr double kLargestDecimalExponent = 308;
  const double a = std::fabs(value);
  const double n = DigitsBeforePoint(a);
  const double shift = sigDigits - n;
  if (n > 0 || shift <= kLargestDecimalExponent) return false;
  const double lowerHalf = std::pow(10.0, std::floor(shift / 2));
  const double upperHalf = std::pow(10.0, shift - std::floor(shift / 2));
  const double b = a * lowerHalf * upperHalf;
  if (!std::isfinite(b)) return false;
  SetSignificantDigitsPattern(sigDigits, n, formatText);
  result = (value < 0 ? -1.0 : 1.0) * (RoundHalfUp(b) / upperHalf / lowerHalf);
  return true;
}

// The general form, for what the table of exact powers does not cover: the
// powers computed; an overflow raises.
double RoundGeneral(double value, int16_t sigDigits, std::string* formatText) {
  const double sign = value < 0 ? -1.0 : 1.0;
  const double a = std::fabs(value);
  const double n = IntPart(Log10(a)) + 1;
  double r = 0;
  if (sigDigits > n) {
    const double scale = PowerOfTen(sigDigits - n);
    r = RoundHalfUp(CheckedFinite(a * scale)) / scale;
  } else if (sigDigits == n) {
    r = RoundHalfUp(a);
  } else {
    const double scale = PowerOfTen(n - sigDigits);
    r = CheckedFinite(RoundHalfUp(a / scale) * scale);
  }
  SetSignificantDigitsPattern(sigDigits, n, formatText);
  return sign * r;
}

// The general form with an overflow or other run-time error going to the
// critical error handler.
[[gnu::noinline]] double RoundTrapped(double value, int16_t sigDigits, std::string* formatText) {
  double result = 0;
  RunStep("setting significant digits", [&] { result = RoundGeneral(value, sigDigits, formatText); });
  return result;
}

double RoundToSignificantDigits(double value, int16_t sigDigits, std::string* formatText) {
  if (value == 0 || sigDigits < 1) return 0;
  // NaN and the infinities have no digits to round: they come back as they
  // are, for their reader to show or refuse as no number.
  if (!std::isfinite(value)) return value;
  double result = 0;
  if (RoundWithExactPower(value, sigDigits, formatText, result)) return result;
  if (RoundTinyValue(value, sigDigits, formatText, result)) return result;
  return RoundTrapped(value, sigDigits, formatText);
}

}  // namespace

double SetSignificantDigits(double value, int16_t sigDigits, std::string& formatText) {
  return RoundToSignificantDigits(value, sigDigits, &formatText);
}

double SetSignificantDigits(double value, int16_t sigDigits) {
  return RoundToSignificantDigits(value, sigDigits, nullptr);
}

std::optional<double> RoundToSignificantDigitsUntrapped(double value, int16_t sigDigits) {
  if (value == 0 || sigDigits < 1 || !std::isfinite(value)) return SetSignificantDigits(value, sigDigits);
  double result = 0;
  if (RoundWithExactPower(value, sigDigits, nullptr, result)) return result;
  if (RoundTinyValue(value, sigDigits, nullptr, result)) return result;
  try {
    return RoundGeneral(value, sigDigits, nullptr);
  } catch (const VbError&) {
    return std::nullopt;
  }
}

// ---- Arrays and texts -------------------------------------------------------------

std::vector<double> MakeDoubleArray(int16_t count, std::initializer_list<double> values) {
  if (count < 1 || static_cast<size_t>(count) > values.size()) RaiseError(kErrSubscriptOutOfRange);
  return std::vector<double>(values.begin(), values.begin() + count);
}

std::vector<std::vector<double>> MakeDoubleArray2D(int16_t rows, int16_t columns,
                                                   std::initializer_list<double> values) {
  if (rows < 1 || columns < 1) RaiseError(kErrSubscriptOutOfRange);
  const size_t needed = static_cast<size_t>(rows) * static_cast<size_t>(columns);
  if (needed > values.size()) RaiseError(kErrSubscriptOutOfRange);
  std::vector<std::vector<double>> result(static_cast<size_t>(rows));
  auto next = values.begin();
  for (auto& row : result) {
    row.assign(next, next + columns);
    next += columns;
  }
  return result;
}

std::vector<std::string> MakeStringArray(int16_t count,
                                         std::initializer_list<std::string_view> values) {
  if (count < 1 || static_cast<size_t>(count) > values.size()) RaiseError(kErrSubscriptOutOfRange);
  std::vector<std::string> result;
  result.reserve(static_cast<size_t>(count));
  for (auto it = values.begin(); it != values.begin() + count; ++it) result.emplace_back(*it);
  return result;
}

int16_t FindStringArrayIndex(std::string_view text, const std::vector<std::string>& array) {
  const int32_t index = FindWordIndex(text, array);
  return index < 0 ? int16_t{0} : CheckedInt16(int64_t{index});
}

int32_t FindWordIndex(std::string_view text, std::span<const std::string> words, bool lastMatch) {
  const std::string folded = UpperCaseKey(text);
  int32_t found = -1;
  for (size_t i = 0; i < words.size(); ++i) {
    if (UpperCaseKey(words[i]) != folded) continue;
    found = static_cast<int32_t>(i);
    if (!lastMatch) break;
  }
  return found;
}

std::string EncloseInBrackets(std::string_view text) {
  std::string result;
  result.reserve(text.size() + 2);
  result += '[';
  result += text;
  result += ']';
  return result;
}

}  // namespace varnel
