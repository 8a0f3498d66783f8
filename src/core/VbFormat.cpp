// Number patterns and the general number form.
//
// Every value is first turned into its decimal form of 15 significant digits
// (the precision the classic Format works in); a pattern then rounds that
// decimal form, halves away from zero, so 1.005 with "0.00" gives "1.01"
// although the double is slightly below 1.005.
#include "core/VbFormat.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "core/Decimal15.h"

namespace varnel {

namespace {

NumberLocale& SessionLocale() {
  static NumberLocale locale;
  return locale;
}

// The general form writes d.dddE+XX when the decimal exponent of the value
// (rounded to 15 significant digits) is 15 or more or below -4, as the
// classic Str and CStr do: 1E+15, 100000000000000, 0.0001, 1E-05.
constexpr int kGeneralExponentFrom = 15;
constexpr int kGeneralExponentBelow = -4;

// ---------------------------------------------------------------------------
// Decimal digits

// A non-negative value as 0.digits x 10^pointPosition; no leading or trailing
// zero digits; no digits for zero.
struct DecimalDigits {
  std::string digits;
  int pointPosition = 0;
};

void StripTrailingZeros(DecimalDigits& d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

// The value's 15-digit decimal form as text.
DecimalDigits ToDecimalDigits15(double magnitude) {
  const Decimal15 decimal = ToDecimal15(magnitude);
  char text[kDecimal15Digits];
  DecimalDigits d;
  d.digits.assign(text, static_cast<size_t>(WriteDigits(decimal, text)));
  d.pointPosition = decimal.pointPosition;
  return d;
}

// Keeps the first `keep` digits, rounding half away from zero on the rest.
void RoundToLeadingDigits(DecimalDigits& d, long long keep) {
  if (keep >= static_cast<long long>(d.digits.size())) return;
  if (keep < 0) {
    d.digits.clear();
    return;
  }
  const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(static_cast<size_t>(keep));
  if (up) {
    while (!d.digits.empty() && d.digits.back() == '9') d.digits.pop_back();
    if (d.digits.empty()) {
      d.digits = "1";
      ++d.pointPosition;
    } else {
      ++d.digits.back();
    }
  }
  StripTrailingZeros(d);
}

// ---------------------------------------------------------------------------
// Pattern

enum class TokenKind { Literal, IntDigit, Point, FracDigit, Exponent, ExpDigit, Comma };

struct Token {
  TokenKind kind;
  std::string text;  // the literal, the placeholder character or the exponent letter
};

struct NumberSection {
  std::vector<Token> tokens;
  int intCount = 0;   // integer digit places
  int intMin = 0;     // integer digits always shown (from the first "0" on)
  int fracCount = 0;  // decimal places
  int fracMin = 0;    // decimals always shown (up to the last "0")
  bool hasPoint = false;
  bool grouping = false;
  int thousandsScale = 0;  // commas right of the last integer place divide by 1000 each
  bool percent = false;
  bool scientific = false;
  bool exponentPlus = false;  // "e+": the exponent's sign is always shown
  int exponentMin = 0;        // exponent digits always shown
};

bool IsPlaceholder(char c) { return c == '0' || c == '#'; }

NumberSection ParseSection(std::string_view pattern) {
  NumberSection s;
  bool inExponent = false;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '"') {
      const size_t end = pattern.find('"', i + 1);
      const size_t stop = end == std::string_view::npos ? pattern.size() : end;
      s.tokens.push_back({TokenKind::Literal, std::string(pattern.substr(i + 1, stop - i - 1))});
      i = stop;
    } else if (c == '\\') {
      if (i + 1 < pattern.size()) s.tokens.push_back({TokenKind::Literal, std::string(1, pattern[++i])});
    } else if (IsPlaceholder(c)) {
      const TokenKind kind = inExponent   ? TokenKind::ExpDigit
                             : s.hasPoint ? TokenKind::FracDigit
                                          : TokenKind::IntDigit;
      s.tokens.push_back({kind, std::string(1, c)});
    } else if (c == '.' && !s.hasPoint && !inExponent) {
      s.hasPoint = true;
      s.tokens.push_back({TokenKind::Point, {}});
    } else if (c == ',' && !s.hasPoint && !inExponent) {
      s.tokens.push_back({TokenKind::Comma, {}});
    } else if ((c == 'e' || c == 'E') && !inExponent && i + 2 < pattern.size() &&
               (pattern[i + 1] == '+' || pattern[i + 1] == '-') && IsPlaceholder(pattern[i + 2])) {
      inExponent = true;
      s.scientific = true;
      s.exponentPlus = pattern[i + 1] == '+';
      s.tokens.push_back({TokenKind::Exponent, std::string(1, c)});
      ++i;
    } else {
      if (c == '%') s.percent = true;
      s.tokens.push_back({TokenKind::Literal, std::string(1, c)});
    }
  }

  // A comma with an integer place after it groups the thousands; commas
  // after the last integer place scale the value.
  for (size_t t = 0; t < s.tokens.size(); ++t) {
    if (s.tokens[t].kind != TokenKind::Comma) continue;
    bool placeFollows = false;
    for (size_t u = t + 1; u < s.tokens.size(); ++u) {
      if (s.tokens[u].kind == TokenKind::IntDigit) placeFollows = true;
      if (s.tokens[u].kind == TokenKind::Point || s.tokens[u].kind == TokenKind::Exponent) break;
    }
    if (placeFollows) {
      s.grouping = true;
    } else {
      ++s.thousandsScale;
    }
  }

  bool anyDigit = false;
  for (const Token& t : s.tokens) {
    if (t.kind == TokenKind::IntDigit) ++s.intCount;
    if (t.kind == TokenKind::FracDigit) ++s.fracCount;
    if (t.kind == TokenKind::IntDigit || t.kind == TokenKind::FracDigit) anyDigit = true;
  }
  // Without an integer place the integer digits still show, in front of the
  // decimal point (".00" gives 5.50 for 5.5 and .50 for 0.5).
  if (s.intCount == 0 && (anyDigit || s.hasPoint || s.scientific)) {
    size_t at = 0;
    while (at < s.tokens.size() && s.tokens[at].kind != TokenKind::Point &&
           s.tokens[at].kind != TokenKind::FracDigit && s.tokens[at].kind != TokenKind::Exponent) {
      ++at;
    }
    s.tokens.insert(s.tokens.begin() + static_cast<std::ptrdiff_t>(at), {TokenKind::IntDigit, "#"});
    s.intCount = 1;
  }

  int intIndex = 0;
  int fracIndex = 0;
  for (const Token& t : s.tokens) {
    if (t.kind == TokenKind::IntDigit) {
      if (t.text == "0" && s.intMin == 0) s.intMin = s.intCount - intIndex;
      ++intIndex;
    } else if (t.kind == TokenKind::FracDigit) {
      ++fracIndex;
      if (t.text == "0") s.fracMin = fracIndex;
    } else if (t.kind == TokenKind::ExpDigit && t.text == "0") {
      ++s.exponentMin;
    }
  }
  return s;
}

std::vector<std::string_view> SplitSections(std::string_view pattern) {
  std::vector<std::string_view> sections;
  size_t start = 0;
  bool quoted = false;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '"') {
      quoted = !quoted;
    } else if (pattern[i] == '\\' && !quoted) {
      ++i;
    } else if (pattern[i] == ';' && !quoted) {
      sections.push_back(pattern.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(pattern.substr(start));
  return sections;
}

// ---------------------------------------------------------------------------
// Filling a section with a value

struct Filled {
  std::string intDigits;   // at least intMin digits, no more leading zeros than that
  std::string fracDigits;  // fracMin to fracCount digits
  int exponent = 0;
  bool isZero = true;      // the rounded value is zero
};

// The magnitude a section shows: times 100 for "%", divided by 1000 for
// each scaling comma.
double ScaledMagnitude(const NumberSection& s, double magnitude) {
  if (s.percent) magnitude *= 100.0;
  for (int i = 0; i < s.thousandsScale; ++i) magnitude /= 1000.0;
  return magnitude;
}

// `magnitude` is finite and already scaled.
Filled FillSection(const NumberSection& s, double magnitude) {
  DecimalDigits d = ToDecimalDigits15(magnitude);
  Filled f;
  if (s.scientific) {
    if (!d.digits.empty()) {
      RoundToLeadingDigits(d, s.intCount + s.fracCount);
      f.exponent = d.pointPosition - s.intCount;
      const std::string padded = d.digits + std::string(s.intCount + s.fracCount, '0');
      f.intDigits = padded.substr(0, static_cast<size_t>(s.intCount));
      f.fracDigits = padded.substr(static_cast<size_t>(s.intCount), static_cast<size_t>(s.fracCount));
    } else {
      f.fracDigits.assign(static_cast<size_t>(s.fracCount), '0');
    }
  } else {
    RoundToLeadingDigits(d, static_cast<long long>(d.pointPosition) + s.fracCount);
    if (d.pointPosition > 0 && !d.digits.empty()) {
      f.intDigits = d.digits.substr(0, static_cast<size_t>(d.pointPosition));
      f.intDigits.resize(static_cast<size_t>(d.pointPosition), '0');
    }
    f.fracDigits.assign(static_cast<size_t>(s.fracCount), '0');
    for (int j = 0; j < s.fracCount; ++j) {
      const long long i = static_cast<long long>(d.pointPosition) + j;
      if (i >= 0 && i < static_cast<long long>(d.digits.size())) {
        f.fracDigits[static_cast<size_t>(j)] = d.digits[static_cast<size_t>(i)];
      }
    }
  }
  f.isZero = d.digits.empty();

  while (static_cast<int>(f.fracDigits.size()) > s.fracMin && f.fracDigits.back() == '0') {
    f.fracDigits.pop_back();
  }
  if (static_cast<int>(f.intDigits.size()) < s.intMin) {
    f.intDigits.insert(0, static_cast<size_t>(s.intMin) - f.intDigits.size(), '0');
  }
  return f;
}

void AppendInt(std::string& out, long long value, int minDigits = 1) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  const int n = static_cast<int>(r.ptr - buf);
  if (n < minDigits) out.append(static_cast<size_t>(minDigits - n), '0');
  out.append(buf, r.ptr);
}

std::string EmitSection(const NumberSection& s, const Filled& f, const NumberLocale& locale) {
  std::string out;
  const int length = static_cast<int>(f.intDigits.size());
  const int offset = length - s.intCount;  // digit index of integer place p is p + offset
  const auto emitDigit = [&](int i) {
    out += f.intDigits[static_cast<size_t>(i)];
    const int fromRight = length - 1 - i;
    if (s.grouping && fromRight > 0 && fromRight % 3 == 0) out += locale.groupSeparator;
  };
  int intPlace = 0;
  int fracPlace = 0;
  for (const Token& t : s.tokens) {
    switch (t.kind) {
      case TokenKind::Literal: out += t.text; break;
      case TokenKind::Comma: break;
      case TokenKind::IntDigit: {
        const int i = intPlace + offset;
        if (intPlace == 0) {
          for (int k = 0; k <= i; ++k) emitDigit(k);
        } else if (i >= 0) {
          emitDigit(i);
        }
        ++intPlace;
        break;
      }
      case TokenKind::Point: out += locale.decimalSeparator; break;
      case TokenKind::FracDigit:
        if (fracPlace < static_cast<int>(f.fracDigits.size())) out += f.fracDigits[static_cast<size_t>(fracPlace)];
        ++fracPlace;
        break;
      case TokenKind::Exponent:
        out += t.text;
        if (f.exponent < 0) {
          out += '-';
        } else if (s.exponentPlus) {
          out += '+';
        }
        if (f.exponent != 0 || s.exponentMin > 0) AppendInt(out, std::llabs(f.exponent), s.exponentMin);
        break;
      case TokenKind::ExpDigit: break;  // the exponent is written whole at its letter
    }
  }
  return out;
}

// NaN and the infinities are no number to show: they show the marker that
// tables and reports give a value that does not apply.
std::string NonFiniteText(double /*value*/) { return "---"; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// The named number formats, as patterns.
std::string_view NamedNumberPattern(std::string_view pattern) {
  if (EqualsNoCase(pattern, "Fixed")) return "0.00";
  if (EqualsNoCase(pattern, "Standard")) return "#,##0.00";
  if (EqualsNoCase(pattern, "Percent")) return "0.00%";
  if (EqualsNoCase(pattern, "Scientific")) return "0.00E+00";
  return pattern;
}

}  // namespace

const NumberLocale& CurrentLocale() { return SessionLocale(); }

void SetCurrentLocale(const NumberLocale& locale) { SessionLocale() = locale; }

std::string FormatNumber(double value, std::string_view pattern, const NumberLocale& locale) {
  if (pattern.empty() || EqualsNoCase(pattern, "General Number")) return FormatGeneral(value, locale);
  if (!std::isfinite(value)) return NonFiniteText(value);
  pattern = NamedNumberPattern(pattern);

  const std::vector<std::string_view> sections = SplitSections(pattern);
  // Sections: positive; negative; zero. An empty negative or zero section
  // falls back to the first one.
  std::string_view chosen = sections[0];
  bool ownNegativeSection = false;
  if (value < 0 && sections.size() > 1 && !sections[1].empty()) {
    chosen = sections[1];
    ownNegativeSection = true;
  } else if (value == 0 && sections.size() > 2 && !sections[2].empty()) {
    chosen = sections[2];
  }

  const NumberSection section = ParseSection(chosen);
  const double magnitude = ScaledMagnitude(section, std::fabs(value));
  // A percentage of a value near the largest double overflows.
  if (!std::isfinite(magnitude)) return NonFiniteText(value < 0 ? -magnitude : magnitude);
  const Filled filled = FillSection(section, magnitude);
  std::string text = EmitSection(section, filled, locale);
  if (value < 0 && !ownNegativeSection && !filled.isZero) text.insert(0, 1, '-');
  return text;
}

void AppendGeneral(std::string& out, double value, const NumberLocale& locale) {
  if (!std::isfinite(value)) {
    out += NonFiniteText(value);
    return;
  }
  const Decimal15 d = ToDecimal15(std::fabs(value));
  if (d.digitCount == 0) {
    out += '0';
    return;
  }
  // Copies of fixed sizes (inlined, unlike ones of the exact size) that
  // overrun into room the final resize drops: the digits are read from a
  // buffer twice their size.
  char digits[2 * kDecimal15Digits + 2] = {};
  const int length = WriteDigits(d, digits);
  const std::string_view separator = locale.decimalSeparator;
  const size_t start = out.size();
  out.resize(start + 40 + separator.size());
  char* p = out.data() + start;
  const auto putDigits = [&p, &digits](int from, int count) {
    std::memcpy(p, digits + from, 16);
    p += count;
  };
  const auto putSeparator = [&p, separator] {
    if (separator.size() == 1) {
      *p++ = separator[0];
    } else {
      std::memcpy(p, separator.data(), separator.size());
      p += separator.size();
    }
  };
  const auto putZeros = [&p](int count) {
    std::memset(p, '0', 16);
    p += count;
  };
  if (value < 0) *p++ = '-';
  const int exponent = d.pointPosition - 1;  // of the form d.ddd
  if (exponent >= kGeneralExponentFrom || exponent < kGeneralExponentBelow) {
    *p++ = digits[0];
    if (length > 1) {
      putSeparator();
      putDigits(1, length - 1);
    }
    // At least two exponent digits: E+15, E-05, E+308.
    const int magnitude = std::abs(exponent);
    *p++ = 'E';
    *p++ = exponent < 0 ? '-' : '+';
    if (magnitude >= 100) *p++ = static_cast<char>('0' + magnitude / 100);
    *p++ = static_cast<char>('0' + magnitude / 10 % 10);
    *p++ = static_cast<char>('0' + magnitude % 10);
  } else if (d.pointPosition <= 0) {
    *p++ = '0';
    putSeparator();
    putZeros(-d.pointPosition);
    putDigits(0, length);
  } else if (length <= d.pointPosition) {
    putDigits(0, length);
    putZeros(d.pointPosition - length);
  } else {
    putDigits(0, d.pointPosition);
    putSeparator();
    putDigits(d.pointPosition, length - d.pointPosition);
  }
  out.resize(static_cast<size_t>(p - out.data()));
}

std::string FormatGeneral(double value, const NumberLocale& locale) {
  std::string out;
  AppendGeneral(out, value, locale);
  return out;
}

}  // namespace varnel
