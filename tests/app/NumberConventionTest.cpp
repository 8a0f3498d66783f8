// Every number a window shows in a cell or a text field is written and read
// in the user's convention: written by the formatter under the user's
// locale, read back by GetDoubleFromString. A window source that writes or
// reads a number with a fixed "." (the file writers' formatter, the C
// library's and Qt's C-locale readers) puts a text in one convention next to
// a reader of the other, which under a comma locale turns "880.000" into
// 880000. This check keeps such calls out of the window layers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The calls that write or read a number with a fixed ".": the file
// writers' formatter, the C library's, the standard streams' and Qt's
// C-locale readers and writers.
const std::regex& FixedPointCall() {
  static const std::regex call(
      R"(\b(FormatNumberDecimalPoint|LeadingNumber|LeadingNumberSkippingBlanks|to_chars|from_chars)\s*\()"
      R"(|\b(strtod|strtof|strtold|stod|stof|stold|atof)\s*\()"
      R"(|NumberLocale::Invariant\s*\(|QLocale::c\s*\(|QLocale::C\b|\.toDouble\s*\(|\.toFloat\s*\()"
      R"(|\b(std::)?(o|i)?stringstream\b)");
  return call;
}

// A printf-style call whose format writes or reads a floating-point number
// (its format string is part of the line).
const std::regex& FloatingFormat() {
  static const std::regex call(R"(\b(s|sn|f|v|vs|vsn)?(printf|scanf)\s*\(.*%[-+ #0-9.*]*l?[fFeEgGaA])");
  return call;
}

// The line without its comment; without its string literals too unless
// `keepStrings`.
std::string CodeOf(const std::string& line, bool keepStrings = false) {
  std::string code;
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (keepStrings) code += c;
      if (c == '\\' && i + 1 < line.size()) {
        if (keepStrings) code += line[i + 1];
        ++i;
      } else if (c == '"') {
        quoted = false;
      }
      continue;
    }
    if (c == '"') {
      if (keepStrings) code += c;
      quoted = true;
      continue;
    }
    if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') break;
    code += c;
  }
  return code;
}

bool IsFixedPointCall(const std::string& line) {
  return std::regex_search(CodeOf(line), FixedPointCall()) || std::regex_search(CodeOf(line, true), FloatingFormat());
}

// "file:line: text" of every fixed-point call in the sources of `folder`
// (its subfolders included); `sources` counts the files read.
std::vector<std::string> FixedPointCalls(const fs::path& folder, int& sources) {
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
    ++sources;
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number)
      if (IsFixedPointCall(line))
        found.push_back(fs::relative(entry.path(), folder).string() + ":" + std::to_string(number) + ": " + line);
  }
  return found;
}

TEST(NumberConvention, TheCheckSeesFixedPointCallsAndNotTheirMentions) {
  struct Case {
    const char* line;
    bool found;
  };
  const Case cases[] = {
      {"  cell.LetText(FormatNumberDecimalPoint(power, units.PowerFormat()));", true},
      {"  return LeadingNumber(text) < 0 ? \"---\" : text;", true},
      {"  const double value = text.toDouble(&ok);", true},
      {"  FormatNumber(value, pattern, NumberLocale::Invariant());", true},
      {"  std::from_chars(text.data(), text.data() + text.size(), value);", true},
      {"  std::ostringstream out;", true},
      {"  std::snprintf(text, sizeof text, \"%.3f kW\", power);", true},
      {"  std::sscanf(text, \"%lf\", &value);", true},
      {"  std::snprintf(text, sizeof text, \"%d.%02d.%04d\", major, minor, revision);", false},
      {"  cell.LetText(FormatNumber(power, units.PowerFormat()));  // not FormatNumberDecimalPoint(x)", false},
      {"  Refuse(\"LeadingNumber(text) is not used here\");", false},
      {"  const double value = GetDoubleFromString(text);", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsFixedPointCall(c.line), c.found) << c.line;
}

TEST(NumberConvention, WindowLayersShowAndReadNumbersInTheUsersConvention) {
  const fs::path sources = fs::path(VARNEL_TEST_DATA_DIR) / ".." / ".." / "src";
  // The window layers: every table and text field the user types into or
  // pastes into, and what fills them.
  for (const char* layer : {"ui", "app", "platform/qt", "prediction/qt", "shell"}) {
    SCOPED_TRACE(layer);
    const fs::path folder = sources / layer;
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    std::string calls;
    int sources = 0;
    for (const std::string& call : FixedPointCalls(folder, sources)) calls += call + "\n";
    EXPECT_GT(sources, 0) << "no sources read under " << folder;
    EXPECT_EQ(calls, "") << "a window number written or read with a fixed \".\" under src/" << layer;
  }
}

}  // namespace
