// Date and time patterns.
//
// Letters are read without regard to case: d and dd the day, m and mm the
// month (the minute when they follow an hour or precede a second), mmm and
// mmmm the month's abbreviation and name, y the day of the year, yy and yyyy
// the year, h and hh the hour, n and nn the minute, s and ss the second;
// AM/PM, am/pm, A/P and a/p as written and AMPM with the locale's designators
// switch the hour to the 12-hour clock. Text in double quotes and a character
// after a backslash are literal; so is every other character. Weekday names,
// week and quarter numbers are not used by the program and not offered.
#include <cctype>
#include <charconv>
#include <vector>

#include "core/VbError.h"
#include "core/VbFormat.h"

namespace varnel {
namespace {

enum class Part { Literal, Day, Month, MonthAbbreviation, MonthName, DayOfYear, Year, Hour, Minute, Second, AmPm };

struct DateToken {
  Part part;
  int width = 1;          // 1 without, 2 with a leading zero; 2 or 4 year digits
  std::string text{};     // the literal
  std::string am{};       // the designators of an AmPm token; empty: the locale's
  std::string pm{};
};

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool StartsWithNoCase(std::string_view text, size_t at, std::string_view word) {
  if (text.size() - at < word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    if (Lower(text[at + i]) != word[i]) return false;
  }
  return true;
}

// Splits a run of one letter into tokens of the widths the letter allows.
void AddRun(std::vector<DateToken>& tokens, char letter, size_t run) {
  while (run > 0) {
    size_t take = 0;
    switch (letter) {
      case 'm':
        take = run >= 4 ? 4 : run;
        if (take == 4) tokens.push_back({Part::MonthName});
        if (take == 3) tokens.push_back({Part::MonthAbbreviation});
        if (take <= 2) tokens.push_back({Part::Month, static_cast<int>(take)});
        break;
      case 'y':
        take = run >= 4 ? 4 : run >= 2 ? 2 : 1;
        tokens.push_back(take == 1 ? DateToken{Part::DayOfYear} : DateToken{Part::Year, static_cast<int>(take)});
        break;
      default: {
        take = run >= 2 ? 2 : 1;
        const Part part = letter == 'd'   ? Part::Day
                          : letter == 'h' ? Part::Hour
                          : letter == 'n' ? Part::Minute
                                          : Part::Second;
        tokens.push_back({part, static_cast<int>(take)});
      }
    }
    run -= take;
  }
}

std::vector<DateToken> Tokenize(std::string_view pattern) {
  std::vector<DateToken> tokens;
  const auto literal = [&](std::string_view text) {
    if (!tokens.empty() && tokens.back().part == Part::Literal) {
      tokens.back().text += text;
    } else {
      tokens.push_back({Part::Literal, 1, std::string(text)});
    }
  };
  for (size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    const char lc = Lower(c);
    if (c == '"') {
      const size_t end = pattern.find('"', i + 1);
      const size_t stop = end == std::string_view::npos ? pattern.size() : end;
      literal(pattern.substr(i + 1, stop - i - 1));
      i = stop + 1;
    } else if (c == '\\') {
      if (i + 1 < pattern.size()) literal(pattern.substr(i + 1, 1));
      i += 2;
    } else if (StartsWithNoCase(pattern, i, "am/pm")) {
      tokens.push_back({Part::AmPm, 1, {}, std::string(pattern.substr(i, 2)), std::string(pattern.substr(i + 3, 2))});
      i += 5;
    } else if (StartsWithNoCase(pattern, i, "a/p")) {
      tokens.push_back({Part::AmPm, 1, {}, std::string(pattern.substr(i, 1)), std::string(pattern.substr(i + 2, 1))});
      i += 3;
    } else if (StartsWithNoCase(pattern, i, "ampm")) {
      tokens.push_back({Part::AmPm});
      i += 4;
    } else if (lc == 'd' || lc == 'm' || lc == 'y' || lc == 'h' || lc == 'n' || lc == 's') {
      size_t run = 1;
      while (i + run < pattern.size() && Lower(pattern[i + run]) == lc) ++run;
      AddRun(tokens, lc, run);
      i += run;
    } else {
      literal(pattern.substr(i, 1));
      ++i;
    }
  }

  // "m" and "mm" next to a time part are the minute: after an hour, before a second.
  for (size_t t = 0; t < tokens.size(); ++t) {
    if (tokens[t].part != Part::Month) continue;
    size_t before = t;
    while (before > 0 && tokens[before - 1].part == Part::Literal) --before;
    size_t after = t + 1;
    while (after < tokens.size() && tokens[after].part == Part::Literal) ++after;
    if ((before > 0 && tokens[before - 1].part == Part::Hour) ||
        (after < tokens.size() && tokens[after].part == Part::Second)) {
      tokens[t].part = Part::Minute;
    }
  }
  return tokens;
}

void AppendNumber(std::string& out, int value, int width) {
  char buf[16];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  if (r.ptr - buf < width) out.append(static_cast<size_t>(width - (r.ptr - buf)), '0');
  out.append(buf, r.ptr);
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DayOfYear(const DateTime& when) {
  static constexpr int kDaysBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  return kDaysBefore[when.month - 1] + when.day + (when.month > 2 && IsLeapYear(when.year) ? 1 : 0);
}

std::string_view NamedDatePattern(std::string_view pattern) {
  const auto is = [&](std::string_view name) {
    return pattern.size() == name.size() && StartsWithNoCase(pattern, 0, name);
  };
  if (is("medium date")) return "dd-mmm-yy";
  if (is("short time")) return "hh:mm";
  if (is("medium time")) return "hh:mm AMPM";
  return pattern;
}

}  // namespace

std::string FormatDateTime(const DateTime& when, std::string_view pattern, const NumberLocale& locale) {
  if (when.month < 1 || when.month > 12) RaiseError(kErrInvalidProcedureCall);
  const std::vector<DateToken> tokens = Tokenize(NamedDatePattern(pattern));
  bool twelveHour = false;
  for (const DateToken& t : tokens) twelveHour = twelveHour || t.part == Part::AmPm;

  std::string out;
  const bool afternoon = when.hour >= 12;
  for (const DateToken& t : tokens) {
    switch (t.part) {
      case Part::Literal: out += t.text; break;
      case Part::Day: AppendNumber(out, when.day, t.width); break;
      case Part::Month: AppendNumber(out, when.month, t.width); break;
      case Part::MonthAbbreviation: out += locale.monthAbbreviations[static_cast<size_t>(when.month - 1)]; break;
      case Part::MonthName: out += locale.monthNames[static_cast<size_t>(when.month - 1)]; break;
      case Part::DayOfYear: AppendNumber(out, DayOfYear(when), 1); break;
      case Part::Year: AppendNumber(out, t.width == 2 ? when.year % 100 : when.year, t.width); break;
      case Part::Hour: {
        int hour = when.hour;
        if (twelveHour) hour = hour % 12 == 0 ? 12 : hour % 12;
        AppendNumber(out, hour, t.width);
        break;
      }
      case Part::Minute: AppendNumber(out, when.minute, t.width); break;
      case Part::Second: AppendNumber(out, when.second, t.width); break;
      case Part::AmPm:
        if (t.am.empty()) {
          out += afternoon ? locale.pmDesignator : locale.amDesignator;
        } else {
          out += afternoon ? t.pm : t.am;
        }
        break;
    }
  }
  return out;
}

}  // namespace varnel
