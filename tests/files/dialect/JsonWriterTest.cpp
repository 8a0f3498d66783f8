#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/VbError.h"
#include "files/dialect/clsMVFileJSON.h"

namespace varnel {
namespace {

JsonTablePtr Block(clsMVFileJSON& file, const std::string& name) {
  JsonTablePtr root = file.ParsedTable();
  if (!root->Exists(name)) root->Add(name, JsonValue::MakeTable());
  return root->Item(name).AsTable();
}

TEST(JsonWriter, TheLayoutOfTheProgramsFiles) {
  clsMVFileJSON file;
  file.SetStringToBlockTag(*Block(file, "Project"), "FileName", "untitled.mvvl", true);
  const double speeds[] = {5, 7.5};
  file.SetFloatArrayToBlockTag(*Block(file, "SpeedPerformance"), "Speed", speeds, true);
  EXPECT_EQ(file.SerializeValue(file.Parsed),
            "{\r\n"
            "\t\"Project\": {\r\n"
            "\t\t\"FileName\": \"untitled.mvvl\"\r\n"
            "\t},\r\n"
            "\t\"SpeedPerformance\": {\r\n"
            "\t\t\"Speed\": [5,7.5]\r\n"
            "\t}\r\n"
            "}");
}

TEST(JsonWriter, ListsOfTablesAndNestedLists) {
  clsMVFileJSON file;
  file.ParseDocument(R"({"Tasks": {"List": [{"a": 1, "b": [1, 2]}, {"c": {"d": 3}}], "M": [[1, 2], [3]]}})");
  ASSERT_EQ(file.GetParserErrors(), "");
  const std::string text = file.SerializeValue(file.Parsed);
  EXPECT_EQ(text,
            "{\r\n"
            "\t\"Tasks\": {\r\n"
            "\t\t\"List\": [\r\n"
            "\t\t\t {\"a\": 1,\"b\": \r\n"
            "\t\t\t[1,2]},\r\n"
            "\t\t\t {\"c\": \r\n"
            "\t\t\t {\"d\": 3}}\r\n"
            "\t\t],\r\n"
            "\t\t\"M\": [\r\n"
            "\t\t\t[1,2],\r\n"
            "\t\t\t[3]]\r\n"
            "\t}\r\n"
            "}");
  // Whatever the layout, it reads back to the same document.
  clsMVFileJSON again;
  again.ParseDocument(text);
  EXPECT_EQ(again.GetParserErrors(), "");
  EXPECT_EQ(again.SerializeValue(again.Parsed), text);
}

// Comments go back as they were read, in their form, at their place: on
// the line of their member after its comma (the last member's too), on
// lines of their own before a member or the closing bracket.
TEST(JsonWriter, CommentsAreWrittenWhereTheyStood) {
  clsMVFileJSON file;
  file.ParseDocument("{ \"a\": 1, /* note */ \"b\": {\"c\": 2 // in\r\n}, // line\r\n\r\n  /* own */ \"d\": 3 /* last */\r\n"
                     "/* closing */ }");
  ASSERT_EQ(file.GetParserErrors(), "");
  const std::string written = file.SerializeValue(file.Parsed);
  EXPECT_EQ(written,
            "{\r\n\t\"a\": 1,\t/* note */\r\n\t\"b\": {\r\n\t\t\"c\": 2\t// in\r\n\t},\t// line\r\n\t/* own */\r\n"
            "\t\"d\": 3\t/* last */\r\n\t/* closing */\r\n}");
  clsMVFileJSON again;
  again.ParseDocument(written);
  EXPECT_EQ(again.SerializeValue(again.Parsed), written);
  // A comment set by the program cannot end the comment early or add a line.
  file.ParsedTable()->LetComment("x */ y\r\nz", "a");
  EXPECT_EQ(file.SerializeValue(file.Parsed).substr(0, 25), "{\r\n\t\"a\": 1,\t/* x  yz */\r\n");
}

struct RealCase {
  double value;
  const char* text;
};

TEST(JsonWriter, RealsInTheGeneralFormOf15Digits) {
  const RealCase cases[] = {
      {0.1, "0.1"},
      {1e-5, "1E-05"},
      {0.0001, "0.0001"},
      {123456789012345678.0, "1.23456789012346E+17"},
      {1e15, "1E+15"},
      {100000000000000.0, "100000000000000"},
      {-0.0, "0"},
      {-2.5, "-2.5"},
      {1.0 / 3.0, "0.333333333333333"},
      {std::numeric_limits<double>::quiet_NaN(), "0"},
      {std::numeric_limits<double>::infinity(), "1.79769313486231E+308"},
      {-std::numeric_limits<double>::infinity(), "-1.79769313486231E+308"},
      {std::numeric_limits<double>::max(), "1.79769313486231E+308"},
  };
  clsMVFileJSON file;
  for (const RealCase& c : cases) {
    EXPECT_EQ(file.SerializeValue(JsonValue::MakeReal(c.value)), c.text) << c.value;
  }
}

TEST(JsonWriter, EveryValueReadsBack) {
  // Values a file cannot hold as they are still give text that reads as a number.
  clsMVFileJSON file;
  auto& block = *file.ParsedTable();
  file.SetFloatToBlockTag(block, "inf", std::numeric_limits<double>::infinity(), true);
  file.SetFloatToBlockTag(block, "max", std::numeric_limits<double>::max(), true);
  file.SetFloatToBlockTag(block, "nan", std::numeric_limits<double>::quiet_NaN(), true);
  block.Add("empty", JsonValue());
  block.Add("null", JsonValue::MakeNull());
  block.Add("flag", JsonValue::MakeBoolean(true));
  block.Add("w16", JsonValue::MakeWhole16(-32768));
  const std::string text = file.SerializeValue(file.Parsed);
  clsMVFileJSON again;
  again.ParseDocument(text);
  ASSERT_EQ(again.GetParserErrors(), "") << text;
  auto& read = *again.ParsedTable();
  EXPECT_EQ(again.GetFloatFromBlockTag(read, "inf"), 1.79769313486231E+308);
  EXPECT_EQ(again.GetFloatFromBlockTag(read, "max"), 1.79769313486231E+308);
  EXPECT_EQ(again.GetFloatFromBlockTag(read, "nan"), 0.0);
  EXPECT_EQ(again.GetFloatFromBlockTag(read, "empty"), 0.0);
  EXPECT_EQ(again.GetStringFromBlockTag(read, "empty"), "");
  EXPECT_TRUE(read.Item("null").IsNull());
  EXPECT_TRUE(read.Item("flag").AsBoolean());
  EXPECT_EQ(again.GetIntegerFromBlockTag(read, "w16"), -32768);
}

TEST(JsonWriter, TextsAreEscapedForAnEightBitFile) {
  clsMVFileJSON file;
  struct Case {
    std::string text;
    std::string written;
  };
  const Case cases[] = {
      {"{\"\u0416}", "\"\\u007B\\\"\\u0416\\u007D\""},
      {"a\\b/c'", "\"a\\\\b/c'\""},
      {"\b\f\n\r\t\x01", "\"\\b\\f\\n\\r\\t\\u0001\""},
      {"caf\u00E9 \u00A0\u00FF", "\"caf\xE9 \xA0\xFF\""},  // single bytes of the code page
      {"\u20AC", "\"\\u20AC\""},
      {"\xC2\x80\xC2\x81", "\"\\u0080\x81\""},  // 0x81 is a byte of the file, U+0080 is not
      {"\U0001F600", "\"\\uD83D\\uDE00\""},
      {"x\uFFFFy", "\"x\\uFFFFy\""},
      {"bad\xFF", "\"bad\\uFFFD\""},
  };
  for (const Case& c : cases) {
    const std::string written = file.SerializeValue(JsonValue::MakeText(c.text));
    EXPECT_EQ(written, c.written) << c.text;
    if (c.text == "bad\xFF") continue;
    clsMVFileJSON again;
    again.ParseDocument("[" + written + "]");
    EXPECT_EQ((*again.Parsed.AsList())[0].AsText(), c.text) << "reads back";
  }
}

TEST(JsonWriter, EscapeFunctions) {
  EXPECT_EQ(clsMVFileJSON::ConvertUnicodeEscapes("{caf\u00E9 \u0416}"),
            "\\u007Bcaf\u00E9 \\u0416\\u007D");
  EXPECT_EQ(clsMVFileJSON::toUnicode("it's {\u00E9}\x01\t"),
            "it\\'s \\u007B\u00E9\\u007D\\u0001\\t");
}

TEST(JsonWriter, WithoutEscapingTextsGoOutAsTheyAre) {
  clsMVFileJSON file;
  EXPECT_EQ(file.SerializeValue(JsonValue::MakeText("a\"{\u00E9\u0416"), false), "\"a\"{\xE9?\"");
}

TEST(JsonWriter, ATableThatHoldsItselfIsNotWritten) {
  clsMVFileJSON file;
  auto root = file.ParsedTable();
  root->Add("self", JsonValue(root));
  EXPECT_THROW(file.SerializeValue(file.Parsed), VbError);
  root->Remove("self");  // no cycle left behind
}

}  // namespace
}  // namespace varnel
